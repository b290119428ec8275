// One frame of a tracing with 100 landmarks (20 placed by hand, 80 constructed in chains
// five deep, so positions are recomputed through the chains every frame), 40 lines, two
// outlines and a help line, drawn over a picture, against the same frame with the picture
// alone.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <cstdio>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "math/geometryobjectpoint.h"

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Math::Point;

namespace {

// Side of the square render target in pixels; the framebuffer and the viewport both use it, so the
// image fills the target exactly.
constexpr int kSize = 1024;

// Adds the landmarks first, because the lines name them by number, then the outlines and the help
// line. The caller owns the returned tracing.
std::unique_ptr<Cephalometry> MakeTracing()
{
    std::unique_ptr<Cephalometry> t(new Cephalometry(nullptr));
    for (int i = 0; i < 100; ++i) {
        auto* p = new CephalometryPoint;
        p->id = i;
        p->placed = true;
        if (i < 20) {
            // A grid in the plane x = 0, five along y and four along z: landmark 7 lands at (0,
            // 20, -10).
            p->position = Point(0, float(10 * (i % 5)), float(-10 * (i / 5)));
        } else {
            // Each block of four constructed landmarks hangs on the one before: midpoints,
            // rotations and projections, five deep from the hand landmarks.
            const int depth = (i - 20) % 5;
            // Depths 0 to 4 get functions 2, 4, 2, 4 and 1, so each chain mixes all three.
            p->function = depth == 4 ? 1 : (depth % 2 == 0 ? 2 : 4);
            // A chain starts at a hand landmark and then follows its own predecessor: 25 uses 5,
            // 26 uses 25. The number is below i every time, so a chain cannot loop back on itself.
            const int previous = depth == 0 ? (i % 20) : i - 1;
            if (p->function == 1) {
                p->arg1 = (i / 5) % 40;
                p->arg2 = previous;
            } else {
                p->arg1 = previous;
                p->arg2 = (i * 7) % 20;
                p->arg3 = 15.0f;
            }
            p->colorR = 255;
            p->colorG = 160;
            p->colorB = 0;
        }
        t->AppendPoint(p);
    }
    for (int i = 0; i < 40; ++i) {
        auto* l = new CephalometryLine;
        l->id = i;
        l->p1 = i % 20;
        l->p2 = 20 + (i * 13) % 80;
        l->pararel = i % 5 == 4 ? 0 : i % 5;
        t->AppendLine(l);
    }
    // One past the last landmark number, 99, so none of the 100 is the current one.
    t->SetCurrentPointIndex(100);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 30; ++k) {
            Mivo::Math::GeometryObjectPoint p;
            p.point = Point(0, 60.0f + c * 10 + k, -float(k) * 1.5f);
            // The flag is true just for the first of each run of 30 points, which keeps the two
            // outlines apart.
            t->AddContourPoint(p, k == 0);
        }
    for (const Point& p : {Point(0, 0, -60), Point(0, 60, -50)}) {
        Mivo::Math::GeometryObjectPoint picked;
        picked.point = p;
        t->AddHelpLinePoint(picked);
    }
    return t;
}

// Draws the picture as one quad in the plane x = 0, where the landmarks also lie. Needs a current
// context.
void DrawPicture(GLuint texture)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1, 1, 1, 0.9f);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(0, -20, -70);
    glTexCoord2f(1, 0);
    glVertex3f(0, 100, -70);
    glTexCoord2f(1, 1);
    glVertex3f(0, 100, 20);
    glTexCoord2f(0, 1);
    glVertex3f(0, -20, 20);
    glEnd();
    // Left enabled, texturing would also affect the tracing drawn next.
    glDisable(GL_TEXTURE_2D);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Mivo::ApplicationSettings::ApplicationSettings::Instance().showNameCephalometryPoint = false;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }
    QOpenGLFramebufferObject target(kSize, kSize, QOpenGLFramebufferObject::Depth);
    target.bind();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-30, 110, -80, 30, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    // Stored column by column: world y becomes screen x, world z becomes screen y and world x
    // becomes depth. The picture's y from -20 to 100 and z from -70 to 20 thus fit the projection
    // with a margin of 10.
    const GLdouble view[16] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    glLoadMatrixd(view);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    QImage pixels(1024, 1024, QImage::Format_RGBA8888);
    pixels.fill(QColor(90, 90, 90));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps; with only level 0 uploaded the texture would be
    // incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.constBits());

    std::unique_ptr<Cephalometry> tracing = MakeTracing();
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int frames = 200;
    const auto run = [&](bool withTracing) {
        QElapsedTimer timer;
        timer.start();
        for (int f = 0; f < frames; ++f) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            DrawPicture(texture);
            if (withTracing)
                tracing->OGLRender(identity, false, true, true, true, true, true);
            // Waits until the frame is really drawn; otherwise the timer would mostly measure the
            // queuing of commands.
            glFinish();
        }
        return double(timer.nsecsElapsed()) / 1e6 / frames;
    };
    run(true); // warm up
    const double bare = run(false);
    const double traced = run(true);
    std::printf("picture alone:        %8.3f ms per frame\n", bare);
    std::printf("picture with tracing: %8.3f ms per frame\n", traced);
    std::printf("ratio: %.2f\n", traced / bare);
    glDeleteTextures(1, &texture);
    return 0;
}
