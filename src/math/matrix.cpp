/*
 * Builds, combines, inverts and reads back 4x4 placements held in sixteen doubles, stored column
 * by column. The rotation, scale and translation builders rewrite the matrix in place as a product
 * with the new step on the right, so the step added last is the first to act on a point. Invert
 * works in a separate array and commits only on success. The readers take angles, translation and
 * axis lengths straight from the columns and narrow them to float.
 */
#include "math/matrix.h"

#include "math/floatrounding.h"
#include "math/point.h"
#include "math/vector.h"

#include <cmath>
#include <cstring>

namespace Mivo {
namespace Math {

namespace {
constexpr double kPi = 3.141592653589793;
// An absolute limit, so small scales count as singular: a uniform scale of 0.001 has determinant
// 1e-9 and inverts, while 0.0001 gives 1e-12 and is refused.
constexpr double kInvertDeterminantLimit = 1e-10;
// Below this the y rotation counts as +-90 degrees when reading the angles back.
constexpr double kGimbalLimit = 1.9073486328125e-6;
} // namespace

Matrix::Matrix()
{
    SetIdentity();
}

// The sixteen values must already be in column order, with the translation at indices 12 to 14.
Matrix::Matrix(const double elements[16])
{
    // The size comes from the member array m; the parameter is really a pointer, so its sizeof
    // would not cover the sixteen elements.
    std::memcpy(m, elements, sizeof(m));
}

void Matrix::SetIdentity()
{
    for (double& e : m)
        e = 0.0;
    m[0] = m[5] = m[10] = m[15] = 1.0;
}

// Compares with ==, not bytewise, so 0.0 and -0.0 count as equal.
bool Matrix::operator==(const Matrix& other) const
{
    for (int i = 0; i < 16; ++i)
        if (!(m[i] == other.m[i]))
            return false;
    return true;
}

bool Matrix::operator!=(const Matrix& other) const
{
    return !(*this == other);
}

// The bottom right element is summed too: adding two placements gives m[15] = 2, and multiplying
// by 0.5 afterwards turns the sum into their average.
Matrix& Matrix::operator+=(const Matrix& other)
{
    for (int i = 0; i < 16; ++i)
        m[i] += other.m[i];
    return *this;
}

Matrix& Matrix::operator*=(float s)
{
    for (double& e : m)
        e *= s;
    return *this;
}

void Matrix::Multiply(const Matrix& other)
{
    // The old left factor has to survive while m is overwritten, since each result element needs a
    // whole row of it.
    double a[16];
    std::memcpy(a, m, sizeof(a));
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            double sum = 0.0;
            for (int n = 0; n < 4; ++n)
                sum += a[4 * n + i] * other.m[4 * k + n];
            m[4 * k + i] = sum;
        }
    }
}

bool Matrix::Invert()
{
    // Collects the adjugate, the transposed cofactors, apart from m: later entries still read the
    // old elements, and a refusal must leave m as it was.
    double inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    // Expands along the first column, reusing the four cofactors already computed in inv[0],
    // inv[4], inv[8] and inv[12].
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // A matrix holding NaN or infinities has no usable inverse: refuse it rather than
    // fill the placement with NaNs and report success.
    if (!std::isfinite(det) || std::fabs(det) < kInvertDeterminantLimit)
        return false;
    // The determinant reads just four of the entries, so it can be finite while another one has
    // overflowed, for instance through a huge translation.
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(inv[i]))
            return false;

    const double factor = 1.0 / det;
    for (int i = 0; i < 16; ++i)
        m[i] = inv[i] * factor;
    return true;
}

// Mixes columns 1 and 2 and leaves column 0 and the translation alone, which is what a product
// with the rotation on the right comes to. Row 3 takes part, so the result also holds for a matrix
// with a projective bottom row.
void Matrix::RotateX(float degrees)
{
    const double angle = static_cast<double>(degrees) * kPi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int r = 0; r < 4; ++r) {
        // Both old values are read before either is overwritten, because each new column needs
        // both.
        const double c1 = m[4 + r];
        const double c2 = m[8 + r];
        m[4 + r] = c1 * c + c2 * s;
        m[8 + r] = c2 * c - c1 * s;
    }
}

void Matrix::RotateY(float degrees)
{
    const double angle = static_cast<double>(degrees) * kPi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int r = 0; r < 4; ++r) {
        const double c0 = m[r];
        const double c2 = m[8 + r];
        m[r] = c0 * c - c2 * s;
        m[8 + r] = c0 * s + c2 * c;
    }
}

// On the identity, 90 degrees turns column 0 into (0, 1, 0) and column 1 into (-1, 0, 0), up to
// rounding: the x axis goes to y.
void Matrix::RotateZ(float degrees)
{
    const double angle = static_cast<double>(degrees) * kPi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int r = 0; r < 4; ++r) {
        const double c0 = m[r];
        const double c1 = m[4 + r];
        m[r] = c0 * c + c1 * s;
        m[4 + r] = c1 * c - c0 * s;
    }
}

void Matrix::Scale(float x, float y, float z)
{
    for (int r = 0; r < 4; ++r) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}

// The offset is measured along the current axes, not the world's: after Scale(2, 2, 2) on the
// identity, Translate(1, 0, 0) puts 2 into m[12].
void Matrix::Translate(float x, float y, float z)
{
    const double dx = x;
    const double dy = y;
    const double dz = z;
    for (int r = 0; r < 4; ++r)
        m[12 + r] += dx * m[r] + dy * m[4 + r] + dz * m[8 + r];
}

// Writes c, a and b as rows 0, 1 and 2. The result is a rotation only when a and b are
// perpendicular, as normalising changes their lengths but not the angle between them. With a = (0,
// 1, 0) and b = (0, 0, 1), c is (1, 0, 0) and the matrix is the identity.
void Matrix::SetFromAxes(const Vector& a, const Vector& b)
{
    SetIdentity();
    Vector na = a;
    Vector nb = b;
    na.Normalize();
    nb.Normalize();
    Vector c = na.CrossProduct(nb);
    c.Normalize();
    m[0] = c.x;
    m[4] = c.y;
    m[8] = c.z;
    m[1] = na.x;
    m[5] = na.y;
    m[9] = na.z;
    m[2] = nb.x;
    m[6] = nb.y;
    m[10] = nb.z;
}

void Matrix::GetRotationAngles(Point& out) const
{
    // For a pure rotation column 0 is (cosZ cosY, sinZ cosY, -sinY), so h is the absolute cosine
    // of Y. As h is not negative, Y comes out between -90 and 90 degrees.
    const double h = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    double ax;
    double ay;
    double az;
    if (h > kGimbalLimit) {
        ax = std::atan2(m[6], m[10]);
        ay = std::atan2(-m[2], h);
        az = std::atan2(m[1], m[0]);
    } else {
        // With Y at +-90 degrees, X and Z turn about the same axis and only their combination is
        // defined. Z is set to 0 and X takes the whole turn, read from column 1 and 2 elements
        // that do not vanish with cosY.
        ax = std::atan2(-m[9], m[5]);
        ay = std::atan2(-m[2], h);
        az = 0.0;
    }
    out.x = static_cast<float>(ax * 180.0 / kPi);
    out.y = static_cast<float>(ay * 180.0 / kPi);
    out.z = static_cast<float>(az * 180.0 / kPi);
}

Point Matrix::GetTranslation() const
{
    return Point(static_cast<float>(m[12]), static_cast<float>(m[13]), static_cast<float>(m[14]));
}

// Lengths carry no sign, so mirroring is lost: Scale(-2, 1, 1) on the identity reads back as 2, 1,
// 1.
void Matrix::GetScale(float& sx, float& sy, float& sz) const
{
    float* out[3] = {&sx, &sy, &sz};
    for (int c = 0; c < 3; ++c) {
        const double* col = m + 4 * c;
        const float sum = RoundToFloat(col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
        *out[c] = RoundToFloat(std::sqrt(static_cast<double>(sum)));
    }
}

} // namespace Math
} // namespace Mivo
