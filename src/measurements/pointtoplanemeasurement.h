#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Math {
class Plane;
}
namespace Measurements {

class CustomPlane;

// The distance of a picked point from one of the scene's custom planes. It keeps a copy of
// the plane, so that its value survives the plane's deletion; it then draws a patch of the
// plane itself.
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
        // The reference plane (a plane of the scene's list, not owned; null without one; used
        // only while the scene still holds it) and the copy a, b, c, d of it, refreshed while
        // the plane exists.
        CustomPlane* plane = nullptr;
        double coefficients[4] = {0.0, 0.0, 0.0, 0.0};
    };

    explicit PointToPlaneMeasurement(Geometry::Geometry* geometry);
    PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // Stores the point and keeps the plane with a copy of it.
    PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name,
                            const Math::GeometryObjectPoint& point, CustomPlane* plane);
    ~PointToPlaneMeasurement() override;

    // Distance of the point's world position from the plane (its copy once it is gone); an
    // unset point is measured at its stored position.
    float GetValue() const override;
    int GetPointCount() const override { return 1; }
    Measurement* Clone() const override;
    // Its one point, while unset; the previous record goes into set or, without one, alone
    // into the history.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    void Draw(bool current) override;

    // The plane copy as a plane record.
    Math::Plane GetPlaneCopy() const;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;

private:
    void RefreshCopy();
};

} // namespace Measurements
} // namespace Mivo
