// The side-panel base: active flag, the context menu that moves a panel among tabbed
// docks, and a panel that knows no main window.
#include "components/settings/tabvisibility.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

using Mivo::Components::TabVisibility;

namespace {

class VisibilityPanel : public TabVisibility
{
public:
    explicit VisibilityPanel(QWidget* parent) : TabVisibility(parent) {}
    void SetTabActive(bool value) override { active = value; }
};

QStringList TabVisibilityTestMenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

TEST(TabVisibilityTest, StartsInactiveTranslucentAndWithoutAMainWindowUnderAnotherParent)
{
    QWidget other;
    VisibilityPanel panel(&other);
    EXPECT_FALSE(panel.IsTabActive());
    EXPECT_EQ(panel.GetMainWindow(), nullptr);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(TabVisibility::LayoutMargins(), QMargins(5, 3, 5, 3));
    EXPECT_EQ(TabVisibility::LayoutSpacing(), 2);
    // Without a main window the moves do nothing (and do not crash).
    panel.MoveTabUp();
    panel.MoveTabDown();
    panel.SetTabActive(true);
    EXPECT_TRUE(panel.IsTabActive());

    panel.dockLocationChanged(Qt::LeftDockWidgetArea);
    EXPECT_EQ(panel.GetDockArea(), Qt::LeftDockWidgetArea);
}

TEST(TabVisibilityTest, EveryContextMenuHoldsMoveUpAboveMoveDownWithActionsOfItsOwn)
{
    VisibilityPanel panel(nullptr);
    panel.resize(200, 200);
    panel.show();
    QAction* firstUp = nullptr;
    for (int round = 0; round < 2; ++round) {
        panel.ContextTabMenuRequestedSlot(QPoint(10, 10));
        QList<QMenu*> menus = panel.findChildren<QMenu*>();
        ASSERT_FALSE(menus.isEmpty());
        QMenu* menu = menus.last();
        EXPECT_EQ(TabVisibilityTestMenuTexts(menu),
                  (QStringList{QStringLiteral("Move tab up"), QStringLiteral("Move tab down")}));
        EXPECT_EQ(menu->actions().at(0), panel.GetMoveUpAction());
        EXPECT_EQ(menu->actions().at(1), panel.GetMoveDownAction());
        if (round == 0)
            firstUp = panel.GetMoveUpAction();
        else
            EXPECT_NE(panel.GetMoveUpAction(), firstUp); // a new pair each time
        menu->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Two pairs of actions live on the panel.
    EXPECT_EQ(panel.findChildren<QAction*>().size(), 4);
}
