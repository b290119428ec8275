// The card pages in the real main window: a new study with two pictures made by ImageMagick,
// the card tab button, the wizard opened from the panel, the names typed on page 2 and the
// front photograph picked on 20.1; saved as and reopened, the names and the photograph return
// and the wizard's title line shows the names.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "components/dialogs/modalrunner.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "rusiancardwindow.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::ModalRunner;
using Mivo::Components::PictureListView;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// Types text as key presses carrying it; QTest's own typing takes Latin letters only.
void TypeText(QWidget* widget, const QString& text)
{
    // Each QChar goes out as its own press and release. The key code stays Qt::Key_unknown, so the
    // letter reaches the field only through the event's text. The Cyrillic letters used here each
    // fit in one QChar, so one pair of events makes one letter.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

TEST(RusianCardPagesMainWindow, NamesAndFrontPhotoSurviveSaveAs)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    // The history is one instance for the whole process, so steps left by an earlier test would
    // otherwise still be in it.
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The hooks are static and outlive the test, while a failed ASSERT returns from the middle of
    // it. Resetting them in a destructor covers that exit too.
    struct HooksReset
    {
        ~HooksReset()
        {
            RusianPluginTabWidget::GetDialogs() = RusianPluginTabWidget::Dialogs();
            ModalRunner::SetRunner(nullptr);
        }
    } hooksReset;

    // Two pictures from ImageMagick: a blue 64 x 48 and a red 50 x 80.
    const QString blue = dir.filePath("blue.png"), red = dir.filePath("red.png");
    // QProcess::execute gives a negative result when the program cannot be started or crashes, so
    // a machine without convert fails here and not later at the picture loading.
    ASSERT_EQ(QProcess::execute("convert", {"-size", "64x48", "xc:blue", blue}), 0);
    ASSERT_EQ(QProcess::execute("convert", {"-size", "50x80", "xc:red", red}), 0);

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // The order matters: blue gets index 0 and red index 1, and the pick dialog is answered by
    // index. The differing sizes later tell which of the two was taken.
    for (const QString& path : {blue, red}) {
        auto* picture = new Mivo::Images::InternalImage(-1);
        ASSERT_TRUE(picture->LoadFromFile(path.toStdWString(), L"Face", L""));
        scene->internalImages.push_back(picture);
    }
    // The pictures were pushed straight into the scene, past the window's own actions, so the
    // refresh is asked for by hand.
    window.UpdateActions();

    // The card tab button shows the panel.
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();

    // The pick dialog is answered with the second picture; the wizard itself runs as usual.
    int picks = 0;
    // The wizard has to run its real modal loop, because RunWizard's timer looks for it as the
    // active modal widget. Any other dialog is never executed: it is counted, gets index 1
    // selected if it holds a picture list, and reports Accepted at once.
    ModalRunner::SetRunner([&](QDialog& dialog) {
        if (qobject_cast<RusianCardWizard*>(&dialog))
            return dialog.exec();
        ++picks;
        if (auto* view = dialog.findChild<PictureListView*>())
            view->Select(1, false);
        return int(QDialog::Accepted);
    });
    const QString shots = Shots();
    bool photoShown = false;
    // A true result means only that the wizard came up. An ASSERT failing inside these steps
    // leaves just the lambda; RunWizard still sends Esc, and the test goes on with photoShown
    // false.
    ASSERT_TRUE(RunWizard(window, [&](RusianCardWizard& wizard) {
        ShowEntry(wizard, "2");
        QWidget* page = wizard.CurrentPage();
        ASSERT_NE(page, nullptr);
        auto* last = page->findChild<QLineEdit*>(QStringLiteral("lastName"));
        auto* first = page->findChild<QLineEdit*>(QStringLiteral("firstName"));
        auto* patronymic = page->findChild<QLineEdit*>(QStringLiteral("patronymic"));
        ASSERT_TRUE(last && first && patronymic);
        // Typed text is added to what a field already holds, so old content would spoil the exact
        // names checked below. The patronymic is not cleared and therefore has to start out empty.
        last->clear();
        first->clear();
        TypeText(last, QStringLiteral("Смирнова"));
        TypeText(first, QStringLiteral("Анна"));
        TypeText(patronymic, QStringLiteral("Олеговна"));
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath("rusiancardpages_page2.png"));
        ShowEntry(wizard, "17");
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath("rusiancardpages_page17.png"));
        EXPECT_TRUE(wizard.windowTitle().endsWith(QStringLiteral("Смирнова Анна Олеговна")));
        ShowEntry(wizard, "20.1");
        QPushButton* pick = nullptr;
        // The button is found by its visible caption, so a changed caption ends in the null check
        // below.
        for (QPushButton* button : wizard.CurrentPage()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Pick photo from model pictures"))
                pick = button;
        ASSERT_NE(pick, nullptr);
        QTest::mouseClick(pick, Qt::LeftButton);
        QApplication::processEvents();
        // 50 x 80 is the red picture at its full size; the blue one would give 64 x 48, and a
        // scaled copy would fail as well.
        photoShown = wizard.Card()->frontPhotograph.size() == QSize(50, 80);
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath("rusiancardpages_page20_1.png"));
    }));
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(photoShown);
    // The wizard was closed with Esc, yet the typed names are expected in the scene's card:
    // keeping them must not depend on the dialog being accepted.
    ASSERT_NE(scene->rusianCardData, nullptr);
    EXPECT_EQ(scene->rusianCardData->lastName, L"Смирнова");

    const QString saved = dir.filePath("card.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // From here everything is read through the study the window holds after opening, not through
    // the earlier study and scene pointers.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    Mivo::Geometry::Geometry* back = reopened->GetActiveGeometry();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->rusianCardData, nullptr);
    EXPECT_EQ(back->rusianCardData->lastName, L"Смирнова");
    EXPECT_EQ(back->rusianCardData->firstName, L"Анна");
    EXPECT_EQ(back->rusianCardData->patronymic, L"Олеговна");
    // The size is asserted first so that pixel (5, 5) is known to lie inside the image.
    ASSERT_EQ(back->rusianCardData->frontPhotograph.size(), QSize(50, 80));
    // Lossy storage may shift pure red (255, 0, 0) a little, so red from 241 and blue up to 15
    // pass. The blue picture would fail both limits.
    EXPECT_GT(back->rusianCardData->frontPhotograph.pixelColor(5, 5).red(), 240); // kept as JPEG
    EXPECT_LT(back->rusianCardData->frontPhotograph.pixelColor(5, 5).blue(), 16);

    // Opened again on the reopened card, the title line and page 20.1 show them.
    RusianCardWizard again(reopened, back->rusianCardData, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), &window);
    // The title is read straight after construction, before any entry is selected, so the names
    // can come only from the card passed in.
    EXPECT_TRUE(again.windowTitle().endsWith(QStringLiteral("Смирнова Анна Олеговна")))
        << again.windowTitle().toStdString();
    ShowEntry(again, "20.1");
    // A default QSize is -1 x -1, so the comparison fails when no picture widget on the page holds
    // the photograph.
    QSize shownPhoto;
    for (auto* view : again.CurrentPage()->findChildren<Mivo::Components::PictureWidget*>())
        if (view->GetSourceImage().size() == QSize(50, 80))
            shownPhoto = view->GetSourceImage().size();
    EXPECT_EQ(shownPhoto, QSize(50, 80));
    // This wizard was never executed, so it is ended by hand. It has the window as parent but
    // lives on the stack; being declared later it is destroyed first, and the window does not
    // delete it a second time.
    again.reject();
    window.close();
}

} // namespace
