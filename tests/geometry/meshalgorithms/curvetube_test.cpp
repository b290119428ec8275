/*
 * Checks the tube mesh that a geometry object builds around its curve points. The mesh is a start
 * vertex, rings of 18 vertices and an end vertex, which ties vertex and face counts together
 * whatever the curve. The tests cover counts and closedness, the exact shape of a straight tube,
 * and inputs with too few or repeated points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/geometryobject.h"
#include "meshfixtures.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// The parameters must be set before the rebuild, which reads them. The thickness ends up as the
// radius of the rings, not the diameter.
void Tube(GeometryObject& o, const std::vector<Point>& points, float thickness = 1.5f)
{
    o.GetParameters().curvePoints = points;
    o.GetParameters().curveThickness = thickness;
    o.RebuildCurveMesh();
}

// Also true for a mesh without vertices, so a caller has to check separately that something was
// built.
bool AllFinite(const GeometryObject& o)
{
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i) {
        const Point& p = o.GetVertices()[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    return true;
}

} // namespace

TEST(CurveTube, CountsAndClosedness)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        float thickness;
        // Zero means that the exact counts are not compared, as for the bent curve.
        uint32_t vertices, faces;
    } cases[] = {
        {"10 mm, 1.5", {{0, 0, 0}, {10, 0, 0}}, 1.5f, 128, 252},
        {"1 mm raised to two samples", {{0, 0, 0}, {0, 1, 0}}, 1.5f, 38, 72},
        {"10 mm, thickness 3", {{0, 0, 0}, {10, 0, 0}}, 3.0f, 3 * 18 + 2, 3 * 36},
        {"bent curve", {{0, 0, 0}, {6, 0, 0}, {9, 5, 1}, {9, 12, 0}}, 1.5f, 0, 0},
        {"three collinear points", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 1.5f, 18 * 6 + 2, 36 * 6},
        {"along z", {{0, 0, 0}, {0, 0, 10}}, 1.5f, 128, 252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject tube(nullptr, true);
        Tube(tube, c.points, c.thickness);
        if (c.vertices) {
            EXPECT_EQ(tube.GetVertexCount(), c.vertices);
            EXPECT_EQ(tube.GetFaceCount(), c.faces);
        }
        // With r rings there are 18r + 2 vertices and 36r faces: 36 between neighbouring rings and
        // 18 in the fan at each end. Seven rings give 128 and 252.
        EXPECT_EQ(tube.GetVertexCount(), 18 * (tube.GetFaceCount() / 36) + 2);
        EXPECT_TRUE(AllFinite(tube));
        EXPECT_TRUE(IsClosedAndOriented(tube));
        EXPECT_TRUE(tube.CheckMeshEdges(false));
        // The faces look outwards.
        EXPECT_GT(SignedVolume(tube), 0.0);
        EXPECT_EQ(tube.GetVertices()[0].position, c.points.front());
        EXPECT_EQ(tube.GetVertices()[tube.GetVertexCount() - 1].position, c.points.back());
        for (uint32_t j = 0; j < tube.GetFaceCount(); ++j)
            ASSERT_EQ(tube.GetFaces()[j].flags, 1);
        EXPECT_TRUE(tube.AreBuffersOutOfDate());
    }
}

TEST(CurveTube, RingsHaveTheRadiusAndTheStraightTubeItsVolume)
{
    GeometryObject tube(nullptr, true);
    Tube(tube, {{0, 0, 0}, {10, 0, 0}});
    // Every ring vertex lies 1.5 from the axis of a straight tube.
    for (uint32_t i = 1; i + 1 < tube.GetVertexCount(); ++i) {
        const Point& p = tube.GetVertices()[i].position;
        EXPECT_NEAR(std::sqrt(p.y * p.y + p.z * p.z), 1.5f, 1e-4f);
    }
    // A prism up to the last ring, then a pyramid to the tip; the samples follow the cubic
    // span (x = 10 (3u^2 - 2u^3) with zero handles), the last at u = 6/7.
    const double area = 0.5 * 18 * 1.5 * 1.5 * std::sin(2 * 3.14159265358979 / 18);
    // The last ring lies at x = 9.446, and the expected volume is about 66.7.
    const double u = 6.0 / 7.0, lastRing = 10.0 * (3 * u * u - 2 * u * u * u);
    // Vertex 0 is the start point, so ring k begins at 1 + 18k; this is the seventh ring.
    EXPECT_NEAR(tube.GetVertices()[1 + 6 * 18].position.x, lastRing, 1e-4);
    EXPECT_NEAR(SignedVolume(tube), area * lastRing + area * (10.0 - lastRing) / 3, 0.05);
}

TEST(CurveTube, FewPointsAndOtherObjects)
{
    GeometryObject tube(nullptr, true);
    Tube(tube, {{0, 0, 0}, {10, 0, 0}});
    // A single point must also remove the mesh left by the previous curve.
    Tube(tube, {{0, 0, 0}});
    EXPECT_EQ(tube.GetVertexCount(), 0u);
    EXPECT_EQ(tube.GetFaceCount(), 0u);

    GeometryObject plain(nullptr, false);
    MakeCube(plain);
    // An object constructed with false keeps its own mesh, although curve points are now set on
    // it.
    Tube(plain, {{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(plain.GetFaceCount(), 12u);

    // Coincident points: no coordinate becomes NaN.
    GeometryObject repeated(nullptr, true);
    Tube(repeated, {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_TRUE(AllFinite(repeated));
    EXPECT_GT(repeated.GetFaceCount(), 0u);
}
