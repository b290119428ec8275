// The connected form of a GeometryObject's mesh (MeshTopology) built from its arrays and
// written back into them.
#include "geometry/geometryobject.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "math/meshtopology.h"

namespace Mivo {
namespace Geometry {

namespace {

// Adds every vertex and face of the arrays; vertexMap receives the topology index of
// each vertex (vertices are never merged here).
void FillTopology(Math::MeshTopology& topology, const Vertex* vertices, uint32_t vertexCount,
                  const Face* faces, uint32_t faceCount, std::vector<int32_t>* vertexMap)
{
    topology.MeshTopologyClear();
    topology.MeshTopologyReserve(int32_t(vertexCount), int32_t(faceCount));
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const int32_t index = topology.MeshTopologyAddVertex(v.position.x, v.position.y, v.position.z);
        Math::MeshTopologyVertex* record = topology.MeshTopologyGetVertex(index);
        record->normal = v.normal;
        record->color[0] = v.color.red;
        record->color[1] = v.color.green;
        record->color[2] = v.color.blue;
        record->color[3] = v.color.alpha;
        if (vertexMap)
            vertexMap->push_back(index);
    }
    // Each vertex's face list is sized once to the faces that will name it, instead of
    // growing step by step: a million small lists otherwise cost millions of allocations.
    {
        const size_t added = vertexMap ? vertexMap->size() : size_t(vertexCount);
        std::vector<int32_t> uses(added, 0);
        for (uint32_t i = 0; i < faceCount; ++i) {
            const Face& f = faces[i];
            if (f.a < added && f.b < added && f.c < added) {
                ++uses[f.a];
                ++uses[f.b];
                ++uses[f.c];
            }
        }
        for (size_t v = 0; v < added; ++v) {
            if (uses[v] == 0)
                continue;
            const int32_t index = vertexMap ? (*vertexMap)[v] : int32_t(v);
            if (Math::MeshTopologyVertex* record = topology.MeshTopologyGetVertex(index))
                record->faces.Reserve(uses[v]);
        }
    }
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& f = faces[i];
        int32_t a = int32_t(f.a), b = int32_t(f.b), c = int32_t(f.c);
        if (vertexMap) {
            if (f.a >= vertexMap->size() || f.b >= vertexMap->size() || f.c >= vertexMap->size())
                continue;
            a = (*vertexMap)[f.a];
            b = (*vertexMap)[f.b];
            c = (*vertexMap)[f.c];
        }
        const int32_t index = topology.MeshTopologyAddFace(a, b, c, 1);
        if (index < 0)
            continue;
        Math::MeshTopologyFace* record = topology.MeshTopologyGetFace(index);
        record->mark = 0;
        record->selected = (f.flags & Face::SelectedFlag) ? 1 : 0;
    }
}

} // namespace

Math::MeshTopology* GeometryObject::GetMeshTopology() const
{
    // Imports leave the topology out: most models are never edited, and for a large scan
    // it takes more memory than the mesh itself. The first reader builds it from the arrays
    // as they are then. Readers on several threads (a collision job beside the view) may
    // ask at once: one builds under the lock and publishes the whole topology, the others
    // wait for it; once it stands, a call is one load.
    Math::MeshTopology* topology = meshTopology.load(std::memory_order_acquire);
    if (topology || !vertices || vertexCount == 0)
        return topology;
    std::lock_guard<std::mutex> hold(meshTopologyBuild);
    topology = meshTopology.load(std::memory_order_acquire);
    if (!topology) {
        std::unique_ptr<Math::MeshTopology> built(new Math::MeshTopology());
        FillTopology(*built, vertices, vertexCount, faces, faceCount, nullptr);
        topology = built.release();
        meshTopology.store(topology, std::memory_order_release);
    }
    return topology;
}

// Edits run with the object to themselves: no lock.
Math::MeshTopology& GeometryObject::EditableMeshTopology()
{
    Math::MeshTopology* topology = meshTopology.load(std::memory_order_acquire);
    if (!topology) {
        topology = new Math::MeshTopology();
        meshTopology.store(topology, std::memory_order_release);
    }
    return *topology;
}

void GeometryObject::CreateMeshTopology()
{
    FillTopology(EditableMeshTopology(), vertices, vertexCount, faces, faceCount, nullptr);
}

void GeometryObject::PrepareMeshTopology()
{
    if (topologyValid)
        return;
    Math::MeshTopology& topology = EditableMeshTopology();
    std::vector<int32_t> vertexMap;
    // Head room, so that vertices added by later edits do not make the map move.
    vertexMap.reserve(size_t(vertexCount) + 200000);
    FillTopology(topology, vertices, vertexCount, faces, faceCount, &vertexMap);
    topologyValid = true;
}

void GeometryObject::UpdateMeshFromTopology()
{
    InvalidatePickTree();
    Math::MeshTopology* const held = meshTopology.load(std::memory_order_acquire);
    if (!topologyValid || !held)
        return;
    Math::MeshTopology& topology = *held;
    topology.MeshTopologyCompact();
    const std::vector<int32_t> validVertices = topology.MeshTopologyGetValidVertices();
    const std::vector<int32_t> validFaces = topology.MeshTopologyGetValidFaces();

    // Both arrays are made before either is replaced, so that a failed allocation leaves
    // the object's mesh as it was.
    std::unique_ptr<Vertex[]> newVertices;
    std::unique_ptr<Face[]> newFaces;
    if (!validVertices.empty()) {
        newVertices.reset(new (std::nothrow) Vertex[validVertices.size()]);
        if (!newVertices)
            return;
    }
    if (!validFaces.empty()) {
        newFaces.reset(new (std::nothrow) Face[validFaces.size()]);
        if (!newFaces)
            return;
    }
    for (size_t i = 0; i < validVertices.size(); ++i) {
        const Math::MeshTopologyVertex* v = topology.MeshTopologyGetVertex(validVertices[i]);
        Vertex& out = newVertices[i];
        out.position = v->position;
        out.normal = v->normal;
        out.color = ColorRGBA(v->color[0], v->color[1], v->color[2], v->color[3]);
    }
    for (size_t i = 0; i < validFaces.size(); ++i) {
        const Math::MeshTopologyFace* f = topology.MeshTopologyGetFace(validFaces[i]);
        Face& out = newFaces[i];
        out.a = uint32_t(f->a);
        out.b = uint32_t(f->b);
        out.c = uint32_t(f->c);
        out.normal = f->normal;
        out.flags = Face::SmoothFlag;
    }
    ReleaseVertices();
    ReleaseFaces();
    vertices = newVertices.release();
    vertexCount = uint32_t(validVertices.size());
    faces = newFaces.release();
    faceCount = uint32_t(validFaces.size());

    // The arrays now hold the edit. The topology goes, and the next reader builds it from
    // them anew: an emptied one kept here answered readers (an attachment's seat, the
    // penetration depth of freshly cut teeth) with no vertices at all.
    topologyValid = false;
    delete meshTopology.exchange(nullptr, std::memory_order_acq_rel);
    RefreshMesh();
    RefreshSelectionColors();
}

} // namespace Geometry
} // namespace Mivo
