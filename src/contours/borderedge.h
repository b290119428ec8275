#pragma once

#include <cstdint>

namespace Mivo {
namespace Contours {

// One directed edge of a mesh border or of a cut line: its two vertices in the border's
// direction, a scratch value (the border chain's label, a walk mark or a used flag; 0 =
// not labelled yet) and one further value that the edge operations carry along unchanged.
struct BorderEdge
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t label = 0;
    int32_t extra = 0;
};

} // namespace Contours
} // namespace Mivo
