/*
 * Builds planes from points or from a normal and answers side, distance and intersection queries
 * on them. The coefficients keep the length they were built with, so the side and distance queries
 * go through one signed distance that divides it out, while a unit copy of the normal is kept
 * beside them for projection. The setters write both together; changing a, b or c alone would
 * leave the projection following the old normal. The queries that need no unit normal take bare
 * coefficients, and the members forward to them.
 */
#include "math/doubleplane.h"

#include <cmath>

namespace Mivo {
namespace Math {

namespace {
// Limit on the unscaled product of normal and line direction, so it depends on the lengths of
// both.
constexpr double kDoublePlaneParallelLimit = 2.220446049250313e-16;
constexpr double kDoublePlaneFarParameter = 100000.0;
} // namespace

void DoublePlane::ClearDoublePlane()
{
    // With a zero normal the signed distance is 0 / 0, so a cleared plane reports every point as
    // above and as on it until it is set again.
    a = b = c = d = 0.0;
    normal = DoublePoint(0.0, 0.0, 0.0);
}

void DoublePlane::SetDoublePlaneFromPoints(const DoublePoint& p1, const DoublePoint& p2,
                                           const DoublePoint& p3)
{
    // Normal (p3 - p1) x (p2 - p1) and d = p1 . (p2 x p3), expanded from the coordinates
    // exactly as the single-precision plane does.
    a = p2.z * p3.y - p1.z * p3.y - p1.y * p2.z - p3.z * p2.y + p2.y * p1.z + p3.z * p1.y;
    b = p2.x * p3.z - p1.x * p3.z - p1.z * p2.x - p3.x * p2.z + p2.z * p1.x + p3.x * p1.z;
    c = p2.y * p3.x - p1.y * p3.x - p1.x * p2.y - p3.y * p2.x + p2.x * p1.y + p3.y * p1.x;
    // This equals -(normal . p1), so the three points evaluate to 0. For (0, 0, 1), (1, 0, 1), (0,
    // 1, 1) the result is c = -1 and d = 1: the points run counter-clockwise seen from +z and the
    // normal faces -z. Swapping two points flips the sides.
    d = p1.x * (p2.y * p3.z - p2.z * p3.y) + p1.y * (p2.z * p3.x - p2.x * p3.z) +
        p1.z * (p2.x * p3.y - p2.y * p3.x);
    normal = DoublePoint(a, b, c);
    normal.NormalizeDoublePoint();
}

void DoublePlane::SetDoublePlaneFromPointAndNormal(const DoublePoint& p, const DoublePoint& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    // Chosen so that p evaluates to 0: n = (0, 0, 2) and p = (0, 0, 3) give d = -6, and a point at
    // z = 5 then evaluates to 4, a distance of 2.
    d = -(n.x * p.x + n.y * p.y + n.z * p.z);
    normal = n;
    normal.NormalizeDoublePoint();
}

double DoublePlane::EvaluateDoublePlane(const DoublePoint& p) const
{
    // The Math:: prefix is needed in these forwarders, since the member of the same name hides the
    // free function.
    return Math::EvaluateDoublePlane(*this, p);
}

double DoublePlane::GetDoublePlanePointDistance(const DoublePoint& p) const
{
    return Math::GetDoublePlanePointDistance(*this, p);
}

bool DoublePlane::IsDoublePointAbovePlane(const DoublePoint& p, double tolerance) const
{
    return Math::IsDoublePointAbovePlane(*this, p, tolerance);
}

bool DoublePlane::IsDoublePointOnPlane(const DoublePoint& p, double tolerance) const
{
    return Math::IsDoublePointOnPlane(*this, p, tolerance);
}

int DoublePlane::ClassifyDoublePointByPlane(const DoublePoint& p, double tolerance) const
{
    return Math::ClassifyDoublePointByPlane(*this, p, tolerance);
}

DoublePoint DoublePlane::IntersectDoublePlaneWithLine(const DoublePoint& p, const DoublePoint& q) const
{
    return Math::IntersectDoublePlaneWithLine(*this, p, q);
}

DoublePoint DoublePlane::ProjectDoublePointOnPlane(const DoublePoint& p) const
{
    return Math::ProjectDoublePointOnPlane(*this, p);
}

double EvaluateDoublePlane(const PlaneCoefficients& plane, const DoublePoint& p)
{
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}

double GetDoublePlaneSignedDistance(const PlaneCoefficients& plane, const DoublePoint& p)
{
    return EvaluateDoublePlane(plane, p) /
           std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
}

double GetDoublePlanePointDistance(const PlaneCoefficients& plane, const DoublePoint& p)
{
    return std::fabs(GetDoublePlaneSignedDistance(plane, p));
}

bool IsDoublePointAbovePlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance)
{
    // Written as a negated comparison so that NaN comes out true; turning it into >= would change
    // that.
    return !(GetDoublePlaneSignedDistance(plane, p) < -tolerance);
}

bool IsDoublePointOnPlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance)
{
    const double s = GetDoublePlaneSignedDistance(plane, p);
    return !(s < -tolerance || s > tolerance);
}

int ClassifyDoublePointByPlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance)
{
    const double s = GetDoublePlaneSignedDistance(plane, p);
    if (s < -tolerance)
        return 0;
    if (s > tolerance)
        return 2;
    return 1;
}

DoublePoint IntersectDoublePlaneWithLine(const PlaneCoefficients& plane, const DoublePoint& p,
                                         const DoublePoint& q)
{
    // The line is q + t * e, with t = 0 at q and t = 1 at p, and is not clipped to that span. For
    // the plane z = 0, p at z = 4 and q at z = -2, h = 6 and g = 2, so t = 1/3 and z = 0.
    const DoublePoint e = p - q;
    const double h = plane.a * e.x + plane.b * e.y + plane.c * e.z;
    const double g = -(plane.a * q.x + plane.b * q.y + plane.c * q.z + plane.d);
    double t;
    if (std::fabs(h) > kDoublePlaneParallelLimit)
        t = g / h;
    else
        t = g > 0.0 ? kDoublePlaneFarParameter : -kDoublePlaneFarParameter;
    return DoublePoint(q.x + t * e.x, q.y + t * e.y, q.z + t * e.z);
}

DoublePoint ProjectDoublePointOnPlane(const DoublePlane& plane, const DoublePoint& p)
{
    // Stepping along the normal makes the line perpendicular to the plane. On a cleared plane the
    // step is zero, so p itself comes back.
    return IntersectDoublePlaneWithLine(plane, p, p + plane.normal);
}

void ClearDoublePlane(DoublePlane& plane)
{
    plane.ClearDoublePlane();
}

void SetDoublePlaneFromPoints(DoublePlane& plane, const DoublePoint& p1, const DoublePoint& p2,
                              const DoublePoint& p3)
{
    plane.SetDoublePlaneFromPoints(p1, p2, p3);
}

void SetDoublePlaneFromPointAndNormal(DoublePlane& plane, const DoublePoint& p, const DoublePoint& n)
{
    plane.SetDoublePlaneFromPointAndNormal(p, n);
}

} // namespace Math
} // namespace Mivo
