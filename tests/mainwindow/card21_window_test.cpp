// Card item 21 in the real main window: a new study, the card tab button, the wizard opened
// from the panel, "в норме" of the upper-lip frenulum ticked on 21.1.1 and form 3 of the
// upper arch marked on 21.3.2; saved as and reopened, both return.
// VELUNDA_SCREENSHOT_DIR, when set, receives the pages of 21.1 and 21.3.2.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russianarcpicture.h"
#include "components/dialogs/modalrunner.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "rusiancardwindow.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::ModalRunner;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Components::RussianArcPicture;
using Mivo::Studies::Study;

using namespace MainWindowTest;

// Makes two card edits in one MainWindow and checks them in the wizard's controls, in the scene's
// RusianCardData and in the card read back from a .qel file. The lambda passed to RunWizard works
// on the open wizard and hands its results out through two flags; the scene's data is examined
// once RunWizard has returned. Saving must come before opening, because the second half compares a
// freshly loaded study with the values just stored. A second wizard then shows that the loaded
// data reaches the controls again.
TEST(Card21MainWindow, NormalFrenulumAndArchFormSurviveSaveAs)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // ASSERT_* leaves the test by a plain return, so the reset sits in a destructor that runs on
    // every way out. GetDialogs() hands back a shared object, and hooks left in it would carry
    // over into the next test of the same process.
    struct HooksReset
    {
        ~HooksReset()
        {
            RusianPluginTabWidget::GetDialogs() = RusianPluginTabWidget::Dialogs();
            ModalRunner::SetRunner(nullptr);
        }
    } hooksReset;

    // Declared after hooksReset and so destroyed before it: the hooks are reset once the window is
    // gone.
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    window.UpdateActions();

    // The card tab button shows the panel.
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    // The click goes to the tool bar's widget for the action instead of calling tab->trigger(), so
    // the button itself is exercised too.
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();

    const QString shots = Shots();
    // Both start false, so a lambda that stops early still fails the checks after the wizard.
    bool normalTicked = false, formMarked = false;
    // An ASSERT inside the lambda returns from the lambda only, not from the test.
    ASSERT_TRUE(RunWizard(window, [&](RusianCardWizard& wizard) {
        wizard.resize(1366, 768);
        ShowEntry(wizard, "21.1.1");
        QCheckBox* normal = nullptr;
        // The box is found by its visible text among the children of the current page, so the
        // entry has to be shown first. With several matches the last one would be taken.
        for (QCheckBox* box : wizard.CurrentPage()->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("в норме"))
                normal = box;
        ASSERT_NE(normal, nullptr);
        // A point 5 pixels from the left edge at half height lands on the tick. The default, the
        // widget's centre, can miss a check box that is stretched wider than its text.
        QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(5, normal->height() / 2));
        normalTicked = normal->isChecked();

        // The soft tissues together, the upper-lip frenulum as just ticked.
        ShowEntry(wizard, "21.1");
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath("card21_page21_1.png"));
        // Index 3 is the "в норме" box here and the matching element of upperLipFrenulum in the
        // card. The pointer is tested first, so an absent control fails the check without a crash.
        const RusianCardWizard::Item21Controls& c = wizard.GetItem21Controls();
        EXPECT_TRUE(c.upperLip[3] && c.upperLip[3]->isChecked());

        ShowEntry(wizard, "21.3.2");
        RussianArcPicture* picture = c.archPicture;
        ASSERT_NE(picture, nullptr);
        // The picture may lie below the visible part of the page, so it is scrolled into view and
        // the events are processed before the click.
        wizard.PageArea()->ensureWidgetVisible(picture, 0, 0);
        QApplication::processEvents();
        // Box number and form number differ: a click in the centre of box 4 is expected to store 3
        // in archForms[0].
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->GetBox(4).rect.center());
        QApplication::processEvents();
        formMarked = wizard.Card()->archForms[0] == 3;
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath("card21_page21_3_2.png"));
        // The sizes and the contact of neighbouring teeth, for a look at their layout.
        for (const char* key : {"21.3.1", "21.3.3"}) {
            // Dots in the key become underscores, so "21.3.1" is saved as card21_page21_3_1.png.
            // Both pages are shown even when no pictures are wanted.
            ShowEntry(wizard, key);
            if (!shots.isEmpty())
                wizard.grab().save(QDir(shots).filePath(
                    QStringLiteral("card21_page%1.png").arg(QString::fromLatin1(key).replace('.', '_'))));
        }
    }));
    EXPECT_TRUE(normalTicked);
    EXPECT_TRUE(formMarked);
    ASSERT_NE(scene->rusianCardData, nullptr);
    EXPECT_TRUE(scene->rusianCardData->upperLipFrenulum[3]);
    EXPECT_EQ(scene->rusianCardData->archForms[0], 3);
    // Only the first arch was clicked, so the second must still hold -1, the value for no marked
    // form.
    EXPECT_EQ(scene->rusianCardData->archForms[1], -1);

    const QString saved = dir.filePath("card21.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // The study and scene are fetched anew after opening; the earlier pointers belong to the study
    // that was replaced.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    Mivo::Geometry::Geometry* back = reopened->GetActiveGeometry();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->rusianCardData, nullptr);
    EXPECT_TRUE(back->rusianCardData->upperLipFrenulum[3]);
    // An element that was never ticked guards against a load that sets every flag.
    EXPECT_FALSE(back->rusianCardData->upperLipFrenulum[0]);
    EXPECT_EQ(back->rusianCardData->archForms[0], 3);
    EXPECT_EQ(back->rusianCardData->archForms[1], -1);

    // Opened again on the reopened card, the pages show them.
    RusianCardWizard again(reopened, back->rusianCardData, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), &window);
    ShowEntry(again, "21.3.2");
    const RusianCardWizard::Item21Controls& c = again.GetItem21Controls();
    ASSERT_TRUE(c.archNoForm && c.archPicture);
    // With form 3 stored for the first arch, the "no form" box has to come up unticked.
    EXPECT_FALSE(c.archNoForm->isChecked());
    ShowEntry(again, "21.1.1");
    ASSERT_TRUE(c.upperLip[3]);
    EXPECT_TRUE(c.upperLip[3]->isChecked());
    again.reject();
    window.close();
}
