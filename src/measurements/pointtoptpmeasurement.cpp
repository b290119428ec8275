#include "measurements/pointtoptpmeasurement.h"

namespace Mivo {
namespace Measurements {

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPTPMeasurement::~PointToPTPMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
