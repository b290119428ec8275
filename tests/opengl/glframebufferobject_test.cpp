/*
 * Draws small box scenes through GLFramebufferObject and checks the images, the view presets and
 * the steps of the scale bar. The fixture keeps a GL context current for the renderer to borrow
 * and supplies a study. A rendering test adds a box, hands over the study, picks a preset with
 * SetView, which sets zoom and jaws, and reads pixels from ScreenShot. RedWidth turns such an
 * image into a width that can be compared with the reported scale. Print flags and application
 * settings are shared by the whole process, so changes to them have to be undone.
 */
#include "components/views/glframebufferobject.h"

#include "applicationsettings/applicationsettings.h"

#include <QGLWidget>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "scenefixture.h"

using Mivo::Components::GLFramebufferObject;
using Mivo::Math::Point;
using Mivo::OpenGL::GetPrintRenderFlags;

namespace {

class FramebufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context.reset(new QGLWidget());
        context->makeCurrent();
        // The renderer draws lit, under the lights of the view whose context it borrows.
        const GLfloat position[4] = {0.0f, 0.0f, 100.0f, 0.0f};
        // With w at 0 the light is directional and shines from +z. GL transforms the position by
        // the modelview matrix current at this call, still the identity in a new context, so the
        // light stays fixed to the viewer while the model turns.
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glEnable(GL_LIGHT0);
        // Scaling in the modelview matrix would change the length of the normals and so the
        // brightness; GL renormalises them.
        glEnable(GL_NORMALIZE);
        // Without the shine: the highlight would whiten the faces turned to the light.
        auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
        savedShining = settings.showShiningModel;
        settings.showShiningModel = false;
        study = SceneFixture::MakeStudy();
    }
    void TearDown() override
    {
        Mivo::OpenGL::PrintRenderFlags& flags = GetPrintRenderFlags();
        flags = Mivo::OpenGL::PrintRenderFlags();
        Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
        // The study goes while its context is still there, because drawn meshes own GL buffers
        // that can only be given back in a live context.
        study.reset();
        context.reset();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showShiningModel = savedShining;
    }
    bool savedShining = false;
    std::unique_ptr<QGLWidget> context;
    std::unique_ptr<Mivo::Studies::Study> study;
};

// Widest run of red pixels on any row, in pixels.
int RedWidth(const QImage& image)
{
    // A row counts from its first to its last red pixel, gaps included: red at x 3 and x 9 gives 9
    // - 3 + 1 = 7. An image without red gives 0.
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The low limits on green and blue keep a white background out, whose red is 255 as
            // well; the limit of 200 leaves room for lighting.
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            widest = std::max(widest, last - first + 1);
    }
    return widest;
}

} // namespace

TEST_F(FramebufferTest, OneToOnePrintOfATenMillimetreCube)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0100)
        ->CalculateNormals();
    GLFramebufferObject fbo(900, 900, 0, 1.0f);
    ASSERT_TRUE(fbo.isValid());
    fbo.SetStudy(study.get());
    Mivo::OpenGL::PrintRenderFlags& flags = GetPrintRenderFlags();
    flags.opaqueGrab = true;
    flags.whiteBackground = true;
    flags.forceOrthographic = true;
    Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
    fbo.SetView(0);
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> image(fbo.ScreenShot(900, 900, &pixelsPerMm));
    ASSERT_TRUE(image);
    EXPECT_FALSE(Mivo::OpenGL::IsTileRenderingActive());
    ASSERT_GT(pixelsPerMm, 0.0f);
    EXPECT_EQ(image->size(), QSize(900, 900));

    // The fit fills most of the view and the scale is what the print divides by.
    EXPECT_NEAR(RedWidth(*image), 10.0f * pixelsPerMm, 1.0f);
    // The cube is 10 mm wide, so over 600 of the 900 pixels means a scale above roughly 60 pixels
    // per millimetre.
    EXPECT_GT(RedWidth(*image), 600);
    EXPECT_EQ(qAlpha(image->pixel(2, 2)), 255);
    EXPECT_EQ(qRed(image->pixel(2, 450)), 255);
    // Green tells background from cube: both are strong in red, and this point at half height
    // would be red if the cube reached the left edge.
    EXPECT_EQ(qGreen(image->pixel(2, 450)), 255);

    // The cube sits in the middle.
    const QRgb centre = image->pixel(450, 450);
    EXPECT_GT(qRed(centre), 200);
    EXPECT_LT(qGreen(centre), 60);
}

TEST_F(FramebufferTest, TiledShotMatchesTheSingleOne)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0100)
        ->CalculateNormals();
    GLFramebufferObject fbo(300, 300, 0, 1.0f);
    fbo.SetStudy(study.get());
    GetPrintRenderFlags().opaqueGrab = true;
    GetPrintRenderFlags().whiteBackground = true;
    Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
    fbo.SetView(1);
    float ppm = 0.0f;
    // Three times the surface in each direction: nine tiles, the cube three times as wide.
    std::unique_ptr<QImage> small(fbo.ScreenShot(300, 300, &ppm));
    std::unique_ptr<QImage> large(fbo.ScreenShot(900, 900, &ppm));
    ASSERT_TRUE(small && large);
    // One pixel of rounding in the small shot counts three times after scaling, hence the
    // tolerance of 3.
    EXPECT_NEAR(RedWidth(*large), 3 * RedWidth(*small), 3);
    EXPECT_EQ(qRed(large->pixel(450, 450)), qRed(small->pixel(150, 150)));
}

TEST_F(FramebufferTest, PresetsSetJawsAndZoomOffsets)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-20, -25, -10), Point(20, 25, 10), 0x0100)
        ->CalculateNormals();
    GLFramebufferObject fbo(400, 400, 0, 1.0f);
    fbo.SetStudy(study.get());
    EXPECT_FLOAT_EQ(fbo.GetZoom(), 1.0f);

    fbo.SetView(4);
    // Presets 4 and 5 each hide the opposite jaw, so going from one to the other must also bring a
    // jaw back.
    EXPECT_FALSE(fbo.IsUpperJawShown());
    EXPECT_TRUE(fbo.IsLowerJawShown());
    fbo.SetView(5);
    EXPECT_TRUE(fbo.IsUpperJawShown());
    EXPECT_FALSE(fbo.IsLowerJawShown());

    // Presets 2 and 9 turn alike without a tilt and take the same offset.
    fbo.SetSideViewTilt(0.0f);
    fbo.SetView(2);
    const float two = fbo.GetZoom();
    fbo.SetView(9);
    EXPECT_FLOAT_EQ(fbo.GetZoom(), two);

    // Presets 6 to 8 keep the fitted zoom: the fitted box fills the view at that zoom
    // and overfills it one step on.
    for (int preset : {6, 7, 8}) {
        fbo.SetView(preset);
        Mivo::Math::Matrix m;
        // With all three parts the matrix maps into device units, where the view runs from -1 to 1
        // and is 2 wide.
        fbo.ComputeViewMatrix(&m, true, true, true);
        Mivo::OpenGL::SceneBox box =
            Mivo::OpenGL::GetObjectsBoundBox(study->GetActiveGeometry(), Mivo::Math::Matrix(), 0, -2);
        float lo = 1e9f, hi = -1e9f;
        // The bits of i pick the corner: 5 is binary 101 and takes max.x, min.y and max.z.
        for (int i = 0; i < 8; ++i) {
            const Point c((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z);
            const Point p = Mivo::OpenGL::TransformPoint(m, c);
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        EXPECT_LE(hi - lo, 2.0f) << preset;
        EXPECT_NEAR(hi + lo, 0.0f, 1e-3) << preset; // centred
    }

    Mivo::Math::Matrix rotation;
    EXPECT_FALSE(GLFramebufferObject::ComputePresetTurns(10, 0.0f, &rotation, nullptr, nullptr, nullptr));
}

TEST_F(FramebufferTest, ScaleBarSteps)
{
    // A value at the edge takes the smaller step: 300 gives 20 while 350 gives 30, and 100 gives 5
    // while 150 gives 10. Dividing step by subdivisions gives round parts, such as 30 / 6 = 5 or 2
    // / 4 = 0.5.
    struct Case
    {
        float h;
        int step;
        int subdivisions;
    } cases[] = {{1500, 100, 5}, {1000, 50, 5}, {600, 50, 5},  {350, 30, 6}, {300, 20, 4},
                 {250, 20, 4},   {200, 10, 10}, {150, 10, 10}, {100, 5, 5},  {60, 5, 5},
                 {50, 2, 4},     {30, 2, 4},    {20, 1, 10},   {5, 1, 10}};
    for (const Case& c : cases) {
        int step = 0, sub = 0;
        GLFramebufferObject::GetScaleBarStep(c.h, &step, &sub);
        EXPECT_EQ(step, c.step) << c.h;
        EXPECT_EQ(sub, c.subdivisions) << c.h;
    }
}

TEST_F(FramebufferTest, DrawingOffLeavesOnlyTheFill)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0100)
        ->CalculateNormals();
    GLFramebufferObject fbo(200, 200, 0, 1.0f);
    fbo.SetStudy(study.get());
    fbo.SetView(0);
    // Taken while drawing is still on, after preset 0 has set it, as the value that SetView(3)
    // must leave alone.
    const float zoom = fbo.GetZoom();
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(false);
    Mivo::Math::Matrix m;
    m.Translate(1, 1, 1);
    fbo.ComputeViewMatrix(&m, true, true, true);
    EXPECT_EQ(m, Mivo::Math::Matrix());
    fbo.SetView(3);
    EXPECT_FLOAT_EQ(fbo.GetZoom(), zoom);

    // opaqueGrab stays off here, so the white fill is expected with alpha 0, unlike the opaque
    // corner of the print test.
    GetPrintRenderFlags().whiteBackground = true;
    float ppm = 0.0f;
    std::unique_ptr<QImage> image(fbo.ScreenShot(200, 200, &ppm));
    ASSERT_TRUE(image);
    EXPECT_EQ(RedWidth(*image), 0);
    EXPECT_EQ(image->pixel(100, 100), qRgba(255, 255, 255, 0));
    EXPECT_EQ(fbo.ScreenShot(0, 10, &ppm), nullptr);
}

TEST_F(FramebufferTest, ScaleBarOnlyOnASingleTileWhileOverlaysAreAllowed)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const bool ruler = settings.showRuler;
    settings.showRuler = true;
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0100)
        ->CalculateNormals();
    GLFramebufferObject fbo(400, 400, 0, 1.0f);
    fbo.SetStudy(study.get());
    Mivo::OpenGL::PrintRenderFlags& flags = GetPrintRenderFlags();
    flags.opaqueGrab = true;
    flags.whiteBackground = true;
    flags.forceOrthographic = true;
    // Dark pixels in the top rows: the bar's base line lies 10 pixels below the top edge.
    auto darkInTopRows = [](const QImage& image) {
        int dark = 0;
        // 25 rows take in the base line and stay above the cube, as the zero count without the bar
        // confirms.
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    ++dark;
        return dark;
    };
    Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
    fbo.SetView(0);
    float ppm = 0.0f;
    std::unique_ptr<QImage> withBar(fbo.ScreenShot(400, 400, &ppm));
    ASSERT_TRUE(withBar);
    EXPECT_GT(darkInTopRows(*withBar), 300); // the base line alone is 350 pixels long

    flags.overlaysOnTiles = false;
    std::unique_ptr<QImage> without(fbo.ScreenShot(400, 400, &ppm));
    ASSERT_TRUE(without);
    EXPECT_EQ(darkInTopRows(*without), 0);
    // Allowed again, so that in the last shot only the number of tiles can keep the bar away.
    flags.overlaysOnTiles = true;

    // Several tiles: no bar either.
    std::unique_ptr<QImage> tiled(fbo.ScreenShot(800, 800, &ppm));
    ASSERT_TRUE(tiled);
    // 800 pixels on a 400 pixel surface make two tiles each way, four in all.
    EXPECT_EQ(darkInTopRows(*tiled), 0);
    settings.showRuler = ruler;
}
