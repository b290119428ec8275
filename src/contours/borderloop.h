#pragma once
// The open border of a working mesh as one chain: the step shared by the full border search
// and by the passes that keep their border edges up to date themselves.
#include <vector>

#include "contours/borderedge.h"

namespace Mivo {
namespace Contours {
namespace WorkMesh {

// From the border edges in the order the border search finds them (vertex order, labels
// 0): the largest connected loop (the first of equals), chained as the border search chains
// it. The edges come back labelled with their loop numbers. False when there are none.
bool ChainLargestBorderLoop(std::vector<BorderEdge>& edges, std::vector<BorderEdge>& loop);

} // namespace WorkMesh
} // namespace Contours
} // namespace Mivo
