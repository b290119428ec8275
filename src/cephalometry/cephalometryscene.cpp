// The scene's side of the tracings on its X-ray pictures: the panel's notifications, the
// picture the X-ray index names and its tracing, and the tracings' sizes.
#include "cephalometry/cephalometryscene.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryscenepart.h"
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

} // namespace Geometry

namespace Cephalometry {

Cephalometry* CephalometryScenePart::GetCephalometry() const
{
    Images::InternalImage* picture = Geometry::GetXRayPicture(scene);
    Cephalometry* cephalometry = picture ? picture->GetCephalometry() : nullptr;
    // The tracing notifies the scene that asks for it.
    if (cephalometry && cephalometry->GetGeometry() != &scene)
        cephalometry->SetGeometry(&scene);
    return cephalometry;
}

// The adjustments keep the landmark size and the label size after the picture's three.
int32_t CephalometryScenePart::GetCephalometryPointSize() const
{
    return scene.parameters.pictureDisplayValues[3];
}

int32_t CephalometryScenePart::GetCephalometryLabelSize() const
{
    return scene.parameters.pictureDisplayValues[4];
}

} // namespace Cephalometry
} // namespace Mivo
