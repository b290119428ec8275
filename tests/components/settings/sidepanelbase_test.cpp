// What every side panel inherits (its faint window, the tab menu that knows no main window)
// and the tip window the panels show beside their controls.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/tipdialog.h"
#include "components/settings/tabvisibility.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::TabVisibility;
using Mivo::Components::TipDialog;

namespace {

class SidePanelBaseTestPanel : public TabVisibility
{
public:
    explicit SidePanelBaseTestPanel(QWidget* parent) : TabVisibility(parent) {}
    void SetTabActive(bool value) override { active = value; }
};

bool& ShowTips()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips;
}

} // namespace

TEST(SidePanelBaseTest, APanelWithoutMainWindowIsFaintAndItsMenuMovesNothing)
{
    // On its own (a window, as when its dock floats) a panel is half transparent.
    {
        SidePanelBaseTestPanel alone(nullptr);
        EXPECT_NEAR(alone.windowOpacity(), 0.5, 0.01); // kept in eight bits
        EXPECT_TRUE(alone.testAttribute(Qt::WA_TranslucentBackground));
    }
    QWidget frame;
    frame.resize(300, 300);
    auto* panel = new SidePanelBaseTestPanel(&frame);
    panel->setGeometry(20, 30, 200, 200);
    EXPECT_EQ(panel->GetMainWindow(), nullptr);
    frame.show();

    panel->ContextTabMenuRequestedSlot(QPoint(15, 25));
    QPointer<QMenu> menu = panel->findChild<QMenu*>();
    ASSERT_FALSE(menu.isNull());
    EXPECT_TRUE(menu->isVisible());
    // The menu opens at the requested point of the panel, on the screen.
    EXPECT_EQ(menu->pos(), panel->mapToGlobal(QPoint(15, 25)));
    // Both entries run their moves, which do nothing without a main window.
    for (QAction* action : menu->actions())
        action->trigger();
    EXPECT_FALSE(panel->IsTabActive());
    // Closed, the menu goes; its actions stay with the panel.
    menu->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(panel->GetMoveUpAction()->parent(), panel);
    EXPECT_EQ(panel->GetMoveDownAction()->text(), QStringLiteral("Move tab down"));
}

TEST(TipDialogTest, OpensOnTheScreenAboveAndLeftOfItsTarget)
{
    // Two branches of one window, as a panel uses it: the reference (the panel, also the
    // tip's parent) inside one child, the target inside another.
    QWidget top;
    top.setGeometry(100, 50, 600, 400);
    auto* referenceParent = new QWidget(&top);
    referenceParent->setGeometry(10, 20, 150, 150);
    auto* reference = new QWidget(referenceParent);
    reference->setGeometry(5, 5, 50, 50);
    auto* targetParent = new QWidget(&top);
    targetParent->setGeometry(200, 100, 300, 200);
    auto* target = new QWidget(targetParent);
    target->setGeometry(30, 40, 20, 20);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, TestUtil::kWindowWaitMs));

    TipDialog tip(reference, reference);
    tip.SetText(QStringLiteral("Click the first tooth"));
    EXPECT_EQ(tip.GetLabel()->text(), QStringLiteral("Click the first tooth"));
    ASSERT_TRUE(tip.isWindow());
    tip.MoveNextTo(target);
    tip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip, TestUtil::kWindowWaitMs));
    // The tip's lower right corner lies 20 pixels above the target's corner, on the screen.
    const QPoint corner = targetParent->mapToGlobal(target->pos());
    EXPECT_EQ(tip.mapToGlobal(QPoint(tip.width(), tip.height() + 20)), corner);
    const QPoint placed = tip.pos();
    tip.MoveNextTo(nullptr); // no target: the tip stays
    EXPECT_EQ(tip.pos(), placed);
}

TEST(TipDialogTest, TheCheckBoxSwitchesTheShowTipsPreference)
{
    const bool saved = ShowTips();
    TipDialog tip(nullptr);
    ShowTips() = false;
    const struct
    {
        bool checked;
        bool clicked; // by the user rather than by the panel
    } steps[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& step : steps) {
        if (step.clicked)
            tip.GetCheckBox()->click();
        else
            tip.SetChecked(step.checked);
        EXPECT_EQ(tip.GetCheckBox()->isChecked(), step.checked);
        EXPECT_EQ(ShowTips(), step.checked) << step.clicked;
    }
    ShowTips() = saved;
}
