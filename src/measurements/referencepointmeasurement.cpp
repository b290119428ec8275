#include "measurements/referencepointmeasurement.h"

namespace Mivo {
namespace Measurements {

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

ReferencePointMeasurement::ReferencePointMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

ReferencePointMeasurement::~ReferencePointMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
