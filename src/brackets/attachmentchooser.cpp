/*
 * Keeps one process-wide pointer to the chooser in use; replacing it does not delete the previous
 * one.
 */
#include "brackets/attachmentchooser.h"

namespace Mivo {
namespace Brackets {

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

} // namespace Brackets
} // namespace Mivo
