#include "measurements/pointtopointmeasurement.h"

namespace Mivo {
namespace Measurements {

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPointMeasurement::~PointToPointMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
