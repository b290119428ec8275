#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// One picked point that reports where it lies in the scene's own frame and how far its
// object's transform has moved it; its value is 0, its information is in its text.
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
        // The projection-plane selector (2 and 3 for the tooth measurements of the upper and
        // lower jaw).
        int32_t kind = 0;
    };

    explicit ReferencePointMeasurement(Geometry::Geometry* geometry);
    ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // Stores the point and the selector.
    ReferencePointMeasurement(Geometry::Geometry* geometry, const std::wstring& name,
                              const Math::GeometryObjectPoint& point, int32_t kind);
    // A tooth measurement of the jaw code kind (2 upper, 3 lower).
    ReferencePointMeasurement(Geometry::Geometry* geometry, int32_t kind);
    ~ReferencePointMeasurement() override;

    // The name, then "\nX:", "\nY:" and "\nZ:" lines, each with its coordinate and offset.
    std::wstring GetValueText() const override;
    float GetValue() const override { return 0.0f; }
    int GetPointCount() const override { return 1; }
    int32_t GetSelector() const override { return data.kind; }
    Measurement* Clone() const override;
    // X, Y, Z in the scene's own frame (X = -x, Y = z, Z = -y) and the offsets the object's
    // transform adds; all 0 while the point is unset.
    void GetCoordinates(float& x, float& y, float& z, float& offsetX, float& offsetY, float& offsetZ) const;
    // The point, replacing any point set; one undo step (or into set).
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    void Draw(bool current) override;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;
};

} // namespace Measurements
} // namespace Mivo
