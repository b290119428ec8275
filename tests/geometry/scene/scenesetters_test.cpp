// The scene's value setters: recording pattern, guard, value and notification order.
#include "applicationsettings/applicationsettings.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "cephalometry/cephalometryitems.h"
#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenepanels.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenetoolmodes.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using TestSupport::ViewRecordingObserver;

namespace {

// Observer callback numbers: 0 Changed0, 1 Changed2, 2 Changed1, 15 Modified, 5 active
// camera, 9 active jaws, 19 implant selected.
struct SetterRow
{
    // Labels the row in failure messages. The name is also compared in the test that runs the
    // rows, so renaming SetCephalometry here means changing it there.
    std::string name;
    std::function<void(Geometry&)> call;
    // Number of undo steps the call must leave in an empty history. The value 1 also makes the
    // test undo and redo the step.
    int undoSteps;
    // The full sequence of observer callbacks, compared element by element. SelectImplant expects
    // 19, then 1, then 2; the same numbers in another order, or one more, fail the row. An empty
    // list means that the call must stay silent.
    std::vector<int> calls;
    // Tells whether the new value is in place. It is asked again after undo and must then be
    // false, so a row has to choose a value that differs from the one a fresh scene starts with.
    std::function<bool(const Geometry&)> changed;
};

// Each test starts and ends with an empty history, because the manager is one shared instance and
// the tests check absolute step counts. The scenes are not kept here: every test, and often every
// table row, builds its own.
class SceneSetters : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// A scene with two implants (the implant selection needs them).
void AddTwoImplants(Geometry& scene)
{
    scene.implants.push_back(new Mivo::Implants::Implant(&scene));
    // With two entries, indices 0 and 1 are valid and 2 is the first one outside, which the test
    // of refused values relies on.
    scene.implants.push_back(new Mivo::Implants::Implant(&scene));
}

// The table behind two tests. The calls and checks get the scene as an argument and hold none
// themselves, so the same rows run on a new scene each time, once normally and once with the
// update counter raised.
std::vector<SetterRow> SetterRows()
{
    using P = Mivo::Geometry::GeometryParameters;
    // Builds the check for rows whose visible result is the tool mode. The number is captured by
    // value, so the returned function stays valid after this one has ended.
    const auto mode = [](int m) { return [m](const Geometry& g) { return g.parameters.toolMode == m; }; };
    return {
        {"SelectImplant",
         [](Geometry& g) { g.DrillGuide().SelectImplant(1, nullptr); },
         1,
         {19, 1, 2},
         [](const Geometry& g) { return g.parameters.selectedImplant == 1; }},
        {"SelectMeasurement",
         [](Geometry& g) { g.SelectMeasurement(2); },
         1,
         {1, 15, 2},
         [](const Geometry& g) { return g.parameters.selectedMeasurement == 2; }},
        {"SelectPlane",
         [](Geometry& g) { g.SelectPlane(3); },
         1,
         {1, 15, 2},
         [](const Geometry& g) { return g.parameters.selectedPlane == 3; }},
        {"SelectAnalysis symmetry",
         [](Geometry& g) { Mivo::Measurements::ItemsOf(g).SelectAnalysis(8); },
         1,
         {5, 9, 2, 0},
         [](const Geometry& g) {
             // The selection has two results, the current analysis and the tool mode that belongs
             // to it. Testing both with "and" means that undo passes this check once either of
             // them has gone back.
             return g.parameters.currentAnalysis == Mivo::Measurements::ItemsOf(g).analyses[8] &&
                    g.parameters.toolMode == 16;
         }},
        {"SelectMaxillaArch",
         [](Geometry& g) { Mivo::Arches::ItemsOf(g).SelectMaxillaArch(true); },
         1,
         {9, 5, 1, 2},
         [](const Geometry& g) {
             // Both sides are compared as Arch pointers. The row passes true to choose the upper
             // arch; on a fresh scene it must not be the current one, or the check after undo
             // would fail.
             return g.parameters.currentArch == static_cast<Mivo::Arches::Arch*>(g.archMaxilla);
         }},
        {"ToggleAngleMeasurementMode",
         [](Geometry& g) { g.ToolModes().ToggleAngleMeasurementMode(); },
         1,
         {1, 2},
         mode(10)},
        {"ToggleFrontalPlaneMode",
         [](Geometry& g) { g.ToolModes().ToggleFrontalPlaneMode(); },
         1,
         {15, 1, 2},
         mode(13)},
        {"ToggleHorizontalPlaneMode",
         [](Geometry& g) { g.ToolModes().ToggleHorizontalPlaneMode(); },
         1,
         {15, 1, 2},
         mode(14)},
        {"ToggleOverbiteMode",
         [](Geometry& g) { g.ToolModes().ToggleOverbiteMode(); },
         1,
         {5, 9, 1, 2},
         mode(17)},
        {"ToggleOverjetMode",
         [](Geometry& g) { g.ToolModes().ToggleOverjetMode(); },
         1,
         {5, 9, 1, 2},
         mode(18)},
        {"ClearPickedPoints", [](Geometry& g) { g.ClearPickedPoints(); }, 1, {15, 1, 2}, mode(2)},
        {"StartToolMode24", [](Geometry& g) { g.ToolModes().StartToolMode24(nullptr); }, 1, {1, 2}, mode(24)},
        {"StartToolMode27", [](Geometry& g) { g.ToolModes().StartToolMode27(); }, 1, {15, 1, 2}, mode(27)},
        {"StartToolMode30", [](Geometry& g) { g.ToolModes().StartToolMode30(); }, 1, {15, 1, 2}, mode(30)},
        {"SetToolMode28", [](Geometry& g) { g.ToolModes().SetToolMode28(nullptr); }, 1, {15, 1, 2}, mode(28)},
        {"SetToolMode33", [](Geometry& g) { g.ToolModes().SetToolMode33(); }, 1, {15, 1, 2}, mode(33)},
        {"SetZebrisFrameIndex",
         [](Geometry& g) { g.Articulator().SetZebrisFrameIndex(5, true); },
         1,
         {15, 0, 2},
         [](const Geometry& g) { return g.parameters.zebrisFrameIndex == 5; }},
        {"SetZebrisRecordIndex",
         [](Geometry& g) { g.Articulator().SetZebrisRecordIndex(2, true); },
         1,
         {15, 0, 2},
         [](const Geometry& g) { return g.parameters.zebrisRecordIndex == 2; }},
        {"SetProtrusion",
         [](Geometry& g) { g.Articulator().SetProtrusion(1.5f, true); },
         1,
         {15, 0, 2},
         [](const Geometry& g) {
             // The new value alone is not enough: the articulator matrices must also be marked as
             // out of date. After undo the check turns false as soon as the protrusion is no
             // longer 1.5, whatever the mark says.
             return g.parameters.protrusion == 1.5f && g.articulatorMatricesDirty == 1;
         }},
        {"SetLeftCondyleEminenceAngle",
         [](Geometry& g) { g.Articulator().SetLeftCondyleEminenceAngle(30.0f, true); },
         1,
         {15, 0, 2},
         [](const Geometry& g) { return g.parameters.leftCondyleEminenceAngle == 30.0f; }},
        {"SetConeSize",
         [](Geometry& g) { g.Segmentation().SetConeSize(7, true); },
         1,
         {15, 0, 2},
         [](const Geometry& g) { return g.parameters.coneSize == 7; }},
        {"SetFlag",
         [](Geometry& g) { g.DrillGuide().SetFlag(&g.parameters.showSleeves, true); },
         1,
         {15, 1, 2},
         [](const Geometry& g) { return g.parameters.showSleeves; }},
        {"SetToothPositionFromFlag",
         [](Geometry& g) { g.Display().SetToothPositionFromFlag(true); },
         1,
         {2},
         [](const Geometry& g) { return g.parameters.toothPositionFrom; }},
        {"SetTeethFlag",
         [](Geometry& g) { g.Display().SetTeethFlag(true); },
         1,
         {2, 1},
         [](const Geometry& g) { return g.parameters.detectCollisions; }},
        {"SetCalculatePenetration",
         [](Geometry& g) { g.Display().SetCalculatePenetration(true); },
         1,
         {2, 1},
         [](const Geometry& g) { return g.parameters.calculatePenetration; }},
        {"SetAttachmentsDisabled",
         [](Geometry& g) { g.Display().SetAttachmentsDisabled(true); },
         1,
         {2, 1},
         [](const Geometry& g) { return g.parameters.attachmentsDisabled && g.parameters.objectListDirty; }},
        {"SetNegativeAttachmentsDisabled",
         [](Geometry& g) { g.Display().SetNegativeAttachmentsDisabled(true); },
         1,
         {2, 1},
         [](const Geometry& g) {
             // Besides the flag, the object list has to be marked for rebuilding, as in the rows
             // for the other two attachment switches.
             return g.parameters.negativeAttachmentsDisabled && g.parameters.objectListDirty;
         }},
        {"SetOtherAttachmentsDisabled",
         [](Geometry& g) { g.Display().SetOtherAttachmentsDisabled(true); },
         1,
         {2, 1},
         [](const Geometry& g) {
             // Same double condition as above: a setter that stored the flag but left the object
             // list unmarked would fail here.
             return g.parameters.otherAttachmentsDisabled && g.parameters.objectListDirty;
         }},
        {"SetDrillGuideHeight",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideHeight(3.0f, true); },
         1,
         {0},
         [](const Geometry& g) { return g.parameters.drillGuideHeight == 3.0f; }},
        {"SetDrillGuideHeight dragged",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideHeight(3.0f, false); },
         0,
         {0},
         [](const Geometry& g) { return g.parameters.drillGuideHeight == 3.0f; }},
        {"SetDrillGuideAdditionalHeight",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideAdditionalHeight(1.0f, true); },
         1,
         {0},
         [](const Geometry& g) { return g.parameters.drillGuideAdditionalHeight == 1.0f; }},
        {"SetDrillGuideThickness",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideThickness(2.5f, true); },
         1,
         {0},
         [](const Geometry& g) { return g.parameters.drillGuideThickness == 2.5f; }},
        {"SetDrillGuideInsertDiameter",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideInsertDiameter(2.0f, true); },
         1,
         {1},
         [](const Geometry& g) { return g.parameters.insertDiameter == 2.0f; }},
        {"SetDrillGuideInsertHeightToStopper",
         [](Geometry& g) { g.DrillGuide().SetDrillGuideInsertHeightToStopper(4.0f, true); },
         1,
         {1},
         [](const Geometry& g) { return g.parameters.insertHeightToStopper == 4.0f; }},
        {"SetFrontXRayImagePositionX",
         [](Geometry& g) { g.XRay().SetFrontXRayImagePositionX(5.0f, true); },
         1,
         {15, 2, 1},
         [](const Geometry& g) { return g.parameters.frontXRayImagePositionX == 5.0f; }},
        {"SetFrontXRayImagePositionY",
         [](Geometry& g) { g.XRay().SetFrontXRayImagePositionY(-5.0f, true); },
         1,
         {15, 2, 1},
         [](const Geometry& g) { return g.parameters.frontXRayImagePositionY == -5.0f; }},
        {"SetFrontXRayImagePositionZ",
         [](Geometry& g) { g.XRay().SetFrontXRayImagePositionZ(1.0f, true); },
         1,
         {15, 2, 1},
         [](const Geometry& g) { return g.parameters.frontXRayImagePositionZ == 1.0f; }},
        {"SetFrontXRayImageRotation",
         [](Geometry& g) { g.XRay().SetFrontXRayImageRotation(45.0f, true); },
         1,
         {15, 2, 1},
         [](const Geometry& g) { return g.parameters.frontXRayImageRotation == 45.0f; }},
        {"SetXRayAdjustments",
         [](Geometry& g) { g.XRay().SetXRayAdjustments(1, 2, 3, 4, 5, true); },
         1,
         {},
         [](const Geometry& g) {
             // The arguments are not stored in the order they are passed. From the call with 1, 2,
             // 3, 4, 5 the third goes to slot 0 and the first two to slots 1 and 2, while the last
             // two keep slots 3 and 4, giving 3, 1, 2, 4, 5.
             const int32_t* v = g.parameters.pictureDisplayValues;
             return v[0] == 3 && v[1] == 1 && v[2] == 2 && v[3] == 4 && v[4] == 5;
         }},
        {"SetPlacedPicture",
         [](Geometry& g) { g.SetPlacedPicture(1, 4, true, nullptr, true); },
         1,
         {15, 2, 1},
         [](const Geometry& g) { return g.parameters.pictureIndices[1] == 4; }},
        {"SetCephalometry",
         [](Geometry& g) { Mivo::Cephalometry::ItemsOf(g).SetCephalometry(nullptr); },
         1,
         {2},
         [](const Geometry& g) { return Mivo::Cephalometry::ItemsOf(g).GetActiveCephalometry() == nullptr; }},
        {"SetSegmentationStepFlag",
         [](Geometry& g) { g.Segmentation().SetSegmentationStepFlag(true, nullptr); },
         1,
         {15},
         [](const Geometry& g) { return g.parameters.segmentationStepFlag; }},
        {"SetContourTabVisible",
         [](Geometry& g) { g.Panels().SetContourTabVisible(true); },
         0,
         {1, 2},
         [](const Geometry& g) { return g.Panels().contourTabVisible == 1; }},
        {"SetActiveMotion",
         [](Geometry& g) { g.Articulator().SetActiveMotion(12); },
         0,
         {},
         [](const Geometry& g) { return g.parameters.activeMotion == 12; }},
        {"SetMovementRestriction",
         [](Geometry& g) { g.SetMovementRestriction(true); },
         0,
         {},
         [](const Geometry& g) { return g.movementRestriction == 1; }},
    };
    (void)sizeof(P);
}

// Runs each row through the whole cycle: call, check of value, step count and callbacks, then undo
// and redo for the rows that record a step.
TEST_F(SceneSetters, EachSetterRecordsStoresAndNotifiesInItsOrder)
{
    for (const SetterRow& row : SetterRows()) {
        SCOPED_TRACE(row.name);
        HistoryManager& history = HistoryManager::Instance();
        // The steps are counted from zero for each row, so nothing from an earlier row may be left
        // in the shared history.
        history.Clear();
        // A new scene per row keeps the rows independent: a tool mode or flag set by one would
        // otherwise change what the next one starts from.
        TestUtil::SceneWithParts scene(nullptr);
        // Done before the observer is attached, so that nothing the set-up might send can end up
        // in the recorded calls.
        AddTwoImplants(scene);
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        row.call(scene);
        EXPECT_TRUE(row.changed(scene));
        // Rows with 0 steps are setters that never record and the dragged drill guide height,
        // which is called with false as its last argument.
        EXPECT_EQ(history.GetUndoCount(), row.undoSteps);
        // Compared before undo and redo run, since those could add callbacks of their own to the
        // same list.
        EXPECT_EQ(observer.calls, row.calls);
        // The SetCephalometry row sets null and checks for null. If none was active before, that
        // check is true on both sides of the step and could not show that undo worked.
        if (row.undoSteps == 1 && row.name != "SetCephalometry") {
            history.Undo();
            EXPECT_FALSE(row.changed(scene)) << "undo brings the old value back";
            history.Redo();
            EXPECT_TRUE(row.changed(scene)) << "redo the new one";
        }
        // The steps were recorded for this row's scene, so they are dropped while it still exists.
        history.Clear();
    }
}

// Repeats the table with the scene's update counter raised around each call. Neither values nor
// undo steps are checked here, only which callbacks still reach the observer.
TEST_F(SceneSetters, WhileTheUpdateCounterIsRaisedOnlyModifiedGoesThrough)
{
    for (const SetterRow& row : SetterRows()) {
        SCOPED_TRACE(row.name);
        TestUtil::SceneWithParts scene(nullptr);
        AddTwoImplants(scene);
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        // Raised after the observer is attached and before the setter runs, so every notification
        // of the setter falls inside the held-back span.
        scene.Increment();
        row.call(scene);
        // The recorded calls are examined after the counter is down again, so a notification that
        // was merely put off until this point would be caught as well. A row without any callback
        // passes too.
        scene.Decrement();
        // The implant selection callback is not one of the held-back notifications.
        for (int call : observer.calls)
            EXPECT_TRUE(call == 15 || call == 19) << call;
        // Several rows record a step even while the counter is raised, and the next row works on a
        // different scene.
        HistoryManager::Instance().Clear();
    }
}

// The counterpart to the table above: calls that ask for the value already stored, or for an index
// or flag that is not acceptable, must leave history, observer and values alone.
TEST_F(SceneSetters, GuardedSettersWithTheStoredValueRecordAndNotifyNothing)
{
    // The entries depend on what a fresh scene with two implants holds. SelectImplant(0) is a
    // repeat only because implant 0 is selected at the start, and index 2 is outside because there
    // are two. If a default changes, the matching entry becomes a real change and fails.
    const std::vector<std::pair<std::string, std::function<void(Geometry&)>>> unchanged = {
        {"SelectImplant same", [](Geometry& g) { g.DrillGuide().SelectImplant(0, nullptr); }},
        {"SelectImplant outside", [](Geometry& g) { g.DrillGuide().SelectImplant(2, nullptr); }},
        {"SelectMeasurement", [](Geometry& g) { g.SelectMeasurement(0); }},
        {"SelectPlane", [](Geometry& g) { g.SelectPlane(0); }},
        {"SelectAnalysis outside",
         [](Geometry& g) { EXPECT_EQ(Mivo::Measurements::ItemsOf(g).SelectAnalysis(10), 10); }},
        {"SelectMaxillaArch lower", [](Geometry& g) { Mivo::Arches::ItemsOf(g).SelectMaxillaArch(false); }},
        {"SetFlag", [](Geometry& g) { g.DrillGuide().SetFlag(&g.parameters.showImplants, true); }},
        {"SetFlag outside the record",
         [](Geometry& g) {
             // A local variable cannot be part of the scene's parameters. The setter has to notice
             // this and leave it false, although it is asked to store true.
             bool outside = false;
             g.DrillGuide().SetFlag(&outside, true);
             EXPECT_FALSE(outside);
         }},
        {"SetToothPositionFromFlag", [](Geometry& g) { g.Display().SetToothPositionFromFlag(false); }},
        {"SetCalculatePenetration", [](Geometry& g) { g.Display().SetCalculatePenetration(false); }},
        {"SetAttachmentsDisabled", [](Geometry& g) { g.Display().SetAttachmentsDisabled(false); }},
        {"SetNegativeAttachmentsDisabled",
         [](Geometry& g) { g.Display().SetNegativeAttachmentsDisabled(false); }},
        {"SetOtherAttachmentsDisabled", [](Geometry& g) { g.Display().SetOtherAttachmentsDisabled(false); }},
        {"SetFrontXRayImageRotation within 0.001",
         [](Geometry& g) { g.XRay().SetFrontXRayImageRotation(0.0009f, true); }},
        {"SetPlacedPicture shown id", [](Geometry& g) { g.SetPlacedPicture(2, -1, true, nullptr, true); }},
        {"SetContourTabVisible", [](Geometry& g) { g.Panels().SetContourTabVisible(false); }},
        {"SetTeethFlag", [](Geometry& g) { g.Display().SetTeethFlag(false); }},
    };
    for (const auto& entry : unchanged) {
        SCOPED_TRACE(entry.first);
        TestUtil::SceneWithParts scene(nullptr);
        AddTwoImplants(scene);
        // A full copy taken before the call, so the comparison below does not depend on knowing
        // the default values.
        const Mivo::Geometry::GeometryParameters before = scene.parameters;
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        entry.second(scene);
        // Relies on the clearing at the end of each pass and in SetUp; the count is absolute, not
        // a difference.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_TRUE(observer.calls.empty());
        // An exact comparison on purpose. For the entry that passes 0.0009 the small change has to
        // be dropped altogether, not stored without a notification.
        EXPECT_EQ(scene.parameters.frontXRayImageRotation, before.frontXRayImageRotation);
        // Matters for SelectImplant(2): the index outside the list must neither be stored nor
        // replace the current selection by another one.
        EXPECT_EQ(scene.parameters.selectedImplant, before.selectedImplant);
        HistoryManager::Instance().Clear();
    }
}

// Shows that the scene and the application settings treat the same input differently: the scene
// keeps a value between 0 and 10, the settings take the number as it was passed.
TEST_F(SceneSetters, UncommittedConeSizeIsClampedInTheSceneAndKeptWholeInTheSettings)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The false marks the change as not committed, as during a drag: the value is stored and
    // announced, but no undo step is made.
    scene.Segmentation().SetConeSize(15, false);
    // 15 lies above the upper limit, so the scene ends up with 10.
    EXPECT_EQ(scene.parameters.coneSize, 10);
    EXPECT_EQ(settings.coneSize, 15u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The same three callbacks in the same order as in the table's committed SetConeSize row, so
    // leaving out the undo step does not leave out the notifications.
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
    scene.Segmentation().SetConeSize(-4, false);
    // The lower limit: -4 becomes 0.
    EXPECT_EQ(scene.parameters.coneSize, 0);
}

// A committed frame change while the colour map is on has to do two things in one undo step: store
// the frame and switch the map off. An uncommitted change must do neither the recording nor the
// switching.
TEST_F(SceneSetters, RecordedJawMotionFrameWithTheOcclusionMapTakesOneSetAndSwitchesTheMapOff)
{
    TestUtil::SceneWithParts scene(nullptr);
    // Both the switch and the mode are set, because the call below is expected to reset both.
    scene.parameters.colourMapOn = true;
    scene.parameters.colourMapMode = 1;
    scene.Articulator().SetZebrisFrameIndex(7, true);
    HistoryManager& history = HistoryManager::Instance();
    ASSERT_EQ(history.GetUndoCount(), 1);
    const HistorySet* set = history.GetTopUndoSet();
    // Two commands in one set, so a single undo covers the frame and the map together. Two
    // separate steps would have failed the count above.
    ASSERT_EQ(set->GetCount(), 2);
    std::vector<int> kinds;
    // The cast is not checked at run time. It holds as long as both commands in this set are
    // geometry commands; a command of another type added to the step would be read wrongly here.
    for (const auto* command : set->GetCommands())
        kinds.push_back(
            static_cast<const Mivo::History::Geometry::HistoryCommandGeometry*>(command)->GetKind());
    // Sorted so that the test asks for one command of kind 0 and one of kind 1 without fixing
    // which of them is recorded first.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 1}));
    EXPECT_FALSE(scene.parameters.colourMapOn);
    EXPECT_EQ(scene.parameters.colourMapMode, 0);
    EXPECT_EQ(scene.parameters.zebrisFrameIndex, 7);
    // A drag step records nothing and keeps the map as it is.
    scene.parameters.colourMapOn = true;
    // The map was switched on again just before, so a drag step that turned it off would be
    // noticed below.
    scene.Articulator().SetZebrisFrameIndex(8, false);
    // Still the one step from the committed call above; the drag added none.
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_TRUE(scene.parameters.colourMapOn);
}

// Toggling on empties the point lists and toggling again leaves mode 0. Each toggle is an undo
// step of its own, and going back through both has to restore the points as well as the mode.
TEST_F(SceneSetters, AngleModeToggledTwiceEndsAtZeroAndUndoesStepByStep)
{
    TestUtil::SceneWithParts scene(nullptr);
    // One entry in each of four lists, so that the sizes at the end show for each list separately
    // whether undo brought it back.
    scene.parameters.planePoints.push_back(Mivo::Math::Point(1.0f, 2.0f, 3.0f));
    scene.parameters.viewLinePoints.push_back(Mivo::Math::Point(4.0f, 5.0f, 6.0f));
    scene.parameters.toolPoints.push_back(Mivo::Math::Point(7.0f, 8.0f, 9.0f));
    scene.parameters.pickedPoints.push_back(Mivo::Math::GeometryObjectPoint());
    scene.ToolModes().ToggleAngleMeasurementMode();
    EXPECT_EQ(scene.parameters.toolMode, 10);
    // The points are lost at the first toggle already, so it is the first step that has to hold
    // them.
    EXPECT_TRUE(scene.parameters.planePoints.empty());
    scene.ToolModes().ToggleAngleMeasurementMode();
    EXPECT_EQ(scene.parameters.toolMode, 0);
    HistoryManager& history = HistoryManager::Instance();
    // The mode is 0 again, yet two steps are expected: the second toggle does not cancel the first
    // in the history.
    EXPECT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    // The first undo only takes back the second toggle, so the angle mode is on again.
    EXPECT_EQ(scene.parameters.toolMode, 10);
    history.Undo();
    EXPECT_EQ(scene.parameters.toolMode, 0);
    // Only the second undo, which takes back the first toggle, can bring the points back.
    EXPECT_EQ(scene.parameters.planePoints.size(), 1u);
    EXPECT_EQ(scene.parameters.viewLinePoints.size(), 1u);
    EXPECT_EQ(scene.parameters.toolPoints.size(), 1u);
    EXPECT_EQ(scene.parameters.pickedPoints.size(), 1u);
}

// With a set from the caller, the setters add their commands to it and commit nothing. Three
// setters share one set here, and the manager's count must stay at zero.
TEST_F(SceneSetters, PatternDWithACallersSetRecordsIntoItOnly)
{
    TestUtil::SceneWithParts scene(nullptr);
    AddTwoImplants(scene);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // Never handed to the manager, so the manager's undo count cannot rise unless a setter commits
    // something itself.
    HistorySet set;
    scene.DrillGuide().SelectImplant(1, &set);
    scene.ToolModes().StartToolMode24(&set);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).SetCurrentArch(scene.archMaxilla, &set));
    // The upper arch was made current one line before. The repeat answers false and must not add a
    // command, which the count of 3 below confirms.
    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).SetCurrentArch(scene.archMaxilla, &set));
    // Without a set this call answers false although the lower arch is not the current one.
    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).SetCurrentArch(scene.archMandible, nullptr));
    // One command each for the implant, the tool mode and the first arch change; the two refused
    // arch calls add nothing.
    EXPECT_EQ(set.GetCount(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Only the implant panel hears of the selection; committing is the caller's.
    EXPECT_EQ(observer.calls, (std::vector<int>{19}));
    EXPECT_EQ(scene.parameters.toolMode, 24);
}

// The toggle also asks the view to turn and to show the jaws. These requests must belong to the
// same undo step as the mode change, so that one undo takes back both.
TEST_F(SceneSetters, OverbiteToggleTurnsTheViewInsideItsOwnUndoStep)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.ToolModes().ToggleOverbiteMode();
    // An ASSERT, because the checks below read both entries. They fit the camera and jaw
    // callbacks, 5 and 9, that the table lists first for this toggle.
    ASSERT_EQ(observer.requests.size(), 2u);
    const HistorySet* step = HistoryManager::Instance().GetTopUndoSet();
    // The same pointer, not just an equal set: the view was given the very set that ended up on
    // top of the history, so what it records there is undone with the toggle.
    EXPECT_EQ(observer.requests[0].set, step);
    EXPECT_EQ(observer.requests[0].angles.x, 90.0f);
    EXPECT_EQ(observer.requests[0].angles.y, 180.0f);
    // The angles are compared exactly, while the zoom allows for rounding, since 0.6 has no exact
    // float value.
    EXPECT_FLOAT_EQ(observer.requests[0].zoom, 0.6f);
    // The second request must ask for both jaws.
    EXPECT_TRUE(observer.requests[1].upper && observer.requests[1].lower);
    // A view change committed separately would make this 2.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

} // namespace
