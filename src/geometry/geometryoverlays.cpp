// The scene's overlays for its tools and the label routine.
#include "geometry/geometry.h"
#include "geometry/glprojection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/stereocolortable.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

// Degrees to radians as the overlays have always turned their circles.
constexpr double kOverlayPi = 3.1415;

using Vec3 = ProjectedPoint;

Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Colours here are set through the stereo colour table instead of by glColor directly. The colour
// stays current until the next call, so a helper that sets its own colours, such as Cross, changes
// what its caller draws next.
void Colour(float r, float g, float b, float a)
{
    StereoColorTable::Get()->SetOpenGLColor(r, g, b, a);
}

void Put(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Line(const Math::Point& a, const Math::Point& b)
{
    Put(a);
    Put(b);
}

// A triangle seen from both sides.
void TwoSidedTriangle(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    // The second triple repeats the corners in reverse order, so one of the two faces the viewer
    // even when back faces are culled. It adds six vertices and needs a glBegin(GL_TRIANGLES)
    // already open.
    Put(a);
    Put(b);
    Put(c);
    Put(c);
    Put(b);
    Put(a);
}

// The unit normal of the plane through three points.
Math::Vector PlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    // The plane's coefficients a, b and c are its normal, scaled here to length one. The order of
    // the points decides which side it points to, and the points must not lie on one line, since
    // they would then span no plane.
    Math::Plane plane;
    plane.SetPlaneFromPoints(a, b, c);
    Math::Vector n(float(plane.a), float(plane.b), float(plane.c));
    n.Normalize();
    return n;
}

// The cross the point overlays put at a point: yellow along z, blue along x, red along y.
void Cross(const Math::Point& p, float reach)
{
    // This opens its own glBegin, so it must not be called inside another one. It returns with red
    // as the current colour, and callers that go on drawing have to set theirs again.
    glBegin(GL_LINES);
    Colour(1.0f, 1.0f, 0.0f, 1.0f);
    Line(p + Math::Point(0.0f, 0.0f, -reach), p + Math::Point(0.0f, 0.0f, reach));
    Colour(0.0f, 0.0f, 1.0f, 1.0f);
    Line(p + Math::Point(-reach, 0.0f, 0.0f), p + Math::Point(reach, 0.0f, 0.0f));
    Colour(1.0f, 0.0f, 0.0f, 1.0f);
    Line(p + Math::Point(0.0f, -reach, 0.0f), p + Math::Point(0.0f, reach, 0.0f));
    glEnd();
}

void Sphere(const Math::Point& p, float radius)
{
    GLUquadric* quadric = gluNewQuadric();
    // GLU returns null when it has no memory for a quadric; the sphere is then left out before the
    // matrix stack has been touched.
    if (!quadric)
        return;
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    gluSphere(quadric, radius, 16, 16);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

std::wstring Number(int value)
{
    return std::to_wstring(value);
}

// A point of a sector or circle of the curve overlay: the angle (degrees) measured in the
// plane the rotation axis bit names (8 about x: y-z, 16 about y: x-z, 32 about z: x-y).
Math::Point OnCircle(const Math::Point& centre, int axis, float radius, double degrees)
{
    // Zero degrees lies along z for the axes 8 and 16 and along y for the last case. With axis 8,
    // radius 5 and 90 degrees the offset is about (0, 5, 0). A value other than 8 or 16 is treated
    // as a turn in the x-y plane.
    const double a = degrees * kOverlayPi / 180.0;
    const float s = float(radius * std::sin(a));
    const float c = float(radius * std::cos(a));
    if (axis == 8)
        return centre + Math::Point(0.0f, s, c);
    if (axis == 16)
        return centre + Math::Point(s, 0.0f, c);
    return centre + Math::Point(s, c, 0.0f);
}

// The colours match the arms of Cross: blue belongs to x, red to y and yellow to z, so a ring has
// the colour of the axis it turns about.
void AxisColour(int axis, float alpha)
{
    if (axis == 8)
        Colour(0.0f, 0.0f, 1.0f, alpha);
    else if (axis == 16)
        Colour(1.0f, 0.0f, 0.0f, alpha);
    else
        Colour(1.0f, 1.0f, 0.0f, alpha);
}

} // namespace

// Works out where a label belongs and hands the text to NotifyLabel instead of drawing it. Since
// it changes matrices and the blend function, it must be called outside glBegin and glEnd.
void SceneDrawing::OGLRenderLabel(const Math::Point* p, const wchar_t* text, int colour, int mode,
                                  float scale)
{
    if (!p)
        return;
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The translation comes before the matrices are read, so that the labelled point is the origin
    // of the model-view frame. The offsets below are therefore measured from (0, 0, 0).
    glTranslatef(p->x, p->y, p->z);
    const Math::Matrix projection = ReadGLMatrix(GL_PROJECTION_MATRIX);
    const Math::Matrix modelView = ReadGLMatrix(GL_MODELVIEW_MATRIX);
    Math::Matrix inverse = modelView;
    // With a model-view matrix that can't be inverted no label is sent, but the matrix stack and
    // the blend function are still put in order below.
    if (inverse.Invert()) {
        const Vec3 eye = ApplyProjective(modelView, {0.0, 0.0, 0.0});
        // Below a marker the text clears the marker's size at this zoom; below a bare
        // point it only needs a small gap.
        double down = 0.02;
        if (mode == 1) {
            // The length of the transformed diagonal (0.8, 0.8, 0.8) follows the zoom. Without
            // scaling it is about 1.39, which puts the text about 1.44 below the point; at double
            // zoom the diagonal counts for 2.77.
            const Vec3 corner = Minus(ApplyProjective(modelView, {0.8, 0.8, 0.8}), eye);
            down = std::sqrt(corner.x * corner.x + corner.y * corner.y + corner.z * corner.z) + 0.05;
        }
        // Offsets taken in eye space and carried back into the translated frame.
        const Vec3 base = ApplyProjective(inverse, eye);
        // Subtracting from the base turns the direction round: adding down to y and 0.1 to z in
        // eye space yields an offset that leads downwards and 0.1 along negative z.
        const Vec3 offset = Minus(base, ApplyProjective(inverse, {eye.x, eye.y + down, eye.z + 0.1}));
        const Vec3 character = Minus(base, ApplyProjective(inverse, {eye.x - 0.04, eye.y, eye.z}));
        const double n = text ? double(std::wcslen(text)) : 0.0;
        // The text is moved left by a quarter of its length in steps of 0.04, to centre it
        // roughly. "Front" has five characters, so shift is 1.25 and the anchor moves 0.05 to the
        // left in eye space.
        const double shift = 0.5 * (n * 0.5);
        const Vec3 anchor{offset.x - character.x * shift, offset.y - character.y * shift,
                          offset.z - character.z * shift};
        // The result is in the coordinates the projection yields, with no viewport applied.
        // NotifyLabel therefore gets no pixel position, unlike NotifyPixelLabel, which the
        // occlusion legend uses.
        const Vec3 device = ApplyProjective(projection, ApplyProjective(modelView, anchor));
        float size = float(QGuiApplication::font().pointSizeF());
        // A scale of zero or less keeps the application's font size, which is what the overlays
        // here ask for by passing 0. With a 10 point font a scale of 1.5 gives 15.
        if (scale > 2.220446e-16f)
            size *= scale;
        Self().NotifyLabel(float(device.x), float(device.y), std::wstring(text ? text : L""), colour, size);
    }
    glPopMatrix();
    // The blend function is set to ordinary alpha blending whatever it was before. The translucent
    // faces that OGLRenderCurve draws after its "Front" and "Back" labels depend on this.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneDrawing::OGLRenderToolPoints(const Math::Matrix&)
{
    // The orientation points are kept on their objects: each is drawn where its object
    // stands now (a point off every object keeps its scene position).
    const std::vector<Math::GeometryObjectPoint>& points = Self().parameters.pickedPoints;
    if (points.empty())
        return;
    // The colour buffer group contains the blend function, which OGLRenderLabel changes on each
    // call, so the pop at the end gives the caller its own back.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    int k = 0;
    for (const Math::GeometryObjectPoint& picked : points) {
        ++k;
        const Math::Point p =
            picked.point.Transform(Self().Picking().GetGeometryObjectMatrix(picked.typeCode));
        // Lighting is switched in each round because the cross is drawn in plain colours and the
        // sphere is shaded. The sphere's colour has to be set after Cross, which leaves red
        // current.
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        Cross(p, 5.0f);
        glEnable(GL_LIGHTING);
        Colour(1.0f, 0.3f, 0.3f, 1.0f);
        Sphere(p, 0.4f);
        const std::wstring label =
            Translated(QT_TRANSLATE_NOOP("Geometry", "Orientation")) + L" " + Number(k);
        RecordDraw("tool point", nullptr, {double(k), p.x, p.y, p.z, 0.4});
        OGLRenderLabel(&p, label.c_str(), 0xFF4040, 1, 0.0f);
    }
    glPopAttrib();
}

namespace {

// The registration overlay shared by the model and the volume points: the connecting
// lines faint where hidden and solid where in front, then a cross, a sphere and the
// number at each point. Points that are missing (their object is gone) keep their number
// but draw nothing and break the line.
void DrawRegistrationPoints(Geometry& scene, const std::vector<std::pair<bool, Math::Point>>& points,
                            const float rgb[3], int labelColour, const char* what)
{
    // The depth buffer group is saved as well, since the line passes below change the depth
    // function.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    if (points.size() >= 2) {
        // GL_GREATER lets through the parts lying behind what is already in the depth buffer,
        // drawn at half alpha, and GL_LESS the parts in front. The scene's surfaces must therefore
        // have been drawn before this overlay.
        const GLenum passes[2] = {GL_GREATER, GL_LESS};
        const float alphas[2] = {0.5f, 1.0f};
        for (int pass = 0; pass < 2; ++pass) {
            glDepthFunc(passes[pass]);
            Colour(rgb[0], rgb[1], rgb[2], alphas[pass]);
            glBegin(GL_LINES);
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                if (points[i].first && points[i + 1].first)
                    Line(points[i].second, points[i + 1].second);
            glEnd();
        }
        // The number recorded is that of neighbouring pairs, including those skipped for a missing
        // point. Four points with the second one missing record 3, while one line is drawn.
        scene.Drawing().RecordDraw((std::string(what) + " lines").c_str(), nullptr,
                                   {double(points.size() - 1)});
    }
    // With fewer than two points the passes above don't run, so the depth function has to be set
    // here for the crosses and spheres in that case too.
    glDepthFunc(GL_LESS);
    for (const auto& entry : points) {
        if (!entry.first)
            continue;
        const Math::Point& p = entry.second;
        glBegin(GL_LINES);
        Colour(1.0f, 1.0f, 0.0f, 1.0f);
        // Unlike in Cross, the arm along z starts at the point and runs to one side only.
        Line(p + Math::Point(0.0f, 0.0f, 5.0f), p);
        Colour(0.0f, 0.0f, 1.0f, 1.0f);
        Line(p + Math::Point(-5.0f, 0.0f, 0.0f), p + Math::Point(5.0f, 0.0f, 0.0f));
        Colour(1.0f, 0.0f, 0.0f, 1.0f);
        Line(p + Math::Point(0.0f, -5.0f, 0.0f), p + Math::Point(0.0f, 5.0f, 0.0f));
        glEnd();
    }
    glEnable(GL_LIGHTING);
    Colour(rgb[0], rgb[1], rgb[2], 1.0f);
    int k = 0;
    for (const auto& entry : points) {
        // The count goes up before the test for a missing point, so with the second of three
        // points gone the others are still 1 and 3. The label loop below counts in the same way
        // and must stay in step.
        ++k;
        if (!entry.first)
            continue;
        Sphere(entry.second, 0.4f);
        scene.Drawing().RecordDraw(what, nullptr,
                                   {double(k), entry.second.x, entry.second.y, entry.second.z});
    }
    k = 0;
    for (const auto& entry : points) {
        ++k;
        if (entry.first) {
            const std::wstring label = Number(k);
            scene.Drawing().OGLRenderLabel(&entry.second, label.c_str(), labelColour, 1, 0.0f);
        }
    }
    glPopAttrib();
}

} // namespace

// Draws the points picked on the models in red, each carried to where its object stands now.
void SceneDrawing::OGLRenderRegistrationModelPoints()
{
    std::vector<std::pair<bool, Math::Point>> points;
    for (const Math::GeometryObjectPoint& picked : Self().parameters.registrationPoints) {
        Math::Point p;
        const bool exists = Self().Picking().TransformGeometryObjectPoint(picked, &p);
        // The entry is added even when the transform reports failure. Dropping it would renumber
        // the later points, and they would no longer carry the same numbers as their counterparts
        // in the volume.
        points.emplace_back(exists, p);
    }
    if (points.empty())
        return;
    const float red[3] = {1.0f, 0.0f, 0.0f};
    DrawRegistrationPoints(Self(), points, red, 0xFF0000, "registration model point");
}

// Draws the counterparts in green. They are used as stored, with no object's matrix applied, and
// all count as present, so their line is never broken.
void SceneDrawing::OGLRenderRegistrationVolumePoints()
{
    std::vector<std::pair<bool, Math::Point>> points;
    for (const Math::Point& p : Self().parameters.registrationCounterparts)
        points.emplace_back(true, p);
    if (points.empty())
        return;
    const float green[3] = {0.0f, 1.0f, 0.0f};
    DrawRegistrationPoints(Self(), points, green, 0x00FF00, "registration volume point");
}

// Draws the cut along the picked points P, with V leading from the front outline to the back one.
// One point gives the points and a wide strip, two add the centre handle with its rings, and three
// or more give a closed outline with walls in place of the strip.
void SceneDrawing::OGLRenderCurve()
{
    const std::vector<Math::Point>& P = Self().parameters.viewLinePoints;
    const std::size_t n = P.size();
    if (n == 0)
        return;
    const Math::Point V = Self().parameters.viewLinePoint;
    const float curve[4] = {1.0f, 0.59f, 0.31f, 1.0f};
    const int labelColour = 0xFF9048;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glPointSize(3.0f);
    glDisable(GL_LIGHTING);

    if (n > 1) {
        // The centroid handle ("Front") with its three rotation rings, and the tip of the
        // cutting vector ("Back").
        Math::Point C(0.0f, 0.0f, 0.0f);
        // C is the plain mean of the points, not the centre of the outlined area, so closely
        // spaced points pull it towards them.
        for (const Math::Point& p : P)
            C += p;
        C /= float(n);
        const std::wstring front = Translated(QT_TRANSLATE_NOOP("Geometry", "Front"));
        OGLRenderLabel(&C, front.c_str(), labelColour, 1, 0.0f);
        Colour(curve[0], curve[1], curve[2], curve[3]);
        glBegin(GL_POINTS);
        Put(C);
        glEnd();
        glLineWidth(2.0f);
        for (int axis : {32, 8, 16}) {
            AxisColour(axis, 1.0f);
            glBegin(GL_LINE_STRIP);
            // Both 0 and 360 degrees are included, which gives 37 points and closes the ring,
            // since a line strip doesn't join its ends itself.
            for (int a = 0; a <= 360; a += 10)
                Put(OnCircle(C, axis, 5.0f, a));
            glEnd();
        }
        glLineWidth(1.0f);
        RecordDraw("curve centre", nullptr, {C.x, C.y, C.z});

        const SceneMouseState& s = Self().mouseState;
        const int axis = s.curveRotationAxis;
        // The sector needs exactly one of the three axis bits; a combination of them would end up
        // in the fallback case of OnCircle and AxisColour.
        if (s.curveRotating && (axis == 8 || axis == 16 || axis == 32)) {
            const double start = s.curveStartAngle;
            const double current = s.curveCurrentAngle;
            AxisColour(axis, 0.5f);
            glBegin(GL_LINES);
            Line(C, OnCircle(C, axis, 7.5f, start));
            Line(C, OnCircle(C, axis, 7.5f, current));
            glEnd();
            int chords = 0;
            // The sector is built in steps of 5 degrees, with the last one cut to end exactly at
            // the current angle. From 10 to 22 the steps are 10-15, 15-20 and 20-22, so chords is
            // 3. If the current angle isn't above the start, only the two radii appear.
            for (double a = start; a < current; ++chords) {
                const double b = std::min(a + 5.0, current);
                const Math::Point p = OnCircle(C, axis, 7.5f, a);
                const Math::Point q = OnCircle(C, axis, 7.5f, b);
                AxisColour(axis, 1.0f);
                // Each step opens its own line and triangle blocks, because the kind of primitive
                // can't change between glBegin and glEnd.
                glBegin(GL_LINES);
                Line(p, q);
                glEnd();
                AxisColour(axis, 0.5f);
                glBegin(GL_TRIANGLES);
                TwoSidedTriangle(C, p, q);
                glEnd();
                a = b;
            }
            RecordDraw("curve sector", nullptr, {double(axis), start, current, double(chords)});
        }

        const Math::Point back = C + V;
        const std::wstring backText = Translated(QT_TRANSLATE_NOOP("Geometry", "Back"));
        OGLRenderLabel(&back, backText.c_str(), labelColour, 1, 0.0f);
        // The rings and the sector have left their own colour current, so the curve's colour is
        // set again before the tip is drawn.
        Colour(curve[0], curve[1], curve[2], curve[3]);
        glBegin(GL_POINTS);
        Put(back);
        glEnd();
    }

    // The points, their copies at the back and the lines between them.
    Colour(curve[0], curve[1], curve[2], curve[3]);
    glBegin(GL_POINTS);
    for (const Math::Point& p : P) {
        Put(p);
        Put(p + V);
    }
    glEnd();
    glBegin(GL_LINES);
    for (const Math::Point& p : P)
        Line(p, p + V);
    glEnd();

    if (n >= 3) {
        // The closed outline at the front and at the back, and the walls between them; the
        // closing edge, which the cut adds itself, in faint red.
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n before the modulo keeps the unsigned index from going below zero. For i = 0
            // the predecessor is the last point: with four points this is the edge from P[3] to
            // P[0], the closing one.
            const Math::Point& a = P[(i + n - 1) % n];
            const Math::Point& b = P[i];
            if (i == 0)
                Colour(1.0f, 0.0f, 0.0f, 0.2f);
            else
                Colour(curve[0], curve[1], curve[2], curve[3]);
            Line(a, b);
            Line(a + V, b + V);
        }
        glEnd();
        glBegin(GL_TRIANGLES);
        for (std::size_t i = 0; i < n; ++i) {
            // Here each wall runs from a point to its successor, so the closing wall comes last,
            // while in the loop above the closing edge came first.
            const bool closing = i + 1 == n;
            if (closing)
                Colour(1.0f, 0.0f, 0.0f, 0.2f);
            else
                Colour(curve[0], curve[1], curve[2], 0.3f);
            const Math::Point& a = P[i];
            const Math::Point& b = P[(i + 1) % n];
            // The wall is the quad a, b, b + V, a + V, split along the diagonal from a to b + V.
            TwoSidedTriangle(a, b, b + V);
            TwoSidedTriangle(a, b + V, a + V);
        }
        glEnd();
        RecordDraw("curve outline", nullptr, {double(n)});
    } else {
        // One or two points: an endless cut plane shown as a wide strip with a side wall.
        Math::Point M;
        Math::Vector u;
        if (n == 2) {
            M = (P[0] + P[1]) * 0.5f;
            u = Math::Vector(P[0].x - P[1].x, P[0].y - P[1].y, P[0].z - P[1].z);
        } else {
            const Math::Matrix& scene = Self().GetSceneMatrix();
            // Taking the difference of two transformed points removes the scene matrix's
            // translation and leaves only the direction of its z axis.
            Math::Point z = Math::Point(0.0f, 0.0f, 1.0f).Transform(scene) -
                            Math::Point(0.0f, 0.0f, 0.0f).Transform(scene);
            z.Normalize();
            M = P[0];
            // One point gives no direction for the strip, so it takes the one perpendicular to
            // both V and the scene's z axis. This needs a V that isn't parallel to that axis.
            u = PlaneNormal(P[0], P[0] + V, P[0] + z);
        }
        // For two points u still has the length of their distance, so it is normalised before it
        // is stretched to 200 to each side of M. With P[0] = (10, 0, 0), P[1] = (0, 0, 0) and V =
        // (0, 0, 5), M is (5, 0, 0), c0 is (205, 0, 0) and c2 is (-195, 0, 5).
        u.Normalize();
        u *= 200.0f;
        const Math::Point c0 = M + u;
        const Math::Point c1 = M - u;
        const Math::Point c2 = M + V - u;
        const Math::Point c3 = M + V + u;
        Math::Vector wall = PlaneNormal(c0, c1, c2);
        wall *= 50.0f;
        // The side wall is 50 high and stands at right angles to the strip on its edge from c1 to
        // c2, which with two points is the end on the side of P[1].
        const Math::Point w0 = c1 + wall;
        const Math::Point w1 = c2 + wall;
        Colour(1.0f, 0.0f, 0.0f, 0.2f);
        glBegin(GL_TRIANGLES);
        TwoSidedTriangle(c0, c1, c2);
        TwoSidedTriangle(c0, c2, c3);
        TwoSidedTriangle(c1, w0, w1);
        TwoSidedTriangle(c1, w1, c2);
        glEnd();
        RecordDraw("curve strip", nullptr,
                   {c0.x, c0.y, c0.z, c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, wall.x, wall.y, wall.z});
    }

    for (std::size_t i = 0; i < n; ++i) {
        const std::wstring label = Number(int(i) + 1);
        RecordDraw("curve point", nullptr, {double(i + 1), P[i].x, P[i].y, P[i].z});
        OGLRenderLabel(&P[i], label.c_str(), labelColour, 1, 0.0f);
    }
    glPopAttrib();
}

// Draws the condyles, their guidance lines and, when recording data is present, the incisal point.
// Both early returns come before the attribute and matrix pushes, so the stacks stay balanced.
void SceneDrawing::OGLRenderArticulator(const Math::Matrix&)
{
    if (!Self().Articulator().articulatorShown)
        return;
    Math::Matrix inverse = Self().GetSceneMatrix();
    if (!inverse.Invert())
        return;
    const bool recording = Self().Articulator().GetZebrisData() != nullptr;
    // Only the first count entries of points are filled in, so the incisal point at index 2 may be
    // used only while recording is true.
    const int count = recording ? 3 : 2;
    const Math::Point stored[3] = {Self().parameters.rightCondylePoint, Self().parameters.leftCondylePoint,
                                   Self().parameters.incisalPoint};
    Math::Point points[3];
    for (int i = 0; i < count; ++i)
        points[i] = stored[i].Transform(inverse);

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glPushMatrix();
    for (int i = 0; i < count; ++i) {
        // The markers get the points already carried through the inverse, and are drawn before the
        // scene matrix is multiplied in. OGLRenderCuttingPlane calls them in the same way.
        OGLRenderAxesMarker(points[i].x, points[i].y, points[i].z, 20.0f, 0.5f, 1.5f);
        RecordDraw("articulator marker", nullptr, {double(i), points[i].x, points[i].y, points[i].z});
    }
    // From here the scene matrix cancels the inverse: the points appear at their stored positions,
    // while the crosses, ellipsoids and guidance lines turn with the scene's axes.
    glMultMatrixd(Self().GetSceneMatrix().Data());
    Colour(0.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < count; ++i)
        Cross(points[i], 5.0f);

    // The colour is set a second time because Cross has left red current.
    Colour(0.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_LIGHTING);
    if (recording)
        Sphere(points[2], 0.8f);
    GLUquadric* quadric = gluNewQuadric();
    if (quadric) {
        // The condyle heads as ellipsoids leaning forwards and towards the midline.
        for (int i = 0; i < 2; ++i) {
            glPushMatrix();
            glTranslatef(points[i].x, points[i].y, points[i].z);
            // OpenGL applies these calls to the sphere from the last to the first: it is stretched
            // to half-axes of 2.8, 5.6 and 2.8, tilted about x, turned about z by opposite angles
            // for the two sides, and then moved into place.
            glRotatef(i == 0 ? 65.0f : -65.0f, 0.0f, 0.0f, 1.0f);
            glRotatef(-15.0f, 1.0f, 0.0f, 0.0f);
            glScalef(2.0f, 4.0f, 2.0f);
            gluSphere(quadric, 1.4, 16, 16);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }

    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    Colour(0.0f, 1.0f, 1.0f, 1.0f);
    const float angles[2] = {Self().parameters.rightCondyleEminenceAngle,
                             Self().parameters.leftCondyleEminenceAngle};
    glBegin(GL_LINES);
    for (int i = 0; i < 2; ++i) {
        const double theta = double(angles[i]) * kOverlayPi / 180.0;
        // The guidance line is 20 long and its angle is measured from negative y towards negative
        // z. At 0 degrees it ends at (0, -20, 0) from the condyle, at 30 degrees at about (0,
        // -17.3, -10).
        const Math::Point end =
            points[i] + Math::Point(0.0f, float(-20.0 * std::cos(theta)), float(-20.0 * std::sin(theta)));
        Line(points[i], end);
        RecordDraw("articulator guidance", nullptr, {double(i), end.x, end.y, end.z});
    }
    glEnd();
    glLineWidth(1.0f);

    const char* names[3] = {QT_TRANSLATE_NOOP("Geometry", "Right Condyle"),
                            QT_TRANSLATE_NOOP("Geometry", "Left Condyle"),
                            QT_TRANSLATE_NOOP("Geometry", "Incisal Point")};
    const SceneMouseState& s = Self().mouseState;
    for (int i = 0; i < count; ++i) {
        std::wstring label = Translated(names[i]);
        // While a marker is being dragged, its label alone also shows the accumulated distance,
        // for example " (1.25 mm)" for a total of 1.25.
        if (s.articulatorAccumulating && s.dragIndex == i) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, " (%.2f mm)", double(s.articulatorDragTotal));
            label += QString::fromLatin1(buffer).toStdWString();
        }
        OGLRenderLabel(&points[i], label.c_str(), 0x00FFFF, 1, 0.0f);
    }
    glPopMatrix();
    glPopAttrib();
}

// The first three points define the plane, and the four after them, once present, are the corners
// of the section slab. With three to six points only the triangle and its markers are drawn.
void SceneDrawing::OGLRenderCuttingPlane()
{
    const std::vector<Math::Point>& points = Self().parameters.planePoints;
    if (points.size() < 3)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glPointSize(3.0f);
    glDisable(GL_LIGHTING);
    Math::Matrix inverse = Self().GetSceneMatrix();
    // A scene matrix without an inverse costs only the markers; the points and the triangle use
    // the stored positions directly.
    if (inverse.Invert()) {
        for (int i = 0; i < 3; ++i) {
            const Math::Point p = points[std::size_t(i)].Transform(inverse);
            OGLRenderAxesMarker(p.x, p.y, p.z, 20.0f, 0.5f, 1.5f);
        }
    }
    Colour(0.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_POINTS);
    for (int i = 0; i < 3; ++i)
        Put(points[std::size_t(i)]);
    glEnd();
    glBegin(GL_TRIANGLES);
    TwoSidedTriangle(points[0], points[1], points[2]);
    glEnd();
    RecordDraw("cutting plane", nullptr, {points[0].x, points[0].y, points[0].z});

    // The section slab: the four corners moved to the front and to the back of the plane.
    if (points.size() >= 7) {
        glEnable(GL_LIGHTING);
        const Math::Vector n = PlaneNormal(points[0], points[1], points[2]);
        const float front = Self().parameters.planeValue1;
        const float back = Self().parameters.planeValue2;
        Math::Point f[4];
        Math::Point b[4];
        for (int i = 0; i < 4; ++i) {
            // The two distances are measured to opposite sides along the normal, so the slab's
            // thickness is their sum: 2 and 1 give a slab 3 thick.
            f[i] = points[std::size_t(3 + i)] + n * front;
            b[i] = points[std::size_t(3 + i)] - n * back;
        }
        // Each triangle gets one normal, computed from the order of its corners, because the slab
        // is drawn with lighting on. It has to be called inside the open triangle block.
        auto face = [](const Math::Point& p0, const Math::Point& p1, const Math::Point& p2) {
            const Math::Vector normal = PlaneNormal(p0, p1, p2);
            glNormal3f(normal.x, normal.y, normal.z);
            Put(p0);
            Put(p1);
            Put(p2);
        };
        Colour(1.0f, 1.0f, 1.0f, 0.5f);
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            // Both triangles of a side face take the normal of its first three corners.
            const Math::Vector normal = PlaneNormal(f[i], f[j], b[j]);
            glNormal3f(normal.x, normal.y, normal.z);
            Put(f[i]);
            Put(f[j]);
            Put(b[j]);
            Put(f[i]);
            Put(b[j]);
            Put(b[i]);
        }
        face(f[0], f[1], f[2]);
        face(f[2], f[3], f[0]);
        // The back corners are listed in reverse order, which turns both the winding and the
        // computed normal to the opposite side from the front face.
        face(b[2], b[1], b[0]);
        face(b[0], b[3], b[2]);
        glEnd();
        RecordDraw("section slab", nullptr, {front, back, n.x, n.y, n.z});
    }
    glPopAttrib();
}

// Writes the distance of each contact pair at its contact point, provided the curves are shown and
// either the setup curves or the global scope is on.
void SceneDrawing::OGLRenderPairValueLabels()
{
    if (!Self().curvesShown || !(Self().setupCurvesShown || Self().curvesGlobalScope))
        return;
    const GeometryParameters::InterproximalContacts& contacts = Self().parameters.interproximalContacts;
    // An object is shown only with its whole group chain shown.
    auto shown = [this](GeometryObject* object) {
        if (!object || !object->IsVisible())
            return false;
        if (!object->IsInGroup())
            return true;
        // An object in a group also needs its root group to be found and visible; a failed lookup
        // counts as hidden.
        const GeometryGroup* group = Self().FindGeometryGroup(Self().GetRootGroupId(object));
        return group && group->IsVisible();
    };
    for (const auto& entry : contacts.contactsByPair) {
        if (!shown(Self().GetGeometryObjectOfType(entry.first.first)) ||
            !shown(Self().GetGeometryObjectOfType(entry.first.second)))
            continue;
        const int index = entry.second;
        // The pair map holds indices into the contact list, so an index that is negative or past
        // its end is skipped before it is used.
        if (index < 0 || std::size_t(index) >= contacts.contacts.size())
            continue;
        const GeometryParameters::ContactRecord& record = contacts.contacts[std::size_t(index)];
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", double(record.distance));
        const std::wstring text = QString::fromLatin1(buffer).toStdWString();
        // Mode 0 places the text just below the bare point. Positive distances are green, zero and
        // negative ones blue, so 0.004 reads "0.00" but is still green.
        OGLRenderLabel(&record.point, text.c_str(), record.distance > 0.0f ? 0x00C000 : 0x0000C0, 0, 0.0f);
    }
}

void SceneDrawing::OGLRenderOcclusionLegend(int x, int y)
{
    // The distribution of the contact distances, coloured like the occlusion map, from
    // -0.5 mm in steps of 0.01 mm.
    struct Band
    {
        // The last histogram bin of the band, inclusive: bin 49 is still blue and bin 50 already
        // black.
        int last;
        int r, g, b;
    };
    static const Band bands[] = {{49, 0, 0, 255},     {69, 0, 0, 0},       {89, 223, 0, 25},
                                 {109, 233, 68, 9},   {129, 247, 163, 0},  {149, 255, 234, 0},
                                 {169, 255, 255, 73}, {198, 255, 255, 178}};
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    // Each step joins bin i to bin i + 1, so the histogram must hold at least 200 entries.
    for (int i = 0; i < 199; ++i) {
        const Band* band = bands;
        // The search has no end test of its own. It stops because the last band ends at 198, the
        // highest i, so a longer loop needs a longer table.
        while (i > band->last)
            ++band;
        Colour(band->r / 255.0f, band->g / 255.0f, band->b / 255.0f, 1.0f);
        // The bin's value is halved for the height, so 200 rises 100 units above the axis.
        glVertex2i(x + i, y + Self().Jobs().occlusionHistogram[i] / 2);
        glVertex2i(x + i + 1, y + Self().Jobs().occlusionHistogram[i + 1] / 2);
    }
    glEnd();

    glLineWidth(1.0f);
    Colour(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    glVertex2i(x - 10, y);
    glVertex2i(x + 220, y);
    glVertex2i(x + 217, y + 3);
    glVertex2i(x + 220, y);
    glVertex2i(x + 217, y - 3);
    glVertex2i(x + 220, y);
    // The vertical axis stands at bin 50, which is a distance of zero: -0.5 + 50 * 0.01.
    glVertex2i(x + 50, y - 15);
    glVertex2i(x + 50, y + 120);
    glVertex2i(x + 47, y + 116);
    glVertex2i(x + 50, y + 120);
    glVertex2i(x + 53, y + 116);
    glVertex2i(x + 50, y + 120);
    // These ticks stand for -0.5, 0.5, 1.0 and 1.5 mm; zero needs none because the vertical axis
    // crosses there.
    for (int tick : {0, 100, 150, 200}) {
        glVertex2i(x + tick, y - 3);
        glVertex2i(x + tick, y + 3);
    }
    for (int tick : {50, 100}) {
        glVertex2i(x + 47, y + tick);
        glVertex2i(x + 53, y + tick);
    }
    glEnd();
    glPopAttrib();
    RecordDraw("occlusion legend", nullptr, {double(x), double(y)});

    const float size = float(QGuiApplication::font().pointSizeF());
    // The captions use the same x and y as the lines, but as pixel positions, so the caller's
    // projection must map one unit to one pixel for them to line up.
    Self().NotifyPixelLabel(x - 12, y - 13, L"-0,5 mm", 0xFFFFFF, size);
    Self().NotifyPixelLabel(x + 191, y - 13, L"1,5 mm", 0xFFFFFF, size);
    Self().NotifyPixelLabel(x + 25, y + 96, L"100", 0xFFFFFF, size);
    Self().NotifyPixelLabel(x + 30, y + 46, L"50", 0xFFFFFF, size);
}

} // namespace Geometry
} // namespace Mivo
