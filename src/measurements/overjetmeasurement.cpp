#include "measurements/overjetmeasurement.h"

namespace Mivo {
namespace Measurements {

OverjetMeasurement::OverjetMeasurement(Geometry::Geometry* geometry) : AngleMeasurement(geometry) {}

OverjetMeasurement::OverjetMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : AngleMeasurement(geometry, name_)
{
}

OverjetMeasurement::~OverjetMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
