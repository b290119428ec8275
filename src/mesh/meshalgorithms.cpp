/*
 * Smooths a vertex path on a local copy of its positions. The indices are checked first, the
 * interior positions are then relaxed repeatedly, and the result is written back to the topology
 * in one pass at the end.
 */
#include "mesh/meshalgorithms.h"

#include "math/meshtopology.h"
#include "math/point.h"

namespace Mivo {
namespace Mesh {

void SmoothPathVertices(Math::MeshTopology& topology, const std::vector<int32_t>& path, int32_t iterations,
                        float factor)
{
    const size_t n = path.size();
    const int32_t vertexCount = topology.MeshTopologyGetVertexCount();
    for (int32_t index : path) {
        if (index < 0 || index >= vertexCount)
            return;
    }
    std::vector<Math::Point> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = topology.MeshTopologyGetVertexPosition(path[i]);
    if (n >= 3 && iterations > 0) {
        // The neighbours are read from the topology, which does not change while the
        // path moves, so their sums are taken once.
        std::vector<Math::Point> neighbourSums(n);
        std::vector<float> divisors(n, 1.0f);
        for (size_t k = 1; k + 1 < n; ++k) {
            Math::Point sum(0.0f, 0.0f, 0.0f);
            const std::vector<int32_t> neighbours = topology.MeshTopologyGetNeighbours(path[k]);
            for (int32_t neighbour : neighbours)
                sum += topology.MeshTopologyGetVertexPosition(neighbour);
            neighbourSums[k] = sum;
            // The extra one counts the vertex itself, so a vertex without neighbours is its own
            // target and stays put.
            divisors[k] = static_cast<float>(neighbours.size() + 1);
        }
        std::vector<Math::Point> targets(n);
        for (int32_t iteration = 0; iteration < iterations; ++iteration) {
            // On one axis, position 0, three neighbours summing to 12 and factor 0.5 give target 3
            // and position 1.5, then target 3.375 and position 2.4375.
            for (size_t k = 1; k + 1 < n; ++k)
                targets[k] = (positions[k] + neighbourSums[k]) / divisors[k];
            for (size_t k = 1; k + 1 < n; ++k)
                positions[k] = positions[k] + (targets[k] - positions[k]) * factor;
        }
    }
    // The ends get back the values read from them; if a vertex occurs twice in the path, its last
    // entry wins.
    for (size_t i = 0; i < n; ++i)
        topology.MeshTopologyGetVertex(path[i])->position = positions[i];
}

} // namespace Mesh
} // namespace Mivo
