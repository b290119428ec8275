/*
 * Measures an overbite between two points by handing value, picking and drawing to the
 * IncisorOverlap functions. The class adds the z axis, its own undo command and the limit to two
 * points, while the point storage comes from AngleMeasurement.
 */
#include "measurements/overbitemeasurement.h"
#include "measurements/recordcommand.h"

#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/vector.h"
#include "measurements/historycommandoverbitemeasurement.h"
#include "measurements/incisoroverlap.h"

namespace Mivo {
namespace Measurements {

namespace {

// Value and Draw must get the same axis, or the drawing would not match the number.
const Math::Vector kAxis(0.0f, 0.0f, 1.0f);

} // namespace

OverbiteMeasurement::OverbiteMeasurement(Geometry::Geometry* geometry) : AngleMeasurement(geometry) {}

OverbiteMeasurement::OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : AngleMeasurement(geometry, name_)
{
}

OverbiteMeasurement::OverbiteMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                         const Math::GeometryObjectPoint& first)
    : AngleMeasurement(geometry, name_)
{
    // The flag has to be set with the point, since the point data alone does not mark it as
    // picked.
    data.points[0] = first;
    data.pointSet[0] = true;
}

OverbiteMeasurement::~OverbiteMeasurement() = default;

std::wstring OverbiteMeasurement::GetLabel() const
{
    // Names Measurement directly to step over AngleMeasurement's version, as GetValueText does.
    return Measurement::GetLabel();
}

std::wstring OverbiteMeasurement::GetValueText() const
{
    return Measurement::GetValueText();
}

float OverbiteMeasurement::GetValue() const
{
    return IncisorOverlap::Value(*this, data, kAxis);
}

bool OverbiteMeasurement::GetPoint(int index, Math::Point& point) const
{
    // Index 2 is refused although the inherited data comes from a three-point angle.
    return index >= 0 && index <= 1 && Measurement::GetPoint(index, point);
}

Measurement* OverbiteMeasurement::Clone() const
{
    return new (std::nothrow) OverbiteMeasurement(*this);
}

bool OverbiteMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The callback lets the shared picking code record a snapshot with this class's own command
    // type.
    return IncisorOverlap::AppendPoint(*this, point, set,
                                       [this](History::HistorySet* s) { RecordSnapshot(s); });
}

void OverbiteMeasurement::Draw(bool current)
{
    IncisorOverlap::Draw(*this, data, current, kAxis);
}

void OverbiteMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandOverbiteMeasurement(
                           set, 0, geometry, this, nullptr));
}

} // namespace Measurements
} // namespace Mivo
