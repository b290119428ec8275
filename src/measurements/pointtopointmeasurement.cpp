/*
 * Holds two picked points and gives the straight distance between their world positions,
 * optionally after both are projected on a plane. Each method that changes the points or flags
 * takes its undo record first, while the old state is still there. SetPointObjects and
 * SetObjectCodes record only into a set they are given, while ClearFlags and ResetPoints go
 * through RecordMeasurement, which makes an undo step of its own without one.
 */
#include "measurements/pointtopointmeasurement.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/historycommandpointtopointmeasurement.h"

namespace Mivo {
namespace Measurements {

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

PointToPointMeasurement::~PointToPointMeasurement() = default;

float PointToPointMeasurement::GetValue() const
{
    if (!HasBothPoints())
        return 0.0f;
    Math::Point w1 = WorldPosition(data.points[0]);
    Math::Point w2 = WorldPosition(data.points[1]);
    Math::Plane plane;
    // Without a selector plane the plain distance is given, even with projected set. For world
    // points (0,0,0) and (3,4,12) that is 13; projected on the plane z = 0 it is 5.
    if (projected && GetSelectorPlane(plane)) {
        w1 = plane.ProjectPointOnPlane(w1);
        w2 = plane.ProjectPointOnPlane(w2);
    }
    const double dx = static_cast<double>(w1.x) - w2.x;
    const double dy = static_cast<double>(w1.y) - w2.y;
    const double dz = static_cast<double>(w1.z) - w2.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool PointToPointMeasurement::GetLocalPoint(int index, Math::Point& point) const
{
    // Gives the stored coordinates, not the world position that GetValue uses. On false, point is
    // left untouched.
    if (index < 0 || index > 1 || !data.pointSet[index] || !geometry)
        return false;
    point = data.points[index].point;
    return true;
}

Measurement* PointToPointMeasurement::Clone() const
{
    return new (std::nothrow) PointToPointMeasurement(*this);
}

Math::GeometryObjectPoint* PointToPointMeasurement::StoredPoint(int index, bool** set)
{
    if (index < 0 || index > 1)
        return nullptr;
    *set = &data.pointSet[index];
    return &data.points[index];
}

void PointToPointMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandPointToPointMeasurement(
                           set, 0, geometry, this, nullptr));
}

void PointToPointMeasurement::SetPointObjects(int32_t first, int32_t second, History::HistorySet* set)
{
    // Without a set the old points are lost to undo, so a caller that needs them back must pass
    // one.
    if (set)
        set->Add(new History::Measurements::HistoryCommandPointToPointMeasurement(set, 0, geometry, this,
                                                                                  nullptr));
    const int32_t codes[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        data.points[i].typeCode = codes[i];
        data.points[i].point = Math::Point(0.0f, 0.0f, 0.0f);
        data.points[i].faceIndex = 0;
        // With both flags cleared GetValue gives 0 until the points are picked again.
        data.pointSet[i] = false;
    }
}

void PointToPointMeasurement::SetObjectCodes(int32_t first, int32_t second, History::HistorySet* set)
{
    if (set)
        RecordSnapshot(set);
    data.points[0].typeCode = first;
    data.points[1].typeCode = second;
    // A face or vertex index counts within one object, so it cannot be carried over to the new
    // one.
    data.points[0].faceIndex = 0;
    data.points[1].faceIndex = 0;
}

namespace {

// Adds the measurement's record to set, or commits it as an undo step of its own.
void RecordMeasurement(PointToPointMeasurement* measurement, Geometry::Geometry* geometry,
                       History::HistorySet* set)
{
    // The set must exist before the command, which takes it as an argument. If this allocation
    // fails nothing is recorded, yet the caller's change still goes ahead.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Measurements::HistoryCommandPointToPointMeasurement(
            target, 0, geometry, measurement, nullptr));
    // Only a set made here is committed; one passed in is left to the caller, who can add more to
    // the same undo step.
    if (own)
        History::HistoryManager::Instance().AddSet(own);
}

} // namespace

void PointToPointMeasurement::ClearFlags(History::HistorySet* set)
{
    RecordMeasurement(this, geometry, set);
    // Only the two flags change; the points and their set marks stay, so the value can still be
    // asked for.
    visible = false;
    unavailable = false;
    if (geometry) {
        geometry->Changed2();
        geometry->Modified();
    }
}

void PointToPointMeasurement::ResetPoints(History::HistorySet* set)
{
    // With nothing set there is nothing to undo, so no empty step is recorded and no change is
    // reported.
    if (!data.pointSet[0] && !data.pointSet[1])
        return;
    RecordMeasurement(this, geometry, set);
    for (Math::GeometryObjectPoint& point : data.points) {
        point.point = Math::Point(0.0f, 0.0f, 0.0f);
        point.faceIndex = 0;
    }
    data.pointSet[0] = false;
    data.pointSet[1] = false;
    if (geometry) {
        geometry->Changed2();
        geometry->Modified();
    }
}

} // namespace Measurements
} // namespace Mivo
