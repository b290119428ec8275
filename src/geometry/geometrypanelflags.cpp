// Which side panels are open, the articulator's angles, the limits of an aligner step, the
// soft-tissue switch and the selected implant's own values.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenepanels.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/scenesetupsteps.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/colorrgba.h"

#include <map>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// The gingiva objects, whose meshes the soft-tissue simulation deforms.
constexpr int32_t kUpperGingivaType = 0x0700;
constexpr int32_t kLowerGingivaType = 0x10700;

// An articulator value: with undo, one step that also puts a shown occlusion map into the
// set and switches it off (the map no longer fits the moved jaw); without, only the value.
void SetArticulatorValue(Geometry& scene, float GeometryParameters::*field, float value, bool undoable)
{
    GeometryParameters& p = scene.parameters;
    if (undoable) {
        History::HistorySet* set = new (std::nothrow) History::HistorySet();
        scene.AddOcclusionRefreshCommand(set);
        AddSceneSnapshot(&scene, set);
        p.colourMapOn = false;
        p.colourMapMode = 0;
        History::HistoryManager::Instance().AddSet(set);
    }
    p.*field = value;
    scene.Articulator().articulatorShown = 1;
    scene.articulatorMatricesDirty = 1;
    scene.Modified();
    scene.Changed0();
    scene.Changed1();
}

void SetStepLimit(Geometry& scene, int index, float value, bool undoable)
{
    if (undoable)
        History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(&scene));
    scene.parameters.displayValues2[index] = value;
    scene.Modified();
    scene.Changed0();
    scene.Changed1();
}

} // namespace

void SceneArticulator::SetRotationAroundCondyles(float degrees, bool undoable)
{
    SetArticulatorValue(Self(), &GeometryParameters::rotationAroundCondyles, degrees, undoable);
}

void SceneArticulator::SetRotationAroundLeftCondyle(float degrees, bool undoable)
{
    SetArticulatorValue(Self(), &GeometryParameters::rotationAroundLeftCondyle, degrees, undoable);
}

void SceneArticulator::SetRotationAroundRightCondyle(float degrees, bool undoable)
{
    SetArticulatorValue(Self(), &GeometryParameters::rotationAroundRightCondyle, degrees, undoable);
}

void SceneArticulator::SetRightCondyleEminenceAngle(float degrees, bool undoable)
{
    SetArticulatorValue(Self(), &GeometryParameters::rightCondyleEminenceAngle, degrees, undoable);
}

void SceneSetupSteps::SetMaxStepDeviation(float millimetres, bool undoable)
{
    SetStepLimit(Self(), 0, millimetres, undoable);
}

void SceneSetupSteps::SetMaxStepRotation(float degrees, bool undoable)
{
    SetStepLimit(Self(), 1, degrees, undoable);
}

void SceneSettersMembers::SimulateSoftTissueMovement(bool on)
{
    if (Self().parameters.simulateSoftTissueMovement == on)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The snapshot goes in before the switch changes, so that undo brings back the switch
    // together with the meshes.
    AddSceneSnapshot(&Self(), set);
    Self().parameters.simulateSoftTissueMovement = on;
    if (on) {
        Self().Placement().CalculateSoftTissueMovement(true, true, set, true);
    } else {
        // Without offsets the gingiva meshes are their own shape again.
        const std::map<int32_t, OffsetControl> none;
        for (int32_t code : {kUpperGingivaType, kLowerGingivaType})
            if (GeometryObject* gingiva = Self().GetGeometryObjectOfType(code))
                gingiva->SetVertexOffsets(none, set, set != nullptr);
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::SetDrillGuidePanelVisible(bool visible)
{
    drillGuideTabVisible = visible ? 1 : 0;
    // The drill guide's points are picked only while its panel is shown: the panel's flag
    // is the point-picking flag that admits the plane points and then the outline points.
    Self().pointPickingFlag = drillGuideTabVisible;
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::SetObjectsMoveEnabled(bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (Self().Placement().objectsMoveEnabled == value)
        return;
    Self().Placement().objectsMoveEnabled = value;
    // The manipulator's arrows are drawn exactly while they can be grabbed.
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::SetImplantsPanelShown(bool shown)
{
    // Once the study has shown its implants panel the implants stay drawn.
    implantsTabVisible = 1;
    // Showing the panel is what lets the selected implant be dragged in the views (the
    // settings' switch still decides whether implants move there at all).
    if (shown)
        Self().Placement().implantsMoveEnabled = 1;
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::ShowMeasurementsTab(bool measurements, bool analyses)
{
    const uint8_t first = measurements ? 1 : 0;
    const uint8_t second = analyses ? 1 : 0;
    // The views prompt for measurement and macro points by these.
    Self().measurementPicking = measurements;
    Self().macroMeasurementPicking = analyses;
    if (Self().measurementsTabVisible == first && Self().measurementsTabVisible2 == second)
        return;
    Self().measurementsTabVisible = first;
    Self().measurementsTabVisible2 = second;
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::ShowNotesTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (Self().notesTabVisible == value)
        return;
    Self().notesTabVisible = value;
    // The painted note regions colour the meshes only while the panel is open.
    Self().UpdateVertexBuffers(1);
    Self().Changed2();
    Self().Changed1();
}

void ScenePanels::ShowSetupTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (Self().setupTabVisible == value)
        return;
    Self().setupTabVisible = value;
    Self().Changed0();
    Self().Changed1();
}

void ScenePanels::ShowAnalysisTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (Self().analysisTabVisible == value)
        return;
    Self().analysisTabVisible = value;
    Self().Changed0();
    Self().Changed1();
}

void ScenePanels::ShowArticulatorTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (Self().Articulator().articulatorShown == value)
        return;
    Self().Articulator().articulatorShown = value;
    Self().articulatorMatricesDirty = 1;
    Self().Changed0();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
