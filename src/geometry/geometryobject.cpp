/*
 * Covers the life, change notices, visibility and bound box of a mesh object, and runs its export
 * or split as a job. Export stores the path and the operation, then DoThreadJob, called directly
 * or through the Progress, reads that operation and leaves its result in a member. The
 * UpdateBoundBox forms must run after vertices change, because the centre and the cell grid depend
 * on the box. Visibility combines the object's own flag with the owner scene's jaw switches,
 * chosen by type code.
 */
#include "geometry/geometryobject.h"

#include <cstring>

#include <new>

#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/meshtopology.h"
#include "utils/progress.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

namespace {

NamedMatrices::NamedMatricesManager* ManagerOf(Geometry* owner)
{
    // The implicit conversion to the base class needs the full definition of Geometry; a null
    // owner stays null.
    return owner;
}

} // namespace

// The count starts at 1 for the creator, who therefore calls Release without a prior AddRef.
GeometryObject::GeometryObject(Geometry* owner_, bool curveObject_)
    : Moveable(owner_), NamedMatricesOwner(ManagerOf(owner_)), sourceType(-1), typeCode(-1),
      referenceCount(1), buffersOutOfDate(true), colorsOutOfDate(false), topologyValid(false),
      meshTopology(nullptr), boundBoxGridValid(false), collapseDistance(0.0f), alternativeObject(nullptr),
      alternativeBackReference(nullptr), progress(nullptr), pendingOperation(-1), exportResult(false),
      splitStartFace(0), splitObjects(nullptr), splitGroups(nullptr), splitResult(false),
      curveObject(curveObject_), occlusionStatistics{}, attachmentVectorsLoaded(false)
{
    axialAxis = Math::Vector(0.0f, 0.0f, -20.0f);
    sagittalAxis = Math::Vector(20.0f, 0.0f, 0.0f);
    coronalAxis = Math::Vector(0.0f, 20.0f, 0.0f);
}

GeometryObject::~GeometryObject()
{
    // The tooth and the attachments are plain pointers dropped here without a delete; their
    // objects live on.
    parameters.attachmentTooth = nullptr;
    parameters.attachments.clear();
    segmentList.clear();
    defectiveEdges.clear();
    spareVector.clear();
    // The alternative is counted like every shared object: another holder may still use it.
    if (alternativeObject && alternativeObject->Release())
        delete alternativeObject;
    alternativeObject = nullptr;
    ReleaseVertices();
    ReleaseFaces();
    concavityValues.reset();
    delete meshTopology.exchange(nullptr);
    secondSpareVector.clear();
    collisions.clear();
    boundBox.DestroyBoundBox();
    observers.clear();
    offsetWeights.reset();
    DestroyGeometryObjectParameters(parameters);
}

void GeometryObject::AddRef()
{
    ++referenceCount;
}

bool GeometryObject::Release()
{
    // With one AddRef after construction the count is 2: the first Release leaves 1 and answers
    // false, the second leaves 0 and answers true. The count is a plain integer, so threads
    // sharing an object must serialise these calls.
    --referenceCount;
    return referenceCount == 0;
}

void GeometryObject::AddObserver(GeometryObjectObserver* o)
{
    if (o)
        observers.push_back(o);
}

void GeometryObject::ClearObservers()
{
    observers.clear();
}

void GeometryObject::NotifyChange4()
{
    // A notice raised during an update is dropped, not queued. The numbers of notice and callback
    // differ: NotifyChange4 calls Changed0, 1 calls Changed3, 5 calls Changed2 and 0 calls
    // Changed1.
    if (IsUpdating())
        return;
    // Callbacks must not add or clear observers of this object, since that would invalidate the
    // running loop. An observer listed twice is called twice.
    for (GeometryObjectObserver* o : observers)
        o->Changed0();
}

void GeometryObject::NotifyChange1()
{
    if (IsUpdating())
        return;
    for (GeometryObjectObserver* o : observers)
        o->Changed3();
}

void GeometryObject::NotifyChange5()
{
    if (IsUpdating())
        return;
    for (GeometryObjectObserver* o : observers)
        o->Changed2();
}

void GeometryObject::NotifyChange0()
{
    if (IsUpdating())
        return;
    for (GeometryObjectObserver* o : observers)
        o->Changed1();
}

void GeometryObject::NotifyModified()
{
    // Unlike the numbered notices, this one also goes out during an update.
    for (GeometryObjectObserver* o : observers)
        o->Modified();
}

void GeometryObject::CreateHistoryCommand(History::HistorySet* set)
{
    auto* command =
        new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(set, 0, owner, this, &parameters);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

bool GeometryObject::IsTooth() const
{
    return IsToothOrAttachment(typeCode);
}

bool GeometryObject::IsJawShown() const
{
    if (!owner)
        return true;
    // Comparison mode decides alone: a code in neither compared range is shown, without reaching
    // the guide and jaw tests below.
    if (owner->IsComparedStudiesMode()) {
        if (IsComparedMaxilla(typeCode))
            return owner->IsUpperVisible();
        if (IsComparedMandible(typeCode))
            return owner->IsLowerVisible();
        return true;
    }
    // Guides stand on their own, whatever jaw range their codes fall in.
    if (GetGuideKind() != 0)
        return true;
    if (IsUpperJawObject(typeCode))
        return owner->IsUpperVisible();
    if (IsLowerJawObject(typeCode))
        return owner->IsLowerVisible();
    return true;
}

bool GeometryObject::IsVisible() const
{
    return parameters.visible && IsJawShown();
}

Math::Point GeometryObject::GetCenter() const
{
    // The midpoint in the object's own frame, with no transform applied: corners (0, 0, 0) and
    // (10, 4, 2) give (5, 2, 1).
    return (boundBox.min + boundBox.max) * 0.5f;
}

bool GeometryObject::IsLowerJawItem() const
{
    return IsLowerJawObject(typeCode) && !parameters.attachment;
}

int GeometryObject::GetGuideKind() const
{
    return GeometryObjectTypes::GetGuideKind(typeCode);
}

Math::Matrix GeometryObject::GetExportMatrix() const
{
    Math::Matrix m;
    if (owner) {
        // The factors go in as indirect, scene, then placement; matrix products do not commute, so
        // this order must stay.
        m = GeometryObjectIndirectMatrix(owner, 255).GetObjectMatrix(const_cast<GeometryObject*>(this));
        m.Multiply(owner->GetSceneMatrix());
    }
    m.Multiply(GetCurrentMatrix());
    return m;
}

void GeometryObject::ExchangeCurrentMatrix(Math::Matrix& old, const Math::Matrix& m, History::HistorySet*)
{
    // The copy protects against a caller passing the same matrix as old and m, where writing old
    // first would destroy the new value.
    const Math::Matrix next = m;
    old = parameters.transform;
    parameters.transform = next;
    CalculateAxes();
}

void GeometryObject::GetCurrentMatrix(Math::Matrix& out) const
{
    // Gives the stored transform alone, whereas the overload that returns a matrix works out the
    // whole placement.
    out = parameters.transform;
}

void GeometryObject::SetProgress(const std::wstring& title, Utils::Progress* progress_)
{
    SetTitle(title);
    progress = progress_;
}

bool GeometryObject::Export(const std::wstring& path)
{
    SetExportFileName(path);
    pendingOperation = ExportOperation;
    // Cleared before the job starts, so a job that never reaches the export reports false instead
    // of an earlier success.
    exportResult = false;
    if (progress)
        progress->ExecuteJob(this);
    else
        DoThreadJob();
    return exportResult;
}

void GeometryObject::DoThreadJob()
{
    switch (pendingOperation) {
    case ExportOperation:
        exportResult = ExportToSTL(progress);
        break;
    case SplitOperation:
        DoSplit();
        break;
    default:
        break;
    }
}

Math::BoundBox GeometryObject::GetBoundBox() const
{
    // Passes on the corners and level only, leaving out the cell tree.
    return Math::BoundBox(boundBox.min, boundBox.max, boundBox.level);
}

void GeometryObject::GetOcclusionStatistics(int32_t first[9], int32_t second[9]) const
{
    for (int i = 0; i < 9; ++i) {
        first[i] = occlusionStatistics[0][i];
        second[i] = occlusionStatistics[1][i];
    }
}

void GeometryObject::SetAlternativeObject(GeometryObject* object, GeometryObject* backReference)
{
    // No AddRef happens here although the destructor releases the alternative, so the caller hands
    // over one reference. The back reference is not counted.
    alternativeObject = object;
    alternativeBackReference = backReference;
}

namespace {

bool SameCorners(const Math::BoundBox& box, const Math::Point& low, const Math::Point& high)
{
    // Compares bits without tolerance, so even 0.0 against -0.0 counts as a moved corner.
    return std::memcmp(&box.min, &low, sizeof low) == 0 && std::memcmp(&box.max, &high, sizeof high) == 0;
}

} // namespace

// Recomputing the box writes no array, so it does not mark the mesh changed (the writers
// do): a pick after a placement keeps its tree at no cost. A box that moved shows vertices
// moved by a writer that did not say so; that is marked here as well.
void GeometryObject::UpdateBoundBox()
{
    // Copied first, because the reset below overwrites the corners that the final comparison
    // needs.
    const Math::Point oldLow = boundBox.min, oldHigh = boundBox.max;
    // The box is recomputed after mesh changes; cells of the old mesh must not survive it.
    ClearBoundBoxGrid();
    if (vertexCount == 0) {
        boundBox.ResetBoundBox(Math::Point(0.0f, 0.0f, 0.0f));
    } else {
        // Starting at a vertex keeps the origin out of the box: x values 5 and 8 give 5 to 8, not
        // 0 to 8.
        boundBox.ResetBoundBox(vertices[0].position);
        for (uint32_t i = 1; i < vertexCount; ++i)
            boundBox.ExtendBoundBox(vertices[i].position);
    }
    if (!SameCorners(boundBox, oldLow, oldHigh))
        MarkMeshChanged();
}

void GeometryObject::UpdateBoundBox(const Math::Point& low, const Math::Point& high)
{
    const Math::Point oldLow = boundBox.min, oldHigh = boundBox.max;
    ClearBoundBoxGrid();
    // The given corners are ignored for an empty mesh. Otherwise they are stored without a look at
    // the vertices, so they must enclose them all.
    if (vertexCount == 0) {
        boundBox.ResetBoundBox(Math::Point(0.0f, 0.0f, 0.0f));
    } else {
        boundBox.ResetBoundBox(low);
        boundBox.max = high;
    }
    if (!SameCorners(boundBox, oldLow, oldHigh))
        MarkMeshChanged();
}

} // namespace Geometry
} // namespace Mivo
