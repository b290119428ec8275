#pragma once

namespace Mivo {
namespace Math {

class Point;

// Crossing of the segments p1-p2 and p3-p4 in the x-y plane (z ignored), in single
// precision. out.x and out.y receive the crossing of the two lines (out.z is not
// written); true when it lies within both segments (1e-4 slack). A vertical segment
// takes the slope 1e10; parallel segments give false.
bool IntersectSegments2D(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& out);

} // namespace Math
} // namespace Mivo
