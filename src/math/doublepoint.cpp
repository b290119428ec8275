#include "math/doublepoint.h"

#include "math/matrix.h"

namespace Mivo {
namespace Math {

DoublePoint DoublePoint::TransformDoublePoint(const Matrix& matrix) const
{
    const double* m = matrix.m;
    // Each sum is passed through single precision, as the float points are.
    const double tx = static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]);
    const double ty = static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]);
    const double tz = static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14]);
    const double w = static_cast<float>(m[3] * x + m[7] * y + m[11] * z + m[15]);
    const double f = w != 0.0 ? 1.0 / w : 0.0;
    return DoublePoint(tx * f, ty * f, tz * f);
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
