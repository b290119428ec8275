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

// The distance of a picked point from the active custom plane.
class PointToPlaneMeasurement : public Measurement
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
        // The reference plane (a plane of the scene's list, not owned; null without one) and
        // the coefficients a, b, c, d of the plane the value was taken against.
        CustomPlane* plane = nullptr;
        double coefficients[4] = {0.0, 0.0, 0.0, 0.0};
    };

    explicit PointToPlaneMeasurement(Geometry::Geometry* geometry);
    PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~PointToPlaneMeasurement() override;
    // Its one point, while unset.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
