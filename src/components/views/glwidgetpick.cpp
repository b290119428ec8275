// Picking of the GL view: widget pixels to device coordinates, the pick ray, the model and
// volume points under a device point, and whether a right click has anything to pick.
#include "components/views/glwidget.h"
#include "components/views/glwidgetbaseorientation.h"

#include <algorithm>
#include <cmath>

#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// Depths of the pick ray in device coordinates: the start lies nearer to the eye.
constexpr float kRayStartDepth = -0.75f;
constexpr float kRayEndDepth = -0.5f;

} // namespace

Math::Point GLWidget::ToDeviceCoordinates(int x, int y, float z) const
{
    float deviceX = 0.0f;
    float deviceY = 0.0f;
    ToDeviceXY(x, y, &deviceX, &deviceY);
    return Math::Point(deviceX, deviceY, z);
}

void GLWidget::ToDeviceXY(int x, int y, float* deviceX, float* deviceY) const
{
    // Integer halves, as the drawing centres the view on them; a view narrower than two
    // pixels divides by one instead of zero.
    const int halfWidth = std::max(width() / 2, 1);
    const int halfHeight = std::max(height() / 2, 1);
    if (deviceX)
        *deviceX = static_cast<float>(x - halfWidth) / static_cast<float>(halfWidth);
    if (deviceY)
        *deviceY = static_cast<float>(halfHeight - y) / static_cast<float>(halfHeight);
}

bool GLWidget::GetPickRay(float x, float y, const Math::Matrix* view, Math::Point* rayStart,
                          Math::Point* rayEnd) const
{
    Math::Matrix inverse;
    if (view) {
        inverse = *view;
        // A singular matrix stays as it is and serves as its own inverse.
        inverse.Invert();
    }
    const Math::Point start(x, y, kRayStartDepth);
    const Math::Point end(x, y, kRayEndDepth);
    if (rayStart)
        *rayStart = start.Transform(inverse);
    if (rayEnd)
        *rayEnd = end.Transform(inverse);
    return true;
}

bool GLWidget::PickGeometryObjectPoint(float x, float y, const Math::Matrix* view,
                                       Math::GeometryObjectPoint* out)
{
    if (!study || !owner || !view || !out)
        return false;
    Geometry::Geometry* scene = GetViewGeometry();
    if (!scene)
        return false;
    const int last = owner->GetLastDrawnType(this);
    const int first = owner->GetFirstDrawnType(this);
    scene->Picking().SetUseBaseOrientation(kUseBaseOrientation);
    return scene->Picking().PickGeometryObjectPoint(x, y, *view, out, first, last);
}

bool GLWidget::PickVolumePoint(float x, float y, const Math::Matrix* view, Math::VolumePoint* out)
{
    if (!study || !owner || !view || !out)
        return false;
    if (!owner->IsVolumeShown(this))
        return false;
    Layers::LayerContainer& layers = study->GetLayers();
    // The clip side keeps one half of the volume: only that half can be hit.
    const int side = viewState.volumeClipSide;
    const Math::Point origin(0.0f, 0.0f, 0.0f);
    if (side == 1)
        layers.SetClipPlane(true, origin, Math::Vector(1.0f, 0.0f, 0.0f));
    else if (side == 2)
        layers.SetClipPlane(true, origin, Math::Vector(-1.0f, 0.0f, 0.0f));
    else if (side == 3)
        layers.SetClipPlane(true, origin, Math::Vector(0.0f, -1.0f, 0.0f));
    // The volume is picked in whole window pixels: the device point goes back to the pixel
    // it came from (the inverse of ToDeviceXY), and the view matrix gains the same step.
    const int halfWidth = std::max(width() / 2, 1);
    const int halfHeight = std::max(height() / 2, 1);
    Math::Matrix toWindow;
    toWindow[0] = halfWidth;
    toWindow[12] = halfWidth;
    toWindow[5] = -halfHeight;
    toWindow[13] = halfHeight;
    toWindow.Multiply(*view);
    const int32_t px = static_cast<int32_t>(std::lround(x * halfWidth + halfWidth));
    const int32_t py = static_cast<int32_t>(std::lround(halfHeight - y * halfHeight));
    const bool result = layers.PickVolumePoint(viewState.rotation, px, py, toWindow, *out);
    if (side != 0)
        layers.SetClipPlane(false, origin, Math::Vector(1.0f, 0.0f, 0.0f));
    return result;
}

bool GLWidget::HasPickTarget()
{
    if (!study || !owner)
        return false;
    Geometry::Geometry* scene = GetViewGeometry();
    if (!scene)
        return false;
    const bool objectsShown = owner->AreObjectsShown(this);
    if (owner->CanPickViewLine(this) && scene->Picking().IsToolMode1() && objectsShown)
        return true;
    if ((pickAlways || scene->Picking().IsCurrentModeComplete()) && objectsShown)
        return true;
    if ((pickAlways || scene->Picking().AcceptsVolumePoints()) && owner->IsVolumeShown(this))
        return true;
    return scene->Picking().IsPointPickingActive();
}

} // namespace Components
} // namespace Mivo
