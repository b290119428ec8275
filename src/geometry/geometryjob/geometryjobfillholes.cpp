#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectparameters.h"
#include "math/matrix.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "utils/progress.h"

#include <cmath>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Whatever way the job ends, a shown progress ends full.
class ProgressScope
{
public:
    explicit ProgressScope(Utils::Progress* p) : progress(p)
    {
        if (progress) {
            progress->SetRange(0, 1);
            progress->SetValue(0);
        }
    }
    ~ProgressScope()
    {
        if (progress)
            progress->SetValue(1);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    Utils::Progress* progress;
};

} // namespace

GeometryJobFillHoles::GeometryJobFillHoles(Geometry* owner) : GeometryJob(owner)
{
    pickPlane.ClearPlane();
    capPlane.ClearPlane();
}

GeometryJobFillHoles::~GeometryJobFillHoles()
{
    delete result;
}

void GeometryJobFillHoles::SetParams(GeometryObject* object, int32_t face1, int32_t face2, int32_t face3)
{
    source = object;
    pickedFaces[0] = face1;
    pickedFaces[1] = face2;
    pickedFaces[2] = face3;
}

GeometryObject* GeometryJobFillHoles::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobFillHoles::DoThreadJob()
{
    delete result;
    result = nullptr;
    if (!owner || !source)
        return;
    ProgressScope scope(progress);
    try {
        RunPipeline();
    } catch (const std::bad_alloc&) {
        // A mesh too large for the memory left: nothing half-built reaches the scene.
        Utils::Log("GeometryJobFillHoles: out of memory");
        ok = false;
        delete result;
        result = nullptr;
    }
    FreeWorkData();
}

void GeometryJobFillHoles::FreeWorkData()
{
    // The connection records point into the pool: they go first.
    std::vector<VertexConnections>().swap(connections);
    pool.reset();
    std::vector<WorkVertex>().swap(vertices);
    std::vector<WorkFace>().swap(faces);
    boundaryEdges.clear();
    rimEdges.clear();
    shapes.clear();
    SurfaceGrid().swap(surfaceGrid);
    fixedVertices.clear();
}

bool GeometryJobFillHoles::PreparePicks()
{
    const uint32_t faceCount = source->GetFaceCount();
    for (int k = 0; k < 3; ++k) {
        // An unset pick, or one that names no face of this mesh, leaves nothing to orient by.
        if (pickedFaces[k] < 0 || uint32_t(pickedFaces[k]) >= faceCount)
            return false;
        const Face& face = faces[size_t(pickedFaces[k])].face;
        pickedCentroids[k] = (vertices[face.a].vertex.position + vertices[face.b].vertex.position +
                              vertices[face.c].vertex.position) *
                             0.33333334f;
    }
    const Math::Point& c1 = pickedCentroids[0];
    const Math::Point& c2 = pickedCentroids[1];
    const Math::Point& c3 = pickedCentroids[2];
    // Coincident or collinear centroids span no plane: every direction built from it
    // would be arbitrary, so the job leaves the mesh alone.
    const Math::Vector e1(c2 - c1);
    const Math::Vector e2(c3 - c1);
    const double l1 = std::sqrt(e1.DotProduct(e1));
    const double l2 = std::sqrt(e2.DotProduct(e2));
    const Math::Vector n = e2.CrossProduct(e1);
    const double ln = std::sqrt(n.DotProduct(n));
    if (!(l1 > 0.0) || !(l2 > 0.0) || !(ln > 1e-6 * l1 * l2) || !std::isfinite(ln))
        return false;
    pickPlane.SetPlaneFromPoints(c1, c2, c3);
    // The grid faces face the pick normal and the front leans along it, so it must point the
    // way the picked crown faces do, whatever the winding of the mesh and whichever back tooth
    // was picked first: otherwise the middle surface is wound against the rim it is zipped
    // to, and neither the joining nor the front can close the loop.
    Math::Vector crowns(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < 3; ++k)
        crowns = crowns + Math::Vector(faces[size_t(pickedFaces[k])].face.normal);
    if (crowns.DotProduct(Math::Vector(pickPlane.normal)) < 0.0)
        pickPlane.SetPlaneFromPoints(c1, c3, c2);
    const Math::Point middle = (c1 + c2) * 0.5f;
    middleDirection = Math::Vector(middle - c3);
    if (middleDirection.Length() == 0.0f)
        return false;
    middleDirection.Normalize();
    return true;
}

void GeometryJobFillHoles::RunPipeline()
{
    // Working copies sized to the source before copying.
    const uint32_t vertexCount = source->GetVertexCount();
    const uint32_t faceCount = source->GetFaceCount();
    pool.reset(new Utils::MemoryPool(10000000));
    vertices.resize(vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].vertex.position = source->GetVertices()[i].position;
    faces.resize(faceCount);
    for (uint32_t i = 0; i < faceCount; ++i) {
        faces[i].face = source->GetFaces()[i];
        faces[i].kind = 10;
        faces[i].removed = 0;
    }
    sourceVertexCount = int32_t(vertexCount);
    connections = std::vector<VertexConnections>(vertexCount);

    if (!PreparePicks())
        return;
    for (VertexConnections& record : connections)
        record.pool = pool.get();

    // First pass: trim the ragged rim, then cut the largest loop and cover one half.
    BuildConnections(connections, source->GetFaces(), faceCount);
    FindSingleEdges(connections, boundaryEdges);
    RemoveRimFaces(connections, boundaryEdges, 0.5);
    BuildConnections(connections, source->GetFaces(), faceCount);
    FindSingleEdges(connections, boundaryEdges);
    RemoveSmallEdges(connections);
    RemoveSharpFaces(connections);
    FindSingleEdges(connections, boundaryEdges);
    rimEdges = boundaryEdges;
    FindClosedShapes(boundaryEdges, shapes);
    FillLargestShapes(shapes, true);
    if (!ok)
        return;

    // Second pass over the grown mesh: close what is left with the advancing front.
    std::vector<VertexConnections>().swap(connections);
    pool.reset(new Utils::MemoryPool(10000000));
    connections = std::vector<VertexConnections>(vertices.size());
    for (VertexConnections& record : connections)
        record.pool = pool.get();
    RebuildConnections(connections);
    RemoveSmallEdges(connections);
    RemoveSharpFaces(connections);
    FindSingleEdges(connections, boundaryEdges);
    shapes.clear();
    FindClosedShapes(boundaryEdges, shapes);
    FillLargestShapes(shapes, false);
    if (!ok)
        return;

    // Smooth the new region and a band of the old rim around it.
    const size_t copied = size_t(sourceVertexCount);
    MarkVerticesNearEdges(rimEdges, 1.0, 0, uint32_t(copied));
    for (size_t i = copied; i < vertices.size(); ++i)
        vertices[i].used = 1;
    for (const auto& range : fixedVertices)
        for (uint32_t i = range.first; i < range.second && i < vertices.size(); ++i)
            vertices[i].used = 0;
    SmoothVertices(20);

    GeometryObjectParameters parameters;
    Math::Matrix placement = owner->GetSceneMatrix();
    Math::Matrix inverse = placement;
    if (inverse.Invert())
        placement = inverse;
    parameters.SetMatrix(placement);
    bool anyFace = false;
    for (const WorkFace& f : faces)
        if (f.kind == 10 && !f.removed) {
            anyFace = true;
            break;
        }
    // The detour points and wall apexes lie far beyond the mesh: only the vertices the
    // faces use are kept, so the bound box, axes and pivot stay those of the filled mesh.
    result = GeometryObject::CreateObjectFromWorkFaces(faces, vertices, 10, parameters, {}, owner, true);
    if (!result && anyFace)
        ok = false;
}

Math::Vector GeometryJobFillHoles::CalculateFaceNormal(uint32_t a, uint32_t b, uint32_t c) const
{
    const Math::Point& pa = vertices[a].vertex.position;
    const Math::Point& pb = vertices[b].vertex.position;
    const Math::Point& pc = vertices[c].vertex.position;
    Math::Vector n = Math::Vector(pc - pb).CrossProduct(pa - pb);
    n.Normalize();
    return n;
}

} // namespace Geometry
} // namespace Mivo
