#pragma once
// Offset controls move the vertices near them: each vertex keeps the weights of the
// controls within their radius, and a displacement of the controls is spread by them.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/offsetcontrol.h"

namespace Mivo {
namespace Geometry {

struct Vertex;

using OffsetWeightList = std::vector<std::pair<float, int32_t>>;

// Nothing when weights already exist; otherwise one list per vertex holding, for each
// control (centre point, radius in value) in key order whose centre lies closer than the
// radius, the pair (1 - distance / radius, key).
void BuildOffsetWeights(std::unique_ptr<std::vector<OffsetWeightList>>& weights, const Vertex* vertices,
                        uint32_t vertexCount, const std::map<int32_t, OffsetControl>& controls);
// Every vertex's offset becomes the weighted sum of the displacements (point) of its
// controls; keys missing from the map are passed over. Without weights every offset is 0.
void SpreadVertexOffsets(Vertex* vertices, uint32_t vertexCount,
                         const std::map<int32_t, OffsetControl>& controls,
                         const std::vector<OffsetWeightList>* weights);
// Frees the weight lists.
void ReleaseOffsetWeights(std::unique_ptr<std::vector<OffsetWeightList>>& weights);

} // namespace Geometry
} // namespace Mivo
