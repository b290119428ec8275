#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// An angle between the lines from a middle point to two end points.
class AngleMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        Math::GeometryObjectPoint points[3];
        bool pointSet[3] = {false, false, false};
        uint8_t flags[2] = {1, 0};
        Geometry::ColorRGBA colour;
    };

    explicit AngleMeasurement(Geometry::Geometry* geometry);
    AngleMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~AngleMeasurement() override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
