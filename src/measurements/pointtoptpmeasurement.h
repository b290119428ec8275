#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// The distance of a picked point from the line of a partner tooth measurement.
class PointToPTPMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        Math::GeometryObjectPoint point;
        bool pointSet = false;
        uint8_t flags[2] = {1, 0};
        Geometry::ColorRGBA colour;
        // The value the measurement is taken against (its int argument).
        int32_t argument = 0;
    };

    explicit PointToPTPMeasurement(Geometry::Geometry* geometry);
    PointToPTPMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // Measured against the tooth measurement of the id partner.
    PointToPTPMeasurement(Geometry::Geometry* geometry, int32_t partner);
    ~PointToPTPMeasurement() override;
    // Its one point, while unset.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
