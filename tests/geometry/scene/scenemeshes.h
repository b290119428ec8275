/*
 * Turns an object supplied by the caller into a closed ellipsoid, with a pole at each end of the z
 * axis and rings of shared vertices between them, then refreshes its normals and bounding box.
 */
#pragma once
// Closed meshes made by the tests of the scene operations.
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/point.h"

#include <cmath>
#include <cstdint>

namespace TestSupport {

// A closed ellipsoid with shared vertices, faces turning outwards; false when the arrays
// cannot be made.
inline bool FillEllipsoid(Mivo::Geometry::GeometryObject& object, const Mivo::Math::Point& centre, float rx,
                          float ry, float rz, uint32_t stacks, uint32_t slices)
{
    // Two poles and stacks - 1 rings: 8 stacks and 12 slices give 2 + 7 * 12 = 86 vertices and 2 *
    // 12 * 7 = 168 faces. A solid body needs at least 2 stacks and 3 slices.
    const uint32_t vertexCount = 2 + (stacks - 1) * slices;
    const uint32_t faceCount = 2 * slices * (stacks - 1);
    if (!object.CreateVertices(vertexCount) || !object.CreateFaces(faceCount))
        return false;
    Mivo::Geometry::Vertex* v = object.GetVertices();
    const double pi = 3.14159265358979323846;
    v[0].position = Mivo::Math::Point(centre.x, centre.y, centre.z + rz);
    v[vertexCount - 1].position = Mivo::Math::Point(centre.x, centre.y, centre.z - rz);
    for (uint32_t i = 1; i < stacks; ++i) {
        const double theta = pi * i / stacks;
        for (uint32_t j = 0; j < slices; ++j) {
            const double phi = 2.0 * pi * j / slices;
            v[1 + (i - 1) * slices + j].position =
                Mivo::Math::Point(centre.x + float(rx * std::sin(theta) * std::cos(phi)),
                                  centre.y + float(ry * std::sin(theta) * std::sin(phi)),
                                  centre.z + float(rz * std::cos(theta)));
        }
    }
    Mivo::Geometry::Face* f = object.GetFaces();
    uint32_t n = 0;
    // Rings count from 1. The remainder joins the last slice to the first, so the seam needs no
    // second column of vertices.
    const auto ring = [slices](uint32_t i, uint32_t j) { return 1 + (i - 1) * slices + (j % slices); };
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        f[n].a = a;
        f[n].b = b;
        f[n].c = c;
        f[n].flags = 1;
        ++n;
    };
    for (uint32_t j = 0; j < slices; ++j)
        add(0, ring(1, j), ring(1, j + 1));
    for (uint32_t i = 1; i + 1 < stacks; ++i) {
        for (uint32_t j = 0; j < slices; ++j) {
            add(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            add(ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    }
    // The last two corners are swapped compared with the top fan, which keeps these faces turned
    // outwards at the lower pole.
    for (uint32_t j = 0; j < slices; ++j)
        add(vertexCount - 1, ring(stacks - 1, j + 1), ring(stacks - 1, j));
    object.CalculateNormals();
    object.UpdateBoundBox();
    return true;
}

} // namespace TestSupport
