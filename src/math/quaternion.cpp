/*
 * Converts between rotation matrices and quaternions and blends two quaternions. SetFromMatrix and
 * ToMatrix share one sign layout, in which element 4 minus element 1 is 4zw, so a sign changed in
 * one needs the matching change in the other. Nothing here normalises: ToMatrix and Slerp rely on
 * unit input.
 */
#include "math/quaternion.h"

#include "math/matrix.h"
#include "math/point.h"

#include <cmath>

namespace Mivo {
namespace Math {

void Quaternion::SetFromMatrix(const Matrix& m)
{
    Point angles;
    m.GetRotationAngles(angles);
    Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    const double* r = rotation.m;

    // The trace of a rotation is 4w² - 1. When it is not positive, w is at most 0.5 in size and
    // the largest diagonal entry picks the largest of x, y and z, which keeps the divisor s at
    // about 2 or more. A half turn about x has the diagonal 1, -1, -1, giving s = 4 and x = 1.
    const double trace = r[0] + r[5] + r[10];
    if (trace > 0.0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        w = s / 4.0;
        x = (r[9] - r[6]) / s;
        y = (r[2] - r[8]) / s;
        z = (r[4] - r[1]) / s;
    } else if (r[0] > r[5] && r[0] > r[10]) {
        const double s = 2.0 * std::sqrt(1.0 + r[0] - r[5] - r[10]);
        x = s / 4.0;
        y = (r[4] + r[1]) / s;
        z = (r[2] + r[8]) / s;
        w = (r[9] - r[6]) / s;
    } else if (r[5] > r[10]) {
        const double s = 2.0 * std::sqrt(1.0 + r[5] - r[0] - r[10]);
        y = s / 4.0;
        x = (r[4] + r[1]) / s;
        z = (r[9] + r[6]) / s;
        w = (r[2] - r[8]) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + r[10] - r[0] - r[5]);
        z = s / 4.0;
        x = (r[2] + r[8]) / s;
        y = (r[9] + r[6]) / s;
        w = (r[4] - r[1]) / s;
    }
}

void Quaternion::ToMatrix(Matrix& out) const
{
    out.SetIdentity();
    double* m = out.m;
    m[0] = 1.0 - 2.0 * y * y - 2.0 * z * z;
    m[1] = 2.0 * x * y - 2.0 * z * w;
    m[2] = 2.0 * x * z + 2.0 * y * w;
    m[4] = 2.0 * x * y + 2.0 * z * w;
    m[5] = 1.0 - 2.0 * x * x - 2.0 * z * z;
    m[6] = 2.0 * y * z - 2.0 * x * w;
    m[8] = 2.0 * x * z - 2.0 * y * w;
    m[9] = 2.0 * y * z + 2.0 * x * w;
    m[10] = 1.0 - 2.0 * x * x - 2.0 * y * y;
}

Quaternion Quaternion::Slerp(const Quaternion& q1, const Quaternion& q2, double t)
{
    const double d = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    // Beyond 1 in size acos gives NaN, and at exactly 1 the divisor s below would be 0.
    if (std::fabs(d) >= 1.0)
        return q1;
    const double theta = std::acos(d);
    const double s = std::sqrt(1.0 - d * d);
    if (std::fabs(s) < 0.001)
        return Quaternion(0.5 * q1.x + 0.5 * q2.x, 0.5 * q1.y + 0.5 * q2.y, 0.5 * q1.z + 0.5 * q2.z,
                          0.5 * q1.w + 0.5 * q2.w);
    // s equals sin(theta); for d = 0 and t = 0.5 both weights are about 0.707.
    const double f1 = std::sin((1.0 - t) * theta) / s;
    const double f2 = std::sin(t * theta) / s;
    return Quaternion(f1 * q1.x + f2 * q2.x, f1 * q1.y + f2 * q2.y, f1 * q1.z + f2 * q2.z,
                      f1 * q1.w + f2 * q2.w);
}

} // namespace Math
} // namespace Mivo
