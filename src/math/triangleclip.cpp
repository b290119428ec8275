/*
 * Cuts one triangle with a plane and keeps the upper part. The corners are classified once, and
 * those flags decide both which edges get a crossing and how the pieces are assembled, so the two
 * steps cannot disagree. Ids of cut edges come from the caller's map, so triangles that should
 * share corners need the same map.
 */
#include "math/triangleclip.h"

#include "math/edgevertexmap.h"
#include "math/plane.h"

namespace Mivo {
namespace Math {

std::vector<Triangle> ClipTriangleByPlane(const Triangle& triangle, const Plane& plane, EdgeVertexMap& map)
{
    std::vector<Triangle> result;
    bool above[3];
    int aboveCount = 0;
    for (int i = 0; i < 3; ++i) {
        above[i] = IsPointAbovePlane(plane, triangle.Corner(i), kPlaneSideTolerance);
        if (above[i])
            ++aboveCount;
    }
    if (aboveCount == 3) {
        result.push_back(triangle);
        return result;
    }
    if (aboveCount == 0)
        return result;

    // Crossing j lies on the edge from corner j to corner j + 1.
    Point crossing[3];
    int32_t crossingId[3] = {0, 0, 0};
    // With one or two corners above, exactly two edges change side; the third keeps its defaults,
    // which are not used.
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3;
        if (above[j] == above[k])
            continue;
        crossing[j] = IntersectPlaneWithLine(plane, triangle.Corner(j), triangle.Corner(k));
        crossingId[j] = map.GetEdgeVertexId(triangle.Id(j), triangle.Id(k));
    }

    if (aboveCount == 1) {
        int k = 0;
        while (!above[k])
            ++k;
        // For k = 2, before is 1: the piece runs from the crossing on edge 1-2 through corner 2 to
        // the crossing on edge 2-0.
        const int before = (k + 2) % 3;
        result.emplace_back(crossing[before], triangle.Corner(k), crossing[k], crossingId[before],
                            triangle.Id(k), crossingId[k]);
        return result;
    }

    int k = 0;
    while (above[k])
        ++k;
    // Corner k is the only one below. The remaining quad crossing[k], next, last, crossing[last]
    // is split along the diagonal from crossing[k] to last.
    const int next = (k + 1) % 3;
    const int last = (k + 2) % 3;
    result.emplace_back(crossing[k], triangle.Corner(next), triangle.Corner(last), crossingId[k],
                        triangle.Id(next), triangle.Id(last));
    result.emplace_back(triangle.Corner(last), crossing[last], crossing[k], triangle.Id(last),
                        crossingId[last], crossingId[k]);
    return result;
}

} // namespace Math
} // namespace Mivo
