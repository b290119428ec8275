#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// A chain of segments between picked points, measured along its length.
class SegmentMeasurement : public Measurement
{
public:
    // One segment of the chain: its two picked points and whether both are set.
    struct Entry
    {
        Math::GeometryObjectPoint start;
        Math::GeometryObjectPoint end;
        bool set = false;
    };

    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        std::vector<Entry> segments;
        uint8_t flags[3] = {1, 0, 0};
        Geometry::ColorRGBA colour;
    };

    explicit SegmentMeasurement(Geometry::Geometry* geometry);
    SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~SegmentMeasurement() override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
