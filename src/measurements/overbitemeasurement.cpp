#include "measurements/overbitemeasurement.h"

namespace Mivo {
namespace Measurements {

OverbiteMeasurement::OverbiteMeasurement(Geometry::Geometry* geometry) : AngleMeasurement(geometry) {}

OverbiteMeasurement::OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : AngleMeasurement(geometry, name_)
{
}

OverbiteMeasurement::~OverbiteMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
