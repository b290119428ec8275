#include "measurements/pointtolinemeasurement.h"

namespace Mivo {
namespace Measurements {

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                               int32_t kind)
    : Measurement(geometry)
{
    name = name_;
    data.kind = kind;
}

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

PointToLineMeasurement::~PointToLineMeasurement() = default;

bool PointToLineMeasurement::IsComplete() const
{
    return (data.pointSet[0] && data.pointSet[1] && data.pointSet[2]) || unavailable;
}

} // namespace Measurements
} // namespace Mivo
