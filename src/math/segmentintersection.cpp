/*
 * Intersects the two carrier lines in slope-intercept form, then checks that the crossing falls
 * within the x and y ranges of both segments.
 */
#include "math/segmentintersection.h"

#include "math/point.h"

namespace Mivo {
namespace Math {

namespace {
constexpr float kVerticalSlope = 1e10f;
// Bounds a product of two signed distances, not a distance: where both ends share the same x, the
// crossing may be about 0.01 off in x.
constexpr float kSlack = -1e-4f;

float Slope(const Point& a, const Point& b)
{
    const float dx = b.x - a.x;
    return dx == 0.0f ? kVerticalSlope : (b.y - a.y) / dx;
}
} // namespace

bool IntersectSegments2D(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& out)
{
    const float m1 = Slope(p1, p2);
    const float m2 = Slope(p3, p4);
    const float b1 = p1.y - m1 * p1.x;
    const float b2 = p3.y - m2 * p3.x;
    const float x = -(b1 - b2) / (m1 - m2);
    const float y = m1 * x + b1;
    // Written before the tests below read p1 to p4, so out must be a separate object.
    out.x = x;
    out.y = y;
    // Comparisons with NaN are false, so infinite or NaN crossings are rejected.
    return (p1.x - x) * (x - p2.x) >= kSlack && (p3.x - x) * (x - p4.x) >= kSlack &&
           (p1.y - y) * (y - p2.y) >= kSlack && (p3.y - y) * (y - p4.y) >= kSlack;
}

} // namespace Math
} // namespace Mivo
