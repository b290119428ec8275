#pragma once
// Closes the open rim of one mesh object: the largest boundary loop is cut along a chord
// between two picked points, one half is covered by a smooth middle surface joined to the
// rim, the rest is closed by an advancing front, and the new region is smoothed. The source
// is never changed; the result is a new object the caller adds to the scene.
#include "geometry/geometryjob/geometryjob.h"
#include "geometry/workface.h"
#include "geometry/workvertex.h"
#include "math/plane.h"
#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QStringList;

namespace Mivo {
namespace Utils {
class MemoryPool;
}
namespace Geometry {

class GeometryObject;
class VertexConnections;
class FillHolesFrontGrid;

// One boundary edge: start and end vertex, the live face that owns it (for an edge made by
// the filling steps the face made with it; 0 for outline edges of the middle surface), and
// whether it belongs to the detour beyond the chord.
struct ShapeEdge
{
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t face = 0;
    bool auxiliary = false;
};

using ShapeEdgeList = std::list<ShapeEdge>;
// Each edge's end is the next edge's start; walks wrap from the last edge to the first.
using ClosedShape = std::list<ShapeEdge>;
using ClosedShapeList = std::list<ClosedShape>;

// A loop edge of the advancing front and the sharpness of the corner at its end vertex.
struct CornerEntry
{
    ClosedShape::iterator edge;
    double value = 0.0;
    // Set when the value changed or the entry was added since the list was last sorted.
    bool moved = false;
    // Position in the list, taken while re-sorting to keep equal values in their order.
    size_t rank = 0;
};
using CornerList = std::list<CornerEntry>;

// One point of the middle-surface grid.
struct GridPoint
{
    bool valid = false;
    bool hasRowPoint = false;
    bool hasColumnPoint = false;
    Math::Point average;
    Math::Point position;
    Math::Point rowPoint;
    Math::Point columnPoint;
    float columnWeight = 1.0f;
    float rowWeight = 1.0f;
    int32_t vertex = -1;
    std::set<int32_t> rimVertices;
};
using SurfaceGrid = std::vector<std::vector<GridPoint>>;

// One crossing of a loop edge with a row or column plane of the grid.
struct ClipPoint
{
    Math::Point position;
    Math::Vector direction;
    bool nearestFound = false;
    float bestDistance = 10000.0f;
    int32_t column = 0;
    int32_t row = 0;
    int32_t startVertex = 0;
    int32_t endVertex = 0;
};

class GeometryJobFillHoles : public GeometryJob
{
public:
    explicit GeometryJobFillHoles(Geometry* owner);
    // A result the caller did not take is deleted with the job.
    ~GeometryJobFillHoles() override;

    // The object to fill and the three picked faces (-1 when unset) that orient the filling.
    void SetParams(GeometryObject* source, int32_t face1 = -1, int32_t face2 = -1, int32_t face3 = -1);
    void DoThreadJob() override;

    GeometryObject* GetResult() const { return result; }
    GeometryObject* TakeResult();
    // Why the job failed, for the user; empty while it has not.
    const std::wstring& GetFailureText() const { return failureText; }

    // Outward normal of the face (a, b, c) from the work vertices.
    Math::Vector CalculateFaceNormal(uint32_t a, uint32_t b, uint32_t c) const;

    // ---- Connections, boundary loops, clean-up and smoothing ----
    void BuildConnections(std::vector<VertexConnections>& connections, const Face* faces, uint32_t faceCount);
    void RebuildConnections(std::vector<VertexConnections>& connections);
    void FindSingleEdges(std::vector<VertexConnections>& connections, ShapeEdgeList& edges);
    void RemoveRimFaces(std::vector<VertexConnections>& connections, ShapeEdgeList& edges, double distance);
    void RemoveSmallEdges(std::vector<VertexConnections>& connections);
    void RemoveSharpFaces(std::vector<VertexConnections>& connections);
    void FindClosedShapes(ShapeEdgeList& edges, ClosedShapeList& shapes);
    Math::Vector CalculateInwardDirection(const ClosedShape& shape, ClosedShape::const_iterator edge) const;
    double CalculateCornerValue(const ShapeEdge& edge, const ShapeEdge& next) const;
    std::vector<uint32_t> GetEdgeFaces(const std::vector<VertexConnections>& connections, uint32_t v,
                                       uint32_t w) const;
    void SmoothVertices(int iterations);
    // Sets the marker of the vertices first .. end - 1 that lie closer than distance to the
    // start vertex of some edge, and clears it on the others.
    void MarkVerticesNearEdges(const ShapeEdgeList& edges, double distance, uint32_t first, uint32_t end);
    // A face index of the work array whose face is not removed.
    bool IsLiveFace(uint32_t f) const;
    // The stored normal of a work face; zero for an index past the faces.
    Math::Vector FaceNormal(uint32_t f) const;
    // The pairs of a connection list with that neighbour and a live face.
    uint32_t CountLivePairs(const VertexConnections& list, uint32_t neighbour) const;

    // ---- Planar loops ----
    // Closes every boundary loop that lies in a plane (within a hundredth of its size) and
    // is a simple polygon there with a flat patch of refined triangles. A patch that would
    // cross the mesh is taken back (its faces removed) and its loop left to the passes.
    // curved: a largest loop that is a simple polygon seen along the pick normal (or else
    // along its mean normal) gets a patch, its inner heights relaxed between the rim's,
    // unless the patch would cross the mesh.
    void FillPlanarLoops(bool curved = false);
    // Appends the patch of one loop; false, nothing added, when the loop is not closed,
    // passes a vertex twice, is not planar (unless curved) or not simple in its plane.
    bool FillPlanarLoop(const ClosedShape& loop, bool curved = false);

    // ---- Checking the result ----
    // A face that goes into the result: kind 10 and not removed.
    bool IsResultFace(uint32_t f) const;
    // Edges of the result faces that no face runs the other way (open), and edges run twice
    // the same way or by faces with a repeated corner (overused).
    // Open edges at a hole that could not be filled (recorded in holes) are not counted.
    void CountBadEdges(size_t& open, size_t& overused) const;
    bool InFailedHole(uint32_t v) const;
    // The result faces, ascending, that truly cross another result face, where at least
    // one face of each pair is flagged (flagged is indexed by face). Faces sharing a side
    // cross only when they fold onto each other; faces sharing a corner when they meet
    // elsewhere too.
    std::vector<uint32_t> FindCrossingFaces(const std::vector<uint8_t>& flagged) const;
    // Sets the ok flag and the failure text when the result is not closed or crosses
    // itself where the job made or moved faces; true when it is sound.
    bool CheckResult();
    // Each connected patch of new faces measured against its own rim (the edges where it
    // meets the model): a patch whose area passes twice the smallest of two surfaces known
    // to span that rim (the cone from the rim's centre, and the disc of the rim's length),
    // or whose vertices reach beyond the rim's box by more than half the box's diagonal, is
    // far beyond what the rim spans. A patch over a base's wall (the fixed ranges) is a
    // closure of the model's base, not a patch of a hole, and is not measured. Appends one
    // reason per such patch; true when there is none.
    bool CheckPatchesAgainstRims(QStringList& reasons, uint32_t firstFace) const;

    // ---- Holes one by one ----
    // Fills each hole of the model on its own before the passes: every loop but the
    // largest, and the largest too when it is small beside the model (a hole, not the open
    // base of a scan). Each patch is checked at once (crossings, and against its rim); a
    // patch that fails is taken back and its hole recorded with the reason. False when no
    // loop is left for the passes (every loop filled or failed).
    bool FillHolesOneByOne();
    struct HoleRecord
    {
        size_t edges = 0;
        Math::Point centre;
        double low[3] = {0.0, 0.0, 0.0};
        double high[3] = {0.0, 0.0, 0.0};
        bool filled = false;
        std::wstring reason;
    };
    std::vector<HoleRecord> holes;
    // What the user should hear of a result handed out: the holes that could not be
    // filled beside how many were; empty when every hole was filled.
    const std::wstring& GetReportText() const { return reportText; }
    std::wstring reportText;
    // Takes out the pairs of faces from firstFace on that are one triangle run both ways.
    void CancelFoldedFaces(size_t firstFace);

    // ---- Cutting the largest loop ----
    void FillLargestShapes(ClosedShapeList& shapes, bool split);
    void ReplaceChordByDetour(ClosedShape& halfLoop);
    void AddWallFace(ShapeEdge& edge);
    // False (and the job's ok flag cleared) when the middle-surface grid over the loop would
    // pass 2^24 points: a mesh in the wrong units, whose grid no memory would hold.
    bool CheckSurfaceGridSize(const ClosedShape& halfLoop);
    // The loop's extents in the frame of the middle-surface grid: signed distances of its
    // edges' start vertices from the planes through the origin with normal d (along) and
    // n_pick x d (side). The size check and the grid itself both measure with it, so the two
    // never disagree on the grid's size. False for an empty loop.
    struct GridExtents
    {
        double alongMin = 0.0, alongMax = 0.0, sideMin = 0.0, sideMax = 0.0;
    };
    bool MeasureSurfaceGridExtents(const ClosedShape& loop, GridExtents& extents) const;

    // ---- Middle surface grid ----
    void FillShapeWithSurface(ClosedShape& halfLoop, const Math::Plane& middlePlane,
                              const Math::Plane& chordPlane);
    void PrepareSurfacePointsForRow(const ClosedShape& loop, const Math::Plane& sidePlane,
                                    const Math::Plane& rowPlane, int32_t row);
    void PrepareSurfacePointsForCol(const ClosedShape& loop, const Math::Plane& columnPlane,
                                    const Math::Plane& rowDirectionPlane, int32_t column);

    // ---- Joining the middle surface to the rim ----
    void ConnectShapes(std::vector<VertexConnections>& connections, ClosedShape& rimLoop,
                       ClosedShape& outline, const Math::Plane& middlePlane, const Math::Plane& chordPlane);
    void TriangulatePolygon(std::vector<VertexConnections>& connections, std::list<uint32_t>& ring);

    // ---- Advancing front ----
    void FillEdgesClosedShape(ClosedShape& loop);
    void UpdateCornerValue(ClosedShape& loop, ClosedShape::iterator edge, CornerList& corners);
    bool CanAddTriangle(const ClosedShape& loop, ClosedShape::const_iterator edge, const Math::Point& point,
                        bool fullCheck) const;
    // Closes a loop the front has left lying in the cap plane with a flat cap, oriented like
    // the loop's faces. False, the loop unchanged, when a vertex lies off the cap, the loop
    // crosses itself in the plane or runs around its own faces; false too when the cap could
    // not be finished (what was made stays).
    bool CloseLoopOnCap(ClosedShape& loop);
    // Closes a loop the front could not close with a wall hanging from it straight away from
    // the picked crowns to a flat base beyond the whole mesh. False, nothing added, when the
    // loop seen along that direction is no simple polygon or the wall would cut the mesh.
    bool CloseLoopWithBase(ClosedShape& loop);

    // ---- State of one run ----
    // The steps of DoThreadJob between copying the mesh and building the result; false from
    // PreparePicks when the picks give no plane or no middle direction.
    void RunPipeline();
    bool PreparePicks();
    // ---- Passes of one run ----
    // The work arrays made afresh from the source, every per-run list emptied.
    void CopySource();
    // A fresh pool and one empty connection record per work vertex.
    void NewConnections();
    // The pipeline proper: flat loops, the cut with the middle surface and its joining, the
    // advancing front, the smoothing.
    void RunFillingPasses();
    // What the job falls back on when the pipeline leaves no sound surface: the largest
    // loops spanned by patches over a projection where they are simple polygons, a loop
    // round its own mesh or one whose patch would cross the mesh handed to the front and
    // the flat base it falls back on.
    void RunMembranePasses();
    // The size of the largest loops of the list (0 for none): the loops the passes fill.
    static size_t LargestShapeSize(const ClosedShapeList& shapeList);
    // Two unit directions across a unit normal, always the same for the same normal: the
    // plane a loop is seen in along that normal.
    static void DirectionsAcross(const Math::Vector& normal, Math::Vector& across, Math::Vector& up);
    // Whether nine in ten of the mesh's vertices lie inside the loop seen along the pick
    // normal: the loop runs round its own faces, as the open edge of a scan does.
    bool LoopEnclosesItsFaces(const ClosedShape& loop) const;
    // The patch of one loop seen along its mean normal, or along the pick normal; curved
    // lets the loop stand out of that plane.
    bool SpanLoop(const ClosedShape& loop, bool curved, bool alongPick);
    // Marks the new vertices and the rim's band (not the fixed ranges, not the wall tops)
    // and smooths them.
    void SmoothFilledRegion();
    // The loop vertices a base's wall hangs from, kept out of the smoothing like the wall.
    std::vector<uint32_t> wallTops;
    void FreeWorkData();
    GeometryObject* result = nullptr;
    GeometryObject* source = nullptr;
    std::wstring failureText;
    std::vector<WorkVertex> vertices; // slot: index in the result; used: the per-step marker
    std::vector<WorkFace> faces;      // kind 10 result faces, 11 detour walls; never erased
    Math::Plane pickPlane;
    Math::Vector middleDirection;
    SurfaceGrid surfaceGrid;
    Math::Plane capPlane;
    int32_t sourceVertexCount = 0;
    int32_t pickedFaces[3] = {-1, -1, -1};
    Math::Point pickedCentroids[3];
    std::unique_ptr<Utils::MemoryPool> pool;
    std::vector<VertexConnections> connections;
    ShapeEdgeList boundaryEdges;
    ShapeEdgeList rimEdges;
    ClosedShapeList shapes;

    // ---- Middle-surface and joining state ----
    std::vector<ClipPoint> rowClipPoints;
    std::vector<ClipPoint> columnClipPoints;

    // ---- Advancing-front state ----
    int64_t frontFaceBudget = 0;
    // The grid of the faces of the loop the front is running on, while it runs (null
    // otherwise): CanAddTriangle on that loop looks only at the faces it finds near.
    FillHolesFrontGrid* frontGrid = nullptr;
    // How far across the pick normal the front's new vertices may go: the loop's extent in
    // the two directions across it, widened by a margin. Unbounded when the pick normal is
    // not set.
    struct FrontReach
    {
        bool bounded = false;
        Math::Vector across;
        Math::Vector up;
        double low[2] = {0.0, 0.0};
        double high[2] = {0.0, 0.0};
    };
    FrontReach frontReach;
    // Vertex index ranges [first, end) of walls and bases, kept out of the smoothing.
    std::vector<std::pair<uint32_t, uint32_t>> fixedVertices;
    // Set while the filling passes run, which the spanning passes stand behind: a loop round
    // its own faces that no base can close is then left at once, not handed to the front.
    bool leaveLoopsAroundFaces = false;
    // Set when such a loop was left: the passes' surface cannot be sound.
    bool leftLoopAroundFaces = false;
    // Set for the last try, in which the spanning passes span a loop round its own faces
    // as any other; skippedLoopAroundFaces tells that the spanning passes left one to the
    // base and the front.
    bool spanLoopsAroundFaces = false;
    bool skippedLoopAroundFaces = false;
};

} // namespace Geometry
} // namespace Mivo
