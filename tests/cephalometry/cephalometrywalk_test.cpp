// The tracing's records and its walk through the landmarks: copies, look-ups, list edits,
// the four notifications to the owning scene, and the steps with their undo.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "support/scenewithparts.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::Point;

// Landmarks by kind: 'h' by hand, 'c' constructed; upper case already placed.
void AppendLandmarks(Cephalometry& tracing, const char* kinds)
{
    // Ids equal indexes here. Both arguments of a constructed landmark name landmark 0, which in
    // "cch" is the landmark itself; the walk does not mind, since those cases expect it to pass
    // over such landmarks all the same.
    for (int i = 0; kinds[i]; ++i) {
        auto* landmark = new CephalometryPoint;
        landmark->id = i;
        landmark->function = (kinds[i] == 'c' || kinds[i] == 'C') ? 2 : 0;
        landmark->arg1 = 0;
        landmark->arg2 = 0;
        landmark->placed = kinds[i] == 'H' || kinds[i] == 'C';
        // Each landmark gets its own position, (0, i, 2i), so a test can tell which one it sees
        // and whether undo brought it back: landmark 2 is at (0, 2, 4).
        landmark->position = Point(0, float(i), float(2 * i));
        tracing.AppendPoint(landmark);
    }
}

std::vector<bool> PlacedStates(const Cephalometry& tracing)
{
    std::vector<bool> placed;
    for (const CephalometryPoint* landmark : tracing.landmarks)
        placed.push_back(landmark->placed);
    return placed;
}

// Records the panel's notifications with their values beside the callback numbers.
class PanelObserver : public TestSupport::RecordingGeometryObserver
{
public:
    std::vector<int> panel;
    // The base class still gets the call, so its number stays in the common list and the order
    // against the other callbacks can be checked.
    void OnLandmarkPreview(int32_t value) override
    {
        RecordingGeometryObserver::OnLandmarkPreview(value);
        panel.push_back(value);
    }
};

// A study whose first scene has one X-ray picture carrying a tracing.
class TracedPicture : public ::testing::Test
{
protected:
    // The chain from study to scene, picture and tracing has to be complete: an edit is recorded
    // for undo only when the tracing can be named through its picture. The history is one instance
    // for the whole process, so entries of earlier tests are dropped first.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene = study.GetGeometry(0);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        scene->GetParameters().xRayIndex = 0;
        tracing = new Cephalometry(scene);
        // The picture takes the tracing and the scene took the picture, so the fixture keeps plain
        // pointers and deletes neither.
        picture->SetCephalometry(tracing);
        scene->AddObserver(&observer);
    }
    // Runs before the members are destroyed, so the undo records go while the study they refer to
    // still exists. It also leaves the shared history empty for tests that expect an undo count of
    // 0.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Mivo::Studies::Study study{true};
    Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Cephalometry* tracing = nullptr;
    PanelObserver observer;
};

} // namespace

TEST(CephalometryModel, NewTracingAccessorsAndListEdits)
{
    Cephalometry tracing(nullptr);
    // With no landmarks there is nothing left to place, so an empty tracing counts as complete
    // although its walk has not begun.
    EXPECT_TRUE(tracing.IsComplete());
    EXPECT_EQ(tracing.GetCurrentPointIndex(), -1);
    // An unknown id does not give -1: the empty list answers 0. A caller has to check the index
    // before using it.
    EXPECT_EQ(tracing.IndexOfPoint(7), 0);
    EXPECT_EQ(tracing.GetCurrentHelpLineName(), L"");
    AppendLandmarks(tracing, "Hhc");
    EXPECT_FALSE(tracing.IsComplete());
    // This look-up goes by id and GetPointByIndex by position in the list. They agree only because
    // the helper numbers the landmarks in order.
    EXPECT_EQ(tracing.GetPoint(2), tracing.landmarks[2]);
    EXPECT_EQ(tracing.GetPoint(3), nullptr);
    EXPECT_EQ(tracing.GetPointByIndex(-1), nullptr);
    EXPECT_EQ(tracing.IndexOfPoint(1), 1);
    EXPECT_TRUE(tracing.IsPointPlaced(0));
    EXPECT_FALSE(tracing.IsPointPlaced(1));
    EXPECT_FALSE(tracing.IsPointPlaced(9));
    EXPECT_EQ(tracing.GetLineByIndex(0), nullptr);
    EXPECT_EQ(tracing.GetFunctionByIndex(0), nullptr);
    EXPECT_EQ(tracing.GetHelpPicture(0), nullptr);

    CephalometryPoint* first = tracing.landmarks[0];
    CephalometryPoint* last = tracing.landmarks[2];
    // Index 3 is one past the end. One bad index cancels the whole swap.
    tracing.SwapPoints(0, 3); // out of range: nothing
    EXPECT_EQ(tracing.landmarks[0], first);
    tracing.SwapPoints(0, 2);
    EXPECT_EQ(tracing.landmarks[0], last);
    EXPECT_EQ(tracing.landmarks[2], first);
    tracing.AppendPoint(nullptr);
    EXPECT_EQ(tracing.landmarks.size(), 3u);

    auto* f0 = new Mivo::Cephalometry::CephalometryFunction;
    auto* f1 = new Mivo::Cephalometry::CephalometryFunction;
    // The tracing owns appended functions from here on, so the test does not delete them.
    tracing.AppendFunction(f0);
    tracing.AppendFunction(f1);
    tracing.SwapFunctions(0, 1);
    EXPECT_EQ(tracing.functions[0], f1);
    tracing.AppendLine(new Mivo::Cephalometry::CephalometryLine);
    // Removing hands the record back, and the caller must delete it. A bad index gives null, as
    // with RemoveFunction(5) below.
    delete tracing.RemoveLine(0);
    EXPECT_TRUE(tracing.lines.empty());
    EXPECT_EQ(tracing.RemoveFunction(5), nullptr);

    // A removed landmark is the caller's: destroying the tracing leaves it alone.
    std::unique_ptr<CephalometryPoint> removed;
    {
        // The inner block destroys the tracing before the removed landmark is read. If the tracing
        // still held it, the read would touch freed memory and the unique_ptr would delete it a
        // second time.
        Cephalometry other(nullptr);
        AppendLandmarks(other, "hh");
        removed.reset(other.RemovePoint(0));
        EXPECT_EQ(other.landmarks.size(), 1u);
    }
    EXPECT_EQ(removed->id, 0);
}

// The source gets values that differ from the defaults, so each check can tell a copied member
// from one that starts afresh.
TEST(CephalometryModel, CopyKeepsTheTracingButNotTheDisplayState)
{
    TestUtil::SceneWithParts scene(nullptr);
    // On the heap, so that it can be destroyed before the copy is examined.
    std::unique_ptr<Cephalometry> source(new Cephalometry(&scene));
    source->name = L"Lateral";
    source->diagnosis = L"Class II";
    source->useR = true;
    AppendLandmarks(*source, "HhC");
    source->SetCurrentPointIndex(1);
    source->AppendLine(new Mivo::Cephalometry::CephalometryLine);
    source->AppendFunction(new Mivo::Cephalometry::CephalometryFunction);
    source->helpPictures.push_back(new QImage(4, 3, QImage::Format_RGB32));
    auto* contour = new CephalometryContour(source.get());
    contour->points.resize(2);
    contour->points[1].point = Point(0, 5, 6);
    contour->parameters.centre = Point(0, 1, 1);
    // Differs from the 7 expected in the copy; with 7 here the check could not tell a reset from a
    // copy.
    contour->radius = 3.0f;
    source->contours.push_back(contour);
    source->helpLines.push_back(new Mivo::Cephalometry::CephalometryHelpLine(source.get()));
    // The pair and the matrix below are display state: the copy must have (0, 0) and a default
    // matrix instead.
    source->SetHelpLinePair({1, 1});
    source->placementMatrix.Translate(1, 2, 3);
    source->currentContourIndex = 0;

    Cephalometry copy(*source);
    // A record shared by mistake would now dangle and show up in the checks below, above all under
    // a sanitizer.
    source.reset(); // the copy owns everything it has
    // The scene is the exception to the deep copy: both tracings point to the same one, and
    // neither owns it.
    EXPECT_EQ(copy.GetGeometry(), &scene);
    EXPECT_EQ(copy.name, L"Lateral");
    EXPECT_EQ(copy.diagnosis, L"Class II");
    EXPECT_FALSE(copy.useR);
    EXPECT_EQ(copy.GetCurrentPointIndex(), 1);
    ASSERT_EQ(copy.landmarks.size(), 3u);
    EXPECT_EQ(PlacedStates(copy), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(copy.landmarks[2]->position, Point(0, 2, 4));
    EXPECT_EQ(copy.lines.size(), 1u);
    EXPECT_EQ(copy.functions.size(), 1u);
    ASSERT_EQ(copy.helpPictures.size(), 1u);
    EXPECT_EQ(copy.helpPictures[0]->size(), QSize(4, 3));
    EXPECT_TRUE(copy.helpLines.empty());
    EXPECT_EQ(copy.GetHelpLinePair(), (std::pair<int32_t, int32_t>(0, 0)));
    EXPECT_EQ(copy.placementMatrix, Mivo::Math::Matrix());
    ASSERT_EQ(copy.contours.size(), 1u);
    // A contour keeps a pointer to its tracing. Copied unchanged, it would lead to the source,
    // which is already destroyed.
    EXPECT_EQ(copy.contours[0]->GetOwner(), &copy);
    EXPECT_EQ(copy.contours[0]->points[1].point, Point(0, 5, 6));
    EXPECT_EQ(copy.contours[0]->parameters.centre, Point(0, 1, 1));
    EXPECT_EQ(copy.contours[0]->radius, 7.0f) << "the handle starts afresh";
}

// Stepping forward passes over constructed landmarks, marking them as placed, and over those
// already placed by hand. Stepping back goes to the nearest landmark placed by hand and clears its
// mark so it can be clicked again.
TEST(CephalometryWalk, NextStepPreviousStepAndSelectPoint)
{
    struct Case
    {
        // In "HHCh" from 3, the step back skips constructed landmark 2, stops at 1 and clears it:
        // true, false, true, false. In "cch" only constructed landmarks lie behind, so the walk
        // returns to -1, while from index 0 in "hh" it stays where it is.
        const char* kinds;
        int current;
        bool forward;
        int next;
        std::vector<bool> placed;
    } cases[] = {
        {"Hcch", 0, true, 3, {true, true, true, false}},
        {"HccH", 0, true, 4, {true, true, true, true}},
        // From the last landmark the walk ends without looking at it.
        {"hhc", 2, true, 3, {false, false, false}},
        {"hhch", 3, false, 1, {false, false, true, false}},
        {"HHCh", 3, false, 1, {true, false, true, false}},
        {"cch", 2, false, -1, {true, true, false}},
        {"hh", 0, false, 0, {false, false}},
        {"HH", 2, false, 1, {true, false}},
        {"", -1, false, -1, {}},
    };
    for (const Case& c : cases) {
        Cephalometry tracing(nullptr); // without an owner nothing is told, nothing crashes
        AppendLandmarks(tracing, c.kinds);
        tracing.SetCurrentPointIndex(c.current);
        if (c.forward)
            tracing.NextStep(nullptr, true);
        else
            tracing.PreviousStep(nullptr, true);
        EXPECT_EQ(tracing.GetCurrentPointIndex(), c.next) << c.kinds << " from " << c.current;
        EXPECT_EQ(PlacedStates(tracing), c.placed) << c.kinds << " from " << c.current;
    }

    Cephalometry tracing(nullptr);
    AppendLandmarks(tracing, "HHH");
    // The index is held between -1, before the start, and the number of landmarks, the completed
    // walk. So 8 becomes 3, and no landmark loses its mark.
    tracing.SelectPoint(3 + 5, nullptr, true);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 3);
    EXPECT_EQ(PlacedStates(tracing), (std::vector<bool>{true, true, true}));
    // Selecting a landmark reopens that one only; those after it keep their marks.
    tracing.SelectPoint(1, nullptr, true);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 1);
    EXPECT_EQ(PlacedStates(tracing), (std::vector<bool>{true, false, true}));
    tracing.SelectPoint(-4, nullptr, false);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), -1);
    // Recording is asked for, yet the edit is made without an undo entry.
    tracing.SetPointPosition(0, Point(0, 1, 1), nullptr, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "no picture names an owner-less tracing";
}

TEST_F(TracedPicture, TheFourNotificationsReachTheScene)
{
    AppendLandmarks(*tracing, "HcchH");
    tracing->SetCurrentPointIndex(0);
    // Setting up may notify as well, so the list is emptied right before the step under test.
    observer.calls.clear();
    tracing->NextStep(nullptr, false);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    EXPECT_EQ(observer.panel, (std::vector<int>{1})) << "the help picture follows the landmark";
    // The panel call, 17, comes before 15. Landmarks 1 and 2 are constructed and passed over, and
    // the step still notifies once, not once for each landmark.
    EXPECT_EQ(observer.calls, (std::vector<int>{17, 15}));

    observer.calls.clear();
    observer.panel.clear();
    tracing->SetCurrentPointIndex(3);
    // Landmark 4 is already placed, so the walk runs from 3 to 5, the end. No landmark is current
    // then, and only 15 is sent.
    tracing->NextStep(nullptr, false); // complete: no panel call
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 5);
    EXPECT_EQ(observer.calls, (std::vector<int>{15}));

    observer.calls.clear();
    tracing->SetPointPosition(0, Point(0, 3, 3), nullptr, false);
    // The order is part of the expectation: 2, then 1, then 15. Placing a landmark does not call
    // the panel.
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 1, 15}));
    observer.calls.clear();
    tracing->NotifyChanged();
    EXPECT_EQ(observer.calls, (std::vector<int>{17}));
    // The panel list was last cleared before the completing step, so this single 0 also shows that
    // neither that step nor the new position reached the panel. A step to another landmark sends
    // 1.
    EXPECT_EQ(observer.panel, (std::vector<int>{0}));
}

TEST_F(TracedPicture, AClickAndItsUndoAreOneStep)
{
    AppendLandmarks(*tracing, "hhch");
    tracing->SelectPoint(1, nullptr, false);
    // As the scene places a landmark: position and step in one set.
    auto* set = new HistorySet;
    // The position is recorded before the step. Both go into the caller's set, so nothing reaches
    // the history until the set is added.
    tracing->SetPointPosition(1, Point(0, 7, 8), set, true);
    tracing->NextStep(set, true);
    // The history takes the set over; the test must not delete it.
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    EXPECT_TRUE(tracing->landmarks[1]->placed);
    // Landmark 2 is constructed, and the step marked it on the way from 1 to 3.
    EXPECT_TRUE(tracing->landmarks[2]->placed);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    // One undo takes back both parts: the walk returns from 3 to 1, and landmark 1 loses its mark
    // and goes from (0, 7, 8) back to its first position (0, 1, 2).
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 1);
    EXPECT_FALSE(tracing->landmarks[1]->placed);
    EXPECT_EQ(tracing->landmarks[1]->position, Point(0, 1, 2));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    EXPECT_EQ(tracing->landmarks[1]->position, Point(0, 7, 8));
}

TEST_F(TracedPicture, StartTracingIsUndoneWhole)
{
    AppendLandmarks(*tracing, "HCHh");
    // Hidden beforehand, so the check below can see that starting a tracing shows the landmark
    // again.
    tracing->landmarks[0]->showIt = false;
    tracing->SetCurrentPointIndex(3);
    auto* set = new HistorySet;
    tracing->StartTracing(set);
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 0);
    // The constructed landmark is cleared as well; the walk will mark it again when it passes.
    EXPECT_EQ(PlacedStates(*tracing), (std::vector<bool>(4, false)));
    EXPECT_TRUE(tracing->landmarks[0]->showIt);
    // It stood at (0, 2, 4): starting a tracing wipes positions, not just marks, so undo has to
    // bring back both.
    EXPECT_EQ(tracing->landmarks[2]->position, Point(0, 0, 0));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    EXPECT_EQ(PlacedStates(*tracing), (std::vector<bool>{true, true, true, false}));
    // Landmarks at different places catch an undo that restores positions in the wrong order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tracing->landmarks[size_t(i)]->position, Point(0, float(i), float(2 * i)));
}

TEST_F(TracedPicture, PreviousStepIsUndone)
{
    AppendLandmarks(*tracing, "HHCh");
    tracing->SetCurrentPointIndex(3);
    // Without a set from the caller, the step makes its own undo entry, so Undo works below with
    // no AddSet.
    tracing->PreviousStep(nullptr, true);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 1);
    EXPECT_FALSE(tracing->landmarks[1]->placed);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3);
    // The step back had cleared this mark, so undo must restore it together with the index.
    EXPECT_TRUE(tracing->landmarks[1]->placed);
}
