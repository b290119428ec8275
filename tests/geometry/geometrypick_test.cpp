/*
 * Builds small scenes of axis-aligned boxes and checks which object, point or manipulator handle a
 * screen position meets. It also covers what the picking and placement helpers then do with tool
 * modes, view lines, selection, gingiva alphas and drags. The fixtures look through simple views,
 * so each expected number can be worked out by hand. A pick yields a type code and a point in the
 * object's own frame, and later calls look the object up again by that code. The undo history is
 * shared by the whole process, so the fixtures clear it around each test and the tests count its
 * steps.
 */
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "math/point.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A scene of boxes, looked at through the identity: device coordinates are scene
// coordinates, and a smaller z lies nearer to the eye.
class PickScene : public ::testing::Test
{
protected:
    // The history is a single instance that outlives each test, so leftover steps would upset the
    // undo counts below.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // Runs before the fixture's scene member is destroyed, so recorded steps are dropped while the
    // objects they concern still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Adds a closed box of 8 vertices and 12 triangles under the given type code. Bits 0, 1 and 2
    // of a vertex index choose the high x, y and z, so vertex 5 (binary 101) is (hi.x, lo.y,
    // hi.z). The returned pointer stays usable after the object is appended, and the tests change
    // the box through it.
    GeometryObject* AddBox(const Point& lo, const Point& hi, int code)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position =
                Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        // Two triangles per side, in the order low z, high z, low y, high y, low x, high x. The
        // windings make every normal point outward: 0, 2, 1 runs up y and then across x, which
        // gives -z on the low z side.
        static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                              {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                              {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        object->CreateFaces(12);
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        // The bounds depend on the vertex positions, so they are computed after the corners are
        // filled in.
        object->UpdateBoundBox();
        scene.AppendGeometryObject(object);
        return object;
    }

    // Picks through an identity view, so x and y are scene coordinates. With the defaults the
    // range starts at code 0 and has no upper end, as -2 for last stands for an open range.
    bool Pick(float x, float y, GeometryObjectPoint* out, int first = 0, int last = -2)
    {
        return scene.Picking().PickGeometryObjectPoint(x, y, Matrix(), out, first, last);
    }

    TestUtil::SceneWithParts scene{nullptr};
};

// The high byte of each code is the number in the name: 0x0B is 11, 0x0C is 12 and 0x15 is 21. The
// codes are distinct, so a range from one code to itself admits a single object.
const int kIncisor11 = 0x0B00;
const int kIncisor12 = 0x0C00;
const int kIncisor21 = 0x1500;

} // namespace

// Both ends of a range are inclusive, as 0xFF00 within 0 to 0xFF00 shows. A last of -2 lifts the
// upper end but keeps the lower one: 0x0B00 is still outside a range that starts at 0x10000. The
// negative code -110 counts as inside only for the open range from 0; starting at 1 or ending at
// 0xFF00 shuts it out.
TEST(GeometryTypeRange, LastMinusTwoTakesEverythingFromFirst)
{
    struct Case
    {
        int code, first, last;
        bool inside;
    } cases[] = {
        {0x0B00, 0, 0xFF00, true},    {0x10000, 0, 0xFF00, false}, {0x10000, 0x10000, -2, true},
        {0x0B00, 0x10000, -2, false}, {-110, 0, -2, true},         {-110, 1, -2, false},
        {-110, 0, 0xFF00, false},     {0xFF00, 0, 0xFF00, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mivo::Geometry::ScenePicking::IsTypeInRange(c.code, c.first, c.last), c.inside)
            << c.code << " " << c.first;
}

// Two boxes lie one behind the other under the picked spot and a third stands aside, so the answer
// depends on depth, code range and visibility in turn.
TEST_F(PickScene, NearestVisibleObjectOfTheRangeWins)
{
    AddBox(Point(-1, -1, 0), Point(1, 1, 1), kIncisor11);
    GeometryObject* back = AddBox(Point(-1, -1, 2), Point(1, 1, 3), kIncisor12);
    AddBox(Point(5, 5, 0), Point(6, 6, 1), kIncisor21);

    GeometryObjectPoint hit;
    // The spot is off the diagonal x + y = 0 shared by the two front triangles, so it falls inside
    // exactly one of them.
    ASSERT_TRUE(Pick(0.25f, -0.5f, &hit));
    EXPECT_EQ(hit.typeCode, kIncisor11);
    EXPECT_FLOAT_EQ(hit.point.x, 0.25f);
    EXPECT_FLOAT_EQ(hit.point.y, -0.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 0.0f);
    // The hit face holds the point: its corners all lie on the z = 0 side.
    const auto& face = scene.GetGeometryObjectOfType(kIncisor11)->GetFaces()[hit.faceIndex];
    EXPECT_FLOAT_EQ(scene.GetGeometryObjectOfType(kIncisor11)->GetVertices()[face.a].position.z, 0.0f);

    // The front box outside the range: the one behind it is hit.
    ASSERT_TRUE(Pick(0.25f, -0.5f, &hit, kIncisor12, kIncisor12));
    EXPECT_EQ(hit.typeCode, kIncisor12);
    EXPECT_FLOAT_EQ(hit.point.z, 2.0f);

    // A hidden front box lets the pick through as well.
    scene.GetGeometryObjectOfType(kIncisor11)->GetParameters().visible = false;
    ASSERT_TRUE(Pick(0.25f, -0.5f, &hit));
    EXPECT_EQ(hit.typeCode, kIncisor12);

    // A hidden group hides its member.
    auto* group = new GeometryGroup(&scene);
    // The object refers to its group by id, so the 4 here has to match the groupId set on the back
    // box below.
    group->SetId(4);
    group->GetParameters().visible = false;
    scene.groups.push_back(group);
    back->AccessParameters().groupId = 4;
    GeometryObjectPoint untouched;
    // A marker value: the front box is hidden already and the back one is now hidden by its group,
    // so the pick fails and must leave the output alone.
    untouched.typeCode = 77;
    EXPECT_FALSE(Pick(0.25f, -0.5f, &untouched));
    EXPECT_EQ(untouched.typeCode, 77);
}

// Follows one box through its own matrix, then the scene matrix, then the states in which picking
// is refused although the pointer is over the box.
TEST_F(PickScene, ScenePlacementAndBlockingStates)
{
    GeometryObject* box = AddBox(Point(-1, -1, 0), Point(1, 1, 1), kIncisor11);
    Matrix moved;
    moved.Translate(3.0f, 0.0f, 0.0f);
    box->SetMatrix(moved);

    GeometryObjectPoint hit;
    // The box now spans x from 2 to 4, so the origin misses it, while x = 3.5 meets it at 3.5 - 3
    // = 0.5 in its own frame.
    EXPECT_FALSE(Pick(0.0f, 0.0f, &hit));
    ASSERT_TRUE(Pick(3.5f, 0.0f, &hit));
    // The point comes back in the object's own coordinates.
    EXPECT_FLOAT_EQ(hit.point.x, 0.5f);

    // The scene matrix places every object on top of its own placement.
    scene.GetParameters().sceneMatrix.Translate(0.0f, 2.0f, 0.0f);
    // The scene matrix shifts the box to y from 1 to 3. The old spot at y = 0 misses, and y = 2.5
    // gives 2.5 - 2 = 0.5 in the box's frame.
    EXPECT_FALSE(Pick(3.5f, 0.0f, &hit));
    ASSERT_TRUE(Pick(3.5f, 2.5f, &hit));
    EXPECT_FLOAT_EQ(hit.point.y, 0.5f);
    Point world;
    // The reverse path: the local point (0.5, 0.5) goes through the object's matrix and the
    // scene's, back to the picked spot (3.5, 2.5).
    ASSERT_TRUE(scene.Picking().TransformGeometryObjectPoint(hit, &world));
    EXPECT_FLOAT_EQ(world.x, 3.5f);
    EXPECT_FLOAT_EQ(world.y, 2.5f);

    struct Block
    {
        // A pointer to a member lets one loop raise each tab flag on the same scene.
        uint8_t Geometry::*flag;
    } blocks[] = {{&Geometry::motionTabVisible}, {&Geometry::ipaTabVisible}, {&Geometry::archesTabVisible}};
    for (const Block& b : blocks) {
        scene.*(b.flag) = 1;
        EXPECT_FALSE(Pick(3.5f, 2.5f, &hit));
        // Lowered again before the next round, so each flag is shown to stop the pick on its own.
        scene.*(b.flag) = 0;
    }
    scene.pickingAllowed = 0;
    EXPECT_FALSE(Pick(3.5f, 2.5f, &hit));
    // Allowed again first, so the miss below can come only from the hidden jaw.
    scene.pickingAllowed = 1;
    // A hidden jaw is not picked.
    scene.upperVisible = 0;
    EXPECT_FALSE(Pick(3.5f, 2.5f, &hit));
}

TEST_F(PickScene, ObjectMatrixAndTransformOfMissingObjects)
{
    GeometryObject* box = AddBox(Point(0, 0, 0), Point(1, 1, 1), kIncisor11);
    Matrix m;
    m.Translate(1.0f, 2.0f, 3.0f);
    box->SetMatrix(m);
    // A code with no object behind it gives the identity, not an error, so a caller cannot tell a
    // missing object from an unplaced one by the matrix alone.
    EXPECT_EQ(scene.Picking().GetGeometryObjectMatrix(kIncisor11), m);
    EXPECT_EQ(scene.Picking().GetGeometryObjectMatrix(GeometryObjectTypes::GetNoType()), Matrix());
    EXPECT_EQ(scene.Picking().GetGeometryObjectMatrix(kIncisor12), Matrix());

    GeometryObjectPoint gone;
    gone.typeCode = kIncisor12;
    // A value no transform here would produce, to show that a failed call leaves the output point
    // unwritten.
    Point out(9, 9, 9);
    EXPECT_FALSE(scene.Picking().TransformGeometryObjectPoint(gone, &out));
    EXPECT_EQ(out, Point(9, 9, 9));
}

// Each row sets a tool mode and the tab flags and lists the four expected answers. Mode 7 is
// complete only with the measurements tab, yet accepts volume points either way; mode 21 needs the
// notes tab. Modes 33 and 35 pick points without counting as complete.
TEST_F(PickScene, ModeTestsFollowTheToolMode)
{
    struct Case
    {
        int mode;
        uint8_t measurements, analysis, notes, setup;
        bool complete, volume, pointPicking, editing;
    } cases[] = {
        {0, 0, 0, 0, 0, false, false, false, false},  {2, 0, 0, 0, 0, true, true, false, false},
        {3, 0, 0, 0, 0, true, true, false, false},    {7, 0, 0, 0, 0, false, true, false, false},
        {7, 1, 0, 0, 0, true, true, false, false},    {11, 1, 0, 0, 0, true, false, false, false},
        {17, 0, 1, 0, 0, true, false, false, false},  {21, 0, 0, 1, 0, true, false, false, false},
        {21, 0, 0, 0, 0, false, false, false, false}, {23, 0, 0, 0, 1, true, false, false, false},
        {26, 0, 0, 0, 0, false, false, false, false}, {31, 0, 0, 0, 0, true, false, false, true},
        {33, 0, 0, 0, 0, false, false, true, false},  {35, 0, 0, 0, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Every row writes the mode and all four flags, so nothing carries over from the row
        // before.
        scene.GetParameters().toolMode = c.mode;
        scene.measurementsTabVisible = c.measurements;
        scene.analysisTabVisible = c.analysis;
        scene.notesTabVisible = c.notes;
        scene.setupTabVisible = c.setup;
        EXPECT_EQ(scene.Picking().IsCurrentModeComplete(), c.complete) << c.mode;
        EXPECT_EQ(scene.Picking().AcceptsVolumePoints(), c.volume) << c.mode;
        EXPECT_EQ(scene.Picking().IsPointPickingActive(), c.pointPicking) << c.mode;
        EXPECT_EQ(scene.Picking().IsPointEditingActive(), c.editing) << c.mode;
        EXPECT_EQ(scene.Picking().IsToolMode1(), c.mode == 1);
    }
    // View lines: the first line comes through AddViewLine, later ones are admitted.
    scene.GetParameters().toolMode = 1;
    // In mode 1 completeness hangs on the list of view lines: empty means incomplete, and a single
    // point is enough.
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
    scene.GetParameters().viewLinePoints.push_back(Point(0, 0, 0));
    EXPECT_TRUE(scene.Picking().IsCurrentModeComplete());
}

// The first view line fixes a start plane and a depth from the extent of the models; later lines
// reuse that plane. Each added line is one undo step.
TEST_F(PickScene, ViewLineStartsBeforeTheModelsAndUndoes)
{
    AddBox(Point(-1, -1, 0), Point(1, 1, 1), kIncisor11);
    AddBox(Point(-1, -1, -5), Point(1, 1, -4), kIncisor12);
    const Point origin(0.5f, 0.25f, -10.0f);
    const Vector direction(0.0f, 0.0f, 2.0f);
    EXPECT_FALSE(scene.Picking().AddViewLine(origin, direction)) << "only in tool mode 1";

    // Written straight into the parameters, so it leaves no undo step and the undos below meet
    // only the added lines.
    scene.GetParameters().toolMode = 1;
    ASSERT_TRUE(scene.Picking().AddViewLine(origin, direction));
    ASSERT_EQ(scene.GetParameters().viewLinePoints.size(), 1u);
    // 5 mm before the nearest vertex (z -5); the depth reaches 5 mm beyond the farthest (z 1).
    EXPECT_EQ(scene.GetParameters().viewLinePoints[0], Point(0.5f, 0.25f, -10.0f));
    // The start is at -5 - 5 = -10 and the end at 1 + 5 = 6, which makes a depth of 16 along the
    // view. The direction has length 2, and that length does not scale the result.
    EXPECT_EQ(scene.GetParameters().viewLinePoint, Point(0.0f, 0.0f, 16.0f));
    // Later lines meet the outline's plane wherever they pass, over the models or not.
    ASSERT_TRUE(scene.Picking().AddViewLine(Point(7, 7, -20), direction));
    // This line starts at z = -20 and passes beside both boxes, yet its point is moved along the
    // direction to the plane z = -10.
    EXPECT_EQ(scene.GetParameters().viewLinePoints[1], Point(7.0f, 7.0f, -10.0f));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().viewLinePoints.size(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().viewLinePoints.empty());

    // Finishing the tool empties its lists and leaves mode 0, as one undo step.
    ASSERT_TRUE(scene.Picking().AddViewLine(origin, direction));
    // Filled directly so that finishing the tool has a second list to empty.
    scene.GetParameters().toolPoints.push_back(Point(1, 2, 3));
    scene.Picking().FinishPointTool();
    EXPECT_EQ(scene.GetParameters().toolMode, 0);
    EXPECT_TRUE(scene.GetParameters().viewLinePoints.empty());
    EXPECT_TRUE(scene.GetParameters().toolPoints.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().toolMode, 1);
    EXPECT_EQ(scene.GetParameters().viewLinePoints.size(), 1u);
}

// The history holds three steps here: select, group and dissolve. Undoing two of them peels off
// the last two and leaves the first selection standing.
TEST_F(PickScene, SelectionGroupsAreMadeAndDissolvedWithUndo)
{
    GeometryObject* a = AddBox(Point(0, 0, 0), Point(1, 1, 1), kIncisor11);
    GeometryObject* b = AddBox(Point(2, 0, 0), Point(3, 1, 1), kIncisor12);
    a->GetParameters().centerPoints[0] = Point(0, 0, 0);
    b->GetParameters().centerPoints[0] = Point(2, 4, 0);

    scene.Picking().SelectObject(kIncisor11);
    EXPECT_EQ(scene.GetSelectedGeometryObject(), a);
    scene.Picking().AddToTemporaryGroup(b, a);
    GeometryGroup* group = scene.Picking().GetTemporarySelectionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetId(), -6);
    EXPECT_EQ(scene.GetSelectedGeometryGroup(), group);
    EXPECT_TRUE(a->IsInTemporaryGroup());
    EXPECT_TRUE(b->IsInTemporaryGroup());
    // The group's centre is the mean of its members' centres: (0, 0, 0) and (2, 4, 0) give (1, 2,
    // 0).
    EXPECT_EQ(group->GetParameters().centerPoints[0], Point(1, 2, 0));

    scene.RemoveSelectionGroups();
    EXPECT_EQ(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());

    HistoryManager::Instance().Undo();
    // Undo brings back the very same group pointer, so a dissolved group has to stay alive for as
    // long as a step can restore it.
    EXPECT_EQ(scene.Picking().GetTemporarySelectionGroup(), group);
    EXPECT_TRUE(a->IsInTemporaryGroup());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_EQ(scene.GetSelectedGeometryObject(), a);

    // Selecting the selected object again deselects it.
    scene.Picking().SelectObject(kIncisor11);
    EXPECT_EQ(scene.GetSelectedItem(), nullptr);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetSelectedGeometryObject(), a);
}

// Reads and writes the alphas of the lower gingiva, code 0x10700, and the upper one, code 0x700.
// Plain changes stay out of the history; asking for a record makes one step for both objects
// together.
TEST_F(PickScene, GingivaAlphasOfTheTwoGingivaObjects)
{
    float lower = 0.3f;
    float upper = 0.4f;
    scene.Picking().GetGingivaAlphas(&lower, &upper);
    EXPECT_FLOAT_EQ(lower, 0.3f) << "a missing object leaves its value";
    EXPECT_FLOAT_EQ(upper, 0.4f);

    GeometryObject* lowerGingiva = AddBox(Point(0, 0, 0), Point(1, 1, 1), 0x10700);
    GeometryObject* upperGingiva = AddBox(Point(0, 0, 0), Point(1, 1, 1), 0x700);
    upperGingiva->GetParameters().color.alpha = 0.8f;
    scene.Picking().GetGingivaAlphas(&lower, &upper);
    // The test never sets this alpha, so 1.0 is what a new object starts with.
    EXPECT_FLOAT_EQ(lower, 1.0f);
    EXPECT_FLOAT_EQ(upper, 0.8f);

    scene.Picking().SetGingivaTransparency(0.5f, nullptr);
    EXPECT_FLOAT_EQ(lowerGingiva->GetParameters().color.alpha, 0.5f);
    EXPECT_FLOAT_EQ(upperGingiva->GetParameters().color.alpha, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // The variables still hold 1.0 and 0.8 from the read above, so this puts back the values from
    // before the transparency change, this time recorded.
    scene.Picking().SetGingivaAlphas(lower, upper, true);
    EXPECT_FLOAT_EQ(lowerGingiva->GetParameters().color.alpha, 1.0f);
    EXPECT_FLOAT_EQ(upperGingiva->GetParameters().color.alpha, 0.8f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

namespace {

// A selected tooth at the origin whose manipulator axes are 20 mm long and lie along the
// screen: sagittal along x, axial along y, coronal towards the viewer. The view shrinks
// millimetres to screen units by 0.02, so each arrow is 0.4 long on the screen.
class ManipulatorScene : public PickScene
{
protected:
    // Overrides the base set-up, so it has to call it itself. Selecting the tooth records a step,
    // and the history is cleared after it so that the tests count from zero.
    void SetUp() override
    {
        PickScene::SetUp();
        tooth = AddBox(Point(-3, -3, -3), Point(3, 3, 3), kIncisor11);
        tooth->sagittalAxis = Vector(20, 0, 0);
        tooth->axialAxis = Vector(0, 20, 0);
        tooth->coronalAxis = Vector(0, 0, 20);
        scene.Picking().SelectObject(kIncisor11);
        HistoryManager::Instance().Clear();
        view.Scale(0.02f, 0.02f, 0.02f);
        // Handles answer only while the scene's move or turn switch is on, and a tooth
        // moves only while no set-up position is shown.
        scene.GetParameters().moveEnabled = true;
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }
    GeometryObject* tooth = nullptr;
    Matrix view;
};

} // namespace

// Handle codes seen here are 1 and 4 for arrows, 16 for a ring and 0 for none. The ring has a
// radius of 20 * 0.02 = 0.4, and (0.2828, 0.2828) lies at that distance from the centre.
TEST_F(ManipulatorScene, HandleHitsFollowTheSelectionsManipulator)
{
    struct Case
    {
        float x, y;
        bool rings;
        int code;
    } cases[] = {
        {0.2f, 0.0f, false, 1},       // sagittal arrow
        {0.0f, 0.2f, false, 4},       // axial arrow
        {0.6f, 0.6f, true, 0},        // beside everything
        {0.2828f, 0.2828f, true, 16}, // the ring about the coronal axis
        {0.2828f, 0.2828f, false, 0}, // rings only when asked
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene.Picking().PickObjectManipulator(view, c.x, c.y, c.rings, false), c.code)
            << c.x << " " << c.y;
    // With both switches off the manipulator is not there to grab.
    scene.GetParameters().moveEnabled = false;
    scene.GetParameters().rotateEnabled = false;
    EXPECT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 0);
    EXPECT_EQ(tooth->HitTestPlanarManipulator(view, Point(0.2f, 0.0f, 0.0f), false), 0);
    scene.GetParameters().rotateEnabled = true;
    // Either switch is enough to show the manipulator: with only turning on, the move arrow still
    // answers.
    EXPECT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 1);
    // A ring hit also stores the ring as the object's active handle; a hit on an arrow does not
    // count as one.
    EXPECT_TRUE(scene.Picking().HitRotationHandle(view, 0.2828f, 0.2828f));
    EXPECT_EQ(tooth->activeHandle, 16);
    EXPECT_FALSE(scene.Picking().HitRotationHandle(view, 0.2f, 0.0f));
    // Nothing selected: no handle.
    scene.Picking().SelectObject(kIncisor11);
    // Selecting the tooth a second time deselected it, so there is no manipulator left to hit.
    EXPECT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 0);
    EXPECT_FALSE(scene.Picking().HitRotationHandle(view, 0.2828f, 0.2828f));
}

// The last argument marks the first move of a drag, and the moves after it join the same undo
// step. The offsets are in millimetres, not screen units: along x they add up to 5 + 2 = 7, and
// their y parts, 3 and -1, are dropped because the sagittal arrow was grabbed.
TEST_F(ManipulatorScene, ArrowDragsMoveAlongTheArrowOnly)
{
    scene.Placement().objectsMoveEnabled = 1;
    ASSERT_EQ(scene.Picking().PickObjectManipulator(view, 0.2f, 0.0f, false, false), 1);
    scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(5, 3, 0), true);
    scene.Placement().MoveSelectionWithMouse(view, Point(0.3f, 0.06f, 0.0f), Point(2, -1, 0), false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const Point moved = Point(0, 0, 0).Transform(tooth->GetMatrix());
    EXPECT_NEAR(moved.x, 7.0f, 1e-4);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4);
    scene.Placement().EndSelectionDrag();
    // Ending the drag clears the object's moved state but keeps its new matrix, which the undo
    // then takes back.
    EXPECT_FALSE(tooth->IsMovedOrRotated());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
}

TEST_F(ManipulatorScene, RingDragAndWheelStepsTurnAboutTheRingsAxis)
{
    // Turning needs a ring under the pointer where the drag starts.
    scene.Placement().RotateSelectionWithMouse(view, Point(0.6f, 0.6f, 0), Point(0.5f, 0.7f, 0),
                                               Point(-14, 6, 0), true);
    EXPECT_EQ(tooth->GetMatrix(), Matrix());

    ASSERT_TRUE(scene.Picking().HitRotationHandle(view, 0.2828f, 0.2828f));
    // The pointer goes a eighth of a turn along the ring, from 45 to 90 degrees. The screen offset
    // (-0.2828, 0.1172) divided by 0.02 is about (-14, 6) in millimetres, the offset passed along.
    scene.Placement().RotateSelectionWithMouse(view, Point(0.2828f, 0.2828f, 0), Point(0.0f, 0.4f, 0),
                                               Point(-14, 6, 0), true);
    const Matrix turned = tooth->GetMatrix();
    EXPECT_NE(turned, Matrix());
    // A turn about the coronal (screen z) axis through the pivot keeps z and the pivot.
    const Point p = Point(1, 0, 0).Transform(turned);
    EXPECT_NEAR(p.z, 0.0f, 1e-4);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0f, 1e-4);
    EXPECT_EQ(Point(0, 0, 0).Transform(turned), Point(0, 0, 0));
    // One step only: the drag that began beside the ring recorded nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetMatrix(), Matrix());

    // Wheel steps need a move switch; they record nothing: -0.02 mm along an arrow and
    // 0.05 degrees about a ring per wheel unit (120 a notch).
    scene.Placement().MoveSelectionByWheel(1, 120);
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
    scene.Placement().objectsMoveEnabled = 1;
    // -150 units at -0.02 mm each move the tooth by +3 mm along the sagittal arrow.
    scene.Placement().MoveSelectionByWheel(1, -150);
    EXPECT_NEAR(Point(0, 0, 0).Transform(tooth->GetMatrix()).x, 3.0f, 1e-4);
    scene.Placement().RotateSelectionByWheel(16, 20);
    const Point q = Point(10, 0, 0).Transform(tooth->GetMatrix());
    // The tooth's pivot is at x = 3 by now, so the angle is measured from there. 20 units at 0.05
    // degrees make 1 degree; the test leaves the sense of the turn open.
    const double degrees = std::atan2(q.y, q.x - 3.0f) * 180.0 / 3.14159265358979;
    EXPECT_NEAR(std::fabs(degrees), 1.0, 1e-3);
    const Matrix before = tooth->GetMatrix();
    scene.Placement().RotateSelectionByWheel(1, 20); // an arrow has no ring
    EXPECT_EQ(tooth->GetMatrix(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
