#pragma once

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

} // namespace BracketMath
} // namespace Brackets
} // namespace Mivo
