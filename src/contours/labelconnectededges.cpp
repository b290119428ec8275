#include "contours/labelconnectededges.h"

#include <algorithm>
#include <utility>

#include "contours/borderedge.h"

namespace Mivo {
namespace Contours {

void LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label)
{
    // Edges by vertex (each edge under both ends), so that the walk is linear; an explicit
    // stack, so that a border of many thousand edges cannot exhaust the call stack.
    std::vector<std::pair<int32_t, uint32_t>> byVertex;
    byVertex.reserve(edges.size() * 2);
    for (uint32_t i = 0; i < edges.size(); ++i) {
        if (edges[i].label != 0)
            continue;
        byVertex.emplace_back(edges[i].first, i);
        byVertex.emplace_back(edges[i].second, i);
    }
    std::sort(byVertex.begin(), byVertex.end());
    std::vector<int32_t> stack{vertex};
    while (!stack.empty()) {
        const int32_t v = stack.back();
        stack.pop_back();
        auto it = std::lower_bound(byVertex.begin(), byVertex.end(), std::make_pair(v, uint32_t(0)));
        for (; it != byVertex.end() && it->first == v; ++it) {
            BorderEdge& edge = edges[it->second];
            if (edge.label != 0)
                continue;
            edge.label = label;
            stack.push_back(edge.first == v ? edge.second : edge.first);
        }
    }
}

} // namespace Contours
} // namespace Mivo
