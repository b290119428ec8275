// Resampling, smoothing, projection and clean-up of a contour path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

using namespace ContourTest;
using Mivo::Contours::ToothContour;

namespace {

std::vector<GeometryObjectPoint> Polyline(const std::vector<Point>& positions, int typeCode = 7)
{
    std::vector<GeometryObjectPoint> path;
    for (const Point& p : positions) {
        GeometryObjectPoint g;
        g.point = p;
        g.typeCode = typeCode;
        g.faceIndex = 3;
        path.push_back(g);
    }
    return path;
}

} // namespace

TEST(ContourRefinement, ResamplingKeepsEvenSpacing)
{
    ToothContour contour(nullptr);
    // A straight path of length 10 in 10 pieces: step 0.2, and the samples that stay lie at
    // 0, 0.8, 1.4, 2.0 and then every 0.6 up to 9.8.
    std::vector<Point> line;
    for (int i = 0; i <= 10; ++i)
        line.emplace_back(float(i), 0.0f, 0.0f);
    std::vector<GeometryObjectPoint> path = Polyline(line, 0x10005);
    contour.ResamplePath(path);
    ASSERT_EQ(path.size(), 17u);
    std::vector<double> expected = {0.0, 0.8};
    for (double x = 1.4; x < 9.9; x += 0.6)
        expected.push_back(x);
    ASSERT_EQ(expected.size(), 17u);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].point.x, expected[i], 1e-4) << i;
        EXPECT_EQ(path[i].typeCode, 0x10005);
        EXPECT_EQ(path[i].faceIndex, 0u);
    }

    struct Case
    {
        const char* name;
        std::vector<Point> positions;
    };
    const std::vector<Case> emptied = {
        {"four points", {Point(0, 0, 0), Point(3, 0, 0), Point(6, 0, 0), Point(9, 0, 0)}},
        {"length under 0.2",
         {Point(0, 0, 0), Point(0.05f, 0, 0), Point(0.1f, 0, 0), Point(0.15f, 0, 0), Point(0.19f, 0, 0)}},
        {"no points", {}},
    };
    for (const Case& c : emptied) {
        std::vector<GeometryObjectPoint> p = Polyline(c.positions);
        contour.ResamplePath(p);
        EXPECT_TRUE(p.empty()) << c.name;
    }
}

TEST(ContourRefinement, SmoothingKeepsAHeightThatWouldJump)
{
    ToothContour contour(nullptr);
    // The middle point sits 1 above its neighbours: its smoothed z would drop by 0.7 and
    // its neighbours' would rise by 0.35, so every z stays while x and y are smoothed.
    std::vector<GeometryObjectPoint> path =
        Polyline({Point(0, 0, 0), Point(1, 1, 1.0f), Point(2, 0, 0), Point(1, -1, 0)});
    path[1].typeCode = 99;
    contour.SmoothPath(path);
    EXPECT_FLOAT_EQ(path[1].point.z, 1.0f);
    EXPECT_FLOAT_EQ(path[0].point.z, 0.0f);
    EXPECT_NE(path[1].point.y, 1.0f);
    for (const GeometryObjectPoint& p : path)
        EXPECT_EQ(p.typeCode, 7);
    // A small step of z is taken.
    std::vector<GeometryObjectPoint> low =
        Polyline({Point(0, 0, 0), Point(1, 1, 0.1f), Point(2, 0, 0), Point(1, -1, 0)});
    contour.SmoothPath(low);
    EXPECT_LT(low[1].point.z, 0.1f);
    EXPECT_GT(low[0].point.z, 0.0f);

    // A flat square shrinks towards its centre.
    std::vector<GeometryObjectPoint> square =
        Polyline({Point(0, 0, 0), Point(2, 0, 0), Point(2, 2, 0), Point(0, 2, 0)});
    contour.SmoothPath(square);
    EXPECT_NEAR(square[0].point.x, 0.91, 1e-5);
    EXPECT_NEAR(square[0].point.y, 0.91, 1e-5);

    std::vector<GeometryObjectPoint> one = Polyline({Point(1, 1, 1)});
    contour.SmoothPath(one);
    EXPECT_TRUE(one.empty());
}

TEST(ContourRefinement, SmoothingWeightsNearTheAnchors)
{
    struct Case
    {
        int a, b, c;
        double previous, own, next;
    };
    const double e = 7 - 3;
    const double s3 = 0.3 - e * 0.25 / 7;
    const double f2 = (7 - 2) * 0.5 / 7 + 0.5;
    const std::vector<Case> cases = {
        {1, 0, 1, 0.05, 0.9, 0.05}, // at an anchor
        {9, 8, 7, 0.3, 0.4, 0.3},   // far from both
        {20, 10, 8, 0.3, 0.4, 0.3}, // successor at 8: no pull
        {2, 3, 4, 2 * s3 * f2, 0.4 + e * 0.5 / 7, 2 * s3 * (1 - f2)},
        {4, 3, 2, 2 * s3 * (1 - f2), 0.4 + e * 0.5 / 7, 2 * s3 * f2},
    };
    for (const Case& c : cases) {
        double previous = 0, own = 0, next = 0;
        ToothContour::GetSmoothingWeights(c.a, c.b, c.c, previous, own, next);
        EXPECT_NEAR(previous, c.previous, 1e-12) << c.a << c.b << c.c;
        EXPECT_NEAR(own, c.own, 1e-12) << c.a << c.b << c.c;
        EXPECT_NEAR(next, c.next, 1e-12) << c.a << c.b << c.c;
        EXPECT_NEAR(previous + own + next, 1.0, 1e-12);
    }
}

TEST(ContourRefinement, BracketSmoothingHoldsTheAnchors)
{
    ToothContour contour(nullptr);
    std::vector<Point> ring;
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * M_PI / 40;
        ring.emplace_back(float(5 * std::cos(a)), float(5 * std::sin(a)), 0.0f);
    }
    std::vector<GeometryObjectPoint> path = Polyline(ring);
    const Point tooth[4] = {Point(0, 0, 9), Point(0, 0, 9), ring[0], ring[20]};
    std::vector<GeometryObjectPoint> plain = path;
    contour.SmoothPathNearBracket(path, tooth);
    contour.SmoothPath(plain);
    // The anchors hardly move; a point far from them moves as in plain smoothing.
    const double anchorMove = std::hypot(path[0].point.x - 5.0, path[0].point.y);
    const double plainMove = std::hypot(plain[0].point.x - 5.0, plain[0].point.y);
    EXPECT_LT(anchorMove, plainMove * 0.3);
    EXPECT_LT(std::hypot(path[10].point.x, path[10].point.y), 5.0);
}

TEST(ContourRefinement, ProjectionAndFacelessPoints)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(8, 20.0, 0.0, points, faces); // flat at z = 0, normals +z
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    ToothContour contour(&scene, 16);
    std::vector<int32_t> region;
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
        region.push_back(int32_t(f));
    // The mean normal needs the contour's object; without points it has none.
    EXPECT_EQ(contour.GetRegionNormal(region).z, 0.0);
    contour.points.push_back(PointOnFace(*object, 0));
    EXPECT_NEAR(std::fabs(contour.GetRegionNormal(region).z), 1.0, 1e-9);
    contour.points.clear();

    // Points 0.3 above the grid come down onto it; one
    // 0.8 above finds no face within 0.6
    // and is placed inside a face beside its nearest corner.
    std::vector<GeometryObjectPoint> path =
        Polyline({Point(2.3f, 2.6f, 0.3f), Point(4.5f, 4.2f, 0.3f), Point(6.2f, 3.4f, 0.8f)}, 0x10000);
    contour.SetRandomSeed(12345);
    contour.ProjectPath(region, path);
    ASSERT_EQ(path.size(), 3u);
    for (const GeometryObjectPoint& p : path) {
        EXPECT_NEAR(p.point.z, 0.0f, 1e-6);
        ASSERT_LT(p.faceIndex, object->GetFaceCount());
        EXPECT_EQ(p.typeCode, 0x10000);
    }
    EXPECT_NEAR(path[0].point.x, 2.3f, 1e-5);
    EXPECT_NEAR(path[0].point.y, 2.6f, 1e-5);
    // The fallback point lies strictly inside a face that has a corner within 1.0 of it.
    const Mivo::Geometry::Face& f = object->GetFaces()[path[2].faceIndex];
    bool near = false;
    for (uint32_t v : {f.a, f.b, f.c})
        near = near || (points[v].x == 6.0f && points[v].y == 3.0f);
    EXPECT_TRUE(near);

    // Outside every face within 2.0 the point is dropped.
    std::vector<GeometryObjectPoint> far = Polyline({Point(40, 40, 0), Point(3.1f, 3.1f, 0.1f)}, 0x10000);
    contour.ProjectPath(region, far);
    ASSERT_EQ(far.size(), 1u);
    EXPECT_NEAR(far[0].point.x, 3.1f, 1e-5);

    // Faceless points go; a single point is emptied whatever its face.
    std::vector<GeometryObjectPoint> mixed = Polyline({Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)});
    mixed[0].faceIndex = uint32_t(-1);
    mixed[2].faceIndex = uint32_t(-1);
    ToothContour::RemovePointsWithoutFace(mixed);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].point.x, 1.0f);
    ToothContour::RemovePointsWithoutFace(mixed);
    EXPECT_TRUE(mixed.empty());
}

namespace {

// A raw way round a 12 mm square, one point every 0.25 mm as the shortest path gives its
// vertices, starting at (4, 4) and running anticlockwise.
std::vector<Point> RawSquareLoop()
{
    std::vector<Point> loop;
    const Point corners[4] = {Point(4, 4, 0), Point(16, 4, 0), Point(16, 16, 0), Point(4, 16, 0)};
    for (int side = 0; side < 4; ++side) {
        const Point& a = corners[side];
        const Point& b = corners[(side + 1) % 4];
        for (int k = 0; k < 48; ++k) {
            const float t = float(k) / 48.0f;
            loop.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0f);
        }
    }
    return loop;
}

// The loop with a spur at point `at`: out along (dx, dy) over `length` steps of 0.25 mm and
// straight back over the same points to the loop.
std::vector<Point> WithSpur(std::vector<Point> loop, size_t at, float dx, float dy, int length)
{
    std::vector<Point> spur;
    const Point base = loop[at];
    for (int k = 1; k <= length; ++k)
        spur.emplace_back(base.x + dx * 0.25f * float(k), base.y + dy * 0.25f * float(k), 0.0f);
    for (int k = length - 1; k >= 0; --k)
        spur.emplace_back(base.x + dx * 0.25f * float(k), base.y + dy * 0.25f * float(k), 0.0f);
    loop.insert(loop.begin() + std::ptrdiff_t(at) + 1, spur.begin(), spur.end());
    return loop;
}

// Whether b is a as a closed loop, possibly starting elsewhere.
bool SameLoop(const std::vector<GeometryObjectPoint>& a, const std::vector<Point>& b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    for (size_t shift = 0; shift < b.size(); ++shift) {
        bool same = true;
        for (size_t i = 0; same && i < a.size(); ++i) {
            const Point& p = a[i].point;
            const Point& q = b[(i + shift) % b.size()];
            same = p.x == q.x && p.y == q.y && p.z == q.z;
        }
        if (same)
            return true;
    }
    return false;
}

// Distance in the plane from p to the outline of the square (4, 4)-(16, 16).
double DistanceToSquareOutline(const Point& p)
{
    const double x = p.x, y = p.y;
    const double inside = std::min(std::min(x - 4.0, 16.0 - x), std::min(y - 4.0, 16.0 - y));
    if (inside >= 0.0)
        return inside;
    const double ox = std::max(0.0, std::max(4.0 - x, x - 16.0));
    const double oy = std::max(0.0, std::max(4.0 - y, y - 16.0));
    return std::hypot(ox, oy);
}

} // namespace

TEST(ContourRefinement, WaysWalkedBackAndRepeatedPointsGo)
{
    const std::vector<Point> clean = RawSquareLoop();
    const size_t n = clean.size();
    // Spurs anywhere on the loop, across the join of its ends and on top of each other, and
    // repeated points: what is left is the loop itself.
    struct Case
    {
        const char* name;
        std::vector<Point> raw;
    };
    std::vector<Point> repeats = clean;
    repeats.insert(repeats.begin() + 30, repeats[30]);
    repeats.insert(repeats.begin() + 30, repeats[30]);
    repeats.push_back(repeats.front());
    std::vector<Point> branched = WithSpur(clean, 60, 1.0f, 0.0f, 6);
    branched = WithSpur(branched, 64, 0.0f, -1.0f, 3); // a side spur off the spur's fourth point
    std::vector<Point> tipFirst = WithSpur(clean, n - 1, 0.0f, -1.0f, 4);
    std::rotate(tipFirst.begin(), tipFirst.begin() + std::ptrdiff_t(n + 3), tipFirst.end()); // spur's tip first
    std::vector<Point> tipLast = WithSpur(clean, n - 1, 0.0f, -1.0f, 4);
    std::rotate(tipLast.begin(), tipLast.begin() + std::ptrdiff_t(n + 4), tipLast.end()); // the tip last
    const std::vector<Case> cases = {
        {"spur inside a side", WithSpur(clean, 20, 0.0f, -1.0f, 6)},
        {"spur at a corner", WithSpur(clean, 48, 1.0f, 0.0f, 4)},
        {"walked ahead along the loop and back", WithSpur(clean, 100, -1.0f, 0.0f, 2)},
        {"spur on a spur", branched},
        {"spur tipped at the first point", tipFirst},
        {"spur tipped at the last point", tipLast},
        {"repeated points", repeats},
        {"spur with a repeated tip", [&] {
             std::vector<Point> p = WithSpur(clean, 150, 0.0f, 1.0f, 5);
             p.insert(p.begin() + 155, p[155]);
             return p;
         }()},
    };
    for (const Case& c : cases) {
        std::vector<GeometryObjectPoint> path = Polyline(c.raw);
        ToothContour::RemoveRetracedSteps(path);
        EXPECT_TRUE(SameLoop(path, clean)) << c.name << ": " << path.size() << " points left of " << c.raw.size();
    }
    // A loop that is nothing but a way out and back leaves at most its two ends.
    std::vector<GeometryObjectPoint> line = Polyline({Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(1, 0, 0)});
    ToothContour::RemoveRetracedSteps(line);
    EXPECT_LE(line.size(), 2u);
    std::vector<GeometryObjectPoint> repeated = Polyline(repeats);
    ToothContour::RemoveRepeatedPoints(repeated);
    EXPECT_TRUE(SameLoop(repeated, clean));

    // Through the whole refinement on a flat jaw piece: the spurred way gives the same
    // contour as the clean one, which follows the square.
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(20, 40.0, 0.0, points, faces);
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    ASSERT_NE(object, nullptr);
    ToothContour contour(&scene, 16);
    contour.SetRandomSeed(12345);
    std::vector<int32_t> region;
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
        region.push_back(int32_t(f));
    const auto refine = [&](const std::vector<Point>& raw) {
        std::vector<GeometryObjectPoint> path = Polyline(raw, 0x10000);
        contour.ResamplePath(path);
        contour.SmoothPath(path);
        contour.ProjectPath(region, path);
        ToothContour::RemovePointsWithoutFace(path);
        contour.SmoothPathOnSurface(path);
        return path;
    };
    const std::vector<GeometryObjectPoint> reference = refine(clean);
    ASSERT_GT(reference.size(), 50u);
    for (const Case& c : {cases[0], cases[1], cases[3], cases[6]}) {
        const std::vector<GeometryObjectPoint> refined = refine(c.raw);
        // Smoothing cuts the corners; along the sides the contour keeps to the square, where
        // a spur left would stand out.
        double farthest = 0.0;
        for (const GeometryObjectPoint& q : refined) {
            const Point& p = q.point;
            const bool nearCorner = std::min(std::fabs(p.x - 4.0f), std::fabs(p.x - 16.0f)) < 2.0f &&
                                    std::min(std::fabs(p.y - 4.0f), std::fabs(p.y - 16.0f)) < 2.0f;
            if (!nearCorner)
                farthest = std::max(farthest, DistanceToSquareOutline(p));
        }
        EXPECT_LT(farthest, 0.05) << c.name;
        ASSERT_EQ(refined.size(), reference.size()) << c.name;
        for (size_t i = 0; i < refined.size(); ++i) {
            EXPECT_EQ(refined[i].point.x, reference[i].point.x) << c.name << " " << i;
            EXPECT_EQ(refined[i].point.y, reference[i].point.y) << c.name << " " << i;
            const GeometryObjectPoint& next = refined[(i + 1) % refined.size()];
            EXPECT_GT(std::hypot(next.point.x - refined[i].point.x, next.point.y - refined[i].point.y), 1e-3)
                << c.name << " " << i;
        }
    }
}
