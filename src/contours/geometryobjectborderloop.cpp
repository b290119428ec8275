// The longest border loop of a mesh object as a chain of edges, which the contours' crown
// checks walk.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "contours/borderedge.h"
#include "contours/labelconnectededges.h"
#include "geometry/face.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Geometry {

bool GeometryObject::GetBorderLoop(std::vector<Contours::BorderEdge>& loop)
{
    loop.clear();
    Utils::MemoryPool pool(10000000);
    std::vector<VertexConnections> table(vertexCount);
    for (VertexConnections& list : table)
        list.pool = &pool;
    if (!BuildEdgeFaceTable(table, false))
        return false;

    // An edge whose higher vertex occurs once in its lower vertex's list has one face: a
    // border edge, oriented against the winding of that face.
    std::vector<Contours::BorderEdge> edges;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const VertexConnections& list = table[v];
        for (uint32_t i = 0; i + 1 < list.count; i += 2) {
            const int32_t higher = list.items[i];
            int occurrences = 0;
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                occurrences += list.items[k] == higher ? 1 : 0;
            if (occurrences != 1)
                continue;
            const Face& f = faces[list.items[i + 1]];
            const int32_t lower = int32_t(v);
            const bool forward = (int32_t(f.a) == lower && int32_t(f.b) == higher) ||
                                 (int32_t(f.b) == lower && int32_t(f.c) == higher) ||
                                 (int32_t(f.c) == lower && int32_t(f.a) == higher);
            Contours::BorderEdge edge;
            edge.first = forward ? higher : lower;
            edge.second = forward ? lower : higher;
            edges.push_back(edge);
        }
    }
    table.clear();
    if (edges.empty())
        return false;

    int32_t label = 1;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].label != 0)
            continue;
        Contours::LabelConnectedEdges(edges, edges[i].first, label);
        Contours::LabelConnectedEdges(edges, edges[i].second, label);
        ++label;
    }
    std::vector<uint32_t> counts(size_t(label), 0);
    for (const Contours::BorderEdge& e : edges)
        ++counts[size_t(e.label)];
    int32_t best = 1;
    for (int32_t l = 2; l < label; ++l) {
        if (counts[size_t(l)] > counts[size_t(best)])
            best = l;
    }
    std::vector<Contours::BorderEdge> kept;
    kept.reserve(counts[size_t(best)]);
    for (const Contours::BorderEdge& e : edges) {
        if (e.label == best) {
            kept.push_back(e);
            kept.back().label = 0;
        }
    }

    // Chain: from the first edge, scans in record order append every unchained edge that
    // starts where the chain ends; a scan that finds nothing ends the chain. The scans are
    // replayed through an index of the edges by first vertex.
    std::vector<uint32_t> order(kept.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
        return kept[x].first != kept[y].first ? kept[x].first < kept[y].first : x < y;
    });
    std::unordered_map<int32_t, std::pair<uint32_t, uint32_t>> byFirst;
    for (uint32_t i = 0; i < order.size();) {
        uint32_t j = i;
        while (j < order.size() && kept[order[j]].first == kept[order[i]].first)
            ++j;
        byFirst[kept[order[i]].first] = std::make_pair(i, j);
        i = j;
    }
    std::vector<bool> chained(kept.size(), false);
    chained[0] = true;
    loop.push_back(kept[0]);
    uint32_t scanPosition = 1;
    for (;;) {
        auto it = byFirst.find(loop.back().second);
        if (it == byFirst.end())
            break;
        // The next unchained edge at or after the scan position, else (a new scan) the
        // first unchained one.
        uint32_t found = uint32_t(kept.size()), wrapped = uint32_t(kept.size());
        for (uint32_t k = it->second.first; k < it->second.second; ++k) {
            const uint32_t index = order[k];
            if (chained[index])
                continue;
            if (wrapped == kept.size())
                wrapped = index;
            if (index >= scanPosition) {
                found = index;
                break;
            }
        }
        if (found == kept.size())
            found = wrapped;
        if (found == kept.size())
            break;
        chained[found] = true;
        loop.push_back(kept[found]);
        scanPosition = found + 1;
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
