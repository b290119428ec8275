// Handles under the pointer, seen through an orthographic view of 50 mm per view unit
// (scene x and y are the view's x and y): the fixed order of the handle families, what a
// hover reports and a press records, the strict point tolerance, the contour points of the
// contour tools, the outline handles, the refusals of the object manipulator and the
// modifier hints.
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"
#include "utils/modifierkeysstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using PlacementTest::AddBox;

namespace {

// The tooth number sits above the lowest byte of the type code: 11 << 8 is 0x0B00.
constexpr int kIncisor11 = 11 << 8;
// Converts between the tests' two units: 20 mm in the scene is 0.4 in the view, and a pointer at
// 0.2 lies over x = 10 mm.
constexpr float kScale = 0.02f; // view units per millimetre

// Sets the key state the picking code reads, which is shared by the whole process. Alt is cleared
// too, so a test starts from exactly the two keys it names.
void SetKeys(bool shift, bool control)
{
    Mivo::Utils::ModifierKeysState& keys = Mivo::Utils::GetModifierKeysState();
    keys.shift = shift;
    keys.control = control;
    keys.alt = false;
}

class PickHandles : public ::testing::Test
{
public:
    // The members are public because the tolerance test reaches them through a plain PickHandles
    // reference, which protected access would not allow from a derived test class.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        SetKeys(false, false);
        view.Scale(kScale, kScale, kScale);
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        scene.SetUpperLowerVisible(true, true);
    }
    void TearDown() override
    {
        // The key state outlives the fixture, so a Shift left pressed here would change the result
        // of a later test.
        SetKeys(false, false);
        HistoryManager::Instance().Clear();
    }

    // A visible note whose box covers the view's centre in a 100 x 100 view.
    void AddNoteAtCentre()
    {
        auto* note = new Mivo::Studies::RegionNote(&scene);
        note->text = L"note";
        note->visible = true;
        note->position = Point(-0.2f, -0.1f, 0.0f);
        note->textWidth = 60;
        note->textHeight = 15;
        // Stored under key 1 while its place in the map is 0, so a press that recorded the key
        // instead of the place would be noticed.
        scene.regionNotes[1] = note;
        scene.notesTabVisible = 1;
    }

    // Hover and Press run the same search and differ in the last argument alone: true only looks,
    // false also records what was grabbed in mouseState.
    bool Hover(float x, float y) { return scene.Picking().PickHandle(x, y, view, 100, 100, true); }
    bool Press(float x, float y) { return scene.Picking().PickHandle(x, y, view, 100, 100, false); }

    TestUtil::SceneWithParts scene{nullptr};
    Matrix view;
};

} // namespace

// Puts two kinds of handle under one pointer position. The plane point has to win over the note,
// and the note must be reachable again where no arm lies.
TEST_F(PickHandles, EarlierFamilyWinsAndOnlyPressRecords)
{
    AddNoteAtCentre();
    // The note alone: found at the centre, recorded by a press with its place in the map.
    ASSERT_TRUE(Press(-0.1f, 0.0f));
    EXPECT_EQ(scene.mouseState.dragKind, 3);
    EXPECT_EQ(scene.mouseState.dragIndex, 0);
    EXPECT_EQ(scene.Picking().GetApplianceHandleBits(), 0);

    // Three plane points: the x arm of the first one lies under the note's box too.
    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(30, 30, 0), Point(-30, 30, 0)};
    // The press above left 3 here. Cleared, the field shows whether the hover writes to it.
    scene.mouseState.dragKind = 0;
    ASSERT_TRUE(Hover(-0.1f, 0.0f));
    EXPECT_EQ(scene.mouseState.dragKind, 0) << "a hover records no plane point";
    // The hover does report which arm it found, here the x arm as bit 1, though it leaves the drag
    // fields alone.
    EXPECT_EQ(scene.Picking().GetApplianceHandleBits(), 1);
    ASSERT_TRUE(Press(-0.1f, 0.0f));
    EXPECT_EQ(scene.mouseState.dragKind, 1);
    EXPECT_EQ(scene.mouseState.dragIndex, 0);
    EXPECT_EQ(scene.mouseState.dragAxis, 1);
    // Beside every arm the note is still there.
    ASSERT_TRUE(Press(0.3f, 0.1f));
    EXPECT_EQ(scene.mouseState.dragKind, 3);
}

// Moves the pointer over the arms of the condyle points and checks the axis reported: 1 for x, 2
// for y.
TEST_F(PickHandles, CondyleArmsAnswerTheirAxisOnHover)
{
    scene.Articulator().articulatorShown = 1;
    // In the view the right point lies at 0.4 and the left at -0.4. The first row's pointer at 0.2
    // is thus 10 mm along the right point's x arm.
    scene.GetParameters().rightCondylePoint = Point(20, 0, 0);
    scene.GetParameters().leftCondylePoint = Point(-20, 0, 0);
    // Placed at 0.6 in the view, so the fourth row's pointer at 0.4 is 10 mm below it. That row is
    // a miss because there is no jaw-motion recording, not because the pointer is far off.
    scene.GetParameters().incisalPoint = Point(0, 30, 0);
    struct Row
    {
        const char* what;
        float x, y;
        bool hit;
        int bits;
    } rows[] = {
        {"x arm of the right condyle", 0.2f, 0.0f, true, 1},
        {"y arm of the right condyle", 0.4f, -0.2f, true, 2},
        {"y arm of the left condyle", -0.4f, -0.3f, true, 2},
        {"incisal point without a jaw-motion recording", 0.0f, 0.4f, false, 0},
        {"beside the arms", 0.5f, 0.3f, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        scene.mouseState.dragKind = 0;
        EXPECT_EQ(Hover(row.x, row.y), row.hit);
        EXPECT_EQ(scene.Picking().GetApplianceHandleBits(), row.bits);
        EXPECT_EQ(scene.mouseState.dragKind, 0);
    }
    ASSERT_TRUE(Press(-0.4f, -0.3f));
    EXPECT_EQ(scene.mouseState.dragKind, 2);
    // Index 1 is the left point and 0 the right, and the axis uses the same numbers as the hover
    // bits.
    EXPECT_EQ(scene.mouseState.dragIndex, 1);
    EXPECT_EQ(scene.mouseState.dragAxis, 2);
}

// The limit is 0.01 in view units, which is 0.5 mm at this scale, and the limit itself is already
// outside.
TEST_F(PickHandles, PointToleranceIsStrict)
{
    // Each point handle at the view's centre, the pointer 0.0099 and exactly 0.01 away.
    scene.Panels().drillGuideTabVisible = 1;
    scene.GetParameters().drillGuideSettings.points = {Point(0, 0, 0)};
    scene.GetParameters().registrationCounterparts = {Point(0, 0, 0)};
    struct Picker
    {
        const char* what;
        // A plain function pointer, which only lambdas without captures convert to. That is why
        // the fixture and the scene are passed in as arguments.
        bool (*pick)(PickHandles&, Geometry&, float);
    } pickers[] = {
        {"drill-guide handle", [](PickHandles& t, Geometry&, float x) { return t.Hover(x, 0.0f); }},
        {"drill-guide edit point", [](PickHandles& t, Geometry& g,
                                      float x) { return g.Picking().PickEditPoint(x, 0.0f, t.view, false); }},
        {"superimposition target",
         [](PickHandles& t, Geometry& g, float x) {
             return g.Picking().PickSuperimpositionTargetPoint(x, 0.0f, t.view, false);
         }},
    };
    for (const Picker& picker : pickers) {
        SCOPED_TRACE(picker.what);
        // Both sides of the point are tried, so a comparison that forgot the absolute value would
        // fail on one of them.
        EXPECT_TRUE(picker.pick(*this, scene, 0.0099f));
        EXPECT_TRUE(picker.pick(*this, scene, -0.0099f));
        EXPECT_FALSE(picker.pick(*this, scene, 0.01f));
        EXPECT_FALSE(picker.pick(*this, scene, -0.01f));
    }
    // A press on the drill-guide point records its index as the grabbed handle.
    ASSERT_TRUE(Press(0.005f, 0.0f));
    EXPECT_EQ(scene.mouseState.dragKind, 8);
    EXPECT_EQ(scene.mouseState.dragIndex, 0);
}

// Follows one contour with two points through a hover, a removing press, a grabbing press and a
// press beside the mesh. Each step relies on the state left by the one before.
TEST_F(PickHandles, ContourToolsTakeThePressWholeAndReturnToNoMode)
{
    GeometryObject* tooth = AddBox(scene, kIncisor11, Point(-20, -20, -20), Point(20, 20, 20));
    ASSERT_NE(tooth, nullptr);
    // The contour's points lie on the tooth's front face, where the pointer meets it.
    auto* contour = new Mivo::Contours::ToothContour(&scene, 0);
    scene.toothContours[0] = contour;
    for (const float x : {0.0f, 0.2f}) {
        GeometryObjectPoint point;
        // The points are picked through the same view, so each lies exactly under the pointer
        // position that is pressed later on.
        ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(x, 0.0f, view, &point, 0, -2));
        contour->AppendPoint(point, false, nullptr);
    }
    scene.setupTabVisible = 1;
    scene.GetParameters().segmentationStage = 0;

    // Hover: the point under the pointer is noted, nothing else.
    scene.GetParameters().toolMode = 20;
    EXPECT_TRUE(scene.Picking().PickEditPoint(0.0f, 0.0f, view, false));
    EXPECT_EQ(scene.mouseState.contourPointIndex, 0);
    EXPECT_EQ(contour->points.size(), 2u);
    // Press in tool mode 20 (removing points): the point goes, the mode returns to 0.
    EXPECT_TRUE(scene.Picking().PickEditPoint(0.0f, 0.0f, view, true));
    EXPECT_EQ(contour->points.size(), 1u);
    // The removing tool works once and then falls back to mode 0. The next press therefore grabs a
    // point instead of removing it.
    EXPECT_EQ(scene.GetParameters().toolMode, 0);
    EXPECT_EQ(scene.Picking().pointDragCode, 0);
    // A second press on the other point only grabs it.
    EXPECT_TRUE(scene.Picking().PickEditPoint(0.2f, 0.0f, view, true));
    EXPECT_EQ(contour->points.size(), 1u);
    EXPECT_EQ(scene.Picking().pointDragCode, 7);
    EXPECT_EQ(scene.mouseState.contourTooth, 0);
    // The point at 0.2 was second. Since the removal it is the only one left, so its index is 0.
    EXPECT_EQ(scene.mouseState.contourPointIndex, 0);
    EXPECT_EQ(scene.GetParameters().activeTooth, 0);
    // Beside the mesh nothing is under the pointer.
    EXPECT_FALSE(scene.Picking().PickEditPoint(0.9f, 0.9f, view, true));
    // The tooth ends at 0.4 in the view. A press at 0.9 misses it and has to clear the drag code 7
    // left by the grab.
    EXPECT_EQ(scene.Picking().pointDragCode, 0);
}

// Checks the handles of a closed outline: its points, its centre and the rings that turn it.
TEST_F(PickHandles, OutlineHandlesPointsCentreAndRings)
{
    // A 10 mm square in the plane z = 0, cut along -z.
    scene.GetParameters().viewLinePoints = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0),
                                            Point(0, 10, 0)};
    scene.GetParameters().viewLinePoint = Point(0, 0, -20);
    auto pick = [&](float x, float y, bool press) {
        // Turns view coordinates back into millimetres, 0.2 / 0.02 = 10, and sends a ray from z
        // -100 to 100 through the outline's plane.
        const Point start(x / kScale, y / kScale, -100.0f);
        return scene.Picking().PickOutlineHandle(view, start, Vector(0, 0, 200), press);
    };
    struct Row
    {
        const char* what;
        float x, y;
        bool hit;
        // Indices 0 to 3 are the four points, 4 is the centre at (5, 5) and 6 stands for a ring,
        // whose axis is given by its bit: 32 for z, 16 for y. The third row's pointer is at 8.54
        // mm, 3.54 mm from the centre in x and in y, hence 5 mm away on the ring.
        int index, ring;
    } rows[] = {
        {"second point", 0.2f, 0.0f, true, 1, 0},
        {"centre", 0.1f, 0.1f, true, 4, 0},
        {"ring about z at 45 degrees", 0.1707f, 0.1707f, true, 6, 32},
        {"ring about y, seen edge-on", 0.145f, 0.1f, true, 6, 16},
        {"outside the outline", 0.5f, 0.5f, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Emptied for each row, so the count below is the number of steps this row's press
        // recorded: one on a hit, none on a miss.
        HistoryManager::Instance().Clear();
        scene.Picking().viewLineDrag = false;
        EXPECT_EQ(pick(row.x, row.y, false), row.hit);
        EXPECT_EQ(scene.Picking().GetViewLineHandleBits(), row.ring);
        // The hover has found the handle and reported its ring, but it must not start a drag.
        EXPECT_FALSE(scene.Picking().viewLineDrag);
        EXPECT_EQ(pick(row.x, row.y, true), row.hit);
        EXPECT_EQ(scene.Picking().viewLineDrag, row.hit);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.hit ? 1 : 0);
        if (row.hit) {
            EXPECT_EQ(scene.mouseState.curveIndex, row.index);
            EXPECT_EQ(scene.mouseState.curveRotationAxis, row.ring);
        }
    }
}

namespace {

// A selected tooth at the origin with 20 mm manipulator axes, seen turned by 40 degrees
// about y so that the ring about the sagittal axis shows as an ellipse.
class ManipulatorRefusals : public PickHandles
{
protected:
    void SetUp() override
    {
        // The base part comes first: it resets the keys and the history and sets up the scaled
        // view that the tests use beside the turned one.
        PickHandles::SetUp();
        tooth = AddBox(scene, kIncisor11, Point(-3, -3, -3), Point(3, 3, 3));
        // The arrows are 20 mm long and so reach 0.4 in the untilted view. The pointer at 0.2 used
        // below lies in the middle of the sagittal one.
        tooth->sagittalAxis = Vector(20, 0, 0);
        tooth->axialAxis = Vector(0, 20, 0);
        tooth->coronalAxis = Vector(0, 0, 20);
        // The manipulator belongs to the selected object, so the selection has to name the tooth's
        // type code.
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = kIncisor11;
        scene.GetParameters().moveEnabled = true;
        scene.GetParameters().rotateEnabled = true;
        turned.Scale(kScale, kScale, kScale);
        turned.RotateY(40.0f);
    }

    // A pointer over the sagittal ring of a free tooth where none of the handles a glued
    // attachment keeps (sagittal arrow, coronal ring, axial arrow) lies.
    bool FindSagittalRing(float* x, float* y)
    {
        // Searches 81 x 81 positions from -0.4 to 0.4 in steps of 0.01. This avoids working out by
        // hand where the turned ring appears.
        for (int i = -40; i <= 40; ++i) {
            for (int j = -40; j <= 40; ++j) {
                const float px = 0.01f * i;
                const float py = 0.01f * j;
                // 8 is the answer for the sagittal ring. The second test rules out positions where
                // a handle that remains on a glued attachment would answer instead.
                if (scene.Picking().PickObjectManipulator(turned, px, py, true, false) == 8 &&
                    tooth->HitTestPlanarManipulator(turned, Point(px, py, 0), true) == 0) {
                    *x = px;
                    *y = py;
                    return true;
                }
            }
        }
        // Nothing found leaves the outputs untouched, so the caller has to check the result before
        // using them.
        return false;
    }

    GeometryObject* tooth = nullptr;
    Matrix turned;
};

} // namespace

TEST_F(ManipulatorRefusals, GluedAttachmentHasNoSagittalRing)
{
    float x = 0.0f;
    float y = 0.0f;
    // The position is looked up while the tooth is still free, because after the attachment is set
    // the ring no longer answers.
    ASSERT_TRUE(FindSagittalRing(&x, &y));
    tooth->GetParameters().attachment = true;
    tooth->GetParameters().attachmentKind = 1;
    ASSERT_FALSE(tooth->IsFreeMovementAllowed());
    EXPECT_EQ(scene.Picking().PickObjectManipulator(turned, x, y, true, false), 0);
    // Its sagittal arrow is still there.
    EXPECT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, true, false), 1);
}

// Each row sets one condition that must switch the manipulator off at a position where it
// otherwise answers.
TEST_F(ManipulatorRefusals, LocksPlanePointsPickingAndPanelsRefuse)
{
    struct Row
    {
        const char* what;
        void (*set)(Geometry&);
    } rows[] = {
        {"movement lock engaged",
         [](Geometry& g) {
             // The lock counts as engaged when a lock text is stored and the digest kept for its
             // run differs from the shared one, here "other run" against "this run".
             g.lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "stored";
             g.lockTexts[Mivo::Geometry::SceneLocks::kLockRunDigests +
                         Mivo::Geometry::SceneLocks::kObjectMovementsLock] = "other run";
             g.lockTexts[Mivo::Geometry::SceneLocks::kSharedUnlockDigest] = "this run";
         }},
        {"three plane points",
         [](Geometry& g) { g.GetParameters().planePoints.assign(3, Point(50, 50, 0)); }},
        {"picking switched off", [](Geometry& g) { g.pickingAllowed = 0; }},
        {"arches panel", [](Geometry& g) { g.archesTabVisible = 1; }},
        {"brackets panel", [](Geometry& g) { g.ipaTabVisible = 1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Shows first that the arrow is hit without the condition. It also proves that the cleanup
        // of the previous row was complete.
        ASSERT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 1);
        row.set(scene);
        EXPECT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 0);
        // Resets what any of the rows may have changed, so the row itself needs no counterpart to
        // its set function.
        for (std::string& text : scene.lockTexts)
            text.clear();
        scene.GetParameters().planePoints.clear();
        scene.pickingAllowed = 1;
        scene.archesTabVisible = 0;
        scene.ipaTabVisible = 0;
    }
}

// Shift or Control grabs the selected object, both together or neither do not. The second half
// checks what opens the gate that is asked before a press.
TEST_F(PickHandles, ObjectGrabNeedsExactlyOneModifierAndTheDragGateFollowsTheFamilies)
{
    AddBox(scene, kIncisor11, Point(-10, -10, -10), Point(10, 10, 10));
    scene.GetParameters().segmentationStage = 5;
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = kIncisor11;
    struct Row
    {
        const char* what;
        bool shift, control;
        int kind;
    } rows[] = {
        {"Shift", true, false, 10},
        {"Control", false, true, 10},
        {"Shift and Control", true, true, 0},
        {"no key", false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetKeys(row.shift, row.control);
        scene.mouseState.dragKind = 0;
        // The press is tried only when the gate is open. If it is closed, dragKind keeps the 0 set
        // above, which is what the rows without a grab expect.
        EXPECT_EQ(scene.Picking().IsApplianceDragPossible() && Press(0.0f, 0.0f), row.kind != 0);
        EXPECT_EQ(scene.mouseState.dragKind, row.kind);
    }
    // With no family to try the gate is closed; each family's condition opens it.
    SetKeys(false, false);
    EXPECT_FALSE(scene.Picking().IsApplianceDragPossible());
    scene.Articulator().articulatorShown = 1;
    EXPECT_TRUE(scene.Picking().IsApplianceDragPossible());
    // Closed again so that the jaw-motion panel is the only thing that can open the gate in the
    // last check.
    scene.Articulator().articulatorShown = 0;
    scene.motionTabVisible = 1;
    EXPECT_TRUE(scene.Picking().IsApplianceDragPossible());
}

// One hint is on with both keys held and the other with none; a single key switches both off. The
// last row repeats the first to show that the hints come back after the keys are released.
TEST_F(PickHandles, ModifierHintsFollowTheKeys)
{
    struct Row
    {
        bool shift, control;
        bool both, none;
    } rows[] = {
        {false, false, false, true}, {true, false, false, false}, {false, true, false, false},
        {true, true, true, false},   {false, false, false, true},
    };
    for (const Row& row : rows) {
        SetKeys(row.shift, row.control);
        scene.Picking().UpdateModifierKeys(true, true); // the arguments are not read
        EXPECT_EQ(scene.Picking().controlShiftHint, row.both) << row.shift << row.control;
        EXPECT_EQ(scene.Picking().controlShiftHint2, row.none) << row.shift << row.control;
    }
}

// Two implants stand side by side and only the second is selected. A hit has to need both the
// selection and the key.
TEST_F(PickHandles, TheSelectedImplantUnderThePointerIsGrabbedWithOneModifier)
{
    Mivo::Implants::ImplantSettings type;
    type.name = L"Body";
    Mivo::Implants::ImplantLayer& body = *type.GetLayer(0);
    // One section 10 long with a radius of 2 at each end, which makes the body a plain cylinder.
    body.SetHeightVector({10.0});
    body.SetRadiusVector({2.0, 2.0});
    Matrix left, right;
    left.Translate(-5.0f, 0.0f, 0.0f);
    right.Translate(5.0f, 0.0f, 0.0f);
    // The right implant is created first and gets index 0, so the selected index 1 is the left one
    // at x = -5.
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, right));
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, left));
    scene.GetParameters().segmentationStage = 5;
    scene.GetParameters().selectedImplant = 1;
    // Looking down the implants' axes.
    Matrix down;
    // This view has no scale, so one view unit is 1 mm. The half turn about x leaves x as it is,
    // and the pointer at (-4.7, 0.3) passes 0.42 mm from the left implant's axis, inside its
    // radius of 2.
    down.RotateX(180.0f);
    struct Row
    {
        const char* what;
        float x;
        bool shift;
        int kind;
    } rows[] = {
        {"the selected implant with Shift", -4.7f, true, 13},
        {"the selected implant without a key", -4.7f, false, 0},
        {"the other implant", 5.3f, true, 0},
        {"beside both", 0.0f, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetKeys(row.shift, false);
        scene.mouseState.dragKind = 0;
        // Cleared so that an index of 1 after the press must come from this row. At x = 0 the
        // pointer is 5 mm from both axes and hits neither.
        scene.mouseState.dragIndex = 0;
        EXPECT_EQ(scene.Picking().PickHandle(row.x, 0.3f, down, 100, 100, false), row.kind != 0);
        EXPECT_EQ(scene.mouseState.dragKind, row.kind);
        if (row.kind) {
            EXPECT_EQ(scene.mouseState.dragIndex, 1);
        }
    }
}
