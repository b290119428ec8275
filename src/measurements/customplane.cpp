/*
 * Keeps a plane defined either by one point and two fixed directions (types 0 and 1) or by three
 * points (type 2), and lets it be picked, moved and given projection roles. GetPlanePoint hides
 * the difference by supplying three world points for every defined plane, and GetPlane builds on
 * it. Changes that can be undone follow one order: check the arguments, record the present state,
 * change the fields, notify the scene. Recording after the change would leave undo without the
 * former state.
 */
#include "measurements/customplane.h"
#include "measurements/recordcommand.h"

#include "geometry/geometry.h"
#include "math/matrix.h"

#include <new>

#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/pointpicking.h"

namespace Mivo {
namespace Measurements {

// The given position is stored, but its flag stays false, so the plane is undefined until a point
// is really set.
CustomPlane::CustomPlane(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point,
                         int planeType)
    : name(name), pointSet{false, false, false}, visible(true), measurementsProjectionPlane(false),
      maxillaProjectionPlane(false), mandibleProjectionPlane(false), geometry(geometry),
      planeType(planeType), trailingValues{0, 0}
{
    points[0].point = point;
}

CustomPlane::~CustomPlane() = default;

// A type other than 0, 1 or 2 is never defined, whatever points it holds.
bool CustomPlane::IsDefined() const
{
    if (planeType == 2)
        return pointSet[0] && pointSet[1] && pointSet[2];
    return (planeType == 0 || planeType == 1) && pointSet[0];
}

// Types 0 and 1 own just point 0, and points 1 and 2 are made by stepping one unit along two
// directions. With no rotation and point 0 at (2, 3, 4), type 0 gives (2, 4, 4) and (2, 3, 5), the
// plane x = 2; type 1 gives (3, 3, 4) and (2, 3, 5), the plane y = 3.
bool CustomPlane::GetPlanePoint(int i, Math::Point& out) const
{
    if (i < 0 || i > 2)
        return false;
    if (planeType == 2) {
        if (!pointSet[i])
            return false;
        out = WorldPointOf(geometry, points[i]);
        return true;
    }
    if (planeType != 0 && planeType != 1)
        return false;
    if (!pointSet[0])
        return false;
    const Math::Point p0 = WorldPointOf(geometry, points[0]);
    if (i == 0) {
        out = p0;
        return true;
    }
    Math::Point direction(0.0f, 0.0f, 1.0f);
    if (i == 1)
        direction = planeType == 0 ? Math::Point(0.0f, 1.0f, 0.0f) : Math::Point(1.0f, 0.0f, 0.0f);
    // The steps are turned with the scene rotation, so the plane keeps its direction relative to
    // the model.
    const Math::Point turned = direction.Transform(SceneRotation(geometry));
    out = Math::Point(p0.x + turned.x, p0.y + turned.y, p0.z + turned.z);
    return true;
}

void CustomPlane::Record(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow)
                           History::Measurements::HistoryCommandCustomPlane(set, 0, geometry, this, nullptr));
}

void CustomPlane::SetVisible(bool value)
{
    // An unchanged value returns before Record, so it leaves no undo step that does nothing.
    if (visible == value)
        return;
    Record(nullptr);
    visible = value;
    NotifyItemChanged(geometry);
}

void CustomPlane::SetName(const std::wstring& value)
{
    if (name == value)
        return;
    Record(nullptr);
    name = value;
    if (geometry) {
        geometry->Modified();
        geometry->Changed1();
    }
}

// Fills the next free slot and refuses when none is left; unlike an angle measurement, a full
// plane does not start again. The slot is found before recording, so a refused point adds nothing
// to the history.
bool CustomPlane::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    int index = -1;
    if (!pointSet[0])
        index = 0;
    else if (planeType == 2 && !pointSet[1])
        index = 1;
    else if (planeType == 2 && !pointSet[2])
        index = 2;
    if (index < 0)
        return false;
    Record(set);
    points[index] = point;
    pointSet[index] = true;
    visible = true;
    NotifyItemChanged(geometry);
    return true;
}

bool CustomPlane::GetPlane(Math::Plane& out) const
{
    Math::Point p[3];
    if (!IsDefined() || !GetPlanePoint(0, p[0]) || !GetPlanePoint(1, p[1]) || !GetPlanePoint(2, p[2])) {
        // Cleared so that a caller reusing out does not go on with an earlier plane.
        out.ClearPlane();
        return false;
    }
    out.SetPlaneFromPoints(p[0], p[1], p[2]);
    return true;
}

namespace {

// Moves a stored point by offset in world coordinates, keeping it on its object.
void MoveWorld(const Geometry::Geometry* geometry, Math::GeometryObjectPoint& point,
               const Math::Point& offset)
{
    // The offset is in world coordinates but the point is stored relative to its object, so it is
    // moved in the world and then taken back through the inverse object matrix.
    const Math::Point world = WorldPointOf(geometry, point) + offset;
    if (!geometry) {
        point.point = world;
        return;
    }
    Math::Matrix back = geometry->Picking().GetGeometryObjectMatrix(point.typeCode);
    // Without an inverse there is no way back to object coordinates, and the point stays where it
    // was.
    if (!back.Invert())
        return;
    point.point = world.Transform(back);
}

} // namespace

void CustomPlane::MoveAlongNormal(float distance)
{
    if (!pointSet[0] || (planeType == 2 && !(pointSet[1] && pointSet[2])))
        return;
    Math::Point normal;
    if (planeType == 2) {
        Math::Plane plane;
        if (!GetPlane(plane))
            return;
        normal = plane.normal;
    } else if (planeType == 0 || planeType == 1) {
        // The axis is perpendicular to the two directions GetPlanePoint uses for the same type: x
        // for type 0, y for type 1.
        const Math::Point axis =
            planeType == 0 ? Math::Point(1.0f, 0.0f, 0.0f) : Math::Point(0.0f, 1.0f, 0.0f);
        normal = axis.Transform(SceneRotation(geometry));
        normal.Normalize();
    } else {
        return;
    }
    Record(nullptr);
    // Worked out once before any point moves, so all three points of a type 2 plane shift equally
    // and its orientation is kept. A negative distance moves it the other way.
    const Math::Point offset = normal * distance;
    // For types 0 and 1 moving point 0 is enough, because the other two are derived from it.
    const int count = planeType == 2 ? 3 : 1;
    for (int i = 0; i < count; ++i)
        MoveWorld(geometry, points[i], offset);
    NotifyItemChanged(geometry);
}

// Recording at the pick stores the state before a drag, so the moves that follow can pass record
// as false and share one undo step. A hidden plane cannot be picked.
int CustomPlane::PickPoint(float x, float y, const Math::Matrix& toView, bool record)
{
    if (!visible)
        return -1;
    const int index = PickStoredPoint(geometry, points, pointSet, 3, x, y, toView);
    if (index >= 0 && record)
        Record(nullptr);
    return index;
}

void CustomPlane::MovePoint(int index, const Math::GeometryObjectPoint& point, bool record)
{
    if (index < 0 || index > 2)
        return;
    if (record)
        Record(nullptr);
    SetPoint(index, point);
}

// Records nothing; MovePoint is the variant that can.
void CustomPlane::SetPoint(int index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 2)
        return;
    points[index] = point;
    pointSet[index] = true;
    visible = true;
    NotifyItemChanged(geometry);
}

// One body for the three role flags, chosen by member pointer. With a set from the caller the
// command joins that set; otherwise it gets a new set, handed to the history manager once the
// command is in it. Other planes holding the same role are not touched here.
void CustomPlane::SetRole(bool CustomPlane::*role, bool value, History::HistorySet* set)
{
    if (this->*role == value)
        return;
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow)
                        History::Measurements::HistoryCommandCustomPlane(target, 0, geometry, this, nullptr));
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    this->*role = value;
    if (!geometry)
        return;
    geometry->Modified();
    // With a caller's set just Modified is raised, which leaves the change notifications to the
    // caller.
    if (!set) {
        geometry->Changed1();
        geometry->Changed0();
    }
}

void CustomPlane::SetMeasurementsProjectionPlane(bool value, History::HistorySet* set)
{
    SetRole(&CustomPlane::measurementsProjectionPlane, value, set);
}

void CustomPlane::SetMaxillaProjectionPlane(bool value, History::HistorySet* set)
{
    SetRole(&CustomPlane::maxillaProjectionPlane, value, set);
}

void CustomPlane::SetMandibleProjectionPlane(bool value, History::HistorySet* set)
{
    SetRole(&CustomPlane::mandibleProjectionPlane, value, set);
}

void CustomPlane::ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set)
{
    // A null set means no undo record at all here, whereas Record is called with null elsewhere in
    // this class. The scene is not notified either.
    if (set)
        Record(set);
    ReplaceJawCodes(points, 3, lowerCode, upperCode);
}

} // namespace Measurements
} // namespace Mivo
