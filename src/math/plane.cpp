/*
 * Sets up planes of the form ax + by + cz + d = 0 and measures, projects and intersects against
 * them. The measuring members forward to free functions of the same name, while the free setters
 * forward to the members, so each calculation exists once. Line work goes through LineParameter
 * and PointOnLine, which calculate in double and round the finished point to float. Some setters
 * leave the coefficients unscaled, so a raw evaluation is a distance only for a plane with a unit
 * normal.
 */
#include "math/plane.h"

#include "math/floatrounding.h"

#include <cmath>

namespace Mivo {
namespace Math {

namespace {

// Compared with h, which grows with the coefficients and with the distance between the two points,
// so it is not a pure angle limit.
constexpr double kParallelLimit = 2.220446049250313e-16;
constexpr double kFarParameter = 100000.0;

struct D3
{
    double x;
    double y;
    double z;
};

D3 Widen(const FloatTriple& p)
{
    return D3{p.x, p.y, p.z};
}

// Normal (p3 - p1) x (p2 - p1) and d = p1 . (p2 x p3), expanded from the coordinates.
void PlaneThroughPoints(const D3& p1, const D3& p2, const D3& p3, double& a, double& b, double& c, double& d)
{
    a = p2.z * p3.y - p1.z * p3.y - p1.y * p2.z - p3.z * p2.y + p2.y * p1.z + p3.z * p1.y;
    b = p2.x * p3.z - p1.x * p3.z - p1.z * p2.x - p3.x * p2.z + p2.z * p1.x + p3.x * p1.z;
    c = p2.y * p3.x - p1.y * p3.x - p1.x * p2.y - p3.y * p2.x + p2.x * p1.y + p3.y * p1.x;
    d = p1.x * (p2.y * p3.z - p2.z * p3.y) + p1.y * (p2.z * p3.x - p2.x * p3.z) +
        p1.z * (p2.x * p3.y - p2.y * p3.x);
}

double CoefficientLength(const PlaneCoefficients& plane)
{
    return std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
}

// Parameter t of q + t (p - q) on the plane.
double LineParameter(const PlaneCoefficients& plane, const D3& p, const D3& q, bool exactZeroTest)
{
    const D3 e{p.x - q.x, p.y - q.y, p.z - q.z};
    const double h = plane.a * e.x + plane.b * e.y + plane.c * e.z;
    const double g = -(plane.a * q.x + plane.b * q.y + plane.c * q.z + plane.d);
    // In this mode only an h of exactly 0 counts as parallel, and g itself then serves as the
    // parameter, which avoids the division.
    if (exactZeroTest)
        return h != 0.0 ? g / h : g;
    if (std::fabs(h) > kParallelLimit)
        return g / h;
    // A nearly parallel line gets a distant point on the side given by the sign of g; g = 0 takes
    // the negative side.
    return g > 0.0 ? kFarParameter : -kFarParameter;
}

Point PointOnLine(const D3& p, const D3& q, double t)
{
    return Point(RoundToFloat(q.x + t * (p.x - q.x)), RoundToFloat(q.y + t * (p.y - q.y)),
                 RoundToFloat(q.z + t * (p.z - q.z)));
}

} // namespace

// The cleared state is not a usable plane: with a zero normal GetPlaneSignedDistance divides 0 by
// 0, so a setter has to run before distances mean anything.
void Plane::ClearPlane()
{
    a = b = c = d = 0.0;
    origin = Point(0.0f, 0.0f, 0.0f);
    middlePoint = Point(0.0f, 0.0f, 0.0f);
    normal = Point(0.0f, 0.0f, 0.0f);
}

// Leaves a, b, c and d at their raw size, with a normal length of twice the triangle's area, and
// does not touch origin or middlePoint. Only the separate normal member is normalised.
void Plane::SetPlaneCoefficientsFromPoints(const Point& p1, const Point& p2, const Point& p3)
{
    PlaneThroughPoints(Widen(p1), Widen(p2), Widen(p3), a, b, c, d);
    normal = Point(RoundToFloat(a), RoundToFloat(b), RoundToFloat(c));
    normal.Normalize();
}

void Plane::SetPlaneFromPoints(const Point& p1, const Point& p2, const Point& p3)
{
    PlaneThroughPoints(Widen(p1), Widen(p2), Widen(p3), a, b, c, d);
    origin = p1;
    normal = Point(RoundToFloat(a), RoundToFloat(b), RoundToFloat(c));
    // The length must be read before Normalize, as it is also what scales the four coefficients.
    const float length = normal.Length();
    normal.Normalize();
    // Collinear points give length 0 and infinite or NaN coefficients; callers pass
    // distinct, non-collinear points.
    const float reciprocal = RoundToFloat(1.0 / static_cast<double>(length));
    a *= reciprocal;
    b *= reciprocal;
    c *= reciprocal;
    d *= reciprocal;
}

// n may have any length except 0. With p = (0, 0, 3) and n = (0, 0, 2), c and d start as 2 and -6
// and become 1 and -3, so a point at z = 5 evaluates to 2.
void Plane::SetPlaneFromPointAndNormal(const Point& p, const Vector& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    d = -p.DotProduct(n);
    const float reciprocal = RoundToFloat(1.0 / static_cast<double>(n.Length()));
    a *= reciprocal;
    b *= reciprocal;
    c *= reciprocal;
    d *= reciprocal;
    origin = p;
    normal = Point(n);
    normal.Normalize();
}

// Stores the coefficients as given, without scaling; origin and middlePoint keep their earlier
// values.
void Plane::SetPlaneFromCoefficients(double pa, double pb, double pc, double pd)
{
    a = pa;
    b = pb;
    c = pc;
    d = pd;
    normal = Point(static_cast<float>(pa), static_cast<float>(pb), static_cast<float>(pc));
    normal.Normalize();
}

double Plane::EvaluatePlane(const Point& p) const
{
    // The Math:: prefix is needed here and in the forwarders below: without it the name would find
    // the member itself.
    return Math::EvaluatePlane(*this, p);
}

double Plane::GetPlaneSignedDistance(const Point& p) const
{
    return Math::GetPlaneSignedDistance(*this, p);
}

double Plane::GetPlanePointDistance(const Point& p) const
{
    return Math::GetPlanePointDistance(*this, p);
}

bool Plane::IsPointAbovePlane(const Point& p, double tolerance) const
{
    return Math::IsPointAbovePlane(*this, p, tolerance);
}

float Plane::GetPlaneProjectedDistance(const Point& p) const
{
    return Math::GetPlaneProjectedDistance(*this, p);
}

bool Plane::IsPointAbovePlaneProjected(const Point& p, double tolerance) const
{
    return Math::IsPointAbovePlaneProjected(*this, p, tolerance);
}

Point Plane::IntersectPlaneWithLine(const Point& p, const Point& q) const
{
    return Math::IntersectPlaneWithLine(*this, p, q);
}

Point4 Plane::IntersectPlaneWithLine4(const Point& p, const Point& q) const
{
    return Math::IntersectPlaneWithLine4(*this, p, q);
}

Point Plane::ProjectPointOnPlane(const Point& p) const
{
    return Math::ProjectPointOnPlane(*this, p);
}

double EvaluatePlane(const PlaneCoefficients& plane, const Point& p)
{
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}

// Dividing by the length makes the result independent of the coefficients' scale, unlike
// EvaluatePlane.
double GetPlaneSignedDistance(const PlaneCoefficients& plane, const Point& p)
{
    return EvaluatePlane(plane, p) / CoefficientLength(plane);
}

double GetPlanePointDistance(const PlaneCoefficients& plane, const Point& p)
{
    return std::fabs(GetPlaneSignedDistance(plane, p));
}

// Points on the plane count as above, as do those up to tolerance below it: with 0.01, a distance
// of -0.005 passes and -0.02 does not. A NaN distance also passes, because the comparison is
// negated.
bool IsPointAbovePlane(const PlaneCoefficients& plane, const Point& p, double tolerance)
{
    return !(GetPlaneSignedDistance(plane, p) < -tolerance);
}

// Drops p onto the plane along the normal and measures the gap in float. The gap has no sign, so
// the side comes from evaluating the plane at p; a point below by less than the side tolerance
// still gets a positive result.
float GetPlaneProjectedDistance(const Plane& plane, const Point& p)
{
    const Point q = p + plane.normal;
    const D3 dp = Widen(p);
    const D3 dq = Widen(q);
    // On a cleared plane h and g are both 0, so the foot is p itself and the distance is 0.
    const double t = LineParameter(plane, dp, dq, true);
    const Point foot = PointOnLine(dp, dq, t);
    const float magnitude = (p - foot).Length();
    const bool above = EvaluatePlane(plane, p) > -kPlaneSideTolerance;
    return above ? magnitude : -magnitude;
}

bool IsPointAbovePlaneProjected(const Plane& plane, const Point& p, double tolerance)
{
    return !(static_cast<double>(GetPlaneProjectedDistance(plane, p)) < -tolerance);
}

// The line is unbounded: t is not limited to 0 to 1, so the result may lie outside the stretch
// between p and q.
Point IntersectPlaneWithLine(const PlaneCoefficients& plane, const Point& p, const Point& q)
{
    const D3 dp = Widen(p);
    const D3 dq = Widen(q);
    return PointOnLine(dp, dq, LineParameter(plane, dp, dq, false));
}

Point4 IntersectPlaneWithLine4(const PlaneCoefficients& plane, const Point& p, const Point& q)
{
    const D3 dp = Widen(p);
    const D3 dq = Widen(q);
    // Uses the exact zero test, so a nearly parallel line is divided through here instead of
    // getting the fixed far parameter of IntersectPlaneWithLine.
    const Point r = PointOnLine(dp, dq, LineParameter(plane, dp, dq, true));
    Point4 result;
    result.x = r.x;
    result.y = r.y;
    result.z = r.z;
    result.w = 1.0f;
    return result;
}

Point ProjectPointOnPlane(const Plane& plane, const Point& p)
{
    // A second point one normal away gives the line its direction; this is why a whole Plane is
    // needed and not just its coefficients.
    return IntersectPlaneWithLine(plane, p, p + plane.normal);
}

void ClearPlane(Plane& plane)
{
    plane.ClearPlane();
}

void SetPlaneFromPoints(Plane& plane, const Point& p1, const Point& p2, const Point& p3)
{
    plane.SetPlaneFromPoints(p1, p2, p3);
}

void SetPlaneFromPointAndNormal(Plane& plane, const Point& p, const Vector& n)
{
    plane.SetPlaneFromPointAndNormal(p, n);
}

void SetPlaneCoefficientsFromPoints(Plane& plane, const Point& p1, const Point& p2, const Point& p3)
{
    plane.SetPlaneCoefficientsFromPoints(p1, p2, p3);
}

void SetPlaneFromCoefficients(Plane& plane, double a, double b, double c, double d)
{
    plane.SetPlaneFromCoefficients(a, b, c, d);
}

} // namespace Math
} // namespace Mivo
