// An overjet measurement made with the mouse in the real main window: a generated study of
// two jaws, the tool from the menu bar and three right clicks in the 3D view. The first
// click cuts the models at its point and turns the view sideways; the value is checked
// against the stored points; Undo from the menu bar brings the uncut models and the camera
// back.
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
#include "measurements/overjetmeasurement.h"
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

void OverjetWindowAddJaw(Geometry& scene, int code, const wchar_t* name, float z0, float z1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    MakeLatticeBox(object, -15, 15, -10, 10, z0, z1);
    scene.AppendGeometryObject(object);
}

// The 3D view as it renders itself, saved when screenshots are asked for.
QImage RenderedView(MainWindow& window, const char* name)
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

// A stored point through its object's world matrix, worked out here in double precision.
void OverjetWindowWorld(const Mivo::Math::Matrix& m, const Mivo::Math::Point& p, double out[3])
{
    double h[4];
    for (int r = 0; r < 4; ++r)
        h[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
    for (int r = 0; r < 3; ++r)
        out[r] = h[r] / h[3];
}

class OverjetWindowTest : public ::testing::Test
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

struct Camera
{
    Mivo::Math::Point centre, angles;
    float zoom = 0.0f;
};

Camera ActiveCamera(Geometry* scene)
{
    Camera c;
    scene->GetActiveViewCamera(&c.centre, &c.angles, &c.zoom);
    return c;
}

bool SameCamera(const Camera& a, const Camera& b)
{
    auto near = [](const Mivo::Math::Point& p, const Mivo::Math::Point& q) {
        return std::fabs(p.x - q.x) < 1e-3 && std::fabs(p.y - q.y) < 1e-3 && std::fabs(p.z - q.z) < 1e-3;
    };
    return near(a.centre, b.centre) && near(a.angles, b.angles) && std::fabs(a.zoom - b.zoom) < 1e-4;
}

} // namespace

TEST_F(OverjetWindowTest, ThreeClicksCutTheModelsTurnTheViewAndMeasureAlongY)
{
    QTemporaryDir dir;
    {
        Mivo::Studies::Study study(false);
        std::shared_ptr<Geometry> made = study.CreateGeometry();
        OverjetWindowAddJaw(*made, 0x0, L"Maxilla", 0.5f, 6.5f);
        OverjetWindowAddJaw(*made, 0x10000, L"Mandible", -6.5f, -0.5f);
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
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QAction* tab = window.GetSidePanelButton(MainWindow::MeasurementsPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);

    const std::vector<GeometryObject*> uncut = scene->GetGeometryObjects();
    ASSERT_EQ(uncut.size(), 2u);
    QAction* overjet = window.GetAction(QStringLiteral("OverjetMeasurementAction"));
    ASSERT_NE(overjet, nullptr);
    ASSERT_TRUE(overjet->isVisible());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, overjet));
    ASSERT_EQ(scene->GetToolMode(), 18);
    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    const Camera before = ActiveCamera(scene);
    RenderedView(window, "overjet_front.png");

    // The first click, on the upper jaw: the section and the side view.
    std::vector<QPoint> upper = ViewDriver::ObjectPixels(view, 0x0);
    ASSERT_GE(upper.size(), 20u);
    ViewDriver::Click(view, upper[upper.size() / 2], Qt::RightButton);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    auto* measured = dynamic_cast<Mivo::Measurements::OverjetMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_NE(measured, nullptr);
    ASSERT_TRUE(measured->data.pointSet[0]);
    EXPECT_NE(scene->GetGeometryObjects()[0], uncut[0]) << "the upper jaw is cut";
    EXPECT_NE(scene->GetGeometryObjects()[1], uncut[1]) << "the lower jaw is cut";
    const Camera side = ActiveCamera(scene);
    // The view reports its turn as it keeps it, not as it was asked: it changed.
    EXPECT_FALSE(SameCamera(before, side));
    RenderedView(window, "overjet_side.png");

    // The second on the upper half, the third on the lower half, in the side view.
    upper = ViewDriver::ObjectPixels(view, scene->GetGeometryObjects()[0]->GetType());
    const std::vector<QPoint> lower =
        ViewDriver::ObjectPixels(view, scene->GetGeometryObjects()[1]->GetType());
    ASSERT_GE(upper.size(), 10u);
    ASSERT_GE(lower.size(), 10u);
    ViewDriver::Click(view, upper.front(), Qt::RightButton);
    ViewDriver::Click(view, lower.back(), Qt::RightButton);
    ASSERT_TRUE(measured->IsComplete());
    double w[2][3];
    for (int i = 0; i < 2; ++i)
        OverjetWindowWorld(scene->Picking().GetGeometryObjectMatrix(measured->data.points[i + 1].typeCode),
                           measured->data.points[i + 1].point, w[i]);
    EXPECT_NEAR(measured->GetValue(), std::fabs(w[1][1] - w[0][1]), 1e-4);
    RenderedView(window, "overjet_measured.png");

    // Undo from the menu bar: the third and second points first, then the first point's
    // step brings back the uncut models and the camera with the measurement gone.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
        EXPECT_NE(scene->GetGeometryObjects()[0], uncut[0]);
    }
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    EXPECT_EQ(scene->GetGeometryObjects()[0], uncut[0]);
    EXPECT_EQ(scene->GetGeometryObjects()[1], uncut[1]);
    EXPECT_TRUE(SameCamera(before, ActiveCamera(scene)));
    RenderedView(window, "overjet_undone.png");
}
