#include "measurements/segmentareameasurement.h"

namespace Mivo {
namespace Measurements {

SegmentAreaMeasurement::SegmentAreaMeasurement(Geometry::Geometry* geometry) : SegmentMeasurement(geometry) {}

SegmentAreaMeasurement::SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : SegmentMeasurement(geometry, name_)
{
}

SegmentAreaMeasurement::~SegmentAreaMeasurement() = default;

} // namespace Measurements
} // namespace Mivo
