// Which side panels are open, the articulator's angles, the limits of an aligner step, the
// soft-tissue switch and the selected implant's own values.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/scenesetterrecords.h"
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
    scene.articulatorShown = 1;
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

void Geometry::SetRotationAroundCondyles(float degrees, bool undoable)
{
    SetArticulatorValue(*this, &GeometryParameters::rotationAroundCondyles, degrees, undoable);
}

void Geometry::SetRotationAroundLeftCondyle(float degrees, bool undoable)
{
    SetArticulatorValue(*this, &GeometryParameters::rotationAroundLeftCondyle, degrees, undoable);
}

void Geometry::SetRotationAroundRightCondyle(float degrees, bool undoable)
{
    SetArticulatorValue(*this, &GeometryParameters::rotationAroundRightCondyle, degrees, undoable);
}

void Geometry::SetRightCondyleEminenceAngle(float degrees, bool undoable)
{
    SetArticulatorValue(*this, &GeometryParameters::rightCondyleEminenceAngle, degrees, undoable);
}

void Geometry::SetMaxStepDeviation(float millimetres, bool undoable)
{
    SetStepLimit(*this, 0, millimetres, undoable);
}

void Geometry::SetMaxStepRotation(float degrees, bool undoable)
{
    SetStepLimit(*this, 1, degrees, undoable);
}

void Geometry::SimulateSoftTissueMovement(bool on)
{
    if (parameters.simulateSoftTissueMovement == on)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The snapshot goes in before the switch changes, so that undo brings back the switch
    // together with the meshes.
    AddSceneSnapshot(this, set);
    parameters.simulateSoftTissueMovement = on;
    if (on) {
        CalculateSoftTissueMovement(true, true, set, true);
    } else {
        // Without offsets the gingiva meshes are their own shape again.
        const std::map<int32_t, OffsetControl> none;
        for (int32_t code : {kUpperGingivaType, kLowerGingivaType})
            if (GeometryObject* gingiva = GetGeometryObjectOfType(code))
                gingiva->SetVertexOffsets(none, set, set != nullptr);
    }
    History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

void Geometry::SetDrillGuidePanelVisible(bool visible)
{
    drillGuideTabVisible = visible ? 1 : 0;
    // The drill guide's points are picked only while its panel is shown: the panel's flag
    // is the point-picking flag that admits the plane points and then the outline points.
    pointPickingFlag = drillGuideTabVisible;
    Changed2();
    Changed1();
}

void Geometry::SetObjectsMoveEnabled(bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (objectsMoveEnabled == value)
        return;
    objectsMoveEnabled = value;
    // The manipulator's arrows are drawn exactly while they can be grabbed.
    Changed2();
    Changed1();
}

void Geometry::SetImplantsPanelShown(bool shown)
{
    // Once the study has shown its implants panel the implants stay drawn.
    implantsTabVisible = 1;
    // Showing the panel is what lets the selected implant be dragged in the views (the
    // settings' switch still decides whether implants move there at all).
    if (shown)
        implantsMoveEnabled = 1;
    Changed2();
    Changed1();
}

void Geometry::ShowMeasurementsTab(bool measurements, bool analyses)
{
    const uint8_t first = measurements ? 1 : 0;
    const uint8_t second = analyses ? 1 : 0;
    // The views prompt for measurement and macro points by these.
    measurementPicking = measurements;
    macroMeasurementPicking = analyses;
    if (measurementsTabVisible == first && measurementsTabVisible2 == second)
        return;
    measurementsTabVisible = first;
    measurementsTabVisible2 = second;
    Changed2();
    Changed1();
}

void Geometry::ShowNotesTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (notesTabVisible == value)
        return;
    notesTabVisible = value;
    // The painted note regions colour the meshes only while the panel is open.
    UpdateVertexBuffers(1);
    Changed2();
    Changed1();
}

void Geometry::ShowSetupTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (setupTabVisible == value)
        return;
    setupTabVisible = value;
    Changed0();
    Changed1();
}

void Geometry::ShowAnalysisTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (analysisTabVisible == value)
        return;
    analysisTabVisible = value;
    Changed0();
    Changed1();
}

void Geometry::ShowArticulatorTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (articulatorShown == value)
        return;
    articulatorShown = value;
    articulatorMatricesDirty = 1;
    Changed0();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
