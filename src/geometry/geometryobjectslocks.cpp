// The meshes the objects panel writes into the upload folder, and the tooth identity the
// panel gives an object.
#include "geometry/geometry.h"

#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenepart.h"
#include "geometry/vertex.h"
#include "math/matrix.h"

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// One mesh of the upload object and where its vertices go.
struct UploadPart
{
    // Borrowed from the scene or the item, so it must outlive the copying; the placement is
    // applied to the copied vertices, not to this mesh.
    const GeometryObject* mesh;
    Math::Matrix placement;
};

} // namespace

void GeometryObject::SetToothIdentity(const std::wstring& name, int32_t toothValue)
{
    parameters.name = name;
    // The low eight bits end up zero, whatever they held before: 11 gives 2816.
    typeCode = toothValue * 256;
}

// Gathers the parts first, then sizes the arrays once for the total and copies each part behind
// the previous one. The caller owns the result; null means no item, too many elements or a failed
// allocation.
GeometryObject* SceneFiles::CreateUploadObject(Moveable* item, bool withScanBodies) const
{
    if (!item)
        return nullptr;
    std::vector<UploadPart> parts;
    if (withScanBodies) {
        for (const auto& part : Self().sceneParts)
            part->ForEachScanBody([&parts](const GeometryObject* mesh, const Math::Matrix& placement) {
                parts.push_back({mesh, placement});
            });
    }
    std::wstring name;
    // A single object is taken even when hidden or without faces; the visibility and face tests
    // apply to group members alone.
    if (auto* object = dynamic_cast<GeometryObject*>(item)) {
        name = object->GetName();
        parts.push_back({object, object->GetCurrentMatrix()});
    } else if (auto* group = dynamic_cast<GeometryGroup*>(item)) {
        name = group->GetName();
        // The members the user sees, as the scene's own export takes them.
        group->ForEach([&](Item3D* member) {
            auto* object = dynamic_cast<GeometryObject*>(member);
            if (object && object->IsVisible() && object->GetFaceCount() > 0)
                parts.push_back({object, object->GetCurrentMatrix()});
        });
    }

    // Summed in 64 bits so that a total beyond the 32-bit limit is seen below and does not wrap to
    // a small allocation.
    uint64_t vertexCount = 0;
    uint64_t faceCount = 0;
    for (const UploadPart& part : parts) {
        vertexCount += part.mesh->GetVertexCount();
        faceCount += part.mesh->GetFaceCount();
    }
    if (vertexCount > std::numeric_limits<uint32_t>::max() ||
        faceCount > std::numeric_limits<uint32_t>::max())
        return nullptr;

    auto* result = new (std::nothrow) GeometryObject(const_cast<Geometry*>(&Self()), false);
    if (!result)
        return nullptr;
    // A zero count skips its array, so a group with no visible members still gives a named, empty
    // object.
    if ((vertexCount > 0 && !result->CreateVertices(static_cast<uint32_t>(vertexCount))) ||
        (faceCount > 0 && !result->CreateFaces(static_cast<uint32_t>(faceCount)))) {
        delete result;
        return nullptr;
    }
    result->GetParameters().name = name;

    Vertex* vertices = result->GetVertices();
    Face* faces = result->GetFaces();
    uint32_t vertexBase = 0;
    uint32_t faceBase = 0;
    for (const UploadPart& part : parts) {
        const uint32_t count = part.mesh->GetVertexCount();
        const Vertex* source = part.mesh->GetVertices();
        for (uint32_t i = 0; i < count; ++i)
            vertices[vertexBase + i].position = source[i].position.Transform(part.placement);
        const Face* sourceFaces = part.mesh->GetFaces();
        for (uint32_t i = 0; i < part.mesh->GetFaceCount(); ++i) {
            Face& face = faces[faceBase + i];
            face = sourceFaces[i];
            // Corners count from the start of their own part: after a first part of 100 vertices,
            // corner 5 of the second becomes 105. The other face fields stay as copied.
            face.a += vertexBase;
            face.b += vertexBase;
            face.c += vertexBase;
        }
        vertexBase += count;
        faceBase += part.mesh->GetFaceCount();
    }
    result->UpdateBoundBox();
    return result;
}

} // namespace Geometry
} // namespace Mivo
