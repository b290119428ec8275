// The GL view's entry points for the toolkit: context set-up, resizing and the frame,
// with the red-cyan anaglyph stereo.
#include "components/views/glwidget.h"

#include <GL/gl.h>

#include <QElapsedTimer>
#include <QExposeEvent>
#include <QHideEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <execinfo.h>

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

// VELUNDA_FRAME_LOG=1 writes a line per frame to the error stream (the view, its layout,
// its size and whether it was a tile of an off-screen grab); =trace adds the call stack, so
// that a frame drawn at once can be traced to the code that asked for it. A tool for
// finding frames nobody needed; off unless asked for.
int FrameLogLevel()
{
    static const int level = [] {
        const char* value = std::getenv("VELUNDA_FRAME_LOG");
        if (!value || !*value || std::strcmp(value, "0") == 0)
            return 0;
        return std::strcmp(value, "trace") == 0 ? 2 : 1;
    }();
    return level;
}

void LogFrame(const GLWidget* view, const BaseViewWidget* owner, bool tile, qint64 drawNs)
{
    static int serial = 0;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "[frame %d %lld ms] view %p %d of %s %dx%d%s%s drawn in %.1f ms\n", ++serial,
                 static_cast<long long>(clock.elapsed()), static_cast<const void*>(view), view->GetViewIndex(),
                 owner ? owner->metaObject()->className() : "-", view->width(), view->height(),
                 tile ? " tile" : "", view->isVisible() ? "" : " hidden", double(drawNs) / 1e6);
    if (FrameLogLevel() > 1) {
        void* frames[24];
        const int count = backtrace(frames, 24);
        backtrace_symbols_fd(frames, count, 2);
    }
    std::fflush(stderr);
}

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
    QElapsedTimer drawClock;
    drawClock.start();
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
        if (FrameLogLevel()) {
            glFinish();
            LogFrame(this, owner, OpenGL::IsTileRenderingActive(), drawClock.nsecsElapsed());
        }
    }
    if (!OpenGL::IsTileRenderingActive()) {
        GetViewMatrix(&frameView, true, true, true);
        frameSize = size();
        frameShown = true;
        KeepShownFrame();
        swapBuffers();
    }
}

// ---------------------------------------------------------------- the kept frame

QSize GLWidget::FramePixels() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(int(width() * ratio), int(height() * ratio));
}

void GLWidget::KeepShownFrame()
{
    shownFrameKept = false;
    const QSize pixels = FramePixels();
    // While the user turns, moves or drags in the view, frames follow one another and a read
    // of each would only slow them down on graphics hardware. An expose then draws the scene
    // anew, as it would without a kept frame.
    if (pixels.isEmpty() || dragActive || panDragActive || toolDragActive)
        return;
    // The scene's drawing may leave another view's context current (the shared one that
    // holds the buffers); the copy is of this view's back buffer, read before it is swapped.
    makeCurrent();
    const size_t count = size_t(pixels.width()) * size_t(pixels.height());
    if (shownFramePixels.size() != count)
        shownFramePixels.assign(count, 0u);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_BACK);
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_BGRA, GL_UNSIGNED_BYTE, shownFramePixels.data());
    shownFrameKept = glGetError() == GL_NO_ERROR;
    glReadBuffer(GLenum(readBuffer));
    glPopClientAttrib();
    shownFrameKeptSize = pixels;
    WatchExposes();
}

void GLWidget::DropShownFrame()
{
    shownFrameKept = false;
    std::vector<unsigned int>().swap(shownFramePixels);
}

void GLWidget::WatchExposes()
{
    QWindow* window = windowHandle();
    if (window && window != exposeWatched) {
        if (exposeWatched)
            exposeWatched->removeEventFilter(this);
        window->installEventFilter(this);
        exposeWatched = window;
    }
}

bool GLWidget::ShowKeptFrame()
{
    // Only a view that stays as it was: mapped, the same size, able to draw now, and with
    // no frame waiting to be drawn (a new picture is drawn by its own paint).
    const QSize pixels = FramePixels();
    if (!shownFrameKept || frameOwed || !isVisible() || !testAttribute(Qt::WA_Mapped) || frameSize != size() ||
        shownFrameKeptSize != pixels || IsUpdating() || !IsPaintingPossible() || OpenGL::IsTileRenderingActive())
        return false;
    makeCurrent();
    QOpenGLContext* gl = QOpenGLContext::currentContext();
    QOpenGLFunctions* f = gl ? gl->functions() : nullptr;
    if (!f)
        return false;
    // The pixels go back as they were read: no shader the painter may have left bound, no
    // test, blend or texture of the scene's state, the raster position at the corner.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    f->glUseProgram(0);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_COLOR_LOGIC_OP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, pixels.width(), pixels.height());
    glPixelZoom(1.0f, 1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    while (glGetError() != GL_NO_ERROR) {
    }
    glDrawPixels(pixels.width(), pixels.height(), GL_BGRA, GL_UNSIGNED_BYTE, shownFramePixels.data());
    const bool drawn = glGetError() == GL_NO_ERROR;
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopClientAttrib();
    glPopAttrib();
    f->glUseProgram(GLuint(program));
    if (!drawn) {
        // The back buffer holds nothing defined now: the scene is drawn anew by the paint.
        shownFrameKept = false;
        return false;
    }
    swapBuffers();
    ++restoredFrames;
    if (FrameLogLevel())
        std::fprintf(stderr, "[frame kept] view %p %d of %s\n", static_cast<const void*>(this), viewIndex,
                     owner ? owner->metaObject()->className() : "-");
    return true;
}

bool GLWidget::eventFilter(QObject* watched, QEvent* e)
{
    // A window that covered the view went away (a menu, a dialog, a tool tip): the window
    // system asks for the area again although nothing in it changed. The frame kept from the
    // last drawing is put back instead of drawing the scene anew, which on a machine without
    // graphics hardware takes a good part of a second for a large view. The picture, and the
    // projection the presses are mapped with, stay those of the frame on screen.
    if (exposeWatched && watched == exposeWatched.data() && e->type() == QEvent::Expose) {
        // The first expose after the view drew its first frame since it was shown is left to
        // the toolkit: a frame drawn before the window was mapped is not on screen, and a
        // copy put back then does not reach it either.
        if (!exposedSinceShown) {
            exposedSinceShown = exposeWatched->isExposed();
            return QGLWidget::eventFilter(watched, e);
        }
        if (exposeWatched->isExposed() && !static_cast<QExposeEvent*>(e)->region().isEmpty() && ShowKeptFrame())
            return true;
    }
    return QGLWidget::eventFilter(watched, e);
}

void GLWidget::hideEvent(QHideEvent* e)
{
    // Changes made while the view is hidden ask for no frame: it is drawn anew when shown.
    DropShownFrame();
    exposedSinceShown = false;
    QGLWidget::hideEvent(e);
}

} // namespace Components
} // namespace Mivo
