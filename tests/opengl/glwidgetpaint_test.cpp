// The GL view's frame: scene drawing, stereo, screenshots and the paint conditions.
#include "components/views/glwidget.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertexbuffer.h"
#include "history/historymanager.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "scenefixture.h"
#include "testlayout.h"
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::ColorRGBA;
using Mivo::Math::Point;

namespace {

// A layout whose stereo and focus the test sets directly.
class DrawLayout : public TestLayout
{
public:
    explicit DrawLayout(float zoom = 1.0f) : TestLayout(1, zoom, 0) {}
    void SetStereoFlag(bool value) { viewState.stereo = value; }
    void SetFocused(GLWidget* view) { viewState.focusedGLWidget = view; }
    bool CanDragManipulator() override { return false; }
};

class GLWidgetPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        ApplicationSettings& settings = ApplicationSettings::Instance();
        savedColors = settings.colors;
        savedEyes = settings.eyesDistanceInStereoMode;
        settings.colors[0] = ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
        settings.colors[27] = ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f);
        settings.showRuler = false;
        settings.showCoordinate = false;
        savedShining = settings.showShiningModel;
        settings.showShiningModel = false;
        study = SceneFixture::MakeStudy();
    }
    void TearDown() override
    {
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.colors = savedColors;
        settings.eyesDistanceInStereoMode = savedEyes;
        settings.showShiningModel = savedShining;
        // Names given back by the views' meshes stay out of the next test's pool.
        Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
        while (gl->GetFreeBufferNameCount() > 0) {
            unsigned name = 0;
            gl->GenBuffers(1, &name);
        }
        GLWidget::SetContextHeldByJobQuery(nullptr);
        Mivo::OpenGL::GetPrintRenderFlags() = Mivo::OpenGL::PrintRenderFlags();
        Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
        layouts.clear();
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // A shown view of the study at w x h in an orthographic layout.
    GLWidget* MakeView(int w, int h, float zoom = 1.0f)
    {
        layouts.emplace_back(new DrawLayout(zoom));
        DrawLayout* layout = layouts.back().get();
        layout->SetPerspectiveFlag(false);
        GLWidget* view = layout->views[0];
        // New meshes get their vertex buffers at the next drawing.
        study->GetActiveGeometry()->UpdateVertexBuffers(1);
        view->SetStudyPointer(study.get());
        view->SetSceneEnabled(true);
        view->GetViewState().mouseMode = 0;
        view->setFixedSize(w, h);
        layout->resize(w, h);
        layout->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(layout, TestUtil::kWindowWaitMs));
        view->makeCurrent();
        return view;
    }
    DrawLayout* LayoutOf(GLWidget* view) { return static_cast<DrawLayout*>(view->GetOwner()); }

    // One frame drawn straight into the back buffer and read before any swap.
    static QImage Frame(GLWidget* view)
    {
        view->makeCurrent();
        glViewport(0, 0, view->width(), view->height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        view->DrawScene();
        glFinish();
        glReadBuffer(GL_BACK);
        QImage image(view->width(), view->height(), QImage::Format_RGB32);
        std::vector<unsigned char> rgba(std::size_t(view->width()) * view->height() * 4);
        glReadPixels(0, 0, view->width(), view->height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < view->height(); ++y)
            for (int x = 0; x < view->width(); ++x) {
                const unsigned char* p = &rgba[(std::size_t(view->height() - 1 - y) * view->width() + x) * 4];
                image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            }
        return image;
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    std::vector<std::unique_ptr<DrawLayout>> layouts;
    std::map<int32_t, ColorRGBA> savedColors;
    int32_t savedEyes = 0;
    bool savedShining = false;
};

bool IsRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 40 && qBlue(p) < 40;
}

// Mean x of the pixels whose channel (0 red, 1 green) is bright.
double MeanX(const QImage& image, int channel)
{
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if ((channel == 0 ? qRed(p) : qGreen(p)) > 100) {
                sum += x;
                ++count;
            }
        }
    return count ? sum / count : -1.0;
}

} // namespace

TEST_F(GLWidgetPaintTest, RedCubeOnTheBackgroundWithTheFocusFrame)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5, -5, -5), Point(5, 5, 5), 0x0100)
        ->CalculateNormals();
    GLWidget* view = MakeView(200, 160);
    LayoutOf(view)->SetFocused(view);
    QImage image = Frame(view);
    EXPECT_TRUE(IsRed(image.pixel(100, 80))) << std::hex << image.pixel(100, 80);
    // Inside the border, away from the cube: the background.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(194, 154) & 0xFFFFFF, 0x000000u);
    // The focused view's frame in colour 27 on its border pixels.
    for (const QPoint& p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 159), QPoint(199, 159), QPoint(100, 0)})
        EXPECT_EQ(image.pixel(p) & 0xFFFFFF, 0x00FF00u) << p.x() << "," << p.y();

    // A shining model: the face turned to the light shows the white highlight.
    ApplicationSettings::Instance().showShiningModel = true;
    image = Frame(view);
    EXPECT_GT(qGreen(image.pixel(100, 80)), 200);

    // Without the focus no frame.
    LayoutOf(view)->SetFocused(nullptr);
    EXPECT_EQ(Frame(view).pixel(0, 0) & 0xFFFFFF, 0x000000u);

    // The rotate-zone marks in the rotate mode: the arm from (W/4, H/4) towards the centre.
    view->GetViewState().mouseMode = 1;
    const QImage marks = Frame(view);
    EXPECT_NE(marks.pixel(50 + 10, 159 - 40) & 0xFFFFFF, 0x000000u);
}

TEST_F(GLWidgetPaintTest, StereoShiftsTheRedAndCyanImagesOnlyWithAnEyeDistance)
{
    float s = 0.0f;
    float a = 0.0f;
    GLWidget::ComputeStereoEyeShift(1.0f, 65, &s, &a);
    EXPECT_NEAR(s, 0.325f, 1e-6f);
    EXPECT_NEAR(a, 1.8616f, 1e-3f);
    GLWidget::ComputeStereoEyeShift(0.0f, 65, &s, &a);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(a, 0.0f);

    // A white box in front of the scene origin: the toe-in turns move it sideways.
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-4, -4, -44), Point(4, 4, -36), 0x0100,
                         ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f))
        ->CalculateNormals();
    GLWidget* view = MakeView(300, 300);
    LayoutOf(view)->SetStereoFlag(true);
    ApplicationSettings& settings = ApplicationSettings::Instance();

    settings.eyesDistanceInStereoMode = 0;
    float scale = 0.0f;
    std::unique_ptr<QImage> same(view->ScreenShot(300, 300, &scale));
    ASSERT_TRUE(same);
    const double redSame = MeanX(*same, 0);
    const double cyanSame = MeanX(*same, 1);
    ASSERT_GT(redSame, 0.0);
    EXPECT_NEAR(redSame, cyanSame, 0.01);

    settings.eyesDistanceInStereoMode = 65;
    std::unique_ptr<QImage> shifted(view->ScreenShot(300, 300, &scale));
    ASSERT_TRUE(shifted);
    const double red = MeanX(*shifted, 0);
    const double cyan = MeanX(*shifted, 1);
    // About 40 mm in front of the origin, 1.86 degrees each way at 3.75 pixels per mm:
    // some 5 pixels per eye, in opposite directions.
    EXPECT_GT(std::fabs(red - cyan), 6.0) << red << " " << cyan;
    EXPECT_NEAR(red - redSame, -(cyan - cyanSame), 1.0);
    // The stereo state does not outlive the frame for the mono view next door.
    LayoutOf(view)->SetStereoFlag(false);
    std::unique_ptr<QImage> mono(view->ScreenShot(300, 300, &scale));
    EXPECT_EQ(*mono, *same);
}

TEST_F(GLWidgetPaintTest, ScreenShotTilesEqualADirectRender)
{
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-6, -4, -5), Point(6, 4, 5), 0x0100)
        ->CalculateNormals();
    GLWidget* small = MakeView(240, 160, 0.8f);
    GLWidget* large = MakeView(480, 320, 0.8f);
    for (GLWidget* view : {small, large}) {
        Mivo::Math::Matrix r;
        r.RotateY(25.0f);
        r.RotateX(15.0f);
        view->GetViewState().rotation = r;
    }
    float scale = 0.0f;
    const int before = small->GetPaintedFrameCount();
    std::unique_ptr<QImage> tiled(small->ScreenShot(480, 320, &scale));
    ASSERT_TRUE(tiled);
    EXPECT_EQ(small->GetPaintedFrameCount() - before, 4);
    EXPECT_FALSE(Mivo::OpenGL::IsTileRenderingActive());
    std::unique_ptr<QImage> direct(large->ScreenShot(480, 320, &scale));
    ASSERT_TRUE(direct);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath("tiled.png");
    const QString b = dir.filePath("direct.png");
    ASSERT_TRUE(tiled->save(a));
    ASSERT_TRUE(direct->save(b));
    QProcess compare;
    compare.start("compare", {"-metric", "AE", "-fuzz", "2%", a, b, dir.filePath("diff.png")});
    ASSERT_TRUE(compare.waitForFinished(60000));
    const QString differing = QString::fromLatin1(compare.readAllStandardError()).trimmed();
    // Rasterisation may differ along the tile seams by a pixel: at most one seam row and
    // one seam column of the cube's edges.
    EXPECT_LE(differing.section(' ', 0, 0).toDouble(), 8.0) << differing.toStdString();

    // One and a half times the view: four tiles, the right and bottom ones clipped.
    const int frames = small->GetPaintedFrameCount();
    std::unique_ptr<QImage> partial(small->ScreenShot(360, 240, &scale));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->size(), QSize(360, 240));
    EXPECT_EQ(small->GetPaintedFrameCount() - frames, 4);
    // The view's own size: one tile.
    const int once = small->GetPaintedFrameCount();
    std::unique_ptr<QImage> same(small->ScreenShot(240, 160, &scale));
    EXPECT_EQ(small->GetPaintedFrameCount() - once, 1);
}

TEST_F(GLWidgetPaintTest, ScreenShotScaleAndWhiteFill)
{
    struct Case
    {
        int w, h;
        float pixelsPerMm;
    } cases[] = {{400, 200, 5.0f}, {400, 400, 10.0f}};
    for (const Case& c : cases) {
        GLWidget* view = MakeView(c.w, c.h, 1.0f);
        float scale = 0.0f;
        std::unique_ptr<QImage> image(view->ScreenShot(unsigned(c.w), unsigned(c.h), &scale));
        ASSERT_TRUE(image);
        EXPECT_NEAR(scale, c.pixelsPerMm, 1e-3f) << c.w << "x" << c.h;
        EXPECT_EQ(image->format(), QImage::Format_ARGB32);
    }
    // A failed image still reports the scale.
    GLWidget* view = MakeView(400, 200, 1.0f);
    float scale = 0.0f;
    EXPECT_EQ(view->ScreenShot(0, 0, &scale), nullptr);
    EXPECT_NEAR(scale, 5.0f, 1e-3f);
}

TEST_F(GLWidgetPaintTest, FramesAreSkippedWhileTheContextIsHeldOrUpdatesAreHeld)
{
    GLWidget* view = MakeView(100, 100);
    view->updateGL();
    const int frames = view->GetPaintedFrameCount();
    EXPECT_GT(frames, 0);

    GLWidget::SetContextHeldByJobQuery([] { return true; });
    view->updateGL();
    EXPECT_EQ(view->GetPaintedFrameCount(), frames);
    GLWidget::SetContextHeldByJobQuery(nullptr);

    view->Increment();
    view->updateGL();
    EXPECT_EQ(view->GetPaintedFrameCount(), frames);
    view->Decrement();

    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(false);
    view->updateGL();
    EXPECT_EQ(view->GetPaintedFrameCount(), frames);
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);

    // A view of a layout that is not current only clears: no scene frame.
    view->SetSceneEnabled(false);
    view->updateGL();
    EXPECT_EQ(view->GetPaintedFrameCount(), frames);
    view->SetSceneEnabled(true);
    view->updateGL();
    EXPECT_EQ(view->GetPaintedFrameCount(), frames + 1);
}

TEST_F(GLWidgetPaintTest, TilesClearWhiteWithTheWhiteBackground)
{
    GLWidget* view = MakeView(100, 80);
    Mivo::OpenGL::GetPrintRenderFlags().whiteBackground = true;
    Mivo::OpenGL::GetPrintRenderFlags().opaqueGrab = true;
    float scale = 0.0f;
    std::unique_ptr<QImage> image(view->ScreenShot(150, 120, &scale));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(5, 5), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image->pixel(145, 115), qRgba(255, 255, 255, 255));
}

TEST(GLWidgetRulerTest, StepsByModelWidth)
{
    struct Case
    {
        float r;
        int step, minor;
    } cases[] = {{1500, 100, 5}, {1000, 50, 5}, {600, 50, 5}, {400, 30, 6}, {250, 20, 4},
                 {150, 10, 10},  {60, 5, 5},    {30, 2, 4},   {20, 1, 10},  {1, 1, 10}};
    for (const Case& c : cases) {
        int step = 0;
        int minor = 0;
        GLWidget::GetRulerStep(c.r, &step, &minor);
        EXPECT_EQ(step, c.step) << c.r;
        EXPECT_EQ(minor, c.minor) << c.r;
    }
}

TEST_F(GLWidgetPaintTest, BufferObjectsAndMemoryArraysDrawTheSameLargeMesh)
{
    // A wavy height field of 388 x 388 quads: about 300,000 triangles.
    const int n = 388;
    auto* object = new Mivo::Geometry::GeometryObject(study->GetActiveGeometry(), false);
    object->SetTypeCode(0x0100);
    object->CreateVertices(uint32_t((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            Mivo::Geometry::Vertex& v = object->GetVertices()[j * (n + 1) + i];
            const float x = -20.0f + 40.0f * i / n;
            const float y = -20.0f + 40.0f * j / n;
            v.position = Point(x, y, 2.0f * std::sin(x * 0.5f) * std::cos(y * 0.4f));
            v.normal = Mivo::Math::Vector(0.0f, 0.0f, 1.0f);
            v.color = ColorRGBA(0.3f + 0.7f * i / n, 0.5f, 1.0f - 0.7f * j / n, 1.0f);
        }
    object->CreateFaces(uint32_t(2 * n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            Mivo::Geometry::Face* f = &object->GetFaces()[2 * (j * n + i)];
            f[0].a = a;
            f[0].b = b;
            f[0].c = d;
            f[1].a = a;
            f[1].b = d;
            f[1].c = c;
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
    study->GetActiveGeometry()->AppendGeometryObject(object);
    EXPECT_EQ(object->GetFaceCount(), 301088u);

    GLWidget* view = MakeView(320, 320, 1.2f);
    Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
    ASSERT_TRUE(Mivo::Geometry::VertexBuffer::HasVertexBuffers());
    const QImage withBuffers = Frame(view);
    ASSERT_NE(object->GetVertexBuffer(), nullptr);
    EXPECT_NE(object->GetVertexBuffer()->positionBuffer, 0u);

    Mivo::Geometry::VertexBufferFunctions* functions = Mivo::Geometry::VertexBuffer::GetFunctions();
    object->vertexBuffer.reset();
    Mivo::Geometry::VertexBuffer::SetFunctions(nullptr);
    study->GetActiveGeometry()->UpdateVertexBuffers(1);
    const QImage fromMemory = Frame(view);
    ASSERT_NE(object->GetVertexBuffer(), nullptr);
    EXPECT_EQ(object->GetVertexBuffer()->positionBuffer, 0u);
    EXPECT_NE(object->GetVertexBuffer()->positions, nullptr);
    Mivo::Geometry::VertexBuffer::SetFunctions(functions);

    EXPECT_NE(withBuffers.pixel(160, 160) & 0xFFFFFF, 0u);
    EXPECT_EQ(withBuffers, fromMemory);
}

namespace {

// What the painter left in the back buffer, top row first.
QImage ReadBack(GLWidget* view)
{
    view->makeCurrent();
    glFinish();
    glReadBuffer(GL_BACK);
    QImage image(view->width(), view->height(), QImage::Format_RGB32);
    std::vector<unsigned char> rgba(std::size_t(view->width()) * view->height() * 4);
    glReadPixels(0, 0, view->width(), view->height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < view->height(); ++y)
        for (int x = 0; x < view->width(); ++x) {
            const unsigned char* p = &rgba[(std::size_t(view->height() - 1 - y) * view->width() + x) * 4];
            image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    return image;
}

// Pixels of a row that are mostly blue (channel 2) or mostly red (channel 0).
int CountRow(const QImage& image, int y, int channel)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const int main = channel == 0 ? qRed(p) : qBlue(p);
        const int other = channel == 0 ? qBlue(p) : qRed(p);
        if (main > 60 && other < 30 && qGreen(p) < 30)
            ++count;
    }
    return count;
}

} // namespace

TEST_F(GLWidgetPaintTest, LabelBubblesStackBelowTheLabelPointWithOneLeader)
{
    GLWidget* view = MakeView(400, 300);
    view->makeCurrent();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<std::wstring> lines = {L"first", L"second", L"third"};
    // Label at the centre (200, 150), anchor at device (0.5, 0.5): pixel (300, 75).
    view->DrawLabelBubbles(0.5, 0.5, 0.0, 0.0, lines, 0xFFFFFF, 10, 0);
    const QImage image = ReadBack(view);
    // Bubble i is centred 7.5 pixels above the label point plus 30 i: the first in the
    // default blue, the others red.
    EXPECT_GT(CountRow(image, 150 - 8, 2), 10);
    EXPECT_EQ(CountRow(image, 150 - 8, 0), 0);
    EXPECT_GT(CountRow(image, 150 - 8 + 30, 0), 10);
    EXPECT_GT(CountRow(image, 150 - 8 + 60, 0), 10);
    EXPECT_EQ(CountRow(image, 150 - 8 + 90, 0), 0);
    // The leader line from the anchor, half-way to the first bubble, in its colour.
    const QRgb middle = image.pixel(250, (75 + 142) / 2);
    EXPECT_GT(qBlue(middle), 60);
    EXPECT_LT(qRed(middle), 30);

    // Nothing at all while drawing is off.
    glClear(GL_COLOR_BUFFER_BIT);
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(false);
    view->DrawLabelBubbles(0.5, 0.5, 0.0, 0.0, lines, 0xFFFFFF, 10, 0);
    view->DrawTextAtPixel(10, 10, L"text", 0xFFFFFF, 20.0f);
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
    EXPECT_EQ(CountRow(ReadBack(view), 150 - 8, 2), 0);

    EXPECT_GT(GLWidget::GetTextWidth(L"WWWW"), GLWidget::GetTextWidth(L"W"));
    EXPECT_EQ(GLWidget::GetTextWidth(L""), 0);
}

TEST_F(GLWidgetPaintTest, OcclusionLegendBandsInSmallViews)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    scene->GetParameters().colourMapOn = true;
    scene->GetParameters().colourMapMode = 1;
    GLWidget* view = MakeView(300, 300);
    view->SetShowSceneOverlays(true);
    const QImage image = Frame(view);
    // Band i lies 120 - 10 i to 130 - 10 i pixels below the top: band 0 blue, band 5
    // yellow, band 8 white.
    // Column 241 lies left of the labels.
    EXPECT_EQ(image.pixel(241, 125) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(241, 45) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(241, 75) & 0xFFFFFF, 0xFFEA00u);
    EXPECT_EQ(image.pixel(238, 75) & 0xFFFFFF, 0x000000u);

    // Without the colour map's occlusion mode no legend.
    scene->GetParameters().colourMapMode = 2;
    EXPECT_EQ(Frame(view).pixel(241, 125) & 0xFFFFFF, 0x000000u);
}

namespace {

// Whether text was painted in the text line whose baseline is at y (x 10 to 200).
bool LineLit(const QImage& image, int baseline)
{
    for (int y = baseline - 11; y <= baseline + 2; ++y)
        for (int x = 10; x < 200; ++x)
            if (qRed(image.pixel(x, y)) > 128 && qGreen(image.pixel(x, y)) > 128)
                return true;
    return false;
}

} // namespace

TEST_F(GLWidgetPaintTest, PickPromptsTakeOneLineEachBelowTheFirstBaseline)
{
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    GLWidget* view = MakeView(400, 200);
    struct Case
    {
        int toolMode;
        bool analysis;
        bool modelPicking;
        bool volumePicking;
        bool lines[3];
    } cases[] = {
        {0, false, false, false, {false, false, false}},
        {2, false, false, false, {true, false, false}},
        // The symmetry prompt takes two lines, and only with the analysis flag.
        {16, true, false, false, {true, true, false}},
        {16, false, false, false, {false, false, false}},
        // Both superimposition counters, one under the other, and no tool prompt.
        {2, false, true, true, {true, true, false}},
    };
    for (const Case& c : cases) {
        scene->GetParameters().toolMode = c.toolMode;
        scene->analysisPicking = c.analysis;
        view->SetSuperimposeModelPicking(c.modelPicking);
        view->SetSuperimposeVolumePicking(c.volumePicking);
        const QImage image = Frame(view);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(LineLit(image, 59 + 14 * k), c.lines[k]) << "mode " << c.toolMode << " line " << k;
    }
    // No prompt in a tiled picture.
    scene->GetParameters().toolMode = 2;
    view->SetSuperimposeModelPicking(false);
    view->SetSuperimposeVolumePicking(false);
    float scale = 0.0f;
    Mivo::OpenGL::GetPrintRenderFlags().opaqueGrab = true;
    std::unique_ptr<QImage> tiled(view->ScreenShot(400, 200, &scale));
    ASSERT_TRUE(tiled);
    EXPECT_FALSE(LineLit(*tiled, 59));
}
