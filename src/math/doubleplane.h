#pragma once

#include "math/doublepoint.h"
#include "math/planecoefficients.h"

namespace Mivo {
namespace Math {

// A double-precision plane; its coefficients are not scaled to a unit normal.
class DoublePlane : public PlaneCoefficients
{
public:
    DoublePlane() = default;

    // Everything zero.
    void ClearDoublePlane();
    // Plane through three points with the normal (p3 - p1) x (p2 - p1).
    void SetDoublePlaneFromPoints(const DoublePoint& p1, const DoublePoint& p2, const DoublePoint& p3);
    // a, b, c = n, d = -(n . p).
    void SetDoublePlaneFromPointAndNormal(const DoublePoint& p, const DoublePoint& n);

    // Member forms of the queries below.
    double EvaluateDoublePlane(const DoublePoint& p) const;
    double GetDoublePlanePointDistance(const DoublePoint& p) const;
    bool IsDoublePointAbovePlane(const DoublePoint& p, double tolerance) const;
    bool IsDoublePointOnPlane(const DoublePoint& p, double tolerance) const;
    int ClassifyDoublePointByPlane(const DoublePoint& p, double tolerance) const;
    DoublePoint IntersectDoublePlaneWithLine(const DoublePoint& p, const DoublePoint& q) const;
    DoublePoint ProjectDoublePointOnPlane(const DoublePoint& p) const;

    DoublePoint normal; // unit normal
};

// a*x + b*y + c*z + d, not divided by |(a, b, c)|.
double EvaluateDoublePlane(const PlaneCoefficients& plane, const DoublePoint& p);
// The signed distance (a*x + b*y + c*z + d) / |(a, b, c)|.
double GetDoublePlaneSignedDistance(const PlaneCoefficients& plane, const DoublePoint& p);
double GetDoublePlanePointDistance(const PlaneCoefficients& plane, const DoublePoint& p);
// True unless the signed distance is below -tolerance (NaN counts as above).
bool IsDoublePointAbovePlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance);
// True unless the signed distance lies outside [-tolerance, tolerance].
bool IsDoublePointOnPlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance);
// 0 below -tolerance, 2 above tolerance, 1 otherwise (NaN gives 1).
int ClassifyDoublePointByPlane(const PlaneCoefficients& plane, const DoublePoint& p, double tolerance);
// Where the line through p and q meets the plane; a parallel line gives the far point at
// t = +-100000.
DoublePoint IntersectDoublePlaneWithLine(const PlaneCoefficients& plane, const DoublePoint& p,
                                         const DoublePoint& q);
// The foot of the perpendicular from p.
DoublePoint ProjectDoublePointOnPlane(const DoublePlane& plane, const DoublePoint& p);

// Free forms of the setters, for callers that pass the plane first.
void ClearDoublePlane(DoublePlane& plane);
void SetDoublePlaneFromPoints(DoublePlane& plane, const DoublePoint& p1, const DoublePoint& p2,
                              const DoublePoint& p3);
void SetDoublePlaneFromPointAndNormal(DoublePlane& plane, const DoublePoint& p, const DoublePoint& n);

} // namespace Math
} // namespace Mivo
