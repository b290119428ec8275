// Which handle of the active bracket lies under the pointer.
#include "brackets/bracket.h"
#include "brackets/bracketmath.h"

#include <cmath>

#include "math/plane.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using Math::Matrix;
using Math::Point;
using Math::Vector;

using BracketMath::Unit;

// The pointer h (z = 0) lies on the screen segment C-J: near the vertical plane through it
// and no farther from either end than the segment is long. The lengths are taken on the
// screen: with the ends' depth in them a short chord away from depth 0 could never be hit.
bool HitsSegment(const Point& c, const Point& j, const Point& h, float tolerance)
{
    const Point cs(c.x, c.y, 0.0f);
    const Point js(j.x, j.y, 0.0f);
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, cs, js, js + Point(0.0f, 0.0f, 1.0f));
    const float g = cs.DistanceTo(js);
    return Math::GetPlanePointDistance(plane, h) < tolerance && cs.DistanceTo(h) <= g &&
           js.DistanceTo(h) <= g;
}

} // namespace

std::vector<Point> Bracket::GetRingPoints(int handle) const
{
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o2 = settings.GetObjectPoint(2).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, o3, o1, o0);
    const Vector n(plane.normal);
    Vector u, v;
    switch (handle) {
    case 16:
        u = Unit(o1 - o3);
        v = Unit(o0 - o1);
        break;
    case 32:
        u = Unit(o1 - o2);
        v = n;
        break;
    case 8:
        u = Unit(o1 - o3);
        v = n.GetNegated();
        break;
    default:
        return {};
    }
    std::vector<Point> points;
    points.reserve(37);
    for (int step = 0; step <= 36; ++step) {
        const float a = static_cast<float>(step * 10) * 3.1415f / 180.0f;
        points.push_back(o1 + (u * std::sin(a) + v * std::cos(a)) * 5.0f);
    }
    return points;
}

int Bracket::HitTestHandles(const Matrix& toPick, const Point& pick, float& depth)
{
    if (!settings.IsUsed() || !settings.IsComplete())
        return 0;
    if (contour.empty()) {
        dragHandle = 0;
        return 0;
    }
    const Point h(pick.x, pick.y, 0.0f);
    const Point a0 = settings.GetAxisFramePoint(0);
    const Point a1 = settings.GetAxisFramePoint(1);
    const Point a2 = settings.GetAxisFramePoint(2);

    auto axis = [&](const Point& end, int code) {
        const Point c = (a0 * 2.0f - end).Transform(toPick);
        const Point j = end.Transform(toPick);
        if (!HitsSegment(c, j, h, 0.03f))
            return false;
        dragHandle = code;
        depth = c.z;
        return true;
    };
    if (settings.IsYAxis() && axis(a2, 4))
        return 4;
    if (settings.IsXAxis() && axis(a1, 1))
        return 1;

    // The angulation ring takes its depth from a chord's second end, the two rotation
    // rings from its first.
    auto ring = [&](int code, bool depthFromSecond) {
        const std::vector<Point> points = GetRingPoints(code);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Point c = points[i].Transform(toPick);
            const Point j = points[i + 1].Transform(toPick);
            if (!HitsSegment(c, j, h, 0.02f))
                continue;
            dragHandle = code;
            depth = depthFromSecond ? j.z : c.z;
            pickedPoint = h;
            return true;
        }
        return false;
    };
    if (settings.IsZAxis() && ring(16, true))
        return 16;
    if (settings.IsFirstRingSwitch() && ring(32, false))
        return 32;
    if (settings.IsSecondRingSwitch() && ring(8, false))
        return 8;
    dragHandle = 0;
    return 0;
}

} // namespace Brackets
} // namespace Mivo
