#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// The distance of a picked point from the line of a point-to-point tooth measurement of the
// same scene, named by its tooth-measurement id.
class PointToPTPMeasurement : public Measurement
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
        // The tooth-measurement id of the point-to-point measurement that gives the line.
        int32_t argument = 0;
    };

    explicit PointToPTPMeasurement(Geometry::Geometry* geometry);
    PointToPTPMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // Measured against the tooth measurement of the id partner.
    PointToPTPMeasurement(Geometry::Geometry* geometry, int32_t partner);
    ~PointToPTPMeasurement() override;

    // Distance of the point from the line; 0 while the point or the line is missing. Asking
    // creates the referenced tooth measurement when the scene has none yet.
    float GetValue() const override;
    // The point is no place of a line: never given out.
    bool GetPoint(int, Math::Point&) const override { return false; }
    // Unsets the point; its position stays.
    void SetUnavailable(History::HistorySet* set) override;
    int GetPointCount() const override { return 1; }
    Measurement* Clone() const override;
    // Stores the point, replacing any point set; one undo step (or into set).
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    void Draw(bool current) override;

    // The line's two world points; false when the referenced measurement is no
    // point-to-point measurement or lacks a point.
    bool GetLine(Math::Point& a, Math::Point& b) const;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;
};

} // namespace Measurements
} // namespace Mivo
