#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// The distance of a third picked point from the line through the first two; a tooth
// measurement. Nothing it does is recorded for undo.
class PointToLineMeasurement : public Measurement
{
public:
    // The record of the kind (with the name and the two flags of every measurement).
    struct Data
    {
        Math::GeometryObjectPoint points[3];
        bool pointSet[3] = {false, false, false};
        Geometry::ColorRGBA colour;
        // The projection-plane selector: 2 and 3 a tooth measurement of the upper or lower
        // jaw, 0 any other.
        int32_t kind = 0;
    };

    explicit PointToLineMeasurement(Geometry::Geometry* geometry);
    PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name, int32_t kind);
    PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name,
                           const Math::GeometryObjectPoint& first, int32_t kind);
    // A tooth measurement of the jaw code kind (2 upper, 3 lower, 0 neither).
    PointToLineMeasurement(Geometry::Geometry* geometry, int32_t kind);
    ~PointToLineMeasurement() override;

    // All three points set, or the tooth marked missing.
    bool IsComplete() const override;
    // Distance of the third point from the line through the first two; 0 until all three
    // are set, and 0 for three points on one line.
    float GetValue() const override;
    int GetPointCount() const override { return 3; }
    int32_t GetSelector() const override { return data.kind; }
    // The first point while it is unset, or when all three are set (it starts again), else
    // the next free one; refused while the third is set without the second.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    Measurement* Clone() const override;
    void Draw(bool current) override;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
};

} // namespace Measurements
} // namespace Mivo
