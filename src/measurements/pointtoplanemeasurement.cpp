/*
 * Keeps one picked point and gives its distance from a custom plane of the scene, as a number and
 * as a drawn line. GetValue and Draw both call RefreshCopy first and then work from the stored
 * coefficients alone, so they go on with the last known plane once it has left the scene's list.
 * AppendPoint hands the old record to the undo history before it changes anything.
 */
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/recordcommand.h"

#include <new>

#include "brackets/drawplanesquare.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/customplane.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/measurementgl.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

// Reads the plane directly, without asking the scene whether it holds it, so plane must be null or
// a live object here. With null, or when GetPlane fails, the coefficients stay zero and GetValue
// gives 0.
PointToPlaneMeasurement::PointToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                                 const Math::GeometryObjectPoint& point, CustomPlane* plane)
    : Measurement(geometry)
{
    name = name_;
    data.point = point;
    data.pointSet = true;
    data.plane = plane;
    Math::Plane record;
    if (plane && plane->GetPlane(record)) {
        data.coefficients[0] = record.a;
        data.coefficients[1] = record.b;
        data.coefficients[2] = record.c;
        data.coefficients[3] = record.d;
    }
}

PointToPlaneMeasurement::~PointToPlaneMeasurement() = default;

// The plane is not owned and may be gone, so HasCustomPlane must come before the call through the
// pointer. When one of the tests fails, the old coefficients stay as they are.
void PointToPlaneMeasurement::RefreshCopy()
{
    Math::Plane record;
    if (geometry && data.plane && Measurements::ItemsOf(geometry).HasCustomPlane(data.plane) &&
        data.plane->GetPlane(record)) {
        data.coefficients[0] = record.a;
        data.coefficients[1] = record.b;
        data.coefficients[2] = record.c;
        data.coefficients[3] = record.d;
    }
}

Math::Plane PointToPlaneMeasurement::GetPlaneCopy() const
{
    Math::Plane plane;
    plane.SetPlaneFromCoefficients(data.coefficients[0], data.coefficients[1], data.coefficients[2],
                                   data.coefficients[3]);
    return plane;
}

float PointToPlaneMeasurement::GetValue() const
{
    const Math::Point w = geometry && data.pointSet ? WorldPosition(data.point) : data.point.point;
    // Writes data.coefficients from a const method: asking for the value can change the record.
    const_cast<PointToPlaneMeasurement*>(this)->RefreshCopy();
    const Math::Plane plane = GetPlaneCopy();
    const double a = plane.a, b = plane.b, c = plane.c;
    // A zero copy (no plane ever given) has no distance.
    if (a == 0.0 && b == 0.0 && c == 0.0)
        return 0.0f;
    return static_cast<float>(plane.GetPlanePointDistance(w));
}

Measurement* PointToPlaneMeasurement::Clone() const
{
    // The clone points to the same plane object as this measurement. The result is null when
    // memory runs out.
    return new (std::nothrow) PointToPlaneMeasurement(*this);
}

bool PointToPlaneMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // A set point is not replaced: the call returns false and leaves no undo record or
    // notification.
    if (data.pointSet)
        return false;
    // Must run before the assignments below, or the undo record would hold the new point.
    RecordSnapshot(set);
    data.point = point;
    data.pointSet = true;
    visible = true;
    unavailable = false;
    NotifyChange();
    return true;
}

Math::GeometryObjectPoint* PointToPlaneMeasurement::StoredPoint(int index, bool** set)
{
    if (index != 0)
        return nullptr;
    *set = &data.pointSet;
    return &data.point;
}

void PointToPlaneMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandPointToPlaneMeasurement(
                           set, 0, geometry, this, nullptr));
}

void PointToPlaneMeasurement::Draw(bool current)
{
    if (!visible || !geometry)
        return;
    // False for a null plane too, so the visibility test below goes through the pointer only while
    // the scene holds the plane.
    const bool inScene = data.plane && Measurements::ItemsOf(geometry).HasCustomPlane(data.plane);
    // Comes before the early return, so the copy is kept current even while the point is unset or
    // not shown.
    RefreshCopy();
    // A deleted or hidden plane is shown by the measurement itself.
    const bool patch = !inScene || !data.plane->IsVisible();
    if (!data.pointSet || !Gl::Shown(geometry, data.point))
        return;
    const Math::Point w = WorldPosition(data.point);
    const Math::Point q = GetPlaneCopy().ProjectPointOnPlane(w);
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    const float alpha = Gl::Opacity();
    Gl::StateGuard guard;
    glLineWidth(Gl::BehindWidth());
    // The first pass ignores depth, so the line and a black dot show through whatever lies in
    // front. The second pass, with the depth test on again, paints the unhidden parts over them in
    // the measurement's colour.
    glDisable(GL_DEPTH_TEST);
    Gl::Colour(colour, alpha);
    glBegin(GL_LINES);
    Gl::Line(w, q);
    glEnd();
    Gl::Colour(Geometry::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f), alpha);
    glPointSize(Gl::DotSize());
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    Gl::Colour(colour, alpha);
    glLineWidth(Gl::VisibleWidth());
    glBegin(GL_LINES);
    Gl::Line(w, q);
    glEnd();
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    if (patch)
        Brackets::DrawPlaneSquare(w, q, false, true, Gl::PlaneSize());
}

} // namespace Measurements
} // namespace Mivo
