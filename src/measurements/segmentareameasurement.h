#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

// The area spanned by a chain of segments, kept in the segment measurement's record.
class SegmentAreaMeasurement : public SegmentMeasurement
{
public:
    explicit SegmentAreaMeasurement(Geometry::Geometry* geometry);
    SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~SegmentAreaMeasurement() override;
};

} // namespace Measurements
} // namespace Mivo
