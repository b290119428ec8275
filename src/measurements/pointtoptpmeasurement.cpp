#include "measurements/pointtoptpmeasurement.h"

namespace Mivo {
namespace Measurements {

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry, int32_t partner)
    : Measurement(geometry)
{
    data.argument = partner;
}

PointToPTPMeasurement::~PointToPTPMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
