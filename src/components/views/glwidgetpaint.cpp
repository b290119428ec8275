// The GL view's entry points for the toolkit: context set-up, resizing and the frame,
// with the red-cyan anaglyph stereo.
#include "components/views/glwidget.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QThread>
#include <QTimer>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "layers/layercontainer.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglstereocolortable.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "opengl/openglvolumefunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"

namespace Mivo {
namespace Components {

namespace {

bool (*contextHeldByJobQuery)() = nullptr;

} // namespace

void GLWidget::SetContextHeldByJobQuery(bool (*query)())
{
    contextHeldByJobQuery = query;
}

bool GLWidget::IsContextHeldByJob()
{
    return contextHeldByJobQuery && contextHeldByJobQuery();
}

bool GLWidget::IsPaintingPossible() const
{
    if (IsContextHeldByJob())
        return false;
    // A context moved to a worker thread must not be made current here, whatever the
    // drawing switch says.
    const QGLContext* glContext = context();
    if (glContext && glContext->contextHandle() &&
        glContext->contextHandle()->thread() != QThread::currentThread())
        return false;
    return OpenGL::GetOpenGLFunctions()->IsOpenGLUpdatesEnabled();
}

void GLWidget::initializeGL()
{
    // The mesh objects reach the buffer entry points and the stereo colour factors
    // through these once a context exists.
    OpenGL::OpenGLVertexBufferFunctions::Install();
    OpenGL::OpenGLStereoColorTable::Install();
    // The frame is swapped by paintGL itself, and not at all while tiles are grabbed.
    setAutoBufferSwap(false);

    const GLfloat light0Position[4] = {0.0f, 0.0f, 100.0f, 0.0f};
    const GLfloat light1Position[4] = {0.0f, 0.0f, -100.0f, 0.0f};
    const GLfloat noAmbient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light0Position);
    glLightfv(GL_LIGHT1, GL_POSITION, light1Position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, noAmbient);
    glLightfv(GL_LIGHT1, GL_AMBIENT, noAmbient);
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The volume's one-time set-up reports the driver once a context exists.
    OpenGL::OpenGLVolumeFunctions::Install();
    Layers::LayerContainer::OGLInit();
}

void GLWidget::ComputeStereoEyeShift(float eyeSign, int eyeDistance, float* shift, float* angle)
{
    const double e = double(eyeDistance);
    const float s = float(eyeSign * 0.005 * e);
    // 100 is the square of the eye distance 10: the angle under which the scene origin is
    // seen from a point shifted sideways by s.
    const float a = float(std::asin(std::fabs(s / std::sqrt(s * s + 100.0f))) * 57.29747);
    if (shift)
        *shift = s;
    if (angle)
        *angle = a;
}

void GLWidget::ApplyStereoEyeShift()
{
    if (!owner || !owner->IsStereo())
        return;
    float s = 0.0f;
    float a = 0.0f;
    ComputeStereoEyeShift(
        stereoEyeSign, ApplicationSettings::ApplicationSettings::Instance().eyesDistanceInStereoMode, &s, &a);
    glTranslatef(-s * std::sin(a * 3.1415f / 180.0f), 0.0f, 0.0f);
    glRotatef(stereoEyeSign * a, 0.0f, 1.0f, 0.0f);
}

void GLWidget::OweFrame()
{
    frameOwed = true;
    if (!owedFrameTimer) {
        owedFrameTimer = new QTimer(this);
        owedFrameTimer->setSingleShot(true);
        owedFrameTimer->setInterval(30);
        connect(owedFrameTimer, &QTimer::timeout, this, &GLWidget::DrawOwedFrame);
    }
    if (!owedFrameTimer->isActive())
        owedFrameTimer->start();
}

void GLWidget::DrawOwedFrame()
{
    if (!frameOwed)
        return;
    if (!isVisible()) {
        // A hidden view is painted whole when it is shown again.
        frameOwed = false;
        return;
    }
    if (IsUpdating() || !IsPaintingPossible()) {
        owedFrameTimer->start();
        return;
    }
    frameOwed = false;
    // Drawn now, not queued: the toolkit still holds this area as waiting for a paint from
    // the swallowed request and would fold an update() into it without sending anything.
    repaint();
}

bool GLWidget::GetFrameOnScreen(Math::Matrix* view, QSize* size) const
{
    if (!frameShown)
        return false;
    if (view)
        *view = frameView;
    if (size)
        *size = frameSize;
    return true;
}

void GLWidget::paintGL()
{
    if (IsUpdating() || !IsPaintingPossible()) {
        OweFrame();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, int(width() * ratio), int(height() * ratio));

    const OpenGL::PrintRenderFlags& flags = OpenGL::GetPrintRenderFlags();
    const Geometry::ColorRGBA background = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    const float alpha = flags.transparentClear ? 0.0f : 1.0f;
    glClearColor(background.red, background.green, background.blue, alpha);

    if (!sceneEnabled) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        if (OpenGL::IsTileRenderingActive() && flags.whiteBackground)
            glClearColor(1.0f, 1.0f, 1.0f, alpha);
        OpenGL::GetOpenGLFunctions()->SetContextWidget(this);
        if (!owner || !owner->IsStereo()) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            stereoEyeSign = 0.0f;
            DrawScene();
        } else {
            // The clear at the start of each pass obeys the colour mask, so the red image
            // survives the cyan pass while the depth buffer starts empty for each eye.
            stereoEyeSign = -1.0f;
            glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
            DrawScene();
            stereoEyeSign = -stereoEyeSign;
            glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
            DrawScene();
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        ++paintedFrames;
    }
    if (!OpenGL::IsTileRenderingActive()) {
        GetViewMatrix(&frameView, true, true, true);
        frameSize = size();
        frameShown = true;
    }
    if (!OpenGL::IsTileRenderingActive())
        swapBuffers();
}

} // namespace Components
} // namespace Mivo
