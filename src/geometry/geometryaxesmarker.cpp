// The axes marker the scene draws at picked handles: three short axes with a cone at each
// end, faint where hidden by the model and solid where in front.
#include "geometry/geometry.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "geometry/scenedrawing.h"
#include "geometry/stereocolortable.h"

namespace Mivo {
namespace Geometry {

namespace {

void Cone(GLUquadric* quadric, float radius, float height)
{
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluCylinder(quadric, radius, 0.0, height, 32, 32);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluDisk(quadric, 0.0, radius, 32, 1);
}

void MarkerPass(GLUquadric* quadric, float x, float y, float z, float length, float radius, float height,
                float alpha)
{
    const StereoColorTable* table = StereoColorTable::Get();
    glLineWidth(2.0f);
    // Up: yellow along +z.
    table->SetOpenGLColor(1.0f, 1.0f, 0.0f, alpha);
    glBegin(GL_LINES);
    glVertex3f(x, y, z);
    glVertex3f(x, y, z + length);
    glEnd();
    glPushMatrix();
    glTranslatef(x, y, z + length);
    Cone(quadric, radius, height);
    glPopMatrix();
    // Blue along -x.
    table->SetOpenGLColor(0.0f, 0.0f, 1.0f, alpha);
    glBegin(GL_LINES);
    glVertex3f(x, y, z);
    glVertex3f(x - length, y, z);
    glEnd();
    glPushMatrix();
    glTranslatef(x - length, y, z);
    glRotatef(90.0f, 0.0f, -1.0f, 0.0f);
    Cone(quadric, radius, height);
    glPopMatrix();
    // Red along -y.
    table->SetOpenGLColor(1.0f, 0.0f, 0.0f, alpha);
    glBegin(GL_LINES);
    glVertex3f(x, y, z);
    glVertex3f(x, y - length, z);
    glEnd();
    glPushMatrix();
    glTranslatef(x, y - length, z);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    Cone(quadric, radius, height);
    glPopMatrix();
}

} // namespace

void SceneDrawing::OGLRenderAxesMarker(float x, float y, float z, float length, float coneRadius,
                                       float coneHeight) const
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glMultMatrixd(Self().GetSceneMatrix().Data());
    glDepthFunc(GL_GREATER);
    MarkerPass(quadric, x, y, z, length, coneRadius, coneHeight, 0.5f);
    glDepthFunc(GL_LESS);
    MarkerPass(quadric, x, y, z, length, coneRadius, coneHeight, 1.0f);
    glPopMatrix();
    glPopAttrib();
    gluDeleteQuadric(quadric);
}

} // namespace Geometry
} // namespace Mivo
