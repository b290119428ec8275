#pragma once

#include "geometry/face.h"
#include "geometry/vertex.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

// The face's unnormalised normal (c - b) x (a - b). Every maker of a mesh's normals takes
// it from here, so that normals made while a mesh is read and normals made afresh agree to
// the bit.
inline Math::Vector FaceCross(const Vertex* vertices, const Face& face)
{
    const Math::Point& a = vertices[face.a].position;
    const Math::Point& b = vertices[face.b].position;
    const Math::Point& c = vertices[face.c].position;
    return Math::Vector(c - b).CrossProduct(a - b);
}

} // namespace Geometry
} // namespace Mivo
