// Drawing of the tracing into the scene's 3D view, over the X-ray picture.
#include "cephalometry/cephalometrydraw.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycomputation.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/stereocolortable.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace Mivo {
namespace Cephalometry {

// Colours set here pass through the stereo table on their way to OpenGL, while the analysis lines
// in OGLRender call glColor3f directly and bypass it.
void SetColor(float r, float g, float b, float a)
{
    Geometry::StereoColorTable::Get()->SetOpenGLColor(r, g, b, a);
}

// Works in the current matrix mode, which callers keep at GL_MODELVIEW. The centre is reached by a
// translation that is undone by its opposite instead of a push and pop, so no matrix stack level
// is used. When no quadric can be allocated the function returns before the first translation,
// leaving the matrix untouched.
void DrawSphere(const Math::Point& centre, float radius)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glTranslatef(centre.x, centre.y, centre.z);
    gluSphere(quadric, radius, 16, 16);
    glTranslatef(-centre.x, -centre.y, -centre.z);
    gluDeleteQuadric(quadric);
}

namespace {

// Guards against infinite or NaN coordinates, which a construction such as the crossing of
// parallel lines can yield.
bool Finite(const Math::Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A null pointer counts as hidden, so OGLRender can pass the result of a lookup straight in.
bool Shown(const CephalometryPoint* p)
{
    return p && p->showIt;
}

bool Shown(const CephalometryLine* l)
{
    return l && l->showIt;
}

} // namespace

// The setting is kept in hundredths: 150 gives a diameter of 1.5. Callers halve the result for the
// radius; without geometry the diameter is 1.
float Cephalometry::GetPointDiameter() const
{
    return geometry ? float(ItemsOf(geometry).GetCephalometryPointSize()) / 100.0f : 1.0f;
}

float Cephalometry::GetLabelSize() const
{
    return geometry ? float(ItemsOf(geometry).GetCephalometryLabelSize()) / 100.0f : 1.0f;
}

// The offset is added after the matrix has been applied, so it is not itself transformed by the
// matrix.
Math::Point Cephalometry::Place(const Math::Point& p) const
{
    return p.Transform(placementMatrix) + placementOffset;
}

// Draws in a fixed order: landmarks with function 0, then lines and constructed landmarks,
// contours, help lines, and the highlighted result last. The first three groups depend on their
// flags; help lines are drawn whatever the flags say. Everything happens under one pushed
// modelview matrix, so matrix applies to all of it, and null leaves the caller's view as it is.
void Cephalometry::OGLRender(const double matrix[16], bool placed, bool drawLandmarks, bool drawLines,
                             bool drawContours, bool circle, bool cross)
{
    const float d = GetPointDiameter();
    const float s = GetLabelSize();
    const bool labels =
        geometry && ApplicationSettings::ApplicationSettings::Instance().showNameCephalometryPoint;
    // Positions are computed afresh for every frame (landmarks may follow teeth); one
    // evaluation serves the whole frame so that a chain is not walked again per use.
    CephalometryComputation computation(*this);

    SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (matrix)
        glMultMatrixd(matrix);

    // The colour is packed with red in the highest of three bytes, so a placed tracing gets 255 *
    // 65536, pure red. labels is false without geometry, so the early return also guards the call
    // through geometry.
    const auto label = [&](const CephalometryPoint& p, const Math::Point& at) {
        if (!labels)
            return;
        const int colour = placed ? 255 * 65536 : p.colorR * 65536 + p.colorG * 256 + p.colorB;
        geometry->Drawing().OGLRenderLabel(&at, p.sign.c_str(), colour, 1, s);
    };

    if (drawLandmarks) {
        glEnable(GL_LIGHTING);
        for (size_t i = 0; i < landmarks.size(); ++i) {
            const CephalometryPoint* p = landmarks[i];
            // Landmarks with a function of 1 or more are left to the second pass below, which
            // derives their positions from lines or other landmarks.
            if (!p || !p->showIt || !p->placed || p->function != 0)
                continue;
            // The stored position is enough for an ordinary landmark. One that follows a tooth is
            // computed, and is skipped in this frame when that fails.
            Math::Point position = p->position;
            if (p->toothPoint && !computation.PointPosition(static_cast<int>(i), &position))
                continue;
            if (static_cast<int32_t>(i) == currentPointIndex)
                SetColor(1.0f, 0.0f, 0.0f, 1.0f);
            else
                SetColor(p->colorR / 255.0f, p->colorG / 255.0f, p->colorB / 255.0f, 1.0f);
            // Placement comes after the position is final, and its red replaces whichever colour
            // was chosen above.
            if (placed) {
                position = Place(position);
                SetColor(1.0f, 0.0f, 0.0f, 1.0f);
            }
            DrawSphere(position, d * 0.5f);
            label(*p, position);
        }
        glDisable(GL_LIGHTING);
    }

    // Lines and constructed landmarks appear once the current index stands just past the last
    // landmark: with 40 landmarks it must be 40. While any landmark is current, this whole block
    // is skipped.
    if (drawLines && currentPointIndex == static_cast<int32_t>(landmarks.size())) {
        // The caller's view may have lighting on; the analysis lines take their colour as is.
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        for (size_t i = 0; i < lines.size(); ++i) {
            const CephalometryLine* line = lines[i];
            if (!line || !line->showIt)
                continue;
            Math::Point first, second;
            if (!computation.LineEnds(static_cast<int>(i), true, &first, &second))
                continue;
            // The perpendicular at the first landmark is drawn from its other side.
            if (line->pararel == 1)
                std::swap(first, second);
            glColor3f(line->colorR / 255.0f, line->colorG / 255.0f, line->colorB / 255.0f);
            if (placed) {
                first = Place(first);
                second = Place(second);
                glColor3f(0.0f, 255.0f, 255.0f);
            }
            // Extension follows placement, so it works on the coordinates that are drawn. The
            // second call already receives the extended first end.
            if (line->endFirst)
                first = ExtendLineToPictureEdge(second, first);
            if (line->endSecond)
                second = ExtendLineToPictureEdge(first, second);
            // Both ends are tested before either vertex is sent. Skipping after one vertex would
            // shift the pairing of GL_LINES and join ends of different lines.
            if (!Finite(first) || !Finite(second))
                continue;
            // A millimetre in front of the picture.
            glVertex3f(first.x + 1.0f, first.y, first.z);
            glVertex3f(second.x + 1.0f, second.y, second.z);
        }
        glEnd();
        glEnable(GL_LIGHTING);
        for (size_t i = 0; i < landmarks.size(); ++i) {
            const CephalometryPoint* p = landmarks[i];
            if (!p || p->function < 1)
                continue;
            // A constructed landmark is drawn when it is shown itself or when everything it is
            // built from is shown. With function 3, for example, showIt may be false and the point
            // still appears if the lines arg1 and arg2 are both shown. A function above 4 is drawn
            // regardless of showIt.
            bool visible = p->showIt;
            switch (p->function) {
            case 1:
                visible = visible || Shown(GetLineByIndex(p->arg1));
                break;
            case 2:
            case 4:
                visible = visible || (Shown(GetPoint(p->arg1)) && Shown(GetPoint(p->arg2)));
                break;
            case 3:
                visible = visible || (Shown(GetLineByIndex(p->arg1)) && Shown(GetLineByIndex(p->arg2)));
                break;
            default:
                visible = true;
                break;
            }
            if (!visible)
                continue;
            Math::Point position;
            // There is no stored position to fall back on here, so a failed or non-finite
            // construction leaves the landmark out.
            if (!computation.PointPosition(static_cast<int>(i), &position) || !Finite(position))
                continue;
            SetColor(p->colorR / 255.0f, p->colorG / 255.0f, p->colorB / 255.0f, 1.0f);
            if (placed) {
                position = Place(position);
                SetColor(1.0f, 0.0f, 0.0f, 1.0f);
            }
            DrawSphere(position, d * 0.5f);
            label(*p, position);
        }
        glDisable(GL_LIGHTING);
    }

    if (drawContours) {
        for (size_t i = 0; i < contours.size(); ++i) {
            if (!contours[i])
                continue;
            const bool current = static_cast<int32_t>(i) == currentContourIndex;
            // Circle and cross are passed on for the current contour alone; the others receive
            // false for both.
            contours[i]->Draw(placed, current, circle && current, cross && current);
        }
    }
    for (size_t i = 0; i < helpLines.size(); ++i)
        if (helpLines[i])
            helpLines[i]->Draw(static_cast<int32_t>(i) == currentHelpLineIndex);
    if (highlightedKind != -1)
        DrawHighlighting();
    // The mode is selected again so that the pop meets the modelview stack even if one of the
    // drawing calls above switched it.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace Cephalometry
} // namespace Mivo
