#pragma once

namespace Mivo {
namespace Math {

class Matrix;

// A rotation as a quaternion; w is the scalar part.
class Quaternion
{
public:
    Quaternion() = default;
    Quaternion(double qx, double qy, double qz, double qw) : x(qx), y(qy), z(qz), w(qw) {}

    // The rotation of m (any scaling is dropped by rebuilding it from its angles).
    void SetFromMatrix(const Matrix& m);
    // Writes the rotation into out; the other elements are those of the identity.
    void ToMatrix(Matrix& out) const;
    // Interpolates from q1 (t = 0) to q2 (t = 1); the shorter arc is not forced.
    static Quaternion Slerp(const Quaternion& q1, const Quaternion& q2, double t);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};

} // namespace Math
} // namespace Mivo
