/*
 * Checks planes, lines and segments against values worked out by hand, mostly on planes where the
 * distance can be read off one coordinate. A plane is held as a, b, c, d plus a unit normal, and
 * its signed distance is a*x + b*y + c*z + d divided by the length of (a, b, c), positive on the
 * side the normal points to. Some setters scale the coefficients to unit length and others keep
 * them raw, so several tests use raw planes to show which functions do that division. Where a
 * function exists both as a member and as a free function, the tests call now one, now the other,
 * or both.
 */
#include "math/doubleline.h"
#include "math/doubleplane.h"
#include "math/plane.h"
#include "math/segmentintersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Mivo::Math::DoubleLine;
using Mivo::Math::DoublePlane;
using Mivo::Math::DoublePoint;
using Mivo::Math::Plane;
using Mivo::Math::Point;
using Mivo::Math::Point4;
using Mivo::Math::Vector;
namespace M = Mivo::Math;

namespace {

// Near 100000 neighbouring floats are about 0.008 apart, so for the parallel lines below the
// default tolerance amounts to exact equality.
void ExpectPointNear(const Point& p, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

void ExpectDoublePoint(const DoublePoint& p, double x, double y, double z, double tolerance = 1e-12)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

// The plane z = 0 with its normal along +z.
Plane GroundPlane()
{
    // The signed distance to this plane is simply z, which lets the tables below be read directly.
    Plane plane;
    plane.SetPlaneFromPointAndNormal(Point(0, 0, 0), Vector(0, 0, 1));
    return plane;
}

} // namespace

TEST(PlaneTest, ThroughThreePointsNormalPointsWhereTheyRunClockwise)
{
    // The usual product (p2 - p1) x (p3 - p1) would give +z here. The setter yields the opposite
    // sign, so a point above these counter-clockwise points has a negative distance.
    Plane plane;
    plane.SetPlaneFromPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    EXPECT_EQ(plane.a, 0.0);
    EXPECT_EQ(plane.b, 0.0);
    EXPECT_EQ(plane.c, -1.0);
    EXPECT_EQ(plane.d, 0.0);
    EXPECT_EQ(plane.normal, Point(0, 0, -1));
    EXPECT_EQ(plane.origin, Point(0, 0, 0));
    EXPECT_DOUBLE_EQ(M::GetPlaneSignedDistance(plane, Point(0, 0, 5)), -5.0);
    EXPECT_DOUBLE_EQ(plane.GetPlanePointDistance(Point(0, 0, 5)), 5.0);

    // Away from the origin the coefficients (0, 0, -9, 18) are scaled to a unit normal
    // by the reciprocal of the length rounded to float.
    Plane shifted;
    M::SetPlaneFromPoints(shifted, Point(0, 0, 2), Point(3, 0, 2), Point(0, 3, 2));
    // Rounded to float but multiplied as double, as the setter does. 9 * ninth is therefore not
    // exactly 1, and a comparison with -1.0 could fail.
    const double ninth = static_cast<float>(1.0 / 9.0);
    EXPECT_EQ(shifted.c, -9.0 * ninth);
    EXPECT_EQ(shifted.d, 18.0 * ninth);
    EXPECT_EQ(shifted.origin, Point(0, 0, 2));
    // The signed distance divides by the actual length, which cancels the rounding of the scale.
    // EvaluatePlane does not divide, so its result needs the wider tolerance on the next line.
    EXPECT_DOUBLE_EQ(shifted.GetPlaneSignedDistance(Point(7, -4, 5)), -3.0);
    EXPECT_NEAR(M::EvaluatePlane(shifted, Point(0, 0, 5)), -3.0, 1e-7);

    // The unscaled form keeps the raw cross product and leaves the origin alone.
    Plane raw;
    // A value the setter would not produce, so that any write to the origin shows.
    raw.origin = Point(9, 9, 9);
    raw.SetPlaneCoefficientsFromPoints(Point(0, 0, 2), Point(3, 0, 2), Point(0, 3, 2));
    EXPECT_DOUBLE_EQ(raw.c, -9.0);
    EXPECT_DOUBLE_EQ(raw.d, 18.0);
    EXPECT_EQ(raw.normal, Point(0, 0, -1));
    EXPECT_EQ(raw.origin, Point(9, 9, 9));
    // -9 * 5 + 18 = -27 is the raw value; divided by the length 9 it gives the distance -3.
    EXPECT_DOUBLE_EQ(M::EvaluatePlane(raw, Point(0, 0, 5)), -27.0);
    EXPECT_DOUBLE_EQ(M::GetPlaneSignedDistance(raw, Point(0, 0, 5)), -3.0);

    // Collinear points give a zero normal and unusable coefficients, without a report.
    Plane degenerate;
    // The cross product is zero, so scaling by the reciprocal of its length leaves a non-finite
    // coefficient. The normal stays at zero, which is how a caller can recognise the case.
    degenerate.SetPlaneFromPoints(Point(0, 0, 0), Point(1, 1, 1), Point(2, 2, 2));
    EXPECT_EQ(degenerate.normal, Point(0, 0, 0));
    EXPECT_FALSE(std::isfinite(degenerate.a));
}

TEST(PlaneTest, OtherSetters)
{
    Plane plane;
    // The normal of length 2 is scaled first, which gives c = 1 and d = -1 rather than 2 and -2.
    plane.SetPlaneFromPointAndNormal(Point(0, 0, 1), Vector(0, 0, 2));
    EXPECT_DOUBLE_EQ(plane.c, 1.0);
    EXPECT_DOUBLE_EQ(plane.d, -1.0);
    EXPECT_EQ(plane.normal, Point(0, 0, 1));
    EXPECT_EQ(plane.origin, Point(0, 0, 1));

    Plane coefficients;
    // Coefficients given directly are stored unscaled; only the normal is brought to unit length.
    // At z = 3 the distance is (2 * 3 - 2) / 2 = 2.
    coefficients.SetPlaneFromCoefficients(0.0, 0.0, 2.0, -2.0);
    EXPECT_EQ(coefficients.c, 2.0);
    EXPECT_EQ(coefficients.d, -2.0);
    EXPECT_EQ(coefficients.normal, Point(0, 0, 1));
    EXPECT_DOUBLE_EQ(coefficients.GetPlaneSignedDistance(Point(0, 0, 3)), 2.0);

    coefficients.ClearPlane();
    EXPECT_EQ(coefficients.a, 0.0);
    EXPECT_EQ(coefficients.d, 0.0);
    EXPECT_EQ(coefficients.normal, Point(0, 0, 0));
    EXPECT_EQ(coefficients.origin, Point(0, 0, 0));

    DoublePlane dp;
    // The double plane keeps the raw cross product, unlike SetPlaneFromPoints, which would scale
    // the same points to about -1 and 2.
    dp.SetDoublePlaneFromPoints(DoublePoint(0, 0, 2), DoublePoint(3, 0, 2), DoublePoint(0, 3, 2));
    EXPECT_EQ(dp.c, -9.0);
    EXPECT_EQ(dp.d, 18.0);
    ExpectDoublePoint(dp.normal, 0, 0, -1);
    // The length of the normal stays in the coefficients: b = 2 and d = -2.
    M::SetDoublePlaneFromPointAndNormal(dp, DoublePoint(1, 1, 1), DoublePoint(0, 2, 0));
    EXPECT_EQ(dp.b, 2.0);
    EXPECT_EQ(dp.d, -2.0);
    ExpectDoublePoint(dp.normal, 0, 1, 0);
    // |2 * -2 - 2| / 2 = 3. The point lies on the negative side, and this distance carries no
    // sign.
    EXPECT_DOUBLE_EQ(M::GetDoublePlanePointDistance(dp, DoublePoint(5, -2, 5)), 3.0);
    dp.ClearDoublePlane();
    EXPECT_EQ(dp.b, 0.0);
    ExpectDoublePoint(dp.normal, 0, 0, 0);
}

TEST(PlaneTest, SideTestsUseTheCallersTolerance)
{
    const Plane ground = GroundPlane();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct AboveCase
    {
        float z;
        double tolerance;
        bool above;
    };
    // A point counts as above unless its distance is less than -tolerance. No comparison with NaN
    // is true, so NaN falls on the above side. The rows with -1e-7 show that the outcome depends
    // on the tolerance passed in.
    const AboveCase above[] = {
        {1.0f, 1e-6, true},
        {0.0f, 1e-6, true},
        {-1e-7f, 1e-6, true},
        {-1e-5f, 1e-6, false},
        {0.0f, M::kPlaneSideTolerance, true}, // on the plane counts as above
        {-1e-7f, M::kPlaneSideTolerance, false},
        {nan, 1e-6, true}, // a NaN distance counts as above
    };
    for (const AboveCase& c : above) {
        SCOPED_TRACE(testing::Message() << c.z << " tolerance " << c.tolerance);
        EXPECT_EQ(M::IsPointAbovePlane(ground, Point(3, 4, c.z), c.tolerance), c.above);
        EXPECT_EQ(ground.IsPointAbovePlane(Point(3, 4, c.z), c.tolerance), c.above);
        EXPECT_EQ(M::IsDoublePointAbovePlane(ground, DoublePoint(3, 4, c.z), c.tolerance), c.above);
        // The NaN row makes no statement about the projected form.
        if (!std::isnan(c.z)) {
            EXPECT_EQ(M::IsPointAbovePlaneProjected(ground, Point(3, 4, c.z), c.tolerance), c.above);
        }
    }

    // Unscaled double plane: the distance is divided by |(a, b, c)| = 10.
    DoublePlane plane;
    plane.SetDoublePlaneFromPointAndNormal(DoublePoint(0, 0, 0), DoublePoint(0, 0, 10));
    struct ClassifyCase
    {
        double z;
        int side;
        bool on;
    };
    // Side 0 is below, 1 within the tolerance and 2 above. Both limits belong to the plane, so
    // -0.1 and 0.1 give 1. NaN is neither below nor above and ends up as 1 too.
    const ClassifyCase classify[] = {
        {-0.2, 0, false}, {-0.1, 1, true}, {0.05, 1, true},
        {0.1, 1, true},   {0.2, 2, false}, {std::numeric_limits<double>::quiet_NaN(), 1, true},
    };
    for (const ClassifyCase& c : classify) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(M::ClassifyDoublePointByPlane(plane, DoublePoint(1, 1, c.z), 0.1), c.side);
        EXPECT_EQ(M::IsDoublePointOnPlane(plane, DoublePoint(1, 1, c.z), 0.1), c.on);
    }
    // 10 * 0.5 = 5: evaluating does not divide by the length.
    EXPECT_DOUBLE_EQ(M::EvaluateDoublePlane(plane, DoublePoint(1, 1, 0.5)), 5.0);
}

TEST(PlaneTest, LineIntersection)
{
    const Plane ground = GroundPlane();
    // The intersection is q + t * (p - q), with t = g / (distance of p - distance of q) and g the
    // negated distance of q. For "beyond the segment" g = -2 and the divisor is 3 - 2 = 1, so t =
    // -2 and the point is (1, 0, 2) - 2 * (1, 0, 1) = (-1, 0, 0). The line is not limited to the
    // segment.
    struct Case
    {
        const char* name;
        Point p;
        Point q;
        Point expected;
        Point expected4;
    };
    // For parallel lines the divisor is 0. The three-component forms then return a point far out
    // along the line, with the sign of t taken from g, so a caller gets finite coordinates that
    // need not lie on the plane.
    const Case cases[] = {
        {"crossing", Point(1, 1, 1), Point(1, 1, -1), Point(1, 1, 0), Point(1, 1, 0)},
        {"beyond the segment", Point(2, 0, 3), Point(1, 0, 2), Point(-1, 0, 0), Point(-1, 0, 0)},
        // Parallel above the plane: g <= 0 gives t = -100000; the four-component form keeps t = g.
        {"parallel above", Point(1, 0, 1), Point(0, 0, 1), Point(-100000, 0, 1), Point(-1, 0, 1)},
        {"parallel below", Point(1, 0, -1), Point(0, 0, -1), Point(100000, 0, -1), Point(1, 0, -1)},
        {"parallel on the plane", Point(1, 0, 0), Point(0, 0, 0), Point(-100000, 0, 0), Point(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPointNear(M::IntersectPlaneWithLine(ground, c.p, c.q), c.expected.x, c.expected.y,
                        c.expected.z);
        const Point4 p4 = ground.IntersectPlaneWithLine4(c.p, c.q);
        ExpectPointNear(Point(p4.x, p4.y, p4.z), c.expected4.x, c.expected4.y, c.expected4.z);
        EXPECT_EQ(p4.w, 1.0f);
        // The double version has to follow the same fallback for parallel lines, so it shares the
        // expected column.
        const DoublePoint d = M::IntersectDoublePlaneWithLine(ground, DoublePoint(c.p.x, c.p.y, c.p.z),
                                                              DoublePoint(c.q.x, c.q.y, c.q.z));
        ExpectDoublePoint(d, c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST(PlaneTest, Projections)
{
    Plane tilted;
    tilted.SetPlaneFromPointAndNormal(Point(0, 0, 1), Vector(0, 1, 1));
    // Foot of (0, 2, 3) on y + z = 1: move back along (0, 1, 1)/sqrt(2) by 4/sqrt(2).
    ExpectPointNear(M::ProjectPointOnPlane(tilted, Point(0, 2, 3)), 0.0f, 0.0f, 1.0f);
    // This point already lies on the plane and must come back unchanged.
    ExpectPointNear(tilted.ProjectPointOnPlane(Point(5, 0, 1)), 5.0f, 0.0f, 1.0f);

    // The projected distance keeps its sign: (2 + 3 - 1) / sqrt(2) here, and (-2 - 1 - 1) /
    // sqrt(2) on the other side.
    EXPECT_NEAR(M::GetPlaneProjectedDistance(tilted, Point(0, 2, 3)), 4.0f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(tilted.GetPlaneProjectedDistance(Point(0, -2, -1)), -4.0f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(tilted.GetPlaneProjectedDistance(Point(0, 1, 2)), std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(tilted.GetPlaneProjectedDistance(Point(3, 0, 1)), 0.0f);

    DoublePlane dp;
    // The coefficients are (0, 3, 3, -3), so the raw value at (7, 2, 3) is 12. The step back is 12
    // / 18 * 3 = 2 in y and z, which comes out right only when the squared length 18 is divided
    // out.
    dp.SetDoublePlaneFromPointAndNormal(DoublePoint(0, 0, 1), DoublePoint(0, 3, 3));
    ExpectDoublePoint(M::ProjectDoublePointOnPlane(dp, DoublePoint(7, 2, 3)), 7, 0, 1);
}

TEST(LineTest, DistancesAndClosestPoints)
{
    DoubleLine xAxis;
    // The second point becomes the origin, and the direction runs from it to the first, so the
    // order of the arguments matters.
    xAxis.SetDoubleLineFromPoints(DoublePoint(2, 0, 0), DoublePoint(1, 0, 0));
    ExpectDoublePoint(xAxis.origin, 1, 0, 0);
    ExpectDoublePoint(xAxis.direction, 1, 0, 0);
    EXPECT_DOUBLE_EQ(M::GetDoubleLinePointDistance(xAxis, DoublePoint(9, 3, 4)), 5.0);

    DoubleLine crossing;
    // A skew line that passes the x axis at a distance of 1. Its direction has length 2 on
    // purpose, to show the unit of the parameters.
    crossing.origin = DoublePoint(2, -1, 1);
    crossing.direction = DoublePoint(0, 2, 0);
    DoublePoint c1;
    DoublePoint c2;
    double s = 0;
    double t = 0;
    ASSERT_TRUE(M::GetDoubleLinesClosestPoints(xAxis, crossing, c1, c2, s, t));
    ExpectDoublePoint(c1, 2, 0, 0);
    ExpectDoublePoint(c2, 2, 0, 1);
    // Parameters count multiples of the direction vector, not lengths: 1 + 1 * 1 = 2 along x, and
    // -1 + 0.5 * 2 = 0 along y.
    EXPECT_DOUBLE_EQ(s, 1.0);
    EXPECT_DOUBLE_EQ(t, 0.5);

    struct Case
    {
        double limit;
        int result;
        DoublePoint mid;
    };
    // The lines are 1 apart. Result 2 needs a gap strictly below the limit, so a limit of exactly
    // 1.0 already gives 1. On success mid is halfway between the two closest points.
    const Case cases[] = {{2.0, 2, DoublePoint(2, 0, 0.5)}, {1.0, 1, DoublePoint()}, {0.5, 1, DoublePoint()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // Starts at a value no case expects, so a result that was not written shows.
        DoublePoint mid(7, 7, 7);
        EXPECT_EQ(M::IntersectDoubleLines(xAxis, crossing, mid, s, t, c.limit), c.result);
        ExpectDoublePoint(mid, c.mid.x, c.mid.y, c.mid.z);
    }

    // Parallel lines: false and nothing written; the intersection reports 0.
    DoubleLine parallel;
    // Runs against the x axis with another length, because opposite directions count as parallel
    // too.
    parallel.origin = DoublePoint(0, 1, 0);
    parallel.direction = DoublePoint(-3, 0, 0);
    DoublePoint untouched(7, 7, 7);
    double su = 7;
    // One variable can stand in for both outputs of each kind, since the call must write neither.
    EXPECT_FALSE(M::GetDoubleLinesClosestPoints(xAxis, parallel, untouched, untouched, su, su));
    ExpectDoublePoint(untouched, 7, 7, 7);
    EXPECT_EQ(su, 7.0);
    DoublePoint mid(7, 7, 7);
    // A limit of 100 does not help, as parallel lines have no single meeting point. Unlike the
    // closest-point query, this call does overwrite its output, with zeros.
    EXPECT_EQ(M::IntersectDoubleLines(xAxis, parallel, mid, s, t, 100.0), 0);
    ExpectDoublePoint(mid, 0, 0, 0);

    DoubleLine cleared = crossing;
    cleared.InitDoubleLine();
    ExpectDoublePoint(cleared.direction, 0, 0, 0);
}

TEST(SegmentTest, CrossingInTheXYPlane)
{
    // checkPoint is false where the row makes no claim about the output point.
    struct Case
    {
        const char* name;
        Point p1;
        Point p2;
        Point p3;
        Point p4;
        bool crosses;
        bool checkPoint;
        float x;
        float y;
    };
    // Only x and y take part, which is why the diagonals cross despite different heights. In the
    // second row the lines meet at (1, 1), outside the second segment: the result is false, yet
    // the point is still written. A shared end point counts as a crossing.
    const Case cases[] = {
        {"diagonals", Point(0, 0, 5), Point(2, 2, 5), Point(0, 2, -5), Point(2, 0, 9), true, true, 1, 1},
        {"lines cross outside the second", Point(0, 0, 0), Point(1, 1, 0), Point(2, 0, 0), Point(3, -1, 0),
         false, true, 1, 1},
        {"vertical segment", Point(1, -1, 0), Point(1, 1, 0), Point(0, 0, 0), Point(2, 0, 0), true, true, 1,
         0},
        {"vertical misses", Point(3, -1, 0), Point(3, 1, 0), Point(0, 0, 0), Point(2, 0, 0), false, false, 0,
         0},
        {"parallel", Point(0, 0, 0), Point(1, 1, 0), Point(0, 1, 0), Point(1, 2, 0), false, false, 0, 0},
        {"touching end", Point(0, 0, 0), Point(1, 0, 0), Point(1, -1, 0), Point(1, 1, 0), true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point out(-9, -9, 42);
        EXPECT_EQ(M::IntersectSegments2D(c.p1, c.p2, c.p3, c.p4, out), c.crosses);
        EXPECT_EQ(out.z, 42.0f); // z is never written
        if (c.checkPoint) {
            EXPECT_NEAR(out.x, c.x, 1e-4f);
            EXPECT_NEAR(out.y, c.y, 1e-4f);
        }
    }
}
