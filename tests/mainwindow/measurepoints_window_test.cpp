// A point-to-point measurement and a sagittal plane made with the mouse in the real main
// window: a generated study of two jaws (the upper one moved and turned), the measurements
// tab, the tools from the menu bar and right clicks in the 3D view. The value is checked
// against the stored points taken through their object's matrix here, and the view shows
// the measurement's label and the plane's square until Undo from the menu bar.
// VELUNDA_SCREENSHOT_DIR, when set, receives the view at each step.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "menudriver.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "geometry/scenepicking.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include <cmath>
#include <memory>
#include <vector>

using Mivo::Components::GLWidget;
using Mivo::Components::MeasurementsTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

void AddJaw(Geometry& scene, int code, const wchar_t* name, float z0, float z1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    MakeLatticeBox(object, -15, 15, -10, 10, z0, z1);
    scene.AppendGeometryObject(object);
}

// The 3D view as it renders itself, saved when screenshots are asked for.
QImage ViewImage(MainWindow& window, const char* name)
{
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return QImage();
    layout->RepaintViews();
    QApplication::processEvents();
    std::unique_ptr<QImage> view(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (!view)
        return QImage();
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        view->save(QDir(shots).filePath(QLatin1String(name)));
    }
    return view->convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two pictures of the view by more than a little.
int ChangedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                30)
                ++changed;
        }
    return changed;
}

// A stored point through its object's world matrix, worked out here in double precision.
void World(const Mivo::Math::Matrix& m, const Mivo::Math::Point& p, double out[3])
{
    double h[4];
    for (int r = 0; r < 4; ++r)
        h[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
    for (int r = 0; r < 3; ++r)
        out[r] = h[r] / h[3];
}

class MeasurePointsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(MeasurePointsWindowTest, DistanceAndSagittalPlaneByClicksShowInTheViewUntilUndone)
{
    QTemporaryDir dir;
    {
        Mivo::Studies::Study study(false);
        std::shared_ptr<Geometry> made = study.CreateGeometry();
        AddJaw(*made, 0x0, L"Maxilla", 0.5f, 6.5f);
        AddJaw(*made, 0x10000, L"Mandible", -6.5f, -0.5f);
        study.SetSaveFile(dir.filePath(QStringLiteral("jaws.qel")).toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(window.LoadModelFile(dir.filePath(QStringLiteral("jaws.qel")).toStdWString(), false, false));
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // The upper jaw moved and turned, so that its stored points are not world points.
    GeometryObject* upperJaw = scene->GetGeometryObjectOfType(0x0);
    ASSERT_NE(upperJaw, nullptr);
    Mivo::Math::Matrix moved;
    moved.Translate(2.0f, -1.5f, 0.5f);
    moved.RotateZ(12.0f);
    moved.RotateX(-6.0f);
    upperJaw->SetMatrix(moved);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();

    // The measurements tab button.
    auto* panel = qobject_cast<MeasurementsTabWidget*>(window.GetSidePanel(MainWindow::MeasurementsPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::MeasurementsPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    const std::vector<QPoint> upper = ViewDriver::ObjectPixels(view, 0x0);
    ASSERT_GE(upper.size(), 20u) << "the upper jaw is not in the view";
    const QImage bare = ViewImage(window, "measurepoints_bare.png");
    ASSERT_FALSE(bare.isNull());

    // "Point to point measurement" from the menu bar, two clicks on the upper jaw.
    QAction* pointToPoint = window.GetAction(QStringLiteral("PointToPointMeasurementAction"));
    ASSERT_NE(pointToPoint, nullptr);
    ASSERT_TRUE(pointToPoint->isVisible());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, pointToPoint));
    ASSERT_EQ(scene->GetToolMode(), 7);
    ViewDriver::Click(view, upper[upper.size() / 5], Qt::RightButton);
    ViewDriver::Click(view, upper[upper.size() * 4 / 5], Qt::RightButton);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    auto* measured = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_NE(measured, nullptr);
    ASSERT_TRUE(measured->HasBothPoints());
    double w[2][3];
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(measured->data.points[i].typeCode, 0x0);
        World(scene->Picking().GetGeometryObjectMatrix(0x0), measured->data.points[i].point, w[i]);
    }
    const double expected =
        std::sqrt((w[0][0] - w[1][0]) * (w[0][0] - w[1][0]) + (w[0][1] - w[1][1]) * (w[0][1] - w[1][1]) +
                  (w[0][2] - w[1][2]) * (w[0][2] - w[1][2]));
    EXPECT_GT(expected, 5.0);
    EXPECT_NEAR(measured->GetValue(), expected, 1e-4);
    // The view shows the label with its leader line between the points.
    const QImage measuredImage = ViewImage(window, "measurepoints_distance.png");
    EXPECT_GT(ChangedPixels(bare, measuredImage), 400);

    // "Sagittal plane" and one click: the plane's square covers much of the view.
    QAction* sagittal = window.GetAction(QStringLiteral("SagittalPlaneAction"));
    ASSERT_NE(sagittal, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, sagittal));
    ASSERT_EQ(scene->GetToolMode(), 12);
    ViewDriver::Click(view, upper[upper.size() / 2], Qt::RightButton);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 1u);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[0]->IsComplete());
    const QImage planeImage = ViewImage(window, "measurepoints_plane.png");
    EXPECT_GT(ChangedPixels(measuredImage, planeImage), planeImage.width() * planeImage.height() / 20);

    // Undo from the menu bar takes the plane away, and the view is as before it.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes.empty());
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    const QImage undone = ViewImage(window, "measurepoints_undone.png");
    EXPECT_LT(ChangedPixels(measuredImage, undone), 50);
}
