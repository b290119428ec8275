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

    // All three points set.
    bool AreAllPointsSet() const;
    // The angle at point 1 between the directions to points 0 and 2, in degrees 0..180;
    // 0 until all three points are set.
    float GetValue() const override;
    // Fills the next free point (point 0, then 1, then 2; after three it starts again at
    // point 0) without an undo record, then tells the scene if there is one. Always true.
    bool AppendPoint(const Math::GeometryObjectPoint& point);
    // The next free point while not all three are set.
    bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    Data data;

private:
    void NotifyPointsChanged();
};

} // namespace Measurements
} // namespace Mivo
