#pragma once

#include <cstdint>
#include <map>

namespace Mivo {
namespace Math {

// Hands out one new corner id per cut edge, so that two triangles sharing an edge share
// the corner made on it. The caller keeps one map for all triangles of one cut.
class EdgeVertexMap
{
public:
    explicit EdgeVertexMap(int32_t first = 0) : nextId(first) {}

    // The id of the corner on the edge between the two ids, made and stored under both
    // orders of the edge on first use.
    int32_t GetEdgeVertexId(int32_t idA, int32_t idB);
    // The id stored for the edge; false when the edge was never cut.
    bool FindEdgeVertexId(int32_t idA, int32_t idB, int32_t& id) const;
    int32_t GetNextId() const { return nextId; }

private:
    std::map<int32_t, std::map<int32_t, int32_t>> edges;
    int32_t nextId;
};

} // namespace Math
} // namespace Mivo
