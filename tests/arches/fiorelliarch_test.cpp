#include "arches/fiorelliarch.h"

#include "math/plane.h"
#include "math/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Mivo::Arches::FiorelliArch;
using Mivo::Math::Point;

namespace {

constexpr int UR = FiorelliArch::kUpperRight;
constexpr int UL = FiorelliArch::kUpperLeft;
constexpr int LR = FiorelliArch::kLowerRight;
constexpr int LL = FiorelliArch::kLowerLeft;

void ExpectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected, float tolerance,
                  const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << what << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << what << " point " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, tolerance) << what << " point " << i;
    }
}

// Contact points of a quadrant: pair j stands at an arbitrary place with the given width
// (0 for a missing tooth); the first point of the first pair is given.
std::vector<Point> ContactPoints(const Point& first, const std::vector<float>& widths)
{
    std::vector<Point> points;
    for (size_t j = 0; j < widths.size(); ++j) {
        const Point start = j == 0 ? first : Point(3.0f * float(j), 25.0f, -4.0f);
        points.push_back(start);
        points.push_back(start + Point(0.0f, widths[j] * 0.6f, widths[j] * 0.8f));
    }
    return points;
}

// A straight arch along x from the patient's right (-40) to the left (+40).
void MakeStraightArch(FiorelliArch& arch)
{
    arch.m_vUpperCurve = {Point(-40, 0, 0), Point(0, 0, 0), Point(40, 0, 0)};
    arch.m_vLowerCurve = arch.m_vUpperCurve;
    // The right central incisor's midline contact lies off the curve, above x = 1.
    arch.m_vToothPoints[UR] = ContactPoints(Point(1, 5, 0), {8, 6});
    arch.m_vToothPoints[UL] = ContactPoints(Point(30, 30, 30), {8, 6});
    arch.m_vToothPoints[LR] = ContactPoints(Point(1, -5, 0), {8, 6});
    arch.m_vToothPoints[LL] = ContactPoints(Point(30, 30, 30), {8, 6});
}

std::vector<Point> OnX(std::initializer_list<float> xs)
{
    std::vector<Point> points;
    for (float x : xs)
        points.emplace_back(x, 0.0f, 0.0f);
    return points;
}

TEST(FiorelliArchTest, StraightArchLaysTeethOutFromTheRightIncisor)
{
    FiorelliArch arch(nullptr);
    MakeStraightArch(arch);
    arch.Calculate();
    ExpectPoints(arch.m_vArchPoints[UR], OnX({1, -7, -7, -13}), 1e-4f, "upper right");
    // The left quadrant starts where the first right tooth begins, not at its own point.
    ExpectPoints(arch.m_vArchPoints[UL], OnX({1, 9, 9, 15}), 1e-4f, "upper left");
    ExpectPoints(arch.m_vArchPoints[LR], OnX({1, -7, -7, -13}), 1e-4f, "lower right");
    ExpectPoints(arch.m_vArchPoints[LL], OnX({1, 9, 9, 15}), 1e-4f, "lower left");

    // Space before tooth 11 moves the common start towards the patient's right; strippings
    // lengthen or shorten what a tooth takes.
    arch.SetSpace(11, 2.0f, nullptr);
    arch.SetSpace(21, 0.5f, nullptr);
    arch.SetStripping(0x0B00, 1, -0.5f, nullptr);
    arch.SetStripping(0x1500, 2, 1.0f, nullptr);
    ExpectPoints(arch.m_vArchPoints[UR], OnX({-1, -8.5f, -8.5f, -14.5f}), 1e-4f, "upper right, spaced");
    ExpectPoints(arch.m_vArchPoints[UL], OnX({-0.5f, 8.5f, 8.5f, 14.5f}), 1e-4f, "upper left, spaced");
    // The lower jaw keeps its own values.
    ExpectPoints(arch.m_vArchPoints[LR], OnX({1, -7, -7, -13}), 1e-4f, "lower right, unchanged");

    arch.SetStripping(0x12900, 1, 1.0f, nullptr); // tooth 41
    arch.SetSpace(297 + 1, 3.0f, nullptr);        // tooth 42
    ExpectPoints(arch.m_vArchPoints[LR], OnX({1, -8, -11, -17}), 1e-4f, "lower right, spaced");
}

// An arch curve sampled from a parabola, with independent arc-length arithmetic as the
// expectation: every tooth takes space, then stripping + width + stripping along the
// curve, the right quadrant backwards and the left forwards from the same point.
class CurvedArchTest : public ::testing::Test
{
protected:
    struct Quadrant
    {
        std::vector<float> widths;
        std::vector<float> spaces;      // per pair, indexed like widths
        std::vector<float> strippings1; // per pair
        std::vector<float> strippings2; // per pair
    };

    CurvedArchTest()
    {
        for (int x = -40; x <= 40; x += 10)
            curve.emplace_back(float(x), -0.02f * float(x * x), 1.5f);
        for (size_t i = 1; i < curve.size(); ++i)
            total += Length(curve[i] - curve[i - 1]);
    }

    static double Length(const Point& v)
    {
        return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    }

    Point At(double s) const
    {
        for (size_t i = 1; i < curve.size(); ++i) {
            const double segment = Length(curve[i] - curve[i - 1]);
            if (s <= segment || i + 1 == curve.size()) {
                const double f = s / segment;
                const Point d = curve[i] - curve[i - 1];
                return Point(float(curve[i - 1].x + f * d.x), float(curve[i - 1].y + f * d.y),
                             float(curve[i - 1].z + f * d.z));
            }
            s -= segment;
        }
        return curve.back();
    }

    // Arc length of a point on the segment from curve point 4 (the vertex) to point 5.
    double ArcLengthOnMiddleSegment(const Point& p) const
    {
        double s = 0.0;
        for (size_t i = 1; i <= 4; ++i)
            s += Length(curve[i] - curve[i - 1]);
        return s + Length(p - curve[4]);
    }

    std::vector<Point> Expected(double start, int direction, const Quadrant& q) const
    {
        std::vector<Point> out;
        double s = start;
        for (size_t j = 0; j < q.widths.size(); ++j) {
            if (q.widths[j] < 0.01f) {
                out.emplace_back(0, 0, 0);
                out.emplace_back(0, 0, 0);
                continue;
            }
            const double a = s + direction * q.spaces[j];
            const double b = a + direction * (q.strippings1[j] + q.widths[j] + q.strippings2[j]);
            if (a <= 0.0 || b <= 0.0 || a >= total || b >= total)
                break; // the walk ran off the curve: the quadrant ends
            out.push_back(At(a));
            out.push_back(At(b));
            s = b;
        }
        return out;
    }

    static Quadrant Plain(std::vector<float> widths)
    {
        const size_t n = widths.size();
        return {std::move(widths), std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f),
                std::vector<float>(n, 0.0f)};
    }

    std::vector<Point> curve;
    double total = 0.0;
};

TEST_F(CurvedArchTest, LayoutFollowsTheCurveByArcLength)
{
    // The first real right tooth's midline contact lies on the curve just left of the vertex.
    const Point anchor(0.5f, -0.1f, 1.5f);
    struct Case
    {
        const char* name;
        Quadrant right;
        Quadrant left;
        size_t rightTeeth; // laid-out teeth expected (missing ones included)
        size_t leftTeeth;
    };
    Quadrant spaced = Plain({8.5f, 6.5f, 7.5f, 7.0f, 6.8f, 10.0f, 9.0f});
    spaced.spaces = {1.2f, 0.3f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f};
    spaced.strippings1 = {-0.3f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f};
    spaced.strippings2 = {0.0f, -0.2f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f};
    Quadrant spacedLeft = Plain({8.4f, 6.6f, 7.6f, 7.1f, 6.9f, 10.2f, 9.1f});
    spacedLeft.spaces = {0.7f, 0.0f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f};
    spacedLeft.strippings2 = {0.5f, 0.0f, 0.0f, -0.4f, 0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        // 55.3 mm of right teeth and 55.9 of left teeth: the last one does not fit.
        {"plain", Plain({8.5f, 6.5f, 7.5f, 7.0f, 6.8f, 10.0f, 9.0f}),
         Plain({8.4f, 6.6f, 7.6f, 7.1f, 6.9f, 10.2f, 9.1f}), 6, 6},
        {"spaces and strippings", spaced, spacedLeft, 6, 6},
        {"missing second and fourth teeth", Plain({8.5f, 0.0f, 7.5f, 7.0f, 6.8f, 10.0f, 9.0f}),
         Plain({8.4f, 6.6f, 7.6f, 0.0f, 6.9f, 10.2f, 9.1f}), 7, 7},
        {"missing right central incisor", Plain({0.0f, 6.5f, 7.5f, 7.0f, 6.8f, 10.0f, 9.0f}),
         Plain({8.4f, 6.6f, 7.6f, 7.1f, 6.9f}), 7, 5},
        {"missing left central incisor", Plain({8.5f, 6.5f}), Plain({0.0f, 0.0f, 7.6f, 7.1f}), 2, 4},
    };
    for (const Case& c : cases) {
        FiorelliArch arch(nullptr);
        arch.m_vUpperCurve = curve;
        const size_t firstReal = c.right.widths[0] < 0.01f ? 1 : 0;
        std::vector<Point> right = ContactPoints(Point(9, 9, 9), c.right.widths);
        right[2 * firstReal] = anchor;
        right[2 * firstReal + 1] = anchor + Point(0.0f, 0.0f, c.right.widths[firstReal]);
        arch.m_vToothPoints[UR] = right;
        arch.m_vToothPoints[UL] = ContactPoints(Point(30, 30, 30), c.left.widths);
        for (size_t j = 0; j < c.right.widths.size(); ++j) {
            arch.m_UpperParameters.SetSpace(int(j), c.right.spaces[j]);
            arch.m_UpperParameters.SetStripping1(int(j), c.right.strippings1[j]);
            arch.m_UpperParameters.SetStripping2(int(j), c.right.strippings2[j]);
        }
        for (size_t j = 0; j < c.left.widths.size(); ++j) {
            arch.m_UpperParameters.SetSpace(8 + int(j), c.left.spaces[j]);
            arch.m_UpperParameters.SetStripping1(8 + int(j), c.left.strippings1[j]);
            arch.m_UpperParameters.SetStripping2(8 + int(j), c.left.strippings2[j]);
        }
        arch.Calculate();

        const double start = ArcLengthOnMiddleSegment(anchor);
        const std::vector<Point> expectedRight = Expected(start, -1, c.right);
        // The left side starts at the first right tooth's first point.
        const double leftStart = start - c.right.spaces[firstReal];
        const std::vector<Point> expectedLeft = Expected(leftStart, +1, c.left);
        EXPECT_EQ(expectedRight.size(), 2 * c.rightTeeth) << c.name;
        EXPECT_EQ(expectedLeft.size(), 2 * c.leftTeeth) << c.name;
        ExpectPoints(arch.m_vArchPoints[UR], expectedRight, 2e-3f, std::string(c.name) + ", right");
        ExpectPoints(arch.m_vArchPoints[UL], expectedLeft, 2e-3f, std::string(c.name) + ", left");
    }
}

TEST_F(CurvedArchTest, SidesWithoutAStartProduceOnlyTheirLeadingGaps)
{
    FiorelliArch arch(nullptr);
    arch.m_vUpperCurve = curve;
    // The first real right tooth lies beyond the curve's right end: no segment holds it.
    arch.m_vToothPoints[UR] = ContactPoints(Point(-60, -50, 1.5f), {0.0f, 7.0f, 7.0f});
    arch.m_vToothPoints[UR][2] = Point(-60, -50, 1.5f);
    arch.m_vToothPoints[UR][3] = Point(-60, -50, 8.5f);
    arch.m_vToothPoints[UL] = ContactPoints(Point(1, 1, 1), {0.0f, 7.0f});
    arch.Calculate();
    // The right side produced no tooth, so the left starts from (0, 0, 0), which lies
    // across the middle segments of this curve.
    ExpectPoints(arch.m_vArchPoints[UR], {Point(0, 0, 0), Point(0, 0, 0)}, 0.0f, "right");
    ASSERT_EQ(arch.m_vArchPoints[UL].size(), 4u);
    EXPECT_EQ(arch.m_vArchPoints[UL][0].x, 0.0f);
    EXPECT_NEAR(arch.m_vArchPoints[UL][3].DistanceTo(arch.m_vArchPoints[UL][2]), 7.0f, 0.05f);

    // Without curves nothing is laid out beyond the leading gaps.
    FiorelliArch empty(nullptr);
    empty.m_vToothPoints[LR] = ContactPoints(Point(1, 1, 1), {8.0f});
    empty.m_vToothPoints[LL] = ContactPoints(Point(1, 1, 1), {0.0f, 8.0f});
    empty.Calculate();
    EXPECT_TRUE(empty.m_vArchPoints[LR].empty());
    ExpectPoints(empty.m_vArchPoints[LL], {Point(0, 0, 0), Point(0, 0, 0)}, 0.0f, "lower left");
}

TEST(FiorelliArchTest, ARepeatedCurvePointChangesNothing)
{
    // The repeated point lies nearer to the incisor's contact than any real segment end;
    // a segment of no length has no direction and must not start the walk.
    FiorelliArch plain(nullptr), repeated(nullptr);
    plain.m_vUpperCurve = {Point(-40, 0, 0), Point(0, 0, 0), Point(1.5f, 0, 0), Point(40, 0, 0)};
    repeated.m_vUpperCurve = {Point(-40, 0, 0), Point(0, 0, 0), Point(1.5f, 0, 0), Point(1.5f, 0, 0),
                              Point(40, 0, 0)};
    for (FiorelliArch* arch : {&plain, &repeated}) {
        arch->m_vToothPoints[UR] = ContactPoints(Point(2, 1, 0), {8, 6});
        arch->m_vToothPoints[UL] = ContactPoints(Point(30, 30, 30), {8, 6});
        arch->Calculate();
    }
    ExpectPoints(plain.m_vArchPoints[UR], OnX({2, -6, -6, -12}), 1e-4f, "plain right");
    ExpectPoints(repeated.m_vArchPoints[UR], plain.m_vArchPoints[UR], 1e-4f, "repeated right");
    ExpectPoints(repeated.m_vArchPoints[UL], OnX({2, 10, 10, 16}), 1e-4f, "repeated left");
}

TEST(FiorelliArchTest, OddPointCountsLeaveTheLonePointOut)
{
    FiorelliArch arch(nullptr);
    MakeStraightArch(arch);
    arch.m_vToothPoints[UR].push_back(Point(-20, 0, 0));
    arch.m_vToothPoints[UL].push_back(Point(20, 0, 0));
    arch.Calculate();
    EXPECT_EQ(arch.m_vArchPoints[UR].size(), 4u);
    EXPECT_EQ(arch.m_vArchPoints[UL].size(), 4u);
}

TEST(FiorelliArchTest, SpacesExistForTheFirstSevenTeethOfEachQuadrant)
{
    struct Case
    {
        int32_t number;
        bool upper;
        int32_t index; // -1: no entry
    };
    const Case cases[] = {
        {11, true, 0},    {17, true, 6},    {18, true, -1},   {21, true, 8},    {27, true, 14},
        {28, true, -1},   {287, false, 16}, {293, false, 22}, {294, false, -1}, {297, false, 24},
        {303, false, 30}, {304, false, -1}, {31, false, -1},  {41, false, -1},  {0, true, -1},
    };
    for (const Case& c : cases) {
        FiorelliArch arch(nullptr);
        arch.SetSpace(c.number, 2.5f, nullptr);
        EXPECT_EQ(arch.GetSpace(c.number), c.index < 0 ? 0.0f : 2.5f) << c.number;
        const auto& record = c.upper ? arch.m_UpperParameters : arch.m_LowerParameters;
        const auto& other = c.upper ? arch.m_LowerParameters : arch.m_UpperParameters;
        using Mivo::Arches::ArchToothParameters;
        for (int32_t i = 0; i < 32; ++i) {
            // Each entry answers to one index of either jaw.
            const bool same = c.index >= 0 && ArchToothParameters::EntryOfToothIndex(i) ==
                                                  ArchToothParameters::EntryOfToothIndex(c.index);
            EXPECT_EQ(record.GetSpace(i), same ? 2.5f : 0.0f) << c.number << " index " << i;
            EXPECT_EQ(other.GetSpace(i), 0.0f) << c.number << " index " << i;
        }
        arch.ClearSpaces(nullptr);
        EXPECT_EQ(arch.GetSpace(c.number), 0.0f);
    }
}

TEST(FiorelliArchTest, StrippingGoesToTheRecordOfTheCodesJaw)
{
    struct Case
    {
        int32_t code;
        int which;
        bool upper;
        int32_t index; // -1: nothing stored
    };
    const Case cases[] = {
        {0x0B00, 1, true, 0},    {0x1C00, 2, true, 15}, {0x12900, 1, false, 24}, {0x11F00, 2, false, 16},
        {0x12A05, 1, false, 25}, {0x0B00, 3, true, -1}, {0x0B00, 0, true, -1},   {0x0000, 1, true, -1},
    };
    for (const Case& c : cases) {
        FiorelliArch arch(nullptr);
        arch.SetStripping(c.code, c.which, 0.75f, nullptr);
        EXPECT_EQ(arch.GetStripping(c.code, c.which), c.index < 0 ? 0.0f : 0.75f) << std::hex << c.code;
        const auto& record = c.upper ? arch.m_UpperParameters : arch.m_LowerParameters;
        if (c.index >= 0) {
            EXPECT_EQ(c.which == 1 ? record.GetStripping1(c.index) : record.GetStripping2(c.index), 0.75f);
            EXPECT_EQ(c.which == 1 ? record.GetStripping2(c.index) : record.GetStripping1(c.index), 0.0f);
        }
        int stored = 0;
        for (const auto* r : {&arch.m_UpperParameters, &arch.m_LowerParameters})
            for (const auto& entry : r->m_aEntries)
                stored += (entry.fStripping1 != 0.0f) + (entry.fStripping2 != 0.0f) + (entry.fSpace != 0.0f);
        EXPECT_EQ(stored, c.index < 0 ? 0 : 1) << std::hex << c.code;
    }
}

TEST(FiorelliArchTest, ValidityNeedsAllFourPointLists)
{
    FiorelliArch arch(nullptr);
    MakeStraightArch(arch);
    EXPECT_TRUE(arch.IsValid());
    for (int list = 0; list < 4; ++list) {
        FiorelliArch partial(nullptr);
        MakeStraightArch(partial);
        partial.m_vToothPoints[list].clear();
        EXPECT_FALSE(partial.IsValid()) << list;
    }
    EXPECT_FALSE(FiorelliArch(nullptr).IsValid());
}

void ExpectColumn(const Mivo::Math::Matrix& m, int column, const Point& expected, const char* what)
{
    EXPECT_NEAR(m[4 * column + 0], expected.x, 1e-5) << what;
    EXPECT_NEAR(m[4 * column + 1], expected.y, 1e-5) << what;
    EXPECT_NEAR(m[4 * column + 2], expected.z, 1e-5) << what;
}

TEST(FiorelliArchTest, ToothFramePointsAlongTheArchTowardsThePatientsRight)
{
    const Mivo::Math::Matrix identity;
    Mivo::Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(Point(0, 0, 0), Mivo::Math::Vector(0.0f, 0.6f, 0.8f));
    std::vector<Point> results[4];
    results[UR] = {Point(1, 0, 0), Point(-7, 0, 0)};
    results[UL] = {Point(1, 0, 0), Point(9, 0, 0), Point(9, 0, 0), Point(15, 0, 0)};
    results[LR] = {Point(0, 0, 0), Point(0, 0, 0), Point(-2, 1, 0), Point(-8, 1, 0)};
    results[LL] = {Point(1, 0, 0), Point(7, 0, 0)};

    // Without measured points every tooth gets the identity.
    EXPECT_EQ(FiorelliArch(nullptr).GetToothFrame(11, plane, results), identity);

    FiorelliArch arch(nullptr);
    MakeStraightArch(arch);
    struct Case
    {
        int32_t number;
        Point origin;
        Point direction; // the frame's x axis
    };
    const Case cases[] = {
        {11, Point(-3, 0, 0), Point(-1, 0, 0)}, {21, Point(5, 0, 0), Point(-1, 0, 0)},
        {22, Point(12, 0, 0), Point(-1, 0, 0)}, {298, Point(-5, 1, 0), Point(-1, 0, 0)},
        {287, Point(4, 0, 0), Point(-1, 0, 0)},
    };
    for (const Case& c : cases) {
        const Mivo::Math::Matrix frame = arch.GetToothFrame(c.number, plane, results);
        const std::string what = std::to_string(c.number);
        ExpectColumn(frame, 3, c.origin, what.c_str());
        ExpectColumn(frame, 0, c.direction, what.c_str());
        // y = up x d and z = d x y: the plane's normal made perpendicular to the tooth.
        ExpectColumn(frame, 1, Point(0, -0.8f, 0.6f), what.c_str());
        ExpectColumn(frame, 2, Point(0, 0.6f, 0.8f), what.c_str());
    }
    // Numbers without a frame and teeth the layout did not reach get the identity.
    for (int32_t number : {18, 28, 294, 304, 12, 23, 31, 0, 297})
        EXPECT_EQ(arch.GetToothFrame(number, plane, results), identity) << number;
}

TEST(FiorelliArchTest, OcclusalPlaneUsesTheRearmostPairsPresentInBothJaws)
{
    EXPECT_EQ(FiorelliArch(nullptr).GetOcclusalPlane().a, 0.0);
    const Mivo::Math::Plane cleared = FiorelliArch(nullptr).GetOcclusalPlane();
    EXPECT_EQ(cleared.b, 0.0);
    EXPECT_EQ(cleared.c, 0.0);
    EXPECT_EQ(cleared.d, 0.0);

    FiorelliArch arch(nullptr);
    std::vector<Point> ur(14), ul(14), lr(14), ll(14);
    for (size_t j = 0; j < 7; ++j) {
        const float x = 3.0f * float(j);
        ur[2 * j] = Point(-x, -4.0f * float(j), 2.0f);
        ur[2 * j + 1] = ur[2 * j] + Point(-1, 0, 0);
        lr[2 * j] = Point(-x, -4.0f * float(j), -2.0f);
        lr[2 * j + 1] = lr[2 * j] + Point(-1, 0, 0);
        ul[2 * j] = Point(x, -4.0f * float(j), 2.0f);
        ul[2 * j + 1] = ul[2 * j] + Point(1, 0, 0);
        ll[2 * j] = Point(x, -4.0f * float(j), -2.0f);
        ll[2 * j + 1] = ll[2 * j] + Point(1, 0, 0);
    }
    // The last lower-right pair is missing and its zero points would tilt the plane.
    lr[12] = lr[13] = Point(0, 0, -40);
    // The last upper-left pair is raised: the plane must pass through it.
    ul[12].z = 6.0f;
    ul[13].z = 6.0f;
    arch.m_vToothPoints[UR] = ur;
    arch.m_vToothPoints[UL] = ul;
    arch.m_vToothPoints[LR] = lr;
    arch.m_vToothPoints[LL] = ll;
    const Mivo::Math::Plane plane = arch.GetOcclusalPlane();
    // Through F = (0, 0, 0), R from pair 5 = (-15, -20, 0), L from pair 6 = (18, -24, 2).
    for (const Point& p : {Point(0, 0, 0), Point(-15, -20, 0), Point(18, -24, 2)})
        EXPECT_NEAR(plane.GetPlanePointDistance(p), 0.0, 1e-5);
    // The normal is (R - F) x (L - F), pointing up.
    EXPECT_GT(plane.normal.z, 0.9f);
    EXPECT_NEAR(plane.normal.Length(), 1.0f, 1e-5f);
}

TEST(FiorelliArchTest, AssignmentCopiesCurvesValuesAndPointsButKeepsTheOwner)
{
    FiorelliArch source(nullptr);
    MakeStraightArch(source);
    source.SetSpace(12, 1.0f, nullptr);
    source.SetStripping(0x12900, 2, 0.5f, nullptr);
    auto* owner = reinterpret_cast<Mivo::Geometry::Geometry*>(0x1000);
    FiorelliArch target(owner);
    target = source;
    EXPECT_EQ(target.m_pGeometry, owner);
    EXPECT_EQ(target.m_vUpperCurve.size(), 3u);
    EXPECT_EQ(target.m_vLowerCurve.size(), 3u);
    EXPECT_FLOAT_EQ(target.GetSpace(12), 1.0f);
    EXPECT_FLOAT_EQ(target.GetStripping(0x12900, 2), 0.5f);
    EXPECT_EQ(target.m_LowerParameters.m_nLeftStart, 16);
    for (int list = 0; list < 4; ++list) {
        ExpectPoints(target.m_vToothPoints[list], source.m_vToothPoints[list], 0.0f, "measured");
        ExpectPoints(target.m_vArchPoints[list], source.m_vArchPoints[list], 0.0f, "laid out");
    }
}

} // namespace
