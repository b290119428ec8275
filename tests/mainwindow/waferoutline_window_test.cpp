// The wafer outline in the real window: "Start wafer" in the Wafer panel, then clicks on the
// jaw in the 3D view add the outline's points (each one undo step); with three the outline is
// complete and "Create wafer" takes it, saying that no wafer mesh is built; one undo brings
// the outline back.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/wafertabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using Mivo::Components::GLWidget;
using Mivo::Components::WaferTabWidget;
using Mivo::History::HistoryManager;
using namespace MainWindowTest;

TEST(WaferOutlineWindow, ClicksPickTheOutlineAndCreateTakesIt)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    window.OneViewActionTriggered();
    Mivo::Geometry::Geometry* scene = window.GetStudy() ? window.GetStudy()->GetActiveGeometry() : nullptr;
    ASSERT_NE(scene, nullptr);

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::WaferPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<WaferTabWidget*>(window.GetSidePanel(MainWindow::WaferPanel));
    ASSERT_NE(panel, nullptr);
    window.UpdateActions();
    ASSERT_TRUE(panel->GetCreateButton()->isVisible());
    EXPECT_FALSE(panel->GetCreateButton()->isEnabled()) << "no outline yet";

    GLWidget* view = ViewDriver::LargestView(&window);
    ASSERT_NE(view, nullptr);
    view->SetViewDirection(5, true); // from above: the whole arch in sight
    QApplication::processEvents();
    const QPoint centre(view->width() / 2, view->height() / 2);

    // The view starts in its rotating mode; "Start wafer" puts it in the pick mode (View >
    // Pick point) the outline is picked in, and the panel says how to pick it.
    QAction* pickMode = window.GetAction(QStringLiteral("PickPointAction"));
    ASSERT_NE(pickMode, nullptr);
    if (QAction* rotate = window.GetAction(QStringLiteral("RotateViewAction")))
        rotate->trigger();
    ASSERT_FALSE(pickMode->isChecked());
    EXPECT_FALSE(panel->GetPickHint()->isVisible());
    QTest::mouseClick(panel->GetShowButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(scene->Jobs().waferPicking, 1);
    EXPECT_TRUE(pickMode->isChecked());
    EXPECT_TRUE(panel->GetPickHint()->isVisible());

    // Clicks over the view until three of them land on the jaw.
    ASSERT_EQ(view->GetViewState().mouseMode, 6);
    HistoryManager::Instance().Clear();
    int clicks = 0;
    for (int dy = -view->height() / 3; dy <= view->height() / 3 && scene->Jobs().waferOutline.size() < 3;
         dy += 23)
        for (int dx = -view->width() / 4; dx <= view->width() / 4 && scene->Jobs().waferOutline.size() < 3;
             dx += 61) {
            const size_t before = scene->Jobs().waferOutline.size();
            ViewDriver::Click(view, centre + QPoint(dx, dy));
            ++clicks;
            if (scene->Jobs().waferOutline.size() > before)
                dy += 40; // the next point somewhere else on the arch
        }
    ASSERT_EQ(scene->Jobs().waferOutline.size(), 3u) << "after " << clicks << " clicks";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // A fourth click adds no point to a complete outline.
    ViewDriver::Click(view, centre);
    EXPECT_EQ(scene->Jobs().waferOutline.size(), 3u);
    window.UpdateActions();
    ASSERT_TRUE(panel->GetCreateButton()->isEnabled());
    EXPECT_FALSE(panel->GetPickHint()->isVisible()) << "the outline is complete";
    const std::vector<Mivo::Math::Point> outline = scene->Jobs().waferOutline;

    QString title;
    QString text;
    std::function<void()> answer = [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answer);
            return;
        }
        title = box->windowTitle();
        text = box->text();
        box->accept();
    };
    QTimer::singleShot(0, answer);
    HistoryManager::Instance().Clear();
    QTest::mouseClick(panel->GetCreateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(title, QStringLiteral("Wafer"));
    EXPECT_TRUE(text.contains(QStringLiteral("No wafer mesh is built"))) << text.toStdString();
    EXPECT_TRUE(scene->Jobs().waferOutline.empty());
    EXPECT_EQ(scene->Jobs().waferPicking, 0);
    EXPECT_FALSE(panel->GetCreateButton()->isEnabled());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene->Jobs().waferOutline.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(scene->Jobs().waferOutline[i], outline[i]);
    HistoryManager::Instance().Clear();
}
