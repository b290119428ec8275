#pragma once

#include "geometry/face.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

// One face of the mesh boolean's working mesh: a source face of either operand or a piece
// of one.
struct BooleanFace
{
    // Classification against the other operand.
    static constexpr int32_t NotClassified = 0;
    static constexpr int32_t Inside = 10; // after the operation: kept
    static constexpr int32_t Outside = 11;
    static constexpr int32_t OnSurface = 12;
    // On a region where both surfaces coincide facing each other (the operands touch there).
    static constexpr int32_t OnSurfaceOpposite = 13;

    // Vertex indices into the working vertex array (a, b, c is the winding) and the flag
    // bytes of a mesh face. No normal: the working mesh never reads one, and the result's
    // normals are computed anew; without it two jaws' faces take a third less memory.
    struct Corners
    {
        uint32_t a = 0;
        uint32_t b = 0;
        uint32_t c = 0;
        uint8_t flags = 0;
        uint8_t flags2 = 0;
    };

    Corners face;
    // 0 for operand A (or a piece of one of its faces), 1 for operand B.
    uint8_t fromB = 0;
    // No part of the working mesh any more; never cleared once set.
    uint8_t removed = 0;
    int32_t state = NotClassified;
    // Edge i joins vertex i and vertex (i + 1) mod 3.
    int32_t edges[3] = {0, 0, 0};

    uint32_t Vertex(int i) const { return i == 0 ? face.a : (i == 1 ? face.b : face.c); }
    static Corners CornersOf(const Face& f) { return Corners{f.a, f.b, f.c, f.flags, f.flags2}; }
};

} // namespace Geometry
} // namespace Mivo
