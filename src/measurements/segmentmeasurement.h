#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// An open polyline through any number of picked points, measured along its length and
// optionally projected on a plane. The unavailable flag of the base serves this kind as
// its point-appended flag: set by the first appended point, it makes the measurement count
// as complete.
class SegmentMeasurement : public Measurement
{
public:
    // One point of the chain and whether it has been picked.
    struct Entry
    {
        Math::GeometryObjectPoint point;
        bool picked = false;
    };

    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        std::vector<Entry> points;
        uint8_t flags[3] = {1, 0, 0};
        Geometry::ColorRGBA colour;
        // The user has finished the chain: the scene's tool starts a new one for the next
        // pick.
        bool allFinished = false;
        // The projection-plane selector.
        int32_t kind = 1;
    };

    explicit SegmentMeasurement(Geometry::Geometry* geometry);
    SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // The first point as a picked entry (not counted as appended) and the selector.
    SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name, const Math::GeometryObjectPoint& first,
                       int32_t selector);
    ~SegmentMeasurement() override;

    // Length of the polyline, projected on the selector's plane while shown projected; 0
    // with fewer than two points.
    float GetValue() const override;
    // The point-appended flag.
    bool IsComplete() const override { return unavailable; }
    // Nothing once a point has been appended; else empties the list, undoably.
    void SetUnavailable(History::HistorySet* set) override;
    // A point on a hidden object can be hit too.
    int PickPoint(float x, float y, const Math::Matrix& toView, bool beginDrag) override;
    int GetPointCount() const override { return static_cast<int>(data.points.size()); }
    // Empties the list, undoably; the point-appended flag stays.
    void ClearPoints(History::HistorySet* set) override;
    int32_t GetSelector() const override { return data.kind; }
    Measurement* Clone() const override;
    // No undo record, no notification.
    void SetFinished(bool finished) { data.allFinished = finished; }
    bool IsFinished() const { return data.allFinished; }
    // Appends the point, finished or not; one undo step (or into set).
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    void Draw(bool current) override;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;
    // Whether the drawing shows projections on a found selector plane.
    virtual bool ProjectsInDrawing() const { return projected; }
    // Alpha of the faint pass.
    virtual float BehindAlpha() const;
    // Whether the second pass closes the ring.
    virtual bool ClosedRing() const { return false; }
};

} // namespace Measurements
} // namespace Mivo
