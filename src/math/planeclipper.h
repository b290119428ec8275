#pragma once

#include "math/edgerecord.h"
#include "math/plane.h"
#include "math/planeclipperface.h"
#include "math/planeclipperpoints.h"
#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

class PlaneClipperCornerGrid;

// A closed contour: the work-vertex indices of its corners, the last joined to the first.
using PlaneClipperContour = std::vector<int32_t>;

// Closes the open rims that a plane cut leaves on a mesh. It takes the directed segments
// along which the triangles cross the plane, chains them into closed contours, tells
// outlines from holes by their orientation, joins every hole to its outline by a bridge
// and fills each outline by ear clipping. Every cap triangle is emitted twice, once per
// winding, so that the pieces on both sides of the plane are closed. The clipper reads
// the positions of the caller's work vertices and adds none.
//
// Outlines run clockwise about the plane's unit normal n (seen from the tip of n), holes
// counterclockwise. Failures (open chains, holes without outline, holes that cannot be
// bridged, outlines that cannot be filled) are only logged: the cap may have gaps, the
// cut goes on.
class PlaneClipper
{
public:
    PlaneClipper() { InitPlaneClipper(); }

    // Empty lists, the three points at the origin, the plane cleared.
    void InitPlaneClipper();
    // Keeps the points and sets the cut plane through them.
    void SetPlaneClipperPoints(Point point0, Point point1, Point point2);
    // The three defining points pairwise equal within the float tolerance.
    bool HasSamePlaneClipperPoints(const PlaneClipper& other) const;

    // Appends one directed cut edge (from, to are work-vertex indices).
    void PlaneClipperAddEdge(const EdgeRecord& edge);
    // Consumes the cut edges and sorts the closed chains into outlines and holes.
    void PlaneClipperBuildContours(const PlaneClipperPoints& points);
    // Joins every hole to the innermost outline around it.
    void PlaneClipperProcessShapes(const PlaneClipperPoints& points);
    // Triangulates every outline and appends the cap faces (kind 10 and 11) to faces.
    void PlaneClipperFillShapes(const PlaneClipperPoints& points, std::vector<PlaneClipperFace>& faces);

    // True when the contour runs counterclockwise about n (a hole).
    bool PlaneClipperIsInternalLoop(const PlaneClipperPoints& points,
                                    const PlaneClipperContour& contour) const;
    // True when the contour winds once around p, seen along n.
    bool PlaneClipperIsPointInsideLoop(const PlaneClipperPoints& points, const PlaneClipperContour& contour,
                                       const Point& p) const;
    // Tries the bridge from corner qPos of outline to corner rPos of holes[hole]; on success
    // splices the hole into the outline after q and empties it.
    bool PlaneClipperTryBridge(const PlaneClipperPoints& points, PlaneClipperContour& outline,
                               const std::vector<PlaneClipperContour*>& holes, size_t hole, size_t qPos,
                               size_t rPos);
    // Bridges each hole in turn into the outline.
    void PlaneClipperMergeInternalShapes(const PlaneClipperPoints& points, PlaneClipperContour& outline,
                                         const std::vector<PlaneClipperContour*>& holes);

    const Plane& GetPlane() const { return plane; }
    const Point& GetPoint0() const { return p0; }
    const Point& GetPoint1() const { return p1; }
    const Point& GetPoint2() const { return p2; }
    const std::vector<PlaneClipperContour>& GetExternalContours() const { return externalContours; }
    const std::vector<PlaneClipperContour>& GetInternalContours() const { return internalContours; }
    const std::vector<EdgeRecord>& GetCutEdges() const { return cutEdges; }

private:
    // The plane's unit normal, normalised once more.
    Vector GetUnitNormal() const;
    bool IsEar(const std::vector<Point>& positions, const PlaneClipperContour& contour,
               const PlaneClipperCornerGrid& grid, int32_t aNode, int32_t cNode, int32_t eNode,
               bool strict) const;
    void FillContour(const PlaneClipperPoints& points, PlaneClipperContour& contour,
                     std::vector<PlaneClipperFace>& faces);

    std::vector<PlaneClipperContour> externalContours;
    std::vector<PlaneClipperContour> internalContours;
    std::vector<EdgeRecord> cutEdges;
    Point p0;
    Point p1;
    Point p2;
    Plane plane;
};

} // namespace Math
} // namespace Mivo
