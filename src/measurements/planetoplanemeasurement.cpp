/*
 * Computes the acute angle between two custom planes and draws a marker for it, working from
 * stored plane coefficients and not from the planes themselves. The constructor with planes fills
 * these copies and GetValue refreshes them while the scene still holds the planes. GetPlaneCopy,
 * GetPlaneQuad and Draw read the copies without refreshing them, so after a plane is edited they
 * follow only once GetValue has run.
 */
#include "measurements/planetoplanemeasurement.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boundbox.h"
#include "math/plane.h"
#include "measurements/customplane.h"
#include "measurements/historycommandplanetoplanemeasurement.h"
#include "measurements/measurementgl.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

namespace {

// A null plane, or one that yields no record, leaves the copy as it was, so an earlier state is
// kept and not overwritten with zeros.
void CopyPlane(const CustomPlane* plane, double (&copy)[4])
{
    Math::Plane record;
    if (!plane || !plane->GetPlane(record))
        return;
    copy[0] = record.a;
    copy[1] = record.b;
    copy[2] = record.c;
    copy[3] = record.d;
}

// Unit normal of a copy in double; zero for a zero copy.
void UnitNormal(const double (&copy)[4], double n[3])
{
    const double length = std::sqrt(copy[0] * copy[0] + copy[1] * copy[1] + copy[2] * copy[2]);
    for (int i = 0; i < 3; ++i)
        n[i] = length > 0.0 ? copy[i] / length : 0.0;
}

Math::Point Unit(const Math::Point& p)
{
    Math::Point u = p;
    u.Normalize();
    return u;
}

} // namespace

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

PlaneToPlaneMeasurement::PlaneToPlaneMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                                 CustomPlane* first, CustomPlane* second)
    : Measurement(geometry)
{
    name = name_;
    data.planes[0] = first;
    data.planes[1] = second;
    // Copied at once, so the coefficients are usable even if a plane is deleted before the first
    // GetValue.
    CopyPlane(first, data.coefficients[0]);
    CopyPlane(second, data.coefficients[1]);
}

PlaneToPlaneMeasurement::~PlaneToPlaneMeasurement() = default;

void PlaneToPlaneMeasurement::RefreshCopies()
{
    if (!geometry)
        return;
    // The planes are not owned and the pointer may outlive its plane, so the scene is asked before
    // CopyPlane follows it. A plane that is gone keeps its last copy.
    for (int i = 0; i < 2; ++i)
        if (data.planes[i] && Measurements::ItemsOf(geometry).HasCustomPlane(data.planes[i]))
            CopyPlane(data.planes[i], data.coefficients[i]);
}

float PlaneToPlaneMeasurement::GetValue() const
{
    // Every query keeps the copies up to date, so that they hold the last state of a plane
    // once it is deleted.
    const_cast<PlaneToPlaneMeasurement*>(this)->RefreshCopies();
    double n0[3], n1[3];
    UnitNormal(data.coefficients[0], n0);
    UnitNormal(data.coefficients[1], n1);
    // The cosine of the angle between the normals. A zero copy has a zero normal, which makes this
    // 0 and the result 90 degrees.
    const double c = n0[0] * n1[0] + n0[1] * n1[1] + n0[2] * n1[2];
    const double pi = 3.141592653589793;
    double angle = 0.0;
    // Rounding can push the cosine of parallel planes slightly past 1 or -1, where acos would
    // return NaN.
    if (c > 1.0)
        angle = 0.0;
    else if (c < -1.0)
        angle = pi;
    else
        angle = std::acos(c);
    double degrees = angle * 180.0 / pi;
    // A normal may point to either side of its plane, so normals 120 degrees apart mean planes at
    // 60 degrees.
    if (degrees > 90.0)
        degrees = 180.0 - degrees;
    return static_cast<float>(degrees);
}

void PlaneToPlaneMeasurement::SetUnavailable(History::HistorySet*)
{
    // A repeated call ends here, so listeners hear of the change only when the flag really turns.
    if (unavailable)
        return;
    unavailable = true;
    NotifyChange();
}

Measurement* PlaneToPlaneMeasurement::Clone() const
{
    // The copy refers to the same two planes and takes its own coefficients, so it too survives
    // their deletion.
    return new (std::nothrow) PlaneToPlaneMeasurement(*this);
}

Math::Plane PlaneToPlaneMeasurement::GetPlaneCopy(int index) const
{
    Math::Plane plane;
    // An index other than 1 selects plane 0, so no index reads outside the array.
    const double(&c)[4] = data.coefficients[index == 1 ? 1 : 0];
    plane.SetPlaneFromCoefficients(c[0], c[1], c[2], c[3]);
    return plane;
}

// Picks the box face that looks most nearly the way of the plane's normal, then slides that face's
// corners along the face normal onto the plane. The quad therefore covers the same outline as the
// face, tilted to the plane.
void PlaneToPlaneMeasurement::GetPlaneQuad(int index, Math::Point corners[4]) const
{
    Math::Point low(-40.0f, -40.0f, -40.0f);
    Math::Point high(40.0f, 40.0f, 40.0f);
    if (geometry) {
        int count = 0;
        const Math::BoundBox box = geometry->Placement().GetBoundBoxOfTypeRange(
            0, Geometry::GeometryObjectTypes::GetMaxType(), &count);
        low = box.min * 0.1f;
        high = box.max * 0.1f;
    }
    const Math::Plane plane = GetPlaneCopy(index);
    double n[3];
    UnitNormal(data.coefficients[index == 1 ? 1 : 0], n);
    // The six faces of the box as outward normal and four corners in order round the face.
    const float x[2] = {low.x, high.x}, y[2] = {low.y, high.y}, z[2] = {low.z, high.z};
    const Math::Point faces[6][5] = {
        {Math::Point(-1, 0, 0), Math::Point(x[0], y[0], z[0]), Math::Point(x[0], y[1], z[0]),
         Math::Point(x[0], y[1], z[1]), Math::Point(x[0], y[0], z[1])},
        {Math::Point(1, 0, 0), Math::Point(x[1], y[0], z[0]), Math::Point(x[1], y[1], z[0]),
         Math::Point(x[1], y[1], z[1]), Math::Point(x[1], y[0], z[1])},
        {Math::Point(0, -1, 0), Math::Point(x[0], y[0], z[0]), Math::Point(x[1], y[0], z[0]),
         Math::Point(x[1], y[0], z[1]), Math::Point(x[0], y[0], z[1])},
        {Math::Point(0, 1, 0), Math::Point(x[0], y[1], z[0]), Math::Point(x[1], y[1], z[0]),
         Math::Point(x[1], y[1], z[1]), Math::Point(x[0], y[1], z[1])},
        {Math::Point(0, 0, -1), Math::Point(x[0], y[0], z[0]), Math::Point(x[1], y[0], z[0]),
         Math::Point(x[1], y[1], z[0]), Math::Point(x[0], y[1], z[0])},
        {Math::Point(0, 0, 1), Math::Point(x[0], y[0], z[1]), Math::Point(x[1], y[0], z[1]),
         Math::Point(x[1], y[1], z[1]), Math::Point(x[0], y[1], z[1])},
    };
    // For a unit normal the best dot product is at least about 0.577, so the lines below cannot
    // run parallel to the plane. The normal (0, 0.6, 0.8) scores 0.6 on the +y face and 0.8 on +z,
    // so the corners move along z. On a tie the earlier face stays.
    int best = 0;
    double bestDot = -1.0;
    for (int f = 0; f < 6; ++f) {
        const double dot = faces[f][0].x * n[0] + faces[f][0].y * n[1] + faces[f][0].z * n[2];
        if (dot > bestDot) {
            bestDot = dot;
            best = f;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const Math::Point corner = faces[best][k + 1];
        // The second point only gives the line its direction; corners keep the order round the
        // face, which the triangles in Draw rely on.
        corners[k] = plane.IntersectPlaneWithLine(corner, corner + faces[best][0]);
    }
}

void PlaneToPlaneMeasurement::Draw(bool current)
{
    if (!visible)
        return;
    Math::Point first[4], second[4];
    GetPlaneQuad(0, first);
    GetPlaneQuad(1, second);
    // Without a scene both planes count as gone, and both quads are drawn here.
    const bool firstGone = !geometry || !Measurements::ItemsOf(geometry).HasCustomPlane(data.planes[0]);
    const bool secondGone = !geometry || !Measurements::ItemsOf(geometry).HasCustomPlane(data.planes[1]);
    Gl::StateGuard guard;
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    // A deleted plane is drawn by the measurement, in its own colour.
    Gl::Colour(colour, Gl::Opacity());
    auto quad = [](const Math::Point c[4]) {
        // Two triangles fill the quad and the same two follow with reversed winding, so it shows
        // from both sides even with face culling on.
        static const int kTriangles[4][3] = {{0, 1, 2}, {2, 3, 0}, {2, 1, 0}, {0, 3, 2}};
        glBegin(GL_TRIANGLES);
        for (const auto& t : kTriangles)
            for (int k : t)
                Gl::Vertex(c[k]);
        glEnd();
    };
    if (secondGone)
        quad(second);
    if (firstGone)
        quad(first);
    // The angle marker between the two planes, from the middle of the first quad.
    const Math::Plane p0 = GetPlaneCopy(0);
    const Math::Plane p1 = GetPlaneCopy(1);
    Math::Point g(0.0f, 0.0f, 0.0f);
    for (const Math::Point& c : first)
        g += c * 0.25f;
    // The foot of the perpendicular from the middle of the first quad onto the second plane. If it
    // is more than 100 away, say 250, the arm is cut to 10 in the same direction.
    Math::Point l = p1.IntersectPlaneWithLine(g, g + p1.normal);
    if ((l - g).Length() > 100.0f)
        l = g + Unit(l - g) * 10.0f;
    const double tolerance = 2.220446049250313e-16;
    // The other arm follows the first plane's normal, on the side where l lies. The two arms then
    // enclose the acute angle, the one GetValue reports.
    const Math::Point r = p0.IsPointAbovePlane(l, tolerance) ? g + p0.normal * 10.0f : g - p0.normal * 10.0f;
    // Points 3 along each arm; the line between them closes the angle.
    const Math::Point a = g + Unit(l - g) * 3.0f;
    const Math::Point b = g + Unit(r - g) * 3.0f;
    // The first pass ignores depth, so parts hidden by the models still show; the second draws the
    // visible parts over it at their own width.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            glDisable(GL_DEPTH_TEST);
            glLineWidth(Gl::BehindWidth());
        } else {
            glEnable(GL_DEPTH_TEST);
            glLineWidth(Gl::VisibleWidth());
        }
        Gl::Colour(colour, Gl::Opacity());
        glBegin(GL_LINES);
        Gl::Line(g, l);
        Gl::Line(g, r);
        Gl::Line(a, b);
        glEnd();
    }
}

void PlaneToPlaneMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandPlaneToPlaneMeasurement(
                           set, 0, geometry, this, nullptr));
}

} // namespace Measurements
} // namespace Mivo
