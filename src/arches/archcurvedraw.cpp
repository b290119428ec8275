// Drawing of the arch curve in the current OpenGL context (fixed function, immediate mode):
// its control points, the sampled curve and the markers at the brackets of its teeth.
#include "arches/archcurve.h"

#include "geometry/stereocolortable.h"

#include <GL/gl.h>

namespace Mivo {
namespace Arches {

void ArchCurve::Draw(float opacity)
{
    glPointSize(5.0f);
    glDisable(GL_LIGHTING);
    const Geometry::StereoColorTable* colours = Geometry::StereoColorTable::Get();
    colours->SetOpenGLColor(1.0f, 0.0f, 0.0f, opacity);
    glBegin(GL_POINTS);
    for (const Math::Point& p : m_vPoints)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    colours->SetOpenGLColor(0.4f, 0.0f, 0.0f, opacity);
    glBegin(GL_LINES);
    WalkForward(m_vPoints, [](const Math::Point* s) {
        glVertex3f(s[0].x, s[0].y, s[0].z);
        glVertex3f(s[1].x, s[1].y, s[1].z);
        return true;
    });
    glEnd();
}

void ArchCurve::Render()
{
    CreateDefaultPoints();
    // A faint pass through everything in front, then the curve where it is seen.
    glDisable(GL_DEPTH_TEST);
    Draw(0.4f);
    m_Parameters.DrawBracketMarkers(m_pGeometry, 0.4f);
    glEnable(GL_DEPTH_TEST);
    Draw(1.0f);
    m_Parameters.DrawBracketMarkers(m_pGeometry, 1.0f);
}

} // namespace Arches
} // namespace Mivo
