// Card items 21.4 to 29 in the real main window: a new study, the card tab button, the wizard
// opened from the panel, a finding of the occlusion, a diagnosis code on page 25 and two marks
// of the diary on page 29; saved as and reopened, all return.
// VELUNDA_SCREENSHOT_DIR, when set, receives the pages of 21.4, 22, 23, 25, 27 and 29.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russianjurnalpicture.h"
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
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::ModalRunner;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Components::RussianJurnalPicture;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// Where the user clicks to tick a group's title.
QPoint TitleTick(QGroupBox* box)
{
    // The option is filled by hand because QGroupBox::initStyleOption is protected. The result is
    // in the box's own coordinates, which is what QTest::mouseClick expects.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    // The style lays out tick and label together, so both are named here along with the frame; the
    // title set above also counts, as its width shifts a centred or right-aligned tick.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    return box->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box)
        .center();
}

} // namespace

// Fills three distant pages in one wizard session and applies one check lambda twice, to the
// scene's card after the wizard closes and to the card loaded from the saved file. Using the same
// lambda keeps both expectations equal. A last wizard on the loaded card covers the way from data
// back to controls.
TEST(CardClosingMainWindow, OcclusionDiagnosisAndDiarySurviveSaveAs)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Restores the shared dialog hooks and the modal runner even when an ASSERT ends the test
    // early.
    struct HooksReset
    {
        ~HooksReset()
        {
            RusianPluginTabWidget::GetDialogs() = RusianPluginTabWidget::Dialogs();
            ModalRunner::SetRunner(nullptr);
        }
    } hooksReset;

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

    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();

    const QString shots = Shots();
    // Does nothing when Shots() is empty, so the callers need no test of their own.
    const auto shoot = [&](RusianCardWizard& wizard, const char* name) {
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath(QString::fromLatin1(name)));
    };
    // Stays -1 if the lambda stops before its last line, which the comparison with 16 then
    // reports.
    int codeShown = -1;
    ASSERT_TRUE(RunWizard(window, [&](RusianCardWizard& wizard) {
        wizard.resize(1366, 768);
        // The occlusion: the cross-bite section ticked by its title, palato-occlusion on the right.
        ShowEntry(wizard, "21.4");
        // The reference is taken once and used for the later pages as well. Its pointers are
        // tested after ShowEntry has shown the page they belong to.
        const RusianCardWizard::ClosingControls& c = wizard.GetClosingControls();
        QGroupBox* crossbite = nullptr;
        // The title is compared exactly, including the space at its end; without that space no box
        // would match.
        for (QGroupBox* box : wizard.CurrentPage()->findChildren<QGroupBox*>())
            if (box->title() == QStringLiteral("21.4.3.2. Боковой отдел зубных рядов "))
                crossbite = box;
        ASSERT_NE(crossbite, nullptr);
        wizard.PageArea()->ensureWidgetVisible(crossbite, 0, 0);
        QApplication::processEvents();
        // The title has to be ticked first: a checkable QGroupBox keeps its children disabled
        // while it is unticked, and a disabled check box ignores the click that follows.
        QTest::mouseClick(crossbite, Qt::LeftButton, {}, TitleTick(crossbite));
        QApplication::processEvents();
        ASSERT_TRUE(c.crossbiteRight[0]);
        QTest::mouseClick(c.crossbiteRight[0], Qt::LeftButton, {},
                          QPoint(5, c.crossbiteRight[0]->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(crossbite->isChecked());
        EXPECT_TRUE(c.crossbiteRight[0]->isChecked());
        shoot(wizard, "cardclosing_page21_4.png");

        ShowEntry(wizard, "25");
        ASSERT_TRUE(c.diagnosisCode);
        // findText returns -1 for an unknown text, which would clear the selection; the code
        // checks after the wizard would then fail.
        c.diagnosisCode->setCurrentIndex(
            c.diagnosisCode->findText(QStringLiteral("K07.3 Аномалии положения зубов")));
        QApplication::processEvents();
        shoot(wizard, "cardclosing_page25.png");

        ShowEntry(wizard, "29");
        RussianJurnalPicture* journal = c.journal;
        ASSERT_NE(journal, nullptr);
        wizard.PageArea()->ensureWidgetVisible(journal, 0, 0);
        QApplication::processEvents();
        // Box() is static and gives rectangles in the picture's coordinates, so the same numbers
        // serve however far the page is scrolled.
        QTest::mouseClick(journal, Qt::LeftButton, {}, RussianJurnalPicture::Box(1).center());
        QTest::mouseClick(journal, Qt::LeftButton, {}, RussianJurnalPicture::Box(25).center());
        QApplication::processEvents();
        shoot(wizard, "cardclosing_page29.png");
        for (const char* key : {"22", "23", "27"}) {
            ShowEntry(wizard, key);
            // The temporary string lives until the end of the whole call, so c_str() stays valid
            // inside shoot. Key "22" gives cardclosing_page22.png.
            shoot(wizard, (std::string("cardclosing_page") + key + ".png").c_str());
        }
        // Returns to page 25 after other pages were shown, so the index read next proves that the
        // choice survives leaving the page.
        ShowEntry(wizard, "25");
        codeShown = c.diagnosisCode ? c.diagnosisCode->currentIndex() : -1;
    }));
    // The position in the combo box is also the number kept in diagnosisCode. Reordering the list
    // would give saved cards another diagnosis.
    EXPECT_EQ(codeShown, 16);
    ASSERT_NE(scene->rusianCardData, nullptr);
    const auto check = [](const Mivo::Studies::RusianCardData& card) {
        EXPECT_EQ(card.diagnosisCode, 16);
        // JournalFlag turns a box number of the picture into a position in diary; the box number
        // itself is not used as the index.
        EXPECT_TRUE(card.diary[Mivo::Studies::RusianCardData::JournalFlag(1)]);
        EXPECT_TRUE(card.diary[Mivo::Studies::RusianCardData::JournalFlag(25)]);
        // Counting over the whole diary shows that the two clicks set exactly two marks, so
        // neither of them touched a neighbour.
        int marks = 0;
        for (bool mark : card.diary)
            marks += mark ? 1 : 0;
        EXPECT_EQ(marks, 2);
        // The enumerators start one above the array index, hence the -1. The section and its
        // right-hand finding have separate flags, and both must be stored.
        EXPECT_TRUE(card.occlusion[Mivo::Studies::RusianCardOcclusion::Crossbite - 1].flag);
        EXPECT_TRUE(card.occlusion[Mivo::Studies::RusianCardOcclusion::CrossbiteRight - 1].flag);
    };
    // Runs before the saved file is opened, while the scene pointer still belongs to the window's
    // current study.
    check(*scene->rusianCardData);

    const QString saved = dir.filePath("cardclosing.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // Opening replaced the study, so study and scene are not used from here on.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    Mivo::Geometry::Geometry* back = reopened->GetActiveGeometry();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->rusianCardData, nullptr);
    check(*back->rusianCardData);

    // Opened again on the reopened card, the pages show them.
    RusianCardWizard again(reopened, back->rusianCardData, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), &window);
    ShowEntry(again, "25");
    const RusianCardWizard::ClosingControls& c = again.GetClosingControls();
    ASSERT_TRUE(c.diagnosisCode);
    // Comparing the text and not the index shows that the loaded number still leads to the entry
    // chosen at first.
    EXPECT_EQ(c.diagnosisCode->currentText(), QStringLiteral("K07.3 Аномалии положения зубов"));
    // Goes straight to the subsection by its own key, where the first session opened "21.4" and
    // scrolled to it.
    ShowEntry(again, "21.4.3.2");
    ASSERT_TRUE(c.crossbiteRight[0]);
    EXPECT_TRUE(c.crossbiteRight[0]->isChecked());
    // The second wizard only displays the card, so it is dismissed with reject, before its parent
    // window closes.
    again.reject();
    window.close();
}
