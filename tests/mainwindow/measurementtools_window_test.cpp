// The measurement, plane and section tools of the main window with the sample study open:
// each button switches the scene's tool mode and a second click switches it off; without
// a study nothing happens.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::History::HistoryManager;

namespace {

class MeasurementToolsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        MainWindow::SetMeasurementsPanelFactory([](QWidget* parent) { return new QWidget(parent); });
    }
    void TearDown() override
    {
        MainWindow::SetMeasurementsPanelFactory(nullptr);
        HistoryManager::Instance().Clear();
    }
};

} // namespace

TEST_F(MeasurementToolsWindowTest, ButtonsToggleTheScenesToolMode)
{
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
