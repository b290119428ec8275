/*
 * Measures distances between points and infinite lines and finds where two lines come closest. A
 * line is an origin plus an unscaled direction, so parameters count in direction lengths: for a
 * line set from p and q, 0 is q and 1 is p. The intersection test builds on the closest-point
 * solution and accepts the pair only when the gap is under the caller's limit.
 */
#include "math/doubleline.h"

namespace Mivo {
namespace Math {

namespace {
// Compared with a determinant of squared lengths, so it is no angle: perpendicular directions of
// length 0.01 give 1e-8 and count as parallel.
constexpr double kLineParallelLimit = 1.1920928955078125e-7;
} // namespace

void DoubleLine::InitDoubleLine()
{
    origin = DoublePoint(0.0, 0.0, 0.0);
    direction = DoublePoint(0.0, 0.0, 0.0);
}

void DoubleLine::SetDoubleLineFromPoints(const DoublePoint& p, const DoublePoint& q)
{
    origin = q;
    direction = p - q;
}

void InitDoubleLine(DoubleLine& line)
{
    line.InitDoubleLine();
}

void SetDoubleLineFromPoints(DoubleLine& line, const DoublePoint& p, const DoublePoint& q)
{
    line.SetDoubleLineFromPoints(p, q);
}

double GetDoubleLinePointDistance(const DoubleLine& line, const DoublePoint& p)
{
    // The cross product's length is |direction| times the distance, hence the division: direction
    // (2, 0, 0) and offset (5, 3, 0) give 6 / 2 = 3. A zero direction gives NaN.
    const DoublePoint cross = DoublePointCrossProduct(line.direction, p - line.origin);
    return DoublePointLength(cross) / DoublePointLength(line.direction);
}

bool GetDoubleLinesClosestPoints(const DoubleLine& l1, const DoubleLine& l2, DoublePoint& c1, DoublePoint& c2,
                                 double& s, double& t)
{
    const DoublePoint& u = l1.direction;
    const DoublePoint& v = l2.direction;
    const DoublePoint w = l1.origin - l2.origin;
    const double a = DoublePointDotProduct(u, u);
    const double b = DoublePointDotProduct(u, v);
    const double c = DoublePointDotProduct(v, v);
    const double d = DoublePointDotProduct(u, w);
    const double e = DoublePointDotProduct(v, w);
    // Determinant of the two conditions that c1 - c2 be perpendicular to u and to v; it equals
    // |u|^2 |v|^2 sin^2 of their angle, so it vanishes for parallel lines and must be tested
    // before dividing.
    const double delta = a * c - b * b;
    if (delta >= -kLineParallelLimit && delta <= kLineParallelLimit)
        return false;
    // For origins (0, 0, 0) and (1, 1, 1) with directions (2, 0, 0) and (0, 1, 0), delta is 4, s =
    // 0.5 and t = -1, giving c1 = (1, 0, 0) and c2 = (1, 0, 1).
    s = (b * e - c * d) / delta;
    t = (a * e - b * d) / delta;
    c1 = l1.origin + u * s;
    c2 = l2.origin + v * t;
    return true;
}

int IntersectDoubleLines(const DoubleLine& l1, const DoubleLine& l2, DoublePoint& mid, double& s, double& t,
                         double limit)
{
    mid = DoublePoint(0.0, 0.0, 0.0);
    DoublePoint c1;
    DoublePoint c2;
    if (!GetDoubleLinesClosestPoints(l1, l2, c1, c2, s, t))
        return 0;
    // Negated so that a NaN distance also ends here; s and t are already set in this case, unlike
    // in the parallel one.
    if (!(DoublePointLength(c1 - c2) < limit))
        return 1;
    mid = (c1 + c2) * 0.5;
    return 2;
}

} // namespace Math
} // namespace Mivo
