// The motion appliance's handles picked and dragged on a view with a fixed matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "motionfixtures.h"

#include "brackets/bracketsettings.h"
#include "math/matrix.h"

namespace {

using namespace MotionFixtures;
using Mivo::Brackets::BracketSettings;
using Mivo::Math::Matrix;

// Looking at the buccal wall from outside: screen x = 0.05 world y, screen y =
// 0.05 (world z + 4.5), depth grows into the tooth.
Matrix BuccalView()
{
    const double e[16] = {0, 0, -0.05, 0, 0.05, 0, 0, 0, 0, 0.05, 0, 0, 0, 0.05 * 4.5, 0.05 * 29, 1};
    return Matrix(e);
}

// A ring point as the drawing makes it, on the screen.
Point OnRing(const Motion::Ring& ring, double degrees)
{
    const double t = degrees * 3.1415 / 180.0;
    const Point p = ring.centre + ring.e1 * float(std::sin(t)) + ring.e2 * float(std::cos(t));
    const Point s = p.Transform(BuccalView());
    return Point(s.x, s.y, 0.0f);
}

class MotionHandles : public WithMotionCatalogue
{
protected:
    void SetUp() override
    {
        WithMotionCatalogue::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m.reset(new MolarScene());
        m->motion->ApplyLibrary(kMolar, 0, 20, 0, true, true, m->tooth);
        ASSERT_TRUE(m->motion->GetSettings().IsGlued());
        // The placement of these tests: the centre handle on the buccal wall at z = -4.5.
        ASSERT_NEAR(m->motion->GetSettings().GetHandlePoint(0).z, -4.5f, 1e-4f);
    }
    std::unique_ptr<MolarScene> m;
};

TEST_F(MotionHandles, PickTestsTheLinearHandlesBeforeTheRings)
{
    Motion& motion = *m->motion;
    const Matrix view = BuccalView();
    struct Case
    {
        const char* what;
        Point mouse;
        int32_t code;
    };
    const Case cases[] = {
        {"Y handle over the Z ring", Point(0.0f, 0.25f, 0), Motion::YHandle},
        {"X handle over the Z ring", Point(-0.25f, 0.001f, 0), Motion::XHandle},
        {"X handle", Point(0.4f, 0.001f, 0), Motion::XHandle},
        {"Z ring alone", OnRing(motion.GetZRing(), 45.0), Motion::ZRing},
        {"arm ring", OnRing(motion.GetArmRing(), 135.0), Motion::ArmRing},
        {"nothing", Point(0.8f, 0.8f, 0), Motion::NoHandle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        motion.PickedHandle = 99;
        float depth = 1000.0f;
        EXPECT_EQ(motion.PickHandle(view, c.mouse, &depth), c.code);
        EXPECT_EQ(motion.PickedHandle, c.code);
        if (c.code != Motion::NoHandle) {
            EXPECT_LT(depth, 1000.0f);
        }
    }
    // The sagittal ring is off until switched on; seen edge-on here it lies under the X
    // handle, which is tested first.
    motion.GetSettings().SetSagittalHandle(true);
    float depth = 1000.0f;
    EXPECT_EQ(motion.PickHandle(view, OnRing(motion.GetSagittalRing(), 45.0), &depth), Motion::XHandle);
    motion.GetSettings().SetXAxis(false);
    EXPECT_EQ(motion.PickHandle(view, OnRing(motion.GetSagittalRing(), 45.0), &depth), Motion::SagittalRing);

    // An appliance never placed has no handles.
    Motion fresh(&m->scene, 13, nullptr);
    SetMolarToothPoints(fresh.GetSettings());
    fresh.GetSettings().SetUseBracket(true);
    fresh.PickedHandle = 99;
    EXPECT_EQ(fresh.PickHandle(view, Point(0.0f, 0.25f, 0), &depth), 0);
    EXPECT_EQ(fresh.PickedHandle, 0);
}

TEST_F(MotionHandles, ArmRingStepBeyondSevenDegreesTurnsTheWholeAppliance)
{
    Motion& motion = *m->motion;
    const BracketSettings& s = motion.GetSettings();
    const Matrix view = BuccalView();
    const Motion::Ring ring = motion.GetArmRing();
    EXPECT_NEAR(ring.e1.Length(), 20.0f, 1e-4f);
    float depth = 1000.0f;
    ASSERT_EQ(motion.PickHandle(view, OnRing(ring, 0.0), &depth), Motion::ArmRing);
    EXPECT_NEAR(motion.GetRingAngle(view, ring.centre, ring.e1, ring.e2, OnRing(ring, 30.0)), 30.0f, 5e-3f);
    motion.DragHandle(m->tooth, view, OnRing(ring, 0.0), OnRing(ring, 0.0), true, false);
    // The first event only takes the start angle.
    EXPECT_EQ(s.GetArmAngleX(), 0.0f);
    EXPECT_TRUE(motion.ShowDragSector);
    motion.DragHandle(m->tooth, view, OnRing(ring, 0.0), OnRing(ring, 10.0), false, false);
    EXPECT_NEAR(s.GetArmAngleX(), 7.0f, 1e-3f);
    EXPECT_NEAR(s.GetAngulation(), -3.0f, 1e-3f);
    EXPECT_TRUE(motion.NeedsGlue);
    EXPECT_FALSE(s.IsOnWire());
    motion.EndDrag(m->tooth);
    EXPECT_FALSE(motion.ShowDragSector);
    EXPECT_FALSE(motion.NeedsGlue);
    EXPECT_TRUE(s.IsOnWire());
}

TEST_F(MotionHandles, LinearDragsMoveAlongTheHandleAndShiftMovesOneTwentieth)
{
    Motion& motion = *m->motion;
    BracketSettings& s = motion.GetSettings();
    const Matrix view = BuccalView();
    const float start = s.GetArcPosition();
    struct Case
    {
        bool shift;
        float moved;
    };
    for (const Case& c : {Case{false, 2.0f}, Case{true, 0.1f}}) {
        SCOPED_TRACE(c.shift);
        s.SetArcPosition(start);
        motion.PickedHandle = Motion::YHandle;
        motion.DragHandle(m->tooth, view, Point(0, 0, 0), Point(0, 0.1f, 0), true, c.shift);
        EXPECT_NEAR(s.GetArcPosition(), start + c.moved, 1e-4f);
    }
    // Far beyond either end the arc position stays on the chain.
    motion.DragHandle(m->tooth, view, Point(0, 0, 0), Point(0, 5.0f, 0), false, false);
    EXPECT_NEAR(s.GetArcPosition(), motion.ArcLengthLimit, 1e-4f);
    motion.DragHandle(m->tooth, view, Point(0, 0, 0), Point(0, -5.0f, 0), false, false);
    EXPECT_EQ(s.GetArcPosition(), 1.0f);

    // The X handle changes the vertical position, clamped by the record.
    const float vertical = s.GetVerticalPosition();
    motion.PickedHandle = Motion::XHandle;
    motion.DragHandle(m->tooth, view, Point(0, 0, 0), Point(0.01f, 0, 0), true, false);
    EXPECT_NEAR(std::fabs(s.GetVerticalPosition() - vertical), 0.01f, 1e-5f);
}

TEST_F(MotionHandles, AcceptedApplianceIgnoresDragsAndAReleaseWithoutMovesPlacesNothing)
{
    Motion& motion = *m->motion;
    BracketSettings& s = motion.GetSettings();
    const Matrix view = BuccalView();
    const float arc = s.GetArcPosition();
    motion.SetAccepted(true);
    motion.PickedHandle = Motion::YHandle;
    motion.DragHandle(m->tooth, view, Point(0, 0, 0), Point(0, 0.1f, 0), true, false);
    EXPECT_EQ(s.GetArcPosition(), arc);
    EXPECT_FALSE(motion.NeedsGlue);
    motion.SetAccepted(false);

    float depth = 1000.0f;
    ASSERT_EQ(motion.PickHandle(view, Point(0.0f, 0.3f, 0), &depth), Motion::YHandle);
    const Point placed = motion.PlacementPoint;
    s.SetArcPosition(5.0f);
    motion.EndDrag(m->tooth);
    EXPECT_EQ(motion.PlacementPoint.DistanceTo(placed), 0.0f);
}

} // namespace
