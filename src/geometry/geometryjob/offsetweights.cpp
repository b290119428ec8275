/*
 * Weights are worked out once from control centres and vertex positions, then reused to turn
 * control displacements into vertex offsets. A control's point is a centre while building and a
 * displacement while spreading, so the build must come first. Moved vertices or changed radii
 * count only after a release and a new build.
 */
#include "geometry/geometryjob/offsetweights.h"

#include <new>

#include "geometry/vertex.h"

namespace Mivo {
namespace Geometry {

void BuildOffsetWeights(std::unique_ptr<std::vector<OffsetWeightList>>& weights, const Vertex* vertices,
                        uint32_t vertexCount, const std::map<int32_t, OffsetControl>& controls)
{
    if (weights)
        return;
    weights.reset(new (std::nothrow) std::vector<OffsetWeightList>());
    if (!weights)
        return;
    weights->resize(vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        for (const auto& entry : controls) {
            const float radius = entry.second.value;
            const float d = vertices[i].position.DistanceTo(entry.second.point);
            // The strict test also keeps a zero radius from reaching the division. With radius 10,
            // a vertex 2.5 away gets weight 0.75.
            if (d < radius)
                (*weights)[i].emplace_back(1.0f - d / radius, entry.first);
        }
    }
}

void SpreadVertexOffsets(Vertex* vertices, uint32_t vertexCount,
                         const std::map<int32_t, OffsetControl>& controls,
                         const std::vector<OffsetWeightList>* weights)
{
    for (uint32_t i = 0; i < vertexCount; ++i) {
        Math::Vector offset(0.0f, 0.0f, 0.0f);
        if (weights && i < weights->size()) {
            for (const auto& w : (*weights)[i]) {
                auto it = controls.find(w.second);
                if (it == controls.end())
                    continue;
                offset += it->second.point * w.first;
            }
        }
        vertices[i].offset = offset;
    }
}

void ReleaseOffsetWeights(std::unique_ptr<std::vector<OffsetWeightList>>& weights)
{
    if (weights)
        weights->clear();
    weights.reset();
}

} // namespace Geometry
} // namespace Mivo
