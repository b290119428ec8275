// Small scene operations around loading and drawing: new implants from the library, copies
// of group chains and of meshes, clearing the brush selection, and the text requests passed
// on to the views.
#include "geometry/geometry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/selection.h"
#include "geometry/vertex.h"
#include "history/commandsset.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

// Builds detached copies of scene data and passes text drawing on as notifications. The group copy
// reads the scene's group list for free ids and parent links, while the mesh copy works from its
// arguments alone. Both hand out heap objects for the caller to take over, and neither appends
// them to the scene here. The text methods keep no state and forward their arguments unchanged.
std::list<GeometryGroup*>& SceneMeasurementsMembers::CopyGroupChain(std::list<GeometryGroup*>& out,
                                                                    int groupId)
{
    out.clear();
    // Copies are numbered above the highest id in use: with groups 3 and 7, the first copy gets 8
    // and its parent's copy 9.
    int32_t nextId = 0;
    for (const GeometryGroup* group : Self().groups) {
        if (group)
            nextId = std::max(nextId, group->GetId() + 1);
    }
    std::map<int32_t, GeometryGroup*> copied;
    const GeometryGroup* source = Self().FindGeometryGroup(groupId);
    // The walk climbs from child to ancestor, and the list keeps that order. Checking the ids
    // already copied stops it when parent links form a loop.
    while (source && copied.find(source->GetId()) == copied.end()) {
        auto* copy = new (std::nothrow) GeometryGroup(&Self());
        if (!copy)
            break;
        copy->GetParameters() = source->GetParameters();
        copy->SetId(nextId++);
        copy->GetParameters().groupId = -1;
        out.push_back(copy);
        copied[source->GetId()] = copy;
        const int32_t parent = source->GetGroupId();
        if (parent == -1)
            break;
        source = Self().FindGeometryGroup(parent);
    }
    return out;
}

GeometryObject* SceneMeasurementsMembers::CreateTransformedMeshCopy(const GeometryObject& mesh,
                                                                    const Math::Matrix& m)
{
    std::unique_ptr<GeometryObject> copy(new (std::nothrow) GeometryObject(nullptr, false));
    // On failure the unique_ptr frees the partly built mesh, and the caller gets null.
    if (!copy || !copy->CreateFaces(mesh.GetFaceCount()) || !copy->CreateVertices(mesh.GetVertexCount()))
        return nullptr;
    const Vertex* sourceVertices = mesh.GetVertices();
    Vertex* vertices = copy->GetVertices();
    for (uint32_t i = 0; sourceVertices && i < mesh.GetVertexCount(); ++i)
        vertices[i].position = sourceVertices[i].position.Transform(m);
    // Vertices keep their order, so the faces' vertex indices stay valid unchanged.
    const Face* sourceFaces = mesh.GetFaces();
    Face* faces = copy->GetFaces();
    for (uint32_t i = 0; sourceFaces && i < mesh.GetFaceCount(); ++i)
        faces[i] = sourceFaces[i];
    // Only positions were transformed, so normals and box are derived afresh once vertices and
    // faces are in place.
    copy->CalculateNormals();
    copy->UpdateBoundBox();
    return copy.release();
}

void SceneMeasurementsMembers::ClearBrushSelection()
{
    // Outside tool mode 31 the selection stays untouched and neither change call is made.
    if (Self().parameters.toolMode != 31 || !Self().selection)
        return;
    Self().selection->ClearSelection(nullptr);
    Self().Changed2();
    Self().Changed1();
}

void SceneDrawing::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    Self().NotifyPixelLabel(x, y, text, colour, pointSize);
}

void SceneDrawing::DrawTextAt(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    Self().NotifyLabel(x, y, text, colour, pointSize);
}

void SceneDrawing::DrawLabelBox(double x1, double y1, double x2, double y2,
                                const std::vector<std::wstring>& lines, int colour, int a, int b)
{
    Self().NotifyTwoPointLabel(x1, y1, x2, y2, lines, colour, a, b);
}

} // namespace Geometry
} // namespace Mivo
