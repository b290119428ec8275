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

// The angle between two of the scene's custom planes, 0 to 90 degrees. It keeps a copy of
// each plane, so that its value survives a plane's deletion; it then draws that plane
// itself.
class PlaneToPlaneMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        uint8_t flags[2] = {1, 0};
        Geometry::ColorRGBA colour;
        // The two planes (planes of the scene's list, not owned; null without one; used only
        // while the scene still holds them) and the copies a, b, c, d of each, refreshed by
        // every value query while the plane exists.
        CustomPlane* planes[2] = {nullptr, nullptr};
        double coefficients[2][4] = {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}};
    };

    explicit PlaneToPlaneMeasurement(Geometry::Geometry* geometry);
    PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    // Keeps both planes and copies each one given.
    PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name, CustomPlane* first,
                            CustomPlane* second);
    ~PlaneToPlaneMeasurement() override;

    std::wstring GetUnit() const override { return L"deg"; }
    float GetValue() const override;
    // Marks it without an undo record: the set is ignored.
    void SetUnavailable(History::HistorySet* set) override;
    bool IsComplete() const override { return true; }
    bool GetPoint(int, Math::Point&) const override { return false; }
    int PickPoint(float, float, const Math::Matrix&, bool) override { return -1; }
    void SetPoint(int, const Math::GeometryObjectPoint&) override {}
    int GetPointCount() const override { return 1; }
    void ClearPoints(History::HistorySet*) override {}
    void ReplaceJawObjects(int32_t, int32_t, History::HistorySet*) override {}
    bool AppendPoint(const Math::GeometryObjectPoint&, History::HistorySet* = nullptr) override { return false; }
    Measurement* Clone() const override;
    void Draw(bool current) override;

    // The copy of plane 0 or 1 as a plane record.
    Math::Plane GetPlaneCopy(int index) const;
    // The four corners of the copied plane 0 or 1 within the scene's box scaled by 0.1.
    void GetPlaneQuad(int index, Math::Point corners[4]) const;

    Data data;

protected:
    void RecordSnapshot(History::HistorySet* set) override;

private:
    // Refreshes the copies of the planes the scene still holds.
    void RefreshCopies();
};

} // namespace Measurements
} // namespace Mivo
