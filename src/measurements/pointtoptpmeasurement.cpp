/*
 * Measures the perpendicular distance of one picked point from the line through another
 * measurement's two points. Only the id of that other measurement is stored: GetLine looks it up
 * for each value and each drawing, so a moved line takes effect without any update here. GetValue
 * works out the distance from a cross product, while Draw needs the foot of the perpendicular and
 * gets it from Foot. Changes to the point are recorded for undo before they are made.
 */
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/historycommandpointtoptpmeasurement.h"
#include "measurements/measurementgl.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

namespace {

// The foot of the perpendicular from w to the line through a and b, in double; false when
// the three points lie on one line (the distance is 0 there).
bool Foot(const Math::Point& w, const Math::Point& a, const Math::Point& b, Math::Point& foot)
{
    const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double v[3] = {double(w.x) - a.x, double(w.y) - a.y, double(w.z) - a.z};
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // The zero test on uu keeps coinciding line points out of the division below. On false, foot
    // is not written.
    if (uu == 0.0 || (cross[0] == 0.0 && cross[1] == 0.0 && cross[2] == 0.0))
        return false;
    // The position along the line, 0 at a and 1 at b. It is not clamped, so the foot may lie
    // beyond either point. With a (0,0,0), b (10,0,0) and w (3,4,0), t is 30 / 100 = 0.3 and the
    // foot is (3,0,0).
    const double t = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / uu;
    foot = Math::Point(float(a.x + t * u[0]), float(a.y + t * u[1]), float(a.z + t * u[2]));
    return true;
}

} // namespace

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PointToPTPMeasurement::PointToPTPMeasurement(Geometry::Geometry* geometry, int32_t partner)
    : Measurement(geometry)
{
    data.argument = partner;
}

PointToPTPMeasurement::~PointToPTPMeasurement() = default;

bool PointToPTPMeasurement::GetLine(Math::Point& a, Math::Point& b) const
{
    if (!geometry)
        return false;
    auto* line = dynamic_cast<PointToPointMeasurement*>(
        Measurements::ItemsOf(geometry).GetToothMeasurement(data.argument));
    // The cast gives null for a measurement of another type, which ends the test. When only the
    // second point is missing, a may already be written, so use the outputs only on true.
    return line && line->GetPoint(0, a) && line->GetPoint(1, b);
}

float PointToPTPMeasurement::GetValue() const
{
    if (!data.pointSet || !geometry)
        return 0.0f;
    Math::Point a, b;
    if (!GetLine(a, b))
        return 0.0f;
    const Math::Point w = WorldPosition(data.point);
    const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double v[3] = {double(w.x) - a.x, double(w.y) - a.y, double(w.z) - a.z};
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    // Both line points coincide, so there is no direction to measure from and the division below
    // would fail.
    if (uu == 0.0)
        return 0.0f;
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // The length of the cross product divided by the length of u, taken under one root. With a
    // (0,0,0), b (10,0,0) and w (3,4,0) this is sqrt(1600 / 100) = 4.
    return static_cast<float>(
        std::sqrt((cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) / uu));
}

void PointToPTPMeasurement::SetUnavailable(History::HistorySet* set)
{
    // A second call leaves no further undo step.
    if (unavailable)
        return;
    RecordSnapshot(set);
    unavailable = true;
    // GetValue gives 0 and Draw shows nothing from here on, until AppendPoint sets the flag and
    // clears the mark.
    data.pointSet = false;
    NotifyChange();
}

Measurement* PointToPTPMeasurement::Clone() const
{
    return new (std::nothrow) PointToPTPMeasurement(*this);
}

bool PointToPTPMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // Taken before the assignments, so that undo brings back the replaced point and its flags.
    RecordSnapshot(set);
    data.point = point;
    data.pointSet = true;
    visible = true;
    unavailable = false;
    NotifyChange();
    return true;
}

Math::GeometryObjectPoint* PointToPTPMeasurement::StoredPoint(int index, bool** set)
{
    if (index != 0)
        return nullptr;
    *set = &data.pointSet;
    return &data.point;
}

void PointToPTPMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandPointToPTPMeasurement(
                           set, 0, geometry, this, nullptr));
}

void PointToPTPMeasurement::Draw(bool current)
{
    if (!visible || !geometry || !data.pointSet || !Gl::Shown(geometry, data.point))
        return;
    const Math::Point w = WorldPosition(data.point);
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    Gl::StateGuard guard;
    glLineWidth(Gl::BehindWidth());
    // The dot is drawn twice: half transparent without the depth test, so that it shows through
    // the model, then opaque where nothing hides it.
    glDisable(GL_DEPTH_TEST);
    Gl::Colour(colour, 0.5f);
    glPointSize(4.0f);
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    Gl::Colour(colour, 1.0f);
    glLineWidth(Gl::VisibleWidth());
    glBegin(GL_POINTS);
    Gl::Vertex(w);
    glEnd();
    Math::Point a, b, f;
    // A point on the line has no triangle to show.
    if (GetLine(a, b) && Foot(w, a, b, f)) {
        // Shares x and y with the foot and z with the point, which gives a right angle at h. The
        // three lines show the distance with its parts across and along the z axis: for w (0,0,5)
        // and f (3,4,0), h is (3,4,5) and both parts are 5 long.
        const Math::Point h(f.x, f.y, w.z);
        glBegin(GL_LINES);
        Gl::Line(w, f);
        Gl::Line(w, h);
        Gl::Line(f, h);
        glEnd();
    }
}

} // namespace Measurements
} // namespace Mivo
