// Small scene operations around loading and drawing: the bracket-point measurements made
// after a model is read, new implants from the library, copies of group chains and of
// meshes, clearing the brush selection, and the text requests passed on to the views.
#include "geometry/geometry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/bracketreference.h"
#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenemeasurementforwards.h"
#include "geometry/selection.h"
#include "geometry/vertex.h"
#include "history/commandsset.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

bool Geometry::CreateBracketPointMeasurements()
{
    bool teeth = false;
    for (const GeometryObject* object : objects) {
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            teeth = true;
    }
    for (int i = 0; i < 32; ++i) {
        const Brackets::Bracket* bracket = GetToothBracket(i);
        if (!bracket || !AreReferencePointsComplete(*bracket, i))
            continue;
        const BracketReference reference = GetBracketReference(*bracket);
        Math::GeometryObjectPoint first = reference.toothObjectPoints[0];
        Math::GeometryObjectPoint second = reference.toothObjectPoints[1];
        // The points lie on the gingiva of the cut jaw, or on the uncut jaw model.
        const int32_t code = i <= 15 ? (teeth ? 0x700 : 0x0) : (teeth ? 0x10700 : 0x10000);
        first.typeCode = code;
        second.typeCode = code;
        Measurements::Measurement* measurement = MakeDistanceMeasurement(*this, first, second, nullptr, true);
        if (!measurement)
            continue;
        Measurements::Measurement*& slot = toothMeasurements[76 + i];
        // The one it replaces may still be named by an undo record.
        if (slot)
            replacedToothMeasurements.push_back(slot);
        slot = measurement;
    }
    return true;
}

void Geometry::CreateFrontMeasurement()
{
    if (!ApplicationSettings::ApplicationSettings::Instance().doFrontMeasurement)
        return;
    const Brackets::Bracket* upper = GetToothBracketByIndex(0);
    const Brackets::Bracket* lower = GetToothBracketByIndex(24);
    if (!upper || !lower || !AreReferencePointsComplete(*upper, 0) || !AreReferencePointsComplete(*lower, 24))
        return;
    Measurements::Measurement* measurement =
        MakeDistanceMeasurement(*this, GetBracketReference(*upper).toothObjectPoints[0],
                                GetBracketReference(*lower).toothObjectPoints[0], L"11-41", false);
    if (!measurement)
        return;
    measurements.push_back(measurement);
}

std::list<GeometryGroup*>& Geometry::CopyGroupChain(std::list<GeometryGroup*>& out, int groupId)
{
    out.clear();
    int32_t nextId = 0;
    for (const GeometryGroup* group : groups) {
        if (group)
            nextId = std::max(nextId, group->GetId() + 1);
    }
    std::map<int32_t, GeometryGroup*> copied;
    const GeometryGroup* source = FindGeometryGroup(groupId);
    while (source && copied.find(source->GetId()) == copied.end()) {
        auto* copy = new (std::nothrow) GeometryGroup(this);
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
        source = FindGeometryGroup(parent);
    }
    return out;
}

GeometryObject* Geometry::CreateTransformedMeshCopy(const GeometryObject& mesh, const Math::Matrix& m)
{
    std::unique_ptr<GeometryObject> copy(new (std::nothrow) GeometryObject(nullptr, false));
    if (!copy || !copy->CreateFaces(mesh.GetFaceCount()) || !copy->CreateVertices(mesh.GetVertexCount()))
        return nullptr;
    const Vertex* sourceVertices = mesh.GetVertices();
    Vertex* vertices = copy->GetVertices();
    for (uint32_t i = 0; sourceVertices && i < mesh.GetVertexCount(); ++i)
        vertices[i].position = sourceVertices[i].position.Transform(m);
    const Face* sourceFaces = mesh.GetFaces();
    Face* faces = copy->GetFaces();
    for (uint32_t i = 0; sourceFaces && i < mesh.GetFaceCount(); ++i)
        faces[i] = sourceFaces[i];
    copy->CalculateNormals();
    copy->UpdateBoundBox();
    return copy.release();
}

void Geometry::ClearBrushSelection()
{
    if (parameters.toolMode != 31 || !selection)
        return;
    selection->ClearSelection(nullptr);
    Changed2();
    Changed1();
}

void Geometry::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    NotifyPixelLabel(x, y, text, colour, pointSize);
}

void Geometry::DrawTextAt(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    NotifyLabel(x, y, text, colour, pointSize);
}

void Geometry::DrawLabelBox(double x1, double y1, double x2, double y2, const std::vector<std::wstring>& lines,
                            int colour, int a, int b)
{
    NotifyTwoPointLabel(x1, y1, x2, y2, lines, colour, a, b);
}

} // namespace Geometry
} // namespace Mivo
