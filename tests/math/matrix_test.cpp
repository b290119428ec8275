/*
 * Checks the 4x4 matrix of doubles, the float and double points it transforms, and the quaternion
 * made from it. Builder calls such as Translate and RotateZ multiply onto the matrix from the
 * right, so the order of calls in a test decides the result. Placement chains them into one rigid
 * placement that several tests start from. Tolerances follow the data: points pass through float,
 * matrix products stay in double.
 */
#include "math/doublepoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/quaternion.h"
#include "math/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using Mivo::Math::DoublePoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Quaternion;
using Mivo::Math::Vector;

namespace {

void ExpectNear(const Point& p, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

void ExpectMatrixNear(const Matrix& a, const Matrix& b, double tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

// The product is T * Rz * Ry * Rx, so a point is turned about x first, then y, then z, and moved
// last. The angles are in degrees and come in the order z, y, x.
Matrix Placement(float zAngle, float yAngle, float xAngle, float tx, float ty, float tz)
{
    Matrix m;
    m.Translate(tx, ty, tz);
    m.RotateZ(zAngle);
    m.RotateY(yAngle);
    m.RotateX(xAngle);
    return m;
}

} // namespace

TEST(MatrixTest, StartsAsIdentityLaidOutColumnByColumn)
{
    Matrix m;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.m[i], (i % 5 == 0) ? 1.0 : 0.0);
    // The identity is symmetric and cannot show the layout, but the translation can: it sits in
    // elements 12 to 14, the first three of the fourth column.
    m.Translate(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(m.m[12], 1.0);
    EXPECT_EQ(m.m[13], 2.0);
    EXPECT_EQ(m.m[14], 3.0);
    EXPECT_EQ(m.GetTranslation(), Point(1.0f, 2.0f, 3.0f));
    m.SetIdentity();
    EXPECT_TRUE(m == Matrix());
}

TEST(MatrixTest, BuildersTransformPoints)
{
    struct Case
    {
        const char* name;
        std::function<void(Matrix&)> build;
        Point in;
        Point out;
    };
    const Case cases[] = {
        {"RotateZ(90) maps x onto y", [](Matrix& m) { m.RotateZ(90.0f); }, Point(1, 0, 0), Point(0, 1, 0)},
        {"RotateX(90) maps y onto z", [](Matrix& m) { m.RotateX(90.0f); }, Point(0, 1, 0), Point(0, 0, 1)},
        {"RotateY(90) maps z onto x", [](Matrix& m) { m.RotateY(90.0f); }, Point(0, 0, 1), Point(1, 0, 0)},
        {"RotateZ(-90) maps x onto -y", [](Matrix& m) { m.RotateZ(-90.0f); }, Point(1, 0, 0),
         Point(0, -1, 0)},
        {"Translate", [](Matrix& m) { m.Translate(1.0f, 2.0f, 3.0f); }, Point(0, 0, 0), Point(1, 2, 3)},
        {"Scale", [](Matrix& m) { m.Scale(2.0f, 3.0f, 4.0f); }, Point(1, 1, 1), Point(2, 3, 4)},
        // Builders multiply on the right: the last one is applied to the point first.
        {"Translate then RotateZ",
         [](Matrix& m) {
             m.Translate(1.0f, 2.0f, 3.0f);
             m.RotateZ(90.0f);
         },
         Point(1, 0, 0), Point(1, 3, 3)},
        {"RotateZ then Translate",
         [](Matrix& m) {
             // The point moves to (2, 2, 3) first, and the turn about the origin then takes it to
             // (-2, 2, 3).
             m.RotateZ(90.0f);
             m.Translate(1.0f, 2.0f, 3.0f);
         },
         Point(1, 0, 0), Point(-2, 2, 3)},
        {"Scale then Translate",
         [](Matrix& m) {
             m.Scale(2.0f, 2.0f, 2.0f);
             m.Translate(1.0f, 0.0f, 0.0f);
         },
         Point(0, 0, 0), Point(2, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m;
        c.build(m);
        ExpectNear(c.in.Transform(m), c.out.x, c.out.y, c.out.z);
        const DoublePoint d = DoublePoint(c.in.x, c.in.y, c.in.z).TransformDoublePoint(m);
        EXPECT_NEAR(d.x, c.out.x, 1e-6);
        EXPECT_NEAR(d.y, c.out.y, 1e-6);
        EXPECT_NEAR(d.z, c.out.z, 1e-6);
    }
}

TEST(MatrixTest, TransformDividesByWeight)
{
    Matrix m;
    m.Translate(1.0f, 2.0f, 3.0f);
    // The factor reaches m[15] too: (1, 1, 1) gives (1, 1.5, 2) with w = 0.5, and dividing by w
    // restores (2, 3, 4).
    m *= 0.5f;
    EXPECT_EQ(m.m[15], 0.5);
    // The division by w cancels the factor.
    ExpectNear(Point(1, 1, 1).Transform(m), 2.0f, 3.0f, 4.0f);

    Matrix zeroRow;
    zeroRow.m[15] = 0.0;
    // The bottom row stays zero after the translation, so w is 0 whatever the point. Both
    // transforms must then return the origin instead of dividing.
    zeroRow.Translate(5.0f, 5.0f, 5.0f);
    const Point p = Point(1, 2, 3).Transform(zeroRow);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
    const DoublePoint d = Mivo::Math::TransformDoublePoint(DoublePoint(1, 2, 3), zeroRow);
    EXPECT_EQ(d.x, 0.0);
    EXPECT_EQ(d.z, 0.0);

    // Each sum of the double transform passes through single precision.
    Matrix shift;
    shift.m[12] = 0.1;
    // The result is 0.1 rounded to float, about 0.1000000015, and not the double 0.1.
    EXPECT_EQ(DoublePoint(0, 0, 0).TransformDoublePoint(shift).x, static_cast<double>(0.1f));
}

TEST(MatrixTest, MultiplyAppliesTheArgumentFirst)
{
    // The uneven scale and the different turns keep a and b from commuting, so a product taken in
    // the wrong order fails.
    Matrix a = Placement(30.0f, -10.0f, 45.0f, 1.0f, 2.0f, 3.0f);
    a.Scale(1.0f, 2.0f, 0.5f);
    const Matrix b = Placement(-60.0f, 20.0f, 5.0f, -4.0f, 0.5f, 7.0f);
    Matrix ab = a;
    ab.Multiply(b);

    const Point p(0.3f, -1.2f, 2.5f);
    const Point expected = p.Transform(b).Transform(a);
    ExpectNear(p.Transform(ab), expected.x, expected.y, expected.z, 1e-5f);

    // Element by element against the textbook product.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Element (r, c) sits at 4 * c + r, so n walks along row r of a and down column c of
            // b.
            double sum = 0.0;
            for (int n = 0; n < 4; ++n)
                sum += a.m[4 * n + r] * b.m[4 * c + n];
            EXPECT_DOUBLE_EQ(ab.m[4 * c + r], sum);
        }
}

TEST(MatrixTest, InvertRefusesSingularAndNonFiniteMatrices)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        double element0;
        double element5;
        bool inverts;
    };
    // The rest of the matrix is identity plus a translation, which does not enter the determinant,
    // so it equals element0 * element5. Its absolute value is held against 1e-10, and the limit
    // itself still passes. Infinity times zero gives NaN, which must be refused as well.
    const Case cases[] = {
        {"identity", 1.0, 1.0, true},
        {"determinant 1e-11", 1e-11, 1.0, false},
        {"determinant exactly 1e-10 passes", 1e-10, 1.0, true},
        {"determinant -1e-11", -1e-11, 1.0, false},
        {"zero scale", 0.0, 1.0, false},
        {"NaN element", nan, 1.0, false},
        {"infinite element", inf, 1.0, false},
        {"infinite and zero", inf, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m;
        m.Translate(1.0f, 2.0f, 3.0f);
        m.m[0] = c.element0;
        m.m[5] = c.element5;
        // A NaN element would make operator== fail even on an unchanged matrix, so the bytes are
        // compared with this copy instead.
        Matrix before = m;
        EXPECT_EQ(m.Invert(), c.inverts);
        if (!c.inverts) {
            // Untouched, bit for bit (NaN included).
            EXPECT_EQ(std::memcmp(before.m, m.m, sizeof(m.m)), 0);
        } else {
            Matrix product = before;
            product.Multiply(m);
            ExpectMatrixNear(product, Matrix(), 1e-9);
        }
    }
}

TEST(MatrixTest, InvertUndoesAPlacement)
{
    Matrix m = Placement(25.0f, 70.0f, -120.0f, 10.0f, -3.0f, 8.0f);
    m.Scale(2.0f, 0.5f, 3.0f);
    Matrix inverse = m;
    ASSERT_TRUE(inverse.Invert());
    const Point p(1.5f, -2.5f, 4.0f);
    ExpectNear(p.Transform(m).Transform(inverse), p.x, p.y, p.z, 1e-5f);
    Matrix product = m;
    product.Multiply(inverse);
    ExpectMatrixNear(product, Matrix(), 1e-12);
}

TEST(MatrixTest, ComparisonIsExact)
{
    Matrix a;
    Matrix b;
    EXPECT_TRUE(a == b);
    b.m[7] = 1e-300;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    Matrix n;
    n.m[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != n);

    Matrix sum;
    sum += Matrix();
    EXPECT_EQ(sum.m[0], 2.0);
    EXPECT_EQ(sum.m[1], 0.0);
}

TEST(MatrixTest, RotationAnglesReadBack)
{
    struct Case
    {
        float z;
        float y;
        float x;
        Point expected;
    };
    // expected holds the angles as (x, y, z) while the inputs run z, y, x. At y = 90 the turns
    // about x and z act on the same axis and only x - z counts: 10 - 30 = -20.
    const Case cases[] = {
        {30.0f, 20.0f, 10.0f, Point(10.0f, 20.0f, 30.0f)},
        // y = 90: the second branch reports Z = 0 and puts the remaining turn into X.
        {30.0f, 90.0f, 10.0f, Point(-20.0f, 90.0f, 0.0f)},
        {0.0f, 0.0f, 0.0f, Point(0.0f, 0.0f, 0.0f)},
        {-170.0f, -45.0f, 135.0f, Point(135.0f, -45.0f, -170.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.ToString().toStdString());
        const Matrix m = Placement(c.z, c.y, c.x, 4.0f, 5.0f, 6.0f);
        Point angles;
        m.GetRotationAngles(angles);
        ExpectNear(angles, c.expected.x, c.expected.y, c.expected.z, 2e-4f);
        // The angles rebuild the rotation.
        const Matrix rebuilt = Placement(angles.z, angles.y, angles.x, 4.0f, 5.0f, 6.0f);
        ExpectMatrixNear(rebuilt, m, 1e-5);
    }
}

TEST(MatrixTest, ScaleAndAxes)
{
    Matrix m = Placement(40.0f, 15.0f, -20.0f, 1.0f, 1.0f, 1.0f);
    // Scaling is called after the turns, so it acts along the object's own axes and stretches the
    // first three columns; GetScale must find the factors despite the rotation.
    m.Scale(2.0f, 3.0f, 0.5f);
    float sx = 0;
    float sy = 0;
    float sz = 0;
    m.GetScale(sx, sy, sz);
    EXPECT_NEAR(sx, 2.0f, 1e-6f);
    EXPECT_NEAR(sy, 3.0f, 1e-6f);
    EXPECT_NEAR(sz, 0.5f, 1e-6f);

    // a and b need not be unit length; the result gives (c.v, a.v, b.v) with c = a x b.
    Matrix axes;
    axes.Translate(9.0f, 9.0f, 9.0f);
    // The lengths 2 and 3 drop out: a is the z axis, b is the x axis, and their cross product c is
    // the y axis. For v = (1, 2, 3) that gives (v.y, v.z, v.x) = (2, 3, 1), and the translation
    // set before is cleared.
    axes.SetFromAxes(Vector(0.0f, 0.0f, 2.0f), Vector(3.0f, 0.0f, 0.0f));
    ExpectNear(Point(1.0f, 2.0f, 3.0f).Transform(axes), 2.0f, 3.0f, 1.0f);
    EXPECT_EQ(axes.m[12], 0.0);

    Matrix same;
    // The cross product of y and z is x, so the rows are the plain axes and the result is exactly
    // the identity.
    same.SetFromAxes(Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(same == Matrix());
}

TEST(QuaternionTest, MatrixRoundTripCoversEveryBranch)
{
    struct Case
    {
        float z;
        float y;
        float x;
    };
    // Positive trace; then 180-degree turns about x, y and z, where the largest diagonal
    // element picks the branch.
    const Case cases[] = {{30.0f, 20.0f, 10.0f}, {0.0f, 0.0f, 180.0f}, {0.0f, 180.0f, 0.0f},
                          {180.0f, 0.0f, 0.0f},  {170.0f, 5.0f, 3.0f}, {-100.0f, 60.0f, 120.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.y << " " << c.x);
        Matrix rotation = Placement(c.z, c.y, c.x, 0.0f, 0.0f, 0.0f);
        Matrix scaled = rotation;
        // A quaternion holds only a turn, so the translation and the uniform scale must drop out
        // and leave it with length 1.
        scaled.Translate(3.0f, 4.0f, 5.0f);
        scaled.Scale(2.0f, 2.0f, 2.0f);
        Quaternion q;
        q.SetFromMatrix(scaled);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0, 1e-6);
        Matrix back;
        // This translation is there to be overwritten: rotation has none, so ToMatrix must set
        // elements 12 to 14 back to 0.
        back.Translate(7.0f, 7.0f, 7.0f);
        q.ToMatrix(back);
        ExpectMatrixNear(back, rotation, 1e-5);
    }
}

TEST(QuaternionTest, Slerp)
{
    const Quaternion q1(0.0, 0.0, 0.0, 1.0);
    const Quaternion same = Quaternion::Slerp(q1, q1, 0.3);
    EXPECT_NEAR(same.w, 1.0, 1e-12);

    // Dot product cos(0.0005): s = sin(0.0005) is below 0.001, so the half sum.
    const double h = 0.0005;
    const Quaternion q2(0.0, 0.0, std::sin(h), std::cos(h));
    // The weight 0.9 plays no part in this branch: z is half of sin(h) and not about 0.9 of it.
    const Quaternion half = Quaternion::Slerp(q1, q2, 0.9);
    EXPECT_DOUBLE_EQ(half.z, 0.5 * std::sin(h));
    EXPECT_DOUBLE_EQ(half.w, 0.5 + 0.5 * std::cos(h));

    // Halfway between no turn and a 90-degree turn about z is a 45-degree turn.
    Matrix quarter;
    quarter.RotateZ(90.0f);
    Quaternion q90;
    q90.SetFromMatrix(quarter);
    const Quaternion mid = Quaternion::Slerp(q1, q90, 0.5);
    Matrix m;
    mid.ToMatrix(m);
    Matrix expected;
    expected.RotateZ(45.0f);
    ExpectMatrixNear(m, expected, 1e-6);
    const Quaternion end = Quaternion::Slerp(q1, q90, 1.0);
    EXPECT_NEAR(end.z, q90.z, 1e-12);
    EXPECT_NEAR(end.w, q90.w, 1e-12);
}
