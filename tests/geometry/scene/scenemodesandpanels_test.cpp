// The scene's tool modes, articulator values, step limits, panel flags, visibility
// switches and display flags: stored value, undo steps, guards and notification order.
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesections.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenevisibility.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantscenepart.h"
#include "measurements/customplane.h"
#include "measurements/measurementscenepart.h"
#include "support/scenewithparts.h"
#include "utils/colorrgba.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using PlacementTest::AddBox;
using TestSupport::ViewRecordingObserver;
using TestSupport::ViewRequest;

namespace {

// Observer callback numbers: 0 repaint, 1 scene changed, 2 actions changed, 3 view
// changed, 5 active camera, 8 view jaws, 9 active jaws, 15 modified, 16 tab widgets.
constexpr int R = 0;
// The rows compare the whole list of callbacks, order included, and these letters keep the
// expected sequences readable: {M, S, A} means modified, then scene changed, then actions changed.
constexpr int S = 1;
constexpr int A = 2;
constexpr int M = 15;
constexpr int T = 16;

constexpr int kUpperGingiva = 0x0700;
// The upper code plus 0x10000, the same offset as between the jaw models 0x0000 and 0x10000.
constexpr int kLowerGingiva = 0x10700;

// The history outlives each test's scene, so it is emptied before and after. The undo counts
// checked below start from zero for that reason.
class SceneModesAndPanels : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// The objects, planes and implants the rows work on: both jaw models, both gingivas, a
// tooth, three custom planes and two implants (the second selected).
void Populate(Geometry& scene)
{
    // The order fixes the indices the rows use: objects[0] and [1] are the jaw models, upper
    // first, [2] and [3] the gingivas and [4] the tooth. A box inserted in between would shift the
    // ones after it.
    AddBox(scene, 0x0000);
    AddBox(scene, 0x10000);
    AddBox(scene, kUpperGingiva);
    AddBox(scene, kLowerGingiva);
    AddBox(scene, Geometry::GetToothTypeCode(0));
    for (int i = 0; i < 3; ++i)
        Mivo::Measurements::PartOf(scene).planes.push_back(
            new Mivo::Measurements::CustomPlane(&scene, L"plane", Point(0, 0, 0), 2));
    scene.implants.push_back(new Mivo::Implants::Implant(&scene));
    scene.implants.push_back(new Mivo::Implants::Implant(&scene));
    scene.parameters.selectedImplant = 1;
}

// One setter call with everything it is expected to leave behind. A row with one undo step is also
// undone and redone, so its predicate must be false in the prepared scene and true only after the
// call.
struct Row
{
    std::string name;
    std::function<void(Geometry&)> prepare; // may be empty
    std::function<void(Geometry&)> call;
    int undoSteps;
    // The exact sequence of callbacks. An empty list demands that the call notify nobody.
    std::vector<int> calls;
    std::function<bool(const Geometry&)> changed;
};

std::function<bool(const Geometry&)> ToolMode(int mode)
{
    // The number is captured by value because the function returned is called after this one has
    // ended.
    return [mode](const Geometry& g) { return g.parameters.toolMode == mode; };
}

std::vector<Row> Rows()
{
    // An empty std::function converts to false, which is how the loop knows that a row needs no
    // preparation.
    const auto none = std::function<void(Geometry&)>();
    // Raises the display flag directly, without a notification or a record, so the SetToolMode row
    // can show that the call lowers it.
    const auto articulatorOn = [](Geometry& g) { g.Articulator().articulatorShown = 1; };
    return {
        // Tool modes.
        {"SetToolMode",
         articulatorOn,
         [](Geometry& g) { g.SetToolMode(5, nullptr); },
         1,
         {M, S, A},
         [](const Geometry& g) {
             // Both parts must hold after the call. After undo the mode alone makes the predicate
             // false, since the articulator flag is not part of the record.
             return g.parameters.toolMode == 5 && g.Articulator().articulatorShown == 0;
         }},
        {"TogglePointToPlaneMode",
         none,
         [](Geometry& g) { g.ToolModes().TogglePointToPlaneMode(); },
         1,
         {S, A},
         ToolMode(11)},
        {"TogglePointToPointMode",
         none,
         [](Geometry& g) { g.ToolModes().TogglePointToPointMode(); },
         1,
         {S, A},
         ToolMode(7)},
        {"ToggleSegmentAreaMode",
         none,
         [](Geometry& g) { g.ToolModes().ToggleSegmentAreaMode(); },
         1,
         {S, A},
         ToolMode(9)},
        {"ToggleReferencePointMode",
         none,
         [](Geometry& g) { g.ToolModes().ToggleReferencePointMode(); },
         1,
         {S, A},
         ToolMode(25)},
        {"ToggleSagittalPlaneMode",
         none,
         [](Geometry& g) { g.ToolModes().ToggleSagittalPlaneMode(); },
         1,
         {M, S, A},
         ToolMode(12)},
        {"ToggleSegmentMode",
         none,
         [](Geometry& g) { g.ToolModes().ToggleSegmentMode(); },
         1,
         {S, A},
         ToolMode(8)},
        {"SetSetupToolMode",
         none,
         [](Geometry& g) { g.ToolModes().SetSetupToolMode(); },
         1,
         {A, S},
         ToolMode(20)},
        {"CancelPointPicking",
         [](Geometry& g) { g.parameters.toolMode = 3; },
         [](Geometry& g) { g.ToolModes().CancelPointPicking(); },
         1,
         {M, S, A},
         ToolMode(0)},
        {"SetSplitObjectMode",
         none,
         [](Geometry& g) { g.ToolModes().SetSplitObjectMode(); },
         1,
         {M, S, A},
         ToolMode(6)},
        {"SetSurgeryMode",
         none,
         [](Geometry& g) { g.ToolModes().SetSurgeryMode(); },
         1,
         {M, S, A},
         ToolMode(1)},
        // Articulator and step limits.
        {"SetRotationAroundCondyles",
         none,
         [](Geometry& g) { g.Articulator().SetRotationAroundCondyles(5.0f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) {
             // The turn value and the shown articulator are checked together: setting this angle
             // also brings the articulator on screen.
             return g.parameters.rotationAroundCondyles == 5.0f && g.Articulator().articulatorShown;
         }},
        {"SetRotationAroundLeftCondyle",
         none,
         [](Geometry& g) { g.Articulator().SetRotationAroundLeftCondyle(-3.0f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.parameters.rotationAroundLeftCondyle == -3.0f; }},
        {"SetRotationAroundRightCondyle",
         none,
         [](Geometry& g) { g.Articulator().SetRotationAroundRightCondyle(2.0f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.parameters.rotationAroundRightCondyle == 2.0f; }},
        {"SetRightCondyleEminenceAngle",
         none,
         [](Geometry& g) { g.Articulator().SetRightCondyleEminenceAngle(25.0f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) {
             // Storing the angle is not enough: the articulator matrices have to be marked as out
             // of date too, or they would keep the old angle.
             return g.parameters.rightCondyleEminenceAngle == 25.0f && g.articulatorMatricesDirty == 1;
         }},
        {"SetMaxStepDeviation",
         none,
         [](Geometry& g) { g.SetupSteps().SetMaxStepDeviation(0.5f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.SetupSteps().GetMaxStepDeviation() == 0.5f; }},
        {"SetMaxStepRotation",
         none,
         [](Geometry& g) { g.SetupSteps().SetMaxStepRotation(2.0f, true); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.SetupSteps().GetMaxStepRotation() == 2.0f; }},
        {"SetMaxStepRotation not undoable",
         none,
         [](Geometry& g) { g.SetupSteps().SetMaxStepRotation(2.0f, false); },
         0,
         {M, R, A},
         [](const Geometry& g) { return g.SetupSteps().GetMaxStepRotation() == 2.0f; }},
        {"SimulateSoftTissueMovement",
         none,
         [](Geometry& g) { g.SimulateSoftTissueMovement(false); },
         1,
         {S, A},
         [](const Geometry& g) { return !g.IsSoftTissueMovementSimulated(); }},
        {"SetProjectionPlanes",
         none,
         [](Geometry& g) { Mivo::Measurements::PartOf(g).SetProjectionPlanes(2, 0, -1); },
         1,
         {M, A, R},
         [](const Geometry& g) {
             // Plane 2 takes the measurements role and plane 0 the maxilla role, while -1 gives
             // the mandible role to none. Populate makes three planes, so index 2 is the highest
             // valid one.
             return Mivo::Measurements::PartOf(g).planes[2]->measurementsProjectionPlane &&
                    Mivo::Measurements::PartOf(g).planes[0]->maxillaProjectionPlane;
         }},
        // Visibility.
        {"ShowObjectsOfTypeRange",
         none,
         [](Geometry& g) { g.Visibility().ShowObjectsOfTypeRange(0, 0); },
         1,
         {M, R, A},
         [](const Geometry& g) { return !g.objects[1]->GetVisibleFlag(); }},
        {"ShowOnlySelectedObject",
         none,
         [](Geometry& g) { g.Visibility().ShowOnlySelectedObject(true, true, nullptr); },
         1,
         {S, A},
         [](const Geometry& g) { return !g.objects[0]->GetVisibleFlag(); }},
        {"HideAllObjects",
         none,
         [](Geometry& g) { g.Visibility().HideAllObjects(true); },
         1,
         {S, A},
         [](const Geometry& g) { return !g.objects[4]->GetVisibleFlag(); }},
        {"SetShowGingiva",
         none,
         [](Geometry& g) { g.Display().SetShowGingiva(false, true); },
         1,
         {M, R, A},
         [](const Geometry& g) {
             // The switch takes the jaw model along with the gingivas but must leave the tooth,
             // objects[4], visible.
             return !g.objects[0]->GetVisibleFlag() && !g.objects[3]->GetVisibleFlag() &&
                    g.objects[4]->GetVisibleFlag();
         }},
        // Implants.
        {"SetSelectedImplantColor",
         none,
         [](Geometry& g) {
             // Pure red has green 0, and the predicate looks at green only. That works because the
             // implant's own colour has some green in it, which the check after undo relies on.
             Mivo::Implants::PartOf(g).SetSelectedImplantColor(ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
         },
         1,
         {S, M, A},
         [](const Geometry& g) { return g.implants[1]->GetParameters().color.green == 0.0f; }},
        {"RenameSelectedImplant",
         none,
         [](Geometry& g) { Mivo::Implants::PartOf(g).RenameSelectedImplant(L"Front"); },
         0,
         {},
         [](const Geometry& g) { return g.implants[1]->GetParameters().name == L"Front"; }},
        {"MakeSelectedAbutmentLeading",
         none,
         [](Geometry& g) { Mivo::Implants::PartOf(g).MakeSelectedAbutmentLeading(); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.implants[1]->GetParameters().leadingAbutment; }},
        {"MakeSelectedImplantLeading",
         none,
         [](Geometry& g) { Mivo::Implants::PartOf(g).MakeSelectedImplantLeading(); },
         1,
         {M, R, A},
         [](const Geometry& g) { return g.implants[1]->GetParameters().leading; }},
        // Panel flags.
        {"SetDrillGuidePanelVisible",
         none,
         [](Geometry& g) { g.Panels().SetDrillGuidePanelVisible(true); },
         0,
         {S, A},
         [](const Geometry& g) { return g.Panels().IsDrillGuidePanelVisible(); }},
        {"SetImplantsPanelShown",
         none,
         [](Geometry& g) { g.Panels().SetImplantsPanelShown(false); },
         0,
         {S, A},
         [](const Geometry& g) { return g.Panels().IsImplantsPanelShown(); }},
        {"ShowMeasurementsTab",
         none,
         [](Geometry& g) { g.Panels().ShowMeasurementsTab(false, true); },
         0,
         {S, A},
         [](const Geometry& g) { return g.measurementsTabVisible == 0 && g.measurementsTabVisible2 == 1; }},
        {"ShowMotionTab",
         none,
         [](Geometry& g) { g.Panels().ShowMotionTab(true); },
         0,
         {},
         [](const Geometry& g) { return g.motionTabVisible == 1; }},
        {"ShowNotesTab",
         [](Geometry& g) {
             // The flags are cleared first. New objects could carry them already, and the check
             // that the call marks the buffers would then prove nothing.
             for (GeometryObject* object : g.objects)
                 object->buffersOutOfDate = false;
         },
         [](Geometry& g) { g.Panels().ShowNotesTab(true); },
         0,
         {S, A},
         [](const Geometry& g) { return g.notesTabVisible == 1 && g.objects[2]->AreBuffersOutOfDate(); }},
        {"ShowSetupTab",
         none,
         [](Geometry& g) { g.Panels().ShowSetupTab(true); },
         0,
         {R, A},
         [](const Geometry& g) { return g.setupTabVisible == 1; }},
        {"ShowAnalysisTab",
         none,
         [](Geometry& g) { g.Panels().ShowAnalysisTab(true); },
         0,
         {R, A},
         [](const Geometry& g) { return g.analysisTabVisible == 1; }},
        {"ShowArticulatorTab",
         none,
         [](Geometry& g) { g.Panels().ShowArticulatorTab(true); },
         0,
         {R, A},
         [](const Geometry& g) {
             // Showing the tab switches the articulator on and marks its matrices as out of date,
             // so both flags are expected.
             return g.Articulator().IsArticulatorShown() && g.articulatorMatricesDirty == 1;
         }},
        {"ShowArchesTab",
         none,
         [](Geometry& g) { Mivo::Arches::ItemsOf(g).ShowArchesTab(true); },
         0,
         {S, A},
         [](const Geometry& g) { return g.archesTabVisible == 1; }},
        {"ShowIPATab",
         none,
         [](Geometry& g) { g.Panels().ShowIPATab(true); },
         0,
         {R, A},
         [](const Geometry& g) { return g.Panels().IsIPATabShown(); }},
        {"NotifyTabWidgets",
         none,
         [](Geometry& g) { g.Panels().NotifyTabWidgets(); },
         0,
         {T},
         [](const Geometry&) { return true; }},
        // Display flags.
        {"SetSetupSliderValue",
         none,
         [](Geometry& g) { g.SetSetupSliderValue(7); },
         0,
         {},
         [](const Geometry& g) { return g.GetSetupSliderValue() == 7; }},
        {"SetShowArches",
         none,
         [](Geometry& g) { g.Display().SetShowArches(true); },
         0,
         {},
         [](const Geometry& g) { return g.showArches == 1; }},
        {"SetShowBrackets",
         [](Geometry& g) { g.parameters.segmentationStage = 5; },
         [](Geometry& g) { g.Display().SetShowBrackets(true, true, nullptr); },
         1,
         {},
         [](const Geometry& g) { return g.AreBracketsShown(); }},
        {"SetShowCurves",
         none,
         [](Geometry& g) { g.Display().SetShowCurves(true); },
         1,
         {S, A},
         [](const Geometry& g) { return g.curvesShown == 1; }},
        {"SetShowCurvesInGlobalScope",
         none,
         [](Geometry& g) { g.Display().SetShowCurvesInGlobalScope(true); },
         1,
         {S, A},
         [](const Geometry& g) { return g.curvesGlobalScope == 1; }},
        {"EnableTransformTool",
         none,
         [](Geometry& g) { g.EnableTransformTool(true); },
         0,
         {R, S},
         [](const Geometry& g) { return g.IsTransformToolEnabled(); }},
        {"SetShowGrid",
         none,
         [](Geometry& g) { g.Placement().SetShowGrid(true); },
         0,
         {},
         [](const Geometry& g) { return g.IsGridShown(); }},
        {"SetShowImplantsSafetyZones",
         none,
         [](Geometry& g) { g.DrillGuide().SetShowImplantsSafetyZones(true, nullptr); },
         1,
         {M, S, A},
         [](const Geometry& g) { return g.DrillGuide().AreImplantsSafetyZonesShown(); }},
        {"SetContactPalette map off",
         none,
         [](Geometry& g) { g.Display().SetContactPalette(true); },
         1,
         {},
         [](const Geometry& g) { return g.parameters.contactPalette; }},
        {"SetSuperimpositionMode",
         none,
         [](Geometry& g) { g.SetSuperimpositionMode(true); },
         1,
         {A, S},
         [](const Geometry& g) { return g.comparisonFlag == 1; }},
        {"SetSymetryMode",
         none,
         [](Geometry& g) { Mivo::Measurements::PartOf(g).SetSymetryMode(nullptr, true); },
         1,
         {5, 9, S, A},
         ToolMode(16)},
        {"SetSetupPictureControl",
         none,
         [](Geometry& g) { g.SetSetupPictureControl(true, nullptr); },
         0,
         {},
         [](const Geometry& g) { return g.GetTiltFlag(); }},
        {"SetToothMeasurementMode",
         none,
         [](Geometry& g) { g.ToolModes().SetToothMeasurementMode(20, nullptr); },
         1,
         {5, 9, S, A},
         ToolMode(15)},
        {"SetBracketMeasurementPicking",
         none,
         [](Geometry& g) { g.SetBracketMeasurementPicking(true); },
         0,
         {},
         [](const Geometry& g) { return g.IsBracketToothMeasurementActive(); }},
        {"SetUseSecondPivotPoint",
         none,
         [](Geometry& g) { g.SetUseSecondPivotPoint(true); },
         1,
         {S, A},
         [](const Geometry& g) { return g.objects[0]->GetParameters().pivotIndex == 1; }},
        {"SetVirtualArticulatorMode",
         none,
         [](Geometry& g) { g.Articulator().SetVirtualArticulatorMode(2, nullptr, true); },
         1,
         {A, S},
         [](const Geometry& g) { return g.parameters.virtualArticulatorMode == 2; }},
        {"SetSectionDistances",
         none,
         [](Geometry& g) { g.Sections().SetSectionDistances(2.0f, 3.0f); },
         1,
         {R},
         [](const Geometry& g) {
             // Both distances go in with one call, one undo step and a single repaint.
             return g.parameters.planeValue1 == 2.0f && g.parameters.planeValue2 == 3.0f;
         }},
        {"SetXRayIndex",
         none,
         [](Geometry& g) { g.XRay().SetXRayIndex(3, true, true, nullptr); },
         1,
         {M, A, S},
         [](const Geometry& g) { return g.parameters.xRayIndex == 3; }},
        {"SetXRayPositionX",
         none,
         [](Geometry& g) { g.XRay().SetXRayPositionX(4.0f, true); },
         1,
         {M, A, S},
         [](const Geometry& g) { return g.parameters.frontXRayImagePositionX == 4.0f; }},
        {"SetXRayPositionZ not undoable",
         none,
         [](Geometry& g) { g.XRay().SetXRayPositionZ(4.0f, false); },
         0,
         {M, A, S},
         [](const Geometry& g) { return g.parameters.frontXRayImagePositionZ == 4.0f; }},
        {"ShowCephalometryTab",
         none,
         [](Geometry& g) { g.Panels().ShowCephalometryTab(true, false, nullptr); },
         0,
         {R, A},
         [](const Geometry& g) { return g.IsCephalometryTabShown(); }},
        {"MarkPictureTexturesChanged",
         none,
         [](Geometry& g) { g.XRay().MarkPictureTexturesChanged(); },
         0,
         {},
         [](const Geometry& g) { return g.pictureTexturesDirty[0] == 1; }},
    };
}

TEST_F(SceneModesAndPanels, EachSetterStoresRecordsAndNotifiesInItsOrder)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        HistoryManager& history = HistoryManager::Instance();
        // Records act on the scene of their row. The history is therefore emptied before a new
        // scene is made and again at the end of the loop body, while the old one still exists.
        history.Clear();
        TestUtil::SceneWithParts scene(nullptr);
        Populate(scene);
        // Calling an empty std::function throws, hence the test.
        if (row.prepare)
            row.prepare(scene);
        ViewRecordingObserver observer;
        // Attached after Populate and the preparation, so the list holds only what the call itself
        // sends.
        scene.AddObserver(&observer);
        row.call(scene);
        EXPECT_TRUE(row.changed(scene));
        EXPECT_EQ(history.GetUndoCount(), row.undoSteps);
        EXPECT_EQ(observer.calls, row.calls);
        // The callbacks are compared before this point because undo and redo may notify as well.
        // Rows without a step are left out: with an empty history there is nothing to undo that
        // could make the predicate false.
        if (row.undoSteps == 1) {
            history.Undo();
            EXPECT_FALSE(row.changed(scene)) << "undo brings the old value back";
            history.Redo();
            EXPECT_TRUE(row.changed(scene)) << "redo the new one";
        }
        history.Clear();
    }
}

TEST_F(SceneModesAndPanels, CallsThatChangeNothingRecordAndNotifyNothing)
{
    // Each call repeats what the scene already holds after Populate or is turned away by a guard.
    // Together they also pin starting values: soft tissue movement on, articulator mode 1, X-ray
    // index -1, gingiva shown and the listed tabs closed.
    const std::vector<std::pair<std::string, std::function<void(Geometry&)>>> unchanged = {
        {"ShowMeasurementsTab", [](Geometry& g) { g.Panels().ShowMeasurementsTab(false, false); }},
        {"ShowNotesTab", [](Geometry& g) { g.Panels().ShowNotesTab(false); }},
        {"ShowSetupTab", [](Geometry& g) { g.Panels().ShowSetupTab(false); }},
        {"ShowAnalysisTab", [](Geometry& g) { g.Panels().ShowAnalysisTab(false); }},
        {"ShowArticulatorTab", [](Geometry& g) { g.Panels().ShowArticulatorTab(false); }},
        {"SimulateSoftTissueMovement", [](Geometry& g) { g.SimulateSoftTissueMovement(true); }},
        {"SetShowBrackets before stage 5",
         [](Geometry& g) { g.Display().SetShowBrackets(true, true, nullptr); }},
        {"SetShowBrackets in segmentation step 3",
         [](Geometry& g) {
             g.parameters.segmentationStage = 5;
             // Stage 5 alone would allow the brackets, as the SetShowBrackets row of the table
             // shows, so step 3 must be what holds them back.
             g.parameters.segmentationStep = 3;
             g.Display().SetShowBrackets(true, true, nullptr);
             EXPECT_FALSE(g.AreBracketsShown());
         }},
        {"SetShowImplantsSafetyZones",
         [](Geometry& g) { g.DrillGuide().SetShowImplantsSafetyZones(false, nullptr); }},
        {"SetSuperimpositionMode", [](Geometry& g) { g.SetSuperimpositionMode(false); }},
        {"SetVirtualArticulatorMode",
         [](Geometry& g) { g.Articulator().SetVirtualArticulatorMode(1, nullptr, true); }},
        {"SetProjectionPlanes",
         [](Geometry& g) { Mivo::Measurements::PartOf(g).SetProjectionPlanes(-1, -1, -1); }},
        {"SetShowGingiva", [](Geometry& g) { g.Display().SetShowGingiva(true, true); }},
        {"CancelPointPicking", [](Geometry& g) { g.ToolModes().CancelPointPicking(); }},
        {"SetSelectedImplantColor without implant",
         [](Geometry& g) {
             // There are two implants, so index 7 selects none and the colour has nowhere to go.
             g.parameters.selectedImplant = 7;
             Mivo::Implants::PartOf(g).SetSelectedImplantColor(ColorRGBA(1, 0, 0, 1));
         }},
        {"SetXRayIndex of the current index",
         [](Geometry& g) {
             // The starting index is -1. The repeat records and notifies nothing but still marks
             // the picture textures, so this call is not entirely without effect.
             g.XRay().SetXRayIndex(-1, true, true, nullptr);
             EXPECT_EQ(g.pictureTexturesDirty[0], 1) << "only the textures are marked";
         }},
    };
    for (const auto& entry : unchanged) {
        SCOPED_TRACE(entry.first);
        // A fresh scene per entry keeps one entry's changes, such as stage 5, from letting a later
        // call through.
        TestUtil::SceneWithParts scene(nullptr);
        Populate(scene);
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        entry.second(scene);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_TRUE(observer.calls.empty());
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneModesAndPanels, PointToPointTwiceEndsAtZeroAndUndoBringsModeAndPointsBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.parameters.planePoints = {Point(1, 2, 3)};
    scene.parameters.drillGuideSettings.points = {Point(4, 5, 6)};
    // Entering the mode empties the plane points and the drill guide points. Both are seeded
    // above, so that this and their return on undo can be seen.
    scene.ToolModes().TogglePointToPointMode();
    EXPECT_EQ(scene.parameters.toolMode, 7);
    EXPECT_TRUE(scene.parameters.planePoints.empty());
    EXPECT_TRUE(scene.parameters.drillGuideSettings.points.empty());
    // A point picked in the mode.
    scene.parameters.toolPoints.push_back(Point(7, 8, 9));
    // The second toggle leaves the mode and drops the picked point. That point was pushed without
    // a record, so the undo can return it only because the call saves the state as it found it.
    scene.ToolModes().TogglePointToPointMode();
    EXPECT_EQ(scene.parameters.toolMode, 0);
    EXPECT_TRUE(scene.parameters.toolPoints.empty());
    HistoryManager& history = HistoryManager::Instance();
    ASSERT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    EXPECT_EQ(scene.parameters.toolMode, 7);
    ASSERT_EQ(scene.parameters.toolPoints.size(), 1u);
    EXPECT_EQ(scene.parameters.toolPoints[0], Point(7, 8, 9));
    // One step per toggle, undone last to first: from 0 to 7, and then back to the mode and both
    // lists from before the first call.
    history.Undo();
    EXPECT_EQ(scene.parameters.toolMode, 0);
    EXPECT_EQ(scene.parameters.planePoints.size(), 1u);
    EXPECT_EQ(scene.parameters.drillGuideSettings.points.size(), 1u);
}

TEST_F(SceneModesAndPanels, OnlyTheArticulatorPickingModeKeepsTheArticulatorShown)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.Panels().ShowArticulatorTab(true);
    // Mode 35 is the one that picks for the articulator and leaves it on screen, while mode 3
    // takes it away.
    scene.SetToolMode(35, nullptr);
    EXPECT_TRUE(scene.Articulator().IsArticulatorShown());
    scene.SetToolMode(3, nullptr);
    EXPECT_FALSE(scene.Articulator().IsArticulatorShown());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.toolMode, 35);
    EXPECT_FALSE(scene.Articulator().IsArticulatorShown())
        << "the display flag is no part of the undo record";
}

TEST_F(SceneModesAndPanels, UndoableCondyleValueSwitchesTheOcclusionMapOffAndUndoBringsItBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.parameters.colourMapOn = true;
    scene.parameters.colourMapMode = 1;
    HistoryManager& history = HistoryManager::Instance();

    // With false as the second argument the value is stored without a record and the colour map is
    // left on.
    scene.Articulator().SetRotationAroundLeftCondyle(4.0f, false);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_TRUE(scene.parameters.colourMapOn) << "a drag step leaves the map as it is";

    // The undoable call switches the map off, and its one step holds the map's record together
    // with the snapshot. Undo returns the angle to 4 and not to 0, because 4 was in place,
    // unrecorded, when the snapshot was taken.
    scene.Articulator().SetRotationAroundLeftCondyle(6.0f, true);
    ASSERT_EQ(history.GetUndoCount(), 1);
    EXPECT_EQ(history.GetTopUndoSet()->GetCount(), 2) << "the map's refresh record and the snapshot";
    EXPECT_FALSE(scene.parameters.colourMapOn);
    EXPECT_EQ(scene.parameters.colourMapMode, 0);
    history.Undo();
    EXPECT_TRUE(scene.parameters.colourMapOn);
    EXPECT_EQ(scene.parameters.colourMapMode, 1);
    EXPECT_EQ(scene.parameters.rotationAroundLeftCondyle, 4.0f);
}

TEST_F(SceneModesAndPanels, CancelPointPickingEmptiesEveryListInOneUndoStep)
{
    TestUtil::SceneWithParts scene(nullptr);
    Populate(scene);
    GeometryObjectPoint pick;
    pick.typeCode = 0x10000;
    // A reference, so the later checks, also those after the undo, read the scene's live
    // parameters and not a copy.
    auto& p = scene.parameters;
    // The lists get lengths 3, 4, 2, 1 and 1, and undo has to put each back in its own place.
    // Emptying them in separate steps would leave more than the single undo step expected.
    p.planePoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    p.viewLinePoints = {Point(1, 1, 1), Point(2, 2, 2), Point(3, 3, 3), Point(4, 4, 4)};
    p.pickedPoints = {pick, pick};
    p.toolPoints = {Point(5, 5, 5)};
    p.drillGuideSettings.points = {Point(6, 6, 6)};
    p.toolMode = 26;
    // The selected object's type becomes the tool target on cancelling, so it is set here to the
    // lower jaw, 0x10000.
    p.selectedObjectType = 0x10000;
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);

    scene.ToolModes().CancelPointPicking();
    EXPECT_TRUE(p.planePoints.empty() && p.viewLinePoints.empty() && p.pickedPoints.empty() &&
                p.toolPoints.empty() && p.drillGuideSettings.points.empty());
    EXPECT_EQ(p.toolMode, 0);
    EXPECT_EQ(p.toolTargetType, 0x10000) << "the next picks belong to the selected object";
    EXPECT_EQ(observer.calls, (std::vector<int>{M, S, A}));
    HistoryManager& history = HistoryManager::Instance();
    ASSERT_EQ(history.GetUndoCount(), 1);

    history.Undo();
    EXPECT_EQ(p.planePoints.size(), 3u);
    EXPECT_EQ(p.viewLinePoints.size(), 4u);
    EXPECT_EQ(p.pickedPoints.size(), 2u);
    EXPECT_EQ(p.toolPoints.size(), 1u);
    EXPECT_EQ(p.drillGuideSettings.points.size(), 1u);
    EXPECT_EQ(p.toolMode, 26);
}

TEST_F(SceneModesAndPanels, ToothMeasurementModeTurnsTheCameraToTheToothInTheSameUndoStep)
{
    // The expected view for one measurement id. When camera is false neither the angles nor the
    // jaw are compared, so the zeros in those rows carry no meaning.
    struct Case
    {
        int id;
        bool camera;
        float elevation;
        float azimuth;
        bool upper;
    };
    // The table pairs an id with a viewing direction and a jaw: id 7 looks from elevation -30 and
    // azimuth 75 at the upper jaw, id 20 from 210 and 240 at the lower. Ids 200 and 135 have no
    // view, yet the mode and the current measurement are still set for them.
    const Case cases[] = {
        {20, true, 210.0f, 240.0f, false},  {0, true, -30.0f, 180.0f, true},
        {7, true, -30.0f, 75.0f, true},     {44, true, -30.0f, 142.5f, true},
        {47, true, 210.0f, 142.5f, false},  {100, true, 250.0f, 180.0f, false},
        {113, true, -90.0f, 180.0f, true},  {114, true, -90.0f, 180.0f, false},
        {133, true, 180.0f, 180.0f, false}, {147, true, 210.0f, 112.5f, false},
        {200, false, 0, 0, false},          {135, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts scene(nullptr);
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        scene.ToolModes().SetToothMeasurementMode(c.id, nullptr);
        EXPECT_EQ(scene.parameters.toolMode, 15);
        EXPECT_EQ(scene.parameters.currentToothMeasurement, c.id);
        // Choosing a tooth measurement also changes the work mode to 2, the one in which Tab walks
        // the measurements.
        EXPECT_EQ(scene.GetMode(), 2);
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // The set on top of the history is compared by address with the one passed to the
        // observer. Equality means the camera and jaw changes can be recorded in the same step as
        // the mode, so that one undo takes all of them back.
        const HistorySet* step = HistoryManager::Instance().GetTopUndoSet();
        if (!c.camera) {
            EXPECT_TRUE(observer.requests.empty()) << "no camera and neither jaw";
            continue;
        }
        // The order of the two requests is fixed, camera first and jaws second, and both must be
        // there before they are indexed.
        ASSERT_EQ(observer.requests.size(), 2u);
        const ViewRequest& camera = observer.requests[0];
        EXPECT_EQ(camera.callback, 5);
        EXPECT_FLOAT_EQ(camera.angles.x, c.elevation);
        EXPECT_FLOAT_EQ(camera.angles.y, 0.0f);
        EXPECT_FLOAT_EQ(camera.angles.z, c.azimuth);
        EXPECT_FLOAT_EQ(camera.zoom, 0.6f);
        EXPECT_EQ(camera.centre, Point(0, 0, 0));
        EXPECT_EQ(camera.set, step);
        const ViewRequest& jaws = observer.requests[1];
        EXPECT_EQ(jaws.callback, 9);
        // Just one jaw is made active: lower is expected to be the opposite of upper.
        EXPECT_EQ(jaws.upper, c.upper);
        EXPECT_EQ(jaws.lower, !c.upper);
        EXPECT_EQ(jaws.set, step);
    }
}

TEST_F(SceneModesAndPanels, SoftTissueSwitchedOffAndUndoneBringsBackTheDeformedMeshesAndTheSwitch)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* upper = AddBox(scene, kUpperGingiva);
    GeometryObject* lower = AddBox(scene, kLowerGingiva);
    // The switch is on in a new scene, and switching on what is on does nothing. Lowering it
    // directly makes the next call a real change.
    scene.parameters.simulateSoftTissueMovement = false;
    scene.SimulateSoftTissueMovement(true);
    EXPECT_TRUE(scene.IsSoftTissueMovementSimulated());
    // The gingiva follows the teeth: a displacement spread over the meshes.
    std::map<int32_t, Mivo::Geometry::OffsetControl> controls;
    controls[0].point = Point(0.5f, 0.0f, 0.0f);
    controls[0].value = 3.0f;
    for (GeometryObject* gingiva : {upper, lower}) {
        // Switching on built weights from no teeth at all; these controls need their own.
        gingiva->ClearOffsetWeights();
        // Weights come first and offsets second: the control's shift of 0.5 along x is spread over
        // the vertices by weights prepared from the same controls.
        gingiva->PrepareVertexOffsetWeights(controls);
        gingiva->SetVertexOffsets(controls, nullptr, false);
    }
    const Point deformed = upper->GetVertices()[0].offset;
    // Without a real displacement the later comparisons would pass on zeros alone. One sample
    // serves both meshes, since both boxes are made by the same call apart from the code.
    ASSERT_GT(deformed.x, 0.0f);

    scene.SimulateSoftTissueMovement(false);
    EXPECT_FALSE(scene.IsSoftTissueMovementSimulated());
    for (GeometryObject* gingiva : {upper, lower}) {
        EXPECT_TRUE(gingiva->GetParameters().offsetControls.empty());
        EXPECT_EQ(gingiva->GetVertices()[0].offset, Point(0, 0, 0));
    }
    // A single undo returns the switch, the controls and the vertex offsets. Had they been
    // recorded in separate steps, some of the checks below would fail.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.IsSoftTissueMovementSimulated()) << "the switch comes back with the meshes";
    for (GeometryObject* gingiva : {upper, lower}) {
        EXPECT_EQ(gingiva->GetParameters().offsetControls.size(), 1u);
        EXPECT_EQ(gingiva->GetVertices()[0].offset, deformed);
    }
}

TEST_F(SceneModesAndPanels, TypeRangeShowsExactlyTheUngroupedObjectsInsideIt)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* group = new GeometryGroup(&scene);
    group->SetId(4);
    scene.groups.push_back(group);
    GeometryObject* upper = AddBox(scene, 0x0000);
    GeometryObject* lower = AddBox(scene, 0x10000);
    GeometryObject* tooth = AddBox(scene, Geometry::GetToothTypeCode(3));
    // An attachment's code is the tooth's code times ten and negated. For tooth 14 that is
    // -(0x0E00 * 10) = -35840.
    GeometryObject* attachment = AddBox(scene, -Geometry::GetToothTypeCode(3) * 10);
    GeometryObject* grouped = AddBox(scene, Geometry::GetToothTypeCode(4));
    grouped->AccessParameters().groupId = 4;
    grouped->GetParameters().visible = false;
    // Evaluated at each call, so one helper gives the state after every step, in the order upper,
    // lower, tooth, attachment, grouped.
    const auto shown = [&]() {
        return std::vector<bool>{upper->GetVisibleFlag(), lower->GetVisibleFlag(), tooth->GetVisibleFlag(),
                                 attachment->GetVisibleFlag(), grouped->GetVisibleFlag()};
    };

    // No object has a code from 0x30000 to 0x30001, so the ungrouped objects are all hidden. Each
    // of the three range calls is a step of its own, and the undo at the end takes back only the
    // last.
    scene.Visibility().ShowObjectsOfTypeRange(0x30000, 0x30001);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
    scene.Visibility().ShowObjectsOfTypeRange(0x10000, 0x10000);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, false}));
    // The negative codes of attachments lie above every other code.
    scene.Visibility().ShowObjectsOfTypeRange(0x10000, 0xFFFFFFFFu);
    // Compared as unsigned, -35840 becomes 0xFFFF7400, which lies between 0x10000 and 0xFFFFFFFF,
    // so the attachment shows up. The tooth's own code, 0x0E00, is below the range and stays
    // hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(SceneModesAndPanels, ShowOnlySelectedTwiceLosesTheFirstRememberedVisibility)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* a = AddBox(scene, 0x0000);
    GeometryObject* b = AddBox(scene, 0x10000);
    GeometryObject* c = AddBox(scene, Geometry::GetToothTypeCode(2));
    c->GetParameters().visible = false;
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = 0x10000;

    // Showing only the selected object remembers each object's visibility and hides the rest.
    // Switching off puts the remembered state back, so c, hidden before, stays hidden.
    scene.Visibility().ShowOnlySelectedObject(true, false, nullptr);
    EXPECT_FALSE(a->GetVisibleFlag());
    EXPECT_TRUE(b->GetVisibleFlag());
    scene.Visibility().ShowOnlySelectedObject(false, false, nullptr);
    EXPECT_TRUE(a->GetVisibleFlag());
    EXPECT_FALSE(c->GetVisibleFlag());

    scene.Visibility().ShowOnlySelectedObject(true, false, nullptr);
    // The second call in a row remembers the state left by the first: a is hidden by then, so
    // switching off restores it as hidden. Callers must pair the calls if the original visibility
    // matters.
    scene.Visibility().ShowOnlySelectedObject(true, false, nullptr);
    scene.Visibility().ShowOnlySelectedObject(false, false, nullptr);
    EXPECT_FALSE(a->GetVisibleFlag()) << "the second call remembered the hidden state";
    EXPECT_TRUE(b->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Into a caller's set: recorded there, no notification, no step of its own.
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    HistorySet set;
    scene.Visibility().ShowOnlySelectedObject(true, true, &set);
    // Three objects, three records. The given set takes precedence over the undo argument: no step
    // reaches the history until the caller commits the set.
    EXPECT_EQ(set.GetCount(), 3);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneModesAndPanels, HideAllObjectsAndShowThemAgainRestoresEachOnesVisibility)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* a = AddBox(scene, 0x0000);
    GeometryObject* b = AddBox(scene, 0x10000);
    b->GetParameters().visible = false;
    scene.Visibility().HideAllObjects(true);
    EXPECT_FALSE(a->GetVisibleFlag());
    // Turning the switch off reads the remembered visibility per object: a comes back, b was
    // hidden before and stays so. The undo returns to the state in which everything was hidden.
    scene.Visibility().HideAllObjects(false);
    EXPECT_TRUE(a->GetVisibleFlag());
    EXPECT_FALSE(b->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(a->GetVisibleFlag());
}

TEST_F(SceneModesAndPanels, CurvesSwitchRecordsEvenWhenUnchangedAndUndoRestoresIt)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The value is false already, yet a step is recorded. That makes three steps in all, and two
    // undos return both switches to 0 with this first step still left.
    scene.Display().SetShowCurves(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    scene.Display().SetShowCurves(true);
    scene.Display().SetShowCurvesInGlobalScope(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.curvesShown, 0);
    EXPECT_EQ(scene.curvesGlobalScope, 0);
}

TEST_F(SceneModesAndPanels, ShowBracketsOnClosedTeethRestoresVisibilityAndEmptiesTheSelection)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* jaw = AddBox(scene, 0x0000);
    GeometryObject* tooth = AddBox(scene, Geometry::GetToothTypeCode(1));
    // The visibility to restore is held in spareFlag, here visible, while the jaw is hidden at the
    // moment. Only because the two differ can the test see the restoring.
    jaw->GetParameters().spareFlag = true;
    jaw->GetParameters().visible = false;
    // Before segmentation stage 5 the brackets cannot be switched on, and the call below would
    // change nothing.
    scene.parameters.segmentationStage = 5;
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = tooth->GetType();

    HistorySet set;
    scene.Display().SetShowBrackets(true, true, &set);
    EXPECT_TRUE(scene.AreBracketsShown());
    EXPECT_TRUE(jaw->GetVisibleFlag()) << "the remembered visibility comes back";
    EXPECT_EQ(scene.GetSelectedGeometryObject(), nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "the caller commits";
    // The first Toggle takes the recorded change back and the next one applies it again, so the
    // brackets are shown once more when the call without undo switches them off.
    set.Toggle();
    EXPECT_FALSE(scene.AreBracketsShown());
    EXPECT_FALSE(jaw->GetVisibleFlag());
    EXPECT_EQ(scene.GetSelectedGeometryObject(), tooth);

    // Without undo only the switch and the selection change.
    set.Toggle();
    scene.Display().SetShowBrackets(false, false, nullptr);
    EXPECT_FALSE(scene.AreBracketsShown());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneModesAndPanels, ContactPaletteRecomputesAShownOcclusionMapAndUndoRecomputesItAgain)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The two boxes face each other across a gap of 0.1, from z = 0 to z = 0.1, which gives the
    // occlusion map a pair of surfaces to compare.
    AddBox(scene, 0x0000, Point(-5, -5, 0.1f), Point(5, 5, 5));
    AddBox(scene, 0x10000, Point(-5, -5, -5), Point(5, 5, 0));
    scene.parameters.colourMapOn = true;
    scene.parameters.colourMapMode = 1;
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.Display().SetContactPalette(true);
    EXPECT_TRUE(scene.parameters.contactPalette);
    // A shown map has to be drawn anew, so there is a repaint and an actions update. In the table,
    // where the map is off, the same call notifies nobody.
    EXPECT_EQ(observer.calls, (std::vector<int>{R, A}));
    HistoryManager& history = HistoryManager::Instance();
    ASSERT_EQ(history.GetUndoCount(), 1);
    EXPECT_EQ(history.GetTopUndoSet()->GetCount(), 2) << "the snapshot and the map's refresh";
    history.Undo();
    EXPECT_FALSE(scene.parameters.contactPalette);
    EXPECT_TRUE(scene.parameters.colourMapOn);
}

TEST_F(SceneModesAndPanels, GingivaTransparencyChangesShownGingivasIntoTheGivenSet)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* upper = AddBox(scene, kUpperGingiva);
    GeometryObject* lower = AddBox(scene, kLowerGingiva);
    HistorySet set;
    scene.Picking().SetGingivaTransparency(0.4f, &set);
    EXPECT_FLOAT_EQ(upper->GetParameters().color.alpha, 0.4f);
    EXPECT_FLOAT_EQ(lower->GetParameters().color.alpha, 0.4f);
    // One record per changed gingiva goes into the caller's set and none into the history.
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // A hidden gingiva and one of that alpha already are passed over.
    upper->GetParameters().visible = false;
    HistorySet second;
    // Nothing happens on this call: the upper gingiva is hidden and the lower already has 0.4. The
    // following 0.7 changes the lower alone, which leaves one record in the set.
    scene.Picking().SetGingivaTransparency(0.4f, &second);
    scene.Picking().SetGingivaTransparency(0.7f, &second);
    EXPECT_FLOAT_EQ(upper->GetParameters().color.alpha, 0.4f);
    EXPECT_FLOAT_EQ(lower->GetParameters().color.alpha, 0.7f);
    EXPECT_EQ(second.GetCount(), 1);
}

TEST_F(SceneModesAndPanels, GingivaSwitchWithoutUndoChangesTheJawsSilently)
{
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* jaw = AddBox(scene, 0x10000);
    GeometryObject* base = AddBox(scene, 0x0700);
    GeometryObject* tooth = AddBox(scene, Geometry::GetToothTypeCode(5));
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // With false as the second argument neither a record nor a notification is made, unlike the
    // undoable call in the table, which sends modified, repaint and actions changed.
    scene.Display().SetShowGingiva(false, false);
    EXPECT_FALSE(jaw->GetVisibleFlag());
    EXPECT_FALSE(base->GetVisibleFlag());
    EXPECT_TRUE(tooth->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
}

TEST_F(SceneModesAndPanels, ProjectionPlanesGiveEachPlaneItsRolesAndUndoTakesThemBack)
{
    TestUtil::SceneWithParts scene(nullptr);
    Populate(scene);
    // The arguments are the plane indices for measurements, maxilla and mandible. One plane may
    // hold two roles, so plane 1 is given twice and the step holds two records, for planes 1 and
    // 2.
    Mivo::Measurements::PartOf(scene).SetProjectionPlanes(1, 1, 2);
    const auto roles = [&](int i) {
        const auto* plane = Mivo::Measurements::PartOf(scene).planes[i];
        return std::vector<bool>{plane->measurementsProjectionPlane, plane->maxillaProjectionPlane, plane->mandibleProjectionPlane};
    };
    EXPECT_EQ(roles(0), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(roles(1), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(roles(2), (std::vector<bool>{false, false, true}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 2) << "only the planes that changed";
    // Here -1 takes the measurements and mandible roles from the planes that had them, and the
    // maxilla role moves from plane 1 to plane 2.
    Mivo::Measurements::PartOf(scene).SetProjectionPlanes(-1, 2, -1);
    EXPECT_EQ(roles(1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(roles(2), (std::vector<bool>{false, true, false}));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(roles(1), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(roles(2), (std::vector<bool>{false, false, true}));
}

TEST_F(SceneModesAndPanels, LeadingImplantIsTheSelectedOneOnly)
{
    TestUtil::SceneWithParts scene(nullptr);
    Populate(scene);
    scene.implants[0]->GetParameters().leading = true;
    // Making the selected implant leading takes the flag from implant 0. Two implants change, so
    // the step holds two records, and undo swaps the flags back.
    Mivo::Implants::PartOf(scene).MakeSelectedImplantLeading();
    EXPECT_FALSE(scene.implants[0]->GetParameters().leading);
    EXPECT_TRUE(scene.implants[1]->GetParameters().leading);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 2);
    // Repeated: nothing changes, nothing is recorded.
    Mivo::Implants::PartOf(scene).MakeSelectedImplantLeading();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.implants[0]->GetParameters().leading);
    EXPECT_FALSE(scene.implants[1]->GetParameters().leading);
}

TEST_F(SceneModesAndPanels, SettersGivenACallersSetRecordIntoItAndLeaveTheCommitToTheCaller)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    HistorySet set;
    // A given set is enough to record, even with the undo argument false: the four calls leave
    // four records in it.
    scene.Articulator().SetVirtualArticulatorMode(2, &set, false);
    scene.DrillGuide().SetShowImplantsSafetyZones(true, &set);
    scene.XRay().SetXRayIndex(1, true, false, &set);
    scene.SetToolMode(4, &set);
    EXPECT_EQ(set.GetCount(), 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The last six callbacks match the lists the table expects from SetXRayIndex and SetToolMode,
    // so notifying does not wait for the caller's commit here. ShowOnlySelectedObject differs:
    // with a caller's set it stays silent.
    EXPECT_EQ(observer.calls, (std::vector<int>{M, M, A, S, M, S, A}));
    set.Toggle();
    EXPECT_EQ(scene.parameters.virtualArticulatorMode, 1);
    EXPECT_FALSE(scene.DrillGuide().AreImplantsSafetyZonesShown());
    EXPECT_EQ(scene.parameters.xRayIndex, -1);
    EXPECT_EQ(scene.parameters.toolMode, 0);

    // Neither a set nor undo: the value only.
    set.Toggle();
    observer.Reset();
    scene.Articulator().SetVirtualArticulatorMode(1, nullptr, false);
    EXPECT_EQ(scene.parameters.virtualArticulatorMode, 1);
    EXPECT_TRUE(observer.calls.empty());
}

TEST_F(SceneModesAndPanels, CephalometryPanelHidesBothJawsInEveryViewOfTheLayout)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    HistorySet set;
    scene.Panels().ShowCephalometryTab(true, true, &set);
    // Hiding the jaws is asked once per view, for views 0 to 5, and each request carries the
    // caller's set so that the change can be recorded in it.
    ASSERT_EQ(observer.requests.size(), 6u);
    for (int view = 0; view < 6; ++view) {
        const ViewRequest& r = observer.requests[view];
        EXPECT_EQ(r.callback, 8);
        EXPECT_EQ(r.view, view);
        EXPECT_FALSE(r.upper || r.lower);
        EXPECT_EQ(r.set, &set);
    }
    observer.Reset();
    // Closing the panel shows both jaws again in the six views. Without a caller's set the
    // requests still carry one, made by the call itself.
    scene.Panels().ShowCephalometryTab(false, true, nullptr);
    ASSERT_EQ(observer.requests.size(), 6u);
    EXPECT_TRUE(observer.requests[5].upper && observer.requests[5].lower);
    EXPECT_NE(observer.requests[0].set, nullptr) << "an own set when none is given";
    EXPECT_FALSE(scene.IsCephalometryTabShown());
}

} // namespace

// A step counts only when a tooth of the upper jaw moves or turns by more than float rounding.
// Distances and angles are kept per object in maps from step number to amount.
TEST_F(SceneModesAndPanels, UpperTeethMovementInAStepReadsTheUpperTeethsStepMaps)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The code holds the FDI number in its second byte: 0x0B is 11 and 0x1F is 31. The lower tooth
    // has 0x10000 added, and the attachment's code is the negated tenfold of its tooth's.
    GeometryObject* upper = AddBox(scene, 0x0B00);  // tooth 11
    GeometryObject* lower = AddBox(scene, 0x11F00); // tooth 31
    GeometryObject* attachment = AddBox(scene, -0x0B00 * 10);
    attachment->GetParameters().attachment = true;
    // Step 1 moves the lower tooth by 0.7 with a turn of 3 and the attachment by 0.9, while the
    // upper tooth rests until step 2. A search that took in the wrong objects would answer true
    // for step 1.
    upper->stepDistances = {{0, 0.0f}, {1, 0.0f}, {2, 0.4f}};
    upper->stepAngles = {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}};
    lower->stepDistances = {{0, 0.0f}, {1, 0.7f}};
    lower->stepAngles = {{0, 0.0f}, {1, 3.0f}};
    attachment->stepDistances = {{0, 0.0f}, {1, 0.9f}};
    attachment->stepAngles = {{0, 0.0f}, {1, 0.0f}};

    struct Case
    {
        int step;
        bool moves;
        const char* why;
    };
    const Case cases[] = {
        {-1, false, "a negative step"},
        {0, false, "the first step holds no movement"},
        {1, false, "only the lower tooth and the attachment move"},
        {2, true, "the upper tooth moves"},
        {3, false, "past the end of the maps"},
    };
    // The step is passed by pointer, and a null pointer is answered with false. Step 3 has no
    // entry in any of the maps and counts as no movement.
    for (const Case& c : cases)
        EXPECT_EQ(scene.SetupSteps().HasUpperTeethMovementInStep(&c.step), c.moves) << c.why;
    EXPECT_FALSE(scene.SetupSteps().HasUpperTeethMovementInStep(nullptr));

    // A turn alone counts; the smallest float step does not.
    upper->stepDistances[1] = 1.1920929e-07f;
    // The distance equals the float epsilon and does not count, so the turn of 0.5 alone decides.
    // With the angle lowered to that same value the step holds no movement: an amount has to
    // exceed the epsilon, not just reach it.
    upper->stepAngles[1] = 0.5f;
    const int one = 1;
    EXPECT_TRUE(scene.SetupSteps().HasUpperTeethMovementInStep(&one));
    upper->stepAngles[1] = 1.1920929e-07f;
    EXPECT_FALSE(scene.SetupSteps().HasUpperTeethMovementInStep(&one));
}
