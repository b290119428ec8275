/*
 * Measures the angle at the middle one of three stored points and builds the texts that show it.
 * Nothing is cached: each value is worked out afresh, by taking world positions from
 * GetWorldPoints and passing them to Math::AngleAtVertex. The flags in data.pointSet decide
 * whether there is a value at all, so coordinates left in an unset slot do no harm.
 * AppendPointWithoutUndo fills the slots in order and then notifies the scene.
 */
#include "measurements/anglemeasurement.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>
#include <typeinfo>

#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/angleatvertex.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/customplane.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/measurementitems.h"
#include "utils/stringconversions.h"

namespace Mivo {
namespace Measurements {

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

AngleMeasurement::~AngleMeasurement() = default;

bool AngleMeasurement::AreAllPointsSet() const
{
    return data.pointSet[0] && data.pointSet[1] && data.pointSet[2];
}

// The unprojected positions are written first, so every early return still leaves out usable.
// Without a scene, an active custom plane or all three of its plane points, the result is simply
// the unprojected figure.
void AngleMeasurement::GetWorldPoints(Math::Point out[3], bool project) const
{
    for (int i = 0; i < 3; ++i)
        out[i] = WorldPosition(data.points[i]);
    if (!project || !geometry)
        return;
    CustomPlane* custom = Measurements::ItemsOf(geometry).GetActiveCustomPlane();
    Math::Point p[3];
    if (!custom || !custom->GetPlanePoint(0, p[0]) || !custom->GetPlanePoint(1, p[1]) ||
        !custom->GetPlanePoint(2, p[2]))
        return;
    Math::Plane plane;
    plane.SetPlaneFromPoints(p[0], p[1], p[2]);
    for (int i = 0; i < 3; ++i)
        out[i] = plane.ProjectPointOnPlane(out[i]);
}

float AngleMeasurement::GetValue() const
{
    // 0 is also a possible angle, so callers that must tell the two apart have to ask
    // AreAllPointsSet.
    if (!AreAllPointsSet())
        return 0.0f;
    Math::Point p[3];
    GetWorldPoints(p, projected);
    return static_cast<float>(Math::AngleAtVertex(p[0], p[1], p[2]));
}

float AngleMeasurement::GetSignedAngle(bool isSigned) const
{
    if (!AreAllPointsSet())
        return 0.0f;
    Math::Point p[3];
    // Projection is requested here whatever the projected flag says, so this angle can differ in
    // size from GetValue.
    GetWorldPoints(p, true);
    double angle = Math::AngleAtVertex(p[0], p[1], p[2]);
    if (isSigned) {
        Math::Plane plane;
        plane.SetPlaneFromPoints(p[0], p[1], p[1] + Math::Point(1.0f, 0.0f, 0.0f));
        if (plane.IsPointAbovePlane(p[2], 2.220446049250313e-16))
            angle = -angle;
    }
    return static_cast<float>(angle);
}

std::wstring AngleMeasurement::GetValueText() const
{
    return (projected ? std::wstring(L"(PROJECTED)") : std::wstring()) +
           Utils::FloatToWString(GetValue(), 2) + L" deg. " + name;
}

float AngleMeasurement::GetAngleWithGridComponents(float& xy, float& yz, float& zx) const
{
    // Cleared before any return, so the caller never reads unset outputs, and a hidden grid plane
    // reports 0.
    xy = yz = zx = 0.0f;
    if (!AreAllPointsSet())
        return 0.0f;
    const float angle = GetValue();
    if (!geometry || !geometry->IsGridShown() || !geometry->Placement().GetGridSettings())
        return angle;
    const Geometry::GridSettings& grid = *geometry->Placement().GetGridSettings();
    Math::Point p[3];
    // The grid angles start from the unprojected points even when the returned angle is projected
    // on the custom plane; otherwise the figure would be projected twice.
    GetWorldPoints(p, false);
    // Projection changes the angle: on a plane of constant z, legs (1, 1, 0) and (0, 1, 1) enclose
    // 60 degrees in space but 45 on the plane.
    auto onPlane = [&](const Math::Plane& plane) {
        return static_cast<float>(Math::AngleAtVertex(plane.ProjectPointOnPlane(p[0]),
                                                      plane.ProjectPointOnPlane(p[1]),
                                                      plane.ProjectPointOnPlane(p[2])));
    };
    if (grid.IsGridXYVisible())
        xy = onPlane(grid.GetXYPlane());
    if (grid.IsGridYZVisible())
        yz = onPlane(grid.GetYZPlane());
    if (grid.IsGridZXVisible())
        zx = onPlane(grid.GetZXPlane());
    return angle;
}

std::wstring AngleMeasurement::GetLabel() const
{
    float xy = 0.0f, yz = 0.0f, zx = 0.0f;
    const float angle = GetAngleWithGridComponents(xy, yz, zx);
    std::wstring text = (projected ? std::wstring(L"(PROJECTED)") : std::wstring()) +
                        Utils::FloatToWString(angle, 2) + L" deg. " + name;
    // The same test as in GetAngleWithGridComponents, so components that were not computed are not
    // printed as zeros.
    if (!geometry || !geometry->IsGridShown() || !geometry->Placement().GetGridSettings())
        return text;
    const Geometry::GridSettings& grid = *geometry->Placement().GetGridSettings();
    if (grid.IsGridXYVisible())
        text += L"\n XY: " + Utils::FloatToWString(xy, 2) + L" deg.";
    if (grid.IsGridYZVisible())
        text += L"\n YZ: " + Utils::FloatToWString(yz, 2) + L" deg.";
    if (grid.IsGridZXVisible())
        text += L"\n ZX: " + Utils::FloatToWString(zx, 2) + L" deg.";
    return text;
}

Measurement* AngleMeasurement::Clone() const
{
    // Copying a derived object here would slice it down to an AngleMeasurement, so a derived class
    // gets null unless it overrides Clone. Null also comes back when the allocation fails.
    if (typeid(*this) != typeid(AngleMeasurement))
        return nullptr;
    return new (std::nothrow) AngleMeasurement(*this);
}

// Both results point into data, so writing through them changes the measurement directly. For an
// index outside 0..2 set is left untouched.
Math::GeometryObjectPoint* AngleMeasurement::StoredPoint(int index, bool** set)
{
    if (index < 0 || index > 2)
        return nullptr;
    *set = &data.pointSet[index];
    return &data.points[index];
}

void AngleMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandAngleMeasurement(
                           set, 0, geometry, this, nullptr));
}

bool AngleMeasurement::AppendPointWithoutUndo(const Math::GeometryObjectPoint& point)
{
    // A fourth point starts a new figure: the flags become true, false, false and GetValue gives 0
    // until two more points arrive. The old coordinates of points 1 and 2 stay but are ignored.
    if (!data.pointSet[0] || (data.pointSet[1] && data.pointSet[2])) {
        data.points[0] = point;
        data.pointSet[0] = true;
        data.pointSet[1] = false;
        data.pointSet[2] = false;
    } else if (!data.pointSet[1]) {
        data.points[1] = point;
        data.pointSet[1] = true;
    } else {
        data.points[2] = point;
        data.pointSet[2] = true;
    }
    // Setting a point brings a hidden measurement back and withdraws its unavailable mark.
    visible = true;
    unavailable = false;
    NotifyPointsChanged();
    return true;
}

void AngleMeasurement::NotifyPointsChanged()
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

} // namespace Measurements
} // namespace Mivo
