// The scene's draw in a real GL view under Xvfb: an opaque box behind a translucent crown
// with an axes marker against a golden picture, the view's calls into the scene in their
// order, the occlusion legend's place, the section planes switched off after the draw,
// and the off-screen renderer's picture against the view's frame.
// The main draw is checked against a picture the test rasterises itself from the boxes'
// places and the blending rule, and against a committed golden picture (tests/data/golden,
// see SOURCE.md there); the test never writes a golden picture.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/views/glframebufferobject.h"
#include "components/views/glwidget.h"
#include "geometry/collectingdrawrecorder.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedrawing.h"
#include "history/historymanager.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenefixture.h"
#include "opengl/testlayout.h"
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLFramebufferObject;
using Mivo::Components::GLWidget;
using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::SceneDrawRecord;
using Mivo::Math::Point;

namespace {

// Pixels that may differ between two pictures of the same scene: ImageMagick's absolute
// error count at 2 % fuzz. Mesa's software rasteriser is exact from run to run; edges of
// the cones and lines may move by a pixel between drivers.
constexpr double kTolerance = 30.0;

const QString kGoldenFolder = TestUtil::DataPath(QStringLiteral("golden"));

class OrthographicLayout : public TestLayout
{
public:
    OrthographicLayout() : TestLayout(1, 1.0f, 0) { SetPerspectiveFlag(false); }
    bool CanDragManipulator() override { return false; }
};

class SceneDrawGoldenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        ApplicationSettings& settings = ApplicationSettings::Instance();
        savedColors = settings.colors;
        settings.colors[0] = ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
        // The tooth colour the draw gives teeth back after a paint: the crown's own.
        settings.colors[33] = ColorRGBA(1.0f, 0.9f, 0.2f, 1.0f);
        savedRuler = settings.showRuler;
        savedCoordinate = settings.showCoordinate;
        savedShining = settings.showShiningModel;
        settings.showRuler = false;
        settings.showCoordinate = false;
        settings.showShiningModel = false;
        study = SceneFixture::MakeStudy();
        scene = study->GetActiveGeometry();
        // A box of the upper jaw behind a translucent crown of tooth 11 (nearer to the eye
        // along -z), overlapping it by half.
        box = SceneFixture::AddBox(scene, Point(-6, -6, -4), Point(2, 2, 0), 0x0,
                                   ColorRGBA(0.2f, 0.4f, 1.0f, 1.0f));
        crown = SceneFixture::AddBox(scene, Point(-2, -2, -12), Point(6, 6, -6), 0x0B00,
                                     ColorRGBA(1.0f, 0.9f, 0.2f, 0.5f));
        box->CalculateNormals();
        crown->CalculateNormals();
        scene->Drawing().drawRecorder = &recorder;
    }
    void TearDown() override
    {
        scene->Drawing().drawRecorder = nullptr;
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.colors = savedColors;
        settings.showRuler = savedRuler;
        settings.showCoordinate = savedCoordinate;
        settings.showShiningModel = savedShining;
        Mivo::OpenGL::GetPrintRenderFlags() = Mivo::OpenGL::PrintRenderFlags();
        layouts.clear();
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    GLWidget* MakeView(int w, int h)
    {
        layouts.emplace_back(new OrthographicLayout);
        TestLayout* layout = layouts.back().get();
        GLWidget* view = layout->views[0];
        scene->UpdateVertexBuffers(1);
        view->SetStudyPointer(study.get());
        view->SetSceneEnabled(true);
        view->SetShowSceneOverlays(true);
        view->GetViewState().mouseMode = 0;
        view->setFixedSize(w, h);
        layout->resize(w, h);
        layout->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(layout, TestUtil::kWindowWaitMs));
        view->makeCurrent();
        return view;
    }

    static QImage ReadBack(int w, int h)
    {
        glFinish();
        glReadBuffer(GL_BACK);
        std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = &rgba[(std::size_t(h - 1 - y) * w + x) * 4];
                image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            }
        return image;
    }

    // One whole frame of the view, read from the back buffer before any swap.
    static QImage Frame(GLWidget* view)
    {
        view->makeCurrent();
        glViewport(0, 0, view->width(), view->height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        view->DrawScene();
        return ReadBack(view->width(), view->height());
    }

    // The scene's main draw alone, under the view's lights, camera and blending, with an
    // axes marker at the scene origin.
    QImage MainDraw(GLWidget* view)
    {
        Frame(view); // lights and material as the view sets them
        glViewport(0, 0, view->width(), view->height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const auto& state = view->GetViewState();
        view->SetupProjection();
        glScalef(state.zoom, state.zoom, state.zoom);
        glTranslatef(state.translation.x, state.translation.y, state.translation.z);
        glMultMatrixd(state.rotation.Data());
        scene->Drawing().OGLRender(0, -2);
        scene->Drawing().OGLRenderAxesMarker(-8.0f, -8.0f, -2.0f, 6.0f, 0.5f, 1.5f);
        return ReadBack(view->width(), view->height());
    }

    // ImageMagick's count of differing pixels (2 % fuzz) between two pictures.
    static double Difference(const QImage& a, const QImage& b, const QString& name)
    {
        QTemporaryDir dir;
        const QString pa = dir.filePath(name + "_a.png");
        const QString pb = dir.filePath(name + "_b.png");
        if (!a.convertToFormat(QImage::Format_RGB32).save(pa) ||
            !b.convertToFormat(QImage::Format_RGB32).save(pb))
            return 1e9;
        QProcess compare;
        compare.start("compare", {"-metric", "AE", "-fuzz", "2%", pa, pb, dir.filePath("diff.png")});
        if (!compare.waitForFinished(60000))
            return 1e9;
        const QString out = QString::fromLatin1(compare.readAllStandardError()).trimmed();
        bool ok = false;
        const double value = out.section(' ', 0, 0).toDouble(&ok);
        return ok ? value : 1e9;
    }

    // The picture against its committed golden; a missing golden fails.
    static void ExpectGolden(const QImage& image, const QString& name)
    {
        const QString path = QDir(kGoldenFolder).filePath(name + ".png");
        const QImage golden(path);
        ASSERT_FALSE(golden.isNull()) << "missing golden picture " << path.toStdString();
        ASSERT_EQ(golden.size(), image.size());
        EXPECT_LE(Difference(image, golden, name), kTolerance) << name.toStdString();
    }

    std::vector<std::wstring> ViewCalls() const
    {
        std::vector<std::wstring> calls;
        for (const SceneDrawRecord& r : recorder.Of("viewCall"))
            calls.push_back(r.text);
        return calls;
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Geometry::GeometryObject* box = nullptr;
    Mivo::Geometry::GeometryObject* crown = nullptr;
    CollectingDrawRecorder recorder;
    std::vector<std::unique_ptr<TestLayout>> layouts;
    std::map<int32_t, ColorRGBA> savedColors;
    bool savedRuler = false;
    bool savedCoordinate = false;
    bool savedShining = false;
};

bool SceneDrawGoldenTestNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST_F(SceneDrawGoldenTest, TranslucentCrownBlendsOverTheBoxBehindIt)
{
    GLWidget* view = MakeView(200, 200);
    const QImage image = MainDraw(view);
    // 5 pixels a millimetre about the centre: the box alone at (-4, -4), the crown alone
    // at (4, 4), both at (0, 0); y grows downwards in the picture.
    auto at = [&](float x, float y) { return image.pixel(int(100 + 5 * x), int(100 - 5 * y)); };
    const QRgb boxOnly = at(-4, -4);
    const QRgb crownOnly = at(4, 4);
    const QRgb both = at(0, 0);
    EXPECT_GT(qBlue(boxOnly), qRed(boxOnly) + 60);
    EXPECT_GT(qRed(crownOnly), qBlue(crownOnly) + 60);
    // The crown blends over the box: neither the box's colour nor the crown's over black.
    EXPECT_FALSE(SceneDrawGoldenTestNear(both, boxOnly, 10));
    EXPECT_FALSE(SceneDrawGoldenTestNear(both, crownOnly, 10));
    EXPECT_GT(qBlue(both), qBlue(crownOnly) + 20);

    // The reference rasterised here, apart from the drawing code, from the scene as SetUp
    // made it: on black, the faces the boxes turn to the eye where the orthographic camera
    // puts them, lit full by the view's head light (the box's colour as it is); the crown, of
    // alpha 0.5, is a closed solid seen through its far and its near wall, two layers that
    // each let half through (source-alpha blending), so it covers what lies behind it by
    // three quarters. Pixels within a pixel and a half of an edge are left out (a pixel's
    // centre decides), and so is the corner of the axes marker, checked below.
    struct Square
    {
        float x0, y0, x1, y1; // millimetres, y up
    };
    const Square boxSquare{-6, -6, 2, 2};
    const Square crownSquare{-2, -2, 6, 6};
    const auto inside = [](const Square& q, float x, float y) { return x > q.x0 && x < q.x1 && y > q.y0 && y < q.y1; };
    const auto nearEdge = [](const Square& q, float x, float y) {
        const float band = 0.3f; // 1.5 pixels
        const bool alongX = x > q.x0 - band && x < q.x1 + band;
        const bool alongY = y > q.y0 - band && y < q.y1 + band;
        return (alongY && (std::abs(x - q.x0) < band || std::abs(x - q.x1) < band)) ||
               (alongX && (std::abs(y - q.y0) < band || std::abs(y - q.y1) < band));
    };
    const float boxColour[3] = {0.2f, 0.4f, 1.0f};
    const float crownColour[3] = {1.0f, 0.9f, 0.2f};
    const float crownAlpha = 0.5f;
    const float through = (1.0f - crownAlpha) * (1.0f - crownAlpha); // what both walls let pass
    const auto mix = [&](const float* behind) {
        float c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = (1.0f - through) * crownColour[i] + through * (behind ? behind[i] : 0.0f);
        return qRgb(int(std::lround(255 * c[0])), int(std::lround(255 * c[1])), int(std::lround(255 * c[2])));
    };
    const QRgb boxFull = qRgb(int(std::lround(255 * boxColour[0])), int(std::lround(255 * boxColour[1])),
                              int(std::lround(255 * boxColour[2])));
    const QRgb crownOverBlack = mix(nullptr);
    const QRgb blended = mix(boxColour);
    QImage reference(image.size(), QImage::Format_RGB32);
    reference.fill(Qt::black);
    int compared = 0;
    int wrong = 0;
    QString firstWrong;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const float mx = (x + 0.5f - 100.0f) / 5.0f;
            const float my = (100.0f - (y + 0.5f)) / 5.0f;
            const bool inBox = inside(boxSquare, mx, my);
            const bool inCrown = inside(crownSquare, mx, my);
            const QRgb want = inBox && inCrown ? blended : inCrown ? crownOverBlack : inBox ? boxFull : qRgb(0, 0, 0);
            reference.setPixel(x, y, want);
            if (nearEdge(boxSquare, mx, my) || nearEdge(crownSquare, mx, my) || (mx < 0 && my < -6.3f))
                continue;
            ++compared;
            if (!SceneDrawGoldenTestNear(image.pixel(x, y), want, 8)) {
                if (wrong++ == 0)
                    firstWrong = QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(want, 8, 16, QLatin1Char('0'));
            }
        }
    EXPECT_GT(compared, 30000);
    EXPECT_EQ(wrong, 0) << firstWrong.toStdString();
    // The axes marker at (-8, -8): its red and its blue arrow show below left of the boxes.
    int markerRed = 0, markerBlue = 0;
    for (int y = 132; y < image.height(); ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb p = image.pixel(x, y);
            markerRed += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
            markerBlue += qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 80;
        }
    EXPECT_GT(markerRed, 3);
    EXPECT_GT(markerBlue, 3);
    if (qEnvironmentVariableIsSet("VELUNDA_SCREENSHOT_DIR")) {
        const QDir shots(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR"));
        image.save(shots.filePath(QStringLiteral("scenedraw_translucent_crown.png")));
        reference.save(shots.filePath(QStringLiteral("scenedraw_translucent_crown_reference.png")));
    }

    ExpectGolden(image, QStringLiteral("scenedraw_translucent_crown"));

    // The section planes of a cutting plane are off again after the draw.
    scene->parameters.planePoints = {Point(0, 0, -3), Point(1, 0, -3), Point(0, 1, -3)};
    MainDraw(view);
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE1));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    scene->parameters.planePoints.clear();
}

TEST_F(SceneDrawGoldenTest, ViewCallsTheSceneInItsOrder)
{
    GLWidget* view = MakeView(200, 200);
    recorder.Clear();
    Frame(view);
    const std::vector<std::wstring> want = {
        // Overlays first, under depth writes off.
        L"OGLRenderMeasurements", L"OGLRenderAnalysis", L"OGLRenderPairValueLabels",
        L"OGLRenderScenePictures", L"OGLRenderContourPoints", L"OGLRenderActiveToothAxis",
        L"OGLRenderToothContours",
        // Opaque implants and the overlays over them; the tracing over its picture.
        L"OGLRenderImplants", L"OGLRenderMeasurements", L"OGLRenderAnalysis", L"OGLRenderPairValueLabels",
        L"OGLRenderScenePictures", L"OGLRenderCephalometry", L"OGLRenderContourPoints",
        L"OGLRenderActiveToothAxis", L"OGLRenderToothContours",
        // The meshes, then what they hide.
        L"OGLRender", L"OGLRenderSeeThroughObjects", L"OGLRenderImplants", L"OGLRenderAnalysis",
        L"OGLRenderPairValueLabels", L"OGLRenderContourPoints", L"OGLRenderActiveToothAxis",
        L"OGLRenderToothContours", L"OGLRenderMeasurements",
        // Tool overlays.
        L"OGLRenderArticulator", L"OGLRenderCephalometry",
        // 2D pass.
        L"OGLRenderRegionNotes"};
    EXPECT_EQ(ViewCalls(), want);
    // The meshes are drawn by the main draw in between.
    EXPECT_EQ(recorder.Count("object"), 3u);
}

TEST_F(SceneDrawGoldenTest, OcclusionLegendNeedsAViewLargerThan400)
{
    scene->parameters.colourMapOn = true;
    scene->parameters.colourMapMode = 1;
    struct Case
    {
        int w, h;
        bool legend;
    };
    const Case cases[] = {{500, 500, true}, {400, 500, false}, {500, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        GLWidget* view = MakeView(c.w, c.h);
        recorder.Clear();
        Frame(view);
        std::vector<SceneDrawRecord> legends;
        for (const SceneDrawRecord& r : recorder.Of("viewCall"))
            if (r.text == L"OGLRenderOcclusionLegend")
                legends.push_back(r);
        ASSERT_EQ(legends.size(), c.legend ? 1u : 0u);
        if (c.legend) {
            EXPECT_EQ(legends[0].values, (std::vector<double>{c.w - 250.0, 20.0}));
        }
    }
    // Without the occlusion map no legend, whatever the size.
    scene->parameters.colourMapOn = false;
    GLWidget* view = MakeView(500, 500);
    recorder.Clear();
    Frame(view);
    for (const SceneDrawRecord& r : recorder.Of("viewCall"))
        EXPECT_NE(r.text, L"OGLRenderOcclusionLegend");
}

TEST_F(SceneDrawGoldenTest, OffScreenPictureEqualsTheViewsFrame)
{
    GLWidget* view = MakeView(200, 200);
    GLFramebufferObject fbo(200, 200, 1, 1.0f);
    fbo.SetStudy(study.get());
    fbo.SetView(1);
    // The view takes the renderer's camera.
    auto& state = view->GetViewState();
    state.zoom = fbo.GetZoom();
    state.rotation = fbo.GetRotation();
    state.translation = fbo.GetTranslation();
    // The view's frame leaves culling off; the renderer must not depend on that.
    Frame(view);
    // As the prints take it: every pixel opaque.
    Mivo::OpenGL::GetPrintRenderFlags().opaqueGrab = true;
    recorder.Clear();
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> offScreen(fbo.ScreenShot(200, 200, &pixelsPerMm));
    ASSERT_TRUE(offScreen);
    // The renderer draws through the scene's main draw and its analysis.
    EXPECT_EQ(recorder.Count("object"), 3u);
    EXPECT_EQ(recorder.Count("depthMask"), 2u);
    const QImage onScreen = Frame(view);
    if (qEnvironmentVariableIsSet("VELUNDA_SCREENSHOT_DIR")) {
        offScreen->save(
            QDir(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR")).filePath("scenedraw_offscreen.png"));
        onScreen.save(
            QDir(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR")).filePath("scenedraw_onscreen.png"));
    }
    EXPECT_LE(Difference(*offScreen, onScreen, QStringLiteral("offscreen")), kTolerance);
    // Something of the models is in the picture, not only the background.
    int lit = 0;
    for (int y = 0; y < onScreen.height(); ++y)
        for (int x = 0; x < onScreen.width(); ++x)
            lit += qGray(onScreen.pixel(x, y)) > 20;
    EXPECT_GT(lit, 1000);
}

} // namespace
