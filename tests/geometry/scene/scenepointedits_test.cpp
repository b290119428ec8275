// Dragging picked points: which owner an element edit reaches under which panel, region
// note strokes as one undo step, tool points, registration pairs with the keep-on-object
// rule, and the cutting curve (crossing refused, centroid and tip handles, rotation).
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/placementfixture.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/measurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::SceneDragHooks;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using PlacementTest::AddBox;
using PlacementTest::ExpectPointNear;

namespace {

// One record per call of the setElementPoint hook. It keeps the hook's arguments apart from the
// scene, so a test can check both whether an edit was handed on and which element it named.
struct ElementCall
{
    // The hook fills these by position in a braced list. As all four are plain ints, a changed
    // order here would still compile and mix up kind, list, key and index.
    int kind, list, key, index;
    GeometryObjectPoint point;
};

// Holds a scene with two flat boxes as jaws, a scaled view and a hook that only logs. A test sets
// the drag state by hand, sends pointer positions through Picking() and then looks at the logged
// calls or at the scene's own points.
class ScenePointEdits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Pointer positions are scene positions times 0.05, so dividing by 0.05 leads back:
        // pointer x -0.3 meets scene x -6, and pointer y 0.2 meets scene y 4.
        view.Scale(0.05f, 0.05f, 0.05f);
        // The upper jaw left of the middle, the lower jaw right of it.
        AddBox(scene, 0, Point(-10, -10, -1), Point(-2, 10, 1));
        // The gap between x = -2 and x = 2 belongs to neither box, and both end at y = 10. Pointer
        // (0, 0.9) is scene (0, 18), which the tests use as empty space.
        AddBox(scene, 0x10000, Point(2, -10, -1), Point(10, 10, 1));
        // The hook is reached through SceneDragHooks and not through the scene, and the lambda
        // captures this fixture. It therefore has to be taken out again before the fixture is
        // destroyed.
        SceneDragHooks::setElementPoint = [this](Geometry&, int kind, int list, int key, int index,
                                                 const GeometryObjectPoint& point) {
            // The point arrives as a reference and is stored by value, so the record stays valid
            // after the hook has returned.
            calls.push_back({kind, list, key, index, point});
            return true;
        };
    }
    void TearDown() override
    {
        // Left in place, the hook would keep a pointer to a destroyed fixture and the next test
        // would call into it.
        SceneDragHooks::setElementPoint = nullptr;
        // Only the note stroke test sets this hook. Clearing it here also covers a test that an
        // ASSERT ended early, since TearDown still runs then.
        SceneDragHooks::addNoteStrokePoint = nullptr;
        // The history is one shared instance and its commands are made for a scene. It is emptied
        // here while the scene member still exists, because members are destroyed after TearDown.
        HistoryManager::Instance().Clear();
    }

    TestUtil::SceneWithParts scene{nullptr};
    Matrix view;
    std::vector<ElementCall> calls;
};

} // namespace

// Runs one identical move per table row. The rows differ only in the drag kind, the three panel
// flags and the current analysis, so a missing or extra call points to the panel rule alone.
TEST_F(ScenePointEdits, ElementPointsReachTheirOwnerOnlyUnderTheirPanel)
{
    struct Row
    {
        const char* what;
        int kind;
        uint8_t measurements, measurements2, analysis;
        bool currentAnalysis;
        // True when exactly one hook call is expected, false when there must be none.
        bool reached;
    } rows[] = {
        {"measurement, measurements panel", 1, 1, 0, 0, false, true},
        {"plane, analysis panel", 2, 0, 0, 1, false, true},
        {"measurement, no panel", 1, 0, 0, 0, false, false},
        {"tooth measurement, analysis panel", 3, 0, 0, 1, false, true},
        {"tooth measurement, measurements panel", 3, 1, 0, 0, false, false},
        {"symmetry, analysis panel", 4, 0, 0, 1, false, true},
        {"listed analysis, second measurements flag", 5, 0, 1, 0, false, true},
        {"current analysis with one", 6, 0, 1, 0, true, true},
        {"current analysis without one", 6, 0, 1, 0, false, false},
        {"current analysis, first flag only", 6, 1, 0, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this the call of an earlier row would be counted for the next one.
        calls.clear();
        scene.measurementsTabVisible = row.measurements;
        scene.measurementsTabVisible2 = row.measurements2;
        scene.analysisTabVisible = row.analysis;
        // Matters for kind 6, whose rows show two conditions: an analysis has to be current and
        // the second measurements flag has to be on. Either one alone hands nothing on.
        scene.parameters.currentAnalysis =
            row.currentAnalysis ? Mivo::Measurements::PartOf(scene).GetAnalyses().front() : nullptr;
        // The drag kind is set directly instead of by a press, so the row does not depend on what
        // a press would have grabbed.
        scene.Picking().pointDragCode = row.kind;
        // List 2, key 7 and index 1 are all different, so a swap of two of them on the way to the
        // hook shows up in the checks below.
        scene.mouseState.elementListIndex = 2;
        scene.mouseState.elementMapKey = 7;
        scene.mouseState.elementPointIndex = 1;
        scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.0f, view, 0, -2);
        // This has to be an ASSERT: the checks below read calls[0], which does not exist if the
        // expected call was not made.
        ASSERT_EQ(calls.size(), row.reached ? 1u : 0u);
        if (row.reached) {
            EXPECT_EQ(calls[0].kind, row.kind);
            EXPECT_EQ(calls[0].list, 2);
            EXPECT_EQ(calls[0].key, 7);
            EXPECT_EQ(calls[0].index, 1);
            EXPECT_EQ(calls[0].point.typeCode, 0);
            // Pointer x -0.3 divided by the scale 0.05 gives -6, inside the upper jaw's range from
            // -10 to -2.
            EXPECT_NEAR(calls[0].point.point.x, -6.0f, 1e-3f);
        }
    }
    // Over empty space nothing is handed on.
    calls.clear();
    // The panel that kind 1 needs is switched on, so a missing surface is the only reason left for
    // the hook to stay silent.
    scene.measurementsTabVisible = 1;
    scene.Picking().pointDragCode = 1;
    scene.Picking().MoveGeometryObjectPoint(0.0f, 0.9f, view, 0, -2);
    EXPECT_TRUE(calls.empty());
}

// Builds a macro with one step, gives the step its two points through the normal picking path and
// then drags the second. The point is read back from the step itself, since this kind of drag does
// not pass through the logging hook.
TEST_F(ScenePointEdits, TheRunningMacroStepsPointFollowsThePointerWhileItsPageIsShown)
{
    Mivo::Measurements::Macro* macro = Mivo::Measurements::PartOf(scene).GetMacroRecord();
    ASSERT_NE(macro, nullptr);
    macro->NewProgram(L"Program");
    macro->AddItem({L"Width", 0}); // a free distance; the scene picks for the step (mode 24)
    // This flag stands for the macro's page. It is on while the points are picked, switched off
    // for the move that must fail, and on again for the one that must work.
    scene.measurementsTabVisible2 = 1;
    // Two clicks on the upper jaw give the step its two points.
    for (float x : {-0.4f, -0.2f}) {
        GeometryObjectPoint picked;
        // Pointer x -0.4 and -0.2 give scene x -8 and -4. The order of the clicks decides the
        // index: the first becomes point 0, the second point 1.
        ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(x, 0.0f, view, &picked, 0, -2));
        ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(picked));
    }
    Mivo::Measurements::Measurement* step = macro->GetCurrentMeasurement();
    ASSERT_NE(step, nullptr);
    Point second;
    ASSERT_TRUE(step->GetPoint(1, second));
    // The starting value for the drag: -0.2 / 0.05 = -4. The move with the page hidden must leave
    // exactly this.
    EXPECT_NEAR(second.x, -4.0f, 1e-3f);

    // A drag of the step's second point (drag kind 12) moves it to the mesh under the pointer,
    // without the element hook of the parts' lists; off the page it stays.
    scene.Picking().pointDragCode = 12;
    // Index 1 names the second point, the one that was picked at x = -4.
    scene.mouseState.elementPointIndex = 1;
    scene.measurementsTabVisible2 = 0;
    scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.0f, view, 0, -2);
    ASSERT_TRUE(step->GetPoint(1, second));
    EXPECT_NEAR(second.x, -4.0f, 1e-3f);
    scene.measurementsTabVisible2 = 1;
    // The same move as the one above. Only the page flag has changed, so the step from -4 to -6 is
    // due to that flag.
    scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.0f, view, 0, -2);
    ASSERT_TRUE(step->GetPoint(1, second));
    EXPECT_NEAR(second.x, -6.0f, 1e-3f);
    Point first;
    ASSERT_TRUE(step->GetPoint(0, first));
    // The undragged point must still be at -0.4 / 0.05 = -8, which shows that the index was
    // respected.
    EXPECT_NEAR(first.x, -8.0f, 1e-3f);
    // Over empty space the point stays where it was.
    scene.Picking().MoveGeometryObjectPoint(0.0f, 0.9f, view, 0, -2);
    ASSERT_TRUE(step->GetPoint(1, second));
    EXPECT_NEAR(second.x, -6.0f, 1e-3f);
    // The logging hook was installed the whole time, so an empty list proves that the macro step
    // was moved by another route.
    EXPECT_TRUE(calls.empty());
}

// Covers the route taken when no hook is set: the press records the element, the moves change the
// point in place and one undo restores it. The same sequence runs for a measurement and for a
// guide line.
TEST_F(ScenePointEdits, WithoutAHookTheDraggedPointItselfMovesAndOneUndoPutsItBack)
{
    SceneDragHooks::setElementPoint = nullptr;
    scene.measurementsTabVisible = 1;
    auto* distance = new Mivo::Measurements::PointToPointMeasurement(&scene);
    Mivo::Measurements::PartOf(scene).measurements.push_back(distance);
    auto* line = new Mivo::Measurements::GuideLine(&scene);
    Mivo::Measurements::PartOf(scene).guideLines.push_back(line);
    GeometryObjectPoint first, second;
    // Pointer x -0.4 and -0.2 give points at scene x -8 and -4. Both elements get the same pair,
    // so they lie exactly on top of each other.
    ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(-0.4f, 0.0f, view, &first, 0, -2));
    ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(-0.2f, 0.0f, view, &second, 0, -2));
    distance->SetPoint(0, first);
    distance->SetPoint(1, second);
    line->SetPoint(0, first);
    line->SetPoint(1, second);

    struct Row
    {
        const char* what;
        int kind;
        // Reads a point from the element under test. The two element types offer different access,
        // and this lets the loop below treat them alike.
        std::function<bool(int, Point&)> get;
    } rows[] = {
        {"measurement", 1, [&](int i, Point& p) { return distance->GetLocalPoint(i, p); }},
        {"guide line", 5,
         [&](int i, Point& p) {
             p = line->points[i].point;
             return true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts with an empty history, so the CanUndo check at its end speaks for this
        // row's press and moves only.
        HistoryManager::Instance().Clear();
        // Both elements have a point where the press lands. The selection is what the rows vary:
        // index 0 for the measurement, -1 for the guide line. The drag kind checked after the
        // press confirms which one was grabbed.
        scene.parameters.selectedMeasurement = row.kind == 1 ? 0 : -1;
        // The press grabs the second point and records the element.
        ASSERT_TRUE(scene.Picking().PickEditPoint(-0.2f, 0.0f, view, true));
        ASSERT_EQ(scene.Picking().pointDragCode, row.kind);
        ASSERT_EQ(scene.mouseState.elementPointIndex, 1);
        scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.1f, view, 0, -2);
        // A second move in the same drag. If each move recorded its own undo step, one undo would
        // only go back to y = 2 (0.1 / 0.05) and not to the start at y = 0.
        scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.2f, view, 0, -2);
        Point moved;
        ASSERT_TRUE(row.get(1, moved));
        EXPECT_NEAR(moved.x, -6.0f, 1e-3f);
        // The last move wins: 0.2 / 0.05 = 4.
        EXPECT_NEAR(moved.y, 4.0f, 1e-3f);
        Point kept;
        ASSERT_TRUE(row.get(0, kept));
        EXPECT_NEAR(kept.x, -8.0f, 1e-3f);
        HistoryManager::Instance().Undo();
        Point back;
        ASSERT_TRUE(row.get(1, back));
        EXPECT_NEAR(back.x, -4.0f, 1e-3f);
        EXPECT_NEAR(back.y, 0.0f, 1e-3f);
        // Nothing may be left after one undo, so the press and both moves together made a single
        // step.
        EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    }
    // An element that is gone takes nothing.
    EXPECT_FALSE(scene.Picking().SetElementPoint(1, 5, 0, 0, first));
    // The guide line exists at list index 0, but point index 2 lies past its two points 0 and 1.
    EXPECT_FALSE(scene.Picking().SetElementPoint(5, 0, 0, 2, first));
    // Here it is the key that finds nothing: no entry with key 42 was added for kind 3.
    EXPECT_FALSE(scene.Picking().SetElementPoint(3, 0, 42, 0, first));
}

// Tries a wrong kind, then a wrong list index, then a valid target. The hook log stays empty until
// the third attempt, so each refusal is checked separately.
TEST_F(ScenePointEdits, VolumePointBelongsToNoObject)
{
    // One measurement only, so list index 0 is valid and index 1 is already outside the list.
    Mivo::Measurements::PartOf(scene).measurements.push_back(new Mivo::Measurements::Measurement(&scene));
    scene.mouseState.elementListIndex = 0;
    scene.mouseState.elementPointIndex = 1;
    scene.Picking().pointDragCode = 2;
    scene.Picking().MovePointToVolumePoint(Point(1, 2, 3));
    EXPECT_TRUE(calls.empty()) << "only measurement points take volume points";
    scene.Picking().pointDragCode = 1;
    scene.mouseState.elementListIndex = 1;
    scene.Picking().MovePointToVolumePoint(Point(1, 2, 3));
    EXPECT_TRUE(calls.empty()) << "an index outside the list";
    scene.mouseState.elementListIndex = 0;
    scene.Picking().MovePointToVolumePoint(Point(1, 2, 3));
    ASSERT_EQ(calls.size(), 1u);
    // Type code -1 together with face 0 marks a point that lies on no mesh. The picks on the upper
    // jaw in the tests above carry type code 0 instead.
    EXPECT_EQ(calls[0].point.typeCode, -1);
    EXPECT_EQ(calls[0].point.faceIndex, 0u);
    EXPECT_EQ(calls[0].index, 1);
    // The position arrives unscaled, because this call is given a scene point and no view.
    ExpectPointNear(calls[0].point.point, Point(1, 2, 3));
}

TEST_F(ScenePointEdits, ContourDragsWaitWhileInsertingOrRemovingPoints)
{
    auto* contour = new Mivo::Contours::ToothContour(&scene, 0);
    GeometryObjectPoint first;
    first.point = Point(-5, 0, 1);
    contour->points.push_back(first);
    scene.toothContours[0] = contour;
    scene.setupTabVisible = 1;
    scene.mouseState.contourTooth = 0;
    scene.mouseState.contourPointIndex = 0;
    // In these two tool modes a move must leave the contour alone, although tooth and point index
    // name a valid point.
    for (int mode : {19, 20}) {
        scene.parameters.toolMode = mode;
        scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.5f, view, 0, -2);
        ExpectPointNear(contour->points[0].point, Point(-5, 0, 1));
    }
    // The contour being selected becomes the current tooth instead of moving a point.
    scene.parameters.toolMode = 0;
    // Any value other than 0 would do. It makes the change to tooth 0 visible.
    scene.parameters.activeTooth = 99999;
    scene.mouseState.contourSelecting = 1;
    scene.Picking().MoveGeometryObjectPoint(-0.3f, 0.5f, view, 0, -2);
    EXPECT_EQ(scene.parameters.activeTooth, 0);
    // The move uses the flag up, so selecting happens once and is not repeated by the next move.
    EXPECT_EQ(scene.mouseState.contourSelecting, 0);
    ExpectPointNear(contour->points[0].point, Point(-5, 0, 1));
}

TEST_F(ScenePointEdits, OneNoteStrokeIsOneUndoStep)
{
    // The note's points are stood in for by the tool points, recorded into the stroke's set.
    SceneDragHooks::addNoteStrokePoint = [](Geometry& scene, uint8_t, const GeometryObjectPoint& point,
                                            Mivo::History::HistorySet* set) {
        // The command goes into the set before the point is added, because undo has to return to
        // the state without that point. In the other order the undone stroke would keep its
        // points.
        set->Add(new Mivo::History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        scene.parameters.toolPoints.push_back(point.point);
        return true;
    };
    scene.notesTabVisible = 1;
    scene.parameters.toolMode = 21;
    scene.parameters.toolPoints.push_back(Point(9, 9, 9)); // from an earlier stroke
    HistoryManager::Instance().Clear();
    for (float y : {0.0f, 0.1f, 0.2f, 0.9f})
        scene.Picking().MoveGeometryObjectPoint(-0.3f, y, view, 0, -2);
    // Pointer y 0, 0.1 and 0.2 are scene y 0, 2 and 4 and hit the box; 0.9 is 18 and misses. With
    // the earlier point that makes 1 + 3 = 4.
    EXPECT_EQ(scene.parameters.toolPoints.size(), 4u) << "the move over empty space adds nothing";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "the stroke is committed at release";
    scene.Picking().CommitDragHistory();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The set is no longer pending once it has been committed. Were it kept, the second release
    // below could commit it again.
    EXPECT_EQ(scene.mouseState.pendingNoteSet, nullptr);
    HistoryManager::Instance().Undo();
    // One undo takes back all three points of the stroke and leaves the one that was there before
    // it.
    ASSERT_EQ(scene.parameters.toolPoints.size(), 1u);
    ExpectPointNear(scene.parameters.toolPoints[0], Point(9, 9, 9));
    // A release without a stroke commits nothing.
    scene.Picking().CommitDragHistory();
    // The undo above brought the count to 0, so an empty step committed by this release would show
    // as 1.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// A grabbed orientation point moves onto the surface under the pointer and takes that
// object's type code; over empty space it stays.
TEST_F(ScenePointEdits, OrientationPointFollowsThePointerOverASurfaceOnly)
{
    GeometryObjectPoint first, second;
    first.point = Point(0, 0, 0);
    first.typeCode = 0;
    second.point = Point(4, 1, 1);
    second.typeCode = 0x10000;
    scene.parameters.pickedPoints = {first, second};
    scene.mouseState.toolPointIndex = 1;
    scene.Picking().MoveObjectPoint(-0.3f, 0.0f, view, 0, -2);
    // No drag under way: nothing moves.
    ExpectPointNear(scene.parameters.pickedPoints[1].point, Point(4, 1, 1));
    // The flag is the only thing changed since the move that had no effect; index, pointer and
    // view are the same.
    scene.Picking().objectPointDrag = true;
    scene.Picking().MoveObjectPoint(-0.3f, 0.0f, view, 0, -2);
    EXPECT_NEAR(scene.parameters.pickedPoints[1].point.x, -6.0f, 1e-3f);
    EXPECT_EQ(scene.parameters.pickedPoints[1].typeCode, 0) << "now on the upper jaw";
    // A copy, not a reference: a reference would follow the point and the comparison after the
    // next move could never fail.
    const Point held = scene.parameters.pickedPoints[1].point;
    scene.Picking().MoveObjectPoint(0.0f, 0.9f, view, 0, -2);
    ExpectPointNear(scene.parameters.pickedPoints[1].point, held);
    EXPECT_EQ(scene.parameters.pickedPoints[1].typeCode, 0);
    ExpectPointNear(scene.parameters.pickedPoints[0].point, Point(0, 0, 0));
    scene.Picking().ClearObjectPointDrag();
    EXPECT_FALSE(scene.Picking().objectPointDrag);
}

TEST_F(ScenePointEdits, RegistrationPointKeepsToItsJawWhenAsked)
{
    GeometryObjectPoint start;
    start.point = Point(-6, 0, 1);
    start.typeCode = 0;
    struct Row
    {
        const char* what;
        bool keep;
        float x;
        int code;
    } rows[] = {
        {"kept, onto the other jaw", true, 0.3f, 0},
        {"kept, within its jaw", true, -0.4f, 0},
        {"free, onto the other jaw", false, 0.3f, 0x10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set anew for each row, since the row before may have moved the point to the other jaw.
        scene.parameters.registrationPoints = {start};
        scene.Picking().superimpositionPointDrag = true;
        scene.mouseState.registrationIndex = 0;
        scene.mouseState.keepOnObject = row.keep ? 1 : 0;
        scene.Picking().MoveSuperimpositionPoint(row.x, 0.0f, view, 0, -2);
        EXPECT_EQ(scene.parameters.registrationPoints[0].typeCode, row.code);
        // False for the first row only: the point is bound to the upper jaw (code 0) and the
        // pointer is at positive x, over the lower one. In that case the point stays at x = -6.
        const bool moved = !(row.keep && row.code == 0 && row.x > 0);
        // Times 20 undoes the view's scale of 0.05: pointer 0.3 gives 6 on the lower jaw, -0.4
        // gives -8 on the upper.
        EXPECT_NEAR(scene.parameters.registrationPoints[0].point.x, moved ? row.x * 20.0f : -6.0f, 1e-3f);
    }
    // The second point of a pair takes the volume point as given.
    scene.parameters.registrationCounterparts = {Point(0, 0, 0)};
    // The flag for dragging the first point is still set from the loop, so this also shows that it
    // does not move the second point.
    scene.Picking().MoveSuperimpositionVolumePoint(nullptr, 0.0f, view, Point(4, 5, 6));
    // No drag of the second point: it stays.
    ExpectPointNear(scene.parameters.registrationCounterparts[0], Point(0, 0, 0));
    scene.Picking().superimpositionVolumePointDrag = true;
    scene.Picking().MoveSuperimpositionVolumePoint(nullptr, 0.0f, view, Point(4, 5, 6));
    ExpectPointNear(scene.parameters.registrationCounterparts[0], Point(4, 5, 6));
    scene.Picking().ClearSuperimpositionPointDrags();
    EXPECT_FALSE(scene.Picking().superimpositionPointDrag || scene.Picking().superimpositionVolumePointDrag);
}

namespace {

// A square curve in z = 0, cut straight down.
void MakeCurve(Geometry& scene)
{
    // The centroid is (5, 5, 0). With four points, curveIndex 0 to 3 names a point, 4 the centroid
    // handle, 5 the tip handle and 6 the rotation.
    scene.parameters.viewLinePoints = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0)};
    // An offset from the centroid, not a position: the tip lies at (5, 5, 0) + (0, 0, 4) = (5, 5,
    // 4).
    scene.parameters.viewLinePoint = Point(0, 0, 4);
    scene.Picking().viewLineDrag = true;
}

} // namespace

TEST_F(ScenePointEdits, CurvePointMoveThatWouldCrossTheCurveIsRefused)
{
    MakeCurve(scene);
    const std::vector<Point> start = scene.parameters.viewLinePoints;
    scene.mouseState.curveIndex = 3;
    // Its segment from (10, 10) would cross the first segment.
    scene.Picking().MoveViewLinePoint(Matrix(), Point(5, -5, 10), Vector(0, 0, -1));
    // The pointer ray meets z = 0 at (5, -5). A segment from (10, 10) to there passes y = 0 at
    // about x = 6.67, inside the first segment from x = 0 to 10. The whole move is dropped, not
    // shortened.
    EXPECT_EQ(scene.parameters.viewLinePoints, start);
    // Moved outwards the curve stays simple; the point lands in the curve's plane.
    scene.Picking().MoveViewLinePoint(Matrix(), Point(-2, 12, 10), Vector(0, 0, -1));
    ExpectPointNear(scene.parameters.viewLinePoints[3], Point(-2, 12, 0));
    for (int i = 0; i < 3; ++i)
        ExpectPointNear(scene.parameters.viewLinePoints[std::size_t(i)], start[std::size_t(i)]);
    // A middle point whose both segments stay clear.
    scene.mouseState.curveIndex = 1;
    // Point 1 has a neighbour on each side, so two segments change: the one from (0, 0) and the
    // one to (10, 10).
    scene.Picking().MoveViewLinePoint(Matrix(), Point(12, -1, 10), Vector(0, 0, -1));
    ExpectPointNear(scene.parameters.viewLinePoints[1], Point(12, -1, 0));
    // Without the edit flag nothing moves.
    scene.Picking().viewLineDrag = false;
    scene.Picking().MoveViewLinePoint(Matrix(), Point(30, 30, 10), Vector(0, 0, -1));
    ExpectPointNear(scene.parameters.viewLinePoints[1], Point(12, -1, 0));
}

TEST_F(ScenePointEdits, CentroidHandleCarriesThePointsAndTheTipStays)
{
    // Looking along y: scene z is the screen's up.
    Matrix side;
    side.RotateX(-90.0f);
    MakeCurve(scene);
    // Also serves the tip part below, because MakeCurve puts the same four points back.
    const std::vector<Point> start = scene.parameters.viewLinePoints;
    const Point tip(5, 5, 4);
    scene.mouseState.curveIndex = 4; // the centroid handle
    // The pointer one unit above the centroid's image.
    scene.Picking().MoveViewLinePoint(side, Point(5, 0, 1), Vector(0, 1, 0));
    for (std::size_t i = 0; i < start.size(); ++i)
        ExpectPointNear(scene.parameters.viewLinePoints[i], start[i] + Point(0, 0, 1));
    const Point& v = scene.parameters.viewLinePoint;
    // The centroid rises from z = 0 to 1 while the tip stays at z = 4, so the stored vector has to
    // shrink from (0, 0, 4) to (0, 0, 3).
    ExpectPointNear(Point(5, 5, 1) + v, tip);

    // The tip handle: only the cutting vector changes, the tip follows the pointer.
    MakeCurve(scene);
    scene.mouseState.curveIndex = 5;
    scene.Picking().MoveViewLinePoint(side, Point(5, 0, 6), Vector(0, 1, 0));
    EXPECT_EQ(scene.parameters.viewLinePoints, start);
    // The pointer is at z = 6 and the centroid is still at z = 0, so the new vector is 6 - 0 = 6
    // along z.
    ExpectPointNear(scene.parameters.viewLinePoint, Point(0, 0, 6));
    scene.Picking().ClearViewLineDrag();
    EXPECT_FALSE(scene.Picking().viewLineDrag);
}

TEST_F(ScenePointEdits, CurveTurnsAboutItsCentroid)
{
    MakeCurve(scene);
    scene.mouseState.curveIndex = 6;
    scene.mouseState.curveRotationAxis = 32;
    // Start angle and turn so far are both zero, so the angle reached by the move below can be
    // read directly as the rotation.
    scene.mouseState.curveStartAngle = 0.0f;
    scene.mouseState.curveRotation = 0.0f;
    // Identity view: the pointer at 90 degrees about the centroid (5, 5).
    scene.Picking().MoveViewLinePoint(Matrix(), Point(5, 8, 0), Vector(0, 0, -1));
    // Seen from the centroid (5, 5) the pointer at (5, 8) is offset by (0, 3), which is 90 degrees
    // from the x axis.
    EXPECT_NEAR(scene.mouseState.curveRotation, 90.0f, 1e-3f);
    EXPECT_EQ(scene.mouseState.curveRotating, 1);
    // Turned by a quarter about z through (5, 5): the square maps onto itself, the
    // cutting vector along z is kept.
    const std::vector<Point>& p = scene.parameters.viewLinePoints;
    // Shows the sense of the turn: an offset (dx, dy) from the centroid becomes (dy, -dx). Point 0
    // has the offset (-5, -5), which becomes (-5, 5) and so lands on (0, 10). The opposite sense
    // would give (10, 0).
    ExpectPointNear(p[0], Point(0, 10, 0), 1e-3f);
    ExpectPointNear(p[1], Point(0, 0, 0), 1e-3f);
    // The vector is parallel to the axis of the turn, so it must come through unchanged.
    ExpectPointNear(scene.parameters.viewLinePoint, Point(0, 0, 4), 1e-3f);
    scene.Picking().ClearViewLineDrag();
    EXPECT_EQ(scene.mouseState.curveRotating, 0);
}
