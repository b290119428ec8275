// A mesh object from one labelled piece of a contour working mesh (a clipped crown, the
// rest of the jaw).
#include "geometry/geometryobject.h"

#include <memory>
#include <new>

#include "contours/workface.h"
#include "contours/workvertex.h"
#include "geometry/segmentrecord.h"

namespace Mivo {
namespace Geometry {

// Works in passes over the same two lists: mark the used vertices, number them, then copy. The
// used and mark fields are scratch space that each call overwrites, so two calls must not share a
// vertex list at the same time. Null comes back when no face has the label, a corner is out of
// range or the object cannot be sized; otherwise the caller gets the raw pointer.
GeometryObject* GeometryObject::CreateFromWorkingMesh(const std::vector<Contours::WorkFace>& faces,
                                                      std::vector<Contours::WorkVertex>& vertices,
                                                      int32_t label,
                                                      const GeometryObjectParameters& parameters,
                                                      const std::list<SegmentRecord>& pairs, Geometry* owner)
{
    // The vertices the chosen faces use, renumbered in vertex order.
    for (Contours::WorkVertex& v : vertices) {
        // Marks left by a call for another label would otherwise count that piece's vertices into
        // this one.
        v.used = 0;
        v.mark = -1;
    }
    uint32_t faceCount = 0;
    for (const Contours::WorkFace& f : faces) {
        if (f.removed || f.label != label)
            continue;
        // Tested before the corners serve as indices; faces of other labels are skipped earlier
        // and their corners never looked at.
        if (f.a >= vertices.size() || f.b >= vertices.size() || f.c >= vertices.size())
            return nullptr;
        vertices[f.a].used = vertices[f.b].used = vertices[f.c].used = 1;
        ++faceCount;
    }
    if (faceCount == 0)
        return nullptr;
    uint32_t vertexCount = 0;
    // Used flags 1, 0, 1, 1 give marks 0, -1, 1, 2 and a vertexCount of 3.
    for (Contours::WorkVertex& v : vertices)
        if (v.used)
            v.mark = int32_t(vertexCount++);

    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(owner, false));
    if (!object || !object->CreateVertices(vertexCount) || !object->CreateFaces(faceCount))
        return nullptr;
    for (const Contours::WorkVertex& v : vertices) {
        if (!v.used)
            continue;
        Vertex& out = object->vertices[v.mark];
        out.position = Math::Point(float(v.position.x), float(v.position.y), float(v.position.z));
        out.normal = Math::Vector(float(v.normal.x), float(v.normal.y), float(v.normal.z));
    }
    uint32_t k = 0;
    for (const Contours::WorkFace& f : faces) {
        // Must stay the same filter as in the counting pass, or k would run past faceCount.
        if (f.removed || f.label != label)
            continue;
        Face& out = object->faces[k++];
        out.a = uint32_t(vertices[f.a].mark);
        out.b = uint32_t(vertices[f.b].mark);
        out.c = uint32_t(vertices[f.c].mark);
        out.normal = Math::Vector(f.normal.x, f.normal.y, f.normal.z);
        out.flags = uint8_t(f.flags & 0xFF);
        out.flags2 = uint8_t(f.flags >> 8);
    }
    // Pairs name working vertices; one that the piece does not take becomes 0.
    object->segmentList = pairs;
    // Only the copy is renumbered, so pairs still fits the working mesh for a next label. With
    // marks 0, -1, 1, 2 the record (3, 1) becomes (2, 0).
    for (SegmentRecord& record : object->segmentList) {
        for (uint32_t* index : {&record.first, &record.second})
            *index = *index < vertices.size() && vertices[*index].used ? uint32_t(vertices[*index].mark) : 0;
    }
    object->parameters = parameters;
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->CalculateAxes();
    return object.release();
}

} // namespace Geometry
} // namespace Mivo
