#pragma once

#include <cstdint>

namespace Mivo {
namespace Contours {

// The search state of one mesh vertex in the contour's shortest-path search.
struct ShortestPathVertexData
{
    uint8_t settled = 0;   // taken out of the search
    uint8_t allowed = 0;   // may be part of a path
    int32_t previous = -1; // vertex the best known path arrives from
    float distance = 100000.0f;
};

} // namespace Contours
} // namespace Mivo
