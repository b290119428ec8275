#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Contours {

struct BorderEdge;

// Gives the label to every unlabelled edge that shares the vertex and, from each such
// edge's other vertex, on through the chain, depth first.
void LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label);

} // namespace Contours
} // namespace Mivo
