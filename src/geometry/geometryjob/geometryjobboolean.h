#pragma once
// Union and subtraction of two triangle meshes. The job never works on the operands' own
// arrays: both are copied into one joint working mesh in double precision (A first, B
// second), crossing points and pieces of split faces are appended to it, and the faces
// that survive the operation are copied out into a new object at the end.
//
// The crossing search runs in stages: the faces of each operand are sorted into a box
// tree; work items on the job's own thread pool walk the two trees against each other and
// collect the pairs of faces that may meet; exact tests record where vertices, edges and
// faces of one operand meet those of the other; every cut face then gets its cut points,
// its outline and its cut edges.
#include "geometry/geometryjob/booleanarray.h"
#include "geometry/geometryjob/booleanedge.h"
#include "geometry/geometryjob/booleanedgemap.h"
#include "geometry/geometryjob/booleanface.h"
#include "geometry/geometryjob/booleanoperand.h"
#include "geometry/geometryjob/booleanvertex.h"
#include "geometry/geometryjob/facecutrecord.h"
#include "geometry/geometryjob/geometryjob.h"
#include "math/doubleplane.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

#include <QMutex>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class QThreadPool;

namespace Mivo {
namespace Geometry {

class GeometryObject;
struct TriangulationNode;

class GeometryJobBoolean : public GeometryJob
{
public:
    // vertex or edge or face -> vertex or edge or face of the other operand -> a vertex
    using CrossingMap = std::map<int32_t, std::map<int32_t, int32_t>>;

    static constexpr int32_t Union = 0;
    static constexpr int32_t Subtraction = 1;
    static constexpr int32_t SubtractionOfClassified = 2;

    // Box tree constants, in model units.
    static constexpr double kFirstCellSize = 40.0;
    static constexpr double kSecondCellSize = 20.0;
    static constexpr double kThirdCellSize = 10.0;
    static constexpr int32_t kDeeperGridDepth = 3;
    static constexpr int32_t kCrowdingThreshold = 50;
    // Most cells one grid of a box tree may have: a larger grid (an operand in micrometres,
    // say) would run for hours behind a dialog that cannot be cancelled.
    static constexpr double kMaximumGridCells = 1000000.0;

    GeometryJobBoolean(Geometry* owner, double epsilon);
    ~GeometryJobBoolean() override;
    GeometryJobBoolean(const GeometryJobBoolean&) = delete;
    GeometryJobBoolean& operator=(const GeometryJobBoolean&) = delete;

    void SetOperands(GeometryObject* first, GeometryObject* second, int32_t operationCode);
    // Off: both operands are taken as stored, in one frame the caller chose, instead of
    // placed in the scene; the result is then in that frame too.
    bool placeOperands = true;
    void DoThreadJob() override;
    // The new object, owned by the caller once taken; null when the run made none.
    GeometryObject* TakeResult();
    QThreadPool* GetThreadPool() const { return threadPool; }

    // Pipeline stages up to the cut records of the faces: the working copies of both
    // operands with their connections and box trees, then the crossing search. False when
    // a stage failed (its text is logged, the ok flag cleared).
    bool PrepareWorkingMesh();
    bool FindFaceCuts();
    // Loads both operands placed by the given matrices (the job's own run takes them from
    // the scene) into the joint arrays.
    bool LoadOperands(const Math::Matrix& placementA, const Math::Matrix& placementB);

    // Working mesh primitives.
    int32_t AddVertex(const Math::DoublePoint& position);
    int32_t AddEdge(int32_t v, int32_t w);
    bool AddVerticesBelongingToFaceAndEdgesData(int32_t face, int32_t i);
    bool AddFace(int32_t parentFace, int32_t a, int32_t b, int32_t c);
    void AddParentFacesForVertex(int32_t vertex, std::vector<int32_t>& out, int32_t fromB) const;
    void AddFacesAroundEdge(int32_t edge, std::vector<int32_t>& out, int32_t fromB) const;
    void RemoveFaceConnections(int32_t face, int32_t i);
    bool PrepareVerticesBelongingToFacesAndEdgesData();
    bool CheckDegenerateEdges();
    void ApplyOperation();

    // The three crossing passes over every candidate pair: vertices on edges, edges on
    // edges, edges through faces, in ascending order of the pairs (a progress step after
    // each).
    void RunCrossingPasses();

    // Crossing tests of one candidate pair.
    void PrepareFacePlanes(int32_t f, int32_t g);
    void AddVertexVertexCrossing(int32_t a, int32_t b);
    void CheckEdgeVertexCrossing(int32_t edge, int32_t p);
    void CheckEdgeEdgeCrossing(int32_t e1, int32_t e2);
    void CheckFaceVertexCrossing(int32_t face, const Math::DoublePlane& plane, int32_t p);
    void CheckFaceEdgeCrossing(int32_t face, const Math::DoublePlane& plane, int32_t edge);
    bool IsPointInPolygon(const Math::DoublePoint& point, const std::vector<int32_t>& polygon,
                          const Math::DoublePlane& plane) const;
    void CollectTouchingFaces(int32_t f, std::vector<int32_t>& touching,
                              std::map<int32_t, bool>& parallel) const;
    bool AreFacesParallel(int32_t f, int32_t g) const;

    // Box trees. False when a grid would pass kMaximumGridCells cells.
    bool BuildBoundBoxTree(BooleanOperand& operand);
    bool SubdivideBoundBox(Math::DoubleBoundBox& box, double cellSize, int32_t depth);

    // Crossing candidates: queues the work items on the pool and returns; the caller waits
    // for the pool.
    void StartCrossingCandidatesJobs(BooleanOperand& a, BooleanOperand& b);

    // Polygon routines.
    bool ConnectInsideEdgesIntoLists(std::vector<int32_t>& edgeIndices,
                                     std::vector<std::list<int32_t>>& loops) const;
    static std::list<int32_t> CleanVertexLoop(const std::list<int32_t>& loop);
    static void ComputeNodeAngle(TriangulationNode& node, const Math::DoublePlane& plane);
    // Stable, larger measures first.
    static void SortNodesByAngle(std::list<TriangulationNode*>& nodes);

    // Cut points, outlines and cut edges of faces.
    void CollectFaceInsideVertices();
    void CollectFaceEdgeVertices();
    void CollectEdgeCutVertices(int32_t f, int32_t e, int32_t s, int32_t t, std::vector<int32_t>& out,
                                bool& flag);
    void ChainEdgeCutVertices(int32_t f, std::vector<int32_t> cut);
    int32_t PrepareEdgeFaces();
    int32_t ConnectFaceCutVertices();
    void SortFaceCutEdges(int32_t f);

    // Areas of cut faces: closed polygons of vertex indices that tile each cut face, one
    // per region between its cut lines.
    bool PrepareFaceDataForTriangulation();
    bool PrepareFaceAreas(int32_t f);
    void AddCutPathToAreaGraph(FaceCutRecord& record, int32_t v);
    bool PrepareFaceGetNextAreaEdge(const Math::DoublePlane& plane, FaceCutRecord& record, int32_t previous,
                                    int32_t current, int32_t& next);
    bool MergeFaceAreasAndInsideAreas(FaceCutRecord& record, std::vector<std::list<int32_t>>& loops,
                                      const Math::DoublePlane& plane);
    bool MergeFaceAreasAndInsideVertices(std::list<int32_t>& area, int32_t v, const Math::DoublePlane& plane);
    bool BridgeAreaAndLoop(std::list<int32_t>& area, const std::list<int32_t>& loop,
                           const Math::DoublePlane& plane);
    bool IsLoopAlignedWithNormal(const std::list<int32_t>& loop, const Math::DoublePoint& normal) const;
    // The plane through a face's vertices c, b, a: areas run anticlockwise round its normal.
    Math::DoublePlane FaceAreaPlane(int32_t f) const;
    // Corner measure at m of the direction to q, from the direction to p (1 down to -3
    // turning clockwise round the plane's normal).
    double AreaAngleMeasure(const Math::DoublePlane& plane, int32_t p, int32_t m, int32_t q) const;

    // Triangles of the areas, each a piece of its cut face.
    bool PrepareFaceDataTriangulateParallelFaces();
    bool PrepareFaceDataTriangulate();
    static void ExtractSharedLoops(std::list<int32_t>& x, std::list<int32_t>& y,
                                   std::vector<std::list<int32_t>>& shared);
    static void RemoveLoopNodes(std::list<int32_t>& list, std::list<int32_t>::iterator start, int32_t count);
    bool Triangulate2D(const std::list<int32_t>& loop, int32_t parentFace, const Math::DoublePlane& plane);
    // Triangulations that failed in the last run (an area left untriangulated).
    int32_t failedTriangulations = 0;
    // Pieces made from regions where coplanar faces of both operands coincide.
    std::vector<int32_t> sharedPieces;

    // Inside and outside of every face against the other operand.
    void PrepareFaceBelongingFlag();
    void ClassifyCoplanarPieces();
    bool IsFaceOnArea(int32_t p, int32_t f) const;
    std::set<int32_t> crossingEdges;
    // Faces beside a crossing edge that the last classification left undecided, and those
    // it decided.
    int32_t undecidedAtCrossings = 0;
    int32_t decidedAtCrossings = 0;

    // Makes the result object from the kept faces (state Inside); false when the kept
    // faces do not close (an edge not shared by exactly two faces) or enclose a volume
    // that the operands rule out.
    bool BuildResult();

    // What the operands enclose as loaded (after degenerate edges were collapsed): volume
    // and area in the stored orientation, and whether every edge joins exactly two faces.
    struct OperandMeasure
    {
        double volume = 0.0;
        double area = 0.0;
        bool closed = false;
    };
    // Operands whose stored faces wound the other way round than the imported meshes the
    // job works in (told from their signed volumes), reversed on loading; the result takes
    // the first operand's winding back.
    bool reversedA = false;
    bool reversedB = false;
    // Whether the winding is read from the operands' volumes; the tests of the stages
    // switch it off to feed solids in the file's winding as they stand.
    bool windingFromVolume = true;
    OperandMeasure measureA;
    OperandMeasure measureB;
    void MeasureOperands();
    // turned: the kept faces that still turn over (see below) once the passes are done.
    bool JoinCornersThatRoundTogether(std::vector<Face>& kept, int32_t& turned) const;
    // A kept face whose normal, corners rounded to single precision, leaves its exact
    // normal by more than about 25 degrees has turned over; passes over the kept faces
    // that join the ends of such faces' shortest sides.
    static constexpr double kTurnedFaceCosine = 0.9;
    static constexpr int kTurnedFacePasses = 16;
    // Whether a result enclosing the given volume (nothing kept: 0) can be the operation's
    // result on the operands: a union holds at least the larger operand and at most both,
    // a difference at most the first operand and at least what the second can take from
    // it. Always true unless both operands are closed solids.
    bool ResultVolumeAgrees(double volume) const;
    // Enclosed volume of the kept faces (state Inside), stored orientation.
    double KeptVolume() const;
    // The face's share of the enclosed volume: the signed tetrahedron it spans with the origin.
    double SignedVolumeOf(const BooleanFace& face) const;

    GeometryObject* operandA = nullptr;
    GeometryObject* operandB = nullptr;
    GeometryObject* result = nullptr;
    double epsilon;
    BooleanOperand operandDataA;
    BooleanOperand operandDataB;
    std::map<int32_t, std::set<int32_t>> candidatePairs;
    Math::DoublePlane planeA;
    Math::DoublePlane planeB;
    BooleanArray<BooleanVertex> vertices;
    BooleanArray<BooleanFace> faces;
    BooleanArray<BooleanEdge> edges;
    // Faces around the crossed edges (the only ones asked for) as PrepareEdgeFaces found
    // them, ascending: those of edge edgeFaceKeys[k] are edgeFaceList[edgeFaceStart[k]] up
    // to edgeFaceList[edgeFaceStart[k + 1]]; the keys ascend.
    std::vector<int32_t> edgeFaceKeys;
    std::vector<int32_t> edgeFaceStart;
    std::vector<int32_t> edgeFaceList;
    Utils::MemoryPool connectionPool{10000000};
    // The first fill of the connection lists takes one block for all of them (every list's
    // size is known beforehand); lists that grow later, and those of created vertices, take
    // their storage from the pool.
    BooleanArray<int32_t> connectionStore;
    BooleanArray<VertexConnections> vertexConnections;
    BooleanEdgeMap edgesByVertices{&edges};
    CrossingMap vertexVertexCrossings;
    CrossingMap edgeVertexCrossings;
    CrossingMap edgeEdgeCrossings;
    CrossingMap faceVertexCrossings;
    CrossingMap faceEdgeCrossings;
    CrossingMap edgeFaceCrossings;
    std::map<int32_t, int32_t> parentFaces;
    std::map<int32_t, FaceCutRecord> faceCutData;
    double minEdgeLength = 10.0;
    int32_t operation = Union;
    int32_t progressValue = 0;

private:
    struct CellKey
    {
        int64_t x, y, z;
        bool operator==(const CellKey& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct CellKeyHash
    {
        size_t operator()(const CellKey& k) const;
    };

    void ProgressStep();
    void Fail(const char* text);
    bool DivideBoundBox(Math::DoubleBoundBox& box, double cellSize);
    const Math::DoublePoint& Position(int32_t vertex) const { return vertices[size_t(vertex)].position; }
    int32_t FaceVertex(int32_t face, int k) const { return int32_t(faces[size_t(face)].Vertex(k)); }
    // Number of vertices loaded from the operands; created vertices follow.
    int32_t FirstCreatedVertex() const { return operandDataB.firstVertex + operandDataB.vertexCount; }

    QThreadPool* threadPool;
    QMutex mutex;
    // A work item ran out of memory (set under the mutex).
    bool candidateSearchFailed = false;
    // Created vertices by grid cell of the tolerance's size, so that AddVertex finds its
    // match among many crossing points without a scan of all of them.
    std::unordered_map<CellKey, std::vector<int32_t>, CellKeyHash> createdVertexCells;
};

} // namespace Geometry
} // namespace Mivo
