/*
 * Keeps one program-wide chooser pointer: a later Install replaces it, and Installed returns null
 * before the first.
 */
#include "geometry/attachmentchooser.h"

namespace Mivo {
namespace Geometry {

namespace {
AttachmentChooser* installedChooser = nullptr;
}

void AttachmentChooser::Install(AttachmentChooser* chooser)
{
    installedChooser = chooser;
}

AttachmentChooser* AttachmentChooser::Installed()
{
    return installedChooser;
}

} // namespace Geometry
} // namespace Mivo
