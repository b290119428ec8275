#include "measurements/anglemeasurement.h"

namespace Mivo {
namespace Measurements {

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

AngleMeasurement::~AngleMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
