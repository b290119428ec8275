#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

class CustomPlane;

// The angle between two of the scene's custom planes.
class PlaneToPlaneMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        uint8_t flags[2] = {1, 0};
        Geometry::ColorRGBA colour;
        // The two planes (planes of the scene's list, not owned; null without one) and the
        // coefficients a, b, c, d of each.
        CustomPlane* planes[2] = {nullptr, nullptr};
        double coefficients[2][4] = {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}};
    };

    explicit PlaneToPlaneMeasurement(Geometry::Geometry* geometry);
    PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~PlaneToPlaneMeasurement() override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
