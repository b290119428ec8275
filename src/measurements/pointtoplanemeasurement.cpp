#include "measurements/pointtoplanemeasurement.h"

namespace Mivo {
namespace Measurements {

PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPlaneMeasurement::~PointToPlaneMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
