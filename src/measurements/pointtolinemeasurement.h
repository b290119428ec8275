#pragma once

#include <cstdint>
#include <string>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

// The distance of a picked point from the line through two further picked points; a tooth
// measurement.
class PointToLineMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        Math::GeometryObjectPoint points[3];
        bool pointSet[3] = {false, false, false};
        Geometry::ColorRGBA colour;
        // 2 and 3 a tooth measurement of the upper or lower jaw, 0 any other.
        int32_t kind = 0;
    };

    explicit PointToLineMeasurement(Geometry::Geometry* geometry);
    PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name, int32_t kind);
    // A tooth measurement of the jaw code kind (2 upper, 3 lower, 0 neither).
    PointToLineMeasurement(Geometry::Geometry* geometry, int32_t kind);
    ~PointToLineMeasurement() override;

    // All three points set, or the tooth marked missing.
    bool IsComplete() const override;
    // The first unset of its three points.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;
};

} // namespace Measurements
} // namespace Mivo
