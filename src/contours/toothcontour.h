#pragma once

#include "contours/borderedge.h"
#include "contours/clippath.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "math/doubleplane.h"
#include "math/doublepoint.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mivo {
namespace Brackets {
class Bracket;
}
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
}
namespace Utils {
class MemoryPool;
}
namespace Geometry {
class VertexConnections;
}

namespace Contours {

class GeometryObjectHelperData;

// The closed outline of one tooth on a jaw mesh. While it is edited it holds the few
// points picked around the tooth; once created, the dense closed path built over the mesh
// surface. A point's type code names the mesh object it lies on, its face index the face
// under it. The scene keeps its contours in a map keyed by tooth index.
class ToothContour
{
public:
    explicit ToothContour(Geometry::Geometry* geometry);
    // The tooth index is only the scene's key; kept here for the callers that name it.
    ToothContour(Geometry::Geometry* geometry, int32_t toothIndex);
    // The scene keeps backup copies: everything is copied except the nearest contact point;
    // the contact vertices and side planes become the copy's own records.
    ToothContour(const ToothContour& other);
    ToothContour& operator=(const ToothContour&) = delete;
    ~ToothContour();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    int32_t GetToothIndex() const { return toothIndex; }

    // "Tooth:" and the FDI number of the tooth index (0-31 over 11-18, 21-28, 31-38,
    // 41-48); any other index names the contour "Object".
    void SetNameFromToothIndex(unsigned index);
    const std::wstring& GetName() const { return name; }
    void SetConeRotation(int32_t rotation) { m_nConeRotation = rotation; }
    int32_t GetConeRotation() const { return m_nConeRotation; }
    // Mean position of the points, summed in double precision; (0, 0, 0) for none.
    static Math::DoublePoint GetPointsCenter(const std::vector<Math::GeometryObjectPoint>& list);

    // The finished flag lives in the state byte, which the point undo records exchange.
    bool IsFinished() const { return state != 0; }
    void SetFinished(bool finished) { state = finished ? 1 : 0; }

    // --- Point editing ---
    // Appends; when undoable the addition is recorded (into set, which then goes to the
    // history, or alone) and the scene is notified. Not undoable: only appends.
    void AppendPoint(const Math::GeometryObjectPoint& point, bool undoable, History::HistorySet* set);
    // A new point in the middle of the longer segment at the point (towards the next one
    // on a tie), walked there over the surface.
    void InsertPoint(int index);
    void RemovePoint(int index);
    // Takes every point out and clears the finished flag, each step recorded into set
    // (nothing recorded without one). No notification: the caller sends it.
    void RemoveAllPoints(History::HistorySet* set);
    // Index of the visible, front-facing point under the cursor (normalised screen
    // coordinates), or -1. A drag start records the point and up to ten neighbours a side.
    int FindPointUnderCursor(float x, float y, float depthLimit, const Math::Matrix& projection,
                             unsigned neighbours, bool dragStart);
    // Sets the point; up to n neighbours a side follow over the surface, less the farther.
    void MoveGeometryObjectPoint(int index, unsigned neighbours, const Math::GeometryObjectPoint& point);
    // Walks p over the faces of its object towards target by their straight distance;
    // false (p unchanged) for an empty step, no forward edge or a mesh border on the way.
    bool MovePointOnSurface(Math::GeometryObjectPoint& p, const Math::DoublePoint& target) const;

    // --- Path search ---
    // The faces whose corners all lie within twice the points' spread of their centre.
    void SelectRegionAroundPoints(std::vector<int32_t>& region,
                                  const std::vector<Math::GeometryObjectPoint>& list, bool record);
    void SelectRegionAroundContour(std::vector<int32_t>& region, bool record);
    // Appends the vertices of the cheapest crease-weighted edge path from a to b (without
    // a's own corner); over the whole object when the region does not join them.
    void FindPathOnAllModel(const std::vector<int32_t>& region, std::vector<Math::GeometryObjectPoint>& path,
                            GeometryObjectHelperData* data, const Math::GeometryObjectPoint& a,
                            const Math::GeometryObjectPoint& b);

    // --- Path refinement (the path is a closed loop) ---
    void ResamplePath(std::vector<Math::GeometryObjectPoint>& path) const;
    void SmoothPath(std::vector<Math::GeometryObjectPoint>& path) const;
    void SmoothPathNearBracket(std::vector<Math::GeometryObjectPoint>& path,
                               const Math::Point toothPoints[4]) const;
    static void GetSmoothingWeights(int a, int b, int c, double& previous, double& own, double& next);
    void ProjectPath(const std::vector<int32_t>& region, std::vector<Math::GeometryObjectPoint>& path) const;
    Math::GeometryObjectPoint ProjectPathPoint(const std::vector<int32_t>& region,
                                               const std::vector<Math::GeometryObjectPoint>& path,
                                               size_t index, const Math::DoublePoint& direction) const;
    Math::DoublePoint GetRegionNormal(const std::vector<int32_t>& region) const;
    static void RemovePointsWithoutFace(std::vector<Math::GeometryObjectPoint>& path);
    // Drops a point that lies on the one before it (the last against the first too).
    static void RemoveRepeatedPoints(std::vector<Math::GeometryObjectPoint>& path);
    // Drops the steps where the loop walks out and straight back over the same points (a
    // spur, ...x y z y x...): what is left passes each of them once. Repeated points go too.
    static void RemoveRetracedSteps(std::vector<Math::GeometryObjectPoint>& path);
    void SmoothPathOnSurface(std::vector<Math::GeometryObjectPoint>& path) const;
    void SmoothPathOnSurfaceNearBracket(std::vector<Math::GeometryObjectPoint>& path,
                                        const Math::Point toothPoints[4]) const;
    // Tests fix the fallback's random sequence; 0 seeds it from the time.
    void SetRandomSeed(uint32_t seed) { randomSeed = seed; }
    // The same for every contour without a seed of its own, for tests whose contours the
    // scene makes (0: from the time).
    static void SetDefaultRandomSeed(uint32_t seed) { defaultRandomSeed = seed; }

    // Sets the tooth axis of the bracket from the contour: the mean inward face normal
    // through the points' centre, or the bracket's plane points when its mid point is set.
    // jawWinding: the sign of the jaw's winding (MeshWinding::Sign) when the caller knows it,
    // 0 to have it found from the whole jaw.
    bool SetToothAxisFromContour(Brackets::Bracket* bracket, int jawWinding = 0) const;

    // --- Drawing (current OpenGL context) ---
    void Draw(int toothIndex) const;
    void DrawToothAxis(int toothIndex) const;
    void DrawConePreview(int toothIndex) const;
    // The preview's radius factor by tooth index, and the two crown widths it uses;
    // false when the scene has no bracket for the tooth or the contour has no points.
    static double GetConeRadiusFactor(int toothIndex);
    bool GetConeWidths(int toothIndex, double& w1, double& w2) const;

    // --- Working mesh (toothcontourworkmesh.cpp) ---
    // Mode 0: each undirected edge once per face at its smaller vertex, as (larger, face);
    // mode 1: per face around a vertex both other vertices, as (vertex, face). Excluded
    // faces add nothing and end removed. The lists come from pool, released with it.
    static void BuildVertexConnections(std::vector<WorkFace>& faces,
                                       std::vector<Geometry::VertexConnections>& table, int mode,
                                       Utils::MemoryPool& pool);
    static void ClearVertexConnections(std::vector<Geometry::VertexConnections>& table);
    // The largest open border loop as a chain of edges that run against their faces'
    // winding; false for a closed mesh. Recording appends the chain's ends to the region
    // vertices.
    bool FindBorderLoop(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                        std::vector<BorderEdge>& loop, bool record);
    void AddWorkFace(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, uint32_t a, uint32_t b,
                     uint32_t c, bool update);
    void UpdateFaceNormal(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, uint32_t face);
    static void RemoveMarkedFaces(std::vector<WorkFace>& faces);
    static double GetTriangleArea(const std::vector<WorkVertex>& vertices, uint32_t p, uint32_t q,
                                  uint32_t r);
    static double GetFaceArea(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                              uint32_t face);
    // Per border edge a direction in the surface across the border and the plane through
    // its start with the smoothed surface normal; false for an empty chain or a lone edge.
    bool BuildBorderFrames(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                           const std::vector<BorderEdge>& chain, std::vector<Math::DoublePoint>& directions,
                           std::vector<Math::DoublePlane>& planes, bool record);

    // --- Cutting the jaw along the contour (toothcontourclip.cpp) ---
    // One clip path per point; cuts the working mesh edge by edge. False when an edge finds
    // no cut that joins its neighbours' cuts (the mesh keeps what was cut so far).
    bool ClipToothByToothContour(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                 std::vector<int32_t>& region);
    // Splits the faces not yet in a tooth into components along the cut line; the second
    // largest becomes the tooth (label and excluded = label), the largest the jaw.
    bool FindClipedTeeth(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                         int32_t label);

    // --- Neighbouring teeth (toothcontourneighbours.cpp) ---
    // The previous (towards 18 / 48) and next (towards 28 / 38) tooth along the arch; -1
    // for none. A missing contour record leaves a side as it was.
    void FindNeighbourTeeth(int32_t tooth);
    // Whether every third point of the two contours comes within 5 mm somewhere.
    bool AreContoursClose(int32_t tooth, int32_t other) const;
    // The nearest point to the previous tooth's contour and the outermost midpoints, on
    // either side of it, where the two contours run within 2 mm.
    void FindContactWithPrevTooth();
    // The crown's border edges that face the previous (next) tooth, between the contact ends.
    void FindPrevSideEdges(Geometry::GeometryObject& crown);
    void FindNextSideEdges(Geometry::GeometryObject& crown);
    // The plane between this crown and the previous one, kept by both contours when the
    // three side points are not nearly on one line.
    void SetSidePlanes(const Geometry::GeometryObject& previousCrown, const Geometry::GeometryObject& crown,
                       bool record);
    void ClearClipData();

    // --- Jaw clipping sequence (toothcontourclipsequence.cpp) ---
    // Reverses the points (the first stays first) when they wind along the bracket axis.
    void OrientAgainstBracket(int32_t tooth, History::HistorySet* set);
    // Drops the points at which the contour turns back on itself (see the definition).
    void DropFoldBacks(History::HistorySet* set);
    // Gives each point the face under it (a vertex within 3 mm); points without one go.
    // With leaveEarlierTeeth, points whose face a tooth cut before took go too.
    void AttachPointsToFaces(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                             History::HistorySet* set, bool leaveEarlierTeeth = false);
    // How many points lie on faces that a tooth cut before took (after AttachPointsToFaces).
    size_t CountPointsOnEarlierTeeth(const std::vector<WorkFace>& faces) const;
    // The faces whose three corners lie within the tooth's sphere (from the bracket's tooth
    // points when all four are set, else from the contour points).
    void SelectToothRegion(const std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                           std::vector<int32_t>& region, const Brackets::Bracket* bracket, bool record);
    static void RemoveLabelledFaces(std::vector<WorkFace>& faces);

    // --- Closing the jaw (toothcontourclosejaw.cpp) ---
    void RemoveContactZoneFaces(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                const std::vector<int32_t>& region, int32_t tooth, bool record);
    static void RemoveSmallShells(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                  uint32_t minimumSize);
    void FindContactVertices(const std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                             const std::vector<int32_t>& region);
    // Bridges the contact with the previous tooth and fills the side of the joined holes
    // round this tooth; with keepOpen (see FillAllBorderLoops) a side running along the
    // scan's open edge is closed up to that edge.
    void CloseGapUnderTooth(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                            const std::vector<uint64_t>* keepOpen = nullptr);
    void CloseArcOffScanBorder(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                               const std::vector<BorderEdge>& loop, int32_t a, int32_t b,
                               const std::vector<uint64_t>& keepOpen);
    bool FindBorderLoopThroughVertex(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                     std::vector<BorderEdge>& edges, int32_t vertex, bool record);
    static void LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label);
    bool CloseBorderArc(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                        std::vector<BorderEdge>& loop, int32_t a, int32_t b);
    bool FillLoopConcentric(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                            std::vector<BorderEdge>& loop, const Math::DoublePoint& centre,
                            const double* xyFactors, const double* zFactors, int rings);
    // Fills every loop of the border; with keepOpen (sorted keys of edges, the smaller corner
    // in the high half), those edges stay open: a hole that reaches them is closed up to a
    // bridge between the corners where it leaves and rejoins them.
    bool FillAllBorderLoops(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                            const std::vector<uint64_t>* keepOpen = nullptr);
    // Fills the simple loops a border chain is made of (it may pass a corner twice); with
    // closeRemainder the part left after them too, else that part is given back.
    std::vector<BorderEdge> FillSimpleLoops(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                            const std::vector<BorderEdge>& chain, bool closeRemainder = true);
    // Closes the stretches of border loops that leave the scan's own open edge and come back
    // to it (each free of loops of its own): two that face each other across the ridge by a
    // strip between them, any other bridged straight between its ends and filled.
    void CloseStretchesOffScanBorder(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     std::vector<std::vector<BorderEdge>>& stretches);
    void CloseStretchOffScanBorder(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                   const std::vector<BorderEdge>& stretch);
    void StripBetweenStretches(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                               const std::vector<BorderEdge>& one, const std::vector<BorderEdge>& other);
    // Per vertex the faces using it, in face order; the lists come from pool.
    static uint32_t BuildVertexFaces(const std::vector<WorkFace>& faces,
                                     std::vector<Geometry::VertexConnections>& lists, Utils::MemoryPool& pool);
    // The ring factors of the hole fill (xy and z, one per ring).
    static const double kFillFactorsXY[4];
    static const double kFillFactorsZ[4];

    // --- Clean-up of the closed jaw (toothcontourcleanup.cpp) ---
    // Only faces made by the hole fills (WorkFace::created) are merged or moved; the jaw's
    // own faces and everything touching them stay as they are.
    static void CollapseShortEdges(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, float limit,
                                   int passes);
    static bool CollapseEdge(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                             std::vector<Geometry::VertexConnections>& lists, uint32_t kept, uint32_t dropped);
    static bool ReplaceVertexInFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     std::vector<Geometry::VertexConnections>& lists, uint32_t kept,
                                     uint32_t dropped);
    // Pulls the surface the closing made apart where it crosses itself or the faces it was
    // built on: the vertices of made faces (from firstMade on) round each crossing are
    // smoothed towards their neighbours, round after round, until nothing crosses; vertices
    // of earlier faces never move, except, with looseRings, those of the earlier faces
    // within that many rings of the made surface. True when no made face crosses another
    // face at the end.
    static bool UntangleMadeFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, size_t firstMade,
                                  int rounds, int looseRings = 0);
    // Where the scan itself folds over a hole's rim, the fill made from that rim runs through
    // it, and moving made vertices cannot undo that. The scan faces (before firstMade) that a
    // made face crosses go, and those at the corners of made faces that still cross each
    // other, with the made faces round the crossing (made faces folded about a made corner go
    // on their own); the hole they leave is filled again and untangled; at most `attempts`
    // times. A refill that leaves more open or overused edges is taken back; one that
    // pinches a corner of the scan is made again with the scan faces at that corner cut
    // away too, and taken back if that does not help. firstMade is kept pointing at the
    // first made face. With scanRingsPerAttempt, attempt k also cuts away the scan faces
    // k * scanRingsPerAttempt rings round those faces. Loops along keepOpen's edges stay open
    // (see FillAllBorderLoops). True when no made face crosses another face at the end.
    bool RefillWhereScanCrosses(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, size_t& firstMade,
                                int attempts, int scanRingsPerAttempt = 0,
                                const std::vector<uint64_t>* keepOpen = nullptr);
    // One round of the above, with the fills FillAllBorderLoops makes as they stand.
    bool RefillWhereScanCrossesOnce(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                    size_t& firstMade, int attempts, int scanRingsPerAttempt,
                                    const std::vector<uint64_t>* keepOpen,
                                    std::optional<std::vector<Math::DoublePoint>>& scanFolds,
                                    int closingsGiveUpAfter = -1, bool* closingsInTheWay = nullptr);
    static void SmoothFilledRegions(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                    uint32_t firstNewFace, int levels, float limitX, float limitY, float limitZ,
                                    int iterations);
    // Per vertex the other corners of its faces, each once; the lists come from pool.
    static uint32_t BuildVertexNeighbours(const std::vector<WorkFace>& faces,
                                          std::vector<Geometry::VertexConnections>& lists,
                                          Utils::MemoryPool& pool);

    // The points in order around the tooth; the last joins the first.
    std::vector<Math::GeometryObjectPoint> points;
    // Bit value 1: the contour has been created (finished). Exchanged by the undo records.
    uint8_t state = 0;
    // The points the user picked that the finished path was built from (empty for a path
    // seeded from a bracket), and the way out of the jaw through the crown found then, while
    // the jaw was whole ((0, 0, 0) when unknown). The cut checks each tooth against them, and
    // a refused tooth gets its picked points back for mending.
    std::vector<Math::GeometryObjectPoint> pickedPoints;
    Math::DoublePoint occlusalDirection;
    // The way into the jaw along the tooth: the contour's vector area turned against the
    // outward normals of the faces under its points; (0, 0, 0) when it cannot be told.
    Math::DoublePoint IntoJawDirection(int jawWinding = 0) const;

    // Working data of the jaw clipping and the cones.
    std::vector<ClipPath> m_vClipPaths;
    std::vector<Math::DoublePoint> m_vRegionVertices;
    std::vector<BorderEdge> m_vPrevSideEdges;
    std::vector<BorderEdge> m_vNextSideEdges;
    int32_t m_nPrevTooth = -1;
    int32_t m_nNextTooth = -1;
    Math::DoublePoint m_ptContactFirst;
    Math::DoublePoint m_ptContactSecond;
    Math::DoublePoint m_ptContactNearest;
    std::unique_ptr<int32_t[]> m_pContactVertices; // four vertex indices, or null
    // Whether FillAllBorderLoops closes holes that reach the scan's open edge.
    bool m_bCloseScanStretches = true;
    std::unique_ptr<Math::DoublePlane> m_pPrevSidePlane;
    std::unique_ptr<Math::DoublePlane> m_pNextSidePlane;
    int32_t m_nConeRotation = 1;

private:
    Geometry::GeometryObject* GetPointsObject() const;
    Math::DoublePoint GetRegionNormal(const std::vector<int32_t>& region,
                                      const Geometry::GeometryObject* object) const;
    void NotifyChanged() const;
    void NotifyModifiedChangedActions() const;

    Geometry::Geometry* geometry;
    int32_t toothIndex = -1;
    std::wstring name;
    uint32_t randomSeed = 0;
    static uint32_t defaultRandomSeed;

public:
    // --- Closing the cut teeth ---
    // Crown border clean-up (toothcontourborderclean.cpp). Border edges shorter than the
    // limit collapse to their midpoint unless a face around them would flip.
    void CollapseShortBorderEdges(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                  double limit);
    // Removes the faces near the border whose normals swing against their surroundings and
    // the faces hanging by one vertex; false (nothing changed) when the mesh has no border.
    bool ToothShapeValidation(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices);
    // Closes border corners whose angle is at most acos(limit); new faces join sideFaces.
    void CloseBorderNotches(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                            std::vector<int32_t>& sideFaces, float limit);
    // The faces around the previous (0) or next (1) side edges join sideFaces, each once.
    void CollectSideFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                          std::vector<int32_t>& sideFaces, int side);
    // Laplacian passes over the vertices of the listed faces, each coordinate moving at most
    // shiftLimit per pass.
    void SmoothFaceVertices(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                            const std::vector<int32_t>& sideFaces, double shiftLimit, int passes);

    // Side filling (toothcontoursidefill.cpp): grows the crown's side towards the plane it
    // shares with the neighbour. P is the mean of the bracket's tooth points; side 0 the
    // previous, 1 the next side. False when the side plane is missing or frames fail.
    bool FillToothSide(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                       std::vector<int32_t>& sideFaces, const Math::DoublePoint& P, int side);
    bool SideNeedsFilling(const std::vector<WorkVertex>& vertices, const Math::DoublePoint& P, int side) const;
    static Math::DoublePoint MoveTowardPlanes(const Math::DoublePlane& S, const Math::DoublePlane& C,
                                              const Math::DoublePlane& T, const Math::DoublePoint& X,
                                              const Math::DoublePoint& d, double w);
    // The state of one side fill: the side chain with its frames and the three planes.
    struct SideFill
    {
        std::vector<BorderEdge> side;
        std::vector<Math::DoublePoint> directions;
        std::vector<Math::DoublePlane> planes;
        Math::DoublePlane S, C, T;
    };
    void BridgeSideCorners(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                           std::vector<int32_t>& sideFaces, SideFill& fill, float limit, double w);
    // One new row inside the side; true when the side is done.
    bool GrowSideRow(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                     std::vector<int32_t>& sideFaces, SideFill& fill, double w);
    void FanDivideEdge(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                       std::vector<int32_t>& sideFaces, uint32_t a, uint32_t b, uint32_t apex, double limit,
                       std::vector<BorderEdge>& row);

    // Collar below the border (toothcontourlayer.cpp): rings of faces 0.2 mm apart turning
    // towards the root; the first ring has one vertex per firstStep border edges.
    bool GenerateAdditionalLayer(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                 std::vector<int32_t>& sideFaces, const Brackets::Bracket& bracket,
                                 int firstStep, int rings);

    // The root cone and its joint with the crown (toothcontourcone.cpp).
    bool GenerateCone(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                      std::vector<BorderEdge>& coneBorder, const Brackets::Bracket& bracket, int32_t tooth,
                      const Geometry::GeometryObject* crown);
    bool MergeToothAndCone(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                           const Brackets::Bracket& bracket, int32_t tooth,
                           const Geometry::GeometryObject* crown);
    // The two crown widths the cone radius is taken from, the crown border centred at centre.
    void GetConeCrossWidths(const Brackets::Bracket& bracket, const Math::DoublePoint& centre,
                            Math::DoublePoint& v, Math::DoublePoint& w) const;
    // --- end ---
};

} // namespace Contours
} // namespace Mivo
