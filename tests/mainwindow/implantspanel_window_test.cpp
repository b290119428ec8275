// The implants panel in the real main window: a new study with two implants, the panel's
// tab button and its View -> Panels entry, the list that follows the scene, a row that
// selects its implant and is undone by Edit -> Undo, and the display switch that hides the
// implants in the view. VELUNDA_SCREENSHOT_DIR, when set, receives the window.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/implantslibrarydialog.h"
#include "components/tabwidgets/drillguidetabwidget.h"
#include "components/tabwidgets/implantstabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include "geometry/scenepanels.h"
#include "support/testutil.h"
#include <gtest/gtest.h>

using Mivo::Components::GLWidget;
using Mivo::Components::ImplantsTabWidget;

namespace {

// Saves a picture of the whole window as name.png. An unset or empty variable returns early, so
// the calls cost next to nothing in an ordinary run, and a picture that cannot be written does not
// fail the test.
void Shot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Builds an implant description with one height of 10 and the radii 2.0 and 1.5. Callers vary just
// the name, because the name is what the list rows are checked for.
Mivo::Implants::ImplantSettings Type(const wchar_t* name)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.producer = L"Maker";
    type.line = L"Line";
    type.colour = Mivo::Geometry::ColorRGBA(0.1f, 0.3f, 0.9f, 1.0f);
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 1.5});
    return type;
}

} // namespace

TEST(ImplantsPanelMainWindow, TabButtonListSelectionAndSwitches)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    // The history is shared by the whole process; an entry left by an earlier test could otherwise
    // be what the undo steps below take back.
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    // The mouse clicks and visibility checks further down need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    const Mivo::Implants::ImplantSettings a = Type(L"Left");
    const Mivo::Implants::ImplantSettings b = Type(L"Right");
    Mivo::Math::Matrix left, right;
    left.Translate(-12.0f, 0.0f, 0.0f);
    right.Translate(12.0f, 0.0f, 0.0f);
    // The implants go straight into the scene, not through the panel, so UpdateActions has to
    // follow before the tab is expected to be enabled. Their order matters too: "Left" becomes row
    // 0 and "Right" row 1.
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&a, left));
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&b, right));
    window.UpdateActions();
    QApplication::processEvents();

    auto* panel = qobject_cast<ImplantsTabWidget*>(window.GetSidePanel(MainWindow::ImplantsPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::ImplantsPanel);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isEnabled());
    auto* panels = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panels, nullptr);
    // One QAction serves both places: it is the entry in the Panels menu and the source of the tab
    // button clicked below.
    EXPECT_TRUE(panels->actions().contains(tab));

    // The tab button shows the panel with the scene's implants.
    window.GetSidePanelDock()->show();
    // The dock is shown before the click because isVisible() on the panel stays false while a
    // parent widget is hidden.
    QApplication::processEvents();
    // Clicking the widget the bar made for the action, instead of triggering the action, exercises
    // the button itself.
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->IsTabActive());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(scene->Panels().IsImplantsPanelShown());
    Mivo::Components::ListWidget* list = panel->GetList();
    ASSERT_EQ(list->count(), 2);
    // A row's text holds the implant's name and its number counted from one, so row 0 reads "Left
    // (1)" and the implant added later in row 2 reads "Library 4.0 (3)".
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("Left (1)")));
    // The implant created last is the selected one, hence row 1. The undo check below relies on
    // this starting point.
    EXPECT_EQ(list->currentRow(), 1);
    Shot(window, "implantspanel_list");

    // Clicking the first row selects its implant; Edit -> Undo gives the selection back.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    QApplication::processEvents();
    // selectedImplant counts from zero, like the list rows.
    EXPECT_EQ(scene->GetParameters().selectedImplant, 0);
    // This undo calls the manager directly instead of going through the menu, so UpdateActions is
    // called to bring the panel up to date before its row is compared.
    Mivo::History::HistoryManager::Instance().Undo();
    window.UpdateActions();
    QApplication::processEvents();
    EXPECT_EQ(scene->GetParameters().selectedImplant, 1);
    EXPECT_EQ(list->currentRow(), 1);

    // The abutments switch writes the scene's flag and the panel keeps it.
    panel->GetAbutmentsCheckBox()->click();
    QApplication::processEvents();
    // A single click is expected to turn the flag on, which presumes that it is off in a new
    // study.
    EXPECT_TRUE(scene->GetParameters().showAbutments);
    EXPECT_TRUE(panel->GetAbutmentsCheckBox()->isChecked());
    Shot(window, "implantspanel_abutments");

    // The add action with the library answered: the new implant is listed, and Edit -> Undo
    // removes it.
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    ASSERT_TRUE(library.AddImplant(Type(L"Library 4.0")));
    // The runner stands in for running the dialog modally: it receives the dialog, operates it and
    // returns the result code. It must be set before the add action is triggered. A dialog of
    // another type is answered with Rejected.
    Mivo::Components::ModalRunner::SetRunner([](QDialog& modal) {
        auto* dialog = qobject_cast<Mivo::Components::ImplantsLibraryDialog*>(&modal);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->show();
        QApplication::processEvents();
        QSortFilterProxyModel* proxy = dialog->GetProxyModel();
        // With nothing to choose the dialog is rejected, and the count of three implants below
        // then fails.
        if (proxy->rowCount() < 1)
            return int(QDialog::Rejected);
        // The index in column 1 just names the row; the Rows flag extends the selection to the
        // whole row, and ClearAndSelect drops whatever was selected before.
        dialog->GetView()->selectionModel()->select(proxy->index(0, 1), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
        dialog->GetUseButton()->click();
        return dialog->result();
    });
    ASSERT_TRUE(panel->GetAddAction()->isEnabled());
    panel->GetAddAction()->trigger();
    // The runner is reset before the next assertion, since a failing ASSERT leaves the test at
    // once and the lambda would stay in place for later tests.
    Mivo::Components::ModalRunner::SetRunner(nullptr);
    QApplication::processEvents();
    ASSERT_EQ(scene->implants.size(), 3u);
    // This has to be an ASSERT: item(2) gives null on a shorter list and is dereferenced on the
    // next line.
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(2)->text().contains(QStringLiteral("Library 4.0 (3)")));
    Shot(window, "implantspanel_added");
    QAction* undo = window.GetAction("UndoAction");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
    QApplication::processEvents();
    EXPECT_EQ(scene->implants.size(), 2u);
    EXPECT_EQ(list->count(), 2);

    // The drill-guide tab button shows its panel; picking starts from its button.
    QAction* guideTab = window.GetSidePanelButton(MainWindow::DrillGuidePanel);
    ASSERT_NE(guideTab, nullptr);
    EXPECT_TRUE(panels->actions().contains(guideTab));
    auto* guide = qobject_cast<Mivo::Components::DrillGuideTabWidget*>(
        window.GetSidePanel(MainWindow::DrillGuidePanel));
    ASSERT_NE(guide, nullptr);
    QTest::mouseClick(window.GetTabBar()->widgetForAction(guideTab), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), guide);
    EXPECT_TRUE(scene->Panels().IsDrillGuidePanelVisible());
    ASSERT_TRUE(guide->GetPickButton()->isEnabled());
    QTest::mouseClick(guide->GetPickButton(), Qt::LeftButton);
    QApplication::processEvents();
    // The pick button puts the scene into tool mode 26, and the cancel button becomes available
    // with it.
    EXPECT_EQ(scene->GetToolMode(), 26);
    EXPECT_TRUE(guide->GetCancelButton()->isEnabled());
    Shot(window, "implantspanel_drillguide");
    // The library also outlives the test, so it is emptied from the front until the count is zero.
    while (library.GetImplantsCount())
        library.RemoveImplant(0);
}
