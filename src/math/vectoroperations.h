#pragma once
// Small operations on points and vectors. They sit beside the point records they work on and
// keep the Utils namespace the rest of the program calls them by.
#include "math/point.h"
#include "math/point4.h"
#include "math/vector.h"

namespace Mivo {
namespace Utils {

// a x b with every component replaced by its absolute value.
Math::Vector AbsoluteCrossProduct(const Math::Vector& a, const Math::Vector& b);
// x and z change sign, y stays: a half turn about the y axis.
void FlipXZ(Math::Point& point);
// (x + dx, y + dy, z + dz, 1).
Math::Point4 OffsetPoint4(const Math::Point& point, const Math::Vector& offset);
// Squared differences summed in double precision, square root, rounded to float.
float GetPointDistance(const Math::Point& a, const Math::Point& b);

} // namespace Utils
} // namespace Mivo
