/*
 * Measures the overlap of the incisors along y, using the angle measurement's record and the
 * IncisorOverlap helpers for the value, the entry of points and the drawing. The class itself
 * supplies the axis, the copy and the undo command, which the helper asks for through a callback.
 * GetValue and Draw pass on the same record and axis, so both must keep using the one constant.
 */
#include "measurements/overjetmeasurement.h"
#include "measurements/recordcommand.h"

#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/vector.h"
#include "measurements/historycommandoverjetmeasurement.h"
#include "measurements/incisoroverlap.h"

namespace Mivo {
namespace Measurements {

namespace {

const Math::Vector kOverjetAxis(0.0f, 1.0f, 0.0f);

} // namespace

OverjetMeasurement::OverjetMeasurement(Geometry::Geometry* geometry) : AngleMeasurement(geometry) {}

OverjetMeasurement::OverjetMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : AngleMeasurement(geometry, name_)
{
}

OverjetMeasurement::OverjetMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                       const Math::GeometryObjectPoint& first)
    : AngleMeasurement(geometry, name_)
{
    // Written straight into the record, not through AppendPoint, so this body records no undo
    // step. The flag has to go with the point to mark slot 0 as filled.
    data.points[0] = first;
    data.pointSet[0] = true;
}

OverjetMeasurement::~OverjetMeasurement() = default;

std::wstring OverjetMeasurement::GetLabel() const
{
    return Measurement::GetLabel();
}

std::wstring OverjetMeasurement::GetValueText() const
{
    return Measurement::GetValueText();
}

float OverjetMeasurement::GetValue() const
{
    return IncisorOverlap::Value(*this, data, kOverjetAxis);
}

bool OverjetMeasurement::GetPoint(int index, Math::Point& point) const
{
    // The range test comes first, so index 2 gives false without asking the base and leaves point
    // untouched.
    return index >= 0 && index <= 1 && Measurement::GetPoint(index, point);
}

Measurement* OverjetMeasurement::Clone() const
{
    return new (std::nothrow) OverjetMeasurement(*this);
}

bool OverjetMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The lambda lets the helper have this class's own undo command recorded at the moment it
    // chooses. It captures this, so it must not be kept longer than the measurement lives.
    return IncisorOverlap::AppendPoint(*this, point, set,
                                       [this](History::HistorySet* s) { RecordSnapshot(s); });
}

void OverjetMeasurement::Draw(bool current)
{
    IncisorOverlap::Draw(*this, data, current, kOverjetAxis);
}

void OverjetMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandOverjetMeasurement(
                           set, 0, geometry, this, nullptr));
}

} // namespace Measurements
} // namespace Mivo
