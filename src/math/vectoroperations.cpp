/*
 * Small stateless helpers on points and vectors.
 */
#include "math/vectoroperations.h"

#include <cmath>

namespace Mivo {
namespace Utils {

// Dropping the signs makes the operand order irrelevant: the x and y axes give (0, 0, 1) either
// way round.
Math::Vector AbsoluteCrossProduct(const Math::Vector& a, const Math::Vector& b)
{
    Math::Vector result = a.CrossProduct(b);
    result.MakeAbsolute();
    return result;
}

void FlipXZ(Math::Point& point)
{
    // Negating two coordinates is a half turn about the y axis, so handedness is kept.
    point.x = -point.x;
    point.z = -point.z;
}

Math::Point4 OffsetPoint4(const Math::Point& point, const Math::Vector& offset)
{
    Math::Point4 result;
    result.x = point.x + offset.x;
    result.y = point.y + offset.y;
    result.z = point.z + offset.z;
    result.w = 1.0f;
    return result;
}

float GetPointDistance(const Math::Point& a, const Math::Point& b)
{
    // Widened before subtracting, unlike PointBase::DistanceTo, so the two can differ in the last
    // digits; squares too large for a float also still fit.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

} // namespace Utils
} // namespace Mivo
