/*
 * Gives measurement kinds their shared behaviour while the points themselves live in the derived
 * classes: the code reaches a point and its set flag through the virtual StoredPoint, looping from
 * 0 up to GetPointCount. The base has a count of 0 and hands out no point, so these loops do
 * nothing until a kind overrides both. A recorded edit calls RecordSnapshot before it touches a
 * field, since the snapshot has to hold the old state, and the scene is told after the change.
 * Positions are stored relative to an object, so they pass through that object's matrix before
 * being measured or picked.
 */
#include "measurements/measurement.h"
#include "measurements/pointpicking.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Measurements {

Measurement::Measurement(Geometry::Geometry* geometry) : visible(true), unavailable(false), geometry(geometry)
{
}

Measurement::~Measurement() = default;

std::wstring Measurement::GetLabel() const
{
    const std::wstring text = GetValueText();
    // Only the distance and the open polyline say that they are shown projected (the angle
    // writes its own label); a segment area never does.
    const bool saysProjected = projected && (dynamic_cast<const PointToPointMeasurement*>(this) ||
                                             (dynamic_cast<const SegmentMeasurement*>(this) &&
                                              !dynamic_cast<const SegmentAreaMeasurement*>(this)));
    return saysProjected ? L"(PROJECTED) " + text : text;
}

std::wstring Measurement::GetValueText() const
{
    const std::wstring unit = GetUnit();
    // Every unit other than "deg" is written as mm, so a kind that returns a third unit from
    // GetUnit must override this text too. The unit words end in a space, which separates them
    // from the name.
    return Utils::FloatToWString(GetValue(), 2) + (unit == L"deg" ? L" deg. " : L" mm. ") + name;
}

std::wstring Measurement::GetUnit() const
{
    return L"mm";
}

void Measurement::SetVisible(bool value)
{
    if (visible == value)
        return;
    RecordSnapshot(nullptr);
    visible = value;
    NotifyChange();
}

void Measurement::SetName(const std::wstring& value)
{
    if (name == value)
        return;
    RecordSnapshot(nullptr);
    name = value;
    // A rename raises Modified and Changed1 but leaves out the Changed0 that NotifyChange adds.
    if (geometry) {
        geometry->Modified();
        geometry->Changed1();
    }
}

void Measurement::SetUnavailable(History::HistorySet* set)
{
    // A repeated call stops here, so it cannot record a second snapshot of points that are already
    // zeroed.
    if (unavailable)
        return;
    RecordSnapshot(set);
    unavailable = true;
    for (int i = 0; i < GetPointCount(); ++i) {
        bool* pointSet = nullptr;
        if (Math::GeometryObjectPoint* point = StoredPoint(i, &pointSet)) {
            *point = Math::GeometryObjectPoint();
            point->point = Math::Point(0.0f, 0.0f, 0.0f);
            point->typeCode = 0;
            point->faceIndex = 0;
            *pointSet = false;
        }
    }
    NotifyChange();
}

bool Measurement::IsComplete() const
{
    // This test has to come first: SetUnavailable unsets the points, so the loop below would
    // report such a measurement as incomplete.
    if (unavailable)
        return true;
    const int count = GetPointCount();
    // Without this check a kind with no points would pass the empty loop and count as complete.
    if (count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        const bool* pointSet = nullptr;
        if (!StoredPoint(i, &pointSet) || !*pointSet)
            return false;
    }
    return true;
}

void Measurement::Draw(bool) {}

float Measurement::GetValue() const
{
    return 0.0f;
}

float Measurement::GetPlanarDistance() const
{
    const bool* set0 = nullptr;
    const bool* set1 = nullptr;
    const Math::GeometryObjectPoint* p0 = StoredPoint(0, &set0);
    const Math::GeometryObjectPoint* p1 = StoredPoint(1, &set1);
    if (!p0 || !p1 || !*set0 || !*set1)
        return 0.0f;
    Math::Point a = WorldPosition(*p0);
    Math::Point b = WorldPosition(*p1);
    // Flattening happens after the move to world space, so the result is the distance in the world
    // XY plane: (0, 0, 5) and (3, 4, 9) give 5.
    a.z = 0.0f;
    b.z = 0.0f;
    return Math::GetDistance(a, b);
}

bool Measurement::GetPoint(int index, Math::Point& point) const
{
    const bool* pointSet = nullptr;
    const Math::GeometryObjectPoint* stored = StoredPoint(index, &pointSet);
    // WorldPosition can answer without a scene, but this method refuses to, so a true result means
    // a real world position.
    if (!stored || !*pointSet || !geometry)
        return false;
    point = WorldPosition(*stored);
    return true;
}

bool Measurement::GetLocalPoint(int, Math::Point&) const
{
    return false;
}

int Measurement::PickPoint(float x, float y, const Math::Matrix& toView, bool beginDrag)
{
    if (!geometry || !visible)
        return -1;
    // The lowest index within tolerance wins, not the nearest point; when two points overlap, the
    // earlier one is picked.
    for (int i = 0; i < GetPointCount(); ++i) {
        const bool* pointSet = nullptr;
        const Math::GeometryObjectPoint* stored = StoredPoint(i, &pointSet);
        if (!stored || !*pointSet)
            continue;
        uint8_t shown = 0;
        const Math::Matrix matrix =
            geometry->Placement().GetGeometryObjectMatrixAndVisibility(stored->typeCode, &shown);
        if (!shown)
            continue;
        // The object's matrix is applied first and toView second; the depth of the result is
        // ignored in the distance.
        const Math::Point view = stored->point.Transform(matrix).Transform(toView);
        const double dx = static_cast<double>(view.x) - x;
        const double dy = static_cast<double>(view.y) - y;
        // The tolerance as the float the caller's coordinates are: exactly 0.01 away misses.
        if (std::sqrt(dx * dx + dy * dy) < static_cast<double>(0.01f)) {
            // The snapshot is taken on the hit, before anything moves, so the drag can go on with
            // MovePoint calls that are not undoable and still be undone as one step.
            if (beginDrag)
                RecordSnapshot(nullptr);
            return i;
        }
    }
    return -1;
}

void Measurement::MovePoint(int index, const Math::GeometryObjectPoint& point, bool undoable)
{
    bool* pointSet = nullptr;
    // The index is checked before recording, so a bad index leaves no undo step without a change
    // behind it.
    if (!StoredPoint(index, &pointSet))
        return;
    if (undoable)
        RecordSnapshot(nullptr);
    SetPoint(index, point);
}

void Measurement::SetPoint(int index, const Math::GeometryObjectPoint& point)
{
    bool* pointSet = nullptr;
    Math::GeometryObjectPoint* stored = StoredPoint(index, &pointSet);
    if (!stored)
        return;
    *stored = point;
    *pointSet = true;
    visible = true;
    NotifyChange();
}

int Measurement::GetPointCount() const
{
    return 0;
}

void Measurement::ClearPoints(History::HistorySet* set)
{
    RecordSnapshot(set);
    for (int i = 0; i < GetPointCount(); ++i) {
        bool* pointSet = nullptr;
        if (StoredPoint(i, &pointSet))
            *pointSet = false;
    }
    NotifyChange();
}

void Measurement::ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set)
{
    // Passing null on to RecordSnapshot would create a separate undo step, so a call without a set
    // skips recording altogether.
    if (set)
        RecordSnapshot(set);
    for (int i = 0; i < GetPointCount(); ++i) {
        bool* pointSet = nullptr;
        Math::GeometryObjectPoint* stored = StoredPoint(i, &pointSet);
        if (!stored)
            continue;
        // Both tests look at the old code and are exclusive, so a point just moved to upperCode is
        // not tested again. Points on other objects keep their code.
        if (Geometry::GeometryObjectTypes::IsUpperJawObject(stored->typeCode))
            stored->typeCode = upperCode;
        else if (Geometry::GeometryObjectTypes::IsLowerJawObject(stored->typeCode))
            stored->typeCode = lowerCode;
        // An index into the replaced object's faces has no meaning in the new one.
        stored->faceIndex = 0;
    }
}

Measurement* Measurement::Clone() const
{
    return nullptr;
}

void Measurement::ClearFlags(History::HistorySet*) {}

void Measurement::ResetPoints(History::HistorySet*) {}

Math::GeometryObjectPoint* Measurement::StoredPoint(int, bool**)
{
    return nullptr;
}

const Math::GeometryObjectPoint* Measurement::StoredPoint(int index, const bool** set) const
{
    bool* flag = nullptr;
    // The cast lets a kind override just the non-const StoredPoint and serve both forms. The flag
    // stays null when there is no such point, so callers test the returned point before they read
    // the flag.
    const Math::GeometryObjectPoint* point = const_cast<Measurement*>(this)->StoredPoint(index, &flag);
    *set = flag;
    return point;
}

// Kinds that keep undo records override this; with the base version the edits above still happen
// but leave nothing to undo.
void Measurement::RecordSnapshot(History::HistorySet*) {}

void Measurement::NotifyChange()
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

Math::Point Measurement::WorldPosition(const Math::GeometryObjectPoint& point) const
{
    return WorldPointOf(geometry, point);
}

bool Measurement::GetSelectorPlane(Math::Plane& plane) const
{
    if (!geometry)
        return false;
    CustomPlane* custom = nullptr;
    switch (GetSelector()) {
    case 1:
        custom = Measurements::ItemsOf(geometry).GetActiveCustomPlane();
        break;
    case 2:
        custom = Measurements::ItemsOf(geometry).GetUpperProjectionPlane();
        break;
    case 3:
        custom = Measurements::ItemsOf(geometry).GetLowerProjectionPlane();
        break;
    default:
        return false;
    }
    Math::Point p[3];
    // The plane needs all three of its points; on failure the caller's plane is left unchanged.
    if (!custom || !custom->GetPlanePoint(0, p[0]) || !custom->GetPlanePoint(1, p[1]) || !custom->GetPlanePoint(2, p[2]))
        return false;
    plane.SetPlaneFromPoints(p[0], p[1], p[2]);
    return true;
}

} // namespace Measurements
} // namespace Mivo
