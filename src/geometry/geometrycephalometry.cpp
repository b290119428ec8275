// The scene's side of the tracings on its X-ray pictures: the panel's notifications and
// the picture the X-ray index names.
#include "geometry/geometry.h"

#include "images/internalimage.h"

namespace Mivo {
namespace Geometry {

void Geometry::NotifyCephalometryHelp(bool shown)
{
    Notify17(shown ? 1 : 0);
}

void Geometry::NotifyCephalometryResults(bool shown)
{
    Notify18(shown ? 1 : 0);
}

Images::InternalImage* Geometry::GetXRayPicture() const
{
    // The index is a position in this scene's own pictures, whichever scene is active.
    const int32_t index = parameters.xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= internalImages.size())
        return nullptr;
    return internalImages[static_cast<size_t>(index)];
}

} // namespace Geometry
} // namespace Mivo
