#include "geometry/attachmentchooser.h"

namespace Mivo {
namespace Geometry {

namespace {
AttachmentChooser* installed = nullptr;
}

void AttachmentChooser::Install(AttachmentChooser* chooser)
{
    installed = chooser;
}

AttachmentChooser* AttachmentChooser::Installed()
{
    return installed;
}

} // namespace Geometry
} // namespace Mivo
