#pragma once

#include "math/doublepoint.h"
#include "math/planecoefficients.h"
#include "math/point.h"
#include "math/point4.h"
#include "math/vector.h"

namespace Mivo {
namespace Math {

// A single-precision plane of the mesh code. Set from points or from a point and a
// normal, its coefficients are scaled so that (a, b, c) has unit length.
class Plane : public PlaneCoefficients
{
public:
    Plane() = default;

    // Everything zero.
    void ClearPlane();
    // Plane through three points with the normal (p3 - p1) x (p2 - p1), scaled; origin = p1.
    void SetPlaneFromPoints(const Point& p1, const Point& p2, const Point& p3);
    // a, b, c = n, d = -(p . n), scaled by the float reciprocal of |n|; origin = p.
    void SetPlaneFromPointAndNormal(const Point& p, const Vector& n);
    // As SetPlaneFromPoints but unscaled; the origin is left as it was.
    void SetPlaneCoefficientsFromPoints(const Point& p1, const Point& p2, const Point& p3);
    // Stores the four coefficients unchanged; the origin is left as it was.
    void SetPlaneFromCoefficients(double pa, double pb, double pc, double pd);

    // Member forms of the queries below.
    double EvaluatePlane(const Point& p) const;
    double GetPlaneSignedDistance(const Point& p) const;
    double GetPlanePointDistance(const Point& p) const;
    bool IsPointAbovePlane(const Point& p, double tolerance) const;
    float GetPlaneProjectedDistance(const Point& p) const;
    bool IsPointAbovePlaneProjected(const Point& p, double tolerance) const;
    Point IntersectPlaneWithLine(const Point& p, const Point& q) const;
    Point4 IntersectPlaneWithLine4(const Point& p, const Point& q) const;
    Point ProjectPointOnPlane(const Point& p) const;

    Point origin;      // a point of the plane kept for the caller
    Point middlePoint; // kept for callers; not used here
    Point normal;      // unit normal
};

// a*x + b*y + c*z + d, not divided by |(a, b, c)|.
double EvaluatePlane(const PlaneCoefficients& plane, const Point& p);
// (a*x + b*y + c*z + d) / |(a, b, c)| in double.
double GetPlaneSignedDistance(const PlaneCoefficients& plane, const Point& p);
double GetPlanePointDistance(const PlaneCoefficients& plane, const Point& p);
// True unless the signed distance is below -tolerance (a NaN distance counts as above).
bool IsPointAbovePlane(const PlaneCoefficients& plane, const Point& p, double tolerance);
// Signed distance measured by projecting p on the plane along the unit normal.
float GetPlaneProjectedDistance(const Plane& plane, const Point& p);
bool IsPointAbovePlaneProjected(const Plane& plane, const Point& p, double tolerance);
// Where the line through p and q meets the plane (q + t (p - q)); a parallel line gives
// the far point at t = +-100000.
Point IntersectPlaneWithLine(const PlaneCoefficients& plane, const Point& p, const Point& q);
// The same with w = 1; a line exactly parallel keeps t = g.
Point4 IntersectPlaneWithLine4(const PlaneCoefficients& plane, const Point& p, const Point& q);
// The foot of the perpendicular from p.
Point ProjectPointOnPlane(const Plane& plane, const Point& p);

// Free forms of the setters, for callers that pass the plane first.
void ClearPlane(Plane& plane);
void SetPlaneFromPoints(Plane& plane, const Point& p1, const Point& p2, const Point& p3);
void SetPlaneFromPointAndNormal(Plane& plane, const Point& p, const Vector& n);
void SetPlaneCoefficientsFromPoints(Plane& plane, const Point& p1, const Point& p2, const Point& p3);
void SetPlaneFromCoefficients(Plane& plane, double a, double b, double c, double d);

} // namespace Math
} // namespace Mivo
