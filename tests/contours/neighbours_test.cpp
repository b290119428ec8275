// Neighbouring teeth along the arch: which teeth they are, where two contours touch, the
// crown border towards each neighbour and the plane between two crowns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

using ContourTest::AddMesh;
using ContourTest::Triangle;
using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Geometry::Geometry;
using Mivo::Math::DoublePoint;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

const double kEmpty = std::numeric_limits<double>::quiet_NaN();

// A contour record for the tooth, with one point at (x, 0, 0) every 1 mm over three points,
// or without points when x is NaN.
ToothContour* AddContour(Geometry& scene, int tooth, double x)
{
    auto* contour = new ToothContour(&scene, tooth);
    scene.toothContours[tooth] = contour;
    if (!std::isnan(x)) {
        for (int k = 0; k < 3; ++k) {
            GeometryObjectPoint p;
            p.point = Point(float(x), float(k), 0.0f);
            contour->points.push_back(p);
        }
    }
    return contour;
}

ToothContour* AddRing(Geometry& scene, int tooth, double cx, double r, int n)
{
    auto* contour = new ToothContour(&scene, tooth);
    scene.toothContours[tooth] = contour;
    for (int k = 0; k < n; ++k) {
        GeometryObjectPoint p;
        const double a = 2.0 * M_PI * k / n;
        p.point = Point(float(cx + r * std::cos(a)), float(r * std::sin(a)), 0.0f);
        contour->points.push_back(p);
    }
    return contour;
}

} // namespace

TEST(Neighbours, FindNeighbourTeethTable)
{
    // The tooth under test has points at x = 0; "close" contours lie at x = 3, "far" ones at
    // x = 20. Both fields start at 99, so that 99 means "left as it was".
    const double close = 3.0, far = 20.0;
    struct Row
    {
        const char* what;
        int tooth;
        std::vector<std::pair<int, double>> others;
        int prev, next;
    };
    const std::vector<Row> table = {
        {"28 takes 27 although 27 is empty", 15, {{14, kEmpty}, {13, close}}, 14, -1},
        {"28 without a record for 27 takes a close 26", 15, {{13, close}}, 13, -1},
        {"28 without a record for 27, 26 far", 15, {{13, far}}, -1, -1},
        {"38 takes a close 36 past an empty 37", 23, {{22, kEmpty}, {21, close}}, 21, -1},
        {"38 with 36 far", 23, {{22, kEmpty}, {21, far}}, -1, -1},
        {"38 without a record for 37 keeps its field", 23, {{21, close}}, 99, -1},
        {"11 never reaches past an empty 21", 0, {{8, kEmpty}, {9, close}, {1, kEmpty}, {2, close}}, 2, -1},
        {"11 takes 21 with points", 0, {{8, far}, {1, far}}, 1, 8},
        {"12 does not reach over an empty 11", 1, {{0, kEmpty}, {8, close}}, 99, -1},
        {"13 takes a close 11 past an empty 12", 2, {{1, kEmpty}, {0, close}}, 99, 0},
        {"13 with a far 11 past an empty 12", 2, {{1, kEmpty}, {0, far}}, 99, -1},
        {"18 takes a close 16 when 17 has no record", 7, {{5, close}}, -1, 5},
        {"18 with neither", 7, {}, -1, -1},
        {"17 stops at an empty 18", 6, {{7, kEmpty}, {5, far}}, -1, 5},
        {"48 takes 47", 31, {{30, far}}, -1, 30},
        {"21 across the midline", 8, {{0, far}, {9, far}}, 0, 9},
        {"32 past an empty 33", 17, {{18, kEmpty}, {19, close}, {16, far}}, 16, 19},
    };
    for (const Row& row : table) {
        TestUtil::SceneWithParts scene(nullptr);
        ToothContour* contour = AddContour(scene, row.tooth, 0.0);
        for (const auto& other : row.others)
            AddContour(scene, other.first, other.second);
        contour->m_nPrevTooth = 99;
        contour->m_nNextTooth = 99;
        contour->FindNeighbourTeeth(row.tooth);
        EXPECT_EQ(contour->m_nPrevTooth, row.prev) << row.what;
        EXPECT_EQ(contour->m_nNextTooth, row.next) << row.what;
    }
}

TEST(Neighbours, AreContoursCloseLooksAtEveryThirdPoint)
{
    TestUtil::SceneWithParts scene(nullptr);
    AddContour(scene, 0, 0.0);
    ToothContour* other = AddContour(scene, 1, 10.0);
    ToothContour* own = scene.GetToothContour(0);
    EXPECT_FALSE(own->AreContoursClose(0, 1));
    // A close point at index 1 is passed over; at index 3 it counts.
    GeometryObjectPoint near;
    near.point = Point(1.0f, 0.0f, 0.0f);
    other->points[1] = near;
    EXPECT_FALSE(own->AreContoursClose(0, 1));
    other->points.push_back(near);
    EXPECT_TRUE(own->AreContoursClose(0, 1));
    EXPECT_FALSE(own->AreContoursClose(0, 2)); // no record
    other->points.clear();
    EXPECT_FALSE(own->AreContoursClose(0, 1)); // no points
}

TEST(Neighbours, ContactWithPreviousTooth)
{
    // Two rings of 8 points (radius 2, 4.5 apart). The nearest pair is (2, 0) with (2.5, 0);
    // forward, own point 1 is the last within 2 mm of a previous point (the last of those is
    // (2.5, 0)); backward, own point 7 with the previous ring's point 5.
    TestUtil::SceneWithParts scene(nullptr);
    ToothContour* own = AddRing(scene, 1, 0.0, 2.0, 8);
    AddRing(scene, 2, 4.5, 2.0, 8);
    own->m_nPrevTooth = 2;
    own->FindContactWithPrevTooth();
    const double s = std::sqrt(2.0);
    EXPECT_NEAR(own->m_ptContactNearest.x, 2.0, 1e-6);
    EXPECT_NEAR(own->m_ptContactFirst.x, (s + 2.5) / 2.0, 1e-6);
    EXPECT_NEAR(own->m_ptContactFirst.y, s / 2.0, 1e-6);
    EXPECT_NEAR(own->m_ptContactSecond.x, 2.25, 1e-6);
    EXPECT_NEAR(own->m_ptContactSecond.y, -s, 1e-6);

    // Never within 2 mm: the contact ends stay as they were.
    TestUtil::SceneWithParts far(nullptr);
    ToothContour* a = AddRing(far, 1, 0.0, 2.0, 8);
    AddRing(far, 2, 7.0, 2.0, 8);
    a->m_nPrevTooth = 2;
    a->m_ptContactFirst = DoublePoint(9, 9, 9);
    a->m_ptContactSecond = DoublePoint(8, 8, 8);
    a->FindContactWithPrevTooth();
    EXPECT_EQ(a->m_ptContactFirst.x, 9.0);
    EXPECT_EQ(a->m_ptContactSecond.x, 8.0);
    EXPECT_NEAR(a->m_ptContactNearest.x, 2.0, 1e-6);

    // No previous tooth: nothing changes.
    a->m_nPrevTooth = -1;
    a->m_ptContactNearest = DoublePoint(7, 7, 7);
    a->FindContactWithPrevTooth();
    EXPECT_EQ(a->m_ptContactNearest.x, 7.0);
}

namespace {

// A flat disc of n rim edges (radius r, centre at the origin) as a crown object.
Mivo::Geometry::GeometryObject* AddDisc(Geometry& scene, int n, double r)
{
    std::vector<Point> points{Point(0, 0, 0)};
    std::vector<Triangle> faces;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * M_PI * k / n;
        points.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)), 0.0f);
        faces.push_back({0u, uint32_t(1 + k), uint32_t(1 + (k + 1) % n)});
    }
    return AddMesh(scene, 0, points, faces);
}

// The midpoint of rim edge k of that disc.
DoublePoint RimMidpoint(int n, double r, int k)
{
    const double a = 2.0 * M_PI * k / n, b = 2.0 * M_PI * (k + 1) / n;
    return DoublePoint(r * (std::cos(a) + std::cos(b)) / 2, r * (std::sin(a) + std::sin(b)) / 2, 0.0);
}

} // namespace

TEST(Neighbours, SideEdgesTable)
{
    // Contact ends over rim edges k and k + span of a 40-edge disc: the side is the shorter
    // stretch, span edges long. A previous side needs 10 edges; a next side takes any.
    struct Row
    {
        int span;
        size_t prev, next;
    };
    for (const Row& row : {Row{9, 0, 9}, Row{10, 10, 10}, Row{25, 15, 15}}) {
        TestUtil::SceneWithParts scene(nullptr);
        auto* crown = AddDisc(scene, 40, 5.0);
        ToothContour* own = AddContour(scene, 1, 0.0);
        ToothContour* next = AddContour(scene, 0, 0.0);
        own->m_nPrevTooth = 2;
        own->m_nNextTooth = 0;
        own->m_ptContactFirst = next->m_ptContactFirst = RimMidpoint(40, 5.0, 3);
        own->m_ptContactSecond = next->m_ptContactSecond = RimMidpoint(40, 5.0, 3 + row.span);
        own->m_vPrevSideEdges.assign(3, BorderEdge{});
        own->FindPrevSideEdges(*crown);
        own->FindNextSideEdges(*crown);
        EXPECT_EQ(own->m_vPrevSideEdges.size(), row.prev) << row.span;
        ASSERT_EQ(own->m_vNextSideEdges.size(), row.next) << row.span;
        for (size_t i = 1; i < own->m_vNextSideEdges.size(); ++i)
            EXPECT_EQ(own->m_vNextSideEdges[i].first, own->m_vNextSideEdges[i - 1].second);
    }
}

TEST(Neighbours, SideEdgesLeftAloneWhenContactEndsMeet)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* crown = AddDisc(scene, 40, 5.0);
    ToothContour* own = AddContour(scene, 1, 0.0);
    ToothContour* next = AddContour(scene, 0, 0.0);
    own->m_nPrevTooth = 2;
    own->m_nNextTooth = 0;
    const DoublePoint end = RimMidpoint(40, 5.0, 3);
    own->m_ptContactFirst = next->m_ptContactFirst = end;
    own->m_ptContactSecond = next->m_ptContactSecond = DoublePoint(end.x, end.y, end.z + 0.19);
    own->m_vPrevSideEdges.assign(3, BorderEdge{});
    own->m_vNextSideEdges.assign(2, BorderEdge{});
    own->FindPrevSideEdges(*crown);
    own->FindNextSideEdges(*crown);
    EXPECT_EQ(own->m_vPrevSideEdges.size(), 3u);
    EXPECT_EQ(own->m_vNextSideEdges.size(), 2u);
    // The next tooth without a record: untouched as well.
    own->m_ptContactSecond = next->m_ptContactSecond = RimMidpoint(40, 5.0, 20);
    own->m_nNextTooth = 5;
    own->FindNextSideEdges(*crown);
    EXPECT_EQ(own->m_vNextSideEdges.size(), 2u);
}

TEST(Neighbours, SidePlanes)
{
    // This crown's previous side runs v0 -> v1 -> v2 at x = 0, the previous crown's next side
    // w0 -> w1 -> w2 at x = 1; the middle vertices lie `depth` below the ends, so M lies that
    // far from the line P1-P3. Both crowns belong to the upper jaw (lowest z taken).
    for (double depth : {3.0, 1.0}) {
        TestUtil::SceneWithParts scene(nullptr);
        const float d = float(-depth);
        auto* crown = AddMesh(scene, 0, {Point(0, 0, 0), Point(0, 1, d), Point(0, 2, 0)}, {{0u, 1u, 2u}});
        auto* previousCrown =
            AddMesh(scene, 0, {Point(1, 2, 0), Point(1, 1, d), Point(1, 0, 0)}, {{0u, 1u, 2u}});
        ToothContour* own = AddContour(scene, 1, 0.0);
        ToothContour* previous = AddContour(scene, 2, 0.0);
        own->m_nPrevTooth = 2;
        own->m_vPrevSideEdges = {BorderEdge{0, 1, 0, 0}, BorderEdge{1, 2, 0, 0}};
        previous->m_vNextSideEdges = {BorderEdge{0, 1, 0, 0}, BorderEdge{1, 2, 0, 0}};
        previous->m_pNextSidePlane = std::make_unique<Mivo::Math::DoublePlane>();
        own->SetSidePlanes(*previousCrown, *crown, true);
        ASSERT_TRUE(own->m_pPrevSidePlane) << depth;
        // The plane through P1 (0.5, 0, 0), M (0.5, 1, -depth), P3 (0.5, 2, 0): x = 0.5.
        EXPECT_NEAR(std::fabs(own->m_pPrevSidePlane->normal.x), 1.0, 1e-9);
        EXPECT_NEAR(Mivo::Math::EvaluateDoublePlane(*own->m_pPrevSidePlane, DoublePoint(0.5, 7, 3)), 0.0,
                    1e-9);
        if (depth > 1.5) {
            ASSERT_TRUE(previous->m_pNextSidePlane);
            EXPECT_EQ(previous->m_pNextSidePlane->a, own->m_pPrevSidePlane->a);
            EXPECT_EQ(previous->m_pNextSidePlane->d, own->m_pPrevSidePlane->d);
            EXPECT_EQ(own->m_vRegionVertices.size(), 3u);
        } else {
            EXPECT_FALSE(previous->m_pNextSidePlane);
            EXPECT_TRUE(own->m_vRegionVertices.empty());
        }
    }
}

TEST(Neighbours, ClearClipDataKeepsNeighboursAndContacts)
{
    TestUtil::SceneWithParts scene(nullptr);
    ToothContour* own = AddContour(scene, 1, 0.0);
    own->m_nPrevTooth = 2;
    own->m_nNextTooth = 0;
    own->m_ptContactFirst = DoublePoint(1, 2, 3);
    own->m_ptContactSecond = DoublePoint(4, 5, 6);
    own->m_vClipPaths.resize(3);
    own->m_vPrevSideEdges.resize(2);
    own->m_vNextSideEdges.resize(2);
    own->m_pContactVertices.reset(new int32_t[4]{1, 2, 0, 0});
    own->m_pPrevSidePlane = std::make_unique<Mivo::Math::DoublePlane>();
    own->m_pNextSidePlane = std::make_unique<Mivo::Math::DoublePlane>();
    own->ClearClipData();
    EXPECT_TRUE(own->m_vClipPaths.empty());
    EXPECT_TRUE(own->m_vPrevSideEdges.empty());
    EXPECT_TRUE(own->m_vNextSideEdges.empty());
    EXPECT_FALSE(own->m_pContactVertices);
    EXPECT_FALSE(own->m_pPrevSidePlane);
    EXPECT_FALSE(own->m_pNextSidePlane);
    EXPECT_EQ(own->m_nPrevTooth, 2);
    EXPECT_EQ(own->m_nNextTooth, 0);
    EXPECT_EQ(own->m_ptContactFirst.x, 1.0);
    EXPECT_EQ(own->m_ptContactSecond.z, 6.0);
}
