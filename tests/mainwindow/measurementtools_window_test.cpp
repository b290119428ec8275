// The measurement, plane and section tools of the main window with the sample study open:
// each button switches the scene's tool mode and a second click switches it off; without
// a study nothing happens. The plane moves, the plane-to-plane answer and the set-up
// position; and in the real window with a generated two-jaw study: the measurements tab,
// the tools from the menu bar and picks by right clicks in the 3D view.
// VELUNDA_SCREENSHOT_DIR, when set, receives the window and the view at each step.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "geometry/scenenamedmatrixsets.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "math/plane.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "menudriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Mivo::Components::GLWidget;
using Mivo::Components::MeasurementsTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

class MeasurementToolsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The window with the sample study open.
    void OpenSample(MainWindow& window)
    {
        window.resize(1200, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
        window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window.GetStudy(), nullptr);
        ASSERT_NE(window.GetStudy()->GetActiveGeometry(), nullptr);
    }
};

// World position of the defining point i of a plane.
Point PlanePoint(const Mivo::Measurements::CustomPlane& plane, int i)
{
    Point p;
    EXPECT_TRUE(plane.GetPlanePoint(i, p));
    return p;
}

} // namespace

TEST_F(MeasurementToolsWindowTest, ButtonsToggleTheScenesToolMode)
{
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    const struct
    {
        const char* action;
        int mode;
    } tools[] = {
        {"PointToPointMeasurementAction", 7}, {"SegmentMeasurementAction", 8},
        {"AngleMeasurementAction", 10},       {"PointToPlaneMeasurementAction", 11},
        {"SagittalPlaneAction", 12},          {"FrontalPlaneAction", 13},
        {"HorizontalPlaneAction", 14},        {"OverbiteMeasurementAction", 17},
        {"OverjetMeasurementAction", 18},     {"ReferencePointMeasurementAction", 25},
    };
    // Without a study the tools do nothing.
    for (const auto& tool : tools) {
        QAction* action = window.GetAction(QLatin1String(tool.action));
        ASSERT_NE(action, nullptr) << tool.action;
        action->trigger();
    }
    window.OpenStartupFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetToolMode(), 0);
    for (const auto& tool : tools) {
        QAction* action = window.GetAction(QLatin1String(tool.action));
        action->trigger();
        EXPECT_EQ(scene->GetToolMode(), tool.mode) << tool.action;
        action->trigger();
        EXPECT_EQ(scene->GetToolMode(), 0) << tool.action << " twice";
    }

    // Soft-tissue codes: only the code 15 becomes 0x0F00.
    auto objects = scene->GetGeometryObjects();
    ASSERT_GE(objects.size(), 2u);
    const int kept = objects[1]->GetType();
    objects[0]->SetTypeCode(15);
    window.RevertSoftTissueObjectType();
    EXPECT_EQ(objects[0]->GetType(), 0x0F00);
    EXPECT_EQ(objects[1]->GetType(), kept);
}

TEST_F(MeasurementToolsWindowTest, PlaneMovesGoAlongTheNormalByTheirDistance)
{
    MainWindow window;
    OpenSample(window);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    // Without a plane the moves do nothing.
    window.MovePlaneAnteriorlyActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    Mivo::Measurements::ItemsOf(scene).AddCoordinatePlanes();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 3u);
    scene->GetParameters().selectedPlane = 0;
    const Mivo::Measurements::CustomPlane& plane = *Mivo::Measurements::ItemsOf(scene).planes[0];
    const struct
    {
        void (MainWindow::*slot)();
        float distance;
    } moves[] = {
        {&MainWindow::MovePlaneAnteriorlyActionTriggered, 1.0f},
        {&MainWindow::MovePlaneAnteriorlySmallActionTriggered, 0.1f},
        {&MainWindow::MovePlanePosteriorlyActionTriggered, -1.0f},
        // The text reads "+0.1": the move is backwards all the same.
        {&MainWindow::MovePlanePosteriorlySmallActionTriggered, -0.1f},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.distance);
        const Point before[3] = {PlanePoint(plane, 0), PlanePoint(plane, 1), PlanePoint(plane, 2)};
        Mivo::Math::Plane through;
        through.SetPlaneFromPoints(before[0], before[1], before[2]);
        const Point n = through.normal;
        const int undoBefore = HistoryManager::Instance().GetUndoCount();
        (window.*move.slot)();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoBefore + 1);
        for (int i = 0; i < 3; ++i) {
            const Point after = PlanePoint(plane, i);
            const float dx = after.x - before[i].x, dy = after.y - before[i].y, dz = after.z - before[i].z;
            EXPECT_NEAR(dx * n.x + dy * n.y + dz * n.z, move.distance, 1e-4f) << "point " << i;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), std::fabs(move.distance), 1e-4f)
                << "point " << i;
        }
        HistoryManager::Instance().Undo();
        const Point back = PlanePoint(plane, 0);
        EXPECT_NEAR(back.x - before[0].x + back.y - before[0].y + back.z - before[0].z, 0.0f, 1e-5f);
    }
}

// The plane-to-plane slot measures between the two rows the dialog answers; a cancelled
// dialog, a row outside the list or a missing dialog make nothing. The project-on-plane
// slot hands the active scene to its dialog.
TEST_F(MeasurementToolsWindowTest, PlaneToPlaneTakesTheDialogsAnswer)
{
    MainWindow window;
    int asked = 0;
    struct Answer
    {
        bool accepted;
        int first, second;
    } answer{true, 0, 1};
    window.planeToPlaneDialog = [&](Geometry&, int* first, int* second) {
        ++asked;
        *first = answer.first;
        *second = answer.second;
        return answer.accepted;
    };
    Geometry* projected = nullptr;
    window.projectOnPlaneDialog = [&](Geometry& scene) { projected = &scene; };
    // Without a study neither dialog opens.
    window.PlaneToPlaneMeasurementButtonClickedSlot();
    window.ProjectOnPlaneActionTriggered();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(projected, nullptr);

    OpenSample(window);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    Mivo::Measurements::ItemsOf(scene).AddCoordinatePlanes();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 3u);
    const struct
    {
        Answer answer;
        std::size_t measurements;
    } rows[] = {
        {{true, 0, 2}, 1},  {{true, 1, 1}, 2},  // the same plane twice is allowed
        {{false, 0, 1}, 2},                     // cancelled
        {{true, 0, 3}, 2},  {{true, -1, 0}, 2}, // outside the list
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.answer.accepted << " " << row.answer.first << " " << row.answer.second);
        answer = row.answer;
        window.PlaneToPlaneMeasurementButtonClickedSlot();
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), row.measurements);
    }
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(),
              window.GetSidePanel(MainWindow::MeasurementsPanel));
    // The last measurement made is the active one and undo takes it away.
    EXPECT_EQ(scene->GetParameters().selectedMeasurement, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    EXPECT_EQ(scene->GetParameters().selectedMeasurement, 0);

    window.ProjectOnPlaneActionTriggered();
    EXPECT_EQ(projected, scene);
    // The real dialog closed without OK: nothing happens.
    window.planeToPlaneDialog = nullptr;
    bool closed = false;
    QTimer::singleShot(0, [&closed]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closed = true;
            modal->close();
        }
    });
    window.PlaneToPlaneMeasurementButtonClickedSlot();
    EXPECT_TRUE(closed);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
}

// The set-up position: step 0 while its action is checked, otherwise no step (1000), as
// both the initial and the final position; nothing while the actions refresh.
TEST_F(MeasurementToolsWindowTest, SetupStepShowsStepZeroOnlyWhenChecked)
{
    MainWindow window;
    window.SetupStepActionTriggered(); // no study: nothing
    OpenSample(window);
    Geometry* scene = window.GetStudy()->GetActiveGeometry();
    scene->NamedMatrixSets().SetInitialNamedMatrix(5, false);
    window.SetupStepActionTriggered();
    EXPECT_EQ(scene->GetInitialNamedMatrix(), 1000) << "no action: no step";
    EXPECT_EQ(scene->GetFinalNamedMatrix(), 1000);
    QAction position(QStringLiteral("Begin position"), &window);
    position.setCheckable(true);
    position.setChecked(true);
    window.SetSetupPositionAction(&position);
    window.SetupStepActionTriggered();
    EXPECT_EQ(scene->GetInitialNamedMatrix(), 0);
    EXPECT_EQ(scene->GetFinalNamedMatrix(), 0);
    position.setChecked(false);
    window.SetupStepActionTriggered();
    EXPECT_EQ(scene->GetInitialNamedMatrix(), 1000);
    EXPECT_EQ(scene->GetFinalNamedMatrix(), 1000);
    window.SetSetupPositionAction(nullptr);
}

namespace {

void AddBox(Geometry& scene, int code, const wchar_t* name, float x0, float x1, float halfY, float z0,
            float z1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->SetNameWithoutHistory(name);
    MakeLatticeBox(object, x0, x1, -halfY, halfY, z0, z1);
    scene.AppendGeometryObject(object);
}

// The window and the 3D view as the view renders it.
void MeasurementToolsSaveShot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QLatin1String(name)));
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window.GetCurrentLayout());
    if (!layout)
        return;
    layout->RepaintViews();
    QApplication::processEvents();
    std::unique_ptr<QImage> view(
        layout->ScreenShot(layout->GetScreenShotWidth(), layout->GetScreenShotHeight()));
    if (view)
        view->save(QDir(shots).filePath(QStringLiteral("view_") + QLatin1String(name)));
}

int FaceCount(const Geometry& scene)
{
    int n = 0;
    for (const GeometryObject* object : scene.objects)
        if (object)
            n += int(object->GetFaceCount());
    return n;
}

} // namespace

// The real window with a generated study of two jaws: the measurements tab button brings
// the panel with its twenty buttons; "Point to point measurement" from the menu bar and two
// right clicks on the upper jaw make one measurement; "Sagittal plane" and a click one
// plane; "Section by current plane" cuts the models by it.
TEST_F(MeasurementToolsWindowTest, RealWindowMeasuresAndCutsByClicksInTheView)
{
    QTemporaryDir dir;
    {
        Mivo::Studies::Study study(false);
        std::shared_ptr<Geometry> made = study.CreateGeometry();
        AddBox(*made, 0x0, L"Maxilla", -15, 15, 10, 0.5f, 6.5f);
        AddBox(*made, 0x10000, L"Mandible", -15, 15, 10, -6.5f, -0.5f);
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

    // The tab button of the panel, clicked on the tab bar.
    auto* panel = qobject_cast<MeasurementsTabWidget*>(window.GetSidePanel(MainWindow::MeasurementsPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::MeasurementsPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(tab->isChecked());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(panel->IsMeasurementsPageShown());
    EXPECT_EQ(scene->measurementsTabVisible, 1) << "picks for measurements are admitted";

    // The page carries the twenty actions as buttons; a hidden action's button is hidden.
    const char* const twenty[] = {"HorizontalPlaneAction",
                                  "SagittalPlaneAction",
                                  "FrontalPlaneAction",
                                  "MovePlaneAnteriorlyAction",
                                  "MovePlaneAnteriorlySmallAction",
                                  "MovePlanePosteriorlyAction",
                                  "MovePlanePosteriorlySmallAction",
                                  "SectionByPlaneAction",
                                  "InverseSectionAction",
                                  "ResetSectionAction",
                                  "PointToPointMeasurementAction",
                                  "PointToPlaneMeasurementAction",
                                  "PlaneToPlaneMeasurementAction",
                                  "AngleMeasurementAction",
                                  "SegmentMeasurementAction",
                                  "ReferencePointMeasurementAction",
                                  "OverjetMeasurementAction",
                                  "OverbiteMeasurementAction",
                                  "ProjectOnPlaneAction",
                                  "PrintMeasurementsAction"};
    for (const char* name : twenty) {
        QAction* action = window.GetAction(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        QToolButton* button = panel->GetButton(action);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->defaultAction(), action) << name;
        EXPECT_EQ(button->isVisibleTo(panel), action->isVisible()) << name;
    }
    // Shown here as they will be once their work is released from the pending list.
    QAction* pointToPoint = window.GetAction(QStringLiteral("PointToPointMeasurementAction"));
    QAction* sagittal = window.GetAction(QStringLiteral("SagittalPlaneAction"));
    QAction* section = window.GetAction(QStringLiteral("SectionByPlaneAction"));
    for (QAction* action : {pointToPoint, sagittal, section})
        action->setVisible(true);
    window.UpdateMenuVisibility();
    EXPECT_TRUE(panel->GetButton(pointToPoint)->isVisible());
    MeasurementToolsSaveShot(window, "measurementtools_panel.png");

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    const std::vector<QPoint> upper = ViewDriver::ObjectPixels(view, 0x0);
    ASSERT_GE(upper.size(), 20u) << "the upper jaw is not in the view";
    // Two pixels far apart, and one in the middle of the jaw for the plane.
    const QPoint a = upper.front();
    const QPoint b = upper.back();
    QPoint centre(0, 0);
    for (const QPoint& p : upper)
        centre += p;
    centre /= int(upper.size());
    QPoint middle = a;
    for (const QPoint& p : upper)
        if ((p - centre).manhattanLength() < (middle - centre).manhattanLength())
            middle = p;

    // Point to point from the menu bar, two clicks on the upper jaw.
    HistoryManager::Instance().Clear();
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, pointToPoint));
    EXPECT_EQ(scene->GetToolMode(), 7);
    EXPECT_TRUE(pointToPoint->isChecked());
    ViewDriver::Click(view, a, Qt::RightButton);
    ViewDriver::Click(view, b, Qt::RightButton);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    auto* measured = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::ItemsOf(scene).measurements[0]);
    ASSERT_NE(measured, nullptr);
    EXPECT_TRUE(measured->data.pointSet[0] && measured->data.pointSet[1]);
    EXPECT_EQ(measured->data.points[0].typeCode, 0);
    EXPECT_EQ(measured->data.points[1].typeCode, 0);
    MeasurementToolsSaveShot(window, "measurementtools_pointtopoint.png");
    // The second point is its own step; the creation's step takes the measurement away.
    HistoryManager::Instance().Undo();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 1u);
    EXPECT_FALSE(measured->data.pointSet[1]);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, pointToPoint));
    EXPECT_EQ(scene->GetToolMode(), 0) << "the second choice ends the tool";

    // A sagittal plane needs one click: its orientation is fixed.
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, sagittal));
    EXPECT_EQ(scene->GetToolMode(), 12);
    ViewDriver::Click(view, middle, Qt::RightButton);
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 1u);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).planes[0]->IsDefined());
    EXPECT_EQ(scene->GetParameters().selectedPlane, 0);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    MeasurementToolsSaveShot(window, "measurementtools_plane.png");

    // The section by that plane cuts the models.
    ASSERT_TRUE(section->isEnabled());
    const int facesBefore = FaceCount(*scene);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, section));
    EXPECT_EQ(scene->GetParameters().sectionClippers.size(), 1u);
    EXPECT_NE(FaceCount(*scene), facesBefore);
    MeasurementToolsSaveShot(window, "measurementtools_section.png");
    const int facesCut = FaceCount(*scene);
    EXPECT_TRUE(scene->HasAlternativeGeometryObjects()) << "each cut object keeps its other side";

    // The other side of the cut, then the uncut models back.
    QAction* inverse = window.GetAction(QStringLiteral("InverseSectionAction"));
    QAction* reset = window.GetAction(QStringLiteral("ResetSectionAction"));
    ASSERT_TRUE(inverse && reset);
    // (A hidden action stays disabled: shown first, as they will be at the merge.)
    inverse->setVisible(true);
    reset->setVisible(true);
    window.UpdateMenuVisibility();
    EXPECT_TRUE(inverse->isEnabled());
    EXPECT_TRUE(reset->isEnabled());
    ASSERT_FALSE(scene->GetParameters().sectionPlanes.empty());
    EXPECT_FALSE(scene->GetParameters().sectionPlanes.back().inverse);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, inverse));
    EXPECT_TRUE(scene->HasAlternativeGeometryObjects());
    // The section remembers the side shown, so that cutting again keeps it.
    EXPECT_TRUE(scene->GetParameters().sectionPlanes.back().inverse);
    const int facesInverse = FaceCount(*scene);
    MeasurementToolsSaveShot(window, "measurementtools_inverse.png");
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, reset));
    EXPECT_EQ(FaceCount(*scene), facesBefore);
    EXPECT_FALSE(scene->HasAlternativeGeometryObjects());
    EXPECT_FALSE(inverse->isEnabled());
    MeasurementToolsSaveShot(window, "measurementtools_reset.png");
    // Each of the three is one undo step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(FaceCount(*scene), facesInverse);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(FaceCount(*scene), facesCut);
    ASSERT_FALSE(scene->GetParameters().sectionPlanes.empty());
    EXPECT_FALSE(scene->GetParameters().sectionPlanes.back().inverse);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(FaceCount(*scene), facesBefore);
}

// The panel tells every model set of the study whether its measuring page is shown: picks
// for measurements are admitted only then. Without a study the panel is disabled.
TEST_F(MeasurementToolsWindowTest, ShownPanelAdmitsMeasurementPicksInEveryModelSet)
{
    MainWindow window;
    auto* panel = qobject_cast<MeasurementsTabWidget*>(window.GetSidePanel(MainWindow::MeasurementsPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isEnabled());
    OpenSample(window);
    Mivo::Studies::Study* study = window.GetStudy();
    std::shared_ptr<Geometry> second = study->CreateGeometry();
    ASSERT_GE(study->GetGeometryCount(), 2);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(panel->GetStudy(), study);
    auto flags = [&]() {
        std::vector<int> shown;
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            shown.push_back(study->GetGeometry(i)->measurementsTabVisible);
        return shown;
    };
    const std::vector<int> none(std::size_t(study->GetGeometryCount()), 0);
    const std::vector<int> all(std::size_t(study->GetGeometryCount()), 1);
    EXPECT_EQ(flags(), none);
    window.GetSidePanelButton(MainWindow::MeasurementsPanel)->trigger();
    EXPECT_EQ(flags(), all);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Measurements"));
    // Another panel brought forward: the measuring picks stop.
    window.GetSidePanelButton(MainWindow::GridPanel)->trigger();
    EXPECT_EQ(flags(), none);
    // A tool chosen from the menu brings the panel back.
    window.PointToPointMeasurementButtonClickedSlot();
    EXPECT_EQ(flags(), all);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
}
