#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// One picked reference point.
class ReferencePointMeasurement : public Measurement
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
        int32_t kind = 0;
    };

    explicit ReferencePointMeasurement(Geometry::Geometry* geometry);
    ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // A tooth measurement of the jaw code kind (2 upper, 3 lower).
    ReferencePointMeasurement(Geometry::Geometry* geometry, int32_t kind);
    ~ReferencePointMeasurement() override;
    // Its one point, while unset.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
