// One mesh made from several objects (the jaws of a compared study), and the link of an
// attachment to its tooth.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Elements 12 to 14 hold the shift, so the matrix is column-major; the bottom row is not read, as
// placements are taken to be affine.
Math::Point Place(const Math::Matrix& m, const Math::Point& p)
{
    return Math::Point(static_cast<float>(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]),
                       static_cast<float>(m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]),
                       static_cast<float>(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]));
}

} // namespace

// Null entries are skipped, and a list without meshes leaves this object empty and still returns
// true. On false the old vertices and faces remain.
bool GeometryObject::CreateFromObjects(const std::vector<GeometryObject*>& list)
{
    InvalidatePickTree();
    // Summed in 64 bits so that the limit check can see an overflow: twice 3,000,000,000 vertices
    // would wrap to 1,705,032,704 in 32 bits.
    uint64_t totalVertices = 0, totalFaces = 0;
    for (const GeometryObject* object : list) {
        if (!object)
            continue;
        totalVertices += object->vertexCount;
        totalFaces += object->faceCount;
    }
    if (totalVertices > std::numeric_limits<uint32_t>::max() ||
        totalFaces > std::numeric_limits<uint32_t>::max())
        return false;
    std::unique_ptr<Vertex[]> newVertices(totalVertices ? new (std::nothrow) Vertex[totalVertices] : nullptr);
    std::unique_ptr<Face[]> newFaces(totalFaces ? new (std::nothrow) Face[totalFaces] : nullptr);
    // A zero total leaves its pointer null on purpose, so only a null with a nonzero total is a
    // failed allocation.
    if ((totalVertices && !newVertices) || (totalFaces && !newFaces))
        return false;
    uint32_t vertexBase = 0, faceAt = 0;
    for (const GeometryObject* object : list) {
        if (!object)
            continue;
        const Math::Matrix placement = object->GetMatrix();
        for (uint32_t i = 0; i < object->vertexCount; ++i) {
            newVertices[vertexBase + i] = object->vertices[i];
            newVertices[vertexBase + i].position = Place(placement, object->vertices[i].position);
        }
        for (uint32_t i = 0; i < object->faceCount; ++i, ++faceAt) {
            Face face = object->faces[i];
            // Corner indices count from the object's own first vertex: after an object of 100
            // vertices, face (0, 1, 2) becomes (100, 101, 102).
            face.a += vertexBase;
            face.b += vertexBase;
            face.c += vertexBase;
            newFaces[faceAt] = face;
        }
        // Advanced only after the faces, which still need this object's base.
        vertexBase += object->vertexCount;
    }
    // Released only after the copying, since the list may contain this object itself.
    ReleaseVertices();
    ReleaseFaces();
    vertices = newVertices.release();
    vertexCount = static_cast<uint32_t>(totalVertices);
    faces = newFaces.release();
    faceCount = static_cast<uint32_t>(totalFaces);
    // The copied normals still have their sources' orientation, so they are made anew from the
    // placed positions.
    CalculateNormals();
    UpdateBoundBox();
    buffersOutOfDate = true;
    return true;
}

// Links both ways; with a null tooth the object is still marked as an attachment but enters no
// list.
void GeometryObject::MakeAttachment(int32_t code, GeometryObject* tooth)
{
    typeCode = code;
    parameters.attachment = true;
    parameters.attachmentTooth = tooth;
    if (tooth) {
        std::vector<GeometryObject*>& list = tooth->GetAttachments();
        // A repeated call for the same tooth adds no second entry.
        if (std::find(list.begin(), list.end(), this) == list.end())
            list.push_back(this);
    }
}

} // namespace Geometry
} // namespace Mivo
