#pragma once

#include <functional>

#include "measurements/anglemeasurement.h"

namespace Mivo {
namespace Math {
class Vector;
}
namespace Measurements {

// What the overbite and the overjet share: both measure along one axis from their second
// point to their third, after their first point has placed a side section.
namespace IncisorOverlap {

// Distance of the third point from the plane through the second with the axis as normal;
// 0 until all three points are set.
float Value(const Measurement& measurement, const AngleMeasurement::Data& data, const Math::Vector& axis);

// Sets the next point; record puts the measurement's own undo snapshot into a set.
bool AppendPoint(AngleMeasurement& measurement, const Math::GeometryObjectPoint& point, History::HistorySet* set,
                 const std::function<void(History::HistorySet*)>& record);

void Draw(const Measurement& measurement, const AngleMeasurement::Data& data, bool current,
          const Math::Vector& axis);

} // namespace IncisorOverlap
} // namespace Measurements
} // namespace Mivo
