// The card's teeth pages in the real main window: a generated study, the card panel's tab
// button, the card wizard opened from the panel, the anomaly tables of 21.2.3 and the tooth
// formula of 21.2.4, where tooth 16 is clicked and a Cyrillic code key typed before the wizard
// is closed; File -> Save as and open again bring the code back on tooth 16.
// VELUNDA_SCREENSHOT_DIR, when set, receives both pages.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/rusiantable.h"
#include "components/card/rusiantooth.h"
#include "components/card/russiantoothpicture.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include <gtest/gtest.h>

using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Components::RussianToothPicture;

using namespace MainWindowTest;

// Drives the tooth pages by simulated clicks and keys, then checks the same values three times: in
// the wizard, in the study's card data and in the file read back. The steps do not run in the
// order they are written: the callbacks that work the wizard and the cell menu are registered
// first and run once the later click has opened their window. Flags and values captured by
// reference carry the outcome back to the outer body. Screenshots are an extra and do not affect
// the checks.
TEST(RusianToothMainWindow, ToothFormulaCodeIsSavedWithTheStudy)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is one shared instance, so these switches are set before the window is
    // constructed.
    settings.disableUpdate = true;
    settings.showTips = false;
    // The undo history is shared by the whole process too, and steps left by an earlier test would
    // otherwise still be in it.
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QDir().mkpath(shots);

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    window.UpdateActions();

    // The side panels' dock opens with the toolbar's "Pictures" action; the card tab button
    // shows the card panel.
    QAction* pictures = window.GetAction(QStringLiteral("ViewerPictureAction"));
    ASSERT_NE(pictures, nullptr);
    // The action is triggered only while the dock is hidden; a dock that is already visible is
    // left as it is.
    if (!window.GetSidePanelDock()->isVisible())
        pictures->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<RusianPluginTabWidget*>(window.GetSidePanel(MainWindow::RussianCardPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    // The click needs the button widget that the toolbar made for the action, since the action
    // itself is not a widget and cannot receive mouse events.
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);

    bool wizardSeen = false;
    // Registered before the button is clicked. The first lambda yields null until the active modal
    // widget is a RusianCardWizard, which is also why the static_cast in the second one is sound.
    // An ASSERT in the second lambda leaves only that lambda, so the outer body checks the results
    // again from the card data.
    const ContextMenuDriver::Watch wizardWatch = ContextMenuDriver::WhenShown(
        []() { return qobject_cast<RusianCardWizard*>(QApplication::activeModalWidget()); },
        [&](QWidget* modal) {
            auto* wizard = static_cast<RusianCardWizard*>(modal);
            wizard->Tree()->setCurrentItem(wizard->EntryItem(RusianCardWizard::EntryIndex("21.2.3")));
            QApplication::processEvents();
            Mivo::Components::RusianTable* upper = wizard->UpperAnomalyTable();
            ASSERT_NE(upper, nullptr);
            ASSERT_NE(wizard->LowerAnomalyTable(), nullptr);
            // A transposition on tooth 14, chosen from the cell's menu, shows on its colour.
            bool chosen = false;
            bool menuSeen = false;
            const ContextMenuDriver::Watch menuWatch = ContextMenuDriver::WhenMenuOpens(
                [&chosen](QMenu* menu) {
                    for (QAction* action : menu->actions())
                        if (action->text() == QStringLiteral("Тр - транспозиция")) {
                            // The entry is clicked at its place in the menu, so the choice passes
                            // through the menu's own mouse handling as a user's would.
                            QTest::mouseClick(menu, Qt::LeftButton, {},
                                              menu->actionGeometry(action).center());
                            chosen = true;
                        }
                    // With no matching entry the menu is closed, so it does not stay open, and the
                    // check on chosen reports the failure.
                    if (!chosen)
                        menu->close();
                },
                &menuSeen, nullptr, true);
            // Row 3 and column 4 are the same indices under which the value is later read from
            // toothAnomalies[3][4].
            const QModelIndex cell = upper->CellModel()->index(3, 4);
            QTest::mouseClick(upper->viewport(), Qt::LeftButton, {}, upper->visualRect(cell).center());
            EXPECT_TRUE(ContextMenuDriver::WaitSeen(menuSeen)) << "no menu";
            EXPECT_TRUE(chosen);
            EXPECT_EQ(upper->CellModel()->data(cell).toString(), QStringLiteral("Тр"));
            // The table clears its selection a moment after the choice, which the picture shows.
            if (!shots.isEmpty()) {
                QTest::qWait(300);
                wizard->grab().save(QDir(shots).filePath("rusiantooth_anomalies.png"));
            }

            wizard->Tree()->setCurrentItem(wizard->EntryItem(RusianCardWizard::EntryIndex("21.2.4")));
            QApplication::processEvents();
            RussianToothPicture* chart = wizard->ToothPicture();
            ASSERT_NE(chart, nullptr);
            // ToothRect takes an index, not a tooth number, so 16 goes through ToothIndex first.
            const QRect rect = RussianToothPicture::ToothRect(RussianToothPicture::ToothIndex(16));
            QTest::mouseClick(chart, Qt::LeftButton, {}, rect.center());
            EXPECT_EQ(chart->SelectedTooth(), 16);
            // Return hands the keyboard to the tooth widget, where the Cyrillic К codes region 1.
            QTest::keyClick(chart, Qt::Key_Return);
            QWidget* tooth = wizard->ToothWidget();
            ASSERT_NE(tooth, nullptr);
            // The text is passed along with the key because QTest::keyClick derives it from the
            // key for Latin characters only. 0x041A is the Unicode code of К and serves as both.
            QTest::sendKeyEvent(QTest::Click, tooth, Qt::Key(0x041A), QString(QChar(0x041A)), Qt::NoModifier);
            chart->repaint();
            if (!shots.isEmpty())
                wizard->grab().save(QDir(shots).filePath("rusiantooth_formula.png"));
            // Escape ends the wizard; the checks below expect the entered values to be in the card
            // data afterwards.
            QTest::keyClick(wizard, Qt::Key_Escape);
        },
        &wizardSeen);
    QTest::mouseClick(panel->FillCardButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(wizardSeen);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->rusianCardData, nullptr);
    // The table shows the text Тр, while the card data holds the number 8 for it.
    EXPECT_EQ(scene->rusianCardData->toothAnomalies[3][4], 8);
    // dentalFormula is one flat array for all teeth, and FirstLabel gives the position where the
    // labels of tooth 16 start.
    const int first16 = RussianToothPicture::FirstLabel(16);
    EXPECT_EQ(scene->rusianCardData->dentalFormula[first16], QStringLiteral("К").toStdWString());

    const QString saved = dir.filePath(QStringLiteral("teeth.qel"));
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    ASSERT_TRUE(QFile::exists(saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    QApplication::processEvents();
    ASSERT_NE(window.GetStudy(), nullptr);
    // Fetched anew, because scene was taken from the study as it was before the file was opened.
    Mivo::Geometry::Geometry* reopened = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->rusianCardData, nullptr);
    EXPECT_EQ(reopened->rusianCardData->toothAnomalies[3][4], 8);
    EXPECT_EQ(reopened->rusianCardData->dentalFormula[first16], QStringLiteral("К").toStdWString());
    // Every other label must still be empty, so a code stored at a wrong or additional position
    // fails here with its index.
    for (int i = 0; i < Mivo::Studies::RusianCardData::kDentalFormulaTextCount; ++i)
        if (i != first16) {
            EXPECT_TRUE(reopened->rusianCardData->dentalFormula[i].empty()) << i;
        }
    window.close();
}
