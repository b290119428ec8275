#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

SegmentMeasurement::SegmentMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

SegmentMeasurement::SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

SegmentMeasurement::~SegmentMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
