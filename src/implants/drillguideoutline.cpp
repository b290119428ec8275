#include "implants/drillguideoutline.h"

#include <cmath>

#include "geometry/face.h"
#include "math/plane.h"

namespace Mivo {
namespace Implants {

using Geometry::Face;

namespace {

// Cosine of about 3 degrees: a corner this close to straight (or to folded back) makes a
// sliver.
constexpr double kOutlineStraightCosine = 0.9986295;
constexpr double kOutlineSideTolerance = 2.220446049250313e-16;
constexpr double kOutlineFacingMinimum = 0.01;

bool IsOutlineCornerNearlyStraight(const Math::Point& corner, const Math::Point& a, const Math::Point& b)
{
    Math::Point u = a - corner, v = b - corner;
    u.Normalize();
    v.Normalize();
    return std::fabs(u.DotProduct(v)) > kOutlineStraightCosine;
}

// Whether the corners c, n, m (indices into the list) make an ear.
bool IsOutlineEar(const std::vector<Math::Point>& p, const std::vector<int32_t>& list, size_t ci, size_t ni, size_t mi,
           const Math::Point& reference, bool strict)
{
    const Math::Point& pc = p[size_t(list[ci])];
    const Math::Point& pn = p[size_t(list[ni])];
    const Math::Point& pm = p[size_t(list[mi])];
    // The normal of c -> n -> m by the right-hand rule (the plane's normal is
    // (p3 - p1) x (p2 - p1), hence the order).
    Math::Plane plane;
    plane.SetPlaneFromPoints(pc, pm, pn);
    const Math::Point e = plane.normal;
    if (!(e.DotProduct(reference) > kOutlineFacingMinimum))
        return false;
    if (strict && (IsOutlineCornerNearlyStraight(pn, pc, pm) || IsOutlineCornerNearlyStraight(pm, pn, pc) || IsOutlineCornerNearlyStraight(pc, pm, pn)))
        return false;
    // Side planes facing into the ear: no other corner may lie inside it or on its sides.
    Math::Plane sides[3];
    sides[0].SetPlaneFromPoints(pc, pn, pn + e);
    sides[1].SetPlaneFromPoints(pn, pm, pm + e);
    sides[2].SetPlaneFromPoints(pm, pc, pc + e);
    for (size_t k = 0; k < list.size(); ++k) {
        if (k == ci || k == ni || k == mi)
            continue;
        const Math::Point& q = p[size_t(list[k])];
        if (sides[0].IsPointAbovePlane(q, kOutlineSideTolerance) && sides[1].IsPointAbovePlane(q, kOutlineSideTolerance) &&
            sides[2].IsPointAbovePlane(q, kOutlineSideTolerance))
            return false;
    }
    return true;
}

Face MakeOutlineFace(int32_t a, int32_t b, int32_t c)
{
    Face f;
    f.a = uint32_t(a);
    f.b = uint32_t(b);
    f.c = uint32_t(c);
    return f;
}

} // namespace

bool TriangulateOutline(const std::vector<Math::Point>& points, std::vector<int32_t>& outline,
                        std::vector<Face>& faces, Math::Point reference)
{
    if (outline.size() < 3)
        return false;
    for (int32_t index : outline)
        if (index < 0 || size_t(index) >= points.size())
            return false;
    reference.Normalize();
    bool strict = true;
    size_t current = 0, failures = 0;
    for (;;) {
        const size_t count = outline.size();
        const size_t next = (current + 1) % count, after = (current + 2) % count;
        if (IsOutlineEar(points, outline, current, next, after, reference, strict)) {
            const int32_t c = outline[current], n = outline[next], m = outline[after];
            faces.push_back(MakeOutlineFace(c, m, n));
            faces.push_back(MakeOutlineFace(c, n, m));
            if (count == 3) {
                outline.clear();
                return true;
            }
            outline.erase(outline.begin() + std::ptrdiff_t(next));
            if (next < current)
                --current;
            failures = 0;
            continue;
        }
        current = (current + 1) % count;
        if (++failures >= count) {
            if (!strict)
                return false;
            strict = false;
            failures = 0;
        }
    }
}

} // namespace Implants
} // namespace Mivo
