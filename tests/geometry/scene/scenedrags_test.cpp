// The scene's handle and object drags: the press that grabs a selected tooth, the tooth
// drag (translate, rotate, first move, undo, bone restriction, occlusion at release), the
// articulator points, arch points and the axis-constrained handles.
#include "applicationsettings/applicationsettings.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"
#include "support/scenewithparts.h"
#include "utils/modifierkeysstate.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using PlacementTest::AddBox;
using PlacementTest::ExpectMatrixNear;
using PlacementTest::ExpectPointNear;

namespace {

constexpr int kUpperTooth = 11 << 8;             // 0x0B00
// 41 << 8 is 0x2900, which makes the code 0x12900. The 0x10000 bit also appears in the lower
// gingiva code used further down.
constexpr int kLowerTooth = 0x10000 | (41 << 8); // tooth 41

// Writes the key state shared by the whole program, which the press and the drag read when they
// are called. The keys therefore have to be set before the call they should affect, and they stay
// set until changed.
void SetDragKeys(bool shift, bool control)
{
    Mivo::Utils::ModifierKeysState& keys = Mivo::Utils::GetModifierKeysState();
    keys.shift = shift;
    keys.control = control;
    keys.alt = false;
}

// Counts the scene jobs it runs, by title.
class CountingProgress : public Mivo::Utils::Progress
{
public:
    // The title is noted before the base class runs the job, so counting does not stop the work
    // from being done.
    void Execute(const std::wstring& title) override
    {
        titles.push_back(title);
        Progress::Execute(title);
    }
    void SetRange(int32_t minimum, int32_t maximum) override { Progress::SetRange(minimum, maximum); }
    void SetValue(int32_t v) override { Progress::SetValue(v); }
    // Kept in order of execution with repeats, so a job that runs twice is counted twice.
    std::vector<std::wstring> titles;
};

// Gives each test an upper tooth around the origin and a lower one around x = 5, in a state that
// allows tooth drags. Keys and history are global, so they are reset both before and after each
// test.
class SceneDrags : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        SetDragKeys(false, false);
        // Stage 5 with both named matrices at 1000 lets a tooth be dragged. The press test shows
        // that stage 4 or an initial matrix of 3 refuses it.
        scene.parameters.segmentationStage = 5;
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        upper = AddBox(scene, kUpperTooth, Point(-1, -1, -1), Point(1, 1, 1));
        lower = AddBox(scene, kLowerTooth, Point(4, -1, -1), Point(6, 1, 1));
        // The middle of the lower box, which runs from 4 to 6 in x.
        lower->GetParameters().centerPoints[0] = Point(5, 0, 0);
        lower->GetParameters().centerPoints[1] = Point(5, 0, 0);
    }
    void TearDown() override
    {
        SetDragKeys(false, false);
        HistoryManager::Instance().Clear();
    }

    // A whole tooth drag: the first move, then one move per step in device units (the
    // view is the identity, so device and scene coordinates agree).
    void DragTooth(int code, const std::vector<Point>& steps)
    {
        // Puts the mouse state where a successful press would leave it, so the drag can be tested
        // without picking. The release is left to the caller, which lets a test look at the scene
        // in mid-drag or add further moves.
        scene.mouseState.dragKind = 10;
        scene.mouseState.dragIndex = code;
        // Zero means that neither translation nor rotation has been chosen yet. Without this reset
        // a drag could inherit the choice of an earlier one that was not released.
        scene.mouseState.transformKind = 0;
        Point at(0, 0, 0);
        // The last argument marks the first move. For a tooth this call records the undo step and
        // moves nothing, so it is sent with a zero movement.
        scene.Picking().DragAppliance(Matrix(), at, at, Vector(0, 0, 0), true);
        for (const Point& step : steps) {
            // Steps are relative: (0.5, 0, 0) followed by (0.25, 0.25, 0) ends at (0.75, 0.25, 0).
            // The vector passed on is the single step, not the total.
            const Point next = at + step;
            scene.Picking().DragAppliance(Matrix(), at, next, Vector(step.x, step.y, step.z), false);
            at = next;
        }
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
};

} // namespace

TEST_F(SceneDrags, PressGrabsTheSelectedToothWithExactlyOneModifier)
{
    // Scaled so that the boxes lie inside the view.
    Matrix view;
    // The upper box now spans -0.1 to 0.1 in x and the lower one 0.4 to 0.6, so a press at 0 hits
    // the upper tooth and one at -0.5 hits neither.
    view.Scale(0.1f, 0.1f, 0.1f);
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = kUpperTooth;
    struct Row
    {
        const char* what;
        bool shift, control;
        int stage;
        int selected;
        float x;
        bool grabbed;
        // The expected dragAxis, which for a tooth carries the modifier: 1 for Shift and 2 for
        // Control.
        int bits;
    } rows[] = {
        {"Control on the selected tooth", false, true, 5, kUpperTooth, 0.0f, true, 2},
        {"Shift on the selected tooth", true, false, 5, kUpperTooth, 0.0f, true, 1},
        {"both keys", true, true, 5, kUpperTooth, 0.0f, false, 0},
        {"no key", false, false, 5, kUpperTooth, 0.0f, false, 0},
        {"teeth not closed yet", false, true, 4, kUpperTooth, 0.0f, false, 0},
        {"another tooth is the selection", false, true, 5, kLowerTooth, 0.0f, false, 0},
        {"empty space", false, true, 5, kUpperTooth, -0.5f, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetDragKeys(row.shift, row.control);
        scene.parameters.segmentationStage = row.stage;
        scene.parameters.selectedObjectType = row.selected;
        // A row that grabs leaves 10 behind, which would make a following refusal look like a
        // grab.
        scene.mouseState.dragKind = 0;
        // The general permission is asked first. When it is refused, the pick is not run and the
        // mouse state stays as it was.
        const bool grabbed = scene.Picking().IsApplianceDragPossible() &&
                             scene.Picking().PickHandle(row.x, 0.0f, view, 100, 100, false);
        EXPECT_EQ(grabbed, row.grabbed);
        EXPECT_EQ(scene.mouseState.dragKind, row.grabbed ? 10 : 0);
        if (row.grabbed) {
            // For a tooth the index is its type code, not a position in a list.
            EXPECT_EQ(scene.mouseState.dragIndex, kUpperTooth);
            EXPECT_EQ(scene.mouseState.dragAxis, row.bits);
            EXPECT_EQ(scene.mouseState.transformKind, 0);
        }
    }
    // A set-up step shown, or the brackets on the wires: nothing is grabbed.
    SetDragKeys(false, true);
    // Everything else is set to allow a drag, so each refusal below comes from the one value
    // changed for it.
    scene.parameters.segmentationStage = 5;
    scene.parameters.selectedObjectType = kUpperTooth;
    scene.initialNamedMatrix = 3;
    EXPECT_FALSE(scene.Picking().IsApplianceDragPossible());
    // Put back first, or the next refusal could still come from the named matrix.
    scene.initialNamedMatrix = 1000;
    scene.parameters.wirePlacementFlag = true;
    EXPECT_FALSE(scene.Picking().IsApplianceDragPossible());
}

TEST_F(SceneDrags, ToothTranslatesWithControlAndRotatesWithShift)
{
    // The drag starts without a press, so these rows can reach states that the press refuses. With
    // both keys held Shift wins and the tooth rotates.
    struct Row
    {
        const char* what;
        bool shift, control;
        bool translated, rotated;
    } rows[] = {
        {"Control translates", false, true, true, false},
        {"Shift rotates", true, false, false, true},
        {"both keys rotate", true, true, false, true},
        {"no key moves nothing", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The matrix carries over between rows, so each one starts again from the identity.
        upper->SetMatrix(Matrix());
        SetDragKeys(row.shift, row.control);
        DragTooth(kUpperTooth, {Point(0.5f, 0, 0), Point(0.25f, 0.25f, 0)});
        const Matrix m = upper->GetMatrix();
        const Point moved = Point(0, 0, 0).Transform(m);
        if (row.translated) {
            ExpectMatrixNear(m, PlacementTest::Translation(0.75f, 0.25f, 0.0f));
        }
        if (row.rotated) {
            // Only a lower bound, since the two steps turn about different axes and their angles
            // do not simply add. At one unit of angle per unit of movement the result is about
            // 0.79.
            EXPECT_GT(PlacementTest::RotationAngle(m), 0.5);
        } else {
            EXPECT_NEAR(PlacementTest::RotationAngle(m), 0.0, 1e-6);
        }
        if (!row.translated && !row.rotated)
            ExpectPointNear(moved, Point(0, 0, 0));
        // The test never selects the tooth itself, so the drag must have done it.
        EXPECT_EQ(scene.parameters.selectedObjectType, kUpperTooth);
        // The release has to clear the drag kind, the chosen transform and the tooth's two moving
        // flags, or the next drag would start with leftovers.
        scene.Picking().FinishToolDrag();
        EXPECT_EQ(scene.mouseState.dragKind, 0);
        EXPECT_EQ(scene.mouseState.transformKind, 0);
        EXPECT_FALSE(upper->translating || upper->rotating);
    }
}

TEST_F(SceneDrags, FirstMoveMovesNothingAndTheChoiceHoldsForTheDrag)
{
    SetDragKeys(false, true);
    // An empty list sends the first move alone.
    DragTooth(kUpperTooth, {});
    EXPECT_EQ(upper->GetMatrix(), Matrix()) << "the first move only records";
    // The undo step is taken before anything moves, so it holds the state from before the drag.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Translation chosen: letting go of Control and holding Shift keeps translating.
    scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(1, 0, 0), Vector(1, 0, 0), false);
    // The previous move has already fixed the choice, so the swapped keys no longer count.
    SetDragKeys(true, false);
    scene.Picking().DragAppliance(Matrix(), Point(1, 0, 0), Point(2, 0, 0), Vector(1, 0, 0), false);
    ExpectMatrixNear(upper->GetMatrix(), PlacementTest::Translation(2, 0, 0));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "later moves record nothing";
    scene.Picking().FinishToolDrag();

    // Rotation chosen: releasing Shift halfway keeps rotating.
    upper->SetMatrix(Matrix());
    SetDragKeys(true, false);
    // The step made while Shift is still held is what chooses rotation.
    DragTooth(kUpperTooth, {Point(1, 0, 0)});
    SetDragKeys(false, false);
    scene.Picking().DragAppliance(Matrix(), Point(1, 0, 0), Point(2, 0, 0), Vector(1, 0, 0), false);
    // Both steps of 1 go along x and turn about the same axis, so here the angles do add up to 2.
    EXPECT_NEAR(PlacementTest::RotationAngle(upper->GetMatrix()), 2.0, 1e-3);
    scene.Picking().FinishToolDrag();
}

TEST_F(SceneDrags, LowerToothTurnsTheOtherWay)
{
    SetDragKeys(true, false);
    // A movement of 3 along y turns the tooth by 3 about x. The lower tooth gets the same movement
    // and must end at -3.
    DragTooth(kUpperTooth, {Point(0, 3, 0)});
    DragTooth(kLowerTooth, {Point(0, 3, 0)});
    Point a;
    Point b;
    upper->GetMatrix().GetRotationAngles(a);
    lower->GetMatrix().GetRotationAngles(b);
    EXPECT_NEAR(a.x, 3.0f, 1e-3f);
    EXPECT_NEAR(b.x, -3.0f, 1e-3f);
    EXPECT_NEAR(a.y, 0.0f, 1e-3f);
    EXPECT_NEAR(b.y, 0.0f, 1e-3f);
}

TEST_F(SceneDrags, OneUndoPutsTheToothAndTheSceneRecordBack)
{
    // The lower tooth is selected while the upper one is dragged, so the undo has a selection to
    // restore as well as a matrix.
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = kLowerTooth;
    // A start other than the identity tells a real restore apart from a plain reset.
    const Matrix start = PlacementTest::Translation(0, 0, 2);
    upper->SetMatrix(start);
    SetDragKeys(false, true);
    // The steps add up to (2, 2, 0), which on top of the start gives (2, 2, 2) after the redo.
    DragTooth(kUpperTooth, {Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0)});
    scene.Picking().FinishToolDrag();
    ASSERT_NE(upper->GetMatrix(), start);
    EXPECT_EQ(scene.parameters.selectedObjectType, kUpperTooth);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Compared exactly, because the undo must put back the stored matrix and not calculate its way
    // there.
    EXPECT_EQ(upper->GetMatrix(), start);
    EXPECT_EQ(scene.parameters.selectedObjectType, kLowerTooth);
    HistoryManager::Instance().Redo();
    ExpectMatrixNear(upper->GetMatrix(), PlacementTest::Product(PlacementTest::Translation(2, 2, 0), start));
}

TEST_F(SceneDrags, BoneRestrictionStopsACentreBeyondTheBoneThickness)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings are one shared instance, so the old thickness is kept and put back at the end
    // for other tests.
    const float savedThickness = settings.GetBoneThickness();
    settings.SetBoneThickness(3.0f);
    upper->GetParameters().centerPoints[0] = Point(0, 0, 0);
    struct Row
    {
        const char* what;
        bool restriction;
        // In the first row the centre ends 8 from the nearest point but on the line between the
        // two, so a test against the points alone would refuse it. In the third row the first
        // segment is 22 away and the last point 1 away, so the search must go past the first
        // segment. A single point makes no curve and restricts nothing.
        std::vector<Point> bone;
        float step;
        bool moves;
    } rows[] = {
        {"inside the bone", true, {Point(-10, 0, 0), Point(10, 0, 0)}, 2.0f, true},
        {"beyond the bone thickness", true, {Point(-10, -5, 0), Point(10, -5, 0)}, 0.0f, false},
        {"near a later curve point only",
         true,
         {Point(-30, 0, 0), Point(-20, 0, 0), Point(2, 1, 0)},
         2.0f,
         true},
        {"restriction off", false, {Point(-10, 20, 0), Point(10, 20, 0)}, 2.0f, true},
        {"no bone curve", true, {Point(-10, 20, 0)}, 2.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        upper->SetMatrix(Matrix());
        // Put back together with the matrix, so each row measures from a centre at the origin.
        upper->GetParameters().centerPoints[0] = Point(0, 0, 0);
        scene.SetMovementRestriction(row.restriction);
        scene.Placement().upperBonePoints = row.bone;
        SetDragKeys(false, true);
        // Allowed rows go 2 along x. The refused row goes 6 along y, which would put the centre 11
        // from a curve at y = -5 with a thickness of 3, so the tooth stays where it was.
        DragTooth(kUpperTooth, {Point(row.moves ? 2.0f : 0.0f, row.moves ? 0.0f : 6.0f, 0)});
        scene.Picking().FinishToolDrag();
        const Point moved = Point(0, 0, 0).Transform(upper->GetMatrix());
        if (row.moves)
            ExpectPointNear(moved, Point(2, 0, 0));
        else
            ExpectPointNear(moved, Point(0, 0, 0));
    }
    scene.SetMovementRestriction(false);
    scene.Placement().upperBonePoints.clear();
    settings.SetBoneThickness(savedThickness);
}

TEST_F(SceneDrags, ReleaseRecomputesAnAutomaticOcclusionOnce)
{
    CountingProgress progress;
    scene.SetProgress(&progress);
    const std::wstring occlusion = L"Calculating occlusion...";
    // Captures by reference, so each call counts the titles gathered up to that moment.
    auto count = [&]() {
        int n = 0;
        for (const std::wstring& t : progress.titles)
            n += t == occlusion ? 1 : 0;
        return n;
    };
    scene.parameters.colourMapOn = true;
    scene.parameters.colourMapMode = 1;
    scene.parameters.autoUpdateOcclusion = true;
    SetDragKeys(false, true);
    // Three moves, so that recomputing at each one would show as a count above zero.
    DragTooth(kUpperTooth, {Point(1, 0, 0), Point(1, 0, 0), Point(1, 0, 0)});
    EXPECT_EQ(count(), 0) << "nothing is recomputed while moving";
    // The recomputation waits for the release, which runs it once however many moves came before.
    scene.Picking().FinishToolDrag();
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(scene.IsOcclusionShown());
    // A second release without a drag recomputes nothing.
    scene.Picking().FinishToolDrag();
    // The first release cleared the drag, so there is nothing left to finish.
    EXPECT_EQ(count(), 1);

    // Without automatic update the map goes off at the first move and stays off.
    scene.parameters.autoUpdateOcclusion = false;
    DragTooth(kUpperTooth, {Point(1, 0, 0)});
    EXPECT_FALSE(scene.IsOcclusionShown());
    scene.Picking().FinishToolDrag();
    // With automatic update off the release starts no job, so the count stays at 1 from the first
    // drag.
    EXPECT_EQ(count(), 1);
    // The scene belongs to the fixture and outlives the local progress object, so it must not keep
    // the pointer.
    scene.SetProgress(nullptr);
}

TEST_F(SceneDrags, MissingToothFallsBackToTheLowerGingivaOrEndsQuietly)
{
    SetDragKeys(false, true);
    // 0x0C00 is 12 << 8, a code that no box in the scene has. With no gingiva either, the drag has
    // nothing to move and must leave both teeth alone.
    DragTooth(0x0C00, {Point(1, 0, 0)});
    EXPECT_EQ(upper->GetMatrix(), Matrix());
    EXPECT_EQ(lower->GetMatrix(), Matrix());
    scene.Picking().FinishToolDrag();
    GeometryObject* gingiva = AddBox(scene, 0x10700);
    // The same missing tooth now moves the lower gingiva, although its code lacks the 0x10000 bit.
    DragTooth(0x0C00, {Point(1, 0, 0)});
    scene.Picking().FinishToolDrag();
    ExpectMatrixNear(gingiva->GetMatrix(), PlacementTest::Translation(1, 0, 0));
    // The selection takes the code of the object that really moved, not the one asked for.
    EXPECT_EQ(scene.parameters.selectedObjectType, 0x10700);
}

TEST_F(SceneDrags, ArticulatorCondylesStopShortOfTheMidline)
{
    // A condyle stops 5 short of x = 0 on its own side: the first would go from 45 to -5 and is
    // held at 5. The incisal point has no such limit and runs from 0 to -20.
    struct Row
    {
        const char* what;
        // The axis is 1 for x, 2 for y and 4 for z, and 0 leaves the drag without an axis.
        int index, axis;
        Vector step;
        Point expected;
        // The running total subtracts movement along x and y and adds it along z. It counts the
        // distance really travelled, so the stopped condyle gives 45 - 5 = 40 and not 50.
        float total;
    } rows[] = {
        {"first condyle towards the middle", 0, 1, Vector(-50, 0, 0), Point(5, 25, 36), 40.0f},
        {"second condyle towards the middle", 1, 1, Vector(50, 0, 0), Point(-5, 25, 36), -40.0f},
        {"first condyle outwards", 0, 1, Vector(10, 0, 0), Point(55, 25, 36), -10.0f},
        {"up in z adds", 0, 4, Vector(3, 4, 2), Point(45, 25, 38), 2.0f},
        {"along y subtracts", 1, 2, Vector(3, 4, 2), Point(-45, 29, 36), -4.0f},
        {"incisal point along x", 2, 1, Vector(-20, 0, 0), Point(-20, -15, 0), 20.0f},
        {"free axis moves nothing", 0, 0, Vector(3, 4, 2), Point(45, 25, 36), 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HistoryManager::Instance().Clear();
        scene.parameters.rightCondylePoint = Point(45, 25, 36);
        scene.parameters.leftCondylePoint = Point(-45, 25, 36);
        scene.parameters.incisalPoint = Point(0, -15, 0);
        scene.mouseState.dragKind = 2;
        scene.mouseState.dragIndex = row.index;
        scene.mouseState.dragAxis = row.axis;
        // A stale value that the first move has to clear, or each total would be 99 too high.
        scene.mouseState.articulatorDragTotal = 99.0f;
        // Two halves of the movement: the limit holds across moves.
        const Vector half(row.step.x / 2, row.step.y / 2, row.step.z / 2);
        // Unlike a tooth, a condyle already moves on the first call. With halves of -25 it goes
        // from 45 to 20, and the second half stops at 5 instead of reaching -5.
        scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), half, true);
        scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), half, false);
        // In the order of dragIndex: 0, 1 and 2.
        const Point* points[3] = {&scene.parameters.rightCondylePoint, &scene.parameters.leftCondylePoint,
                                  &scene.parameters.incisalPoint};
        ExpectPointNear(*points[row.index], row.expected);
        if (row.axis != 0) {
            EXPECT_NEAR(scene.mouseState.articulatorDragTotal, row.total, 1e-4f);
            // Set while the total is being gathered and cleared by the release.
            EXPECT_EQ(scene.mouseState.articulatorAccumulating, 1);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        }
        scene.Picking().FinishToolDrag();
        EXPECT_EQ(scene.mouseState.articulatorAccumulating, 0);
        if (row.axis != 0) {
            // One undo takes back both halves, since the step was recorded at the first move.
            HistoryManager::Instance().Undo();
            ExpectPointNear(*points[row.index], row.index == 2
                                                    ? Point(0, -15, 0)
                                                    : Point(row.index == 0 ? 45.0f : -45.0f, 25, 36));
        }
    }
}

TEST_F(SceneDrags, EachArchPointMoveIsAnUndoStepOfItsOwn)
{
    Mivo::Arches::ArchMaxilla* arch = scene.GetArchMaxilla();
    ASSERT_NE(arch, nullptr);
    const Point start = arch->GetPosition();
    scene.mouseState.dragKind = 4;
    // With this index the drag moves the position of the arch itself.
    scene.mouseState.dragIndex = 99999;
    // The axis does not hold this drag: the first move goes along x and still counts in full.
    scene.mouseState.dragAxis = 2;
    scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), Vector(1, 0, 0), true);
    scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), Vector(0, 2, 0), false);
    ExpectPointNear(arch->GetPosition(), start + Point(1, 2, 0));
    // Each call records its own step, the first move included, where a tooth drag records one for
    // the whole drag.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    scene.Picking().FinishToolDrag();
    HistoryManager::Instance().Undo();
    ExpectPointNear(arch->GetPosition(), start + Point(1, 0, 0));
    HistoryManager::Instance().Undo();
    ExpectPointNear(arch->GetPosition(), start);

    // While the upper jaw is hidden its arch does not move.
    scene.SetUpperLowerVisible(false, true);
    // The release cleared the kind, so without this the arch would stand still for the wrong
    // reason.
    scene.mouseState.dragKind = 4;
    scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), Vector(1, 0, 0), true);
    ExpectPointNear(arch->GetPosition(), start);
    scene.SetUpperLowerVisible(true, true);
    scene.Picking().FinishToolDrag();
}

TEST_F(SceneDrags, AxisHandlesMoveOnlyAlongTheirAxisWithOneUndoStep)
{
    // Plane points (kind 1) and the bracket's axis line (kind 6).
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 0, 0);
    // The drag finds the bracket through the active tooth, so the slot filled here and activeTooth
    // must be the same number.
    Mivo::Brackets::ItemsOf(scene).brackets[0] = bracket;
    scene.parameters.activeTooth = 0;
    struct Row
    {
        const char* what;
        int kind, axis;
        Point expected;
    } rows[] = {
        {"plane point along x", 1, 1, Point(3, 0, 0)},
        {"plane point along z", 1, 4, Point(0, 0, 5)},
        {"axis-line point along y", 6, 2, Point(0, 4, 0)},
    };
    // All three components are non-zero, so movement leaking into another axis would show. Both
    // calls move the handle, which makes 3, 4 or 5 along the chosen axis.
    const Vector step(1.5f, 2.0f, 2.5f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HistoryManager::Instance().Clear();
        // Three points, so index 1 is the middle one.
        scene.parameters.planePoints.assign(3, Point(0, 0, 0));
        bracket->GetSettings().SetAxisLinePoint(1, Point(0, 0, 0));
        scene.mouseState.dragKind = row.kind;
        scene.mouseState.dragIndex = 1;
        scene.mouseState.dragAxis = row.axis;
        scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), step, true);
        scene.Picking().DragAppliance(Matrix(), Point(0, 0, 0), Point(0, 0, 0), step, false);
        const Point moved =
            row.kind == 1 ? scene.parameters.planePoints[1] : bracket->GetSettings().GetAxisLinePoint(1);
        ExpectPointNear(moved, row.expected);
        // Both calls moved the handle, but only the first recorded, so the undo below takes it all
        // the way back to the origin.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        scene.Picking().FinishToolDrag();
        HistoryManager::Instance().Undo();
        const Point back =
            row.kind == 1 ? scene.parameters.planePoints[1] : bracket->GetSettings().GetAxisLinePoint(1);
        ExpectPointNear(back, Point(0, 0, 0));
    }
}
