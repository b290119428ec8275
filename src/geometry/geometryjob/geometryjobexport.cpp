#include "geometry/geometryjob/geometryjobexport.h"

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/renderable.h"
#include "utils/progress.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// The shown objects gathered into one mesh, already in world coordinates, so that the
// single-mesh STL writer writes them as one file.
class CombinedMesh : public Renderable
{
public:
    ~CombinedMesh() override
    {
        ReleaseVertices();
        ReleaseFaces();
    }
    Math::Matrix GetExportMatrix() const override { return Math::Matrix(); }

    bool Gather(const std::vector<GeometryObject*>& objects)
    {
        uint64_t totalVertices = 0;
        uint64_t totalFaces = 0;
        for (const GeometryObject* object : objects) {
            totalVertices += object->GetVertexCount();
            totalFaces += object->GetFaceCount();
        }
        // The file's triangle count is 32 bits wide.
        if (totalVertices > UINT32_MAX || totalFaces > UINT32_MAX)
            return false;
        if (totalFaces == 0)
            return true;
        if (!CreateVertices(uint32_t(totalVertices)) || !CreateFaces(uint32_t(totalFaces)))
            return false;
        uint32_t vertexBase = 0;
        uint32_t faceBase = 0;
        for (const GeometryObject* object : objects) {
            const Math::Matrix matrix = object->GetCurrentMatrix();
            const Vertex* source = object->GetVertices();
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
                vertices[vertexBase + i].position = source[i].position.Transform(matrix);
            const Face* sourceFaces = object->GetFaces();
            const uint32_t count = object->GetVertexCount();
            for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
                // A corner outside its own object would take another object's vertex.
                if (sourceFaces[i].a >= count || sourceFaces[i].b >= count || sourceFaces[i].c >= count)
                    return false;
                Face& face = faces[faceBase + i];
                face = sourceFaces[i];
                face.a += vertexBase;
                face.b += vertexBase;
                face.c += vertexBase;
            }
            vertexBase += object->GetVertexCount();
            faceBase += object->GetFaceCount();
        }
        return true;
    }
};

// An object in a group goes out only while that group is shown; a group id that names
// no group hides nothing.
bool GroupVisible(const Geometry& scene, const Item3D* item)
{
    if (!item->IsInGroup())
        return true;
    const GeometryGroup* group = scene.FindGeometryGroup(item->GetGroupId());
    return !group || group->IsVisible();
}

} // namespace

GeometryJobExport::GeometryJobExport(Geometry* owner) : scene(owner) {}

void GeometryJobExport::SetParams(const std::wstring& file, int32_t kind, int32_t flag)
{
    target = file;
    exportKind = kind;
    exportFlag = flag;
}

std::vector<GeometryObject*> GeometryJobExport::GetExportedObjects(const Geometry& scene)
{
    std::vector<GeometryObject*> result;
    for (GeometryObject* object : scene.GetGeometryObjects())
        if (object && object->IsVisible() && object->GetFaceCount() != 0 && object->GetVertices() &&
            GroupVisible(scene, object))
            result.push_back(object);
    return result;
}

void GeometryJobExport::Run(Utils::Progress* sink)
{
    progress = sink;
    if (progress)
        progress->ExecuteJob(this);
    else
        DoThreadJob();
    progress = nullptr;
}

void GeometryJobExport::DoThreadJob()
{
    ok = false;
    if (!scene || target.empty())
        return;
    CombinedMesh mesh;
    if (!mesh.Gather(GetExportedObjects(*scene)))
        return;
    mesh.SetExportFileName(target);
    ok = mesh.ExportToSTL(progress);
}

} // namespace Geometry
} // namespace Mivo
