#include "geometry/geometryjob/geometryjobremovesmallobjects.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

GeometryJobRemoveSmallObjects::GeometryJobRemoveSmallObjects(Geometry* owner) : GeometryJob(owner) {}

GeometryJobRemoveSmallObjects::~GeometryJobRemoveSmallObjects()
{
    delete result;
}

void GeometryJobRemoveSmallObjects::SetParams(GeometryObject* object, uint32_t threshold)
{
    source = object;
    faceThreshold = float(threshold);
    optimise = false;
}

void GeometryJobRemoveSmallObjects::SetParams(GeometryObject* object, uint32_t threshold, double angle,
                                              double edge)
{
    source = object;
    faceThreshold = float(threshold);
    minimumAngle = float(angle);
    minimumTriangleEdge = float(edge);
    optimise = true;
}

GeometryObject* GeometryJobRemoveSmallObjects::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobRemoveSmallObjects::ReportStep()
{
    ++stepsDone;
    if (progress)
        progress->SetValue(stepsDone);
}

// A depth-first walk that keeps its path in a per-face link instead of a stack, so that
// memory stays at a few integers per face whatever the shell's shape. The lists are in
// ascending face order: every face below the root already has a link, so the root is the
// first unlinked face of its own first list and links to itself before anything else.
void GeometryJobRemoveSmallObjects::FindShells(const GeometryObject& object,
                                               const std::vector<VertexConnections>& vertexFaces,
                                               std::vector<int32_t>& shellIndex,
                                               std::vector<int32_t>& shellFaceCounts)
{
    const uint32_t faceCount = object.GetFaceCount();
    const uint32_t vertexCount = uint32_t(vertexFaces.size());
    const Face* faces = object.GetFaces();
    shellIndex.assign(faceCount, -1);
    shellFaceCounts.clear();
    std::vector<bool> visited(faceCount, false);
    std::vector<int32_t> link(faceCount, -1);
    // Where the scan of each face's corners stopped: a face's lists are never rescanned
    // from the start, which keeps the walk linear in the size of the lists.
    std::vector<uint8_t> corner(faceCount, 0);
    std::vector<uint16_t> position(faceCount, 0);
    int32_t shell = 0;
    uint32_t nextRoot = 0;
    for (;;) {
        while (nextRoot < faceCount && visited[nextRoot])
            ++nextRoot;
        if (nextRoot >= faceCount)
            break;
        const uint32_t root = nextRoot;
        uint32_t current = root;
        int32_t count = 0;
        for (;;) {
            visited[current] = true;
            const Face& f = faces[current];
            const uint32_t corners[3] = {f.a, f.b, f.c};
            int32_t found = -1;
            while (corner[current] < 3 && found < 0) {
                const uint32_t v = corners[corner[current]];
                if (v < vertexCount) {
                    const VertexConnections& list = vertexFaces[v];
                    while (position[current] < list.count) {
                        const int32_t g = list.items[position[current]];
                        if (g >= 0 && uint32_t(g) < faceCount && link[size_t(g)] == -1) {
                            found = g;
                            break;
                        }
                        ++position[current];
                    }
                }
                if (found < 0) {
                    ++corner[current];
                    position[current] = 0;
                }
            }
            if (found >= 0) {
                link[size_t(found)] = int32_t(current);
                ++count;
                shellIndex[size_t(found)] = shell;
                current = uint32_t(found);
                continue;
            }
            if (current == root)
                break;
            current = uint32_t(link[current]);
        }
        // A face whose corners name no vertex is listed nowhere: it is a shell of its own.
        if (count == 0) {
            link[root] = int32_t(root);
            shellIndex[root] = shell;
            count = 1;
        }
        shellFaceCounts.push_back(count);
        ++shell;
    }
}

GeometryObject* GeometryJobRemoveSmallObjects::BuildResult(const std::vector<bool>& keep,
                                                           uint32_t keptFaces) const
{
    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(owner, false));
    if (!object)
        return nullptr;
    const uint32_t faceCount = source->GetFaceCount();
    const uint32_t vertexCount = source->GetVertexCount();
    const Face* sourceFaces = source->GetFaces();
    const Vertex* sourceVertices = source->GetVertices();
    if (keptFaces && !object->CreateFaces(keptFaces))
        return nullptr;
    std::vector<int32_t> map;
    try {
        map.assign(vertexCount, -1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    Face* faces = object->GetFaces();
    uint32_t next = 0;
    for (uint32_t j = 0; j < faceCount; ++j) {
        if (!keep[j])
            continue;
        const Face& f = sourceFaces[j];
        faces[next++] = f;
        for (uint32_t v : {f.a, f.b, f.c})
            if (v < vertexCount)
                map[v] = 0;
    }
    uint32_t used = 0;
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (map[i] == 0)
            map[i] = int32_t(used++);
    if (used && !object->CreateVertices(used))
        return nullptr;
    Vertex* vertices = object->GetVertices();
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (map[i] >= 0)
            vertices[map[i]] = sourceVertices[i];
    for (uint32_t j = 0; j < keptFaces; ++j) {
        Face& f = faces[j];
        // A kept face always has its three vertices numbered (faces naming missing
        // vertices form no shell with others and keep index 0).
        f.a = f.a < vertexCount && map[f.a] >= 0 ? uint32_t(map[f.a]) : 0;
        f.b = f.b < vertexCount && map[f.b] >= 0 ? uint32_t(map[f.b]) : 0;
        f.c = f.c < vertexCount && map[f.c] >= 0 ? uint32_t(map[f.c]) : 0;
    }
    object->GetParameters() = source->GetParameters();
    object->SetTypeCode(source->GetType());
    object->SetSourceType(source->GetSourceType());
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->CalculateAxes();
    return object.release();
}

void GeometryJobRemoveSmallObjects::DoThreadJob()
{
    delete result;
    result = nullptr;
    if (!owner || !source)
        return;
    const uint32_t faceCount = source->GetFaceCount();
    const uint32_t vertexCount = source->GetVertexCount();

    stepCount = optimise ? 25 : 3;
    if (progress) {
        progress->SetRange(0, stepCount);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, stepCount);

    std::vector<int32_t> shellIndex;
    std::vector<int32_t> shellFaceCounts;
    std::vector<bool> keep;
    uint32_t kept = 0;
    {
        Utils::MemoryPool pool(10000000);
        std::vector<VertexConnections> vertexFaces;
        try {
            vertexFaces.resize(vertexCount);
        } catch (const std::bad_alloc&) {
            return;
        }
        for (VertexConnections& list : vertexFaces)
            list.pool = &pool;
        // A vertex shared by more faces than a list holds cannot be walked safely.
        if (!source->BuildVertexFaceTable(vertexFaces))
            return;
        ReportStep();

        try {
            FindShells(*source, vertexFaces, shellIndex, shellFaceCounts);
            keep.assign(faceCount, false);
        } catch (const std::bad_alloc&) {
            return;
        }
        ReportStep();
    } // the lists go with their pool

    for (uint32_t j = 0; j < faceCount; ++j) {
        const int32_t shell = shellIndex[j];
        if (shell >= 0 && float(shellFaceCounts[size_t(shell)]) >= faceThreshold) {
            keep[j] = true;
            ++kept;
        }
    }
    result = BuildResult(keep, kept);
    ReportStep();

    if (optimise && result)
        result->OptimizeTriangles(minimumTriangleEdge, minimumAngle, progress);
}

} // namespace Geometry
} // namespace Mivo
