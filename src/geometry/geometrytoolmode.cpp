// The scene's tool mode: what a click in the views does. Every change of the mode is an
// undo step that also brings back the points picked so far.
#include "geometry/geometry.h"

#include "geometry/historycommandgeometry.h"
#include "geometry/scenesetterrecords.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Condyle points on the X-ray for the articulator: the only mode that keeps it shown.
constexpr int kArticulatorPickingMode = 35;

// One undo step: the lists emptied, the mode set, or 0 when it was that mode already.
void ToggleToolMode(Geometry& scene, int mode)
{
    History::HistorySet* set = NewSetWithSceneSnapshot(&scene);
    GeometryParameters& p = scene.parameters;
    EmptyPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
    History::HistoryManager::Instance().AddSet(set);
}

// The mode starters of their own undo step (split, surgery).
void StartToolMode(Geometry& scene, int mode)
{
    History::HistorySet* set = NewSetWithSceneSnapshot(&scene);
    EmptyPickedPointLists(scene.parameters);
    scene.parameters.toolMode = mode;
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
}

} // namespace

void Geometry::SetToolMode(int value, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    AddSceneSnapshot(this, set ? set : own);
    EmptyPickedPointLists(parameters);
    parameters.toolMode = value;
    // The articulator display is no part of the record: undo does not show it again.
    if (value != kArticulatorPickingMode)
        articulatorShown = 0;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Modified();
    Changed2();
    Changed1();
}

void Geometry::TogglePointToPlaneMode()
{
    ToggleToolMode(*this, 11);
    Changed2();
    Changed1();
}

void Geometry::TogglePointToPointMode()
{
    ToggleToolMode(*this, 7);
    Changed2();
    Changed1();
}

void Geometry::ToggleSegmentAreaMode()
{
    ToggleToolMode(*this, 9);
    Changed2();
    Changed1();
}

void Geometry::ToggleReferencePointMode()
{
    ToggleToolMode(*this, 25);
    Changed2();
    Changed1();
}

void Geometry::ToggleSagittalPlaneMode()
{
    ToggleToolMode(*this, 12);
    Modified();
    Changed2();
    Changed1();
}

void Geometry::ToggleSegmentMode()
{
    ToggleToolMode(*this, 8);
    Changed2();
    Changed1();
}

void Geometry::SetSetupToolMode()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The set-up works on whole objects: pending replacements go in first, in the same step.
    if (set)
        ReplaceModifiedGeometryObjects(set, true);
    AddSceneSnapshot(this, set);
    EmptyPickedPointLists(parameters);
    parameters.toolMode = 20;
    History::HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
}

void Geometry::CancelPointPicking()
{
    GeometryParameters& p = parameters;
    if (p.pickedPoints.empty() && p.viewLinePoints.empty() && p.toolPoints.empty() && p.planePoints.empty() &&
        p.drillGuideSettings.points.empty() && p.toolMode == 0)
        return;
    History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(this));
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.planePoints.clear();
    p.drillGuideSettings.points.clear();
    // The next picks belong to the object selected now.
    p.toolTargetType = p.selectionIsObject ? p.selectedObjectType : -1;
    p.toolMode = 0;
    Modified();
    Changed2();
    Changed1();
}

void Geometry::SetSplitObjectMode()
{
    StartToolMode(*this, 6);
}

void Geometry::SetSurgeryMode()
{
    StartToolMode(*this, 1);
}

} // namespace Geometry
} // namespace Mivo
