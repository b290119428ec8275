#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <vector>

#include "geometry/moveable.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "geometry/moveabletestsupport.h"

using Mivo::Geometry::Moveable;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using MoveableTest::TestItem;

namespace {

constexpr float kPi = 3.14159265f;

// An item whose modifier keys and jaw placement the test sets.
class ManipulatedItem : public TestItem
{
public:
    ManipulatedItem()
    {
        // Seen from the front: sagittal along screen x, axial along screen y, coronal
        // pointing at the viewer.
        sagittalAxis = Vector(20, 0, 0);
        axialAxis = Vector(0, 20, 0);
        coronalAxis = Vector(0, 0, 20);
    }
    bool IsLowerJawItem() const override { return jawRelative; }
    bool IsTooth() const override { return tooth; }

    bool smallRing = false;
    bool jawRelative = false;
    bool tooth = false;
    Matrix jaw;
    Matrix jawRotation;

protected:
    bool IsSmallRingModifierHeld() const override { return smallRing; }
    Matrix GetJawModelMatrix() const override { return jaw; }
    Matrix GetJawModelRotation() const override { return jawRotation; }
};

class ManipulatedGroup : public ManipulatedItem
{
public:
    void ForEach(const std::function<void(Mivo::Geometry::Item3D*)>& callable) override
    {
        callable(this);
        for (TestItem* member : members)
            member->ForEach(callable);
    }
    std::vector<TestItem*> members;
};

// Scene millimetres to screen units: the 20 mm axes are 0.4 long on the screen.
Matrix View()
{
    Matrix v;
    v.Scale(0.02f, 0.02f, 0.02f);
    return v;
}

// The screen point of the ring around the coronal axis at the given screen angle, for a
// pivot at the given screen position.
Point OnCoronalRing(float degrees, const Point& centre = Point())
{
    const float a = degrees * kPi / 180.0f;
    return centre + Point(0.4f * std::cos(a), 0.4f * std::sin(a), 0.0f);
}

void ExpectPointsNear(const Point& p, const Point& q, float tolerance = 2e-3f)
{
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
    EXPECT_NEAR(p.z, q.z, tolerance);
}

// Where the item's placement takes a point of its own frame.
Point PlacedPoint(const TestItem& item, const Point& p)
{
    return p.Transform(item.parameters.transform);
}

class Manipulator : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(Manipulator, HitTestsPickHandlesInTheirOrder)
{
    struct Case
    {
        const char* what;
        Point pointer;
        bool rings;
        int expected;
    };
    const Case cases[] = {
        {"sagittal arrow", {0.2f, 0.0f, 0.0f}, true, 1},
        {"arrow and sagittal ring: the arrow wins", {0.01f, 0.0f, 0.0f}, true, 1},
        {"sagittal ring over the axial arrow", {0.0f, 0.19f, 0.0f}, true, 8},
        {"axial arrow without rings", {0.0f, 0.19f, 0.0f}, false, 4},
        {"coronal ring", OnCoronalRing(40.0f), true, 16},
        {"coronal ring without rings", OnCoronalRing(40.0f), false, 0},
        {"axial ring", {-0.19f, 0.0f, 0.0f}, true, 32},
        // The drawn head, a cone from 20 to 22 mm (0.40 to 0.44 on the screen), 0.7 mm
        // (0.014) wide at its base, grabs like the shaft.
        {"the sagittal arrowhead", {0.42f, 0.0f, 0.0f}, true, 1},
        {"beside the shaft, on the arrowhead's base", {0.405f, 0.011f, 0.0f}, false, 1},
        {"beside the shaft's middle", {0.2f, 0.011f + 0.03f, 0.0f}, false, 0},
        {"the axial arrowhead", {0.0f, 0.43f, 0.0f}, false, 4},
        {"beyond the arrowhead's point", {0.45f, 0.0f, 0.0f}, true, 0},
        {"nothing", {0.5f, 0.5f, 0.0f}, true, 0},
    };
    ManipulatedItem item;
    for (const Case& c : cases)
        EXPECT_EQ(item.HitTestManipulator(View(), c.pointer, c.rings), c.expected) << c.what;
    // The ring hit records the degree at which its segment starts.
    item.HitTestManipulator(View(), Point(0.0f, 0.19f, 0.0f), true);
    EXPECT_EQ(item.parameters.ringHitAngle, 19);

    // The planar manipulator knows neither the sagittal nor the axial ring.
    EXPECT_EQ(item.HitTestPlanarManipulator(View(), Point(0.0f, 0.19f, 0.0f), true), 4);
    EXPECT_EQ(item.HitTestPlanarManipulator(View(), Point(-0.19f, 0.0f, 0.0f), true), 0);
    EXPECT_EQ(item.HitTestPlanarManipulator(View(), OnCoronalRing(40.0f), true), 16);

    // Control and Shift: only the small ring of radius 3 (0.06 on the screen) counts.
    item.smallRing = true;
    EXPECT_EQ(item.HitTestManipulator(View(), Point(0.03f, 0.0f, 0.0f), true), 32);
    EXPECT_EQ(item.HitTestManipulator(View(), Point(0.2f, 0.0f, 0.0f), true), 0);
    EXPECT_EQ(item.HitTestManipulator(View(), OnCoronalRing(40.0f), true), 0);
}

TEST_F(Manipulator, HitTestFollowsThePivotAndTheJawModel)
{
    ManipulatedItem item;
    item.parameters.centerPoints[1] = Point(10, 0, 0);
    item.parameters.pivotIndex = 1;
    EXPECT_EQ(item.HitTestManipulator(View(), Point(0.2f, 0.0f, 0.0f), false), 0);
    EXPECT_EQ(item.Move(View(), Point(0.4f, 0.0f, 0.0f), false), 1);
    EXPECT_EQ(item.activeHandle, 1);
    // A lower-jaw item is drawn where the jaw model puts its pivot.
    item.jawRelative = true;
    item.jaw.Translate(0, 10, 0);
    EXPECT_EQ(item.HitTestManipulator(View(), Point(0.4f, 0.0f, 0.0f), false), 0);
    EXPECT_EQ(item.HitTestManipulator(View(), Point(0.4f, 0.2f, 0.0f), false), 1);
}

TEST_F(Manipulator, TranslationDragMovesAlongTheArrowAndUndoesAsOneStep)
{
    ManipulatedGroup group;
    TestItem member;
    group.members.push_back(&member);
    group.parameters.centerPoints[0] = Point(1, 2, 3);
    member.parameters.centerPoints[0] = Point(4, 5, 6);

    EXPECT_TRUE(
        group.DragTranslate(View(), Point(0.22f, 0.04f, 0.0f), Vector(2, 0.5f, 0), true, nullptr, false));
    EXPECT_TRUE(group.translating);
    EXPECT_TRUE(group.IsMovedOrRotated());
    EXPECT_EQ(group.activeHandle, 1);
    EXPECT_FLOAT_EQ(group.dragDistance, 2.0f);
    // The first step starts the drag distance but not the record's running distance.
    EXPECT_FLOAT_EQ(group.parameters.distanceSagittal, 0.0f);
    EXPECT_TRUE(
        group.DragTranslate(View(), Point(0.3f, 0.0f, 0.0f), Vector(1.5f, 9, 0), false, nullptr, false));
    EXPECT_FLOAT_EQ(group.dragDistance, 3.5f);
    EXPECT_FLOAT_EQ(group.parameters.distanceSagittal, 1.5f);
    EXPECT_EQ(group.GetDistanceText(), QString("3.50 mm ( 1.50 mm )"));

    // Members move with the group's handle, only along its axis.
    for (TestItem* x : {static_cast<TestItem*>(&group), &member})
        ExpectPointsNear(x->parameters.transform.GetTranslation(), Point(3.5f, 0, 0), 1e-5f);
    ExpectPointsNear(group.parameters.centerPoints[0], Point(4.5f, 2, 3), 1e-5f);
    ExpectPointsNear(member.parameters.centerPoints[0], Point(7.5f, 5, 6), 1e-5f);
    EXPECT_FLOAT_EQ(member.dragDistance, 3.5f);

    group.EndManipulation();
    EXPECT_FALSE(group.IsMovedOrRotated());
    EXPECT_EQ(group.activeHandle, 0);

    // Both items were recorded into one undo step at the press.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(group.parameters.transform == Matrix());
    EXPECT_TRUE(member.parameters.transform == Matrix());
    ExpectPointsNear(member.parameters.centerPoints[0], Point(4, 5, 6), 0.0f);
}

TEST_F(Manipulator, TranslationDragOfJawRelativeAndAttachedItemsMovesThemInTheScene)
{
    const Point local(1, 2, 3);
    // Lower-jaw item: the scene position J . A . p moves by the step along the arrow.
    {
        ManipulatedItem item;
        item.jawRelative = true;
        item.jaw.RotateZ(90);
        item.jaw.Translate(5, 0, 0);
        // Arrows in scene coordinates, at the pivot moved by the jaw (5 mm along y).
        Matrix jawA = item.jaw;
        const Point before = local.Transform(jawA);
        Mivo::History::HistorySet set;
        item.DragTranslate(View(), Point(0.2f, 0.1f, 0.0f), Vector(2, 0, 0), true, &set, false);
        ASSERT_EQ(item.activeHandle, 1);
        Matrix after = item.jaw;
        after.Multiply(item.parameters.transform);
        ExpectPointsNear(local.Transform(after), before + Point(2, 0, 0));
    }
    // Attached item: B changes so that P . B moves by the step; A stays.
    {
        ManipulatedItem item;
        item.support.RotateZ(90);
        item.parameters.supportMatrix.Translate(1, 1, 0);
        Matrix pb = item.support;
        pb.Multiply(item.parameters.supportMatrix);
        const Point before = local.Transform(pb);
        Mivo::History::HistorySet set;
        item.DragTranslate(View(), Point(0.2f, 0.0f, 0.0f), Vector(2, 0, 0), true, &set, true);
        pb = item.support;
        pb.Multiply(item.parameters.supportMatrix);
        ExpectPointsNear(local.Transform(pb), before + Point(2, 0, 0));
        EXPECT_TRUE(item.parameters.transform == Matrix());
        ExpectPointsNear(item.parameters.centerPoints[0], Point(2, 0, 0));
    }
}

TEST_F(Manipulator, RingDragTurnsByTheSweptAngleInSteps)
{
    const Point pivot(1, 2, 3);
    const Point probe = pivot + Point(10, 0, 0);
    for (bool jaw : {false, true}) {
        ManipulatedItem item;
        item.parameters.centerPoints[0] = pivot;
        Mivo::History::HistorySet set;
        auto drag = [&](float degrees, bool first) {
            const Point pointer = OnCoronalRing(degrees, pivot * 0.02f);
            return jaw ? item.DragRotateJaw(View(), pointer, 0, Vector(), first, &set)
                       : item.DragRotate(View(), pointer, 0, Vector(), first, &set, false);
        };
        EXPECT_EQ(drag(5, true), 0.0f);
        ASSERT_EQ(item.activeHandle, 16);
        EXPECT_TRUE(item.rotating);
        float total = 0.0f;
        for (float degrees : {15.0f, 25.0f, 35.0f}) {
            const float step = drag(degrees, false);
            EXPECT_NEAR(step, 10.0f, 1e-2f) << degrees;
            total += step;
        }
        EXPECT_NEAR(total, 30.0f, 1e-2f);
        EXPECT_NEAR(item.sweptAngle, 30.0f, 1e-2f);
        EXPECT_EQ(set.GetCount(), 1);
        // The ring around the coronal axis (the frame's Y axis, here the scene's z): the
        // item turns by -30 degrees about it, the jaw model by +30.
        const float turn = (jaw ? 30.0f : -30.0f) * kPi / 180.0f;
        ExpectPointsNear(PlacedPoint(item, probe),
                         pivot + Point(10 * std::cos(turn), 10 * std::sin(turn), 0));
        ExpectPointsNear(PlacedPoint(item, pivot), pivot);
        ExpectPointsNear(item.parameters.centerPoints[0], pivot);
        EXPECT_EQ(item.GetAngleText(), QString("30.00 degrees"));
    }
}

TEST_F(Manipulator, RingDragCrossingTheStartAngleKeepsCounting)
{
    ManipulatedItem item;
    Mivo::History::HistorySet set;
    // Screen angle 80 is ring angle 350, screen angle 100 is ring angle 10.
    item.DragRotate(View(), OnCoronalRing(80), 0, Vector(), true, &set, false);
    EXPECT_NEAR(item.startAngle, 350.0f, 1e-2f);
    const float step = item.DragRotate(View(), OnCoronalRing(100), 0, Vector(), false, &set, false);
    EXPECT_NEAR(step, 20.0f, 1e-2f);
    EXPECT_NEAR(item.currentAngle, 370.0f, 1e-2f);
    // Back below the start the angle is counted once round: a step of 330 degrees, which
    // turns the item as far as -30 would.
    EXPECT_NEAR(item.DragRotate(View(), OnCoronalRing(70), 0, Vector(), false, &set, false), 330.0f, 1e-2f);
}

TEST_F(Manipulator, AxisRotationDragTurnsByTheStepAngles)
{
    ManipulatedItem item;
    const Point probe(0, 10, 0);
    Mivo::History::HistorySet set;
    // On the sagittal arrow: the step's x turns about the frame's X axis (coronal x
    // axial, here -x) by -step.x, that is about the scene's x by +step.x.
    EXPECT_EQ(item.DragRotate(View(), Point(0.2f, 0, 0), 0, Vector(3, 0, 0), true, &set, false), 0.0f);
    EXPECT_EQ(item.activeHandle, 1);
    EXPECT_FLOAT_EQ(item.currentAngle, -3.0f);
    EXPECT_EQ(item.DragRotate(View(), Point(0.2f, 0, 0), 0, Vector(2, 0, 0), false, &set, false), 0.0f);
    EXPECT_FLOAT_EQ(item.currentAngle, -5.0f);
    const float a = 5.0f * kPi / 180.0f;
    ExpectPointsNear(PlacedPoint(item, probe), Point(0, 10 * std::cos(a), 10 * std::sin(a)));
}

TEST_F(Manipulator, AttachedRingDragTurnsOnTheSupport)
{
    ManipulatedItem item;
    item.center = Point(2, 0, 0);
    Mivo::History::HistorySet set;
    item.DragRotate(View(), OnCoronalRing(5), 0, Vector(), true, &set, true);
    item.DragRotate(View(), OnCoronalRing(35), 0, Vector(), false, &set, true);
    // About the coronal axis (z) through the centre, by -30 degrees; A stays.
    const float turn = -30.0f * kPi / 180.0f;
    ExpectPointsNear(Point(12, 0, 0).Transform(item.parameters.supportMatrix),
                     Point(2 + 10 * std::cos(turn), 10 * std::sin(turn), 0));
    EXPECT_TRUE(item.parameters.transform == Matrix());
    set.Toggle();
    EXPECT_TRUE(item.parameters.supportMatrix == Matrix());
}

TEST_F(Manipulator, RotateByHandleIgnoresTheLockAndUndoesInOneStep)
{
    for (bool attached : {false, true}) {
        ManipulatedItem item;
        item.parameters.locked = true;
        item.parameters.centerPoints[0] = Point(1, 0, 0);
        item.activeHandle = 8;
        EXPECT_TRUE(item.RotateByHandle(90.0f, nullptr, attached));
        const Matrix& changed = attached ? item.parameters.supportMatrix : item.parameters.transform;
        // Free: about the frame's X axis (-x) through the pivot; attached: about the unit
        // sagittal axis through the centre.
        const Point expected = attached ? Point(1, 0, 10) : Point(1, 0, -10);
        ExpectPointsNear(Point(1, 10, 0).Transform(changed), expected);
        EXPECT_EQ(item.notifications, (std::vector<int>{-1, 5, 0}));
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << attached;
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(item.parameters.transform == Matrix()) << attached;
        EXPECT_TRUE(item.parameters.supportMatrix == Matrix()) << attached;
        HistoryManager::Instance().Redo();
        ExpectPointsNear(Point(1, 10, 0).Transform(changed), expected);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(Manipulator, LockedItemsIgnoreDrags)
{
    ManipulatedItem item;
    item.parameters.locked = true;
    Mivo::History::HistorySet set;
    EXPECT_TRUE(item.DragTranslate(View(), Point(0.2f, 0, 0), Vector(2, 0, 0), true, &set, false));
    EXPECT_EQ(item.DragRotate(View(), OnCoronalRing(5), 0, Vector(), true, &set, false), 0.0f);
    item.activeHandle = 1;
    EXPECT_TRUE(item.DragScale(Matrix(), Point(), Vector(4, 0, 0), true, &set, false));
    EXPECT_TRUE(item.RotateInView(Matrix(), 30, true, &set));
    EXPECT_TRUE(item.parameters.transform == Matrix());
    EXPECT_TRUE(item.parameters.scaleMatrix == Matrix());
    EXPECT_FALSE(item.IsMovedOrRotated());
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_TRUE(item.notifications.empty());
}

TEST_F(Manipulator, ScaleDragStepsAndLimit)
{
    ManipulatedItem item;
    item.activeHandle = 1;
    Mivo::History::HistorySet set;
    // 4 mm along the sagittal arrow scale that axis by 1.2.
    EXPECT_TRUE(item.DragScale(Matrix(), Point(), Vector(4, 3, 0), true, &set, false));
    float sx = 0, sy = 0, sz = 0;
    item.parameters.scaleMatrix.GetScale(sx, sy, sz);
    EXPECT_NEAR(sx, 1.2f, 1e-6f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
    EXPECT_FLOAT_EQ(sz, 1.0f);
    // Growing on: every step multiplies by 1.2 until a step would pass 5.
    float expected = 1.2f;
    for (int i = 0; i < 12; ++i) {
        item.DragScale(Matrix(), Point(), Vector(4, 0, 0), false, &set, false);
        if (expected * 1.2f <= 5.0f)
            expected *= 1.2f;
    }
    item.parameters.scaleMatrix.GetScale(sx, sy, sz);
    EXPECT_NEAR(sx, expected, 1e-4f);
    EXPECT_LT(sx, 5.0f);
    // Along the axial arrow the sign of z is turned so that dragging out grows as well.
    item.activeHandle = 4;
    item.DragScale(Matrix(), Point(), Vector(0, 4, 0), false, &set, false);
    item.parameters.scaleMatrix.GetScale(sx, sy, sz);
    EXPECT_NEAR(sz, 1.2f, 1e-6f);
    // No axis handle: nothing changes (the neutral factors would double the item).
    const Matrix before = item.parameters.scaleMatrix;
    item.activeHandle = 16;
    item.DragScale(Matrix(), Point(), Vector(4, 4, 4), false, &set, false);
    EXPECT_TRUE(item.parameters.scaleMatrix == before);
    EXPECT_EQ(set.GetCount(), 1);
}

TEST_F(Manipulator, RotationsInTheViewTurnAboutTheViewingDirection)
{
    ManipulatedItem item;
    const Point pivot(1, 2, 3);
    item.parameters.centerPoints[0] = pivot;
    // Identity view: up is y, right is x, the turn is about up x right = -z.
    EXPECT_TRUE(item.RotateInView(Matrix(), 90, false, nullptr));
    ExpectPointsNear(PlacedPoint(item, pivot + Point(10, 0, 0)), pivot + Point(0, -10, 0));
    ExpectPointsNear(item.parameters.centerPoints[0], pivot);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    ManipulatedItem dragged;
    dragged.parameters.centerPoints[0] = Point(0, 0, 0);
    Mivo::History::HistorySet set;
    const Matrix view = View();
    EXPECT_TRUE(dragged.DragRotateInView(view, 0, OnCoronalRing(10), true, &set));
    EXPECT_NEAR(dragged.startAngle, 10.0f, 1e-2f);
    dragged.DragRotateInView(view, 0, OnCoronalRing(40), false, &set);
    EXPECT_NEAR(dragged.sweptAngle, 30.0f, 1e-2f);
    // The turn follows the pointer on the screen: +30 degrees about z.
    const float a = 30.0f * kPi / 180.0f;
    ExpectPointsNear(PlacedPoint(dragged, Point(10, 0, 0)), Point(10 * std::cos(a), 10 * std::sin(a), 0));
    EXPECT_EQ(set.GetCount(), 1);
}

TEST_F(Manipulator, RotationSectorArcs)
{
    struct Case
    {
        bool tooth;
        bool mirrored;
        float current;
        bool arc;
        float from;
        float to;
    };
    // Start angle 100 throughout.
    const Case cases[] = {
        {false, false, 370, true, 100, 370}, // a group: the swept 270 degrees
        {true, false, 370, true, 100, 190},  // a tooth: the 90 degrees it turned
        {true, false, 130, true, 70, 100},   {true, true, 130, true, 100, 130},
        {true, true, 370, true, 10, 100},    {false, true, 130, false, 100, 100},
    };
    for (const Case& c : cases) {
        float from = -1, to = -1;
        EXPECT_EQ(Moveable::GetRotationSectorArc(c.tooth, c.mirrored, 100, c.current, from, to), c.arc);
        EXPECT_FLOAT_EQ(from, c.from) << c.tooth << c.mirrored << c.current;
        EXPECT_FLOAT_EQ(to, c.to) << c.tooth << c.mirrored << c.current;
    }
}

TEST_F(Manipulator, MovementTextsShowTheChangeInDisplayedAxes)
{
    ManipulatedItem item;
    item.parameters.transform.Translate(1, 2, 3);
    item.parameters.transform.RotateZ(20);
    item.parameters.transform.RotateY(5);
    item.parameters.transform.RotateX(10);
    item.referenceTranslation = Point(0.5f, 0, 0);
    const Matrix orientation;
    EXPECT_TRUE(item.GetMovementText(orientation, false, true).isEmpty());
    item.translating = true;
    EXPECT_EQ(item.GetMovementText(orientation, false, true),
              QString("Translation X: -0.50 Y: 3.00 Z: -2.00"));
    EXPECT_EQ(item.GetMovementText(orientation, true, false), QString("Rotation X: 10.00 Y: -20.00 Z: 5.00"));
    item.longAxisRotation = 12.5f;
    EXPECT_EQ(item.GetMovementText(orientation, true, true), QString("Rotation around long-axis:  12.50"));
    EXPECT_TRUE(item.GetMovementText(orientation, false, false).isEmpty());
}
