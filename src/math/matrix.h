#pragma once

namespace Mivo {
namespace Math {

class Point;
class Vector;

// A 4x4 placement of doubles, column by column as OpenGL takes it: the element in row r
// and column c is m[4 * c + r]; m[12], m[13], m[14] hold the translation. Builders
// multiply on the right, as the OpenGL matrix calls do.
class Matrix
{
public:
    // The identity.
    Matrix();
    explicit Matrix(const double elements[16]);

    void SetIdentity();

    // Exact comparison of all sixteen elements; a NaN element makes matrices unequal.
    bool operator==(const Matrix& other) const;
    bool operator!=(const Matrix& other) const;

    Matrix& operator+=(const Matrix& other);
    // All sixteen elements, m[15] included.
    Matrix& operator*=(float s);

    // this = this * other (other applied first).
    void Multiply(const Matrix& other);

    // Inverts in place. Returns false and leaves the matrix untouched when the absolute
    // determinant is below 1e-10 or not a finite number.
    bool Invert();

    // this = this * R(axis, degrees), right-handed.
    void RotateX(float degrees);
    void RotateY(float degrees);
    void RotateZ(float degrees);
    // this = this * diag(x, y, z, 1)
    void Scale(float x, float y, float z);
    // this = this * T(x, y, z)
    void Translate(float x, float y, float z);

    // Pure rotation mapping v to (c.v, a.v, b.v) with c = a x b, after normalising a, b, c.
    void SetFromAxes(const Vector& a, const Vector& b);

    // Angles in degrees (X, Y, Z) such that identity * Rz(Z) * Ry(Y) * Rx(X) rebuilds a
    // pure rotation.
    void GetRotationAngles(Point& out) const;
    Point GetTranslation() const;
    // Lengths of the three axis columns.
    void GetScale(float& sx, float& sy, float& sz) const;

    double& operator[](int index) { return m[index]; }
    double operator[](int index) const { return m[index]; }
    const double* Data() const { return m; }
    double* Data() { return m; }

    double m[16];
};

static_assert(sizeof(double) == 8, "Matrix elements are 64-bit floats");

} // namespace Math
} // namespace Mivo
