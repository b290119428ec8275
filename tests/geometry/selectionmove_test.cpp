// Moving the selection: wheel steps, the bone-thickness restriction, the jaw rule, key
// moves and the panel's transformation, each with its undo behaviour.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using PlacementTest::AddBox;
using PlacementTest::ExpectMatrixNear;
using PlacementTest::Product;
using PlacementTest::Translation;

namespace {

constexpr int kUpperIncisor11 = 11 << 8;
constexpr int kLowerIncisor41 = (41 << 8) | 0x10000;

// A tooth at the origin whose axes lie along the world axes (sagittal x, coronal y,
// axial z, 20 mm each); the view shrinks millimetres by 0.02 so that the sagittal arrow
// lies under the device point (0.2, 0).
class MoveScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        tooth = AddBox(scene, kUpperIncisor11, Point(-3, -3, -3), Point(3, 3, 3));
        SetAxes(tooth);
        scene.Picking().SelectObject(kUpperIncisor11);
        scene.GetParameters().moveEnabled = true;
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        scene.Placement().objectsMoveEnabled = 1;
        view.Scale(0.02f, 0.02f, 0.02f);
        HistoryManager::Instance().Clear();
        savedThickness = ApplicationSettings::Instance().GetBoneThickness();
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        ApplicationSettings::Instance().SetBoneThickness(savedThickness);
    }
    static void SetAxes(GeometryObject* object)
    {
        object->sagittalAxis = Vector(20, 0, 0);
        object->coronalAxis = Vector(0, 20, 0);
        object->axialAxis = Vector(0, 0, 20);
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
    // A press on the sagittal arrow, one recording move and two plain ones.
    void DragAlongX(float first, float second)
    {
        scene.Placement().RecordItemPositions(kUpperIncisor11);
        scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(first, 0, 0), true);
        scene.Placement().MoveSelectionWithMouse(view, Point(0.3f, 0.0f, 0.0f), Point(second, 0, 0), false);
        scene.Placement().MoveSelectionWithMouse(view, Point(0.4f, 0.0f, 0.0f), Point(second, 0, 0), false);
        scene.Placement().EndSelectionDrag();
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    Matrix view;
    float savedThickness = 0.0f;
};

TEST_F(MoveScene, WheelStepsMoveAlongTheAxisAndRecordNothing)
{
    scene.Placement().MoveSelectionByWheel(2, 120);
    const Point moved = tooth->GetMatrix().GetTranslation();
    EXPECT_NEAR(moved.x, 0.0f, 1e-5);
    EXPECT_NEAR(moved.y, -2.4f, 1e-5);
    EXPECT_NEAR(moved.z, 0.0f, 1e-5);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(tooth->IsMovedOrRotated());

    // The guard: three plane points, a closed switch set or picking off stop every step.
    struct Case
    {
        const char* what;
        std::function<void(Geometry&)> set;
        std::function<void(Geometry&)> reset;
    } cases[] = {
        {"plane points", [](Geometry& g) { g.GetParameters().planePoints.assign(3, Point(0, 0, 0)); },
         [](Geometry& g) { g.GetParameters().planePoints.clear(); }},
        {"no move switch", [](Geometry& g) { g.Placement().objectsMoveEnabled = 0; },
         [](Geometry& g) { g.Placement().objectsMoveEnabled = 1; }},
        {"picking off", [](Geometry& g) { g.pickingAllowed = 0; }, [](Geometry& g) { g.pickingAllowed = 1; }},
    };
    for (const Case& c : cases) {
        c.set(scene);
        const Matrix before = tooth->GetMatrix();
        scene.Placement().MoveSelectionByWheel(2, 120);
        scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(4, 0, 0), true);
        EXPECT_EQ(tooth->GetMatrix(), before) << c.what;
        c.reset(scene);
    }
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(MoveScene, DragIsOneUndoStepAndTheBoneKeepsTheToothNear)
{
    DragAlongX(2, 1);
    EXPECT_NEAR(tooth->GetMatrix().GetTranslation().x, 4.0f, 1e-4);
    EXPECT_FALSE(tooth->IsMovedOrRotated());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetMatrix(), Matrix());

    // Every bone point 3 mm from the target: with 2 mm of bone the step is dropped.
    scene.SetMovementRestriction(true);
    scene.Placement().upperBonePoints = {Point(5, 3, 0), Point(8, 0, 0), Point(5, 0, 3)};
    ApplicationSettings::Instance().SetBoneThickness(2.0f);
    HistoryManager::Instance().Clear();
    scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(5, 0, 0), true);
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
    // The later moves of the dropped drag do nothing either.
    scene.Placement().MoveSelectionWithMouse(view, Point(0.3f, 0.0f, 0.0f), Point(1, 0, 0), false);
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
    scene.Placement().EndSelectionDrag();
    // With 4 mm the same step is taken.
    ApplicationSettings::Instance().SetBoneThickness(4.0f);
    scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(5, 0, 0), true);
    EXPECT_NEAR(tooth->GetMatrix().GetTranslation().x, 5.0f, 1e-4);
    // A single bone point does not restrict.
    scene.Placement().EndSelectionDrag();
    ApplicationSettings::Instance().SetBoneThickness(2.0f);
    scene.Placement().upperBonePoints = {Point(100, 0, 0)};
    scene.Placement().MoveSelectionWithMouse(view, Point(0.3f, 0.0f, 0.0f), Point(1, 0, 0), true);
    EXPECT_NEAR(tooth->GetMatrix().GetTranslation().x, 6.0f, 1e-4);
}

TEST_F(MoveScene, ContactMapFollowsTheDrag)
{
    struct Case
    {
        bool autoUpdate;
        bool onAfter;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        scene.GetParameters().colourMapOn = true;
        scene.GetParameters().colourMapMode = 1;
        scene.GetParameters().autoUpdateOcclusion = c.autoUpdate;
        scene.pendingOperation = 0;
        DragAlongX(1, 1);
        EXPECT_EQ(scene.GetParameters().colourMapOn, c.onAfter) << c.autoUpdate;
        // With the automatic update the release asks for an occlusion update.
        EXPECT_EQ(scene.pendingOperation, c.autoUpdate ? 3 : 0);
        EXPECT_EQ(scene.Placement().dragStarted, 0);
    }
}

TEST_F(MoveScene, JawDragMovesOnlyTheJawAKeyMovesTheWholeLowerJaw)
{
    GeometryObject* jaw = AddBox(scene, 0x10000, Point(-30, -30, -10), Point(30, 30, 0));
    GeometryObject* lower = AddBox(scene, kLowerIncisor41, Point(-3, -3, -3), Point(3, 3, 3));
    SetAxes(jaw);
    scene.Picking().SelectObject(0x10000);
    HistoryManager::Instance().Clear();

    scene.Placement().RecordItemPositions(0x10000);
    scene.Placement().MoveSelectionWithMouse(view, Point(0.2f, 0.0f, 0.0f), Point(2, 0, 0), true);
    scene.Placement().MoveSelectionWithMouse(view, Point(0.3f, 0.0f, 0.0f), Point(1, 0, 0), false);
    scene.Placement().EndSelectionDrag();
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().x, 3.0f, 1e-4);
    EXPECT_EQ(lower->GetMatrix(), Matrix());
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(jaw->GetMatrix(), Matrix());

    scene.Placement().MoveSelectionByKey(Translation(0, 1, 0), true);
    scene.Placement().MoveSelectionByKey(Translation(0, 1, 0), false);
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().y, 2.0f, 1e-5);
    EXPECT_NEAR(lower->GetMatrix().GetTranslation().y, 2.0f, 1e-5);
    EXPECT_EQ(tooth->GetMatrix(), Matrix());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(jaw->GetMatrix(), Matrix());
    EXPECT_EQ(lower->GetMatrix(), Matrix());

    // A locked selection takes no key move.
    jaw->SetLocked(true);
    scene.Placement().MoveSelectionByKey(Translation(0, 1, 0), true);
    EXPECT_EQ(jaw->GetMatrix(), Matrix());
}

TEST_F(MoveScene, PanelTransformAboutThePivotAndAbsolute)
{
    tooth->GetParameters().centerPoints[0] = Point(1, 2, 3);
    const Matrix start = Translation(5, 0, 0);
    tooth->SetMatrix(start);

    // About the pivot: the pivot stays, the turn is about the tooth's own frame.
    scene.Placement().TransformSelection(Vector(0, 0, 90), Vector(0, 0, 0), true, true);
    Matrix expected = Translation(1, 2, 3);
    Matrix turn;
    turn.RotateZ(90);
    expected.Multiply(turn);
    expected.Multiply(Translation(-1, -2, -3));
    expected.Multiply(start);
    ExpectMatrixNear(tooth->GetMatrix(), expected, 1e-6);
    HistoryManager::Instance().Undo();
    ExpectMatrixNear(tooth->GetMatrix(), start, 1e-6);

    // Absolute: the values become the placement, whatever it was.
    scene.Placement().TransformSelection(Vector(0, 0, 0), Vector(1, 2, 3), false, true);
    ExpectMatrixNear(tooth->GetMatrix(), Translation(1, 2, 3), 1e-6);
    HistoryManager::Instance().Undo();
    ExpectMatrixNear(tooth->GetMatrix(), start, 1e-6);

    // Without record nothing goes on the list.
    scene.Placement().TransformSelection(Vector(0, 0, 0), Vector(0, 0, 1), true, false);
    EXPECT_EQ(UndoCount(), 0);
    tooth->SetMatrix(start);

    // A group: about its pivot every member turns alike; absolute places each member.
    GeometryObject* other = AddBox(scene, 12 << 8);
    other->SetMatrix(Translation(0, 7, 0));
    scene.Picking().AddToTemporaryGroup(tooth, other);
    GeometryGroup* group = scene.Picking().GetTemporarySelectionGroup();
    ASSERT_NE(group, nullptr);
    group->GetParameters().centerPoints[0] = Point(0, 0, 0);
    HistoryManager::Instance().Clear();
    scene.Placement().TransformSelection(Vector(0, 0, 0), Vector(0, 0, 2), true, true);
    ExpectMatrixNear(tooth->GetMatrix(), Product(Translation(0, 0, 2), start), 1e-6);
    ExpectMatrixNear(other->GetMatrix(), Translation(0, 7, 2), 1e-6);
    scene.Placement().TransformSelection(Vector(0, 0, 0), Vector(4, 0, 0), false, true);
    ExpectMatrixNear(tooth->GetMatrix(), Translation(4, 0, 0), 1e-6);
    ExpectMatrixNear(other->GetMatrix(), Translation(4, 0, 0), 1e-6);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    ExpectMatrixNear(tooth->GetMatrix(), start, 1e-6);
    ExpectMatrixNear(other->GetMatrix(), Translation(0, 7, 0), 1e-6);
}

} // namespace
