/*
 * Concatenates the meshes of one layer kind from the visible implants into a single object,
 * without booleans. DoThreadJob works in two passes: the first collects the usable layers and sums
 * their sizes, the second fills one allocation of that size, moving vertices by the implant matrix
 * and shifting face indices. The result stays with the job until TakeResult passes it on.
 */
#include "implants/geometryjobmergeinsert.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Mivo {
namespace Implants {

using Geometry::GeometryObject;
using Geometry::Face;
using Geometry::Vertex;

GeometryJobMergeInsert::GeometryJobMergeInsert(Geometry::Geometry* owner) : GeometryJob(owner) {}

GeometryJobMergeInsert::~GeometryJobMergeInsert()
{
    delete result;
}

void GeometryJobMergeInsert::SetParams(bool useInserts)
{
    insert = useInserts;
}

GeometryObject* GeometryJobMergeInsert::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobMergeInsert::DoThreadJob()
{
    using Cut = GeometryJobCutObjectByImplants;
    // The old result goes first, so each early return below leaves null and not the mesh of an
    // earlier run.
    delete result;
    result = nullptr;
    if (!owner)
        return;
    const uint32_t kind = insert ? Cut::kInsertLayer : Cut::kSleeveLayer;

    // The layers that take part, with their implants, in list order. A layer whose faces
    // name vertices it does not have is left out: its faces would point into the next
    // implant's vertices, or past the end of the merged mesh.
    std::vector<std::pair<const Implants::Implant*, const Implants::ImplantLayer*>> parts;
    uint64_t faceTotal = 0;
    uint64_t vertexTotal = 0;
    const std::vector<Implants::Implant*> implants = owner->implants;
    for (const Implants::Implant* implant : implants) {
        const Implants::ImplantLayer* layer = Cut::GetImplantLayer(implant, kind, true);
        if (!layer || layer->GetFaceCount() == 0)
            continue;
        // A layer without faces was passed over silently above; what fails here has faces but
        // broken data, which is worth a log line. The other implants are still merged.
        if (!Cut::HasUsableMesh(*layer)) {
            Utils::Log("GeometryJobMergeInsert::DoThreadJob layer mesh error");
            continue;
        }
        parts.emplace_back(implant, layer);
        faceTotal += layer->GetFaceCount();
        vertexTotal += layer->GetVertexCount();
    }
    // The sums are 64-bit so that they cannot wrap before this test. Past it, both fit the
    // uint32_t casts below and a signed 32-bit count as well.
    if (faceTotal > 0x7FFFFFFFu || vertexTotal > 0x7FFFFFFFu)
        return;

    std::unique_ptr<GeometryObject> merged(new (std::nothrow) GeometryObject(owner, false));
    if (!merged || !merged->CreateFaces(uint32_t(faceTotal)) ||
        !merged->CreateVertices(uint32_t(vertexTotal)))
        return;
    uint32_t faceOffset = 0;
    uint32_t vertexOffset = 0;
    Vertex* vertices = merged->GetVertices();
    Face* faces = merged->GetFaces();
    for (const auto& part : parts) {
        const Implants::ImplantLayer& layer = *part.second;
        const Math::Matrix matrix = Cut::GetImplantMatrix(*part.first);
        const Vertex* layerVertices = layer.GetVertices();
        for (uint32_t i = 0; i < layer.GetVertexCount(); ++i)
            vertices[vertexOffset + i].position = layerVertices[i].position.Transform(matrix);
        const Face* layerFaces = layer.GetFaces();
        for (uint32_t i = 0; i < layer.GetFaceCount(); ++i) {
            Face& face = faces[faceOffset + i];
            face = layerFaces[i];
            // Corner indices are local to their layer, so they move up by the number of vertices
            // already placed: after a first layer of 100 vertices, corner 5 of the second becomes
            // 105.
            face.a += vertexOffset;
            face.b += vertexOffset;
            face.c += vertexOffset;
        }
        // Both offsets advance by the counts the first pass summed, so the last writes end exactly
        // at the allocated totals.
        faceOffset += layer.GetFaceCount();
        vertexOffset += layer.GetVertexCount();
    }
    merged->InvalidatePickTree();
    result = merged.release();
}

} // namespace Implants
} // namespace Mivo
