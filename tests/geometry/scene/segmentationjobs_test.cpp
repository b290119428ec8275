// The segmentation operations that run the contour job: the cut of the jaws with its return
// to contour editing, contours rebuilt from the brackets, the semi-automatic set-up, and
// the two small steps beside them.
#include "arches/archscenepart.h"
#include "contours/contourjobrequest.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::Contours::ToothContour;
using Mivo::Geometry::ContourJobRequest;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using TestSupport::ViewRecordingObserver;

namespace {

// What the job does with its set when it fails after recording: everything it and its
// caller recorded is undone, silently.
void RollBack(HistorySet* set)
{
    // Set before the toggle, because the toggle is what has to run silently. Toggle switches a set
    // between done and undone, so on a set that was just recorded it undoes.
    set->SetSilent(true);
    set->Toggle();
}

// A stand-in for the contour job: it writes down each run and, as the job does, records
// the stage it reaches into the run's set, or fails as told.
struct FakeContourJob
{
    // The defaults describe a success, so a test changes only the run that is to fail. The texts
    // and tooth indices are handed back in the request as given.
    struct Outcome
    {
        bool ok = true;
        bool rollBack = true; // a failure after recording (false: one that stopped at once)
        std::vector<std::wstring> errors;
        std::vector<int> failedTeeth;
    };
    Outcome contours;
    Outcome cut;
    Outcome cones;
    // One entry for each run in order, so its size tells how far the caller got.
    std::vector<ContourJobRequest> runs;

    void Install()
    {
        // The runner keeps a pointer to this object, which must outlive it. Assigning a new
        // FakeContourJob to the same variable is fine, as the address stays.
        ContourJobRequest::SetRunnerForTests([this](Geometry& scene, ContourJobRequest& request) {
            // The request is copied before any result is written to it, so the entry shows what
            // the caller asked for. Its set is kept as a bare pointer, and the tests use it only
            // to compare addresses.
            runs.push_back(request);
            // The cutting flag is looked at first, then the cones flag; a request with neither is
            // a contour run. The stages recorded below follow the same choice: 4 for the cut, 5
            // for the cones, 3 for contours.
            const Outcome& outcome = request.clipTeeth ? cut : request.addCones ? cones : contours;
            // A failure with rollBack false skips the recording, as a job that stops at once has
            // nothing in its set to undo.
            if (outcome.ok || outcome.rollBack)
                Mivo::Contours::PartOf(scene).SetSegmentationStage(request.clipTeeth  ? 4
                                                                   : request.addCones ? 5
                                                                                      : 3,
                                                                   request.set);
            // The caller learns the outcome from these three fields of the request, so they are
            // filled in on success and on failure alike.
            request.ok = outcome.ok;
            request.errors = outcome.errors;
            request.failedTeeth = outcome.failedTeeth;
            if (!outcome.ok && outcome.rollBack)
                RollBack(request.set);
        });
    }
};

// Only x differs between the points, so a restored point can be recognised by its place in the
// list: point 2 has x = 2.
GeometryObjectPoint PointAt(float x)
{
    GeometryObjectPoint p;
    p.point = Point(x, 1.0f, 2.0f);
    p.faceIndex = 3;
    return p;
}

class SegmentationJobs : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        // The runner is static and points into this fixture's job, so it has to be taken out
        // before the fixture is destroyed.
        ContourJobRequest::SetRunnerForTests(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A finished contour of picked points on each tooth; the points picked are kept beside
    // it, as the contour job keeps them.
    ToothContour* AddContour(int tooth, int points)
    {
        auto* contour = new ToothContour(&scene, tooth);
        contour->SetNameFromToothIndex(unsigned(tooth));
        for (int i = 0; i < points; ++i)
            contour->AppendPoint(PointAt(float(i)), false, nullptr);
        contour->SetFinished(true);
        // A copy of the list, taken after the last point is added. A failed cut gives the points
        // back for mending, and the tests compare the contour with what was picked.
        contour->pickedPoints = contour->points;
        // Contours are keyed by tooth index from 0. A slot is overwritten without deleting what it
        // held, so a test that reuses a tooth has to clear the map first.
        scene.toothContours[tooth] = contour;
        return contour;
    }

    GeometryObject* AddObject(int code, bool visible)
    {
        GeometryObject* object = scene.AddGeometryObject(code, L"object");
        // Adding may yield no object; the null is passed on, and the caller has to assert on it.
        if (object)
            object->GetParameters().visible = visible;
        return object;
    }

    TestUtil::SceneWithParts scene{nullptr};
    FakeContourJob job;
};

// Turns a tooth index into its FDI number, eight teeth to a quadrant: index 2 gives (0 + 1) * 10 +
// 2 + 1 = 13, and index 20 gives (2 + 1) * 10 + 4 + 1 = 35.
std::wstring SegmentationJobsFdi(int tooth)
{
    return std::to_wstring((tooth / 8 + 1) * 10 + tooth % 8 + 1);
}

TEST_F(SegmentationJobs, FailedCutReturnsToEditingTheFirstFailingToothsContour)
{
    struct Case
    {
        // The order matters: the first tooth decides which jaw is edited and which tooth becomes
        // active, so the first two cases hold the same pair the other way round.
        std::vector<int> failed;
        bool rollBack;
        int step;
    };
    const Case cases[] = {
        {{2, 20}, true, 3},  // upper tooth 13 first: the upper contours are edited
        {{20, 2}, true, 4},  // lower tooth 35 first: the lower ones
        {{2, 20}, false, 3}, // the job stopped before recording anything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failed.front());
        SCOPED_TRACE(c.rollBack);
        // Emptied before the contours of the last round are deleted, since recorded steps may
        // refer to them.
        HistoryManager::Instance().Clear();
        Geometry& s = scene;
        for (auto& entry : s.toothContours)
            delete entry.second;
        s.toothContours.clear();
        // Six points here and five on the other tooth, so that the counts below tell the two
        // contours apart.
        ToothContour* first = AddContour(c.failed[0], 6);
        ToothContour* second = AddContour(c.failed[1], 5);
        // A copy taken before the cut, to compare with after the failure and again after the undo.
        const std::vector<GeometryObjectPoint> picked = first->points;
        s.parameters.segmentationStage = 2;
        s.parameters.segmentationStep = 4;
        // The wire values and the tool mode are given known values, so that a leftover of the
        // failed cut, or a missing change of tool, shows in the checks below.
        s.parameters.wirePlacementFlag = true;
        s.parameters.secondWireFlag = false;
        s.parameters.toolMode = 0;
        const std::vector<GeometryObject*> objects = s.objects;

        // A fresh job each round drops the runs recorded before, which the count of one run below
        // relies on.
        job = FakeContourJob();
        job.cut.ok = false;
        job.cut.rollBack = c.rollBack;
        job.cut.errors = {first->GetName(), second->GetName()};
        job.cut.failedTeeth = c.failed;
        job.Install();
        ViewRecordingObserver observer;
        // The scene keeps plain pointers to its observers, and each round's observer is a local of
        // the loop body. The list is emptied here and once more at the end of the round, before
        // the observer is gone.
        s.observers.clear();
        s.AddObserver(&observer);

        // Starts with text in it, because the report has to be replaced and not added to.
        std::wstring report = L"old";
        EXPECT_FALSE(Mivo::Contours::PartOf(s).ToothSegmentation(report, nullptr));
        // The names, then what to mend, a line a tooth.
        EXPECT_EQ(report, first->GetName() + L" " + second->GetName() + L" " +
                              L"\nthe jaw could not be cut along the contour of " + SegmentationJobsFdi(c.failed[0]) +
                              L"; check that it runs round the crown's foot" +
                              L"\nthe jaw could not be cut along the contour of " + SegmentationJobsFdi(c.failed[1]) +
                              L"; check that it runs round the crown's foot");
        ASSERT_EQ(job.runs.size(), 1u) << "no cones after a failed cut";
        EXPECT_EQ(job.runs[0].title, L"Teeth segmentation...");
        EXPECT_TRUE(job.runs[0].clipTeeth && job.runs[0].commit);

        // Step 3 edits the upper contours and step 4 the lower ones, chosen by the first failed
        // tooth whatever the step was before.
        EXPECT_EQ(s.Segmentation().GetSegmentationStep(), c.step);
        EXPECT_EQ(s.Segmentation().GetSegmentationStage(), 2);
        // Both failing teeth get the points picked round them back, to be mended.
        EXPECT_EQ(first->points.size(), picked.size());
        EXPECT_FALSE(first->IsFinished());
        EXPECT_EQ(second->points.size(), 5u);
        EXPECT_FALSE(second->IsFinished());
        EXPECT_EQ(s.parameters.toolMode, 23);
        EXPECT_EQ(s.parameters.activeTooth, c.failed[0]);
        // The cut itself left nothing behind: objects, wire display and its pending check.
        EXPECT_EQ(s.objects, objects);
        EXPECT_TRUE(s.parameters.wirePlacementFlag);
        EXPECT_FALSE(s.parameters.secondWireFlag);
        // Only the last two calls are fixed; what comes before them is left open. The size is
        // asserted first because the next line counts back from the end.
        ASSERT_GE(observer.calls.size(), 2u);
        EXPECT_EQ(observer.calls[observer.calls.size() - 2], 2);
        EXPECT_EQ(observer.calls.back(), 0);

        // Only the return to editing is an undo step; undoing it gives the points back.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        // An ASSERT, since the next line reads the third point and must not run on a shorter list.
        ASSERT_EQ(first->points.size(), picked.size());
        EXPECT_EQ(first->points[2].point.x, picked[2].point.x);
        EXPECT_TRUE(first->IsFinished());
        EXPECT_EQ(s.Segmentation().GetSegmentationStep(), 4);
        s.observers.clear();
    }
}

TEST_F(SegmentationJobs, FailedConesUndoTheCutAndReportTheirOwnTexts)
{
    AddContour(0, 6);
    scene.parameters.segmentationStage = 2;
    scene.parameters.segmentationStep = 3;
    job.cones.ok = false;
    // Errors without failed teeth: there is no contour to return to, so no editing step is opened
    // and no mending line joins the report.
    job.cones.errors = {L"Tooth: 11"};
    job.Install();

    std::wstring report;
    EXPECT_FALSE(Mivo::Contours::PartOf(scene).ToothSegmentation(report, nullptr));
    EXPECT_EQ(report, L"Tooth: 11 ");
    // The cut succeeded, so the cones were asked for; that second run is the one that fails.
    ASSERT_EQ(job.runs.size(), 2u);
    EXPECT_EQ(job.runs[1].title, L"Adding cones...");
    EXPECT_TRUE(job.runs[1].addCones && job.runs[1].commit);
    // Sharing the set is what lets the failing cones take the cut back as well, because the
    // rollback toggles everything recorded in it.
    EXPECT_EQ(job.runs[1].set, job.runs[0].set) << "cut and cones are one record";
    // No failed tooth: the wizard stays where it was, the cut is gone, nothing to undo.
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 3);
    EXPECT_EQ(scene.toothContours[0]->points.size(), 6u);
    // A set that was rolled back is not put on the undo list, so the user finds no empty step
    // there.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SegmentationJobs, CutAndConesFinishTheSegmentationAsOneUndoStep)
{
    AddContour(0, 6);
    scene.parameters.segmentationStage = 2;
    scene.parameters.segmentationStep = 4;
    // Colour map, wire display and work mode start out different from what a finished segmentation
    // leaves, so each change, and later each restoring, can be seen.
    scene.parameters.colourMapOn = true;
    scene.parameters.colourMapMode = 2;
    scene.parameters.wirePlacementFlag = true;
    scene.parameters.secondWireFlag = false;
    scene.mode = 1;
    job.Install();
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);

    std::wstring report;
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).ToothSegmentation(report, nullptr));
    EXPECT_TRUE(report.empty());
    // The stage comes from the cones run, the step from the code that called the job.
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 5);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 7);
    EXPECT_EQ(scene.mode, 3);
    EXPECT_FALSE(scene.parameters.colourMapOn);
    EXPECT_EQ(scene.parameters.colourMapMode, 0);
    EXPECT_FALSE(scene.parameters.wirePlacementFlag);
    EXPECT_TRUE(scene.IsWireCollisionCheckPending());
    // Two view requests in a fixed order: first both jaws are asked for, then the view is set by
    // angles and zoom.
    ASSERT_EQ(observer.requests.size(), 2u);
    EXPECT_TRUE(observer.requests[0].upper && observer.requests[0].lower);
    EXPECT_TRUE(observer.requests[1].angles == Point(90.0f, 180.0f, 0.0f));
    EXPECT_FLOAT_EQ(observer.requests[1].zoom, 0.7f);

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const HistorySet* step = HistoryManager::Instance().GetTopUndoSet();
    // Comparing addresses shows that the job recorded into the same set that ended up on the undo
    // list, and the next check shows the same for the view request.
    EXPECT_EQ(job.runs[0].set, step);
    EXPECT_EQ(observer.requests[0].set, step);
    // A single undo has to bring back stage, step, colour map and wire display and also withdraw
    // the pending collision check.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 4);
    EXPECT_TRUE(scene.parameters.colourMapOn);
    EXPECT_TRUE(scene.parameters.wirePlacementFlag);
    EXPECT_FALSE(scene.IsWireCollisionCheckPending());
    EXPECT_EQ(scene.mode, 3) << "the work mode is not part of the scene record";
}

TEST_F(SegmentationJobs, CallersSetGoesOntoTheUndoListAfterASuccessfulCut)
{
    AddContour(0, 6);
    job.Install();
    ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    // Made with new and never deleted here: after a successful cut the history takes the set over.
    auto* set = new HistorySet();
    std::wstring report;
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).ToothSegmentation(report, set));
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet(), set);
    // The job gets the caller's set itself, so whatever the caller recorded in it earlier would be
    // undone in the same step.
    EXPECT_EQ(job.runs[0].set, set);
    // With a set passed in, calls 5 and 9 are the only ones let through; any other notification is
    // left to the caller.
    for (int call : observer.calls)
        EXPECT_TRUE(call == 5 || call == 9) << "the caller notifies, not " << call;
}

TEST_F(SegmentationJobs, RecreatingContoursEndsInTheEditingStepAsAtMostOneUndoStep)
{
    // The real job over a scene without brackets: nothing to build, but it succeeds.
    struct Case
    {
        // True passes no set, so the method makes its own. The commit flag has an effect only
        // then: a caller's set never reaches the undo list through this method, as the last two
        // cases show.
        bool ownSet;
        bool commit;
        int undoSteps;
    };
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownSet);
        SCOPED_TRACE(c.commit);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts s(nullptr);
        s.parameters.segmentationStage = 5;
        s.parameters.segmentationStep = 7;
        // Declared after the scene, so its commands are destroyed before the scene they refer to.
        HistorySet callers;
        EXPECT_TRUE(Mivo::Contours::PartOf(s).RecreateToothContours(c.ownSet ? nullptr : &callers, c.commit));
        EXPECT_EQ(s.Segmentation().GetSegmentationStage(), 2);
        EXPECT_EQ(s.Segmentation().GetSegmentationStep(), 3);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.undoSteps);
        if (!c.ownSet) {
            // Makes sure there is something to undo, since toggling an empty set would prove
            // nothing.
            EXPECT_GT(callers.GetCount(), 0);
            // The caller's record undoes the whole rebuild.
            callers.Toggle();
            EXPECT_EQ(s.Segmentation().GetSegmentationStage(), 5);
            EXPECT_EQ(s.Segmentation().GetSegmentationStep(), 7);
        } else if (c.undoSteps) {
            // With an own, committed set the history undoes the same rebuild in one step. Without
            // commit there is no record to go back by, so that case ends with the checks above.
            HistoryManager::Instance().Undo();
            EXPECT_EQ(s.Segmentation().GetSegmentationStage(), 5);
            EXPECT_EQ(s.Segmentation().GetSegmentationStep(), 7);
        }
    }
}

TEST_F(SegmentationJobs, RecreatingContoursAsksTheJobForAllTeethFromTheBrackets)
{
    job.Install();
    HistorySet callers;
    Mivo::Contours::PartOf(scene).RecreateToothContours(&callers, false);
    ASSERT_EQ(job.runs.size(), 1u);
    const ContourJobRequest& run = job.runs[0];
    EXPECT_EQ(run.title, L"Conturing...");
    EXPECT_TRUE(run.useBrackets && run.contourAllTeeth);
    // The flags that must stay off matter as much as the two that are on, because they would start
    // other work in the same run.
    EXPECT_FALSE(run.clipTeeth || run.addCones || run.searchContours || run.manualContour ||
                 run.checkBrackets);
    EXPECT_EQ(run.set, &callers);
    // The commit flag is handed through from the argument unchanged.
    EXPECT_FALSE(run.commit);
}

TEST_F(SegmentationJobs, RecreatingContoursAfterAFailedJobStillOpensTheEditingStep)
{
    scene.parameters.segmentationStage = 1;
    scene.parameters.segmentationStep = 0;
    // Only the contour run fails, and by the default it records first and rolls back, so the set
    // it was given holds undone commands.
    job.contours.ok = false;
    job.Install();
    // False reports the failed job, yet the scene has moved on: the caller must not take it to
    // mean that nothing changed.
    EXPECT_FALSE(Mivo::Contours::PartOf(scene).RecreateToothContours(nullptr, true));
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 3);
    // The job's rolled-back record is not part of the step, which undoes as one.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 1);
    EXPECT_EQ(scene.Segmentation().GetSegmentationStep(), 0);
    // Redo must lead to the editing step again and not to anything the failed job recorded and
    // took back.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
}

TEST_F(SegmentationJobs, PreviousRequiredStepIsTheLastRequiredStepBelowTheCurrentOne)
{
    // The required steps in rising order; the result is the largest one strictly below the current
    // step, or 0.
    const std::vector<int32_t> required = {100, 300, 600};
    struct Case
    {
        std::vector<int32_t> steps;
        int32_t current;
        int32_t expected;
    };
    // The edges are the point of the list: 100 is not below itself and gives 0, 101 gives 100, 300
    // gives 100, a step past the end gives 600, and an empty list gives 0.
    const Case cases[] = {
        {required, 50, 0},    {required, 100, 0},    {required, 101, 100}, {required, 300, 100},
        {required, 450, 300}, {required, 1000, 600}, {{}, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        HistoryManager::Instance().Clear();
        TestUtil::SceneWithParts s(nullptr);
        s.parameters.setupSteps = c.steps;
        // Both ends start on the same step, and both have to arrive at the same target.
        s.initialNamedMatrix = c.current;
        s.finalNamedMatrix = c.current;
        s.parameters.colourMapOn = true;
        s.parameters.colourMapMode = 1;
        ViewRecordingObserver observer;
        s.AddObserver(&observer);
        Mivo::Arches::PartOf(s).PreviousRequiredStep();
        EXPECT_EQ(s.initialNamedMatrix, c.expected);
        EXPECT_EQ(s.finalNamedMatrix, c.expected);
        EXPECT_FALSE(s.parameters.colourMapOn);
        EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
        // Holds for a result of 0 too: the move, and the colour map being switched off with it,
        // make one step in each case.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(s.initialNamedMatrix, c.current);
        EXPECT_EQ(s.finalNamedMatrix, c.current);
        EXPECT_TRUE(s.parameters.colourMapOn);
        // The observer is destroyed before the scene, so its pointer is taken out of the list
        // first.
        s.observers.clear();
    }
}

TEST_F(SegmentationJobs, StoredVisibilityTakesEveryObjectsVisibleFlag)
{
    GeometryObject* shown = AddObject(0x0000, true);
    GeometryObject* hidden = AddObject(0x10000, false);
    ASSERT_TRUE(shown && hidden);
    // Each flag starts as the opposite of what it should become, so an object that is passed over
    // fails the check.
    shown->GetParameters().spareFlag = false;
    hidden->GetParameters().spareFlag = true;
    scene.Visibility().UpdateStoredVisibility();
    EXPECT_TRUE(shown->GetParameters().spareFlag);
    EXPECT_FALSE(hidden->GetParameters().spareFlag);
}

TEST_F(SegmentationJobs, SemiAutomaticSetupRunsItsStepsAndCannotBeUndone)
{
    struct Case
    {
        const char* name;
        bool fake; // the stand-in job (false: the real one, which finds no contours to cut)
        bool cutOk;
        int stage; // where the segmentation stands afterwards
    };
    const Case cases[] = {
        {"cut and cones succeed", true, true, 5},
        {"the cut fails on tooth 35", true, false, 2},
        {"real job, nothing to cut", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        ContourJobRequest::SetRunnerForTests(nullptr);
        job = FakeContourJob();
        if (c.fake) {
            // The contour and cones outcomes keep their default success, so the cut alone decides
            // between the first two cases.
            job.cut.ok = c.cutOk;
            job.cut.errors = {L"Tooth: 35"};
            job.cut.failedTeeth = {20};
            job.Install();
        }
        TestUtil::SceneWithParts s(nullptr);
        // This flag and the display values below are set to on, so that the run has to switch them
        // off itself.
        s.parameters.segmentationStepFlag = true;
        s.showArches = 1;
        s.curvesShown = 1;
        s.curvesGlobalScope = 1;
        s.setupCurvesShown = 1;
        // The two remainders differ only in the bit 0x10000, which marks the lower jaw. The tooth
        // is there to show that hiding the remainders leaves other objects visible.
        GeometryObject* upperRemainder = s.AddGeometryObject(0x0700, L"upper");
        GeometryObject* lowerRemainder = s.AddGeometryObject(0x10700, L"lower");
        GeometryObject* tooth = s.AddGeometryObject(0x0B00, L"Tooth: 11");
        ASSERT_TRUE(upperRemainder && lowerRemainder && tooth);
        // Starts false while the object is visible. It can be true at the end only if visibility
        // was stored before the remainder was hidden, so the order of those two steps is tested
        // too.
        upperRemainder->GetParameters().spareFlag = false;

        Mivo::Contours::PartOf(s).StartSemiAutomaticSetup(1, 2);

        if (c.fake) {
            // An ASSERT, because the next lines read the first two runs.
            ASSERT_GE(job.runs.size(), 2u);
            EXPECT_EQ(job.runs[0].title, L"Conturing...");
            EXPECT_EQ(job.runs[1].title, L"Teeth segmentation...");
            // Contours, cut and cones make three runs; a failed cut stops before the cones and
            // leaves two.
            EXPECT_EQ(job.runs.size(), c.cutOk ? 3u : 2u);
        }
        // The redo list is checked as well, so that nothing recorded on the way can be stepped
        // through in either direction.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0);
        EXPECT_EQ(s.Segmentation().GetSegmentationStage(), c.stage);
        // The step is the same whether or not the cut worked; the stage alone tells the cases
        // apart.
        EXPECT_EQ(s.Segmentation().GetSegmentationStep(), 8);
        EXPECT_EQ(s.mode, 3);
        EXPECT_FALSE(s.Segmentation().GetSegmentationStepFlag());
        EXPECT_NE(s.setupTabVisible, 0);
        EXPECT_EQ(s.GetNames().size(), 2u) << "only the initial named matrices";
        EXPECT_TRUE(s.AreBracketsShownOnWires());
        EXPECT_EQ(s.AreBracketsShown(), c.stage == 5) << "brackets are shown on finished teeth only";
        EXPECT_NE(Mivo::Arches::PartOf(s).bracketsOnArchShown, 0);
        EXPECT_FALSE(upperRemainder->GetVisibleFlag());
        EXPECT_FALSE(lowerRemainder->GetVisibleFlag());
        EXPECT_TRUE(tooth->GetVisibleFlag());
        // The visibility stored before the remainders were hidden.
        EXPECT_TRUE(upperRemainder->GetParameters().spareFlag);
        // All four were set to 1 before the run, so the sum shows in one check that each was
        // cleared.
        EXPECT_EQ(s.showArches + s.curvesShown + s.curvesGlobalScope + s.setupCurvesShown, 0);
    }
}

} // namespace
