// The real main window draws the tooth contours of a study opened from the File menu: at
// segmentation stage 3, with the set-up panel flag set, the selected finished contour in
// the colour of "Tooth contours" and another contour in blue. VELUNDA_SCREENSHOT_DIR, when
// set, receives the window and the view.
#include "applicationsettings/applicationsettings.h"
#include "components/views/glwidget.h"
#include "contours/contourfixtures.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;

using namespace MainWindowTest;

namespace {

int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels that changed from off to on and lie within tolerance of colour.
int ChangedTo(const QImage& off, const QImage& on, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            const QColor b = on.pixelColor(x, y);
            if (off.pixelColor(x, y) != b && Distance(b, colour) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

TEST(ToothContoursMainWindow, StageThreeDrawsTheSelectedContourInItsColourAndOthersInBlue)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString stl = ContourTest::MakeSampleJaw(dir, "upper", 20000);
    if (stl.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }

    // The study: the jaw, a finished contour of tooth 11 made by the contour job, a few
    // picked points around tooth 21.
    const QString path = dir.filePath(QStringLiteral("contours.qel"));
    {
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
        std::vector<Mivo::Math::Point> points;
        std::vector<ContourTest::Triangle> faces;
        ASSERT_TRUE(ContourTest::ReadStl(stl, points, faces));
        Mivo::Geometry::GeometryObject* jaw = ContourTest::AddMesh(scene, 0, points, faces);
        ASSERT_NE(jaw, nullptr);
        auto* first = new Mivo::Contours::ToothContour(&scene, 0);
        first->SetNameFromToothIndex(0);
        scene.toothContours[0] = first;
        for (const auto& p : ContourTest::PickAroundTooth11(points, faces, *jaw))
            first->AppendPoint(p, false, nullptr);
        scene.GetParameters().activeTooth = 0;
        Mivo::Geometry::GeometryJobContour job(&scene);
        job.SetParams(false, false, false, true, false, false, false, nullptr, true);
        job.Run(nullptr, L"Creating tooth contour...");
        ASSERT_TRUE(job.IsOk());
        auto* second = new Mivo::Contours::ToothContour(&scene, 8);
        second->SetNameFromToothIndex(8);
        scene.toothContours[8] = second;
        for (auto p : ContourTest::PickAroundTooth11(points, faces, *jaw)) {
            // The mirror image, round tooth 21.
            p.point.x = -p.point.x;
            second->AppendPoint(p, false, nullptr);
        }
        scene.GetParameters().segmentationStage = 3;
        scene.GetParameters().pickedTooth = 0;
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetToothContour(0), nullptr);
    EXPECT_TRUE(scene->GetToothContour(0)->IsFinished());
    ASSERT_NE(scene->GetToothContour(8), nullptr);
    // The contour panel, which sets these for the user, is not built yet.
    scene->GetParameters().segmentationStage = 3;
    scene->GetParameters().pickedTooth = 0;

    std::vector<GLWidget*> views;
    for (GLWidget* view : window.findChildren<GLWidget*>())
        if (view->isVisible())
            views.push_back(view);
    ASSERT_FALSE(views.empty());
    GLWidget* view = views.front();
    view->ResetView(nullptr);
    scene->Panels().ShowSetupTab(false);
    const QImage off = Frame(view);
    scene->Panels().ShowSetupTab(true);
    const QImage on = Frame(view);

    const Mivo::Geometry::ColorRGBA c = ApplicationSettings::Instance().GetColor(21);
    const QColor finished = QColor::fromRgbF(c.red, c.green, c.blue);
    const int selected = ChangedTo(off, on, finished, 40);
    const int blue = ChangedTo(off, on, QColor(0, 0, 255), 40);
    EXPECT_GT(selected, 30);
    EXPECT_GT(blue, 30);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        window.grab().save(QDir(shots).filePath(QStringLiteral("tooth_contours_window.png")));
        on.save(QDir(shots).filePath(QStringLiteral("tooth_contours_view.png")));
    }
    // The active tooth's axis gets a handle marker at each end: red, yellow and blue axes
    // with cones, seen only when the tooth is active.
    scene->GetParameters().activeTooth = 99999;
    const QImage inactive = Frame(view);
    scene->GetParameters().activeTooth = 0;
    const QImage active = Frame(view);
    EXPECT_GT(ChangedTo(inactive, active, QColor(255, 0, 0), 60), 10);
    EXPECT_GT(ChangedTo(inactive, active, QColor(255, 255, 0), 60), 10);
    if (!shots.isEmpty())
        active.save(QDir(shots).filePath(QStringLiteral("tooth_contours_axis_markers.png")));

    // Without the set-up panel flag nothing of it is drawn.
    scene->Panels().ShowSetupTab(false);
    EXPECT_EQ(ChangedTo(off, Frame(view), finished, 40), 0);
    window.SetStudy(nullptr, true);
}
