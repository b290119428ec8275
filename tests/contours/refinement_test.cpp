// Resampling, smoothing, projection and clean-up of a contour path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"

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
    Geometry scene(nullptr);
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
