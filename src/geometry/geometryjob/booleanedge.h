#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

// One edge of the mesh boolean's working mesh; its ends in the order in which the edge was
// first met.
struct BooleanEdge
{
    int32_t start = 0;
    int32_t end = 0;
    // 1 once the degenerate-edge pass has found the edge shorter than twice the tolerance.
    int32_t collapsed = 0;
};

} // namespace Geometry
} // namespace Mivo
