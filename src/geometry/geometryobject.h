#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geometryobjectparameters.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/moveable.h"
#include "geometry/renderable.h"
#include "geometry/segmentrecord.h"
#include "history/historyupdatecounter.h"
#include "math/boundbox.h"
#include "namedmatrices/namedmatricesowner.h"
#include "utils/threadjob.h"

namespace Mivo {
namespace Math {
class MeshTopology;
class MD5;
class PlaneClipper;
}
namespace Contours {
struct BorderEdge;
struct WorkFace;
struct WorkVertex;
}
namespace Utils {
class Progress;
}
namespace Geometry {

class GeometryGroup;
class GeometryObjectObserver;
class VertexConnections;
struct DuplicateContext;
struct DoubleWorkVertex;
struct NameAndToothNumber;
struct WorkFace;
struct WorkVertex;
struct ZBuffer;

// Weights of the offset controls that move one vertex: (weight, control key).
using OffsetWeightList = std::vector<std::pair<float, int32_t>>;

// One triangle mesh of a study's scene. What it is stands in its type code. Holders
// share it through a reference count: AddRef, and Release, which answers whether the
// caller must delete it.
class GeometryObject : public History::HistoryUpdateCounter,
                       public Utils::ThreadJob,
                       public Moveable,
                       public Renderable,
                       public GeometryObjectTypes,
                       public NamedMatrices::NamedMatricesOwner
{
public:
    // Operations the object's own job can run.
    enum PendingOperation
    {
        ExportOperation = 0,
        SplitOperation = 1
    };

    GeometryObject(Geometry* owner, bool curveObject);
    ~GeometryObject() override;

    void AddRef();
    // True when the last reference was dropped; the caller then deletes the object.
    bool Release();
    int32_t GetReferenceCount() const { return referenceCount; }

    // Appends o (also when already listed); null is ignored.
    void AddObserver(GeometryObjectObserver* o);
    void ClearObservers();
    const std::vector<GeometryObjectObserver*>& GetObservers() const { return observers; }

    // Item3D
    void NotifyChange4() override;
    void NotifyChange1() override;
    void NotifyChange5() override;
    void NotifyChange0() override;
    void NotifyModified() override;
    void CreateHistoryCommand(History::HistorySet* set) override;
    bool IsTooth() const override;

    // Moveable
    void CalculateAxes() override;
    GeometryObjectParameters& GetParameters() override { return parameters; }
    const GeometryObjectParameters& GetParameters() const override { return parameters; }
    bool IsVisible() const override;
    Math::Point GetCenter() const override;
    bool IsLowerJawItem() const override;
    Math::Point GetPivotPoint() const override;
    using Moveable::GetCurrentMatrix;
    // Placement through the tooth's bracket, the set-up steps and the movement stage, or
    // on the attachment's tooth (geometryplacement.cpp).
    Math::Matrix GetCurrentMatrix() const override;
    Math::Matrix GetSupportMatrix() const override;
    // A tooth's placement at per-mille stages of translation and rotation (-1: the scene's).
    Math::Matrix GetToothCoordinateSystem(int translationStage, int rotationStage) const;
    // An attachment takes its tooth's pivot point and axes.
    void CopyToothFrame();
    // Conversion of an attachment of an older study that carried no attachment vectors.
    void RebuildAttachmentVectors();

    // Renderable
    int GetGuideKind() const override;
    int GetType() const override { return typeCode; }
    Math::Matrix GetExportMatrix() const override;

    // NamedMatricesOwner: the live transform is A of the parameter record.
    void ExchangeCurrentMatrix(Math::Matrix& old, const Math::Matrix& m, History::HistorySet* set) override;
    void GetCurrentMatrix(Math::Matrix& out) const override;

    // The object's own job.
    void SetProgress(const std::wstring& title, Utils::Progress* progress);
    // Writes the mesh as binary STL to path; through the Progress when one is set.
    bool Export(const std::wstring& path);
    void DoThreadJob() override;

    // The jaw switches of the scene alone (without the object's own visible flag).
    bool IsJawShown() const;
    bool IsOfThisStudy() const { return GeometryObjectTypes::IsOfThisStudy(typeCode); }
    using GeometryObjectTypes::IsOfThisStudy;

    std::vector<GeometryObject*>& GetAttachments() { return parameters.attachments; }
    GeometryObject* GetAttachmentTooth() const { return parameters.attachmentTooth; }
    Math::BoundBox GetBoundBox() const;
    // Built from the arrays on first use; null for an object without a mesh. Threads that
    // ask at once for the first time share one build; later calls only read a pointer.
    Math::MeshTopology* GetMeshTopology() const;
    bool HasMeshTopology() const { return meshTopology.load(std::memory_order_acquire) != nullptr; }
    bool GetVisibleFlag() const { return parameters.visible; }
    bool IsAttachment() const { return parameters.attachment; }
    bool IsPhantom() const { return parameters.phantom; }
    // A model marked for implant planning: checked against the implants' safety zones.
    bool IsSurgery() const { return surgery; }
    void SetSurgery(bool value) { surgery = value; }
    bool IsCutWithAttachments() const { return parameters.cutWithAttachments; }
    bool IsFreeMovementAllowed() const;
    bool IsCurveObject() const { return curveObject; }
    void GetOcclusionStatistics(int32_t first[9], int32_t second[9]) const;
    int32_t GetSourceType() const { return sourceType; }
    void SetSourceType(int32_t value) { sourceType = value; }
    // Plain store of the code; the undoable setter belongs to the object's edits.
    void SetTypeCode(int32_t value) { typeCode = value; }
    Geometry* GetOwner() const { return owner; }
    GeometryObject* GetAlternativeObject() const { return alternativeObject; }
    GeometryObject* GetAlternativeBackReference() const { return alternativeBackReference; }
    void SetAlternativeObject(GeometryObject* object, GeometryObject* backReference);
    // A new mesh waiting to take this object's place (not owned here); null when none.
    GeometryObject* pendingReplacement = nullptr;
    // The whole object a section piece was cut from (not owned; pieces of pieces keep the
    // first); null for an object that was not cut.
    GeometryObject* uncutObject = nullptr;
    GeometryObject* GetUncutObject() const { return uncutObject; }
    // Records the parameters (into set, else as an undo step of their own) and puts the
    // object back where it was read in: the inverse of its scene's matrix.
    void ResetTransformation(History::HistorySet* set);
    // Exchanges the first two picked points as one undo step (nothing below two points).
    void Reverse();
    bool AreBuffersOutOfDate() const { return buffersOutOfDate; }
    bool AreColorsOutOfDate() const { return colorsOutOfDate; }
    bool GetExportResult() const { return exportResult; }

    // Recomputes the bound box of the vertex positions (own frame).
    void UpdateBoundBox();
    // UpdateBoundBox for vertices whose box is known already (made as they were read).
    void UpdateBoundBox(const Math::Point& low, const Math::Point& high);

    // Mesh maintenance and queries.
    // Face normals, and vertex normals as the sum of the unnormalised normals of their
    // smooth faces; returns 0.
    int CalculateNormals();
    Math::BoundBox GetTransformedBoundBox() const;
    // Highest z of the bound box corners under the current OpenGL modelview matrix
    // multiplied by b, a and the transform; needs a current OpenGL context.
    float GetMaxTransformedZ(const Math::Matrix& a, const Math::Matrix& b);
    Moveable* Duplicate(DuplicateContext& context) override;
    // Replaces the arrays by copies of the source's (mirror 1 negates x and keeps the
    // faces outward); false for a null source or a failed allocation.
    bool CopyMesh(const GeometryObject* source, int mirror);
    void PrepareMeshTopology();
    void UpdateMeshFromTopology();
    void PrepareVertexOffsetWeights(const std::map<int32_t, OffsetControl>& controls);
    void SetVertexOffsets(const std::map<int32_t, OffsetControl>& controls, History::HistorySet* set, bool record);
    // Spreads the offset map of the parameter record over the vertices again (after undo
    // or redo exchanged the record).
    void RefreshVertexOffsets();
    // The longest border loop as a chain of edges; false for a closed mesh.
    bool GetBorderLoop(std::vector<Contours::BorderEdge>& loop);
    float GetFaceArea(uint32_t face) const;
    float GetSurfaceArea() const;
    float GetVolume() const;
    // The volume with its sign, about the centre of the bound box: positive when the faces
    // run counter-clockwise seen from outside ((b - a) x (c - a) points out of the mesh),
    // negative for the other winding. For an open mesh the sign still says which way most
    // of the surface faces as seen from its middle.
    double GetSignedVolume() const;
    void GetFaceEdgeIds(const std::vector<VertexConnections>& edgeTable, uint32_t face, int32_t& e0, int32_t& e1,
                        int32_t& e2) const;
    void AddToDigest(Math::MD5& md5) const;
    void SetCollision(int32_t otherTypeCode, float first, float second);
    bool AddSpecialPoint(const Math::GeometryObjectPoint& point);
    std::vector<Math::Matrix> GetStepMatrices() const;
    void ApplyMatrix(const Math::Matrix& m, History::HistorySet* set);
    std::wstring GetName() const { return parameters.name; }

    // --- Compared jaws and attachments (geometryobjectmerge.cpp) ---
    // The mesh becomes the faces and vertices of every listed object, each placed by its
    // own transform; false (mesh unchanged) when the arrays cannot be made.
    bool CreateFromObjects(const std::vector<GeometryObject*>& list);
    // Makes this object an attachment of tooth under the code and lists it with the tooth.
    void MakeAttachment(int32_t code, GeometryObject* tooth);
    // The object is drawn as a tube along its curve points (a nerve).
    void SetCurveObject(bool value) { curveObject = value; }
    // --- end of compared jaws and attachments ---

    // The topology from the arrays, vertex for vertex and face for face (always rebuilt).
    void CreateMeshTopology();
    // Writes the highlight colour of the selected faces into the vertex buffer, or asks
    // for a full rebuild when its client arrays are gone.
    void RefreshSelectionColors();
    // Merges vertices at the same position (within the float epsilon) into one.
    void MergeDuplicateVertices();
    // Normals, bound box (cell grid emptied) and a rebuild of the vertex buffer.
    void RefreshMesh();
    // Connection tables (one list per vertex, each list may point at a block pool);
    // false when a list cannot be allocated.
    bool BuildEdgeTable(std::vector<VertexConnections>& table, int32_t& edgeCounter) const;
    bool BuildEdgeFaceTable(std::vector<VertexConnections>& table, bool directed) const;

    // --- Mesh analyses, built objects, curve tube, rebuilding, plane cut and edits ---
    // Concavity per vertex (0.5 flat, below convex, above concave), computed once and kept.
    bool ShowConcavity();
    // The same values into result, faces of at most smallFaceArea (mm^2) left out of the sums.
    bool ComputeConcavityValues(float smallFaceArea, std::vector<double>& result) const;
    const double* GetConcavityValues() const { return concavityValues.get(); }
    // Number of values the concavity array was computed for (the mesh may have changed).
    uint32_t GetConcavityCount() const { return concavityCount; }
    // True when every edge belongs to exactly two faces; bad edges go to defectiveEdges.
    bool CheckMeshEdges(bool verbose);
    void ClearOcclusionStatistics();
    void ClearOffsetWeights();
    // Drops the soft-tissue weight table; the next gum movement builds it again.
    void ClearSoftTissueWeights();

    // New objects of the owner scene (not added to it); null on failure.
    GeometryObject* CreateObjectFromFaces(const std::vector<uint32_t>& faceBits, bool flag) const;
    static GeometryObject* CreateObjectFromWorkFaces(std::vector<WorkFace>& workFaces,
                                                     std::vector<WorkVertex>& workVertices, int32_t key,
                                                     const GeometryObjectParameters& parameters,
                                                     const std::list<SegmentRecord>& pairs, Geometry* owner,
                                                     bool onlyUsedVertices);
    static GeometryObject* CreateFromWorkingMesh(const std::vector<Contours::WorkFace>& faces, std::vector<Contours::WorkVertex>& vertices, int32_t label, const GeometryObjectParameters& parameters, const std::list<SegmentRecord>& pairs, Geometry* owner);
    static GeometryObject* CreateObjectFromDoubleWorkFaces(
        std::vector<WorkFace>& workFaces, std::vector<DoubleWorkVertex>& workVertices, int32_t key,
        const GeometryObjectParameters& parameters, const std::list<SegmentRecord>& pairs, Geometry* owner);
    // The closed, smoothed voxel solid between two height fields; both buffers are
    // rewritten in place.
    static GeometryObject* CreateObjectFromZTopAndBottomZBuffers(ZBuffer& top, ZBuffer& bottom, float dx,
                                                                 float dy, float dz, Geometry* owner);
    // Trims the column intervals [lower, upper) so that the voxels meet through faces only.
    static void FilterColumnIntervals(std::vector<int32_t>& lower, std::vector<int32_t>& upper,
                                      std::vector<uint8_t>& inside, int32_t columns, int32_t rows,
                                      int32_t emptyLower, int32_t emptyUpper);
    bool CreateBox(const Math::Point& origin, const Math::Vector& e1, const Math::Vector& e2,
                   const Math::Vector& e3);

    // A curve object's closed tube along its curve points.
    void RebuildCurveMesh();

    // Edge-collapse reduction: edges shorter than minimumLength, vertices flatter than
    // angle degrees.
    void OptimizeTriangles(float minimumLength, float angle, Utils::Progress* progress);
    // Whether vertex r may collapse into k at p without a face turning over or thinning
    // below the collapse distance (alive faces only).
    bool CanCollapseEdge(const std::vector<VertexConnections>& vertexFaces, const std::vector<bool>& alive,
                         uint32_t k, uint32_t r, const Math::Point& p) const;
    // The mesh from a packed buffer (counts, positions, faces); false leaves it unchanged.
    bool CreateFromBuffer(const uint8_t* buffer, uint64_t size);
    // Splits off the shell of startFace; true when the object had more than one part.
    bool Split(uint32_t startFace, std::vector<GeometryObject*>& objects, std::list<GeometryGroup*>& groups);
    void DoSplit();
    void FlipFaces();
    void FlipFacesWithoutHistory();
    bool BuildVertexFaceTable(std::vector<VertexConnections>& table) const;
    bool BuildVertexNeighbourTable(std::vector<VertexConnections>& table) const;

    // Cuts the object by the clipper's plane into two closed objects appended to objects:
    // the part above, then the part below (an empty object when a side has no faces).
    void IntersectWithPlane(const Math::Matrix& sceneMatrix, const Math::Matrix& indirectMatrix,
                            Math::PlaneClipper& clipper, std::vector<GeometryObject*>& objects);

    void SetColor(const ColorRGBA& color, History::HistorySet* set);
    void SetColorWithoutHistory(const ColorRGBA& color);
    void SetColorAndRebuild(const ColorRGBA& color);
    void SetTransparency(float alpha, bool record);
    void SetTransparencyInSet(float alpha, History::HistorySet* set);
    void SetName(const std::wstring& name, bool record);
    void SetNameWithoutHistory(const std::wstring& name);
    void SetNameAndToothNumber(const NameAndToothNumber& record);
    // Makes the object the tooth of the tooth value (FDI number, plus 256 in the lower jaw):
    // the name and the type code value x 256. Records and notifies nothing.
    void SetToothIdentity(const std::wstring& name, int32_t toothValue);
    void SetType(int32_t code);
    void SetPhantom(bool value);
    void SetAttachmentsMerged(bool value);
    void SetCutWithAttachments(bool value);
    void SetFollowsBaseMatrix(bool value, History::HistorySet* set);
    void SetBeforeTreatment(bool value, History::HistorySet* set);
    void SetAfterTreatment(bool value, History::HistorySet* set);
    void SetMoveAxis(int32_t handle);
    void SetCurveThickness(float thickness);
    // mode 0 removes point index, 1 inserts before it, 2 after it.
    void InsertCurvePoint(int32_t index, int32_t mode);
    void ResetPlacement(History::HistorySet* set);
    void SwapSpecialPoints();
    void RemoveCollision(int32_t code);
    // The axis move of the centre points; needs a current OpenGL context.
    void MoveCentrePoints(const Math::Matrix& viewProjection, const Math::Point& pointer,
                          const Math::Vector& q, bool first);
    int32_t GetStepCount() const;
    std::vector<int32_t> GetStepNumbers() const;

private:
    uint32_t concavityCount = 0;

public:
    // --- end of mesh analyses, built objects, curve tube, rebuilding, plane cut and edits ---

    // --- Vertex buffer fill, drawing and picking ---
    // Refills the vertex buffer from the mesh: per-triangle positions (with the vertex
    // offsets), normals and colours (vertex colours with vertexColors, region-note colours
    // of marked faces with markerColors, the highlight on selected faces), or texture
    // coordinates instead of colours for a textured object; then uploads it. The
    // buffer-ready flag tells whether the arrays could be made.
    void FillVertexBuffer(bool vertexColors, bool markerColors);
    // Brings the buffer up to date outside drawing and clears both out-of-date flags.
    void UpdateBuffers(bool vertexColors, bool markerColors);
    // Draws the object into the current context under indirect x scene x placement.
    void OGLRender(const Math::Matrix& sceneMatrix, const Math::Matrix& indirectMatrix, bool vertexColors,
                   bool markerColors, bool faceSelection);
    // True when the view ray at (x, y) meets the object nearer than *nearestDepth; then
    // hit and *nearestDepth are updated. accept may refuse a candidate point (null: all).
    bool PickPoint(float x, float y, float* nearestDepth, const Math::Matrix& view, Math::GeometryObjectPoint& hit,
                   const std::function<bool(const Math::Point&)>& accept);
    // Writes the highlight into the buffer's colours of a selected face (others unchanged).
    void WriteSelectedFaceColors(uint32_t face, const ColorRGBA& highlight, const class StereoColorTable* table,
                                 float alpha);
    // The wire box around the selected tooth.
    void DrawBoundBox();
    // The swept sector of a tooth while it is being rotated.
    void DrawBracketRotationSector();
    bool IsBufferReady() const { return bufferReady; }
    // Null until the first fill.
    class VertexBuffer* GetVertexBuffer() const { return vertexBuffer.get(); }
    // The colour of selected faces, process-wide: (0.05, 0.7, 0.9, 1.0).
    static ColorRGBA& GetSelectionHighlightColor();

    struct VertexBufferDeleter
    {
        // Gives the buffer's names back and frees it.
        void operator()(VertexBuffer* buffer) const;
    };
    std::unique_ptr<VertexBuffer, VertexBufferDeleter> vertexBuffer;
    bool bufferReady = false;
    // The manipulator answers only while the scene lets items be moved and turned.
    int HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings) override;
    int HitTestPlanarManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                 bool rings) override;
    // --- end of vertex buffer fill, drawing and picking ---

    // --- Penetration depth ---
    // --- end of penetration depth ---

    // --- Bound-box grid ---
    // Builds the cell tree below the object's bound box (own coordinates) unless the
    // grid-valid flag says it is current: level-1 cells of about 40 mm (at least four per
    // axis), crowded cells split further down to cells of about 2.5 mm. Each leaf lists
    // the faces that touch it; faces straddling cells are listed in each of them.
    void CalculateBoundBoxGrid();
    // The form callers use before walking the tree: an emptied tree counts as not built.
    void UpdateBoundBoxGrid()
    {
        boundBoxGridValid = !boundBox.children.empty();
        CalculateBoundBoxGrid();
    }
    // The root of the tree: the object's bound box with its cells.
    const Math::BoundBox& GetBoundBoxGrid() const { return boundBox; }
    // Drops the cells and their index lists; the next use rebuilds them.
    void ClearBoundBoxGrid();
    // Queries that walk the grid (built first, over a freshly computed bound box, when it
    // is not current). Both give the faces of every leaf cell that the line or box reaches
    // within slack, in ascending order without repeats: a superset of the faces that the
    // line meets or that have a corner in the box.
    void GetGridFacesAlongLine(const Math::Point& p, const Math::Vector& d, float slack,
                               std::vector<int32_t>& faces);
    void GetGridFacesInBox(const Math::Point& low, const Math::Point& high, float slack,
                           std::vector<int32_t>& faces);
    // --- end of bound-box grid ---

protected:
    int32_t sourceType;
    int32_t typeCode;
    int32_t referenceCount;
    GeometryObjectParameters parameters;

public:
    bool buffersOutOfDate;
    bool colorsOutOfDate;
    std::unique_ptr<std::vector<OffsetWeightList>> offsetWeights;

protected:
    std::vector<GeometryObjectObserver*> observers;

public:
    std::list<SegmentRecord> segmentList;
    std::list<SegmentRecord> defectiveEdges;
    bool topologyValid;

protected:
    // Written by the const getter's first build, hence atomic; the non-const members that
    // make or replace it need the object to themselves, as every edit does.
    mutable std::atomic<Math::MeshTopology*> meshTopology;
    // Held only while the getter builds the first topology.
    mutable std::mutex meshTopologyBuild;
    // The topology for the edits to fill, made empty when there is none yet.
    Math::MeshTopology& EditableMeshTopology();

public:
    bool boundBoxGridValid;
    float collapseDistance;

protected:
    GeometryObject* alternativeObject;
    GeometryObject* alternativeBackReference;
    std::vector<int32_t> spareVector;
    Utils::Progress* progress;
    int32_t pendingOperation;
    bool exportResult;

public:
    uint32_t splitStartFace;
    std::vector<GeometryObject*>* splitObjects;
    std::list<GeometryGroup*>* splitGroups;
    bool splitResult;

protected:
    bool curveObject;

public:
    bool surgery = false;
    // Points drawn with the object, such as the placed ends of its interproximal contacts.
    std::vector<Math::Point> markerPoints;
    int32_t occlusionStatistics[2][9];
    // Surface area per distance band of the last occlusion map (mm^2).
    float occlusionAreas[9] = {};
    // Kept from the first concavity calculation until the object is destroyed.
    std::unique_ptr<double[]> concavityValues;

protected:
    Math::BoundBox boundBox;

public:
    bool attachmentVectorsLoaded;
    // Collision results by the other object's type code.
    std::map<int32_t, std::pair<float, float>> collisions;
    // Movement from the previous set-up step to each step, keyed by step (step 0 holds 0):
    // the translation distance in millimetres and the rotation angle in degrees.
    std::map<int32_t, float> stepDistances;
    std::map<int32_t, float> stepAngles;

protected:
    std::vector<int32_t> secondSpareVector;
};

} // namespace Geometry
} // namespace Mivo
