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
    // One point of the chain and whether it has been picked.
    struct Entry
    {
        Math::GeometryObjectPoint point;
        bool picked = false;
    };

    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        std::vector<Entry> points;
        uint8_t flags[3] = {1, 0, 0};
        Geometry::ColorRGBA colour;
        // Every point of the chain has been picked.
        bool allFinished = false;
        int32_t kind = 1;
    };

    explicit SegmentMeasurement(Geometry::Geometry* geometry);
    SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~SegmentMeasurement() override;
    // Appends the point to the chain while it is open.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
