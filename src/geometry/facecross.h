#pragma once

#include "geometry/face.h"
#include "geometry/vertex.h"
#include "math/vector.h"

#include <cstdint>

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

// Gives the face its unit normal and, for a smooth face, adds the unnormalised cross product
// to its three corners, so that larger faces weigh more in the corners' normals.
inline void AddFaceNormal(Vertex* vertices, Face& face)
{
    const Math::Vector n = FaceCross(vertices, face);
    if (face.flags == Face::SmoothFlag) {
        vertices[face.a].normal += n;
        vertices[face.b].normal += n;
        vertices[face.c].normal += n;
    }
    Math::Vector unit = n;
    unit.Normalize();
    face.normal = unit;
}

// AddFaceNormal for faces [from, to) in order, several faces at a time: the same normals
// and sums to the bit. Stops before the first face naming a vertex at or beyond
// vertexLimit (the vertices that exist); gives the face it stopped at, to when none.
uint32_t AddFaceNormals(Vertex* vertices, Face* faces, uint32_t from, uint32_t to, uint32_t vertexLimit);

// Normalize() of the normals of vertices [from, to), several at a time, to the bit.
void NormalizeVertexNormals(Vertex* vertices, uint32_t from, uint32_t to);

} // namespace Geometry
} // namespace Mivo
