#pragma once

#include <string>

#include "math/geometryobjectpoint.h"
#include "measurements/anglemeasurement.h"

namespace Mivo {
namespace Measurements {

// The vertical overlap of the incisors, kept in the angle measurement's record. The first
// point places a side section of the models; the value is the distance of the third point
// from the second along z.
class OverbiteMeasurement : public AngleMeasurement
{
public:
    explicit OverbiteMeasurement(Geometry::Geometry* geometry);
    OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name,
                        const Math::GeometryObjectPoint& first);
    ~OverbiteMeasurement() override;

    std::wstring GetLabel() const override;
    std::wstring GetValueText() const override;
    std::wstring GetUnit() const override { return L"mm"; }
    // |along the axis from the second point to the third|; 0 until all three are set.
    float GetValue() const override;
    // The first and second point only: the third is no place to look from.
    bool GetPoint(int index, Math::Point& point) const override;
    Measurement* Clone() const override;
    // The first point cuts the scene's objects by the side plane through it and turns the
    // view sideways, all in the same undo step; then the second point; every later point
    // replaces the third.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;
    void Draw(bool current) override;

protected:
    void RecordSnapshot(History::HistorySet* set) override;
};

} // namespace Measurements
} // namespace Mivo
