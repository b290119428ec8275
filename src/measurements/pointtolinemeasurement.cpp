/*
 * Measures the distance of a third point from the line through the first two and draws the line,
 * the perpendicular and its foot. AppendPoint fills the three slots in turn, and the flags in
 * pointSet decide which slots count, since a slot may still hold an old position. GetValue and
 * Draw convert the stored points to world positions on each call, so the result follows objects
 * that are moved.
 */
#include "measurements/pointtolinemeasurement.h"

#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "brackets/drawplanesquare.h"
#include "geometry/geometry.h"
#include "measurements/measurementgl.h"
#include "measurements/pointpicking.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

namespace {

// The foot of the perpendicular from c to the line through a and b; false when the three
// points lie on one line (or a and b coincide), where the distance is 0.
bool FootOnLine(const Math::Point& a, const Math::Point& b, const Math::Point& c, Math::Point& foot)
{
    // Widened before subtracting, so that close points lose no further digits.
    const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double w[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
    const double cross[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    const double crossLength = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    if (uu == 0.0 || crossLength == 0.0)
        return false;
    // The position of the foot as a fraction of a to b. It is not clamped, so the foot may lie
    // beyond either point: a (0,0,0), b (4,0,0) and c (6,3,0) give 24 / 16 = 1.5 and the foot
    // (6,0,0).
    const double t = (u[0] * w[0] + u[1] * w[1] + u[2] * w[2]) / uu;
    foot = Math::Point(float(a.x + t * u[0]), float(a.y + t * u[1]), float(a.z + t * u[2]));
    return true;
}

} // namespace

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                               int32_t kind)
    : Measurement(geometry)
{
    name = name_;
    // The kind is only stored; none of the methods below branches on it.
    data.kind = kind;
}

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                               const Math::GeometryObjectPoint& first, int32_t kind)
    : Measurement(geometry)
{
    name = name_;
    data.points[0] = first;
    data.pointSet[0] = true;
    data.kind = kind;
}

PointToLineMeasurement::PointToLineMeasurement(Geometry::Geometry* geometry, int32_t kind)
    : Measurement(geometry)
{
    data.kind = kind;
}

PointToLineMeasurement::~PointToLineMeasurement() = default;

bool PointToLineMeasurement::IsComplete() const
{
    // An unavailable measurement counts as complete even without its points, and GetValue then
    // still returns 0.
    return (data.pointSet[0] && data.pointSet[1] && data.pointSet[2]) || unavailable;
}

float PointToLineMeasurement::GetValue() const
{
    if (!data.pointSet[0] || !data.pointSet[1] || !data.pointSet[2])
        return 0.0f;
    const Math::Point w1 = WorldPosition(data.points[0]);
    const Math::Point w2 = WorldPosition(data.points[1]);
    const Math::Point w3 = WorldPosition(data.points[2]);
    // The foot in double: the plane through the line perpendicular to the triangle gives
    // the same point.
    const double u[3] = {double(w2.x) - w1.x, double(w2.y) - w1.y, double(w2.z) - w1.z};
    const double w[3] = {double(w3.x) - w1.x, double(w3.y) - w1.y, double(w3.z) - w1.z};
    const double cross[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    // Coinciding line points give no direction, and the division below would be by zero.
    if (uu == 0.0)
        return 0.0f;
    // The cross product's length is the area of the parallelogram on u and w, and area over base
    // is the height. For (0,0,0), (4,0,0) and (6,3,0) that is sqrt(144 / 16) = 3.
    return static_cast<float>(std::sqrt((cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) / uu));
}

// Finds the slot for the point from the flags alone and records no undo step itself. It returns
// false, with nothing changed, when the first and third points are set but the second is not.
bool PointToLineMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    bool* s = data.pointSet;
    int index = -1;
    if (s[0] && s[1] && s[2]) {
        // A fourth point starts the measurement again.
        index = 0;
        // Only the flags are cleared; the old second and third positions stay in the record until
        // they are overwritten.
        s[1] = false;
        s[2] = false;
    } else if (!s[0]) {
        index = 0;
    } else if (!s[1]) {
        if (s[2])
            return false;
        index = 1;
    } else {
        index = 2;
    }
    data.points[index] = point;
    s[index] = true;
    visible = true;
    unavailable = false;
    if (geometry) {
        geometry->Modified();
        // With a set given, only the study is marked modified, and the two change notices are left
        // to the caller.
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

Measurement* PointToLineMeasurement::Clone() const
{
    return new (std::nothrow) PointToLineMeasurement(*this);
}

// Hands out pointers into the record itself, so writing through them changes the measurement and
// they are valid only as long as it lives. For an index out of range, set is left unwritten.
Math::GeometryObjectPoint* PointToLineMeasurement::StoredPoint(int index, bool** set)
{
    if (index < 0 || index > 2)
        return nullptr;
    *set = &data.pointSet[index];
    return &data.points[index];
}

void PointToLineMeasurement::Draw(bool current)
{
    if (!visible || !geometry)
        return;
    // One set point on a shown object is enough to draw the whole figure, including points whose
    // objects are hidden.
    bool any = false;
    for (int i = 0; i < 3; ++i)
        any = any || (data.pointSet[i] && Gl::Shown(geometry, data.points[i]));
    if (!any)
        return;
    Math::Point w[3];
    // Unset slots are converted too, so each use of w below has to sit behind its flag.
    for (int i = 0; i < 3; ++i)
        w[i] = WorldPosition(data.points[i]);
    const bool all = data.pointSet[0] && data.pointSet[1] && data.pointSet[2];
    Math::Point foot;
    // Three points on one line have the foot at the third point itself.
    const bool hasFoot = all && (FootOnLine(w[0], w[1], w[2], foot) || ((foot = w[2]), true));
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    Gl::StateGuard guard;
    // The half-transparent pass without depth test shows what the models hide; the opaque one then
    // covers the visible parts.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            glLineWidth(Gl::BehindWidth());
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            glLineWidth(Gl::VisibleWidth());
        }
        Gl::Colour(colour, pass == 0 ? 0.5f : 1.0f);
        glBegin(GL_LINES);
        if (hasFoot)
            Gl::Line(w[2], foot);
        if (data.pointSet[0] && data.pointSet[1])
            Gl::Line(w[0], w[1]);
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (int i = 0; i < 3; ++i)
            if (data.pointSet[i])
                Gl::Vertex(w[i]);
        if (hasFoot)
            Gl::Vertex(foot);
        glEnd();
    }
    // This runs after the passes, so depth testing is on again and the models can hide the square.
    if (current && all &&
        ApplicationSettings::ApplicationSettings::Instance().displayPlanesAtTheEndOfTheMeasurements) {
        Gl::Colour(colour, 0.5f);
        Brackets::DrawPlaneSquare(w[0], w[1], true, true, 5.0f);
    }
}

} // namespace Measurements
} // namespace Mivo
