// The bracket in the 3D view: construction points, body, handles of the active bracket,
// the drag arc, key points and the chosen position measure.
#include "brackets/bracket.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QFont>
#include <QGuiApplication>
#include <QString>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketmath.h"
#include "brackets/drawplanesquare.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/stereocolortable.h"
#include "math/plane.h"
#include "math/vector.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Brackets {

namespace {

using Math::Matrix;
using Math::Point;
using Math::Vector;

constexpr float kRadiansPerDegree = 3.1415f / 180.0f;

// The colours of the three axes.
const Geometry::ColorRGBA kSagittal(1.0f, 0.0f, 0.0f, 1.0f);
// Yellow marks the Y axis and ring 8, blue the X axis and ring 32, and red ring 16 with the drag
// arc.
const Geometry::ColorRGBA kAxial(1.0f, 1.0f, 0.0f, 1.0f);
const Geometry::ColorRGBA kCoronal(0.0f, 0.0f, 1.0f, 1.0f);

using BracketMath::Unit;

// Colours in the bracket view are set through StereoColorTable instead of glColor, and new drawing
// code here has to keep to that.
void Colour(float r, float g, float b, float a = 1.0f)
{
    Geometry::StereoColorTable::Get()->SetOpenGLColor(r, g, b, a);
}

void Colour(const Geometry::ColorRGBA& c, float alpha)
{
    c.ApplyColorWithAlpha(Geometry::StereoColorTable::Get(), alpha);
}

void Vertex(const Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void MultiplyMatrix(const Matrix& m)
{
    // The array is passed as it stands, so Matrix has to keep OpenGL's element order; Draw relies
    // on the same order when it builds matrices from glGetDoublev.
    glMultMatrixd(m.m);
}

float Thickness(int index)
{
    const int value = ApplicationSettings::ApplicationSettings::Instance().GetThickness(index);
    // glLineWidth rejects a width of zero or less, so such a setting falls back to 1.
    return value > 0 ? static_cast<float>(value) : 1.0f;
}

// An arrowhead: a cone of 10 sides, base radius 1 around the axis end, apex 1 beyond it.
void DrawArrowhead(const Point& end, const Vector& along, const Vector& side)
{
    // w, s and t form a right-handed frame around the axis. along and side must not be parallel,
    // or their cross product gives no direction for t.
    const Vector w = Unit(along);
    const Vector s = Unit(side);
    const Vector t = Unit(w.CrossProduct(s));
    const Point apex = end + w;
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i * 36) * kRadiansPerDegree;
        const float b = static_cast<float>((i + 1) * 36) * kRadiansPerDegree;
        const Point p = end + (s * std::cos(a) + t * std::sin(a));
        const Point q = end + (s * std::cos(b) + t * std::sin(b));
        Vertex(apex);
        Vertex(p);
        Vertex(q);
        // The base triangle takes p and q in reverse order, so that it faces away from the apex
        // while the side faces outwards.
        Vertex(end);
        Vertex(q);
        Vertex(p);
    }
    glEnd();
}

void DrawRing(const std::vector<Point>& points)
{
    glBegin(GL_LINE_STRIP);
    for (const Point& p : points)
        Vertex(p);
    glEnd();
}

void DrawSphere(GLUquadric* quadric, const Point& at)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, 0.25, 16, 16);
    glPopMatrix();
}

} // namespace

// Returns in a and b the ends of the measure with the given number, in the coordinates of the
// settings' points. On false both are left untouched: either the number is outside 1 to 7, or in
// case 4 the mid line does not meet the plane.
bool Bracket::GetPositionMeasureSegment(int choice, Point& a, Point& b) const
{
    // An index other than 1 counts as 0; the spheres in Draw select the contour end by the same
    // rule.
    const Point x = contourEnds[contourEndIndex == 1 ? 1 : 0];
    const Point k = surfacePoint;
    const Point m0 = settings.GetMidPoint(0);
    const Point m1 = settings.GetMidPoint(1);
    const Point p0 = settings.GetBasePoint(0).point;
    const Point p1 = settings.GetBasePoint(1).point;
    const Point p2 = settings.GetBasePoint(2).point;
    const Point p3 = settings.GetBasePoint(3).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    // The planes of the position measures.
    Math::Plane across;
    // The cross product is normal to the plane of base points 1, 2 and 3, so this plane stands
    // upright on the base along the line from point 0 to point 1.
    Math::SetPlaneFromPoints(across, p0, p1, p1 + Vector(p1 - p2).CrossProduct(p1 - p3));
    Math::Plane alongAxis;
    // The plane through x is perpendicular to the mid line, so a projection onto it measures
    // distance along that line. If the line runs along z, x is at height 2 and o1 at height 5,
    // case 5 gives 3.
    Math::SetPlaneFromPointAndNormal(alongAxis, x, Vector(m1 - m0));
    Math::Plane horizontal;
    Math::SetPlaneFromPointAndNormal(horizontal, p1, Vector(0.0f, 0.0f, 1.0f));
    switch (choice) {
    case 1:
        a = o1;
        b = x;
        return true;
    case 2:
        a = k;
        b = x;
        return true;
    case 3:
        a = x;
        b = Math::ProjectPointOnPlane(across, x);
        return true;
    case 4: {
        const Vector na(across.normal);
        const Vector axis(m1 - m0);
        const double d = na.DotProduct(axis);
        // The mid line runs parallel to the plane, and the division below would have no result.
        if (d == 0.0)
            return false;
        // Solves for the place where the mid line crosses the plane, as a fraction of the way from
        // m0 to m1. With m0 at height 0, m1 at 10 and a level plane at 4, f is 0.4.
        const double f = -na.DotProduct(m0 - p1) / d;
        // Only a crossing between the two mid points counts. Written as a negation, the test also
        // rejects NaN.
        if (!(f >= 0.0 && f <= 1.0))
            return false;
        a = m0 + axis * static_cast<float>(f);
        b = Math::ProjectPointOnPlane(alongAxis, a);
        return true;
    }
    case 5:
        a = o1;
        b = Math::ProjectPointOnPlane(alongAxis, o1);
        return true;
    case 6:
        a = k;
        b = Math::ProjectPointOnPlane(alongAxis, k);
        return true;
    case 7:
        a = x;
        b = Math::ProjectPointOnPlane(horizontal, x);
        return true;
    default:
        return false;
    }
}

// Works in tooth coordinates under toothMatrix, with the body and the handles as nested steps.
// Each block restores the lighting, the depth test and the matrix stack it changes, because the
// next one counts on them.
void Bracket::Draw(Geometry::GeometryObject* tooth, const Matrix& toothMatrix, bool active,
                   int measurementChoice)
{
    // 1. Construction points while the tooth-measurement display is on.
    if (geometry && geometry->IsBracketToothMeasurementActive()) {
        glDisable(GL_LIGHTING);
        glPointSize(7.0f);
        glPushMatrix();
        MultiplyMatrix(toothMatrix);
        if (settings.IsMidPointDefined()) {
            const Point m0 = settings.GetMidPoint(0);
            const Point m1 = settings.GetMidPoint(1);
            Colour(1.0f, 0.55f, 0.0f);
            glBegin(GL_POINTS);
            Vertex(m1);
            Vertex(m0);
            glEnd();
            glLineWidth(3.0f);
            glBegin(GL_LINES);
            Vertex(m1);
            Vertex(m0);
            glEnd();
        }
        glPointSize(7.0f);
        glBegin(GL_POINTS);
        // The number of points matches what InsertPlanePoint collects: three for an anterior
        // bracket, four for the others.
        if (IsAnteriorBracket()) {
            const float colours[3][3] = {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}};
            for (unsigned i = 0; i < 3; ++i) {
                Colour(colours[i][0], colours[i][1], colours[i][2]);
                Vertex(settings.GetPlanePoint(i));
            }
        } else {
            const float colours[4][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}};
            for (unsigned i = 0; i < 4; ++i) {
                Colour(colours[i][0], colours[i][1], colours[i][2]);
                Vertex(settings.GetPlanePoint(i));
            }
        }
        glEnd();
        glEnable(GL_LIGHTING);
        glPopMatrix();
    }

    // 2. The rest only for a used, complete bracket.
    if (!settings.IsUsed() || !settings.IsComplete())
        return;
    // Without a tooth nothing more is drawn, but the position measures are still brought up to
    // date.
    if (!tooth) {
        UpdatePositionMeasures();
        return;
    }
    glPushMatrix();
    MultiplyMatrix(toothMatrix);

    // 3. Body colour: accepted, turned over, or still to be placed.
    if (settings.IsAccepted())
        Colour(0.0f, 1.0f, 0.0f);
    else if (settings.GetAngulation() > 90.0f || settings.GetAngulation() < -90.0f)
        Colour(0.0f, 0.4f, 0.6f);
    else
        Colour(1.0f, 0.0f, 0.0f);

    // 4. Body, drawn by the catalogue in its own coordinates.
    if (settings.IsGlued()) {
        glPushMatrix();
        MultiplyMatrix(GetBaseMatrix());
        OGLR(settings.GetLibraryID(), settings.GetBracketNr(), settings.GetTorkIndex());
        glPopMatrix();
    }

    // 5. Handles of the active bracket.
    if (active) {
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        Colour(0.0f, 1.0f, 0.0f);
        glBegin(GL_LINES);
        // contour holds pairs of indices into sectionPoints. A pair with an index outside the
        // current points is skipped, as reading it would go past the vector's end.
        for (const auto& segment : contour) {
            const size_t i = static_cast<size_t>(segment.first);
            const size_t j = static_cast<size_t>(segment.second);
            if (segment.first < 0 || segment.second < 0 || i >= sectionPoints.size() ||
                j >= sectionPoints.size())
                continue;
            Vertex(sectionPoints[i]);
            Vertex(sectionPoints[j]);
        }
        Vertex(settings.GetBasePoint(0).point);
        Vertex(settings.GetBasePoint(2).point);
        glEnd();

        const Point a0 = settings.GetAxisFramePoint(0);
        const Point a1 = settings.GetAxisFramePoint(1);
        const Point a2 = settings.GetAxisFramePoint(2);
        if (settings.IsYAxis()) {
            Colour(kAxial, 1.0f);
            glLineWidth(Thickness(28));
            glBegin(GL_LINES);
            // Twice a0 minus a2 is a2 mirrored at a0, so the axis extends equally to both sides:
            // with a0 at 1 and a2 at 4, the other end is at -2.
            Vertex(a0 * 2.0f - a2);
            Vertex(a2);
            glEnd();
        }
        if (settings.IsXAxis()) {
            Colour(kCoronal, 1.0f);
            glLineWidth(Thickness(29));
            glBegin(GL_LINES);
            Vertex(a0 * 2.0f - a1);
            Vertex(a1);
            glEnd();
        }
        // Each arrowhead uses the other axis as its side direction, so both directions are needed
        // even when only one axis is switched on.
        const Vector toY = Unit(a2 - a0);
        const Vector toX = Unit(a1 - a0);
        if (settings.IsXAxis()) {
            Colour(kCoronal, 1.0f);
            DrawArrowhead(a1, toX, toY);
        }
        if (settings.IsYAxis()) {
            Colour(kAxial, 1.0f);
            DrawArrowhead(a2, toY, toX);
        }

        glLineWidth(Thickness(30));
        // The argument of GetRingPoints is the handle code that Drag receives for the same ring,
        // so the two must change together.
        if (settings.IsFirstRingSwitch()) {
            Colour(kCoronal, 1.0f);
            DrawRing(GetRingPoints(32));
        }
        if (settings.IsSecondRingSwitch()) {
            Colour(kAxial, 1.0f);
            DrawRing(GetRingPoints(8));
        }
        if (settings.IsZAxis()) {
            Colour(kSagittal, 1.0f);
            DrawRing(GetRingPoints(16));
        }

        glLineWidth(2.0f);
        const bool onWires = geometry && geometry->AreBracketsShownOnWires();
        // The arc shows an angulation drag in progress: DragAngulation switches showDragArc on for
        // an unrefined bracket, and DragRotation and FinishDrag switch it off.
        if (!settings.IsRefined() && !onWires && showDragArc) {
            const Point o0 = settings.GetObjectPoint(0).point;
            const Point o1 = settings.GetObjectPoint(1).point;
            const Point o3 = settings.GetObjectPoint(3).point;
            const Vector u = settings.IsZAxis() ? Unit(o1 - o3) : toY;
            const Vector v = settings.IsZAxis() ? Unit(o0 - o1) : toX;
            // Angle 0 lies on v and 90 on u, as in GetRingAngle, so the values in angulationDrag
            // can be drawn without conversion.
            auto arcPoint = [&](float degrees) {
                const float t = degrees * kRadiansPerDegree;
                return a0 + (u * std::sin(t) + v * std::cos(t)) * 7.5f;
            };
            const float start = angulationDrag[0];
            const float current = angulationDrag[1];
            // The sign lets one loop sweep in either direction.
            const float direction = current >= start ? 1.0f : -1.0f;
            for (float theta = start; direction * (current - theta) > 0.0f; theta += 5.0f * direction) {
                // The last slice is cut short at the current angle. From 350 to 362 the slices are
                // 350 to 355, 355 to 360 and 360 to 362. If start equals current there are none,
                // and just the two boundary lines below coincide.
                const float next = direction * (current - (theta + 5.0f * direction)) < 0.0f
                                       ? current
                                       : theta + 5.0f * direction;
                Colour(kSagittal, 0.5f);
                glBegin(GL_LINES);
                Vertex(a0);
                Vertex(arcPoint(theta));
                glEnd();
                Colour(kSagittal, 0.25f);
                glBegin(GL_TRIANGLES);
                Vertex(a0);
                Vertex(arcPoint(theta));
                Vertex(arcPoint(next));
                glEnd();
            }
            Colour(kSagittal, 1.0f);
            glBegin(GL_LINES);
            Vertex(a0);
            Vertex(arcPoint(start));
            Vertex(a0);
            Vertex(arcPoint(current));
            glEnd();
        }

        glLineWidth(1.0f);
        // The spheres are lit, unlike the lines before them, so lighting returns before they are
        // drawn.
        glEnable(GL_LIGHTING);
        // gluNewQuadric returns null when memory runs out; the spheres are then skipped and the
        // rest is still drawn.
        if (GLUquadric* quadric = gluNewQuadric()) {
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            const int selected = contourEndIndex == 1 ? 1 : 0;
            Colour(0.0f, 1.0f, 0.0f);
            // Green marks the selected contour end, cyan the other one and red the surface point.
            DrawSphere(quadric, contourEnds[selected]);
            Colour(0.0f, 1.0f, 1.0f);
            DrawSphere(quadric, contourEnds[1 - selected]);
            Colour(1.0f, 0.0f, 0.0f);
            DrawSphere(quadric, surfacePoint);
            gluDeleteQuadric(quadric);
        }

        // The chosen position measure as a segment with its length. The segment mostly lies
        // on the tooth's surface or inside the body, where the depth test would hide it:
        // it is drawn over them, as its label is.
        Point from, to;
        // The range test comes first, and from and to are read only after the call has filled
        // them.
        if (measurementChoice >= 1 && measurementChoice <= 7 &&
            GetPositionMeasureSegment(measurementChoice, from, to)) {
            glDisable(GL_LIGHTING);
            glDisable(GL_DEPTH_TEST);
            glLineWidth(3.0f);
            Colour(1.0f, 1.0f, 1.0f);
            glBegin(GL_LINES);
            Vertex(from);
            Vertex(to);
            glEnd();
            glLineWidth(1.0f);
            glEnable(GL_DEPTH_TEST);
            if (geometry) {
                double modelView[16];
                double projection[16];
                // The model-view matrix read here already contains toothMatrix, which is why the
                // segment's middle can be given in tooth coordinates. Reading it after the
                // glPopMatrix below would misplace the label.
                glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
                glGetDoublev(GL_PROJECTION_MATRIX, projection);
                Matrix toDevice(projection);
                toDevice.Multiply(Matrix(modelView));
                const Point middle = ((from + to) * 0.5f).Transform(toDevice);
                // The label shows the length with two decimals, so 3.456 appears as 3.46.
                const QString text = QString::number(from.DistanceTo(to), 'f', 2);
                const float pointSize =
                    qGuiApp ? static_cast<float>(QGuiApplication::font().pointSizeF()) : 9.0f;
                geometry->NotifyLabel(middle.x, middle.y, text.toStdWString(),
                                      static_cast<int>(Geometry::ColorRGBA(1, 1, 1, 1).PackColorRGB()),
                                      pointSize);
            }
            glEnable(GL_LIGHTING);
        }
    }

    // 6.
    glPopMatrix();
    // Runs after the drawing for each used and complete bracket, whether it is active or not.
    UpdatePositionMeasures();
}

// Draws the mid line twice so that it stays visible through the tooth: first faintly over
// everything, then at full strength where the depth test passes. The points are transformed here,
// so the matrix stack must not contain toothMatrix already.
void Bracket::DrawMidLine(const Matrix& toothMatrix)
{
    if (!settings.IsMidPointDefined())
        return;
    const Point m0 = settings.GetMidPoint(0).Transform(toothMatrix);
    const Point m1 = settings.GetMidPoint(1).Transform(toothMatrix);
    const Geometry::ColorRGBA colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(22);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    // With the depth test off OpenGL writes no depth either, so the faint line cannot hide the
    // full one drawn after it.
    glDisable(GL_DEPTH_TEST);
    Colour(colour, 0.5f);
    glBegin(GL_LINES);
    Vertex(m0);
    Vertex(m1);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    Colour(colour, 1.0f);
    glBegin(GL_LINES);
    Vertex(m0);
    Vertex(m1);
    glEnd();
    glLineWidth(1.0f);
}

// Draws squares across the line from a to b at the chosen ends, in the caller's current colour.
// size is half the side, since the corners lie at plus and minus u and v: a size of 2 gives a
// square 4 wide. If a and b coincide there is no direction, and nothing is drawn.
void DrawPlaneSquare(const Point& a, const Point& b, bool atA, bool atB, float size)
{
    Vector along(b - a);
    if (along.Length() == 0.0f)
        return;
    along.Normalize();
    // Two axes across the line: any direction not parallel to it gives the first.
    const Vector helper = std::fabs(along.x) < 0.9f ? Vector(1.0f, 0.0f, 0.0f) : Vector(0.0f, 1.0f, 0.0f);
    Vector u = along.CrossProduct(helper);
    // The cross product with helper is shorter than 1 unless the two are perpendicular, so it is
    // normalised before size is applied.
    u.Normalize();
    Vector v = along.CrossProduct(u);
    v.Normalize();
    u *= size;
    v *= size;
    auto square = [&](const Point& centre) {
        const Point c[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
        // Both windings, so that the square shows from either side.
        static const int kTriangles[4][3] = {{0, 1, 2}, {2, 3, 0}, {2, 1, 0}, {0, 3, 2}};
        glBegin(GL_TRIANGLES);
        for (const auto& t : kTriangles)
            for (int k : t)
                Vertex(c[k]);
        glEnd();
    };
    if (atA)
        square(a);
    // This square sits 0.01 beyond b, on the side away from a.
    if (atB)
        square(b + along * 0.01f);
}

} // namespace Brackets
} // namespace Mivo
