#pragma once

#include "math/vector.h"

#include <cstdint>

namespace Mivo {
namespace Math {

// One face of a MeshTopology: three vertex indices in the face's winding.
struct MeshTopologyFace
{
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    // Unit normal of (B - A) x (C - A); not finite for a face of zero area.
    Vector normal;
    // Free for jobs to mark faces with.
    uint8_t mark = 0;
    uint8_t selected = 0;
    uint8_t removed = 0;
};

} // namespace Math
} // namespace Mivo
