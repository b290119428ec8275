#pragma once

#include "math/floatrounding.h"
#include "math/floattriple.h"

#include <cmath>

class QString;

namespace Mivo {
namespace Math {

class Matrix;
struct DoublePoint;

// Tolerance of float equality: the float machine epsilon, 2^-23.
constexpr float kFloatEqualityTolerance = 1.1920929e-7f;

// The operations shared by Point and Vector (one layout, one set of operations).
// Results have the type of the value the operation is called on.
template <class Derived> class PointBase : public FloatTriple
{
public:
    PointBase() : FloatTriple{0.0f, 0.0f, 0.0f} {}
    PointBase(float px, float py, float pz) : FloatTriple{px, py, pz} {}
    PointBase(const FloatTriple& other) : FloatTriple(other) {}

    // Each double coordinate rounded to the nearest float.
    static Derived FromDoublePoint(const DoublePoint& d);

    Derived operator+(const FloatTriple& q) const { return Derived(x + q.x, y + q.y, z + q.z); }
    Derived operator-(const FloatTriple& q) const { return Derived(x - q.x, y - q.y, z - q.z); }
    Derived operator*(float s) const { return Derived(x * s, y * s, z * s); }
    // Division by zero is not guarded: IEEE infinities or NaN.
    Derived operator/(const float& s) const { return Derived(x / s, y / s, z / s); }

    Derived& operator+=(const FloatTriple& q)
    {
        x += q.x;
        y += q.y;
        z += q.z;
        return Self();
    }
    Derived& operator-=(const FloatTriple& q)
    {
        x -= q.x;
        y -= q.y;
        z -= q.z;
        return Self();
    }
    Derived& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return Self();
    }
    Derived& operator/=(const float& s)
    {
        x /= s;
        y /= s;
        z /= s;
        return Self();
    }

    // Sign bit of every coordinate flipped (0 becomes -0).
    Derived GetNegated() const { return Derived(-x, -y, -z); }
    Derived operator-() const { return GetNegated(); }

    // Clears the sign bit of every coordinate.
    void MakeAbsolute()
    {
        x = std::fabs(x);
        y = std::fabs(y);
        z = std::fabs(z);
    }

    // this = a - b
    void SetFromPoints(const FloatTriple& a, const FloatTriple& b)
    {
        x = a.x - b.x;
        y = a.y - b.y;
        z = a.z - b.z;
    }

    // Accumulated in double precision.
    double DotProduct(const FloatTriple& q) const
    {
        return static_cast<double>(x) * q.x + static_cast<double>(y) * q.y + static_cast<double>(z) * q.z;
    }

    Derived CrossProduct(const FloatTriple& q) const
    {
        return Derived(y * q.z - z * q.y, z * q.x - x * q.z, x * q.y - y * q.x);
    }

    // this = a x b
    void SetCrossProduct(const FloatTriple& a, const FloatTriple& b)
    {
        const float cx = a.y * b.z - a.z * b.y;
        const float cy = a.z * b.x - a.x * b.z;
        const float cz = a.x * b.y - a.y * b.x;
        x = cx;
        y = cy;
        z = cz;
    }

    // Squares summed in single precision, root taken in double, rounded to float.
    float Length() const
    {
        const float sum = x * x + y * y + z * z;
        return RoundToFloat(std::sqrt(static_cast<double>(sum)));
    }

    // A zero vector stays zero; NaN stays NaN.
    void Normalize()
    {
        const float length = Length();
        const float factor = length == 0.0f ? 0.0f : RoundToFloat(1.0 / static_cast<double>(length));
        x *= factor;
        y *= factor;
        z *= factor;
    }

    // Distance strictly below the tolerance.
    bool IsNear(const FloatTriple& q, double tolerance) const
    {
        return static_cast<double>(DistanceTo(q)) < tolerance;
    }

    // Per coordinate, strictly closer than the float epsilon.
    bool operator==(const FloatTriple& q) const
    {
        return std::fabs(x - q.x) < kFloatEqualityTolerance && std::fabs(y - q.y) < kFloatEqualityTolerance &&
               std::fabs(z - q.z) < kFloatEqualityTolerance;
    }
    // Some coordinate strictly farther than the float epsilon: at exactly the epsilon
    // two values are neither equal nor unequal.
    bool operator!=(const FloatTriple& q) const
    {
        return std::fabs(x - q.x) > kFloatEqualityTolerance || std::fabs(y - q.y) > kFloatEqualityTolerance ||
               std::fabs(z - q.z) > kFloatEqualityTolerance;
    }

    // Ordering used to sort coinciding points next to each other: x and y within the
    // float epsilon count as equal, z is compared exactly.
    bool operator>(const FloatTriple& q) const
    {
        if (std::fabs(q.x - x) > kFloatEqualityTolerance)
            return x > q.x;
        if (std::fabs(q.y - y) > kFloatEqualityTolerance)
            return y > q.y;
        return z > q.z;
    }

    // "x y z", each with 6 significant digits.
    QString ToString() const;

    // The point transformed by m, divided by the homogeneous weight (0 when w is 0).
    Derived Transform(const Matrix& m) const;

    float DistanceTo(const FloatTriple& q) const
    {
        const float dx = x - q.x;
        const float dy = y - q.y;
        const float dz = z - q.z;
        const float sum = dx * dx + dy * dy + dz * dz;
        return RoundToFloat(std::sqrt(static_cast<double>(sum)));
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

template <class Derived> inline Derived operator*(float s, const PointBase<Derived>& p)
{
    return p * s;
}

// Length of p - q (squares summed in float, root in double, rounded to float).
inline float GetDistance(const FloatTriple& p, const FloatTriple& q)
{
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    const float dz = p.z - q.z;
    const float sum = dx * dx + dy * dy + dz * dz;
    return RoundToFloat(std::sqrt(static_cast<double>(sum)));
}

} // namespace Math
} // namespace Mivo
