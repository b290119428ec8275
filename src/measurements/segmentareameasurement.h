#pragma once

#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

// The area of the scene's selected mesh object enclosed by a ring of picked points, kept
// in the segment measurement's record.
class SegmentAreaMeasurement : public SegmentMeasurement
{
public:
    explicit SegmentAreaMeasurement(Geometry::Geometry* geometry);
    SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    SegmentAreaMeasurement(Geometry::Geometry* geometry, const std::wstring& name,
                           const Math::GeometryObjectPoint& first, int32_t selector);
    ~SegmentAreaMeasurement() override;

    std::wstring GetUnit() const override { return L"mm^2"; }
    // The summed area of the selected object's faces that lie wholly on the negative side
    // of every plane through three consecutive ring points (stored positions, the ring
    // closed); 0 with fewer than three points or without a selected object.
    float GetValue() const override;
    Measurement* Clone() const override;

protected:
    void RecordSnapshot(History::HistorySet* set) override;
    bool ProjectsInDrawing() const override { return true; }
    float BehindAlpha() const override { return 0.5f; }
    bool ClosedRing() const override { return data.points.size() > 2; }
};

} // namespace Measurements
} // namespace Mivo
