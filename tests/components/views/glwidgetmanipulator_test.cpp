// The selection's manipulator in a real GL view: the frame draws it where its handles are
// hit-tested, and a press can grab a handle only while the handle is on screen.
#include "components/views/glwidget.h"

#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "opengl/scenefixture.h"
#include "opengl/testlayout.h"
#include "support/testutil.h"
#include "support/viewdriver.h"

using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// A layout whose permission to drag the manipulator the test sets.
class ManipulatorLayout : public TestLayout
{
public:
    ManipulatorLayout() : TestLayout(1, 1.0f, 0) {}
    bool CanDragManipulator() override { return manipulatorAllowed; }
    bool manipulatorAllowed = true;
};

class ManipulatorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings& settings =
            Mivo::ApplicationSettings::ApplicationSettings::Instance();
        savedBackground = settings.colors[0];
        settings.colors[0] = Mivo::Geometry::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
        study = SceneFixture::MakeStudy();
        // Only a later model set moves, and a tooth only while no set-up position is shown.
        study->CreateGeometry();
        study->activeGeometryIndex = 1;
        scene = study->GetActiveGeometry();
        scene->initialNamedMatrix = 1000;
        scene->finalNamedMatrix = 1000;
        tooth = SceneFixture::AddBox(scene, Point(-3, -3, -3), Point(3, 3, 3), kTooth, {1, 1, 1, 1});
        tooth->CalculateAxes();
        scene->Picking().SelectObject(kTooth);
        scene->GetParameters().moveEnabled = true;
        HistoryManager::Instance().Clear();

        layout.reset(new ManipulatorLayout);
        layout->SetPerspectiveFlag(false);
        view = layout->views[0];
        scene->UpdateVertexBuffers(1);
        view->SetStudyPointer(study.get());
        view->SetSceneEnabled(true);
        view->GetViewState().mouseMode = 0;
        view->GetViewState().objectMouseMode = 2; // move: the arrows without the rings
        view->setFixedSize(300, 240);
        layout->resize(300, 240);
        layout->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(layout.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override
    {
        view->SetStudyPointer(nullptr);
        layout.reset();
        study.reset();
        HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().colors[0] = savedBackground;
    }

    // Pixel of a scene point in the view.
    QPoint PixelOf(const Point& p) const { return ViewDriver::PixelOf(view, p); }
    // One frame drawn into the back buffer and read before any swap.
    QImage Frame()
    {
        view->makeCurrent();
        glViewport(0, 0, view->width(), view->height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        view->DrawScene();
        glFinish();
        glReadBuffer(GL_BACK);
        const int w = view->width(), h = view->height();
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
    // Whether a pixel within two of p is the red of the sagittal arrow.
    static bool RedNear(const QImage& image, const QPoint& p)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb c = image.pixel(p.x() + dx, p.y() + dy);
                if (qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60)
                    return true;
            }
        return false;
    }

    static constexpr int kTooth = 0x0B00;
    Mivo::Geometry::ColorRGBA savedBackground;
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* tooth = nullptr;
    std::unique_ptr<ManipulatorLayout> layout;
    GLWidget* view = nullptr;
};

constexpr int ManipulatorViewTest::kTooth;

} // namespace

// Whatever keeps the manipulator off the screen keeps its handles out of reach: a press
// on the place where the sagittal arrow would be grabs exactly when the frame drew it.
TEST_F(ManipulatorViewTest, AHandleIsGrabbedExactlyWhenTheFrameDrewIt)
{
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        bool shown;
    } cases[] = {
        {"selected and movable", [] {}, true},
        {"hidden item", [&] { tooth->SetVisible(false, nullptr); }, false},
        {"locked item", [&] { tooth->SetLocked(true); }, false},
        {"layout without the manipulator", [&] { layout->manipulatorAllowed = false; }, false},
        {"moves switched off", [&] { scene->GetParameters().moveEnabled = false; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tooth->SetVisible(true, nullptr);
        tooth->SetLocked(false);
        layout->manipulatorAllowed = true;
        scene->GetParameters().moveEnabled = true;
        tooth->CalculateAxes();
        c.arrange();

        const QImage frame = Frame();
        const Point onArrow = tooth->GetManipulatorPivot() + tooth->GetSagittalAxis() * 0.6f;
        const QPoint pixel = PixelOf(onArrow);
        ASSERT_TRUE(frame.rect().contains(pixel));
        EXPECT_EQ(RedNear(frame, pixel), c.shown);

        tooth->activeHandle = 0;
        const bool grabbed = view->ScenePressObjectDrags(pixel.x(), pixel.y());
        EXPECT_EQ(grabbed, c.shown);
        EXPECT_EQ(tooth->activeHandle, c.shown ? 1 : 0);
        view->dragActive = false;
        view->SceneRelease();
        tooth->EndManipulation();
    }
}

// The rings are drawn, and grabbed, only in the turning mode.
TEST_F(ManipulatorViewTest, RingsAreGrabbedOnlyWhereTheyAreDrawn)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        view->GetViewState().objectMouseMode = mode;
        tooth->CalculateAxes();
        Frame();
        // Halfway round the ring that faces the viewer (spanned by the two axes that are
        // longest on the screen), away from every arrow.
        const Point pivot = tooth->GetManipulatorPivot();
        std::vector<Vector> axes = {tooth->GetSagittalAxis(), tooth->GetAxialAxis(), tooth->GetCoronalAxis()};
        auto onScreen = [&](const Vector& v) {
            const QPoint d = PixelOf(pivot + v) - PixelOf(pivot);
            return std::hypot(d.x(), d.y());
        };
        std::sort(axes.begin(), axes.end(),
                  [&](const Vector& a, const Vector& b) { return onScreen(a) > onScreen(b); });
        const Point onRing = pivot + axes[0] * std::sqrt(0.5f) + axes[1] * std::sqrt(0.5f);
        const QPoint pixel = PixelOf(onRing);
        tooth->activeHandle = 0;
        const bool grabbed = view->ScenePressObjectDrags(pixel.x(), pixel.y());
        EXPECT_EQ(grabbed, mode == 1);
        EXPECT_EQ(scene->Picking().rotationHandleGrabbed, mode == 1);
        view->dragActive = false;
        view->SceneRelease();
        tooth->EndManipulation();
        scene->Picking().rotationHandleGrabbed = false;
    }
}
