// The scene's tool mode: what a click in the views does. Every change of the mode is an
// undo step that also brings back the points picked so far.
#include "geometry/geometry.h"

#include "geometry/historycommandgeometry.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/scenetoolmodes.h"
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

void SceneSettersMembers::SetToolMode(int value, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    AddSceneSnapshot(&Self(), set ? set : own);
    EmptyPickedPointLists(Self().parameters);
    Self().parameters.toolMode = value;
    // The articulator display is no part of the record: undo does not show it again.
    if (value != kArticulatorPickingMode)
        Self().Articulator().articulatorShown = 0;
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::TogglePointToPlaneMode()
{
    ToggleToolMode(Self(), 11);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::TogglePointToPointMode()
{
    ToggleToolMode(Self(), 7);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::ToggleSegmentAreaMode()
{
    ToggleToolMode(Self(), 9);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::ToggleReferencePointMode()
{
    ToggleToolMode(Self(), 25);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::ToggleSagittalPlaneMode()
{
    ToggleToolMode(Self(), 12);
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::ToggleSegmentMode()
{
    ToggleToolMode(Self(), 8);
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::SetSetupToolMode()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The set-up works on whole objects: pending replacements go in first, in the same step.
    if (set)
        Self().ReplaceModifiedGeometryObjects(set, true);
    AddSceneSnapshot(&Self(), set);
    EmptyPickedPointLists(Self().parameters);
    Self().parameters.toolMode = 20;
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed2();
}

void SceneToolModes::CancelPointPicking()
{
    GeometryParameters& p = Self().parameters;
    if (p.pickedPoints.empty() && p.viewLinePoints.empty() && p.toolPoints.empty() && p.planePoints.empty() &&
        p.drillGuideSettings.points.empty() && p.toolMode == 0)
        return;
    History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(&Self()));
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.planePoints.clear();
    p.drillGuideSettings.points.clear();
    // The next picks belong to the object selected now.
    p.toolTargetType = p.selectionIsObject ? p.selectedObjectType : -1;
    p.toolMode = 0;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

void SceneToolModes::SetSplitObjectMode()
{
    StartToolMode(Self(), 6);
}

void SceneToolModes::SetSurgeryMode()
{
    StartToolMode(Self(), 1);
}

} // namespace Geometry
} // namespace Mivo
