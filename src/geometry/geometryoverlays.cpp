// The scene's overlays for its tools and the label routine.
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <cmath>

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "contours/toothcontour.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/jawdrawmatrix.h"
#include "geometry/selection.h"
#include "geometry/stereocolortable.h"
#include "math/point.h"
#include "studies/study.h"

namespace Mivo {
namespace Geometry {

void Geometry::OGLRenderRegistrationModelPoints()
{
    // The collected model points as small red crosses.
    if (parameters.registrationPoints.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    StereoColorTable::Get()->SetOpenGLColor(1.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_LINES);
    for (const Math::GeometryObjectPoint& p : parameters.registrationPoints) {
        const Math::Point& c = p.point;
        glVertex3f(c.x - 0.5f, c.y, c.z);
        glVertex3f(c.x + 0.5f, c.y, c.z);
        glVertex3f(c.x, c.y - 0.5f, c.z);
        glVertex3f(c.x, c.y + 0.5f, c.z);
        glVertex3f(c.x, c.y, c.z - 0.5f);
        glVertex3f(c.x, c.y, c.z + 0.5f);
    }
    glEnd();
    glPopAttrib();
}

void Geometry::OGLRenderRegistrationVolumePoints()
{
    if (parameters.registrationCounterparts.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPointSize(5.0f);
    StereoColorTable::Get()->SetOpenGLColor(0.0f, 1.0f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    for (const Math::Point& c : parameters.registrationCounterparts)
        glVertex3f(c.x, c.y, c.z);
    glEnd();
    glPopAttrib();
}

void Geometry::OGLRenderLabel(const Math::Point*, const wchar_t*, int, int, float) {}
void Geometry::OGLRenderToolPoints(const Math::Matrix&) {}
void Geometry::OGLRenderCurve() {}
void Geometry::OGLRenderArticulator(const Math::Matrix&) {}
void Geometry::OGLRenderCuttingPlane() {}
void Geometry::OGLRenderPairValueLabels() {}
void Geometry::OGLRenderOcclusionLegend(int, int) {}

} // namespace Geometry
} // namespace Mivo
