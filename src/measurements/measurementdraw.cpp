// Drawing of the point-to-point and angle measurements, custom planes and guide lines: a
// first pass without depth test, faint, shows what the models hide; a second with depth
// test draws the visible parts in full.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/labelanchors.h"
#include "geometry/sceneplacement.h"
#include "geometry/stereocolortable.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurementitems.h"
#include "measurements/pointpicking.h"
#include "measurements/pointtopointmeasurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

namespace {

// Drawing code sets colours through here so that the stereo table, when there is one, can adapt
// them; a direct glColor call would bypass it.
void Colour(const Geometry::ColorRGBA& c, float alpha)
{
    if (const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get())
        table->SetOpenGLColor(c.red, c.green, c.blue, alpha);
    else
        glColor4f(c.red, c.green, c.blue, alpha);
}

void Colour(float r, float g, float b, float a)
{
    if (const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get())
        table->SetOpenGLColor(r, g, b, a);
    else
        glColor4f(r, g, b, a);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

float MeasurementOpacity()
{
    const float value = ApplicationSettings::ApplicationSettings::Instance().measureementOpacity;
    // Values outside the range above 0 up to 1 fall back to one half: 0 and 1.5 both give 0.5,
    // while 1 is kept.
    return value > 0.0f && value <= 1.0f ? value : 0.5f;
}

float DotSize()
{
    const float value = ApplicationSettings::ApplicationSettings::Instance().measureementDotSize;
    // OpenGL rejects a point size of zero or less, hence the fallback to 4.
    return value > 0.0f ? value : 4.0f;
}

// Whether the object of point is shown (a scene is needed).
bool Shown(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint& point)
{
    // Starts as hidden, so a null scene gives false.
    uint8_t shown = 0;
    if (geometry)
        geometry->Placement().GetGeometryObjectMatrixAndVisibility(point.typeCode, &shown);
    return shown != 0;
}

// Each item is drawn twice: first faintly through everything in front of it, then solid
// where it is visible.
void BeginPass(int pass, float behindWidth, float visibleWidth)
{
    // With the depth test off OpenGL writes no depth either, so the faint pass cannot hide the
    // solid one that follows. The state is left changed, and callers bracket both passes with
    // glPushAttrib and glPopAttrib.
    if (pass == 0) {
        glDisable(GL_DEPTH_TEST);
        glLineWidth(behindWidth);
    } else {
        glEnable(GL_DEPTH_TEST);
        glLineWidth(visibleWidth);
    }
}

} // namespace

void PointToPointMeasurement::Draw(bool current)
{
    if (!visible || !geometry)
        return;
    bool any = false;
    // One set point on a shown object is enough to draw the whole measurement, including a point
    // whose own object is hidden.
    for (int i = 0; i < 2; ++i)
        any = any || (data.pointSet[i] && Shown(geometry, data.points[i]));
    if (!any)
        return;
    Math::Point w[2] = {WorldPosition(data.points[0]), WorldPosition(data.points[1])};
    Math::Point f[2] = {w[0], w[1]};
    Math::Plane plane;
    // GetSelectorPlane is called first so that plane is filled in; the flat points replace the
    // copies in f only when a plane exists and the projected flag is on.
    const bool projections = GetSelectorPlane(plane) && projected;
    if (projections)
        for (int i = 0; i < 2; ++i)
            f[i] = plane.ProjectPointOnPlane(w[i]);
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const Geometry::ColorRGBA colour = settings.GetColor(current ? 7 : 6);
    const int thickness = settings.GetThickness(6);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (int pass = 0; pass < 2; ++pass) {
        // A thickness of 3 gives width 2 behind the models and 3 in front. The lower limit of 1
        // matters because OpenGL refuses a line width of zero or less.
        BeginPass(pass, float(std::max(1, thickness - 1)), float(std::max(1, thickness)));
        Colour(colour, pass == 0 ? MeasurementOpacity() : 1.0f);
        // These lines join each point to its projection. The connection between the two measured
        // points is not drawn here but comes with the label below.
        if (projections) {
            glBegin(GL_LINES);
            for (int i = 0; i < 2; ++i)
                if (data.pointSet[i]) {
                    Vertex(w[i]);
                    Vertex(f[i]);
                }
            glEnd();
        }
        glPointSize(1.0f);
        // Replaces the pass colour, so the dots are opaque red in the faint pass as well; the next
        // pass sets its own colour again before drawing lines.
        Colour(1.0f, 0.0f, 0.0f, 1.0f);
        glBegin(GL_POINTS);
        for (int i = 0; i < 2; ++i)
            if (data.pointSet[i]) {
                Vertex(w[i]);
                if (projections)
                    Vertex(f[i]);
            }
        glEnd();
    }
    // The value is painted by the view: a bubble at the second point, its leader line from
    // the first.
    if (HasBothPoints()) {
        const std::vector<std::wstring> lines{GetLabel()};
        Geometry::DrawTwoPointLabel(w[0], w[1], &lines, 0xFFFFFF, geometry, 15, 0);
    }
    glLineWidth(1.0f);
    glPopAttrib();
}

// Draws the figure for whatever three positions it is given, while the set flags still come from
// the measurement. It changes depth test, line width and point size without restoring them, so the
// caller must have saved the GL state.
void AngleMeasurement::DrawFigure(const Math::Point p[3], bool current) const
{
    Math::Point q[3] = {p[0], p[1], p[2]};
    bool projections = false;
    if (projected && geometry) {
        Math::Plane plane;
        // Takes the measurements' projection plane directly rather than going through
        // GetSelectorPlane. If it is missing or has no valid plane, the angle is drawn without
        // projection lines.
        CustomPlane* custom = Measurements::ItemsOf(geometry).GetActiveCustomPlane();
        if (custom && custom->GetPlane(plane)) {
            projections = true;
            for (int i = 0; i < 3; ++i)
                q[i] = plane.ProjectPointOnPlane(p[i]);
        }
    }
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const Geometry::ColorRGBA colour = settings.GetColor(current ? 7 : 6);
    const int thickness = settings.GetThickness(6);
    const bool* s = data.pointSet;
    for (int pass = 0; pass < 2; ++pass) {
        BeginPass(pass, float(std::max(1, thickness - 1)), float(std::max(1, thickness)));
        Colour(colour, pass == 0 ? MeasurementOpacity() : 1.0f);
        glBegin(GL_LINES);
        // Point 1 is the vertex of the angle, so each leg appears as soon as the vertex and its
        // own end point are set.
        if (s[0] && s[1]) {
            Vertex(p[0]);
            Vertex(p[1]);
        }
        if (s[1] && s[2]) {
            Vertex(p[1]);
            Vertex(p[2]);
        }
        if (projections)
            for (int i = 0; i < 3; ++i)
                if (s[i]) {
                    Vertex(p[i]);
                    Vertex(q[i]);
                }
        if (s[0] && s[1] && s[2]) {
            Math::Point u = p[0] - p[1];
            Math::Point w = p[2] - p[1];
            // The angle is marked by a straight line between two points at distance d from the
            // vertex, one on each leg. Legs of 10 and 8 give d = 3, legs of 10 and 2 give d = 2,
            // so the mark stays within the shorter leg. The lengths must be read before Normalize
            // turns both vectors into unit length.
            const float d = std::min({u.Length(), w.Length(), 3.0f});
            u.Normalize();
            w.Normalize();
            Vertex(p[1] + u * d);
            Vertex(p[1] + w * d);
        }
        glEnd();
        glPointSize(DotSize());
        glBegin(GL_POINTS);
        for (int i = 0; i < 3; ++i)
            if (s[i]) {
                Vertex(p[i]);
                if (projections)
                    Vertex(q[i]);
            }
        glEnd();
    }
}

void AngleMeasurement::Draw(bool current)
{
    if (!visible || !geometry)
        return;
    bool any = false;
    for (int i = 0; i < 3; ++i)
        any = any || Shown(geometry, data.points[i]);
    if (!any)
        return;
    Math::Point p[3];
    GetWorldPoints(p, false);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    DrawFigure(p, current);
    // The same figure flattened onto each shown grid plane.
    if (geometry->IsGridShown() && geometry->Placement().GetGridSettings()) {
        const Geometry::GridSettings& grid = *geometry->Placement().GetGridSettings();
        const bool shown[3] = {grid.IsGridXYVisible(), grid.IsGridYZVisible(), grid.IsGridZXVisible()};
        const Math::Plane planes[3] = {grid.GetXYPlane(), grid.GetYZPlane(), grid.GetZXPlane()};
        for (int k = 0; k < 3; ++k) {
            if (!shown[k])
                continue;
            Math::Point flat[3];
            for (int i = 0; i < 3; ++i)
                flat[i] = planes[k].ProjectPointOnPlane(p[i]);
            // Flattened copies use the ordinary colour even when the measurement is current.
            // DrawFigure applies the projection to them too, so with projected on they get lines
            // to the custom plane as well.
            DrawFigure(flat, false);
        }
    }
    glLineWidth(1.0f);
    glPopAttrib();
}

// Finds the four corners of the patch that represents the plane: it takes the cube face that
// points most nearly the plane's way and slides that face's corners along the face normal until
// they lie on the plane. On a tilted plane the patch is therefore stretched, but seen along the
// face normal it still covers the 160 mm square.
bool CustomPlane::GetSquare(Math::Point corners[4]) const
{
    Math::Plane plane;
    if (!GetPlane(plane))
        return false;
    // The cube turns with the scene, so both its normals and its corners go through this rotation
    // before they meet the plane.
    const Math::Matrix rotation = SceneRotation(geometry);
    // The six faces of the cube of +-80 mm, each as its outward normal and four corners.
    static const float kFaces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    int best = 0;
    float bestDot = -1.0f;
    Math::Point bestNormal;
    for (int f = 0; f < 6; ++f) {
        Math::Point n = Math::Point(kFaces[f][0], kFaces[f][1], kFaces[f][2]).Transform(rotation);
        n.Normalize();
        const float dot = n.x * plane.normal.x + n.y * plane.normal.y + n.z * plane.normal.z;
        // On a tie the earlier face stays. For a unit plane normal the best value is at least
        // about 0.577, because one of the six directions is always that close.
        if (dot > bestDot) {
            bestDot = dot;
            best = f;
            bestNormal = n;
        }
    }
    // The face's two in-plane axes.
    const int axis = best / 2;
    // Faces come in pairs per axis, positive first: best = 3 gives axis 1 and sign -1, the -Y
    // face, with in-plane axes 2 and 0.
    const float sign = (best % 2) ? -1.0f : 1.0f;
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    static const float kSquare[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const double denominator = double(bestNormal.x) * plane.normal.x + double(bestNormal.y) * plane.normal.y +
                               double(bestNormal.z) * plane.normal.z;
    // Catches a plane normal of zero length, which would otherwise divide by zero below.
    if (std::fabs(denominator) < 1e-12)
        return false;
    for (int k = 0; k < 4; ++k) {
        float c[3];
        c[axis] = 80.0f * sign;
        c[a] = 80.0f * kSquare[k][0];
        c[b] = 80.0f * kSquare[k][1];
        const Math::Point corner = Math::Point(c[0], c[1], c[2]).Transform(rotation);
        // Along the face normal onto the plane.
        const Math::Point toPlane = plane.origin - corner;
        // Distance to travel along the face normal to reach the plane. For an unrotated scene and
        // the plane z = 5 facing +Z, the first corner is (-80, -80, 80), t is (5 - 80) / 1 = -75,
        // and the corner lands on (-80, -80, 5).
        const double t = (double(toPlane.x) * plane.normal.x + double(toPlane.y) * plane.normal.y +
                          double(toPlane.z) * plane.normal.z) /
                         denominator;
        corners[k] = corner + bestNormal * static_cast<float>(t);
    }
    return true;
}

void CustomPlane::Draw(bool highlighted)
{
    if (!visible)
        return;
    // Plane types 0 and 1 have their own colour pairs, 15/16 and 17/18; other types keep 13/14.
    // The higher index of a pair is the highlighted one.
    int index = highlighted ? 14 : 13;
    if (planeType == 0)
        index = highlighted ? 16 : 15;
    else if (planeType == 1)
        index = highlighted ? 18 : 17;
    const Geometry::ColorRGBA colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(index);
    Math::Point p[3];
    bool set[3];
    // A position in p is used below only where its flag in set is true, so a partly picked plane
    // shows the points and sides it has so far.
    for (int i = 0; i < 3; ++i)
        set[i] = GetPlanePoint(i, p[i]);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (int pass = 0; pass < 2; ++pass) {
        BeginPass(pass, 1.0f, 2.0f);
        Colour(colour, pass == 0 ? 0.5f : 1.0f);
        glBegin(GL_LINES);
        if (set[0] && set[1]) {
            Vertex(p[0]);
            Vertex(p[1]);
        }
        if (set[1] && set[2]) {
            Vertex(p[1]);
            Vertex(p[2]);
        }
        // The closing side is drawn in the faint pass alone, so the solid pass shows just the two
        // sides in picking order.
        if (pass == 0 && set[0] && set[2]) {
            Vertex(p[0]);
            Vertex(p[2]);
        }
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (int i = 0; i < 3; ++i)
            if (set[i])
                Vertex(p[i]);
        glEnd();
    }
    Math::Point corners[4];
    // Drawn after the loop, with the depth test still on from the second pass, so models in front
    // cover the patch. It is left out while the plane cannot be computed.
    if (GetSquare(corners)) {
        Colour(colour, 0.5f);
        glBegin(GL_TRIANGLES);
        // Both windings, so that the square shows from either side.
        static const int kTriangles[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}};
        for (const auto& t : kTriangles)
            for (int k : t)
                Vertex(corners[k]);
        glEnd();
    }
    glLineWidth(1.0f);
    glPopAttrib();
}

void GuideLine::Draw()
{
    if (!visible || !geometry)
        return;
    if (!Shown(geometry, points[0]) && !Shown(geometry, points[1]))
        return;
    Math::Point p[2];
    GetWorldPoints(p[0], p[1], nullptr);
    Math::Point e0, e1;
    // When no segment can be made, line is false and the set points are still drawn on their own.
    const bool line = GetExtendedSegment(e0, e1);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (int pass = 0; pass < 2; ++pass) {
        BeginPass(pass, 1.0f, 2.0f);
        // Guide lines have a fixed green instead of a colour from the settings, at half opacity
        // behind the models.
        Colour(0.0f, 1.0f, 0.0f, pass == 0 ? 0.5f : 1.0f);
        if (line) {
            glBegin(GL_LINES);
            Vertex(e0);
            Vertex(e1);
            glEnd();
        }
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (int i = 0; i < 2; ++i)
            if (pointSet[i])
                Vertex(p[i]);
        glEnd();
    }
    glLineWidth(1.0f);
    glPopAttrib();
}

} // namespace Measurements
} // namespace Mivo
