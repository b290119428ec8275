#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// The distance between two picked points.
class PointToPointMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        Math::GeometryObjectPoint points[2];
        bool pointSet[2] = {false, false};
        float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        Geometry::ColorRGBA colour;
        // 1 a free measurement; 2 and 3 a tooth measurement of the upper or lower jaw, 0 any
        // other tooth measurement.
        int32_t kind = 1;
    };

    explicit PointToPointMeasurement(Geometry::Geometry* geometry);
    PointToPointMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~PointToPointMeasurement() override;

    // Both points set, or the tooth marked missing.
    bool IsDefined() const override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
