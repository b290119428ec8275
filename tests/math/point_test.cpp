/*
 * Pins down the numeric behaviour of the float Point and Vector types, the double-precision
 * DoublePoint and the two pick records. Points and vectors share a coordinate base and mix freely
 * in arithmetic and comparison, while DoublePoint offers member and free functions and is narrowed
 * explicitly. Much of the checking concerns edge values: signed zeros, NaN, division by zero and
 * differences right at a tolerance. The last test depends on the Qt meta types being registered
 * before they are looked up by name.
 */
#include "math/doublepoint.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using Mivo::Math::DoublePoint;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using Mivo::Math::VolumePoint;
namespace M = Mivo::Math;

namespace {

// Takes the common base, so points and vectors both fit. EXPECT_FLOAT_EQ allows 4 float steps,
// fails on NaN and treats -0 as 0, so tests that care about the sign of zero check signbit
// themselves.
void ExpectPoint(const M::FloatTriple& p, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, z);
}

} // namespace

TEST(PointTest, ArithmeticMixesPointsAndVectors)
{
    const Point p(1.0f, 2.0f, 3.0f);
    const Vector v(0.5f, -1.0f, 2.0f);

    ExpectPoint(p + v, 1.5f, 1.0f, 5.0f);
    ExpectPoint(p - v, 0.5f, 3.0f, 1.0f);
    ExpectPoint(v + p, 1.5f, 1.0f, 5.0f);
    ExpectPoint(p * 2.0f, 2.0f, 4.0f, 6.0f);
    ExpectPoint(2.0f * p, 2.0f, 4.0f, 6.0f);
    const float four = 4.0f;
    ExpectPoint(p / four, 0.25f, 0.5f, 0.75f);

    // The compound operators return the object itself, so they chain: (1.5, 1, 5) - 1 = (0.5, 0,
    // 4), then times 2 and divided by 4 = (0.25, 0, 2).
    Point q = p;
    (q += v) -= Point(1.0f, 1.0f, 1.0f);
    ExpectPoint(q, 0.5f, 0.0f, 4.0f);
    (q *= 2.0f) /= four;
    ExpectPoint(q, 0.25f, 0.0f, 2.0f);

    // Values pass between the two types by their coordinates.
    const Vector fromPoint = p - Point(1.0f, 1.0f, 1.0f);
    ExpectPoint(fromPoint, 0.0f, 1.0f, 2.0f);
    Vector d;
    // The result is the first point minus the second: (1 - 0, 2 - 2, 3 - 1).
    d.SetFromPoints(p, Point(0.0f, 2.0f, 1.0f));
    ExpectPoint(d, 1.0f, 0.0f, 2.0f);
    ExpectPoint(Vector(), 0.0f, 0.0f, 0.0f);
}

TEST(PointTest, DivisionByZeroGivesInfinitiesWithoutReport)
{
    const float zero = 0.0f;
    // IEEE division gives a signed infinity for a non-zero numerator and NaN for 0 / 0, so a
    // caller that must avoid these has to test the divisor first.
    const Point r = Point(1.0f, -1.0f, 0.0f) / zero;
    EXPECT_TRUE(std::isinf(r.x) && r.x > 0);
    EXPECT_TRUE(std::isinf(r.y) && r.y < 0);
    EXPECT_TRUE(std::isnan(r.z));
}

TEST(PointTest, SignOperations)
{
    // Negation must flip the sign bit even of zero; computing 0 - x would give +0. Equality still
    // treats both zeros as the same.
    const Point n = Point(0.0f, 0.0f, 0.0f).GetNegated();
    EXPECT_TRUE(std::signbit(n.x) && std::signbit(n.y) && std::signbit(n.z));
    EXPECT_TRUE(n == Point(0.0f, 0.0f, 0.0f));
    ExpectPoint(Point(1.0f, -2.0f, 3.0f).GetNegated(), -1.0f, 2.0f, -3.0f);

    Vector v(-1.0f, 2.0f, -0.0f);
    v.MakeAbsolute();
    ExpectPoint(v, 1.0f, 2.0f, 0.0f);
    // ExpectPoint cannot tell -0 from 0, so the cleared sign bit is checked separately.
    EXPECT_FALSE(std::signbit(v.z));
}

TEST(PointTest, ProductsAndLengths)
{
    const Vector x(1.0f, 0.0f, 0.0f);
    const Vector y(0.0f, 1.0f, 0.0f);
    ExpectPoint(x.CrossProduct(y), 0.0f, 0.0f, 1.0f);
    Vector c;
    c.SetCrossProduct(y, x);
    ExpectPoint(c, 0.0f, 0.0f, -1.0f);
    // Cross product into one of its own arguments.
    Vector self = x;
    // The result must not overwrite components that are still needed: storing x = 0 first would
    // turn z = 1 * 1 - 0 * 0 into 0.
    self.SetCrossProduct(self, y);
    ExpectPoint(self, 0.0f, 0.0f, 1.0f);

    // The dot product is accumulated in double: 1e14 + 1 is lost in float.
    const Vector big(1e7f, 1.0f, 0.0f);
    // Floats near 1e14 are about 8.4 million apart, so a float sum would drop the 1, while double
    // holds the total exactly.
    EXPECT_EQ(big.DotProduct(big), 1e14 + 1.0);

    EXPECT_FLOAT_EQ(Vector(3.0f, 4.0f, 12.0f).Length(), 13.0f);
    EXPECT_FLOAT_EQ(M::GetDistance(Point(1.0f, 1.0f, 1.0f), Point(4.0f, 5.0f, 1.0f)), 5.0f);
    // IsNear is strict.
    EXPECT_TRUE(Point(0.0f, 0.0f, 0.0f).IsNear(Point(3.0f, 4.0f, 0.0f), 5.0001));
    // The distance is exactly 5, so a tolerance of 5.0 does not count as near.
    EXPECT_FALSE(Point(0.0f, 0.0f, 0.0f).IsNear(Point(3.0f, 4.0f, 0.0f), 5.0));
}

TEST(PointTest, NormalizeKeepsZeroAndNaN)
{
    Vector v(3.0f, 0.0f, 4.0f);
    v.Normalize();
    ExpectPoint(v, 0.6f, 0.0f, 0.8f);

    Vector zero(0.0f, 0.0f, 0.0f);
    // A zero vector has no direction and is left unchanged; dividing by its length would turn it
    // into NaN. NaN input stays NaN, so a bad value remains visible to the caller.
    zero.Normalize();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    Vector n(nan, nan, nan);
    n.Normalize();
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));

    DoublePoint dz(0.0, 0.0, 0.0);
    dz.NormalizeDoublePoint();
    EXPECT_EQ(dz.x, 0.0);
    EXPECT_EQ(dz.y, 0.0);
    EXPECT_EQ(dz.z, 0.0);
    DoublePoint d(0.0, -2.0, 0.0);
    M::NormalizeDoublePoint(d);
    EXPECT_EQ(d.y, -1.0);
}

TEST(PointTest, EqualityUsesStrictFloatEpsilon)
{
    // == needs a difference below FLT_EPSILON and != one above it. At exactly the tolerance both
    // are false, so !(a == b) cannot replace a != b.
    struct Case
    {
        float dx;
        bool equal;
        bool unequal;
    };
    const Case cases[] = {
        {0.0f, true, false},         {1e-8f, true, false},
        {FLT_EPSILON, false, false}, // exactly the tolerance: neither
        {1e-6f, false, true},        {-1e-6f, false, true},
    };
    for (const Case& c : cases) {
        // With x = 0 on this side the difference is exactly dx; next to a larger coordinate such
        // as 5, a shift of 1e-8 would be rounded away.
        const Point a(0.0f, 5.0f, 5.0f);
        const Point b(c.dx, 5.0f, 5.0f);
        EXPECT_EQ(a == b, c.equal) << c.dx;
        EXPECT_EQ(a != b, c.unequal) << c.dx;
    }
    EXPECT_TRUE(Point(0.0f, 0.0f, 0.0f) == Point(-0.0f, -0.0f, -0.0f));
    EXPECT_TRUE(Vector(1.0f, 2.0f, 3.0f) == Point(1.0f, 2.0f, 3.0f));
}

TEST(PointTest, OrderingTreatsNearXAndYAsEqual)
{
    // x is compared first, then y, each skipped when the two values are within tolerance; z
    // decides last and without tolerance.
    struct Case
    {
        Point p;
        Point q;
        bool greater;
    };
    const Case cases[] = {
        {Point(2.0f, 0.0f, 0.0f), Point(1.0f, 5.0f, 5.0f), true},
        {Point(1.0f, 0.0f, 0.0f), Point(2.0f, -5.0f, -5.0f), false},
        // x 1e-8 apart counts as equal; y decides.
        {Point(2e-8f, 0.0f, 0.0f), Point(1e-8f, 1.0f, 0.0f), false},
        {Point(1e-8f, 1.0f, 0.0f), Point(0.0f, 0.0f, 0.0f), true},
        // x and y equal; z compared exactly even 1e-9 apart.
        {Point(0.0f, 0.0f, 1e-9f), Point(0.0f, 0.0f, 0.0f), true},
        {Point(0.0f, 0.0f, 0.0f), Point(0.0f, 0.0f, 1e-9f), false},
        {Point(0.0f, 0.0f, 0.0f), Point(0.0f, 0.0f, 0.0f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.p > c.q, c.greater)
            << c.p.ToString().toStdString() << " > " << c.q.ToString().toStdString();

    // Sorting with the test brings coinciding points next to each other, where an exact
    // sort on x would put (0.5, 1, 0) between them.
    const float nextHalf = std::nextafter(0.5f, 1.0f);
    // The two values near 0.5 are one float step apart, about 6e-8, which is within tolerance. The
    // x values form clear groups at 0 and 0.5, so nearness is transitive here, as std::sort
    // requires of its comparison.
    std::vector<Point> points = {Point(nextHalf, 0.0f, 0.0f), Point(0.0f, 0.0f, 0.0f),
                                 Point(0.5f, 1.0f, 0.0f), Point(0.5f, 0.0f, 0.0f)};
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return b > a; });
    // The order becomes (0, 0, 0), the two coinciding points in either order, then (0.5, 1, 0).
    EXPECT_TRUE(points[1] == points[2]);
    EXPECT_EQ(points[3].y, 1.0f);
}

TEST(PointTest, ToStringUsesSixSignificantDigits)
{
    struct Case
    {
        Point p;
        const char* text;
    };
    // Trailing zeros are dropped, and the exponent form begins once the integer part needs more
    // than six digits: 100000 stays plain, 1e7 does not.
    const Case cases[] = {
        {Point(1.5f, -2.0f, 1.0f / 3.0f), "1.5 -2 0.333333"},
        {Point(0.1f, 100000.0f, 1e7f), "0.1 100000 1e+07"},
        {Point(0.0f, -0.5f, 123456789.0f), "0 -0.5 1.23457e+08"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.p.ToString(), QString::fromLatin1(c.text));
}

TEST(DoublePointTest, Operations)
{
    const DoublePoint a = M::InitDoublePoint(1.0, 2.0, 3.0);
    // The inputs are exact binary fractions, so the results below can be compared with EXPECT_EQ
    // instead of a tolerance.
    const DoublePoint b = M::InitDoublePointFromPoint(Point(0.5f, 0.25f, -1.0f));
    EXPECT_EQ(b.x, 0.5);
    EXPECT_EQ(b.z, -1.0);

    const DoublePoint sum = M::AddDoublePoints(a, b);
    const DoublePoint diff = M::SubtractDoublePoints(a, b);
    EXPECT_EQ(sum.x, 1.5);
    EXPECT_EQ(sum.z, 2.0);
    EXPECT_EQ(diff.y, 1.75);
    EXPECT_EQ(M::MultiplyDoublePoint(a, 0.5).z, 1.5);
    const DoublePoint negated = M::NegateDoublePoint(DoublePoint(0.0, 1.0, -2.0));
    EXPECT_TRUE(std::signbit(negated.x));
    EXPECT_EQ(negated.z, 2.0);
    EXPECT_EQ(M::DoublePointDotProduct(a, a), 14.0);
    const DoublePoint cross = M::DoublePointCrossProduct(DoublePoint(1, 0, 0), DoublePoint(0, 1, 0));
    EXPECT_EQ(cross.z, 1.0);
    EXPECT_EQ(M::DoublePointLength(DoublePoint(2.0, 3.0, 6.0)), 7.0);

    DoublePoint d = a;
    // Each call changes d in place and returns it: (1.5, 2.25, 2) doubled is (3, 4.5, 4), minus 1
    // gives (2, 3.5, 3).
    d.AddToDoublePoint(b).ScaleDoublePoint(2.0).SubtractFromDoublePoint(DoublePoint(1.0, 1.0, 1.0));
    EXPECT_EQ(d.x, 2.0);
    EXPECT_EQ(d.y, 3.5);
    EXPECT_EQ(d.z, 3.0);
    d.SetDoublePointDifference(a, b);
    EXPECT_EQ(d.y, 1.75);
    d.SetDoublePointCrossProduct(DoublePoint(0, 1, 0), DoublePoint(1, 0, 0));
    EXPECT_EQ(d.z, -1.0);

    // Strict tolerance.
    EXPECT_TRUE(M::IsDoublePointNear(DoublePoint(0, 0, 0), DoublePoint(0, 3, 4), 5.000001));
    EXPECT_FALSE(M::IsDoublePointNear(DoublePoint(0, 0, 0), DoublePoint(0, 3, 4), 5.0));

    // Narrowing rounds to the nearest float.
    const Point p = Point::FromDoublePoint(DoublePoint(0.1, 1e-50, 16777217.0));
    EXPECT_EQ(p.x, 0.1f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 16777216.0f);
}

TEST(PickRecordTest, ConstructorsZeroAndTypesAreRegistered)
{
    const GeometryObjectPoint gp;
    EXPECT_EQ(gp.point, Point(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(gp.typeCode, 0);
    EXPECT_EQ(gp.faceIndex, 0u);
    const VolumePoint vp;
    EXPECT_EQ(vp.point, Point(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(vp.value, 0);

    // Registration has to come before the lookups by name, which would otherwise not be guaranteed
    // to find the types. The names must carry the full namespace.
    EXPECT_EQ(M::RegisterMathMetaTypes(), 4);
    EXPECT_EQ(QMetaType::type("Mivo::Math::Point"), qMetaTypeId<Point>());
    EXPECT_EQ(QMetaType::type("Mivo::Math::Vector"), qMetaTypeId<Vector>());
    EXPECT_EQ(QMetaType::type("Mivo::Math::GeometryObjectPoint"), qMetaTypeId<GeometryObjectPoint>());
    EXPECT_EQ(QMetaType::type("Mivo::Math::VolumePoint"), qMetaTypeId<VolumePoint>());
    // Point and Vector share their layout but need separate ids, or a QVariant could not tell
    // which of them it holds.
    EXPECT_NE(qMetaTypeId<Point>(), qMetaTypeId<Vector>());

    GeometryObjectPoint picked;
    picked.point = Point(1.0f, 2.0f, 3.0f);
    picked.typeCode = 0x10b00;
    picked.faceIndex = 77;
    // The record travels through QVariant by value, and all three members must survive the round
    // trip.
    const GeometryObjectPoint back = QVariant::fromValue(picked).value<GeometryObjectPoint>();
    EXPECT_EQ(back.point, picked.point);
    EXPECT_EQ(back.typeCode, 0x10b00);
    EXPECT_EQ(back.faceIndex, 77u);
}
