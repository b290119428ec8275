#pragma once
// Whether two closed triangles in space share a point (touching counts), in double
// precision; a degenerate triangle meets nothing.
#include "math/point.h"

namespace Mivo {
namespace Geometry {

bool TrianglesIntersect(const Math::Point a[3], const Math::Point b[3]);

} // namespace Geometry
} // namespace Mivo
