#include "contours/contourscenepart.h"

#include "contours/historycommandtoothcontour.h"
#include "contours/segmentationscene.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenehandles.h"
#include "geometry/scenemousestate.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/taborder.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "utils/log.h"

#include <new>
#include <vector>

namespace Mivo {
namespace Contours {

namespace {

// The tool mode that places the current tooth's contour points, the modes that insert and
// remove a point at the one pressed, the scene's work mode of the contour panel, and the drag
// kind of a held contour point.
constexpr int kContourPointMode = 23;
constexpr int kInsertPointMode = 19;
constexpr int kRemovePointMode = 20;
constexpr int kContourWorkMode = 3;
constexpr int kContourPointDrag = 7;

} // namespace

ContourScenePart::~ContourScenePart()
{
    DeleteToothContours(scene.toothContours);
    DeleteToothContours(scene.jobToothContours);
    DeleteToothContours(scene.loadedToothContours);
}

void ContourScenePart::DeleteToothContours(std::map<int32_t, ToothContour*>& contours)
{
    for (auto& entry : contours)
        delete entry.second;
    contours.clear();
}

// ------------------------------------------------------------------ picks and drags

bool ContourScenePart::AddToothContourPoint(const Math::GeometryObjectPoint& point)
{
    Geometry::GeometryParameters& parameters = scene.parameters;
    const int tooth = parameters.activeTooth;
    const bool upper =
        Geometry::GeometryParameters::IsUpperToothMeasurement(tooth) && tooth >= 0 && tooth <= 15;
    const bool lower = tooth >= 16 && tooth <= 31;
    if (!(upper && Geometry::GeometryObjectTypes::IsUpperJawObject(point.typeCode)) &&
        !(lower && Geometry::GeometryObjectTypes::IsLowerJawObject(point.typeCode)))
        return false;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return false;
    ToothContour*& contour = scene.toothContours[tooth];
    if (!contour) {
        contour = new (std::nothrow) ToothContour(&scene);
        if (!contour) {
            scene.toothContours.erase(tooth);
            delete set;
            return false;
        }
        contour->SetNameFromToothIndex(unsigned(tooth));
        set->Add(new (std::nothrow)
                     History::Contours::HistoryCommandToothContour(set, 1, &scene, contour, tooth));
    }
    if (parameters.segmentationStage == 0) {
        // Undo brings the stage back with the contour.
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        parameters.segmentationStage = 2;
    }
    contour->AppendPoint(point, true, set);
    return true;
}

bool ContourScenePart::PickToothContourPoint(float x, float y, const Math::Matrix& view, bool begin,
                                             int* dragKind)
{
    Geometry::GeometryParameters& parameters = scene.parameters;
    if (!scene.setupTabVisible || parameters.segmentationStage >= 3)
        return false;
    Geometry::SceneMouseState& s = scene.mouseState;
    float nearest = Geometry::SceneHandles::kFarthestMeshHit;
    bool meshHit = false;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (Geometry::GeometryObject* object : scene.objects) {
        if (!object || !object->IsVisible())
            continue;
        Math::GeometryObjectPoint hit;
        meshHit = object->PickPoint(x, y, &nearest,
                                    Geometry::SceneHandles::Times(
                                        Geometry::SceneHandles::Times(view, indirect.GetObjectMatrix(object)),
                                        parameters.sceneMatrix),
                                    hit, nullptr) ||
                  meshHit;
    }
    if (!meshHit)
        return false;
    const int mode = parameters.toolMode;
    // Removing and inserting points take the press whole; the drag start is not asked.
    const bool dragStart = begin && mode != kInsertPointMode && mode != kRemovePointMode;
    // Only the points of the tooth chosen in the chart are taken up: across a narrow gap
    // between two teeth a neighbour's point lies a few pixels from where the user clicks
    // for the chosen tooth, and taking it would switch the tooth behind the user's back.
    // Without a chosen tooth any tooth's point may be grabbed, which then chooses it.
    const int active = parameters.activeTooth;
    const bool toothChosen = active >= 0 && active < 32;
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (toothChosen && tooth != active)
            continue;
        ToothContour* contour = scene.GetToothContour(tooth);
        if (!contour || !(tooth <= 15 ? scene.IsUpperVisible() : scene.IsLowerVisible()))
            continue;
        const int point = contour->FindPointUnderCursor(
            x, y, nearest + 1e-4f, view, static_cast<unsigned>(scene.Segmentation().contourValue), dragStart);
        s.contourTooth = tooth;
        s.contourPointIndex = point;
        s.contourSelecting = 0;
        if (point < 0)
            continue;
        if (begin) {
            if (mode == kInsertPointMode || mode == kRemovePointMode) {
                // Adding puts a new point beside the one under the pointer.
                if (mode == kInsertPointMode)
                    contour->InsertPoint(point);
                else
                    contour->RemovePoint(point);
                s.contourPointIndex = -1;
                scene.SetToolMode(0, nullptr);
            } else {
                parameters.activeTooth = tooth;
                parameters.pickedTooth = tooth;
                *dragKind = kContourPointDrag;
            }
        }
        return true;
    }
    return false;
}

void ContourScenePart::MoveToothContourPoint(float x, float y, const Math::Matrix& view, int firstType,
                                             int lastType)
{
    Geometry::SceneMouseState& s = scene.mouseState;
    // Inserting and removing contour points take the press; their drag does nothing.
    if (scene.parameters.toolMode == kInsertPointMode || scene.parameters.toolMode == kRemovePointMode)
        return;
    if (s.contourSelecting) {
        Utils::Log("m_bIsContourSelecting");
        scene.parameters.activeTooth = s.contourTooth;
        scene.parameters.pickedTooth = s.contourTooth;
        s.contourSelecting = 0;
        scene.Changed1();
        return;
    }
    Utils::Log("MoveGeometryObjectPoint contour");
    ToothContour* contour = scene.GetToothContour(s.contourTooth);
    Math::GeometryObjectPoint point;
    if (contour && s.contourPointIndex != -1 &&
        scene.Picking().PickGeometryObjectPoint(x, y, view, &point, firstType, lastType))
        contour->MoveGeometryObjectPoint(s.contourPointIndex,
                                         static_cast<unsigned>(scene.Segmentation().contourValue), point);
}

// ------------------------------------------------------------------ the scene's questions

bool ContourScenePart::OwnsToolMode(int mode) const
{
    return mode == kContourPointMode;
}

bool ContourScenePart::IsToolModeReady(int mode) const
{
    return mode == kContourPointMode && scene.setupTabVisible != 0;
}

bool ContourScenePart::AddToolPoint(int mode, const Math::GeometryObjectPoint& point)
{
    return mode == kContourPointMode && AddToothContourPoint(point);
}

bool ContourScenePart::PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                                     Geometry::SceneElementGrab* grab)
{
    int dragKind = 0;
    if (!PickToothContourPoint(x, y, view, begin, &dragKind))
        return false;
    // Only the drag kind: the held point is the scene's contour tooth and point index.
    *grab = Geometry::SceneElementGrab();
    grab->kind = dragKind;
    return true;
}

bool ContourScenePart::DragPointOnMeshes(float x, float y, const Math::Matrix& view, int firstType,
                                         int lastType)
{
    if (!scene.setupTabVisible)
        return false;
    MoveToothContourPoint(x, y, view, firstType, lastType);
    return true;
}

bool ContourScenePart::TakeKey(Geometry::SceneKey key)
{
    // Tab in the contour panel's work mode walks the contour teeth.
    if (key != Geometry::SceneKey::Tab || scene.mode != kContourWorkMode)
        return false;
    const int stage = scene.parameters.segmentationStage;
    if (stage != 0 && stage != 2 && stage != 3 && stage != 4)
        return true;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (scene.contourTeethOrder.empty())
        Contours::PrepareContourTeethOrder(scene);
    const std::vector<int32_t>& order = scene.contourTeethOrder;
    if (!order.empty()) {
        int32_t next = 0;
        // The current contour tooth is the one the contour panel last focused.
        if (stage == 0 || stage == 2) {
            if (!Geometry::NextInTabOrder(order, scene.focusedTooth, &next)) {
                next = order.front();
                Contours::SetToothContourMode(scene, next, set);
            } else {
                Contours::SetToothContourMode(scene, next, set);
                Contours::SetActiveTooth(scene, next, set);
            }
            scene.focusedTooth = next;
        } else if (Geometry::NextInTabOrder(order, scene.parameters.activeTooth, &next)) {
            // Editing the contours: the tooth left behind stays the contour tooth.
            const int32_t previous = scene.parameters.activeTooth;
            Contours::SetActiveTooth(scene, next, set);
            scene.focusedTooth = previous;
        }
    }
    if (set) {
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
    }
    scene.NotifyActionsChanged();
    scene.NotifyViewsChanged();
    return true;
}

void ContourScenePart::Clear()
{
    DeleteToothContours(scene.toothContours);
}

// ------------------------------------------------------------------ the part of a scene

ContourScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<ContourScenePart>(scene);
}

ContourScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<ContourScenePart>(scene, "A scene without its contours' part");
}

const ContourScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

} // namespace Contours
} // namespace Mivo
