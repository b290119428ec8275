// Implants drawn: the scene's implant pass into an off-screen frame buffer (the body in the
// implant's colour at its projected centre, the guiding sleeve only where the record has
// one within the layer count), and a study holding two implants opened with File > Load
// study file in the real main window, shown in their colours with nothing to undo.
// VELUNDA_SCREENSHOT_DIR, when set, receives the pictures.
#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QGLFramebufferObject>
#include <QGLWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

#include <memory>

#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertexbuffer.h"
#include "history/historymanager.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "mainwindow/mainwindow.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

using namespace MainWindowTest;
using Mivo::Components::GLWidget;
using Mivo::Geometry::ColorRGBA;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr int kSize = 128;

void SaveImplantsShot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A library record with a cylindrical body (radius 2, 10 mm) in the colour.
Mivo::Implants::ImplantSettings Type(const wchar_t* name, const ColorRGBA& colour)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.colour = colour;
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    return type;
}

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

bool Dominant(QRgb pixel, int channel)
{
    const int c[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    return c[channel] > 60 && c[channel] > c[(channel + 1) % 3] + 40 &&
           c[channel] > c[(channel + 2) % 3] + 40;
}

bool Near(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) <= 4 && std::abs(qGreen(pixel) - g) <= 4 &&
           std::abs(qBlue(pixel) - b) <= 4;
}

class ImplantFrameBuffer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        context.reset(new QGLWidget());
        context->makeCurrent();
        Mivo::OpenGL::GetOpenGLFunctions()->ResolveFunctions();
        Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
        frame.reset(new QGLFramebufferObject(kSize, kSize, QGLFramebufferObject::Depth));
        ASSERT_TRUE(frame->bind());
        scene.reset(new TestUtil::SceneWithParts(nullptr));
        scene->Panels().SetImplantsPanelShown(true);
        // Seen along the axis the axis line would be a dot over the centre.
        scene->Placement().implantViewFlags[0] = 0;
    }
    void TearDown() override
    {
        scene.reset(); // gives the layers' buffer names back while the context lives
        HistoryManager::Instance().Clear();
        Mivo::Geometry::VertexBuffer::SetFunctions(nullptr);
        frame->release();
        frame.reset();
        context.reset();
    }

    // The scene seen from above (+z) over [-20, 20] on both axes, lit from the viewer on
    // both sides of every face so that the colours show as they are.
    QImage Draw()
    {
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-20, 20, -20, 20, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_LIGHT0);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        const GLfloat noAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        Mivo::Implants::PartOf(scene).OGLRenderImplants(1.0f);
        glFinish();
        return frame->toImage();
    }
    // The pixel of a scene point of the z = 0 plane.
    static QPoint Pixel(float x, float y)
    {
        return QPoint(int((x + 20.0f) / 40.0f * kSize), int((20.0f - y) / 40.0f * kSize));
    }

    std::unique_ptr<QGLWidget> context;
    std::unique_ptr<QGLFramebufferObject> frame;
    std::unique_ptr<Mivo::Geometry::Geometry> scene;
};

} // namespace

TEST_F(ImplantFrameBuffer, BodyInItsColourAndTheGuidingSleeveOnlyWithinTheLayerCount)
{
    Mivo::Implants::ImplantSettings red = Type(L"Red", ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
    // A wide guiding sleeve above the body.
    Mivo::Implants::ImplantLayer& sleeve = *red.GetLayer(9);
    sleeve.SetHeightVector({3.0});
    sleeve.SetRadiusVector({6.0, 6.0});
    sleeve.offset = -15.0;
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&red, Translation(8.0f, 4.0f, 0.0f)));
    Mivo::Implants::ImplantSettings blue = Type(L"Blue", ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&blue, Translation(-8.0f, -4.0f, 0.0f)));

    QImage image = Draw();
    SaveImplantsShot(image, QStringLiteral("implants_fbo"));
    // The scene's colours at each implant's projected centre; nothing between them.
    EXPECT_TRUE(Near(image.pixel(Pixel(8.0f, 4.0f)), 255, 0, 0))
        << std::hex << image.pixel(Pixel(8.0f, 4.0f));
    EXPECT_TRUE(Near(image.pixel(Pixel(-8.0f, -4.0f)), 0, 0, 255))
        << std::hex << image.pixel(Pixel(-8.0f, -4.0f));
    EXPECT_TRUE(Near(image.pixel(Pixel(0.0f, 6.0f)), 0, 0, 0));
    // The guiding-sleeve switch is off by default.
    EXPECT_TRUE(Near(image.pixel(Pixel(13.3f, 4.0f)), 0, 0, 0));

    // The guiding sleeve shows with its switch, around the red body.
    Mivo::Implants::PartOf(scene).showGuidingLayer = true;
    image = Draw();
    SaveImplantsShot(image, QStringLiteral("implants_fbo_sleeve"));
    EXPECT_TRUE(Near(image.pixel(Pixel(13.3f, 4.0f)), 255, 127, 80))
        << std::hex << image.pixel(Pixel(13.3f, 4.0f));
    EXPECT_TRUE(Near(image.pixel(Pixel(0.0f, 6.0f)), 0, 0, 0));

    // A record of the body and the guiding sleeve only: the sleeve's kind lies beyond the
    // number of layers minus one and is neither built nor drawn.
    Mivo::Implants::ImplantSettings bodyAndSleeve = red;
    for (uint32_t kind = 1; kind < Mivo::Implants::ImplantSettings::kLayerKinds; ++kind)
        if (kind != Mivo::Implants::ImplantSettings::kGuidingLayer)
            bodyAndSleeve.RemoveLayer(kind);
    scene->implants[0]->SetSettings(bodyAndSleeve, nullptr);
    image = Draw();
    EXPECT_TRUE(Near(image.pixel(Pixel(8.0f, 4.0f)), 255, 0, 0));
    EXPECT_TRUE(Near(image.pixel(Pixel(13.3f, 4.0f)), 0, 0, 0))
        << std::hex << image.pixel(Pixel(13.3f, 4.0f));

    // Hidden implants and a scene without its implants switch draw nothing.
    scene->implants[1]->parameters.visible = false;
    image = Draw();
    EXPECT_TRUE(Near(image.pixel(Pixel(-8.0f, -4.0f)), 0, 0, 0));
    scene->GetParameters().showImplants = false;
    image = Draw();
    EXPECT_TRUE(Near(image.pixel(Pixel(8.0f, 4.0f)), 0, 0, 0));
}

TEST(ImplantsMainWindow, LoadedStudyShowsBothImplantsInTheirColoursWithNothingToUndo)
{
    TestEnv::InitResources();
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("implants.qel"));
    {
        Mivo::Studies::Study study(true);
        Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
        Mivo::Implants::ImplantSettings red = Type(L"Red", ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
        Mivo::Implants::ImplantSettings blue = Type(L"Blue", ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));
        ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&red, Translation(-12.0f, 0.0f, 5.0f)));
        ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&blue, Translation(12.0f, 0.0f, 5.0f)));
        study.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->implants.size(), 2u);
    QApplication::processEvents();
    // Loading records nothing.
    EXPECT_FALSE(window.GetAction("UndoAction")->isEnabled());
    EXPECT_FALSE(HistoryManager::Instance().CanUndo());

    GLWidget* view = nullptr;
    int shown = 0;
    for (GLWidget* candidate : window.findChildren<GLWidget*>())
        if (candidate->isVisible()) {
            view = view ? view : candidate;
            ++shown;
        }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shown, 1);
    // Without models the view takes in a metre; closer, the two bodies show in the picture.
    view->GetViewState().zoom = 1.0f;
    const QImage image = MainWindowTest::Frame(view);
    SaveImplantsShot(image, QStringLiteral("implants_window_view"));
    SaveImplantsShot(window.grab().toImage(), QStringLiteral("implants_window"));

    const int channels[2] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        const Mivo::Implants::Implant& implant = *scene->implants[size_t(i)];
        Matrix placed = scene->GetSceneMatrix();
        placed.Multiply(implant.GetCurrentMatrix());
        const QPoint pixel = ViewDriver::PixelOf(view, Point(0.0f, 0.0f, -5.0f).Transform(placed));
        SCOPED_TRACE(i);
        ASSERT_TRUE(image.rect().contains(pixel)) << pixel.x() << ", " << pixel.y();
        EXPECT_TRUE(Dominant(image.pixel(pixel), channels[i])) << std::hex << image.pixel(pixel);
    }
    HistoryManager::Instance().Clear();
}
