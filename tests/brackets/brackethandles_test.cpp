// The handles of the active bracket: which one the pointer hits, and dragging them.
#include <gtest/gtest.h>

#include <Qt>

#include <cmath>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "utils/modifierkeysstate.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Brackets::BracketSettings;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// Model x to pointer x, model z to pointer y, depth along -y (a view of the labial face),
// scaled and shifted in depth.
Matrix FrontView(float scale, float depth)
{
    // The array is column-major: elements 0 to 2 say where model x goes, 4 to 6 model y, 8 to 10
    // model z, and 12 to 14 hold the shift. FrontView(1, 0) therefore takes (1, 20, 2) to (1, 2,
    // -20), and a point further out on the labial side gets the smaller depth.
    double m[16] = {0};
    m[0] = scale;
    m[9] = scale;
    m[6] = -scale;
    m[14] = depth;
    m[15] = 1.0;
    return Matrix(m);
}

Vector Normalized(const Mivo::Math::FloatTriple& v)
{
    Vector u(v);
    u.Normalize();
    return u;
}

// A bracket with hand-made frames: object point 1 at the origin, the angulation ring in the
// xy plane, the first rotation ring in yz and the second in xz; the X handle from (-4, 0, 0)
// to (4, 0, 0) and the Y handle from (0, -6, 0) to (0, 6, 0).
Bracket MakeHandleBracket()
{
    Bracket bracket(nullptr, 1, 0);
    BracketSettings& s = bracket.GetSettings();
    s.SetToothPoint(Picked(1, 0, 0), 0);
    s.SetToothPoint(Picked(-1, 0, 0), 1);
    s.RestoreToothPoint(2, Picked(0, 1, 0), true);
    s.RestoreToothPoint(3, Picked(0, -1, 0), true);
    // HitTestHandles answers 0 for an unused bracket and also for one with an empty contour, so
    // both this flag and the one contour entry pushed below are needed before any handle can be
    // hit.
    s.SetUsed(true);
    s.SetObjectPoint(0, Picked(0, -1, 0));
    s.SetObjectPoint(1, Picked(0, 0, 0));
    s.SetObjectPoint(2, Picked(0, 1, 0));
    s.SetObjectPoint(3, Picked(-1, 0, 0));
    // Axis frame point 0 is the centre of both handles. Points 1 and 2 each give one end and the
    // other end mirrors it, so (4, 0, 0) makes an X handle 8 long.
    s.SetAxisFramePoint(0, Point(0, 0, 0));
    s.SetAxisFramePoint(1, Point(4, 0, 0));
    s.SetAxisFramePoint(2, Point(0, 6, 0));
    bracket.contour.push_back({0, 1});
    return bracket;
}

// A pointer at 0.5 is 5 in the model: inside the Y handle, which ends at 6, past the X handle,
// which ends at 4, and on a ring of radius 5. The point (0.3, 0.3) is 4.24 from the centre, so it
// misses the angulation ring too, although that ring is switched on.
TEST(BracketHitTest, HandlesInTheirOrder)
{
    // Pointer coordinates are a tenth of the model's, depth shifted by 0.25.
    Matrix toPick;
    // The later call acts on the point first: the scale, then the shift. Model depth 0 thus
    // arrives at 0.25; with the two calls swapped it would arrive at 0.025.
    toPick.Translate(0.0f, 0.0f, 0.25f);
    toPick.Scale(0.1f, 0.1f, 0.1f);
    const struct
    {
        // The view runs along model z, so the angulation ring appears as a circle, while the rings
        // in yz and xz are seen edge-on as the lines x = 0 and y = 0. That is why the first ring
        // is hit at (0, 0.3), inside its outline.
        const char* what;
        bool x, y, z, first, second;
        float px, py;
        int expected;
        bool picks;
    } cases[] = {
        {"on the Y handle and the ring: the handle wins", true, true, true, true, true, 0.0f, 0.5f, 4, false},
        {"on the X handle", true, true, true, true, true, 0.2f, 0.0f, 1, false},
        {"on the Y handle's line beyond its end", true, true, true, true, true, 0.0f, 0.7f, 0, false},
        {"off both handles", true, true, true, true, true, 0.3f, 0.3f, 0, false},
        {"the angulation ring before the second ring", false, false, true, true, true, 0.5f, 0.0f, 16, true},
        {"the second ring", false, false, false, true, true, 0.5f, 0.0f, 8, true},
        {"the first ring", false, false, false, true, false, 0.0f, 0.3f, 32, true},
        {"every switch off", false, false, false, false, false, 0.0f, 0.5f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bracket bracket = MakeHandleBracket();
        BracketSettings& s = bracket.GetSettings();
        s.SetXAxis(c.x);
        s.SetYAxis(c.y);
        s.SetZAxis(c.z);
        s.SetFirstRingSwitch(c.first);
        s.SetSecondRingSwitch(c.second);
        // No case expects 99, so the check after the call shows that the hit test stores its
        // answer even when that answer is 0.
        bracket.dragHandle = 99;
        bracket.pickedPoint = Point(7, 7, 7);
        float depth = -1.0f;
        EXPECT_EQ(bracket.HitTestHandles(toPick, Point(c.px, c.py, 0.9f), depth), c.expected);
        EXPECT_EQ(bracket.dragHandle, c.expected);
        // The handles and the angulation ring lie at model depth 0; the other rings' depth
        // is that of a chord's end off that plane.
        if (c.expected == 4 || c.expected == 1 || c.expected == 16) {
            EXPECT_FLOAT_EQ(depth, 0.25f);
        }
        // Only a ring hit stores the pointer, and it stores it with z = 0 although 0.9 was passed
        // in. A handle hit or a miss leaves the earlier point alone.
        if (c.picks)
            EXPECT_TRUE(bracket.pickedPoint == Point(c.px, c.py, 0.0f));
        else
            EXPECT_TRUE(bracket.pickedPoint == Point(7, 7, 7));
    }
}

// Both refusals return 0 but differ in the state they leave: an unused bracket keeps its drag
// handle, an empty contour resets it.
TEST(BracketHitTest, AnUnusableBracketAnswersNothing)
{
    Bracket unused = MakeHandleBracket();
    unused.GetSettings().SetUsed(false);
    unused.dragHandle = 4;
    float depth = 0.0f;
    EXPECT_EQ(unused.HitTestHandles(Matrix(), Point(0, 1, 0), depth), 0);
    EXPECT_EQ(unused.dragHandle, 4); // untouched

    Bracket withoutContour = MakeHandleBracket();
    withoutContour.contour.clear();
    withoutContour.dragHandle = 4;
    EXPECT_EQ(withoutContour.HitTestHandles(Matrix(), Point(0, 1, 0), depth), 0);
    EXPECT_EQ(withoutContour.dragHandle, 0);
}

// The angle is 0 along v and 90 along u. The inputs -80 and 260 must come back as they are, not as
// 280 or -100, so the jump of the measured range has to lie between 260 and 280.
TEST(BracketRingAngle, MeasuresAroundTheRingFromItsSecondDirection)
{
    const Matrix view = FrontView(1.0f, 0.0f);
    const Point centre(1, 20, 2);
    const Vector u(1, 0, 0);
    const Vector v(0, 0, 1);
    for (float a : {-80.0f, 0.0f, 10.0f, 90.0f, 180.0f, 260.0f}) {
        // The short value of pi matters little here: at 260 degrees it shifts the point by less
        // than 0.008 degrees, inside the tolerance of 0.01.
        const float r = a * 3.1415f / 180.0f;
        const Point onRing = centre + (u * std::sin(r) + v * std::cos(r)) * 5.0f;
        EXPECT_NEAR(Bracket::GetRingAngle(view, centre, u * 5.0f, v * 5.0f, onRing.Transform(view)), a, 1e-2f)
            << a;
    }
}

// The front tooth box with its glued bracket, seen from the labial side at model scale.
class BracketDrag : public BracketFixtures::WithFakeCatalogue
{
protected:
    // The order counts: the fake catalogue has to be in place before its contacts are set, and
    // both the contacts and the edge distance before the gluing that uses them. Clearing the
    // history lets each test count undo steps from 0.
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        HistoryManager::Instance().Clear();
        Mivo::Utils::SetModifierKeyPressed(Qt::Key_Shift, false);
        Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        bracket = BracketFixtures::MakeFrontToothBracket();
        bracket.GetSettings().SetEdgeDistance(3.0f);
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.IsGlued());
        view = FrontView(1.0f, 0.0f);
    }
    // The Shift state and the history are shared by the whole process, so a test that leaves Shift
    // pressed would slow the drags of the next one by a factor of 20.
    void TearDown() override
    {
        Mivo::Utils::SetModifierKeyPressed(Qt::Key_Shift, false);
        HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }

    // Pointer positions `length` apart along the handle towards its end (a at the centre).
    void ArrowEvent(int handle, float length, bool first)
    {
        const BracketSettings& s = bracket.GetSettings();
        const Point q0 = s.GetAxisFramePoint(0).Transform(view);
        // Handle 4 runs towards axis frame point 2; every other value is treated as the X handle,
        // towards point 1.
        const Point qe = s.GetAxisFramePoint(handle == 4 ? 2 : 1).Transform(view);
        // Both points are already in pointer space, so the length is a pointer distance. At view
        // scale 1 it equals the model distance. It may be negative or reach past the handle's end.
        const Point b = q0 + Normalized(qe - q0) * length;
        bracket.dragHandle = handle;
        bracket.Drag(tooth.get(), view, q0, b, first, false);
    }

    // The pointer on the angulation ring at angle a.
    Point OnAngulationRing(float a)
    {
        const BracketSettings& s = bracket.GetSettings();
        const Point s0 = s.GetObjectPoint(0).point;
        const Point s1 = s.GetObjectPoint(1).point;
        const Point s3 = s.GetObjectPoint(3).point;
        const float r = a * 3.1415f / 180.0f;
        // Angle 0 points from object point 1 to object point 0, and 90 points away from object
        // point 3, so the ring drag should measure the same angle that is passed in here.
        const Point p = s1 + (Normalized(s1 - s3) * std::sin(r) + Normalized(s0 - s1) * std::cos(r)) * 5.0f;
        return p.Transform(view);
    }

    std::unique_ptr<GeometryObject> tooth;
    Bracket bracket;
    Matrix view;
};

TEST_F(BracketDrag, EdgeDistanceFollowsTheArrowWithinItsLimits)
{
    // The start value of 3 has to lie inside the contour, or the upper limit would already cut it.
    ASSERT_GT(bracket.contourLength, 3.0f);
    const struct
    {
        const char* what;
        bool shift;
        float move;
        float expected;
    } cases[] = {
        {"towards the centre", false, 0.5f, 2.5f},
        {"with Shift twenty times less", true, 0.5f, 2.975f},
        {"not below 1", false, 40.0f, 1.0f},
        {"not beyond the contour", false, -400.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        bracket.GetSettings().SetEdgeDistance(3.0f);
        Mivo::Utils::SetModifierKeyPressed(Qt::Key_Shift, c.shift);
        ArrowEvent(4, c.move, true);
        // The limit depends on the glued contour, so the table marks it with a negative number and
        // the length is read here. The other rows are plain sums: 3 - 0.5 = 2.5, and with Shift 3
        // - 0.5 / 20 = 2.975.
        const float expected = c.expected < 0.0f ? bracket.contourLength : c.expected;
        EXPECT_NEAR(bracket.GetSettings().GetEdgeDistance(), expected, 1e-4f);
        EXPECT_TRUE(bracket.fullGluePending);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // Settles the pending full gluing; otherwise the flag would still be set in the next case
        // and its check would prove nothing.
        bracket.FinishDrag(tooth.get());
    }
}

TEST_F(BracketDrag, SectionPositionFollowsTheCrossArrow)
{
    bracket.GetSettings().SetSectionPosition(0.5f);
    ArrowEvent(1, 0.1f, true);
    // The direction depends on the handle, so only the size is fixed. The Shift drag is then
    // compared with the signed value, which also shows that Shift keeps the direction.
    const float plain = bracket.GetSettings().GetSectionPosition() - 0.5f;
    EXPECT_NEAR(std::fabs(plain), 0.1f, 1e-5f);
    bracket.GetSettings().SetSectionPosition(0.5f);
    Mivo::Utils::SetModifierKeyPressed(Qt::Key_Shift, true);
    ArrowEvent(1, 0.1f, false);
    EXPECT_NEAR(bracket.GetSettings().GetSectionPosition() - 0.5f, plain / 20.0f, 1e-6f);
    // Only the first event of a drag is recorded.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(BracketDrag, RefinedVerticalShiftStepsAtMostOnePerEvent)
{
    ASSERT_NE(BracketFixtures::MakeRefinedOffTheTooth(bracket, tooth.get()), 0.0f);
    ArrowEvent(4, 0.25f, true);
    EXPECT_NEAR(std::fabs(bracket.GetSettings().GetVerticalShift()), 0.25f, 1e-4f);
    // Puts the shift back to 0 in the middle of the drag, so the next value is the step of one
    // event alone: 6 is cut to 1.
    bracket.GetSettings().SetVerticalShift(0.0f);
    ArrowEvent(4, 6.0f, false);
    EXPECT_NEAR(std::fabs(bracket.GetSettings().GetVerticalShift()), 1.0f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(bracket.GetSettings().GetVerticalShift(), 0.0f);
}

TEST_F(BracketDrag, AngulationRingWrapsPastTheFullTurn)
{
    bracket.dragHandle = 16;
    bracket.Drag(tooth.get(), view, Point(), OnAngulationRing(200.0f), true, false);
    EXPECT_NEAR(bracket.angulationDrag[0], 200.0f, 1e-2f);
    EXPECT_TRUE(bracket.showDragArc);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // As after a measured 350 from a start at 340; the next measure, 10, lies past the turn.
    bracket.angulationDrag[0] = 340.0f;
    bracket.angulationDrag[1] = 350.0f;
    bracket.angulationDrag[2] = 10.0f;
    bracket.GetSettings().SetAngulation(30.0f);
    bracket.Drag(tooth.get(), view, Point(), OnAngulationRing(10.0f), false, false);
    EXPECT_NEAR(bracket.angulationDrag[1], 370.0f, 1e-2f);
    EXPECT_NEAR(bracket.angulationDrag[2], 30.0f, 1e-2f);
    EXPECT_NEAR(bracket.GetSettings().GetAngulation(), 10.0f, 1e-2f); // stepped by +20
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Undo returns to the state before the first event, so the angulation goes to 0 and not to the
    // 30 set by hand in between.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(bracket.GetSettings().GetAngulation(), 0.0f);
}

TEST_F(BracketDrag, ReleaseRunsTheOwedFullGluingOnce)
{
    const Point sentinel(50, 50, 50);
    // The mark lies far outside the tooth box, where no gluing would put an object point, so its
    // survival shows that no full gluing ran. ArrowEvent aims by the axis frame points, so the
    // mark does not change the pointer's path.
    auto mark = [&] { bracket.GetSettings().SetObjectPoint(0, Picked(sentinel.x, sentinel.y, sentinel.z)); };
    ArrowEvent(4, 0.5f, true);
    ASSERT_TRUE(bracket.fullGluePending);
    // A quick glue leaves the object points as they were.
    mark();
    ArrowEvent(4, 0.6f, false);
    EXPECT_TRUE(bracket.GetSettings().GetObjectPoint(0).point == sentinel);
    bracket.FinishDrag(tooth.get());
    EXPECT_FALSE(bracket.fullGluePending);
    EXPECT_FALSE(bracket.GetSettings().GetObjectPoint(0).point == sentinel);
    mark();
    bracket.FinishDrag(tooth.get());
    EXPECT_TRUE(bracket.GetSettings().GetObjectPoint(0).point == sentinel);
}

TEST_F(BracketDrag, AnAcceptedBracketDoesNotMove)
{
    bracket.GetSettings().SetAccepted(true);
    // This has to be a copy; a reference would compare the settings with themselves. The loop
    // below covers all five handle values, and each drag is a first event, which would otherwise
    // record an undo step.
    const BracketSettings before = bracket.GetSettings();
    for (int handle : {1, 4, 8, 16, 32}) {
        bracket.dragHandle = handle;
        bracket.Drag(tooth.get(), view, Point(0, 0, 0), Point(0, 1, 0), true, false);
    }
    EXPECT_FLOAT_EQ(bracket.GetSettings().GetEdgeDistance(), before.GetEdgeDistance());
    EXPECT_FLOAT_EQ(bracket.GetSettings().GetSectionPosition(), before.GetSectionPosition());
    EXPECT_FLOAT_EQ(bracket.GetSettings().GetAngulation(), before.GetAngulation());
    EXPECT_FALSE(bracket.fullGluePending);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
