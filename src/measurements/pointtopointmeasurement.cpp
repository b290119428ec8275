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

bool PointToPointMeasurement::IsDefined() const
{
    return (data.pointSet[0] && data.pointSet[1]) || unavailable;
}

} // namespace Measurements
} // namespace Mivo
