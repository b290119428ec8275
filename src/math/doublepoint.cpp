/*
 * Carries a double point through a 4x4 matrix as (x, y, z, 1), with the translation in elements 12
 * to 14. The member does the arithmetic, and the free overloads forward to it.
 */
#include "math/doublepoint.h"

#include "math/floatrounding.h"
#include "math/matrix.h"

namespace Mivo {
namespace Math {

DoublePoint DoublePoint::TransformDoublePoint(const Matrix& matrix) const
{
    const double* m = matrix.m;
    // Each sum is passed through single precision, as the float points are.
    const float tx = RoundToFloat(m[0] * x + m[4] * y + m[8] * z + m[12]);
    const float ty = RoundToFloat(m[1] * x + m[5] * y + m[9] * z + m[13]);
    const float tz = RoundToFloat(m[2] * x + m[6] * y + m[10] * z + m[14]);
    const float w = RoundToFloat(m[3] * x + m[7] * y + m[11] * z + m[15]);
    // Sums (4, 6, 8) with w = 2 give (2, 3, 4); with w = 0, finite sums collapse to the origin
    // instead of becoming infinite.
    const double f = w != 0.0f ? 1.0 / static_cast<double>(w) : 0.0;
    return DoublePoint(static_cast<double>(tx) * f, static_cast<double>(ty) * f, static_cast<double>(tz) * f);
}

DoublePoint TransformDoublePoint(const DoublePoint& p, const Matrix& m)
{
    return p.TransformDoublePoint(m);
}

DoublePoint TransformDoublePoint(const Matrix& m, const DoublePoint& p)
{
    return p.TransformDoublePoint(m);
}

} // namespace Math
} // namespace Mivo
