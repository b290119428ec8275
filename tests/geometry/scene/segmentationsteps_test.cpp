// Wizard steps, the active tooth, the standard orientations and the active bracket turn the
// views through the scene's observers.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourscenepart.h"
#include "geometry/geometry.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using TestSupport::ViewRecordingObserver;
using TestSupport::ViewRequest;

namespace {

// Drives a scene through the wizard step, tooth, orientation and bracket setters and compares what
// a recording observer collected with expected values. Its `requests` hold the view changes with
// their history set; its `calls` hold the order of callback codes, including notifications that
// carry no view. An observer sees only what happens after AddObserver, so the place of that call
// decides what is counted. The undo list and the settings are singletons shared between tests, so
// the fixture empties the list before and after a test and puts the auto-rotation switch back to
// false.
class SceneViews : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().autoRotateModelBracket = false;
    }
};

// EXPECT_FLOAT_EQ allows only 4 ULPs, so an equal turn written differently, such as -180 for 180,
// fails: expected angles must be given just as the scene sends them.
void ExpectAngles(const ViewRequest& r, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(r.angles.x, x);
    EXPECT_FLOAT_EQ(r.angles.y, y);
    EXPECT_FLOAT_EQ(r.angles.z, z);
}

// Null as the set makes the step create its own undo entry and send its notifications; a new scene
// per row keeps one step from building on another.
TEST_F(SceneViews, EachSegmentationStepSetsStageJawsAndCameraAsOneStep)
{
    struct Step
    {
        int step;
        int stage;
        bool upper;
        bool lower;
        float x, y, z;
    };
    // Steps 1, 3 and 5 show the upper jaw alone at x = 180, steps 2, 4 and 6 the lower jaw alone
    // at x = 0, and step 7 both at x = 90. The stage moves more slowly than the step: 1 to 4 share
    // stage 2, 5 and 6 share stage 3, and 7 goes to stage 5.
    const Step steps[] = {
        {1, 2, true, false, 180.0f, 180.0f, 0.0f}, {2, 2, false, true, 0.0f, 180.0f, 0.0f},
        {3, 2, true, false, 180.0f, 180.0f, 0.0f}, {4, 2, false, true, 0.0f, 180.0f, 0.0f},
        {5, 3, true, false, 180.0f, 180.0f, 0.0f}, {6, 3, false, true, 0.0f, 180.0f, 0.0f},
        {7, 5, true, true, 90.0f, 180.0f, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.step);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts scene(nullptr);
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        Mivo::Contours::PartOf(scene).SetSegmentationStep(s.step, nullptr);
        EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), s.stage);
        EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), s.step);
        EXPECT_EQ(scene.mode, 3);
        // Jaw visibility (callback 9) must come first and the camera (callback 5) second. Further
        // requests may follow, so only a lower bound is asserted before indexing.
        ASSERT_GE(observer.requests.size(), 2u);
        EXPECT_EQ(observer.requests[0].callback, 9);
        EXPECT_EQ(observer.requests[0].upper, s.upper);
        EXPECT_EQ(observer.requests[0].lower, s.lower);
        EXPECT_EQ(observer.requests[1].callback, 5);
        ExpectAngles(observer.requests[1], s.x, s.y, s.z);
        EXPECT_FLOAT_EQ(observer.requests[1].zoom, 0.7f);
        EXPECT_TRUE(observer.requests[1].centre == Point(0.0f, 0.0f, 0.0f));
        // Has to be read before the Undo below, which takes this set off the top of the undo list.
        const Mivo::History::HistorySet* step = HistoryManager::Instance().GetTopUndoSet();
        for (const ViewRequest& r : observer.requests)
            EXPECT_EQ(r.set, step) << "every view change belongs to the step";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // The last two calls are the notifications of the step.
        ASSERT_GE(observer.calls.size(), 2u);
        EXPECT_EQ(observer.calls[observer.calls.size() - 2], 2);
        EXPECT_EQ(observer.calls.back(), 0);
        // One Undo takes back stage and step together, to the 0 of a new scene.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 0);
        EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 0);
        // The recorded commands refer to the scene, which is destroyed at the end of this pass, so
        // they are dropped first.
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneViews, StepOneVisitsTheUpperTeethInArchOrderAndStepEightStartsTheSetup)
{
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Contours::PartOf(scene).SetSegmentationStep(1, nullptr);
    // Runs from index 7 down to 0, then jumps to 8 and climbs to 15, so the list follows the arch
    // from one end to the other. The active tooth becomes 7, the first entry.
    const std::vector<int32_t> upper = {7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(scene.contourTeethOrder, upper);
    EXPECT_EQ(scene.parameters.activeTooth, 7);
    EXPECT_EQ(scene.parameters.toolMode, 23);
    // Step 1 left an undo entry; without this the final count of 1 would include it.
    HistoryManager::Instance().Clear();

    // Step 8 comes after the teeth are cut (stage 5), when no tooth is visited any more.
    TestUtil::SceneWithParts setup(nullptr);
    // Written straight into the parameters, so the preparation itself adds no undo entry and no
    // callback.
    setup.parameters.segmentationStage = 5;
    ViewRecordingObserver observer;
    setup.AddObserver(&observer);
    Mivo::Contours::PartOf(setup).SetSegmentationStep(8, nullptr);
    EXPECT_TRUE(setup.parameters.setupMoveEnabled);
    EXPECT_EQ(setup.Segmentation().GetSegmentationStage(), 5);
    // Step 8 turns no camera and switches no jaw: only the codes 2 and 0 arrive, the same closing
    // pair as after steps 1 to 7.
    EXPECT_TRUE(observer.requests.empty());
    EXPECT_EQ(setup.GetNames().size(), 2u);
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 0}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// Given a set, the step records into it and leaves adding it to the history to the caller. So the
// undo count stays 0 and the codes 2 and 0 do not come, while the view callbacks 5 and 9 still do
// and carry that set.
TEST_F(SceneViews, StepWithTheCallersSetRaisesNoNotificationAndLeavesTheUndoList)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    Mivo::History::HistorySet set;
    Mivo::Contours::PartOf(scene).SetSegmentationStep(2, &set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    for (int call : observer.calls)
        EXPECT_TRUE(call == 5 || call == 9) << call;
    for (const ViewRequest& r : observer.requests)
        EXPECT_EQ(r.set, &set);
    // The loops above would also pass on empty lists; this shows that commands were recorded.
    EXPECT_GT(set.GetCount(), 0);
}

// The three calls share one observer that is not emptied between them, and the undo count of 3 at
// the end is one entry per call.
TEST_F(SceneViews, ActiveToothShowsItsJawAndAtLaterStagesEndsPicking)
{
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    Mivo::Contours::PartOf(scene).SetActiveTooth(40, nullptr);
    EXPECT_EQ(scene.parameters.activeTooth, 40);
    EXPECT_TRUE(observer.requests.empty());
    EXPECT_EQ(observer.calls, (std::vector<int>{1, 2}));

    // A tool and a picked tooth are preset to show that stage 3 leaves them alone: tooth 20 only
    // brings up the lower jaw.
    scene.parameters.segmentationStage = 3;
    scene.parameters.toolMode = 23;
    scene.parameters.pickedTooth = 4;
    Mivo::Contours::PartOf(scene).SetActiveTooth(20, nullptr);
    EXPECT_EQ(scene.parameters.toolMode, 23);
    EXPECT_EQ(scene.parameters.pickedTooth, 4);
    ASSERT_EQ(observer.requests.size(), 1u);
    EXPECT_FALSE(observer.requests[0].upper);
    EXPECT_TRUE(observer.requests[0].lower);

    // At stage 5 the same call ends picking: the tool mode falls to 0 and the picked tooth to
    // 99999, the value also used when no bracket is active.
    scene.parameters.segmentationStage = 5;
    Mivo::Contours::PartOf(scene).SetActiveTooth(3, nullptr);
    EXPECT_EQ(scene.parameters.toolMode, 0);
    EXPECT_EQ(scene.parameters.pickedTooth, 99999);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
}

TEST_F(SceneViews, StandardOrientationsTurnTheActiveViewAndOthersDoNothing)
{
    // Only the z angle depends on the kind; x = 90 and y = 180 are shared.
    const std::pair<int, float> kinds[] = {{7, -90.0f}, {10, 0.0f}, {11, 90.0f}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts scene(nullptr);
        // Preset so that the reset is visible: a standard orientation also leaves the running tool
        // and drops the plane points placed so far.
        scene.parameters.toolMode = 10;
        scene.parameters.planePoints.push_back(Point(1.0f, 1.0f, 1.0f));
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        Mivo::Contours::PartOf(scene).SetOrientation(kind.first);
        EXPECT_EQ(scene.parameters.toolMode, 0);
        EXPECT_TRUE(scene.parameters.planePoints.empty());
        // Here the camera comes first and the jaws second, the reverse of a wizard step. Only 5
        // and 9 add to `requests`, while `calls` also lists 1 and 2.
        ASSERT_EQ(observer.requests.size(), 2u);
        ExpectAngles(observer.requests[0], 90.0f, 180.0f, kind.second);
        EXPECT_FLOAT_EQ(observer.requests[0].zoom, 0.6f);
        EXPECT_TRUE(observer.requests[1].upper && observer.requests[1].lower);
        EXPECT_EQ(observer.calls, (std::vector<int>{5, 9, 1, 2}));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Clear();
    }
    // Kinds 8 and 9 change nothing that can be undone and reach no observer.
    TestUtil::SceneWithParts scene(nullptr);
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    Mivo::Contours::PartOf(scene).SetOrientation(9);
    Mivo::Contours::PartOf(scene).SetOrientation(8);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
}

// One row of expected values: x1 and x0 are the x angles of views 1 and 0, while z and the centre
// hold for both views.
struct BracketView
{
    int tooth;
    bool lingual;
    float x1, x0, z;
    Point centre;
    bool upper;
};

TEST_F(SceneViews, ActiveBracketTurnsTheFirstTwoViewsToItsTooth)
{
    // TearDown switches this off again, even when an ASSERT leaves the test early.
    Mivo::ApplicationSettings::ApplicationSettings::Instance().autoRotateModelBracket = true;
    // With n = tooth % 8, teeth 10 and 17 fit z = 180 + 15n and centre x = -3n, teeth 27 and 3 fit
    // 180 - 15n and 3n: tooth 10 has n = 2, giving 210 and -6; tooth 27 has n = 3, giving 135 and
    // 9. View 0 takes x = -90, or 90 for a lingual bracket. View 1 takes 30 for an upper and 210
    // for a lower tooth, its sign depending on jaw and side.
    const BracketView cases[] = {
        {10, false, -30.0f, -90.0f, 210.0f, Point(-6.0f, 0.0f, 0.0f), true},
        {27, true, -210.0f, 90.0f, 135.0f, Point(9.0f, 0.0f, 0.0f), false},
        {3, true, 30.0f, 90.0f, 135.0f, Point(9.0f, 0.0f, 0.0f), true},
        {17, false, 210.0f, -90.0f, 195.0f, Point(-3.0f, 0.0f, 0.0f), false},
    };
    for (const BracketView& c : cases) {
        SCOPED_TRACE(c.tooth);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts scene(nullptr);
        auto* bracket = new Mivo::Brackets::Bracket(&scene, c.tooth, 0);
        bracket->SetLingual(c.lingual);
        Mivo::Brackets::ItemsOf(scene).brackets[c.tooth] = bracket;
        // A selection is preset so that its reset to -1 can be seen.
        scene.parameters.selectedObjectType = 0x100;
        ViewRecordingObserver observer;
        scene.AddObserver(&observer);
        Mivo::Brackets::ItemsOf(scene).SetActiveBracket(c.tooth);
        EXPECT_EQ(scene.parameters.activeBracketTooth, c.tooth);
        EXPECT_EQ(scene.parameters.selectedObjectType, -1);
        EXPECT_FALSE(scene.parameters.selectionIsObject);
        // The order is fixed: callback 9 with the jaw, then camera and jaws of view 1, then camera
        // and jaws of view 0.
        ASSERT_EQ(observer.requests.size(), 5u);
        EXPECT_EQ(observer.requests[0].callback, 9);
        EXPECT_EQ(observer.requests[0].upper, c.upper);
        const ViewRequest& view1 = observer.requests[1];
        const ViewRequest& view0 = observer.requests[3];
        EXPECT_EQ(view1.callback, 7);
        EXPECT_EQ(view1.view, 1);
        ExpectAngles(view1, c.x1, 0.0f, c.z);
        EXPECT_TRUE(view1.centre == c.centre);
        EXPECT_FLOAT_EQ(view1.zoom, 1.7f);
        EXPECT_EQ(observer.requests[2].callback, 8);
        EXPECT_EQ(observer.requests[2].view, 1);
        EXPECT_EQ(observer.requests[2].upper, c.upper);
        EXPECT_EQ(observer.requests[2].lower, !c.upper);
        EXPECT_EQ(view0.view, 0);
        ExpectAngles(view0, c.x0, 0.0f, c.z);
        EXPECT_TRUE(view0.centre == c.centre);
        EXPECT_EQ(observer.requests[4].view, 0);
        EXPECT_EQ(observer.requests[4].upper, c.upper);
        EXPECT_EQ(observer.calls.back(), 2);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.parameters.activeBracketTooth, 99999);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneViews, ActiveBracketOfTheActiveToothIsNoChangeAndTogglingClearsIt)
{
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Brackets::ItemsOf(scene).brackets[5] = new Mivo::Brackets::Bracket(&scene, 5, 0);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(5);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Attached after the first activation, so `calls` must stay empty. Tooth 5 is already active
    // and 99999 is ignored, which means SetActiveBracket cannot be used to clear the active
    // bracket.
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(5);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(99999);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(observer.calls.empty());

    // Toggling the active tooth does clear it, as an undo entry of its own but without a callback.
    Mivo::Brackets::ItemsOf(scene).ToggleActiveBracket(5);
    EXPECT_EQ(scene.parameters.activeBracketTooth, 99999);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).brackets.count(6), 0u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.activeBracketTooth, 5);
}

TEST_F(SceneViews, BracketWithoutLibraryTakesTheLastOneWithItsStep)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 12, 0);
    // The index 2 is set while a library is chosen, then -1 takes the library away; the index
    // survives that, as the check after Undo shows.
    bracket->GetSettings().SetLibraryID(4);
    bracket->GetSettings().SetTorkIndex(2);
    bracket->GetSettings().SetLibraryID(-1);
    Mivo::Brackets::ItemsOf(scene).brackets[12] = bracket;
    // The last used library is static state shared by bracket settings. Setting 3 on an unrelated
    // object makes 3 the one that activation hands to the bracket.
    Mivo::Brackets::BracketSettings::ForgetLastUsedLibraryID();
    Mivo::Brackets::BracketSettings other;
    other.SetLibraryID(3);
    Mivo::Brackets::ItemsOf(scene).SetActiveBracket(12);
    EXPECT_EQ(bracket->GetLibraryID(), 3);
    // Taking over a library resets the index from 2 to 0, so Undo has to restore both values.
    EXPECT_EQ(bracket->GetTorkIndex(), 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(bracket->GetLibraryID(), -1);
    EXPECT_EQ(bracket->GetTorkIndex(), 2);
    // The static value outlives the test and TearDown does not reset it.
    Mivo::Brackets::BracketSettings::ForgetLastUsedLibraryID();
}

} // namespace
