/*
 * Provides the double-precision triple on which the line, plane and box code does its arithmetic.
 * The same operations come in two styles: in-place forms that overwrite the value and return a
 * reference to it for chaining, and forms that return a new value and leave their arguments alone.
 * The compound operators and the free in-place functions forward to the members, so a change to a
 * member reaches them too, whereas the value-returning forms spell out their own arithmetic. Only
 * the matrix transform is defined outside the header.
 */
#pragma once

#include "math/floattriple.h"

#include <cmath>

namespace Mivo {
namespace Math {

// A declaration is enough here because matrices are only passed by reference, which keeps the
// matrix header out of this one.
class Matrix;

// The double-precision twin of Point, used as a point or as a direction.
struct DoublePoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // Gives (0, 0, 0) through the member initialisers, unlike FloatTriple, which has none.
    DoublePoint() = default;
    DoublePoint(double px, double py, double pz) : x(px), y(py), z(pz) {}

    // In-place forms; each returns the value itself.
    DoublePoint& InitDoublePoint(double px, double py, double pz)
    {
        x = px;
        y = py;
        z = pz;
        return *this;
    }
    DoublePoint& InitDoublePointFromPoint(const FloatTriple& p)
    {
        // Widening float to double is exact, so no rounding happens here.
        x = p.x;
        y = p.y;
        z = p.z;
        return *this;
    }
    DoublePoint& AddToDoublePoint(const DoublePoint& q)
    {
        x += q.x;
        y += q.y;
        z += q.z;
        return *this;
    }
    DoublePoint& SubtractFromDoublePoint(const DoublePoint& q)
    {
        x -= q.x;
        y -= q.y;
        z -= q.z;
        return *this;
    }
    DoublePoint& ScaleDoublePoint(double s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // this = a - b
    DoublePoint& SetDoublePointDifference(const DoublePoint& a, const DoublePoint& b)
    {
        // Each coordinate is read before it is overwritten and not used again, so a or b may be
        // this same object.
        x = a.x - b.x;
        y = a.y - b.y;
        z = a.z - b.z;
        return *this;
    }
    // this = a x b
    DoublePoint& SetDoublePointCrossProduct(const DoublePoint& a, const DoublePoint& b)
    {
        // Held in locals because each result needs coordinates the others would overwrite; this
        // lets a or b be the object itself.
        const double cx = a.y * b.z - a.z * b.y;
        const double cy = a.z * b.x - a.x * b.z;
        const double cz = a.x * b.y - a.y * b.x;
        x = cx;
        y = cy;
        z = cz;
        return *this;
    }
    // Scales to unit length; a zero vector stays zero (factor 0 instead of 1/0).
    DoublePoint& NormalizeDoublePoint()
    {
        // The squares can overflow: coordinates near 1e200 give an infinite length, a factor of 0
        // and so a zero vector.
        const double length = std::sqrt(x * x + y * y + z * z);
        // For (3, 0, 4) the length is 5 and the factor 0.2, giving (0.6, 0, 0.8). The test is for
        // exactly 0, so tiny vectors are still scaled up.
        const double factor = length == 0.0 ? 0.0 : 1.0 / length;
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    // Transformed by m: the four sums rounded through float, then divided by w (0 when w is 0).
    DoublePoint TransformDoublePoint(const Matrix& m) const;

    DoublePoint operator+(const DoublePoint& q) const { return DoublePoint(x + q.x, y + q.y, z + q.z); }
    DoublePoint operator-(const DoublePoint& q) const { return DoublePoint(x - q.x, y - q.y, z - q.z); }
    DoublePoint operator*(double s) const { return DoublePoint(x * s, y * s, z * s); }
    DoublePoint operator-() const { return DoublePoint(-x, -y, -z); }
    // The compound operators change this value and return it; the binary ones above return a new
    // value.
    DoublePoint& operator+=(const DoublePoint& q) { return AddToDoublePoint(q); }
    DoublePoint& operator-=(const DoublePoint& q) { return SubtractFromDoublePoint(q); }
    DoublePoint& operator*=(double s) { return ScaleDoublePoint(s); }
};

inline DoublePoint InitDoublePoint(double x, double y, double z)
{
    return DoublePoint(x, y, z);
}

// Each float coordinate widened to double.
inline DoublePoint InitDoublePointFromPoint(const FloatTriple& p)
{
    return DoublePoint(p.x, p.y, p.z);
}

inline DoublePoint AddDoublePoints(const DoublePoint& a, const DoublePoint& b)
{
    return DoublePoint(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline DoublePoint SubtractDoublePoints(const DoublePoint& a, const DoublePoint& b)
{
    return DoublePoint(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline DoublePoint MultiplyDoublePoint(const DoublePoint& a, double s)
{
    return DoublePoint(a.x * s, a.y * s, a.z * s);
}

// Every sign bit flipped.
inline DoublePoint NegateDoublePoint(const DoublePoint& a)
{
    return DoublePoint(-a.x, -a.y, -a.z);
}

inline double DoublePointDotProduct(const DoublePoint& a, const DoublePoint& b)
{
    // Positive when the directions lie within 90 degrees of each other, 0 when perpendicular; with
    // a equal to b it is the squared length.
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline DoublePoint DoublePointCrossProduct(const DoublePoint& a, const DoublePoint& b)
{
    // Right-handed: (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Swapping the arguments flips the sign, so
    // their order decides which way a normal faces.
    return DoublePoint(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline double DoublePointLength(const DoublePoint& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// Distance of a and b strictly below the tolerance.
inline bool IsDoublePointNear(const DoublePoint& a, const DoublePoint& b, double tolerance)
{
    // A tolerance of 0 rejects even identical points, and a NaN coordinate gives false.
    return DoublePointLength(SubtractDoublePoints(a, b)) < tolerance;
}

// Free forms of the in-place operations, for callers that pass the value first.
inline DoublePoint& AddToDoublePoint(DoublePoint& d, const DoublePoint& q)
{
    return d.AddToDoublePoint(q);
}
inline DoublePoint& SubtractFromDoublePoint(DoublePoint& d, const DoublePoint& q)
{
    return d.SubtractFromDoublePoint(q);
}
inline DoublePoint& ScaleDoublePoint(DoublePoint& d, double s)
{
    return d.ScaleDoublePoint(s);
}
inline DoublePoint& SetDoublePointDifference(DoublePoint& d, const DoublePoint& a, const DoublePoint& b)
{
    return d.SetDoublePointDifference(a, b);
}
// d may also be passed as a or b, since the member finishes reading before it writes.
inline DoublePoint& SetDoublePointCrossProduct(DoublePoint& d, const DoublePoint& a, const DoublePoint& b)
{
    return d.SetDoublePointCrossProduct(a, b);
}
inline DoublePoint& NormalizeDoublePoint(DoublePoint& d)
{
    return d.NormalizeDoublePoint();
}
DoublePoint TransformDoublePoint(const DoublePoint& p, const Matrix& m);
// Same result as the overload above; the argument order does not select a transposed or inverse
// transform.
DoublePoint TransformDoublePoint(const Matrix& m, const DoublePoint& p);

} // namespace Math
} // namespace Mivo
