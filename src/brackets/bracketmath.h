#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>

#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {
// Small plane and vector helpers shared by the bracket's source files.
namespace BracketMath {

// A point on a plane's surface counts as on its outer side.
constexpr double kSideTolerance = 2.220446049250313e-16;

inline Math::Vector Unit(const Math::FloatTriple& v)
{
    Math::Vector u(v);
    u.Normalize();
    return u;
}

inline Math::Plane PlaneThrough(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, a, b, c);
    return plane;
}

inline Math::Plane PlaneAt(const Math::Point& p, const Math::Vector& n)
{
    Math::Plane plane;
    Math::SetPlaneFromPointAndNormal(plane, p, n);
    return plane;
}

inline bool Above(const Math::Plane& plane, const Math::Point& p)
{
    return Math::IsPointAbovePlane(plane, p, kSideTolerance);
}

// The stretch of an open section chain that runs from one of its ends on the given side of
// the plane, up to its first point on the other side: the range [first, second) of segment
// positions, each segment standing for its first point. A crown closed by a cone can bend
// its section back over the neck on the far side of the tooth, onto this side of the plane;
// such points lie beyond the other side's stretch and are no edge of this side. When the end
// itself lies on the other side the whole chain is given.
template <typename PointAt>
std::pair<size_t, size_t> SideRunFromEnd(const std::list<std::pair<int32_t, int32_t>>& chain, PointAt pointAt,
                                         const Math::Plane& plane, bool side, bool fromBack)
{
    const size_t n = chain.size();
    if (n == 0)
        return {0, 0};
    if (fromBack) {
        if (Above(plane, pointAt(chain.back().second)) != side)
            return {0, n};
        size_t first = n;
        for (auto it = chain.rbegin(); it != chain.rend() && Above(plane, pointAt(it->first)) == side; ++it)
            --first;
        return {first, n};
    }
    if (Above(plane, pointAt(chain.front().first)) != side)
        return {0, n};
    size_t end = 0;
    for (auto it = chain.begin(); it != chain.end() && Above(plane, pointAt(it->first)) == side; ++it)
        ++end;
    return {0, end};
}

} // namespace BracketMath
} // namespace Brackets
} // namespace Mivo
