// The drawing exports of the motion-appliance library and the brackets library's
// attachment pad, drawn into a framebuffer of a real OpenGL context.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "brackets/bracketcatalog.h"
#include "brackets/motioncatalog.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QString>

#include <GL/gl.h>

#include <functional>
#include <memory>

namespace B = Mivo::Brackets;

namespace {

#if defined(VELUNDA_BRACKET_CATALOG_DIR) && defined(VELUNDA_MOTION_CATALOG_DIR)
const char* const kBracketDir = VELUNDA_BRACKET_CATALOG_DIR;
const char* const kMotionDir = VELUNDA_MOTION_CATALOG_DIR;
#else
const char* const kBracketDir = nullptr;
const char* const kMotionDir = nullptr;
#endif

constexpr int kImageSize = 200;

// 200 x 200 pixels over 30 x 30 mm, looking at the library's base from the tooth's side
// with the library's y to the right and z up: pixel x = (y + 5) * 200 / 30, pixel row from
// the top = (15 - z) * 200 / 30.
class CatalogDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kBracketDir) {
            SKIP_OR_FAIL("the catalogue libraries are not part of this build");
        }
        ASSERT_TRUE(B::LoadBracketCatalog(QString::fromUtf8(kBracketDir)));
        ASSERT_TRUE(B::LoadMotionCatalog(QString::fromUtf8(kMotionDir)));
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        target.reset(new QOpenGLFramebufferObject(kImageSize, kImageSize));
        target->bind();
        glViewport(0, 0, kImageSize, kImageSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-5, 25, -15, 15, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        // Library y to eye x, z to eye y, x to eye z.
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
        B::SetBracketCatalog(B::BracketCatalogFunctions());
        B::SetMotionCatalog(B::MotionCatalogFunctions());
    }
    // Clears, sets the colour and draws; the image of the result.
    QImage Draw(const QColor& colour, const std::function<void()>& draw)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(colour.redF(), colour.greenF(), colour.blueF());
        draw();
        glFinish();
        return target->toImage();
    }
    static QColor At(const QImage& image, float y, float z)
    {
        return image.pixelColor(static_cast<int>((y + 5.0f) * kImageSize / 30.0f),
                                static_cast<int>((15.0f - z) * kImageSize / 30.0f));
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

TEST_F(CatalogDrawing, MotionHeadAndArmColourTheirPixelsWithTheCurrentColour)
{
    ASSERT_TRUE(B::GetAvalibleMotion(0, 20, 0, 1, 1));
    const QImage head = Draw(Qt::red, [] { B::OGLRenderHead(0, 20, 0, 1, 1); });
    EXPECT_EQ(At(head, 0.0f, 0.0f), QColor(Qt::red));
    EXPECT_EQ(At(head, 1.0f, 1.5f), QColor(Qt::red));
    EXPECT_EQ(At(head, 10.0f, 0.0f), QColor(Qt::black)) << "the head drew the arm";
    EXPECT_EQ(At(head, 0.0f, 3.0f), QColor(Qt::black));

    const QImage arm = Draw(Qt::green, [] { B::OGLRenderArm(0, 20, 0, 1, 1); });
    EXPECT_EQ(At(arm, 5.0f, 0.0f), QColor(Qt::green));
    EXPECT_EQ(At(arm, 19.5f, 0.0f), QColor(Qt::green));
    EXPECT_EQ(At(arm, 21.0f, 0.0f), QColor(Qt::black)) << "the arm runs past its length";
    EXPECT_EQ(At(arm, 10.0f, 1.5f), QColor(Qt::black)) << "the arm is too thick";
    EXPECT_EQ(At(arm, 0.0f, 0.0f), QColor(Qt::black)) << "the arm drew the head";

    // A shorter item has a shorter arm; a selection the catalogue lacks draws nothing.
    const QImage shorter = Draw(Qt::green, [] { B::OGLRenderArm(0, 14, 0, 1, 0); });
    EXPECT_EQ(At(shorter, 13.0f, 0.0f), QColor(Qt::green));
    EXPECT_EQ(At(shorter, 16.0f, 0.0f), QColor(Qt::black));
    const QImage none = Draw(Qt::white, [] {
        B::OGLRenderHead(0, 12, 0, 0, 1);
        B::OGLRenderArm(0, 40, 0, 1, 1);
    });
    EXPECT_EQ(At(none, 0.0f, 0.0f), QColor(Qt::black));
    EXPECT_EQ(At(none, 5.0f, 0.0f), QColor(Qt::black));
}

TEST_F(CatalogDrawing, AttachmentPadColoursItsPixels)
{
    const QImage pad = Draw(Qt::blue, [] { B::OGLR(38, 0, 0); });
    EXPECT_EQ(At(pad, 0.0f, 0.0f), QColor(Qt::blue));
    EXPECT_EQ(At(pad, 1.2f, 1.0f), QColor(Qt::blue));
    EXPECT_EQ(At(pad, 0.0f, 2.0f), QColor(Qt::black));
    EXPECT_EQ(At(pad, 2.0f, 0.0f), QColor(Qt::black));
    const QImage none = Draw(Qt::blue, [] { B::OGLR(38, 32, 0); });
    EXPECT_EQ(At(none, 0.0f, 0.0f), QColor(Qt::black));
}

} // namespace
