#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace History {
class HistorySet;
}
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
    // A tooth measurement of the jaw code kind (2 upper, 3 lower, 0 neither).
    PointToPointMeasurement(Geometry::Geometry* geometry, int32_t kind);
    ~PointToPointMeasurement() override;

    std::wstring GetUnit() const override { return L"mm"; }
    // Distance of the two points' world positions, projected on the selector's plane while
    // the projected flag is set; 0 until both points are set.
    float GetValue() const override;
    bool GetLocalPoint(int index, Math::Point& point) const override;
    int GetPointCount() const override { return 2; }
    Measurement* Clone() const override;
    int32_t GetSelector() const override { return data.kind; }
    bool HasBothPoints() const { return data.pointSet[0] && data.pointSet[1]; }
    bool HasNoPoints() const { return !data.pointSet[0] && !data.pointSet[1]; }
    // Binds the two points to the objects first and second and forgets where they were
    // picked; the previous record goes into set (kind 0) when one is given.
    void SetPointObjects(int32_t first, int32_t second, History::HistorySet* set);
    // Puts the two points on the objects first and second with face or vertex index 0; the
    // positions and set flags stay. The previous record goes into set when one is given (no
    // record otherwise); no notification.
    void SetObjectCodes(int32_t first, int32_t second, History::HistorySet* set);
    void ClearFlags(History::HistorySet* set) override;
    // The points keep the objects they are bound to.
    void ResetPoints(History::HistorySet* set) override;
    // The first point while none or both are set (a third point starts again), else the
    // second; clears the unavailable mark. Always true.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    void Draw(bool current) override;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;
};

} // namespace Measurements
} // namespace Mivo
