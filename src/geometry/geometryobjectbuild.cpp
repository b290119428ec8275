// New objects built from parts of other meshes: chosen faces of an object, the work faces
// of a cutting or clipping operation, and the replacement of a mesh by a box.
#include "geometry/geometryobject.h"

#include <memory>
#include <new>

#include "geometry/doubleworkvertex.h"
#include "geometry/workface.h"
#include "geometry/workvertex.h"

namespace Mivo {
namespace Geometry {

namespace {

// Deletes a half-built object unless it is released to the caller.
using ObjectHolder = std::unique_ptr<GeometryObject>;

// Renumbers a copied vertex-pair list through the new vertex indices; an index whose
// vertex the part does not take becomes 0.
template <class WorkVertexType>
void CopyPairs(const std::list<SegmentRecord>& pairs, const std::vector<WorkVertexType>& workVertices,
               std::list<SegmentRecord>& out)
{
    // The copy keeps the source list intact, so the same pairs can serve for another part. With
    // only vertices 2 and 5 used, their slots are 0 and 1, and the pair (5, 3) becomes (1, 0). No
    // record is dropped, even when both ends turn into 0.
    out = pairs;
    auto renumber = [&](uint32_t& index) {
        if (index < workVertices.size() && workVertices[index].used)
            index = uint32_t(workVertices[index].slot);
        else
            index = 0;
    };
    for (SegmentRecord& record : out) {
        renumber(record.first);
        renumber(record.second);
    }
}

// Copies the chosen work faces into object and marks their vertices used; false when a
// face names a vertex outside the work vertices or the array cannot be made.
template <class WorkVertexType>
bool TakeWorkFaces(GeometryObject& object, std::vector<WorkFace>& workFaces,
                   std::vector<WorkVertexType>& workVertices, int32_t key, uint32_t& chosen)
{
    // The count comes first because the face array is made once at its final size. A key without
    // faces ends as a failure here, so no caller gets an empty object.
    chosen = 0;
    for (const WorkFace& f : workFaces)
        if (!f.removed && f.kind == key)
            ++chosen;
    if (chosen == 0 || !object.CreateFaces(chosen))
        return false;
    Face* faces = object.GetFaces();
    uint32_t next = 0;
    const size_t n = workVertices.size();
    for (const WorkFace& f : workFaces) {
        if (f.removed || f.kind != key)
            continue;
        // Leaving here abandons a partly filled face array, which the caller's holder deletes
        // together with the object.
        if (f.face.a >= n || f.face.b >= n || f.face.c >= n)
            return false;
        faces[next++] = f.face;
        // These marks add to what the caller set beforehand. They also guarantee that RemapFaces
        // finds a fresh slot for each corner it looks up.
        workVertices[f.face.a].used = 1;
        workVertices[f.face.b].used = 1;
        workVertices[f.face.c].used = 1;
    }
    return true;
}

// Hands out consecutive slots in the old vertex order and returns how many there are. The slot of
// an unused vertex keeps its old value, so it means something only while the used mark is set.
template <class WorkVertexType> uint32_t NumberUsed(std::vector<WorkVertexType>& workVertices)
{
    uint32_t next = 0;
    for (WorkVertexType& v : workVertices)
        if (v.used)
            v.slot = int32_t(next++);
    return next;
}

// Runs after NumberUsed and exactly once per object: the faces still hold indices into the work
// vertices before it, and indices into the object's own vertices after it.
template <class WorkVertexType>
void RemapFaces(GeometryObject& object, const std::vector<WorkVertexType>& workVertices)
{
    Face* faces = object.GetFaces();
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        faces[i].a = uint32_t(workVertices[faces[i].a].slot);
        faces[i].b = uint32_t(workVertices[faces[i].b].slot);
        faces[i].c = uint32_t(workVertices[faces[i].c].slot);
    }
}

} // namespace

// Copies the faces whose bit equals flag, so one bit set can yield either the marked part or the
// rest. The result belongs to the caller; null means failed memory or a chosen face with an index
// out of range. A choice of no faces is not a failure and gives an object without faces.
GeometryObject* GeometryObject::CreateObjectFromFaces(const std::vector<uint32_t>& faceBits, bool flag) const
{
    ObjectHolder object(new (std::nothrow) GeometryObject(owner, false));
    if (!object)
        return nullptr;
    // Face 37 is bit 5 of word 1. A face past the end of the bit set counts as a clear bit, so it
    // is taken when flag is false.
    auto chosen = [&](uint32_t j) {
        const size_t word = j / 32;
        const bool bit = word < faceBits.size() && ((faceBits[word] >> (j % 32)) & 1u) != 0;
        return bit == flag;
    };
    uint32_t count = 0;
    for (uint32_t j = 0; j < faceCount; ++j)
        if (chosen(j))
            ++count;
    if (count && !object->CreateFaces(count))
        return nullptr;
    // Marks a vertex that no chosen face uses; 0 cannot serve for this, as it is a valid new
    // index.
    const uint32_t unused = 0xFFFFFFFFu;
    std::vector<uint32_t> newIndex;
    try {
        newIndex.assign(vertexCount, unused);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    uint32_t next = 0;
    for (uint32_t j = 0; j < faceCount; ++j) {
        if (!chosen(j))
            continue;
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            return nullptr;
        object->faces[next++] = f;
        // Here 0 only means used; the real numbers follow once the chosen faces have been walked.
        newIndex[f.a] = newIndex[f.b] = newIndex[f.c] = 0;
    }
    // Numbering by ascending old index keeps the vertex order: with vertices 0, 2 and 4 of five in
    // use, they become 0, 1 and 2.
    uint32_t used = 0;
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (newIndex[i] != unused)
            newIndex[i] = used++;
    if (used && !object->CreateVertices(used))
        return nullptr;
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (newIndex[i] != unused)
            object->vertices[newIndex[i]] = vertices[i];
    for (uint32_t j = 0; j < object->faceCount; ++j) {
        Face& f = object->faces[j];
        f.a = newIndex[f.a];
        f.b = newIndex[f.b];
        f.c = newIndex[f.c];
    }
    // The copy takes over the parameters and remembers the source's type in sourceType, while its
    // own type code is set to -1.
    object->parameters = parameters;
    object->sourceType = typeCode;
    object->typeCode = -1;
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->CalculateAxes();
    return object.release();
}

// Gathers the work faces of one kind into a new object that the caller owns, or returns null. The
// used marks and slots in workVertices are scratch space that this call overwrites, so the same
// lists can be passed again with another key.
GeometryObject* GeometryObject::CreateObjectFromWorkFaces(std::vector<WorkFace>& workFaces,
                                                          std::vector<WorkVertex>& workVertices, int32_t key,
                                                          const GeometryObjectParameters& parameters,
                                                          const std::list<SegmentRecord>& pairs,
                                                          Geometry* owner, bool onlyUsedVertices)
{
    ObjectHolder object(new (std::nothrow) GeometryObject(owner, false));
    if (!object)
        return nullptr;
    // With onlyUsedVertices false the whole vertex list is kept; each slot then equals the
    // vertex's own index and the face indices come out unchanged.
    for (WorkVertex& v : workVertices)
        v.used = onlyUsedVertices ? 0 : 1;
    uint32_t chosen = 0;
    if (!TakeWorkFaces(*object, workFaces, workVertices, key, chosen))
        return nullptr;
    const uint32_t used = NumberUsed(workVertices);
    if (!object->CreateVertices(used))
        return nullptr;
    for (const WorkVertex& v : workVertices)
        if (v.used)
            object->vertices[v.slot] = v.vertex;
    // Faces and pairs are both translated through the slots, so this has to wait until NumberUsed
    // has run.
    RemapFaces(*object, workVertices);
    CopyPairs(pairs, workVertices, object->segmentList);
    object->parameters = parameters;
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->CalculateAxes();
    return object.release();
}

// Works like CreateObjectFromWorkFaces, but takes double precision vertices and keeps only those
// the chosen faces use.
GeometryObject* GeometryObject::CreateObjectFromDoubleWorkFaces(
    std::vector<WorkFace>& workFaces, std::vector<DoubleWorkVertex>& workVertices, int32_t key,
    const GeometryObjectParameters& parameters, const std::list<SegmentRecord>& pairs, Geometry* owner)
{
    ObjectHolder object(new (std::nothrow) GeometryObject(owner, false));
    if (!object)
        return nullptr;
    for (DoubleWorkVertex& v : workVertices)
        v.used = 0;
    uint32_t chosen = 0;
    if (!TakeWorkFaces(*object, workFaces, workVertices, key, chosen))
        return nullptr;
    const uint32_t used = NumberUsed(workVertices);
    if (!object->CreateVertices(used))
        return nullptr;
    // Only the position is carried over, rounded to float; the work coordinates stay in double
    // precision.
    for (const DoubleWorkVertex& v : workVertices)
        if (v.used)
            object->vertices[v.slot].position = Math::Point(float(v.x), float(v.y), float(v.z));
    RemapFaces(*object, workVertices);
    CopyPairs(pairs, workVertices, object->segmentList);
    object->parameters = parameters;
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->CalculateAxes();
    return object.release();
}

// Spans a box from corner o along three edge vectors, which need not be perpendicular. Corners 0
// to 3 lie on the side of o, and 4 to 7 are the same four moved by e1.
bool GeometryObject::CreateBox(const Math::Point& o, const Math::Vector& e1, const Math::Vector& e2,
                               const Math::Vector& e3)
{
    if (!CreateVertices(8) || !CreateFaces(12))
        return false;
    const Math::Point corners[8] = {o,      o + e2,      o + e2 + e3,      o + e3,
                                    o + e1, o + e2 + e1, o + e2 + e3 + e1, o + e3 + e1};
    for (int i = 0; i < 8; ++i)
        vertices[i].position = corners[i];
    // Two triangles per side, wound consistently. The first runs along e2 and then e3, so
    // exchanging two of the edge vectors turns the winding of the whole box over.
    static const uint32_t order[12][3] = {{0, 1, 2}, {3, 0, 2}, {6, 5, 4}, {6, 4, 7}, {1, 0, 5}, {0, 4, 5},
                                          {3, 2, 7}, {2, 6, 7}, {2, 1, 5}, {2, 5, 6}, {0, 3, 7}, {0, 7, 4}};
    for (int j = 0; j < 12; ++j) {
        faces[j].a = order[j][0];
        faces[j].b = order[j][1];
        faces[j].c = order[j][2];
    }
    buffersOutOfDate = true;
    CalculateNormals();
    return true;
}

} // namespace Geometry
} // namespace Mivo
