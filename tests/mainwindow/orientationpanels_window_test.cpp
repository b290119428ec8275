// The orientation and wax-up panels in the real main window: created at start with their
// "Orientation" and "Wax-up" tab buttons and View -> Panels entries; the orientation panel
// follows the scene's picking through the window's refresh, and a wax-up tooth button adds
// its tooth to the open study, undone by Edit -> Undo and redone by Edit -> Redo. VELUNDA_SCREENSHOT_DIR,
// when set, receives the window.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/orientationtabwidget.h"
#include "components/tabwidgets/waxuptabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <cstdlib>

#include "geometry/scenepicking.h"
#include "support/testutil.h"
#include <gtest/gtest.h>

using Mivo::Components::OrientationTabWidget;
using Mivo::Components::WaxUpTabWidget;

namespace {

void Shot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Clicks the panel's tab button on the dock's tab bar; true when the panel is then shown.
bool ShowByTabButton(MainWindow& window, MainWindow::SidePanel which)
{
    QAction* tab = window.GetSidePanelButton(which);
    QWidget* button = tab ? window.GetTabBar()->widgetForAction(tab) : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return window.GetSidePanelStack()->currentWidget() == window.GetSidePanel(which) &&
           window.GetSidePanel(which)->isVisible();
}

// Lit pixels of the visible 3D view (labels and the axes cross stay out: they are drawn
// in their own colours at the edges, the model shaded in grey in between).
int ModelPixels(MainWindow& window)
{
    for (auto* view : window.findChildren<Mivo::Components::GLWidget*>()) {
        if (!view->isVisible())
            continue;
        view->updateGL();
        QApplication::processEvents();
        const QImage frame = view->grabFrameBuffer();
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            frame.save(QDir(shots).filePath(QStringLiteral("waxuppanel_view.png")));
        int lit = 0;
        for (int y = frame.height() / 4; y < frame.height() * 3 / 4; ++y)
            for (int x = frame.width() / 4; x < frame.width() * 3 / 4; ++x) {
                const QColor c = frame.pixelColor(x, y);
                if (c.red() > 60 && std::abs(c.red() - c.green()) < 40 && std::abs(c.green() - c.blue()) < 40)
                    ++lit;
            }
        return lit;
    }
    return -1;
}

} // namespace

TEST(OrientationPanelsMainWindow, TabButtonsShowThePanelsThatWorkOnTheOpenStudy)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    auto* orientation =
        qobject_cast<OrientationTabWidget*>(window.GetSidePanel(MainWindow::OrientationPanel));
    auto* waxUp = qobject_cast<WaxUpTabWidget*>(window.GetSidePanel(MainWindow::WaxUpPanel));
    ASSERT_TRUE(orientation && waxUp);
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    for (auto which : {MainWindow::OrientationPanel, MainWindow::WaxUpPanel})
        EXPECT_TRUE(panels->actions().contains(window.GetSidePanelButton(which)));
    EXPECT_EQ(window.GetSidePanelButton(MainWindow::OrientationPanel)->text(), QStringLiteral("Orientation"));
    EXPECT_EQ(window.GetSidePanelButton(MainWindow::WaxUpPanel)->text(), QStringLiteral("Wax-up"));
    // Without a study nothing on the orientation panel can be pressed.
    EXPECT_FALSE(orientation->GetPickButton()->isEnabled());

    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();

    // Wax-up: tooth 36 joins the scene; Edit -> Undo takes it away again.
    ASSERT_TRUE(ShowByTabButton(window, MainWindow::WaxUpPanel));
    auto* tooth = waxUp->findChild<QPushButton*>(QStringLiteral("WaxUpTooth36"));
    ASSERT_NE(tooth, nullptr);
    const size_t before = scene->GetGeometryObjects().size();
    EXPECT_EQ(ModelPixels(window), 0);
    QTest::mouseClick(tooth, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(scene->GetGeometryObjects().size(), before + 1);
    EXPECT_EQ(scene->GetGeometryObjects().back()->GetName(), L"Tooth: 36");
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_TRUE(undo && undo->isEnabled());
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(scene->GetGeometryObjects().size(), before);
    QAction* redo = window.GetAction("RedoAction");
    ASSERT_TRUE(redo && redo->isEnabled());
    redo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
    // Fitted to the view for the picture.
    if (QAction* fit = window.GetAction("ResetViewAction"))
        fit->trigger();
    QApplication::processEvents();
    Shot(window, "waxuppanel");
    EXPECT_GT(ModelPixels(window), 100);

    // Orientation: picking starts through the button and the window's refresh turns the
    // buttons over; Cancel ends it.
    ASSERT_TRUE(ShowByTabButton(window, MainWindow::OrientationPanel));
    EXPECT_TRUE(orientation->IsTabActive());
    EXPECT_FALSE(waxUp->IsTabActive());
    ASSERT_TRUE(orientation->GetPickButton()->isEnabled());
    QTest::mouseClick(orientation->GetPickButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(scene->GetToolMode(), 2);
    EXPECT_FALSE(orientation->GetPickButton()->isEnabled());
    EXPECT_TRUE(orientation->GetCancelButton()->isEnabled());
    EXPECT_FALSE(orientation->GetDoneButton()->isEnabled());
    Shot(window, "orientationpanel");
    QTest::mouseClick(orientation->GetCancelButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_TRUE(orientation->GetPickButton()->isEnabled());

    // Four points as the view picks them enable Done, which orients the scene: the origin
    // goes where the fourth point meets the porions' line.
    QTest::mouseClick(orientation->GetPickButton(), Qt::LeftButton);
    QApplication::processEvents();
    const Mivo::Math::Point points[4] = {{0, 50, 0}, {40, 0, 0}, {-40, 0, 0}, {5, 20, 7}};
    for (const Mivo::Math::Point& p : points)
        ASSERT_TRUE(scene->Picking().AddViewPoint(p));
    QApplication::processEvents();
    ASSERT_TRUE(orientation->GetDoneButton()->isEnabled());
    QTest::mouseClick(orientation->GetDoneButton(), Qt::LeftButton);
    QApplication::processEvents();
    const Mivo::Math::Point origin = Mivo::Math::Point(0, 0, 0).Transform(scene->GetParameters().sceneMatrix);
    EXPECT_NEAR(origin.x, 5.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_TRUE(orientation->GetPickButton()->isEnabled());
}
