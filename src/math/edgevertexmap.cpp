/*
 * Looks up or creates the corner id of a cut edge in a two-level map, giving one id whichever end
 * is named first.
 */
#include "math/edgevertexmap.h"

namespace Mivo {
namespace Math {

bool EdgeVertexMap::FindEdgeVertexId(int32_t idA, int32_t idB, int32_t& id) const
{
    const auto outer = edges.find(idA);
    if (outer == edges.end())
        return false;
    const auto inner = outer->second.find(idB);
    if (inner == outer->second.end())
        return false;
    // Written only on success; a failed lookup leaves the caller's id as it was.
    id = inner->second;
    return true;
}

int32_t EdgeVertexMap::GetEdgeVertexId(int32_t idA, int32_t idB)
{
    int32_t id = 0;
    if (FindEdgeVertexId(idA, idB, id))
        return id;
    id = nextId++;
    // Storing both orders lets (3, 7) and (7, 3) find the same id without sorting the ends.
    edges[idA][idB] = id;
    edges[idB][idA] = id;
    return id;
}

} // namespace Math
} // namespace Mivo
