// The side panels the window follows: with the bundled sample open from File, the dock
// opened from the toolbar's "Pictures", the cephalometry panel keeps the one view on the
// X-ray (layouts and rotation out of reach, Reset view keeps the side view) until another
// panel is chosen; the contour panel's first activation returns to the one view and its
// active state reaches the scene.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QStackedLayout>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::BaseViewWidget;

namespace {

void ClickPanelButton(MainWindow& window, MainWindow::SidePanel which)
{
    QAction* button = window.GetSidePanelButton(which);
    ASSERT_NE(button, nullptr);
    QWidget* tab = window.GetTabBar()->widgetForAction(button);
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    QApplication::processEvents();
    window.UpdateActions();
}

bool Enabled(MainWindow& window, const char* name)
{
    QAction* action = window.GetAction(QLatin1String(name));
    return action && action->isEnabled();
}

} // namespace

TEST(ActivePanelsWindow, CephalometryPanelHoldsTheSideViewAndTheContourPanelTheOneView)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    const QString path = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_NE(window.GetStudy()->GetActiveGeometry(), nullptr);

    // The dock starts hidden; the third toolbar's "Pictures" opens it.
    QDockWidget* dock = window.GetSidePanelDock();
    ASSERT_NE(dock, nullptr);
    ASSERT_FALSE(dock->isVisible());
    QAction* pictures = window.GetAction(QStringLiteral("ViewerPictureAction"));
    ASSERT_TRUE(pictures->isVisible());
    pictures->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(dock->isVisible());

    window.GetAction(QStringLiteral("FourViewAction"))->trigger();
    QApplication::processEvents();
    QWidget* four = window.GetCurrentLayout();

    // Questions the panels ask on their first showing (the contour panel's segmentation
    // offer) are declined.
    QStringList asked;
    ModalWatcher watcher([&](QWidget* modal) {
        asked << modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });

    // The cephalometry panel: back to the one view, looking from the side, no rotation.
    ClickPanelButton(window, MainWindow::CephalometryPanel);
    ASSERT_TRUE(window.IsCephalometryPanelActive());
    QWidget* oneView = window.GetCurrentLayout();
    EXPECT_NE(oneView, four);
    auto* layout = qobject_cast<BaseViewWidget*>(oneView);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetMouseMode(), 0);
    for (const char* name : {"OneViewAction", "FourViewAction", "DoubleViewAction", "SixViewAction",
                             "OcclusionViewAction", "RotateViewAction", "FrontViewAction", "HideBasesAction"})
        EXPECT_FALSE(Enabled(window, name)) << name;
    window.RotateViewActionTriggered();
    EXPECT_EQ(layout->GetMouseMode(), 0);
    // Reset view keeps the side view and the modes off, as one undo step.
    layout->SetMouseModeQuietly(2);
    const int undoBefore = Mivo::History::HistoryManager::Instance().GetUndoCount();
    window.GetAction(QStringLiteral("ResetViewAction"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(layout->GetMouseMode(), 0);
    EXPECT_GT(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoBefore);

    // Another panel gives everything back.
    ClickPanelButton(window, MainWindow::PicturesPanel);
    EXPECT_FALSE(window.IsCephalometryPanelActive());
    for (const char* name : {"OneViewAction", "FourViewAction", "RotateViewAction", "FrontViewAction"})
        EXPECT_TRUE(Enabled(window, name)) << name;
    EXPECT_EQ(layout->GetMouseMode(), 1);

    // The contour panel: its first activation switches to the one view; the scene learns
    // its active state.
    window.GetAction(QStringLiteral("FourViewAction"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(window.GetCurrentLayout(), four);
    ClickPanelButton(window, MainWindow::ContoursPanel);
    EXPECT_EQ(window.GetCurrentLayout(), oneView);
    EXPECT_TRUE(window.GetStudy()->GetActiveGeometry()->IsVolumeVisible());
    // While it stays active a layout chosen by the user stays.
    window.GetAction(QStringLiteral("FourViewAction"))->trigger();
    QApplication::processEvents();
    window.UpdateActions();
    EXPECT_EQ(window.GetCurrentLayout(), four);
    ClickPanelButton(window, MainWindow::PicturesPanel);
    EXPECT_FALSE(window.IsSidePanelActive(MainWindow::ContoursPanel));
    EXPECT_FALSE(window.GetStudy()->GetActiveGeometry()->IsVolumeVisible());

    Mivo::History::HistoryManager::Instance().Clear();
}
