// The section square that the 3D views show through the volume: across the selected implant
// or along the current panoramic slice.
#include <cmath>
#include <vector>

#include "geometry/geometry.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/study.h"

namespace Mivo {
namespace Studies {

using Math::Point;

bool Study::GetImplantSectionPoints(Point& centre, Point& a, Point& b, float& height)
{
    Geometry::Geometry* scene = GetActiveGeometry();
    const Implants::Implant* implant = scene ? scene->GetSelectedImplant() : nullptr;
    if (!implant)
        return false;
    const Layers::LayerContainerParameters& record = layers.parameters;
    const double r = record.sliceRotation * 3.1415 / 180.0;
    const float s = static_cast<float>(std::sin(r)), c = static_cast<float>(std::cos(r));
    const float d = record.slicesMode == 1 ? 1.0f : -1.0f;
    a = Point(0.0f, 0.0f, d);
    b = Point(0.0f, d, 0.0f) * c - Point(d, 0.0f, 0.0f) * s;

    // The section stands over the implant's body: lowered by half its height.
    float lower = 0.0f;
    const Implants::ImplantSettings* settings = implant->GetSettings();
    if (const Implants::ImplantLayer* layer = settings ? settings->GetLayer(0) : nullptr) {
        height = static_cast<float>(layer->GetHeight());
        lower = height / 2.0f;
    }
    centre.z -= lower;
    a.z -= lower;
    b.z -= lower;

    const Math::Matrix m = Implants::ItemsOf(scene).GetViewMatrix(implant);
    for (Point* p : {&a, &centre, &b}) {
        *p = p->Transform(m);
        p->x = -p->x;
        p->z = -p->z;
    }
    return true;
}

void Study::UpdateVolumeSection(bool clear, bool build)
{
    if (clear)
        layers.ClearSection();
    if (!build)
        return;

    // Across the implant, or the current slice's square as the container outlines it.
    Point corners[4];
    if (layers.parameters.slicesMode != 0) {
        Point c, a, b;
        float height = 0.0f;
        if (!GetImplantSectionPoints(c, a, b, height))
            return;
        const float half = layers.parameters.sliceSize / 2.0f;
        Point u = a - c, v = b - c;
        u.Normalize();
        v.Normalize();
        u *= half;
        v *= half;
        corners[0] = c - u - v;
        corners[1] = c + u - v;
        corners[2] = c + u + v;
        corners[3] = c - u + v;
    } else if (!layers.GetCurrentSliceOutline(corners)) {
        return; // no current slice along the curve
    }
    const std::vector<Point> triangles = {corners[0], corners[1], corners[2],
                                          corners[2], corners[3], corners[0]};
    const float yellow[4] = {1.0f, 1.0f, 0.0f, 1.0f};
    layers.SetSection(triangles, yellow);
}

} // namespace Studies
} // namespace Mivo
