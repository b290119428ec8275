#pragma once

#include <cstdint>

namespace Mivo {
namespace Math {

// A directed boundary edge of a MeshTopology and the face it belongs to.
struct MeshTopologyEdge
{
    int32_t from = 0;
    int32_t to = 0;
    int32_t face = 0;
    // Free for the callers that chain edges; -1 when the edge is listed.
    int32_t link = -1;
};

} // namespace Math
} // namespace Mivo
