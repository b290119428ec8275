#pragma once

namespace Mivo {
namespace Math {

class Point;

// Angle in degrees (0..180) at vertex between the legs to a and c, worked in double precision;
// 90 when either leg has no length, since such a leg has no direction.
double AngleAtVertex(const Point& a, const Point& vertex, const Point& c);

} // namespace Math
} // namespace Mivo
