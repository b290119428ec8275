#pragma once

#include <cstdint>

namespace Mivo {
namespace Contours {

// One edge of a mesh border: its two vertices in the border's direction and the label of
// the border chain it belongs to (0 = not labelled yet).
struct BorderEdge
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t label = 0;
};

} // namespace Contours
} // namespace Mivo
