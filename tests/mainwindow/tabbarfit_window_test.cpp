// The side panel's vertical tab bar on a 1280 x 800 screen: every tab button the bar shows
// lies inside the bar, reachable without its overflow arrow, in the plain style and under
// each theme's style sheet, with the tabs in their order.
#include "applicationsettings/applicationsettings.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startuputils.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

namespace {

// Checks that every visible tab of the bar has its button inside the bar and shown, the
// overflow arrow hidden; the number of tabs checked.
int ExpectEveryTabInsideTheBar(MainWindow& window, const QString& shotName)
{
    Mivo::Components::MyToolbar* bar = window.GetTabBar();
    EXPECT_NE(bar, nullptr);
    if (!bar)
        return 0;
    const QRect inside = bar->contentsRect();
    // The bar itself lies inside the window.
    const QRect barOnWindow(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    EXPECT_TRUE(window.rect().contains(barOnWindow))
        << "bar " << barOnWindow.y() << "+" << barOnWindow.height() << " window " << window.height();
    int checked = 0;
    int lastTop = -1;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        QWidget* button = bar->widgetForAction(action);
        EXPECT_NE(button, nullptr);
        if (!button)
            continue;
        ++checked;
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(inside.contains(button->geometry()))
            << "button " << button->y() << "+" << button->height() << " in bar " << inside.y() << "+"
            << inside.height();
        // The tabs keep their order down the bar.
        EXPECT_GT(button->y(), lastTop);
        lastTop = button->y();
    }
    for (QToolButton* arrow : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(arrow->isVisible()) << "the overflow arrow is shown";
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(shotName));
    return checked;
}

class TabBarFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        Mivo::History::HistoryManager::Instance().Clear();
    }
};

} // namespace

TEST_F(TabBarFitTest, EveryTabLiesInsideTheBarAt1280x800)
{
    const struct
    {
        int layout; // -1: no style sheet
        const char* name;
    } themes[] = {{-1, "plain"}, {2, "beige"}, {1, "light"}, {0, "dark"}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        qApp->setStyleSheet(theme.layout < 0 ? QString() : Mivo::Startup::ReadThemeStyleSheet(theme.layout));
        MainWindow window;
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A window before may have left the dock open in the saved state.
        if (!window.GetSidePanelDock()->isVisible())
            window.ViewerPictureActionTrigered();
        QApplication::processEvents();
        ASSERT_TRUE(window.GetSidePanelDock()->isVisible());
        Mivo::Components::MyToolbar* bar = window.GetTabBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_GE(ExpectEveryTabInsideTheBar(
                      window, QStringLiteral("tabbarfit_%1.png").arg(QLatin1String(theme.name))),
                  10);
        window.close();
    }
}

// On a larger screen the tabs fit at the tool bars' usual icon size: nothing shrinks then.
TEST_F(TabBarFitTest, IconsKeepTheirSizeWhereThereIsRoom)
{
    MainWindow window;
    window.resize(1600, 1200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (!window.GetSidePanelDock()->isVisible())
        window.ViewerPictureActionTrigered();
    QApplication::processEvents();
    Mivo::Components::MyToolbar* bar = window.GetTabBar();
    ASSERT_NE(bar, nullptr);
    const int usual = bar->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, bar);
    EXPECT_EQ(bar->iconSize(), QSize(usual, usual));
    EXPECT_GE(ExpectEveryTabInsideTheBar(window, QStringLiteral("tabbarfit_1600.png")), 10);
    // Made smaller, the window shrinks the icons; made larger again, they grow back.
    window.resize(1280, 800);
    QApplication::processEvents();
    EXPECT_LT(bar->iconSize().height(), usual);
    EXPECT_GE(ExpectEveryTabInsideTheBar(window, QStringLiteral("tabbarfit_shrunk.png")), 10);
    window.resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_EQ(bar->iconSize(), QSize(usual, usual));
}
