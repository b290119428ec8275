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

    // Vertex indices into the working vertex array, normal and flags.
    Face face;
    // 0 for operand A (or a piece of one of its faces), 1 for operand B.
    uint8_t fromB = 0;
    int32_t state = NotClassified;
    // No part of the working mesh any more; never cleared once set.
    uint8_t removed = 0;
    // Edge i joins vertex i and vertex (i + 1) mod 3.
    int32_t edges[3] = {0, 0, 0};

    uint32_t Vertex(int i) const { return i == 0 ? face.a : (i == 1 ? face.b : face.c); }
};

} // namespace Geometry
} // namespace Mivo
