#pragma once

#include <cstdint>
#include <vector>

#include "contours/shortestpathvertexdata.h"
#include "math/point.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {

// The shortest-path search data of one mesh object: per-vertex search state and the
// vertex neighbour lists (their memory from one pool). Made once per object and reused
// for every segment of every contour while a contour job runs.
class GeometryObjectHelperData
{
public:
    explicit GeometryObjectHelperData(Geometry::GeometryObject* object);
    ~GeometryObjectHelperData();
    GeometryObjectHelperData(const GeometryObjectHelperData&) = delete;
    GeometryObjectHelperData& operator=(const GeometryObjectHelperData&) = delete;

    // Every vertex back to its reset state; then the corners of the region's faces are
    // allowed. False without an object or when the state list cannot be sized.
    bool ClearShortestPathVertexDat(const std::vector<int32_t>& region);
    // Disallows the vertices below the plane through p, q and the second reference point,
    // moved 1.5 against its normal: keeps a segment on its own side of the tooth.
    void ExcludeBelowPointsPlane(const Math::Point& r0, const Math::Point& r1, const Math::Point& p,
                                 const Math::Point& q);
    // Disallows the vertices inside the elliptic cylinder around the bracket area.
    void ExcludeBracketArea(const Math::Point& r0, const Math::Point& r1, const Math::Point toothPoints[4]);

    // The crease weights of the path search, one per vertex: the object's concavity values
    // as a mesh wound inwards (a jaw as the import stores it) gives them, with the faces
    // below CreaseFaceAreaLimit left out of the sums: creases cheap, rounded tops dear. On a
    // mesh wound outwards a copy turned to the same preference is made once and kept here.
    // Null when they cannot be computed.
    const double* PathWeights();
    // The smallest face area (mm^2) that counts towards the crease weights: a tenth of the
    // median face area, at most the concavity display's 0.01.
    static float CreaseFaceAreaLimit(const Geometry::GeometryObject& object);

    // Disallows the corners of the faces that face away from the region's own side (against
    // the mean of the region's face normals by more than 120 degrees): the base of a closed
    // scan behind the crowns, which a path round a tooth must never cross; and the corners of
    // the upright faces (more than about 75 degrees off that mean) joined to the base through
    // upright faces: the scan's own sides and the fold along their top. Looks at the region's
    // faces, or at every face of the object with wholeObject.
    void ExcludeFacesTurnedAway(const std::vector<int32_t>& region, bool wholeObject);

    // The sign of the object's winding (MeshWinding::Sign), found once and again only after
    // its mesh changed; 1 without an object.
    int Winding();

    Geometry::GeometryObject* object;
    std::vector<ShortestPathVertexData> vertexData;
    // The mesh vertices of every path found since the caller last emptied it, in order.
    std::vector<uint32_t> foundVertices;
    // The start vertex of the first path found since foundVertices was last emptied.
    int64_t firstWayStart = -1;
    Utils::MemoryPool pool;
    std::vector<Geometry::VertexConnections> connections;

private:
    int winding = 0; // 0 not yet known, else the sign of the object's winding
    uint64_t windingRevision = 0; // the object's mesh revision when winding was found
    std::vector<double> ownWeights;
    std::vector<double> turnedWeights;
};

} // namespace Contours
} // namespace Mivo
