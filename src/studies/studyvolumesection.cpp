// The section square that the 3D views show through the volume: across the selected implant
// or along the current panoramic slice.
#include <cmath>
#include <vector>

#include "geometry/geometry.h"
#include "implants/implant.h"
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

    const Math::Matrix m = scene->GetViewMatrix(implant);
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

    Point c, u, v;
    if (layers.parameters.slicesMode != 0) {
        Point a, b;
        float height = 0.0f;
        if (!GetImplantSectionPoints(c, a, b, height))
            return;
        u = a - c;
        v = b - c;
    } else {
        std::vector<Layers::CrossSection> slices;
        const Point zero(0.0f, 0.0f, 0.0f);
        layers.ComputeCrossSections(nullptr, 1.0f, &zero, slices, 0, false);
        const int32_t index = layers.parameters.currentSlice;
        if (index < 0 || static_cast<size_t>(index) >= slices.size())
            return;
        const Layers::CrossSection& slice = slices[static_cast<size_t>(index)];
        c = slice.centre;
        u = slice.across;
        v = slice.up;
    }
    const float half = layers.parameters.sliceSize / 2.0f;
    u.Normalize();
    v.Normalize();
    u *= half;
    v *= half;
    const Point corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    const std::vector<Point> triangles = {corners[0], corners[1], corners[2],
                                          corners[2], corners[3], corners[0]};
    const float yellow[4] = {1.0f, 1.0f, 0.0f, 1.0f};
    layers.SetSection(triangles, yellow);
}

} // namespace Studies
} // namespace Mivo
