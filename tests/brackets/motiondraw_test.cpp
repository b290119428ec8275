// The motion appliance drawn into a framebuffer of a real OpenGL context: the colour of its
// head by accept flag and angulation, and no head while it is not glued.
#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <memory>

#include "motionfixtures.h"

#include "math/matrix.h"

namespace {

using namespace MotionFixtures;
using Mivo::Math::Matrix;

constexpr int kSize = 200;

// 200 x 200 pixels over 30 x 30 mm, looking at the buccal wall from outside: world y to
// the right, world z up, world x towards the eye.
class MotionDrawing : public WithMotionCatalogue
{
protected:
    void SetUp() override
    {
        WithMotionCatalogue::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        target.reset(new QOpenGLFramebufferObject(kSize, kSize));
        target->bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-15, 15, -20, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        const GLdouble m[16] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixd(m);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    void TearDown() override
    {
        target.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
        WithMotionCatalogue::TearDown();
    }
    QColor HeadPixel(Motion& motion, GeometryObject* tooth)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Matrix identity;
        motion.Draw(tooth, &identity, false);
        glFinish();
        // The head's middle: world y = 0, z = -4.5.
        return target->toImage().pixelColor(kSize / 2, static_cast<int>((10.0f + 4.5f) * kSize / 30.0f));
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

TEST_F(MotionDrawing, HeadColourFollowsAcceptAndAngulation)
{
    MolarScene m;
    Motion& motion = *m.motion;
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    ASSERT_TRUE(motion.GetSettings().IsGlued());
    auto& s = motion.GetSettings();
    struct Case
    {
        bool accept;
        float angulation;
        QColor colour;
    };
    const Case cases[] = {{false, 0.0f, QColor(255, 0, 0)},
                          {false, 90.0f, QColor(255, 0, 0)},
                          {false, 95.0f, QColor(0, 102, 153)},
                          {false, -95.0f, QColor(0, 102, 153)},
                          {true, 95.0f, QColor(0, 255, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angulation);
        s.SetAccept(c.accept);
        s.SetAngulation(c.angulation);
        const QColor pixel = HeadPixel(motion, m.tooth);
        EXPECT_NEAR(pixel.red(), c.colour.red(), 1);
        EXPECT_NEAR(pixel.green(), c.colour.green(), 1);
        EXPECT_NEAR(pixel.blue(), c.colour.blue(), 1);
    }
    // Not glued, switched off or without a tooth: no head.
    s.SetAccept(false);
    s.SetGlued(false);
    EXPECT_EQ(HeadPixel(motion, m.tooth), QColor(Qt::black));
    s.SetGlued(true);
    s.SetUseBracket(false);
    EXPECT_EQ(HeadPixel(motion, m.tooth), QColor(Qt::black));
    s.SetUseBracket(true);
    EXPECT_EQ(HeadPixel(motion, nullptr), QColor(Qt::black));
    EXPECT_NE(HeadPixel(motion, m.tooth), QColor(Qt::black));
}

} // namespace
