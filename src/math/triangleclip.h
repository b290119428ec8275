#pragma once

#include "math/triangle.h"

#include <vector>

namespace Mivo {
namespace Math {

class EdgeVertexMap;
class Plane;

// The part of the triangle on or above the plane (a corner on the plane counts as above):
// none, the triangle itself, or one or two pieces in the triangle's winding. A corner made
// on a cut edge takes its id from the map, so neighbours cut on a shared edge agree.
std::vector<Triangle> ClipTriangleByPlane(const Triangle& triangle, const Plane& plane, EdgeVertexMap& map);

} // namespace Math
} // namespace Mivo
