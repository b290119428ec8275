// Where the projection puts a contour point that no face lies straight under: a random spot
// inside a face beside the nearest corner, never far from the point itself.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

using namespace ContourTest;
using Mivo::Contours::ToothContour;

TEST(ProjectionFallback, SpotsStayWithinReachOfThePointOnLargeAndSmallFaces)
{
    // A point 0.8 above the corner region of a flat face finds no face within 0.6 straight
    // down and goes to a spot inside a face at its nearest corner (0, 0, 0). On a face of ten
    // millimetres the drawn spot could lie up to seven millimetres away, and the contour made
    // a spike there that the cut of the jaw could not always follow.
    struct Case
    {
        const char* name;
        float size; // the legs of the two right triangles meeting at the corner
    };
    const std::vector<Case> cases{{"faces of ten millimetres", 10.0f}, {"faces of half a millimetre", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUtil::SceneWithParts scene(nullptr);
        const float s = c.size;
        const std::vector<Point> points{Point(0, 0, 0), Point(s, 0, 0), Point(0, s, 0), Point(-s, 0, 0)};
        const std::vector<Triangle> faces{{0, 1, 2}, {0, 2, 3}};
        GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
        ASSERT_NE(object, nullptr);
        ToothContour contour(&scene, 0);
        const std::vector<int32_t> region{0, 1};
        GeometryObjectPoint p;
        p.point = Point(0.3f, 0.3f, 0.8f);
        p.typeCode = 0x10000;
        const std::vector<GeometryObjectPoint> path{p, p};
        const Mivo::Math::DoublePoint direction(0, 0, 1);

        std::set<std::pair<float, float>> spots;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            contour.SetRandomSeed(seed);
            const GeometryObjectPoint q = contour.ProjectPathPoint(region, path, 0, direction);
            ASSERT_LT(q.faceIndex, 2u) << seed;
            EXPECT_EQ(q.typeCode, 0x10000);
            const double dx = q.point.x - p.point.x, dy = q.point.y - p.point.y, dz = q.point.z - p.point.z;
            EXPECT_LE(std::sqrt(dx * dx + dy * dy + dz * dz), 1.0 + 1e-5) << seed;
            // On the face it names.
            EXPECT_NEAR(q.point.z, 0.0f, 1e-6) << seed;
            if (q.faceIndex == 0)
                EXPECT_TRUE(q.point.x >= -1e-6f && q.point.y >= -1e-6f && q.point.x + q.point.y <= s + 1e-5f)
                    << seed;
            else
                EXPECT_TRUE(q.point.x <= 1e-6f && q.point.y >= -1e-6f && q.point.y - q.point.x <= s + 1e-5f)
                    << seed;
            spots.insert({q.point.x, q.point.y});
        }
        // The spots still vary with the draw, so that repeated points do not pile up.
        EXPECT_GE(spots.size(), 5u);
    }
}
