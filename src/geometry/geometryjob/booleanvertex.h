#pragma once

#include "math/doublepoint.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

// One vertex of the mesh boolean's working mesh.
struct BooleanVertex
{
    // Output index, given when the result is built.
    int32_t index = 0;
    // Non-zero when a face of the result uses the vertex.
    int32_t used = 0;
    // Position in scene coordinates.
    Math::DoublePoint position;
};

} // namespace Geometry
} // namespace Mivo
