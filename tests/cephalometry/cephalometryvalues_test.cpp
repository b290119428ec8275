// Landmark constructions, line constructions and the function kinds of a tracing, with
// the cases where a definition names records that do not exist or lead back to themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "support/scenewithparts.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Math::Point;

// A scene whose X-ray picture lies as its object keeps it (normal (0, 1, 0)).
struct Scene
{
    Scene()
    {
        // The size of 100 by 100 set here is where the lines in LinesRunOnToThePictureEdge end, so
        // changing a corner changes those expected values.
        scene.Placement().xRayPictureCorners[0] = Point(100, 0, 100);
        scene.Placement().xRayPictureCorners[1] = Point(0, 0, 100);
        scene.Placement().xRayPictureCorners[2] = Point(100, 0, 0);
    }
    TestUtil::SceneWithParts scene{nullptr};
};

// Appends a landmark whose id equals its index, so the tests can use one number for both; this
// holds only while nothing is removed. Constructed landmarks are marked as placed too, and p is
// then just a stored value that the construction must override. The tracing takes over the
// pointer.
CephalometryPoint* AddPoint(Cephalometry& t, const Point& p, int function = 0, int arg1 = -1, int arg2 = -1,
                            float arg3 = 0.0f)
{
    auto* landmark = new CephalometryPoint;
    landmark->id = int(t.landmarks.size());
    landmark->position = p;
    landmark->placed = true;
    landmark->function = function;
    landmark->arg1 = arg1;
    landmark->arg2 = arg2;
    landmark->arg3 = arg3;
    t.AppendPoint(landmark);
    return landmark;
}

// With pararel 0 the line runs from landmark p1 to p2. With 1 it stands perpendicular at p1, and
// with 3 it passes through p1 along z.
void AddLine(Cephalometry& t, int p1, int p2, int pararel = 0)
{
    auto* line = new CephalometryLine;
    line->id = int(t.lines.size());
    line->p1 = p1;
    line->p2 = p2;
    line->pararel = pararel;
    t.AppendLine(line);
}

void AddFunction(Cephalometry& t, int task, std::initializer_list<int> args, bool angle = false)
{
    auto* f = new CephalometryFunction;
    f->id = int(t.functions.size());
    f->task = task;
    std::vector<int> a(args);
    // Arguments left out become 0, which is a real id and not "none". Kind 13 therefore needs its
    // unused slots written as -1.
    a.resize(4, 0);
    f->arg1 = a[0];
    f->arg2 = a[1];
    f->arg3 = a[2];
    f->arg4 = a[3];
    f->angle = angle;
    t.AppendFunction(f);
}

void ExpectPoint(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

} // namespace

// Landmarks 7 and 8 name lines that are appended after them. This works because a construction is
// resolved when its position is asked for, not when it is added.
TEST(CephalometryValues, ConstructionsAndLineEnds)
{
    Scene s;
    Cephalometry t(&s.scene);
    AddPoint(t, Point(0, 10, 20));               // 0
    AddPoint(t, Point(0, 30, 40));               // 1
    AddPoint(t, Point(0, 0, 0), 2, 0, 1);        // 2 midpoint
    AddPoint(t, Point(0, 0, 0));                 // 3 centre
    AddPoint(t, Point(0, 1, 0));                 // 4
    AddPoint(t, Point(0, 0, 0), 4, 3, 4, 90.0f); // 5 (0,1,0) turned 90 degrees
    AddPoint(t, Point(0, 0, -10));               // 6
    AddPoint(t, Point(0, 5, 7), 1, 1, 0);        // 7 landmark 0 projected on line 1
    AddPoint(t, Point(0, 0, 0), 3, 2, 3);        // 8 crossing of lines 2 and 3
    AddLine(t, 3, 6, 1);                         // 0: perpendicular at (0,0,0)
    AddLine(t, 3, 4, 3);                         // 1: through (0,0,0) along z
    AddLine(t, 3, 0);                            // 2: (0,0,0)-(0,10,20)
    AddLine(t, 4, 1);                            // 3: (0,1,0)-(0,30,40)
    AddLine(t, 3, 4, 1);                         // 4: perpendicular along y: no length

    // Halfway between (10, 20) and (30, 40) in y and z is (20, 30).
    ExpectPoint(t.GetPointPosition(2), Point(0, 20, 30));
    ExpectPoint(t.GetPointPosition(5), Point(0, 0, 1));
    ExpectPoint(t.GetPointPosition(7), Point(0, 0, 20));
    // A landmark placed by hand is its own input and returns its stored position.
    ExpectPoint(t.GetConstructionInputPosition(0), Point(0, 10, 20));
    ExpectPoint(t.GetPointPositionByIndex(2), Point(0, 20, 30));
    // Lines 2 and 3 are parallel in no way: (0,0,0)+s(10,20) meets (0,1,0)+u(29,40).
    const Point crossing = t.GetPointPosition(8);
    EXPECT_NEAR(crossing.z, 2.0f * crossing.y, 1e-3);

    Point first, second;
    ASSERT_TRUE(t.GetLineEnds(0, &first, &second));
    // Landmarks 3 and 6 are 10 apart along z, and the perpendicular reaches 30 to either side of
    // landmark 3 along y.
    ExpectPoint(first, Point(0, 30, 0));
    ExpectPoint(second, Point(0, -30, 0));
    ASSERT_TRUE(t.GetLineEnds(1, &first, &second));
    // The end lies 10 from landmark 3 although landmark 4 is only 1 away, so its distance does not
    // set the length.
    ExpectPoint(second, Point(0, 0, 10));
    // A line that collapses to a point still counts as found, with both ends on landmark 3. False
    // is kept for a line that does not exist, such as index 5 here.
    ASSERT_TRUE(t.GetLineEnds(4, &first, &second));
    ExpectPoint(first, Point(0, 0, 0));
    ExpectPoint(second, Point(0, 0, 0));
    EXPECT_FALSE(t.GetLineEnds(5, &first, &second));
    // Out of range IDs give the origin.
    ExpectPoint(t.GetPointPosition(-1), Point(0, 0, 0));
    ExpectPoint(t.GetPointPosition(99), Point(0, 0, 0));
}

TEST(CephalometryValues, KindsOnSimpleFigures)
{
    Scene s;
    Cephalometry t(&s.scene);
    AddPoint(t, Point(0, 10, 0)); // 0
    AddPoint(t, Point(0, 0, 0));  // 1 vertex
    AddPoint(t, Point(0, 0, 10)); // 2
    // Landmark 3 lies 10 from the vertex at 30 degrees, which is about (0, 8.660, 5).
    const float c30 = std::cos(30.0f * 3.14159265f / 180.0f), s30 = std::sin(30.0f * 3.14159265f / 180.0f);
    AddPoint(t, Point(0, 10 * c30, 10 * s30)); // 3
    AddPoint(t, Point(0, 0, 5));               // 4
    AddPoint(t, Point(0, 10, 5));              // 5
    AddLine(t, 0, 1);                          // 0 along y
    AddLine(t, 3, 1);                          // 1 at 30 degrees
    AddLine(t, 5, 4);                          // 2 parallel to 0
    AddLine(t, 4, 5);                          // 3 parallel, the other way
    AddLine(t, 2, 1);                          // 4 along z

    // The switch picks between two readings of an angle: kind 4 gives 90 or 360 - 90 = 270, and
    // kind 5 gives 30 or 180 - 30 = 150. Kind 8 is a ratio in percent, 10 / 10 * 100 = 100, and
    // kind 12 a difference of distances, 14.142136 - 10 = 4.142136. The unknown kind 99 is no
    // failure: it computes to 0.
    struct Case
    {
        int task;
        std::vector<int> args;
        bool angle;
        float value;
    } cases[] = {
        {4, {0, 1, 2}, true, 90.0f},      {4, {0, 1, 2}, false, 270.0f},
        {5, {1, 0}, true, 30.0f},         {5, {1, 0}, false, 150.0f},
        {5, {0, 2}, true, 0.0f},          {5, {0, 3}, true, 180.0f},
        {5, {0, 4}, true, 90.0f},         {5, {0, 4}, false, 90.0f},
        {1, {0, 2}, false, 14.142136f},   {2, {2, 0}, false, 10.0f},
        {3, {0, 2}, false, 5.0f},         {7, {}, false, 0.0f},
        {8, {0, 1, 1, 2}, false, 100.0f}, {12, {0, 2, 0, 1}, false, 4.142136f},
        {6, {3, 2, 0}, false, 8.660254f}, {99, {}, false, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<int> a = c.args;
        a.resize(4, 0);
        // Starts at a value no case expects, so a call that returns true without writing its
        // result fails even where 0 is right.
        float value = -1.0f;
        ASSERT_TRUE(t.TryComputeFunction(c.task, a[0], a[1], a[2], a[3], c.angle, false, &value)) << c.task;
        EXPECT_NEAR(value, c.value, 1e-4) << "kind " << c.task << " angle " << c.angle;
    }
    // Kinds 2 and 11 agree in magnitude; kind 2 is never negative.
    const float signedValue = t.ComputeFunction(11, 2, 0, 0, 0, false, false);
    EXPECT_NEAR(std::fabs(signedValue), t.ComputeFunction(2, 2, 0, 0, 0, false, false), 1e-6);
    // The last switch lets kind 2 keep its sign, and it then equals kind 11.
    EXPECT_NEAR(t.ComputeFunction(2, 2, 0, 0, 0, false, true), signedValue, 1e-6);
    // Kind 9 with both landmarks equally far from the reference is negative.
    EXPECT_NEAR(t.ComputeFunction(9, 0, 0, 2, 1, false, false), -10.0f, 1e-5);
    EXPECT_NEAR(t.ComputeFunction(9, 0, 0, 5, 1, false, false), 0.0f, 1e-5);
    // Kind 10 turns with its switch.
    EXPECT_NEAR(t.ComputeFunction(10, 0, 1, 2, 0, true, false),
                -t.ComputeFunction(10, 0, 1, 2, 0, false, false), 1e-6);
    EXPECT_NEAR(std::fabs(t.ComputeFunction(10, 0, 1, 2, 0, true, false)), 90.0f, 1e-4);

    // The unit depends on the kind alone, so the look-up is static and needs no tracing.
    EXPECT_EQ(Cephalometry::GetFunctionUnit(7), L"");
    EXPECT_EQ(Cephalometry::GetFunctionUnit(11), L"none");
    EXPECT_EQ(Cephalometry::GetFunctionUnit(13), L"none");
    EXPECT_EQ(Cephalometry::GetFunctionUnit(8), L"%");
    EXPECT_EQ(Cephalometry::GetFunctionUnit(5), L"deg");
    EXPECT_EQ(Cephalometry::GetFunctionUnit(9), L"mm");
}

// Kind 13 adds up other functions by their ids and skips slots of -1. A part without a value makes
// the whole sum missing.
TEST(CephalometryValues, SumsAndMissingReferences)
{
    Scene s;
    Cephalometry t(&s.scene);
    AddPoint(t, Point(0, 0, 0));
    AddPoint(t, Point(0, 3, 4));
    // The landmarks differ by 3 and 4, so the distance is 5.
    AddFunction(t, 1, {0, 1});           // 0: 5
    // The second pair is landmark 0 twice, at distance 0, which leaves 5 - 0 = 5.
    AddFunction(t, 12, {1, 0, 0, 0});    // 1: 5
    AddFunction(t, 13, {0, 1, -1, -1});  // 2: sums two
    AddFunction(t, 13, {2, 3, -1, -1});  // 3: contains itself
    AddFunction(t, 13, {0, 5, -1, -1});  // 4: through 5 back to 4
    AddFunction(t, 13, {4, -1, -1, -1}); // 5
    AddFunction(t, 13, {0, 7, -1, -1});  // 6: a header adds 0
    AddFunction(t, 7, {});               // 7
    AddFunction(t, 1, {0, 2});           // 8: landmark 2 does not exist

    float value = 0.0f;
    ASSERT_TRUE(t.TryComputeFunctionByIndex(2, &value));
    EXPECT_NEAR(value, 10.0f, 1e-5);
    // Function 3 could add the 10 of function 2 before meeting itself, but a partial sum must not
    // be reported as a value.
    EXPECT_FALSE(t.TryComputeFunctionByIndex(3, &value));
    EXPECT_FALSE(t.TryComputeFunctionByIndex(4, &value));
    // Functions 4 and 5 name each other, so the loop has to be found from either end.
    EXPECT_FALSE(t.TryComputeFunctionByIndex(5, &value));
    ASSERT_TRUE(t.TryComputeFunctionByIndex(6, &value));
    EXPECT_NEAR(value, 5.0f, 1e-5);
    EXPECT_FALSE(t.TryComputeFunctionByIndex(8, &value));
    // Unlike -1, an id that names no function is an error: the 5 of function 0 is not returned
    // alone.
    EXPECT_TRUE(std::isnan(t.ComputeFunction(13, 0, 42, -1, -1, false, false)));
    EXPECT_FALSE(t.TryComputeFunctionByIndex(9, &value));

    // A landmark removed from under a function: its value is missing, not 0.
    ASSERT_TRUE(t.TryComputeFunctionByIndex(0, &value));
    // The landmark comes back to the caller, who deletes it. The function still names id 1, and
    // the next call fails because values are computed afresh, not kept from the successful call
    // above.
    delete t.RemovePoint(1);
    EXPECT_FALSE(t.TryComputeFunctionByIndex(0, &value));
    EXPECT_TRUE(std::isnan(t.ComputeFunction(1, 0, 1, 0, 0, false, false)));
}

// These constructions need no scene, so the tracing has no owner here.
TEST(CephalometryValues, ConstructionLoopsGiveNoPosition)
{
    Cephalometry t(nullptr);
    AddPoint(t, Point(0, 1, 1));                 // 0
    AddPoint(t, Point(0, 0, 0), 2, 0, 2);        // 1 needs 2
    AddPoint(t, Point(0, 0, 0), 4, 0, 1, 10.0f); // 2 needs 1
    // The stored (9, 9) must not stand in for a midpoint that cannot be computed.
    AddPoint(t, Point(0, 9, 9), 2, 3, 3);        // 3 needs itself
    AddPoint(t, Point(0, 0, 0), 3, 0, 5);        // 4 crosses a line that does not exist
    EXPECT_FALSE(t.HasPointPosition(1));
    EXPECT_FALSE(t.HasPointPosition(2));
    EXPECT_FALSE(t.HasPointPosition(3));
    EXPECT_FALSE(t.HasPointPosition(4));
    EXPECT_TRUE(t.HasPointPosition(0));
    // A missing position reads as the origin, which is also a valid place. Only HasPointPosition
    // tells the two apart.
    ExpectPoint(t.GetPointPosition(1), Point(0, 0, 0));

    // A long chain of midpoints, each of the two before it, is computed once per landmark.
    Cephalometry chain(nullptr);
    AddPoint(chain, Point(0, 0, 0));
    AddPoint(chain, Point(0, 64, 0));
    for (int i = 2; i < 200; ++i)
        AddPoint(chain, Point(0, 0, 0), 2, i - 1, i - 2);
    // Asking for both earlier landmarks anew at each level would need a number of calls that grows
    // like the Fibonacci numbers, and landmark 199 would never finish.
    EXPECT_TRUE(chain.HasPointPosition(199));
}

TEST(CephalometryValues, LinesRunOnToThePictureEdge)
{
    // The picture covers y and z from 0 to 100.
    Scene s;
    Cephalometry t(&s.scene);
    struct Case
    {
        // The ray starts at fixed, runs through end and stops at the edge ahead, so swapping the
        // two flips the result. In the fourth case each step is (-10, -5): five steps bring y from
        // 50 to 0 and z from 50 to 25.
        Point fixed, end, expected;
    } cases[] = {
        {{0, 50, 50}, {0, 60, 50}, {0, 100, 50}},
        {{0, 60, 50}, {0, 50, 50}, {0, 0, 50}},
        {{0, 50, 50}, {0, 50, 60}, {0, 50, 100}},
        {{0, 50, 50}, {0, 40, 45}, {0, 0, 25}},
        // Outside the picture and pointing away from it: no edge ahead.
        {{0, 50, 200}, {0, 50, 300}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectPoint(t.ExtendLineToPictureEdge(c.fixed, c.end), c.expected);
    // Without a scene there is no picture and so no edge, and the answer is the origin again.
    Cephalometry alone(nullptr);
    ExpectPoint(alone.ExtendLineToPictureEdge(Point(0, 1, 1), Point(0, 2, 2)), Point(0, 0, 0));
}
