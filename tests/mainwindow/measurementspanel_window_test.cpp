// The measurements panel in the real main window under Xvfb: its tab button, the
// plane-to-plane and project-on-plane dialogs from the menu bar, and the panel with
// measurements, planes, a guide line and a running macro program.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window at each step.
#include "applicationsettings/applicationsettings.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurementscenepart.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

#include <memory>
#include "support/testutil.h"

using Mivo::Components::MeasurementsTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
namespace M = Mivo::Measurements;

namespace {

// Adds a box spanning x from -15 to 15, y from -10 to 10 and z from z0 to z1. With the two calls
// in the test the upper box covers z 0.5 to 6.5 and the lower one -6.5 to -0.5, which leaves a gap
// of 1 between the jaws.
void AddBox(Geometry& scene, int code, const wchar_t* name, float z0, float z1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    MakeLatticeBox(object, -15, 15, -10, 10, z0, z1);
    scene.AppendGeometryObject(object);
}

// Does nothing when the variable is unset or empty, so the test's checks never depend on it. A
// main window can give two images, the grab and a second one prefixed "view_"; a dialog gives just
// the grab.
void MeasurementsPanelSaveShot(QWidget& widget, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    // qWait keeps the event loop running, so pending layout and paint events are handled before
    // the grab.
    QTest::qWait(100);
    widget.grab().save(QDir(shots).filePath(QLatin1String(name)));
    // The 3D view as it renders itself (a grab of the window does not hold its pixels).
    auto* window = qobject_cast<MainWindow*>(&widget);
    // For a dialog the first cast yields null, so layout is null too and the function ends after
    // the plain grab.
    auto* layout =
        window ? qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout()) : nullptr;
    if (!layout)
        return;
    layout->RepaintViews();
    QApplication::processEvents();
    // The returned image belongs to the caller, so the unique_ptr frees it; a null image is
    // skipped.
    std::unique_ptr<QImage> view(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (view)
        view->save(QDir(shots).filePath(QStringLiteral("view_") + QLatin1String(name)));
}

// Builds a point tied to the object with the given type code. The test passes 0x0, the code of the
// box named Maxilla, with z = 6.5, which is that box's top face.
Mivo::Math::GeometryObjectPoint On(int code, float x, float y, float z)
{
    Mivo::Math::GeometryObjectPoint p;
    p.point = Mivo::Math::Point(x, y, z);
    p.typeCode = code;
    return p;
}

// The history is a single instance shared by the whole process, so it is cleared before and after
// the test to keep entries from leaking between tests. The update setting is changed here because
// it has to be in place before the test body creates its window.
class MeasurementsPanelWindowTest : public ::testing::Test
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

// One long scenario in which every stage relies on the state left by the one before: the planes
// enable the dialog, the dialog adds the first measurement, and the later list counts include it.
// Moving or removing a stage changes the numbers expected further down.
TEST_F(MeasurementsPanelWindowTest, DialogsFromTheMenuBarAndTheFilledPanel)
{
    QTemporaryDir dir;
    {
        // The study exists only to write jaws.qel and is gone at the end of the block; the window
        // then works on its own copy loaded from the file.
        Mivo::Studies::Study study(false);
        std::shared_ptr<Geometry> made = study.CreateGeometry();
        AddBox(*made, 0x0, L"Maxilla", 0.5f, 6.5f);
        AddBox(*made, 0x10000, L"Mandible", -6.5f, -0.5f);
        study.SetSaveFile(dir.filePath(QStringLiteral("jaws.qel")).toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    // The mouse clicks below are sent to real widgets, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(window.LoadModelFile(dir.filePath(QStringLiteral("jaws.qel")).toStdWString(), false, false));
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();

    // The tab button brings the panel.
    auto* panel = qobject_cast<MeasurementsTabWidget*>(window.GetSidePanel(MainWindow::MeasurementsPanel));
    ASSERT_NE(panel, nullptr);
    // The panel button is an action in a tool bar; widgetForAction finds the widget that shows it,
    // so that the click takes the same path as a user's.
    QWidget* tabButton =
        window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::MeasurementsPanel));
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->IsMeasurementsPageShown());

    // Two planes: the coordinate planes' button makes three, one is removed again.
    QTest::mouseClick(panel->GetGridPlaneButton(), Qt::LeftButton);
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 3u);
    // The removal acts on the selected plane, so the selection must be set first. Index 2 is the
    // last of the three, which leaves planes 0 and 1.
    scene->GetParameters().selectedPlane = 2;
    Mivo::Measurements::PartOf(scene).RemoveCurrentCustomPlane();
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).planes.size(), 2u);
    // The plane was removed directly in the scene and not through the panel, so the window is told
    // to refresh before the list and the tool's state are checked.
    window.UpdateActions();
    EXPECT_EQ(panel->GetPlanesList()->count(), 2);
    EXPECT_TRUE(panel->GetToolAction(MeasurementsTabWidget::PlaneToPlaneTool)->isEnabled());

    // The two actions shown here as they will be once they leave the pending list.
    QAction* planeToPlane = window.GetAction(QStringLiteral("PlaneToPlaneMeasurementAction"));
    QAction* project = window.GetAction(QStringLiteral("ProjectOnPlaneAction"));
    ASSERT_TRUE(planeToPlane && project);
    planeToPlane->setVisible(true);
    project->setVisible(true);
    window.UpdateActions();
    // The action is about to be triggered through its menu, so the menus have to take its new
    // visibility into account first.
    window.UpdateMenuVisibility();
    ASSERT_TRUE(planeToPlane->isEnabled());

    // "Plane to plane measurement": the dialog over the two planes, OK adds one measurement.
    // The dialog is answered whenever it opens (a watcher polls; a single timer could fire
    // before the dialog is up on a busy machine and leave it open).
    bool sawPlaneDialog = false;
    // The watcher is set up before the menu is triggered so that it is already polling when the
    // dialog appears. Any other modal window is closed without setting the flag, so an unexpected
    // dialog ends in a failed check and not in a hang.
    ModalWatcher planeWatcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::PlaneToPlaneMeasurementWidget*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        sawPlaneDialog = true;
        EXPECT_EQ(dialog->GetFirstBox()->count(), 2);
        // The dialog must open with two different planes chosen, 0 and 1, since OK is pressed
        // without touching the boxes.
        EXPECT_EQ(dialog->GetFirstPlane(), 0);
        EXPECT_EQ(dialog->GetSecondPlane(), 1);
        MeasurementsPanelSaveShot(*dialog, "measurementspanel_planetoplane.png");
        QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, planeToPlane));
    // Waits at most 50 times 20 ms, about one second, and stops as soon as the handler has set the
    // flag.
    for (int i = 0; i < 50 && !sawPlaneDialog; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(sawPlaneDialog);
    // This is an ASSERT because the next check reads element 0.
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    EXPECT_NE(dynamic_cast<M::PlaneToPlaneMeasurement*>(Mivo::Measurements::PartOf(scene).measurements[0]),
              nullptr);
    QApplication::processEvents();
    EXPECT_EQ(panel->GetMeasurementsList()->count(), 1);

    // "Project on plane": its dialog, closed without OK.
    bool sawProjectDialog = false;
    ModalWatcher projectWatcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::ProjectOnPlaneWidget*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        sawProjectDialog = true;
        EXPECT_EQ(dialog->GetMeasurementsBox()->count(), 3);
        MeasurementsPanelSaveShot(*dialog, "measurementspanel_projectonplane.png");
        dialog->close();
    });
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, project));
    for (int i = 0; i < 50 && !sawProjectDialog; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(sawProjectDialog);

    // Four measurements, a guide line and a running macro program.
    for (int i = 0; i < 3; ++i) {
        auto* distance = new M::PointToPointMeasurement(scene, L"Distance " + std::to_wstring(i + 1));
        // Each pass shifts the pair by 4 in x: for i = 2 the points are at x = -4 and x = -2. The
        // differences stay 2 in x and 16 in y, so all three distances have the same length, the
        // root of 260 or about 16.1.
        distance->SetPoint(0, On(0x0, -12.0f + 4.0f * float(i), -8.0f, 6.5f));
        distance->SetPoint(1, On(0x0, -10.0f + 4.0f * float(i), 8.0f, 6.5f));
        Mivo::Measurements::PartOf(scene).measurements.push_back(distance);
    }
    Mivo::Measurements::PartOf(scene).guideLines.push_back(
        new M::GuideLine(scene, L"Midline", Mivo::Math::Point(0, 0, 6.5f)));
    M::Macro* macro = Mivo::Measurements::PartOf(scene).GetMacroRecord();
    // AddItem names no program; both items go into the one just created. That is why steps[0] of
    // programs[0] can be read below and why the macro page later lists one program with two items.
    macro->NewProgram(L"Model analysis");
    macro->AddItem({L"Intermolar width", 0});
    macro->AddItem({L"Overjet", 2});
    // Making the program current has to bring its first step's view into the scene, which the
    // camera checks below confirm.
    macro->SetCurrentProgram(0);
    // The first step's recorded view is the view now.
    const M::MacroStep& step = *macro->programs[0]->steps[0];
    Mivo::Math::Point centre, angles;
    float zoom = 0.0f;
    // Centre, angles and zoom are output parameters, filled with the scene's present camera.
    scene->GetViewCamera(&centre, &angles, &zoom);
    EXPECT_NEAR(zoom, step.data.scale, 1e-4);
    EXPECT_NEAR(angles.x, step.data.rotation.x, 1e-2);
    EXPECT_NEAR(angles.y, step.data.rotation.y, 1e-2);
    EXPECT_NEAR(angles.z, step.data.rotation.z, 1e-2);
    EXPECT_NEAR(centre.x, step.data.translation.x, 1e-3);
    EXPECT_TRUE(scene->IsUpperVisible() && scene->IsLowerVisible());
    // The measurements, the guide line and the macro were added to the scene directly, so the
    // panel's lists are refreshed before they are counted.
    window.UpdateActions();
    QApplication::processEvents();
    // One measurement from the dialog plus the three distances added above.
    EXPECT_EQ(panel->GetMeasurementsList()->count(), 4);
    EXPECT_EQ(panel->GetPlanesList()->count(), 2);
    EXPECT_EQ(panel->GetGuidesList()->count(), 1);
    EXPECT_EQ(scene->GetToolMode(), 24);
    MeasurementsPanelSaveShot(window, "measurementspanel_measurements.png");

    // The macro page: programs and steps; the scene now draws and picks the macro.
    panel->GetToolBox()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(panel->IsMacroPageShown());
    // Nothing in the test sets this value; switching the tool box page must do so.
    EXPECT_EQ(scene->measurementsTabVisible2, 1);
    EXPECT_EQ(panel->GetMacroProgramsList()->count(), 1);
    EXPECT_EQ(panel->GetMacroItemsList()->count(), 2);
    // Row 0 is the step that became current when the program was started.
    EXPECT_EQ(panel->GetMacroItemsList()->currentRow(), 0);
    MeasurementsPanelSaveShot(window, "measurementspanel_macro.png");
}
