/*
 * Undoes and redoes changes to one scene object, such as its parameters, mesh, face flags or
 * presence in the scene, and also the exchange of the scene's recording. Swap trades what the
 * command holds for what is live, or applies a step that can be reversed, so one call serves both
 * directions. Kinds 1 and 2, and 6 and 7, turn into each other as the object enters and leaves the
 * scene, and Release reads the kind to decide on ownership. AddFace and KeepVertexPositions fill
 * in extra data and must be called before the mesh is changed.
 */
#include "geometry/historycommandgeometryobject.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryobjectparameters.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/vertex.h"
#include "math/point.h"
#include "math/vector.h"
#include "zebris/zebris.h"

namespace Mivo {
namespace History {
namespace Geometry {

namespace {

// Yields the scene as an object observer if its type derives from that class, or null, settled at
// compile time.
template <class Scene>::Mivo::Geometry::GeometryObjectObserver* ObjectObserverOf(Scene* scene)
{
    if constexpr (std::is_base_of<::Mivo::Geometry::GeometryObjectObserver, Scene>::value)
        return scene;
    else
        return nullptr;
}

} // namespace

HistoryCommandGeometryObject::HistoryCommandGeometryObject(
    HistorySet* set, int kind_, ::Mivo::Geometry::Geometry* geometry_,
    ::Mivo::Geometry::GeometryObject* object_, const ::Mivo::Geometry::GeometryObjectParameters* source)
    : HistoryCommand(set), geometry(geometry_), object(object_), kind(kind_)
{
    // An object removed from the scene is held by the command and notifies nobody.
    if ((kind == 1 || kind == 6) && object)
        object->ClearObservers();
    // A given record is used where the object has already been changed; otherwise its present
    // parameters are copied.
    if (source)
        parameters.reset(new ::Mivo::Geometry::GeometryObjectParameters(*source));
    else if (object)
        parameters.reset(new ::Mivo::Geometry::GeometryObjectParameters(object->GetParameters()));
}

HistoryCommandGeometryObject::HistoryCommandGeometryObject(
    HistorySet* set, ::Mivo::Geometry::Geometry* geometry_, ::Mivo::Geometry::GeometryObject* object_,
    const ::Mivo::Geometry::GeometryObjectParameters* source, const ::Mivo::Math::Matrix& applied)
    : HistoryCommandGeometryObject(set, 3, geometry_, object_, source)
{
    // This is the matrix of the change already made, not of its undoing: Swap inverts it before
    // use.
    matrix = applied;
}

// The object stays null for a recording, which is why Swap and Release handle kind 9 before they
// look at the object.
HistoryCommandGeometryObject::HistoryCommandGeometryObject(HistorySet* set, int kind_,
                                                           ::Mivo::Geometry::Geometry* geometry_,
                                                           ::Mivo::Zebris::Zebris* recording)
    : HistoryCommand(set), geometry(geometry_), object(nullptr), kind(kind_), zebrisData(recording)
{
}

HistoryCommandGeometryObject::~HistoryCommandGeometryObject() = default;

void HistoryCommandGeometryObject::AddFace(int faceIndex)
{
    // An index the mesh does not have is ignored, and no entry is made for it.
    if (!object || !object->GetFaces() || faceIndex < 0 ||
        static_cast<uint32_t>(faceIndex) >= object->GetFaceCount())
        return;
    const ::Mivo::Geometry::Face& face = object->GetFaces()[faceIndex];
    faces.push_back(FaceEntry{faceIndex, face.flags, face.flags2});
}

// Keeping the positions lets undo put back the exact coordinates instead of working them out
// through an inverse matrix, with its rounding. Without vertices the list stays empty and
// TransformVertices uses the matrix.
void HistoryCommandGeometryObject::KeepVertexPositions()
{
    keptPositions.clear();
    const ::Mivo::Geometry::Vertex* vertices = object ? object->GetVertices() : nullptr;
    if (!vertices)
        return;
    keptPositions.reserve(object->GetVertexCount());
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
        keptPositions.push_back(vertices[i].position);
}

// Puts the alternative into the object's own slot of the scene list and turns the link round. With
// A listed and B as its alternative, the list ends up with B, B points to A, A points to nothing
// and the command holds B, so the next call brings A back. Needs object and geometry.
void HistoryCommandGeometryObject::ExchangeWithAlternative()
{
    ::Mivo::Geometry::GeometryObject* alternative = object->GetAlternativeObject();
    if (!alternative)
        return;
    auto& objects = geometry->objects;
    const auto it = std::find(objects.begin(), objects.end(), object);
    // An object that is not listed leaves both the list and the links untouched.
    if (it == objects.end())
        return;
    *it = alternative;
    alternative->SetAlternativeObject(object, nullptr);
    object->SetAlternativeObject(nullptr, nullptr);
    object = alternative;
}

namespace {

// Face normals, then vertex normals as the normalised sum of the normals of their faces.
void RecomputeNormals(::Mivo::Geometry::GeometryObject& object)
{
    ::Mivo::Geometry::Vertex* vertices = object.GetVertices();
    ::Mivo::Geometry::Face* faces = object.GetFaces();
    const uint32_t vertexCount = object.GetVertexCount();
    if (!vertices || !faces)
        return;
    // The sums below are added up in place, so they have to start from zero.
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].normal = ::Mivo::Math::Vector(0.0f, 0.0f, 0.0f);
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        ::Mivo::Geometry::Face& face = faces[i];
        // A face that names a vertex beyond the mesh is skipped and keeps its former normal.
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            continue;
        const ::Mivo::Math::Point& a = vertices[face.a].position;
        const ::Mivo::Math::Point normal =
            (vertices[face.b].position - a).CrossProduct(vertices[face.c].position - a);
        ::Mivo::Math::Vector n(normal.x, normal.y, normal.z);
        // Brought to unit length before it is added, so a large face counts no more than a small
        // one. For (0,0,0), (2,0,0), (0,2,0) the cross product is (0,0,4) and the normal (0,0,1).
        n.Normalize();
        face.normal = n;
        for (uint32_t index : {face.a, face.b, face.c})
            vertices[index].normal += n;
    }
    // Turns each sum into a direction: faces facing (0,0,1) and (1,0,0) give their shared vertex
    // about (0.71, 0, 0.71).
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].normal.Normalize();
}

} // namespace

void HistoryCommandGeometryObject::TransformVertices()
{
    if (parameters)
        std::swap(object->GetParameters(), *parameters);
    // The command now holds the inverse, so the next exchange applies the change again.
    if (!matrix.Invert())
        return;
    ::Mivo::Geometry::Vertex* vertices = object->GetVertices();
    // The kept positions are used only if there is one for each vertex; otherwise the inverted
    // matrix moves the points. Swapping leaves the positions just replaced in the command for the
    // next exchange.
    if (vertices && !keptPositions.empty() && keptPositions.size() == object->GetVertexCount()) {
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            std::swap(vertices[i].position, keptPositions[i]);
    } else if (vertices)
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            vertices[i].position = vertices[i].position.Transform(matrix);
    // Normals, bounding box and drawing buffers all depend on the positions, so they are dealt
    // with only after the last vertex has moved.
    object->MarkMeshChanged();
    RecomputeNormals(*object);
    object->UpdateBoundBox();
    object->buffersOutOfDate = true;
}

void HistoryCommandGeometryObject::BeforeSwap()
{
    // With a scene, the count is raised there and the object's own is left alone. AfterSwap makes
    // the same choice, so that each count is lowered where it was raised.
    if (geometry) {
        geometry->Increment();
        return;
    }
    if (IsObjectStateKind() && object)
        object->Increment();
}

void HistoryCommandGeometryObject::PutIntoScene()
{
    object->AddObserver(ObjectObserverOf(geometry));
    auto& objects = geometry->objects;
    objects.push_back(object);
    // The list is kept ordered by type. The sort is stable, so the object lands behind the others
    // of its type: a new 1 added to 1, 2, 2 gives 1, new 1, 2, 2.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const ::Mivo::Geometry::GeometryObject* a, const ::Mivo::Geometry::GeometryObject* b) {
            // Null entries are compared as type -1 and so are not dereferenced.
            return (a ? a->GetType() : -1) < (b ? b->GetType() : -1);
        });
}

void HistoryCommandGeometryObject::TakeOutOfScene()
{
    auto& objects = geometry->objects;
    const auto it = std::find(objects.begin(), objects.end(), object);
    // The object may already be gone from the list; erasing the end iterator would be undefined.
    if (it != objects.end())
        objects.erase(it);
    object->ClearObservers();
}

void HistoryCommandGeometryObject::Swap()
{
    // Must come before the object test, as a recording command has no object.
    if (kind == 9) {
        if (geometry)
            std::swap(geometry->zebrisData, zebrisData);
        return;
    }
    if (!object)
        return;
    switch (kind) {
    case 0:
        if (parameters)
            std::swap(object->GetParameters(), *parameters);
        break;
    case 1:
    case 6:
        if (geometry) {
            PutIntoScene();
            // The kind changes only when the move took place, so it keeps matching where the
            // object is.
            kind = kind == 1 ? 2 : 7;
        }
        break;
    case 2:
    case 7:
        if (geometry) {
            TakeOutOfScene();
            kind = kind == 2 ? 1 : 6;
        }
        break;
    case 3:
        TransformVertices();
        break;
    case 4:
        if (geometry)
            ExchangeWithAlternative();
        break;
    case 5:
        if (::Mivo::Geometry::Face* list = object->GetFaces()) {
            for (FaceEntry& entry : faces) {
                // The index is tested again at each exchange, since the mesh may by now have fewer
                // faces than when AddFace ran. A skipped entry keeps its values.
                if (static_cast<uint32_t>(entry.index) >= object->GetFaceCount())
                    continue;
                std::swap(list[entry.index].flags, entry.flags);
                std::swap(list[entry.index].flags2, entry.mark);
            }
        }
        object->buffersOutOfDate = true;
        break;
    case 8:
        // The tube follows the exchanged points and thickness at once.
        if (parameters)
            std::swap(object->GetParameters(), *parameters);
        object->RebuildCurveMesh();
        object->buffersOutOfDate = true;
        break;
    case 11:
        // The vertex displacements are spread from the exchanged offset map at once, so that
        // undo and redo show the shape that belongs to it.
        if (parameters)
            std::swap(object->GetParameters(), *parameters);
        // Has to follow the parameter swap, as it works from the map just put back.
        object->RefreshVertexOffsets();
        object->buffersOutOfDate = true;
        break;
    case 10:
        // Flipping twice restores the faces, so undo and redo are the same call and nothing needs
        // to be kept.
        object->FlipFacesWithoutHistory();
        break;
    default:
        break;
    }
}

void HistoryCommandGeometryObject::AfterSwap()
{
    if (geometry) {
        geometry->Decrement();
        geometry->Changed1();
        geometry->Changed2();
        if (IsObjectStateKind())
            geometry->Changed0();
        return;
    }
    if (IsObjectStateKind() && object) {
        // Without a scene, the object's count is lowered first and its observers are told
        // afterwards.
        object->Decrement();
        object->NotifyChange0();
        object->NotifyChange5();
    }
}

void HistoryCommandGeometryObject::Release()
{
    // Kind 9: the recording that is not the scene's any more belongs to the command.
    if (kind == 9) {
        // After a swap this is the recording the scene gave up. It may be null if the scene had
        // none, and deleting null does nothing.
        delete zebrisData;
        zebrisData = nullptr;
        return;
    }
    // Kind 1: the object is outside the scene and held by this command.
    if (kind != 1 || !object)
        return;
    // The object is deleted only if its own Release returns true.
    if (!object->Release())
        return;
    // An object that still serves as another's alternative is left alive, because deleting it
    // would leave that link dangling.
    if (geometry)
        for (::Mivo::Geometry::GeometryObject* other : geometry->GetGeometryObjects())
            if (other && other->GetAlternativeObject() == object)
                return;
    delete object;
    object = nullptr;
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
