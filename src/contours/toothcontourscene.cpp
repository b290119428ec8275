// The tooth contours' share of the scene's own work: their points picked on the jaws (tool
// mode 23), the press on a contour point and its drag, the removal of the active tooth's
// contour, the contours drawn in the set-up panel, and the deletion of the scene's contour
// maps. The scene's hubs call these members where they handle contours.
#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <new>

#include "brackets/bracket.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/toothcontour.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenehandles.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr int32_t kNoContourTooth = 99999;

// Tooth indices 0-15 are upper teeth, 16-31 lower ones; a tooth counts as shown with its jaw.
bool IsContourToothInShownJaw(const Geometry& scene, int tooth)
{
    return (tooth >= 0 && tooth <= 15 && scene.IsUpperVisible()) ||
           (tooth >= 16 && tooth <= 31 && scene.IsLowerVisible());
}

} // namespace

void Geometry::DeleteToothContours(std::map<int32_t, Contours::ToothContour*>& contours)
{
    for (auto& entry : contours)
        delete entry.second;
    contours.clear();
}

// ------------------------------------------------------------------ picks and drags

// Tool mode 23: a point of the current tooth's contour, on an object of that tooth's jaw.
bool Geometry::AddToothContourPoint(const Math::GeometryObjectPoint& point)
{
    const int tooth = parameters.activeTooth;
    const bool upper = GeometryParameters::IsUpperToothMeasurement(tooth) && tooth >= 0 && tooth <= 15;
    const bool lower = tooth >= 16 && tooth <= 31;
    if (!(upper && GeometryObjectTypes::IsUpperJawObject(point.typeCode)) &&
        !(lower && GeometryObjectTypes::IsLowerJawObject(point.typeCode)))
        return false;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return false;
    Contours::ToothContour*& contour = toothContours[tooth];
    if (!contour) {
        contour = new (std::nothrow) Contours::ToothContour(this);
        if (!contour) {
            toothContours.erase(tooth);
            delete set;
            return false;
        }
        contour->SetNameFromToothIndex(unsigned(tooth));
        set->Add(new (std::nothrow)
                     History::Contours::HistoryCommandToothContour(set, 1, this, contour, tooth));
    }
    if (parameters.segmentationStage == 0) {
        // Undo brings the stage back with the contour.
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
        parameters.segmentationStage = 2;
    }
    contour->AppendPoint(point, true, set);
    return true;
}

// The points of the tooth contours, while the teeth are not cut yet.
bool Geometry::PickToothContourPoint(float x, float y, const Math::Matrix& view, bool begin)
{
    if (!setupTabVisible || parameters.segmentationStage >= 3)
        return false;
    SceneMouseState& s = mouseState;
    float nearest = SceneHandles::kFarthestMeshHit;
    bool meshHit = false;
    const GeometryObjectIndirectMatrix indirect(this, 255);
    for (GeometryObject* object : objects) {
        if (!object || !object->IsVisible())
            continue;
        Math::GeometryObjectPoint hit;
        meshHit =
            object->PickPoint(x, y, &nearest,
                              SceneHandles::Times(SceneHandles::Times(view, indirect.GetObjectMatrix(object)),
                                                  parameters.sceneMatrix),
                              hit, nullptr) ||
            meshHit;
    }
    if (!meshHit)
        return false;
    const int mode = parameters.toolMode;
    // Removing and inserting points take the press whole; the drag start is not asked.
    const bool dragStart = begin && mode != 19 && mode != 20;
    // Only the points of the tooth chosen in the chart are taken up: across a narrow gap
    // between two teeth a neighbour's point lies a few pixels from where the user clicks
    // for the chosen tooth, and taking it would switch the tooth behind the user's back.
    // Without a chosen tooth any tooth's point may be grabbed, which then chooses it.
    const int active = parameters.activeTooth;
    const bool toothChosen = active >= 0 && active < 32;
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (toothChosen && tooth != active)
            continue;
        Contours::ToothContour* contour = GetToothContour(tooth);
        if (!contour || !(tooth <= 15 ? IsUpperVisible() : IsLowerVisible()))
            continue;
        const int point = contour->FindPointUnderCursor(x, y, nearest + 1e-4f, view,
                                                        static_cast<unsigned>(contourValue), dragStart);
        s.contourTooth = tooth;
        s.contourPointIndex = point;
        s.contourSelecting = 0;
        if (point < 0)
            continue;
        if (begin) {
            if (mode == 19 || mode == 20) {
                // Adding (19) puts a new point beside the one under the pointer.
                if (mode == 19)
                    contour->InsertPoint(point);
                else
                    contour->RemovePoint(point);
                s.contourPointIndex = -1;
                SetToolMode(0, nullptr);
            } else {
                parameters.activeTooth = tooth;
                parameters.pickedTooth = tooth;
                pointDragCode = 7;
            }
        }
        return true;
    }
    return false;
}

// A drag while the set-up panel is open moves the held contour point along the meshes.
void Geometry::MoveToothContourPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType)
{
    SceneMouseState& s = mouseState;
    // Inserting and removing contour points take the press; their drag does nothing.
    if (parameters.toolMode == 19 || parameters.toolMode == 20)
        return;
    if (s.contourSelecting) {
        Utils::Log("m_bIsContourSelecting");
        parameters.activeTooth = s.contourTooth;
        parameters.pickedTooth = s.contourTooth;
        s.contourSelecting = 0;
        Changed1();
        return;
    }
    Utils::Log("MoveGeometryObjectPoint contour");
    Contours::ToothContour* contour = GetToothContour(s.contourTooth);
    Math::GeometryObjectPoint point;
    if (contour && s.contourPointIndex != -1 &&
        PickGeometryObjectPoint(x, y, view, &point, firstType, lastType))
        contour->MoveGeometryObjectPoint(s.contourPointIndex, static_cast<unsigned>(contourValue), point);
}

// ------------------------------------------------------------------ removal

void ScenePlacementMembers::RemoveToothContour()
{
    const int tooth = Self().parameters.activeTooth;
    const auto found = Self().toothContours.find(tooth);
    if (found != Self().toothContours.end() && found->second) {
        History::HistorySet* set = new (std::nothrow) History::HistorySet();
        found->second->RemoveAllPoints(set);
        Self().SetToothContourMode(tooth, set);
        Self().SetActiveTooth(tooth, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    Self().Modified();
    Self().Changed1();
    Self().Changed0();
}

// ------------------------------------------------------------------ drawing

// Past stage 2, the cone preview and the axis of every contoured tooth of a shown jaw.
void SceneDrawingMembers::OGLRenderToothContours()
{
    if (!Self().setupTabVisible || Self().parameters.segmentationStage <= 2)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (!IsContourToothInShownJaw(Self(), tooth))
            continue;
        const Contours::ToothContour* contour = Self().GetToothContour(tooth);
        if (!contour)
            continue;
        RecordDraw("ContourOutline", contour, {double(tooth)});
        contour->DrawConePreview(tooth);
        RecordDraw("ContourAxis", contour, {double(tooth)});
        contour->DrawToothAxis(tooth);
    }
    glPopAttrib();
}

// At stages 2 and 3, every contour of a shown jaw with points: its points and closed line.
void SceneDrawingMembers::OGLRenderContourPoints()
{
    const int32_t stage = Self().parameters.segmentationStage;
    if (!Self().setupTabVisible || (stage != 2 && stage != 3))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    for (const auto& entry : Self().toothContours) {
        const int tooth = entry.first;
        if (!entry.second || !IsContourToothInShownJaw(Self(), tooth) || entry.second->points.empty())
            continue;
        RecordDraw("ContourPoints", entry.second, {double(tooth)});
        entry.second->Draw(tooth);
    }
    glPopAttrib();
}

// At stage 3, the active tooth's axis once more with handles at both ends.
void SceneDrawingMembers::OGLRenderActiveToothAxis()
{
    const int32_t tooth = Self().parameters.activeTooth;
    if (Self().parameters.segmentationStage != 3 || !Self().setupTabVisible || tooth == kNoContourTooth)
        return;
    const Contours::ToothContour* contour = Self().GetToothContour(tooth);
    const Brackets::Bracket* bracket = Brackets::PartOf(Self()).GetToothBracket(tooth);
    const bool shown = (Self().upperVisible && GeometryParameters::IsUpperToothMeasurement(tooth)) ||
                       (Self().lowerVisible && GeometryParameters::IsLowerToothMeasurement(tooth));
    if (!contour || !bracket || !shown)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    RecordDraw("ContourAxis", contour, {double(tooth)});
    contour->DrawToothAxis(tooth);
    // The handles where the axis is drawn: through the matrix of the contour's object, then
    // back out of the scene matrix the marker puts on again.
    Math::Matrix back = Self().GetSceneMatrix();
    if (!contour->points.empty() && back.Invert()) {
        const Math::Matrix m = Self().GetGeometryObjectMatrix(contour->points.front().typeCode);
        const Brackets::BracketSettings& settings = bracket->GetSettings();
        for (int end = 0; end < 2; ++end) {
            const Math::Point p = settings.GetAxisLinePoint(end).Transform(m).Transform(back);
            RecordDraw("AxisHandle", contour, {double(end), p.x, p.y, p.z, 5.0, 0.3, 1.5});
            Self().OGLRenderAxesMarker(p.x, p.y, p.z, 5.0f, 0.3f, 1.5f);
        }
    }
    glPopAttrib();
}

} // namespace Geometry
} // namespace Mivo
