// Drawing one motion appliance: head and arm through the catalogue library, and for the
// active tooth the section, the construction points and the handles.
#include "brackets/motion.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketmath.h"
#include "brackets/motioncatalog.h"
#include "geometry/geometry.h"
#include "geometry/stereocolortable.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Unit;
using Math::Matrix;
using Math::Point;
using Math::Vector;

// The same rounded 3.1415 as in the frame code, so drawn angles and computed ones use one factor.
constexpr double kMotionRadiansPerDegree = 3.1415 / 180.0;

void MotionColour(float r, float g, float b, float a)
{
    Geometry::StereoColorTable::Get()->SetOpenGLColor(r, g, b, a);
}

void MotionVertex(const Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

float MotionThickness(int index)
{
    return static_cast<float>(ApplicationSettings::ApplicationSettings::Instance().GetThickness(index));
}

// Draws 36 separate chords of 10 degrees. The lengths of e1 and e2 give the radius, and angle 0
// lies on e2, 90 on e1. Colour and line width are the caller's.
void DrawRing(const Motion::Ring& ring)
{
    glBegin(GL_LINES);
    for (int angle = 0; angle < 360; angle += 10) {
        for (int end : {angle, angle + 10}) {
            const double t = end * kMotionRadiansPerDegree;
            MotionVertex(ring.centre + ring.e1 * static_cast<float>(std::sin(t)) +
                   ring.e2 * static_cast<float>(std::cos(t)));
        }
    }
    glEnd();
}

// A cone of radius 0.3 around the handle end with its tip one unit back along back.
void DrawCone(const Point& end, const Vector& n, const Vector& side, const Vector& back)
{
    const auto q = [&](int degrees) {
        const double t = degrees * kMotionRadiansPerDegree;
        return end + (n * static_cast<float>(std::sin(t)) + side * static_cast<float>(std::cos(t))) * 0.3f;
    };
    // Ten steps of 36 degrees, each with one triangle of the base disc and one of the side. Only
    // vertices are emitted, so the caller must have a GL_TRIANGLES batch open.
    for (int angle = 0; angle < 360; angle += 36) {
        MotionVertex(q(angle + 36));
        MotionVertex(q(angle));
        MotionVertex(end);
        MotionVertex(q(angle));
        MotionVertex(q(angle + 36));
        MotionVertex(end + back);
    }
}

// Moves the current matrix to the point and back again, so the next sphere starts from the
// caller's matrix. It must not be called between glBegin and glEnd.
void MotionDrawSphere(GLUquadric* quadric, const Point& p)
{
    glTranslatef(p.x, p.y, p.z);
    gluSphere(quadric, 0.25, 16, 16);
    glTranslatef(-p.x, -p.y, -p.z);
}

} // namespace

// Draws in the tooth's coordinates, with modelView multiplied onto the current matrix when given.
// Head and arm appear only once the appliance is glued, the construction aids only when it is
// active. Both ways out after the push pop the matrix again, which a new early return must do too.
void Motion::Draw(Geometry::GeometryObject* tooth, const Matrix* modelView, bool active)
{
    if (!settings.GetUseBracket() || !settings.IsComplete() || !tooth)
        return;
    const Selection sel = GetSelection();
    glPushMatrix();
    if (modelView)
        glMultMatrixd(modelView->Data());

    float colour[3] = {1.0f, 0.0f, 0.0f};
    const float angulation = settings.GetAngulation();
    // Acceptance wins over the angle: an accepted appliance at 120 degrees is green, an unaccepted
    // one at 120 is blue, and one at exactly 90 stays red.
    if (settings.GetAccept()) {
        colour[0] = 0.0f;
        colour[1] = 1.0f;
        colour[2] = 0.0f;
    } else if (angulation > 90.0f || angulation < -90.0f) {
        colour[0] = 0.0f;
        colour[1] = 0.4f;
        colour[2] = 0.6f;
    }
    MotionColour(colour[0], colour[1], colour[2], 1.0f);
    glColor4f(colour[0], colour[1], colour[2], 1.0f);

    const Matrix head = GetHeadMatrix();
    Matrix arm;
    arm.RotateZ(settings.GetArmAngleZ());
    arm.RotateX(settings.GetArmAngleX());
    if (settings.IsGlued()) {
        glPushMatrix();
        glMultMatrixd(head.Data());
        OGLRenderHead(sel.library, sel.length, sel.variant, sel.right, sel.upper);
        // Multiplied on top of the head matrix, so the arm angles turn the arm within the head's
        // frame and the arm follows the head. An arm point is turned about x first, then about z.
        glMultMatrixd(arm.Data());
        OGLRenderArm(sel.library, sel.length, sel.variant, sel.right, sel.upper);
        glPopMatrix();
    }
    if (!active) {
        glPopMatrix();
        return;
    }

    // The lighting bit keeps the material: the spheres below change it through colour
    // tracking, and popping only the current colour leaves the material behind, so the
    // next appliance of this colour would be drawn in the last sphere's.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    // Lines and points show their plain colours only without lighting; it is switched on again for
    // the spheres.
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    MotionColour(0.0f, 1.0f, 0.0f, 1.0f);
    glBegin(GL_LINES);
    for (const Segment& s : SectionChain) {
        MotionVertex(SectionVertices[static_cast<size_t>(s.first)]);
        MotionVertex(SectionVertices[static_cast<size_t>(s.second)]);
    }
    // PlaceOnSection sets these two base points 3 units to either side of base point 1, so this is
    // a 6 unit line across the head.
    MotionVertex(settings.GetBasePoint(0).point);
    MotionVertex(settings.GetBasePoint(2).point);
    glEnd();

    const Point c0 = settings.GetHandlePoint(0);
    const Point c1 = settings.GetHandlePoint(1);
    const Point c2 = settings.GetHandlePoint(2);
    glLineWidth(MotionThickness(28));
    if (settings.GetYAxis()) {
        MotionColour(1.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        // The mirror image of c2 through c0, so the axis runs equally far both ways. With c0 at x
        // = 1 and c2 at x = 11 the other end is at x = -9.
        MotionVertex(c0 * 2.0f - c2);
        MotionVertex(c2);
        glEnd();
    }
    if (settings.IsMidPointDefined()) {
        glPointSize(7.0f);
        glColor3f(1.0f, 0.55f, 0.0f);
        glBegin(GL_POINTS);
        MotionVertex(settings.GetMidPoint(0));
        MotionVertex(settings.GetMidPoint(1));
        glEnd();
        glLineWidth(3.0f);
        glBegin(GL_LINES);
        MotionVertex(settings.GetMidPoint(0));
        MotionVertex(settings.GetMidPoint(1));
        glEnd();
    }
    glPointSize(7.0f);
    glBegin(GL_POINTS);
    glColor3f(1.0f, 0.0f, 0.0f);
    for (unsigned i = 0; i < 4; ++i)
        MotionVertex(settings.GetPlanePoint(i));
    glColor3f(1.0f, 0.0f, 1.0f);
    for (const Point& p : GetHeadCriticalPoints())
        MotionVertex(p.Transform(head));
    // Head first and arm second, the order of the matrix calls above, so the critical points land
    // on the drawn arm. They are shown even when the appliance is not glued.
    Matrix armPlacement = head;
    armPlacement.Multiply(arm);
    for (const Point& p : GetArmCriticalPoints())
        MotionVertex(p.Transform(armPlacement));
    glEnd();

    glPointSize(2.0f);
    glLineWidth(MotionThickness(29));
    if (settings.GetXAxis()) {
        MotionColour(0.0f, 0.0f, 1.0f, 1.0f);
        glBegin(GL_LINES);
        MotionVertex(c0 * 2.0f - c1);
        MotionVertex(c1);
        glEnd();
    }

    // a and b point from the handle ends towards c0, and n stands on both. Each cone has its disc
    // spanned by n and the other axis, and its tip towards c0.
    const Vector a = Unit(c0 - c2);
    const Vector b = Unit(c0 - c1);
    const Vector n = Unit(a.CrossProduct(b));
    glBegin(GL_TRIANGLES);
    if (settings.GetXAxis()) {
        MotionColour(0.0f, 0.0f, 1.0f, 1.0f);
        DrawCone(c1, n, a, b);
    }
    if (settings.GetYAxis()) {
        MotionColour(1.0f, 1.0f, 0.0f, 1.0f);
        DrawCone(c2, n, b, a);
    }
    glEnd();

    glLineWidth(MotionThickness(30));
    if (settings.GetArmHandle()) {
        MotionColour(0.0f, 1.0f, 1.0f, 1.0f);
        DrawRing(GetArmRing());
    }
    if (settings.GetSagittalHandle()) {
        MotionColour(0.0f, 0.0f, 1.0f, 1.0f);
        DrawRing(GetSagittalRing());
    }
    if (settings.GetAxialHandle()) {
        MotionColour(1.0f, 1.0f, 0.0f, 1.0f);
        DrawRing(GetAxialRing());
    }
    MotionColour(1.0f, 0.0f, 0.0f, 1.0f);
    // Axes for the drag sector when the z ring is hidden. With the ring shown its own axes replace
    // them, so the sector lies in the ring's plane; the length is set anew below.
    Vector e1 = Unit(c0 - c2) * 5.0f;
    Vector e2 = Unit(c0 - c1) * 5.0f;
    if (settings.GetZAxis()) {
        const Ring ring = GetZRing();
        DrawRing(ring);
        e1 = ring.e1;
        e2 = ring.e2;
    }

    glLineWidth(2.0f);
    const bool onWires = owner && owner->AreBracketsShownOnWires();
    if (!onWires && ShowDragSector) {
        e1 = Unit(e1) * 7.0f;
        e2 = Unit(e2) * 7.0f;
        const auto arc = [&](double degrees) {
            const double t = degrees * kMotionRadiansPerDegree;
            return c0 + e1 * static_cast<float>(std::sin(t)) + e2 * static_cast<float>(std::cos(t));
        };
        const double start = DragStartAngle;
        const double end = DragCurrentAngle;
        // Steps of 5 degrees with the last one cut at the end angle: from 10 to 22 the pieces are
        // 10 to 15, 15 to 20 and 20 to 22. With the end below the start no piece is drawn, only
        // the two radii.
        for (int k = 0; start + 5.0 * k <= end; ++k) {
            const double next = std::min(start + 5.0 * (k + 1), end);
            const Point s0 = arc(start + 5.0 * k);
            const Point s1 = arc(next);
            MotionColour(1.0f, 0.0f, 0.0f, 0.5f);
            glBegin(GL_LINES);
            MotionVertex(s0);
            MotionVertex(s1);
            glEnd();
            MotionColour(1.0f, 0.0f, 0.0f, 0.25f);
            glBegin(GL_TRIANGLES);
            // The same triangle in both windings, so the sector shows from either side even with
            // back faces culled.
            MotionVertex(c0);
            MotionVertex(s0);
            MotionVertex(s1);
            MotionVertex(c0);
            MotionVertex(s1);
            MotionVertex(s0);
            glEnd();
            if (start + 5.0 * (k + 1) > end)
                break;
        }
        MotionColour(1.0f, 0.0f, 0.0f, 0.5f);
        glBegin(GL_LINES);
        MotionVertex(c0);
        MotionVertex(arc(start));
        MotionVertex(c0);
        MotionVertex(arc(end));
        glEnd();
    }

    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
    GLUquadric* quadric = gluNewQuadric();
    // gluNewQuadric returns null when memory runs out; the spheres are then left out and the rest
    // of the state is still restored.
    if (quadric) {
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
        MotionColour(0.0f, 1.0f, 0.0f, 1.0f);
        // Green marks the extreme the walk starts from, cyan the opposite one and red the
        // placement point. A StartExtreme other than 1 counts as 0.
        MotionDrawSphere(quadric, ExtremePoints[StartExtreme == 1 ? 1 : 0]);
        MotionColour(0.0f, 1.0f, 1.0f, 1.0f);
        MotionDrawSphere(quadric, ExtremePoints[StartExtreme == 1 ? 0 : 1]);
        MotionColour(1.0f, 0.0f, 0.0f, 1.0f);
        MotionDrawSphere(quadric, PlacementPoint);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    if (quadric)
        gluDeleteQuadric(quadric);
    // Gives the caller back the lighting, depth test, widths and colours saved by the push above,
    // whatever was switched in between.
    glPopAttrib();
    glPopMatrix();
}

} // namespace Brackets
} // namespace Mivo
