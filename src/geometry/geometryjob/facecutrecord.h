#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

namespace Mivo {
namespace Geometry {

// How the other operand cuts one face of the mesh boolean: the cut points, the face's
// outline through its corners and the cut points on its edges, the cut edges across it,
// and later the closed areas into which they divide it.
struct FaceCutRecord
{
    // Every cut point, ascending; after the cut edges are joined only the isolated ones.
    std::vector<int32_t> cutVertices;
    // Edges joining two cut points along the intersection.
    std::vector<int32_t> cutEdges;
    // The pieces into which the cut points split the face's three edges.
    std::vector<int32_t> outlineEdges;
    // Cut edges with at least one end on the outline, in both directions.
    std::map<int32_t, std::set<int32_t>> outlineLinks;
    // Corner, cut points of the first edge in chain order, next corner, and so on.
    std::list<int32_t> outline;
    std::map<int32_t, std::set<int32_t>> areaGraph;
    std::vector<std::list<int32_t>> areas;
};

} // namespace Geometry
} // namespace Mivo
