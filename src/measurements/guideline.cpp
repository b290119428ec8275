/*
 * Keeps a two-point line in the scene, measures its slope against the grid planes and lets the
 * cursor snap to it. SetVisible, SetName and AppendPoint store the old data through Record before
 * they change a field, then notify the scene; SetPoint skips the record. GetWorldPoints derives
 * world positions from the stored object points, and the angles and the extended segment build on
 * it. SnapToLine searches that same extended segment.
 */
#include "measurements/guideline.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/historycommandguideline.h"
#include "measurements/pointpicking.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Measurements {

namespace {

// How far the drawn and snapping segment runs beyond each picked point, in millimetres.
constexpr float kExtension = 50.0f;

// Angle in degrees between two directions; a direction of no length counts as
// perpendicular.
double DirectionAngle(const Math::Point& a, const Math::Point& b)
{
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    double cosine = 0.0;
    if (la > 0.0 && lb > 0.0)
        cosine = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    const double pi = 3.14159265358979323846;
    // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN; such
    // directions count as exactly 0 or 180 degrees.
    if (cosine > 1.0)
        return 0.0;
    if (cosine < -1.0)
        return 180.0;
    return std::acos(cosine) * 180.0 / pi;
}

} // namespace

GuideLine::GuideLine(Geometry::Geometry* geometry) : pointSet{false, false}, visible(true), geometry(geometry)
{
}

GuideLine::GuideLine(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point)
    : name(name), pointSet{false, false}, visible(true), geometry(geometry)
{
    // The position is stored while pointSet stays false, so the line is still incomplete and the
    // first AppendPoint overwrites it.
    points[0].point = point;
}

GuideLine::~GuideLine() = default;

void GuideLine::Record(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow)
                           History::Measurements::HistoryCommandGuideLine(set, 0, geometry, this, nullptr));
}

void GuideLine::SetVisible(bool value)
{
    if (visible == value)
        return;
    Record(nullptr);
    visible = value;
    NotifyItemChanged(geometry);
}

void GuideLine::SetName(const std::wstring& value)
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

bool GuideLine::AppendPoint(const Math::GeometryObjectPoint& point)
{
    Record(nullptr);
    // A third point starts a new line: it becomes point 0 and point 1 is unset, so the line is
    // incomplete until the next call. The old second coordinates stay stored but do not count.
    if (!pointSet[0] || pointSet[1]) {
        points[0] = point;
        pointSet[0] = true;
        pointSet[1] = false;
    } else {
        points[1] = point;
        pointSet[1] = true;
    }
    visible = true;
    NotifyItemChanged(geometry);
    return true;
}

void GuideLine::SetPoint(int index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 1)
        return;
    points[index] = point;
    pointSet[index] = true;
    visible = true;
    NotifyItemChanged(geometry);
}

int GuideLine::PickPoint(float x, float y, const Math::Matrix& toView, bool record)
{
    if (!visible)
        return -1;
    const int index = PickStoredPoint(geometry, points, pointSet, 2, x, y, toView);
    if (index >= 0 && record)
        Record(nullptr);
    return index;
}

void GuideLine::GetWorldPoints(Math::Point& p0, Math::Point& p1, bool* shown) const
{
    p0 = WorldPointOf(geometry, points[0]);
    p1 = WorldPointOf(geometry, points[1]);
    if (!shown)
        return;
    *shown = false;
    if (!geometry)
        return;
    // One point on a shown object is enough, so the line can still snap when the other point's
    // object is hidden.
    for (int i = 0; i < 2; ++i) {
        uint8_t visibleObject = 0;
        geometry->Placement().GetGeometryObjectMatrixAndVisibility(points[i].typeCode, &visibleObject);
        if (visibleObject)
            *shown = true;
    }
}

void GuideLine::GetGridAngles(float& xy, float& yz, float& zx) const
{
    xy = yz = zx = 0.0f;
    if (!IsComplete() || !geometry || !geometry->IsGridShown() || !geometry->Placement().GetGridSettings())
        return;
    const Geometry::GridSettings& grid = *geometry->Placement().GetGridSettings();
    Math::Point p0, p1;
    GetWorldPoints(p0, p1, nullptr);
    // The slope is the angle between the line and its own projection on the plane, from 0 to 90.
    // Against the plane z = 0, a direction of (1, 0, 1) projects to (1, 0, 0), giving 45; a
    // perpendicular line projects to no length, which DirectionAngle turns into 90.
    auto inclination = [&](const Math::Plane& plane) {
        const Math::Point q0 = plane.ProjectPointOnPlane(p0);
        const Math::Point q1 = plane.ProjectPointOnPlane(p1);
        return static_cast<float>(DirectionAngle(p0 - p1, q0 - q1));
    };
    if (grid.IsGridXYVisible())
        xy = inclination(grid.GetXYPlane());
    if (grid.IsGridYZVisible())
        yz = inclination(grid.GetYZPlane());
    if (grid.IsGridZXVisible())
        zx = inclination(grid.GetZXPlane());
}

std::wstring GuideLine::GetDescription() const
{
    std::wstring text = name;
    if (!geometry || !geometry->IsGridShown() || !geometry->Placement().GetGridSettings())
        return text;
    const Geometry::GridSettings& grid = *geometry->Placement().GetGridSettings();
    float xy = 0.0f, yz = 0.0f, zx = 0.0f;
    GetGridAngles(xy, yz, zx);
    if (grid.IsGridXYVisible())
        text += L"\n XY: " + Utils::FloatToWString(xy, 2) + L" deg.";
    if (grid.IsGridYZVisible())
        text += L"\n YZ: " + Utils::FloatToWString(yz, 2) + L" deg.";
    if (grid.IsGridZXVisible())
        text += L"\n ZX: " + Utils::FloatToWString(zx, 2) + L" deg.";
    return text;
}

bool GuideLine::GetExtendedSegment(Math::Point& start, Math::Point& end) const
{
    if (!IsComplete())
        return false;
    Math::Point p0, p1;
    GetWorldPoints(p0, p1, nullptr);
    Math::Point direction = p1 - p0;
    direction.Normalize();
    // Points at (0, 0, 0) and (10, 0, 0) give a segment from (-50, 0, 0) to (60, 0, 0).
    start = p0 - direction * kExtension;
    end = p1 + direction * kExtension;
    return true;
}

bool GuideLine::SnapToLine(float x, float y, float& bestDepth, const Math::Matrix& view,
                           Math::GeometryObjectPoint& out) const
{
    if (!visible || !IsComplete())
        return false;
    Math::Point p0, p1;
    bool shown = false;
    GetWorldPoints(p0, p1, &shown);
    if (!shown)
        return false;
    Math::Point e0, e1;
    GetExtendedSegment(e0, e1);
    const Math::Point d0 = e0.Transform(view); // with depth
    const Math::Point d1 = e1.Transform(view);
    const Math::Point s0(d0.x, d0.y, 0.0f);
    const Math::Point s1(d1.x, d1.y, 0.0f);
    const Math::Point cursor(x, y, 0.0f);
    // Seen end-on, the line shrinks to one spot and gives no plane to measure from.
    if (s0 == s1)
        return false;
    Math::Plane across;
    // This plane holds the flattened segment and the depth axis, so the distance to it equals the
    // cursor's distance from the line in the view.
    across.SetPlaneFromPoints(s0, s1, s1 + Math::Point(0.0f, 0.0f, 1.0f));
    // The tolerance as the float the caller's coordinates are: exactly 0.02 away misses.
    if (std::fabs(across.GetPlaneSignedDistance(cursor)) >= static_cast<double>(0.02f))
        return false;
    Math::Point along = s1 - s0;
    along.Normalize();
    const Math::Vector normal(along.x, along.y, along.z);
    Math::Plane atStart;
    Math::Plane atEnd;
    atStart.SetPlaneFromPointAndNormal(s0, normal);
    atEnd.SetPlaneFromPointAndNormal(s1, normal);
    const double tolerance = 2.220446049250313e-16;
    // Both end planes face along the line, so a cursor between them is above the first and not
    // above the second; equal answers mean it is outside.
    if (atStart.IsPointAbovePlane(cursor, tolerance) == atEnd.IsPointAbovePlane(cursor, tolerance))
        return false; // beyond the segment's ends
    const Math::Point foot = across.ProjectPointOnPlane(cursor);
    // With d0 (0, 0, 2), d1 (4, 0, 6) and cursor (1, 0.01), the foot is (1, 0), t is 0.25 and the
    // hit (1, 0, 3), so its depth is 3.
    const float t = (foot - s0).Length() / (s1 - s0).Length();
    const Math::Point hit = d0 + (d1 - d0) * t;
    if (!(hit.z < bestDepth))
        return false;
    // Invert works in place, hence the copy; bestDepth and out stay untouched if it fails.
    Math::Matrix back = view;
    if (!back.Invert())
        return false;
    bestDepth = hit.z;
    out.point = hit.Transform(back);
    out.typeCode = -1;
    out.faceIndex = 0;
    return true;
}

void GuideLine::ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set)
{
    // With no set the codes change without an undo record, unlike in the setters, which record
    // with a null set.
    if (set)
        Record(set);
    ReplaceJawCodes(points, 2, lowerCode, upperCode);
}

} // namespace Measurements
} // namespace Mivo
