// The angle at a vertex between two legs, which the angle measurement shows and the motion
// appliance's canine alignment uses.
#include "math/angleatvertex.h"
#include "math/point.h"

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Math::AngleAtVertex;
using Mivo::Math::Point;

namespace {

// Reference by another route: atan2 of the cross product's length and the dot product.
double ReferenceAngle(const Point& a, const Point& v, const Point& c)
{
    const double u[3] = {double(a.x) - v.x, double(a.y) - v.y, double(a.z) - v.z};
    const double w[3] = {double(c.x) - v.x, double(c.y) - v.y, double(c.z) - v.z};
    const double cx = u[1] * w[2] - u[2] * w[1];
    const double cy = u[2] * w[0] - u[0] * w[2];
    const double cz = u[0] * w[1] - u[1] * w[0];
    const double dot = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 180.0 / 3.14159265358979323846;
}

} // namespace

TEST(AngleAtVertex, MatchesAnIndependentReference)
{
    struct Case
    {
        Point a, vertex, c;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}},         // right angle
        {{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}},        // straight
        {{2, 0, 0}, {0, 0, 0}, {5, 0, 0}},         // both legs along one direction
        {{1, 0, 0}, {0, 0, 0}, {0.5f, 0.866f, 0}}, // about 60 degrees
        {{13, 4, -2}, {10, 2, 1}, {7, 9, 3.5f}},   // off the origin, in space
        {{1e4f, 1, 0}, {0, 0, 0}, {1e4f, -1, 0}},  // nearly one direction, long legs
    };
    for (const Case& k : cases)
        EXPECT_NEAR(AngleAtVertex(k.a, k.vertex, k.c), ReferenceAngle(k.a, k.vertex, k.c), 1e-6)
            << k.a.x << " " << k.c.x;
}

TEST(AngleAtVertex, LegWithoutLengthCountsAsPerpendicular)
{
    const Point v(3, 4, 5);
    EXPECT_EQ(AngleAtVertex(v, v, Point(9, 4, 5)), 90.0);
    EXPECT_EQ(AngleAtVertex(Point(9, 4, 5), v, v), 90.0);
    EXPECT_EQ(AngleAtVertex(v, v, v), 90.0);
}
