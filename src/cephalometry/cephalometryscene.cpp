// The scene's side of the tracings on its X-ray pictures: the panel's notifications, the
// picture the X-ray index names and its tracing.
#include "cephalometry/cephalometryscene.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"

namespace Mivo {
namespace Geometry {

void NotifyCephalometryHelp(Geometry& scene, bool shown)
{
    scene.Notify17(shown ? 1 : 0);
}

void NotifyCephalometryResults(Geometry& scene, bool shown)
{
    scene.Notify18(shown ? 1 : 0);
}

Images::InternalImage* GetXRayPicture(const Geometry& scene)
{
    // The index is a position in the scene's own pictures, whichever scene is active.
    const int32_t index = scene.GetParameters().xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= scene.internalImages.size())
        return nullptr;
    return scene.internalImages[static_cast<size_t>(index)];
}

Cephalometry::Cephalometry* Geometry::GetCephalometry()
{
    Images::InternalImage* picture = GetXRayPicture(*this);
    Cephalometry::Cephalometry* cephalometry = picture ? picture->GetCephalometry() : nullptr;
    // The tracing notifies the scene that asks for it.
    if (cephalometry && cephalometry->GetGeometry() != this)
        cephalometry->SetGeometry(this);
    return cephalometry;
}

} // namespace Geometry
} // namespace Mivo
