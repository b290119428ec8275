// The clinical study wizard over the real main window: filled through its navigation buttons,
// option buttons and tooth charts and accepted, its record, appended to the study's doctor
// interviews, survives File > Save as and opening the file again, and a read-only opening of
// the stored record shows it unchanged. The wizard's size follows the desktop; that is checked
// on X servers of the two sizes around the limit, started for the purpose.
#include "applicationsettings/applicationsettings.h"
#include "components/interview/doctorinterviewwizard.h"
#include "components/interview/interviewtoothpicker.h"
#include "filedialogdriver.h"
#include "interview/doctorinterview.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Mivo::Components::DoctorInterviewWizard;
using Mivo::Components::InterviewToothPicker;
using Mivo::Interview::DoctorInterview;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// The save file has to be set before Save(), which then writes there without asking for a name.
// The result is that of Save(), so the caller can stop before opening a file that was not written.
bool WriteEmptyStudy(const QString& path)
{
    Study study(true);
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

// The whole screen, as the user sees it.
void Shot(const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Runs the event loop for a moment so that pending paints reach the screen before it is
    // grabbed. Without a screenshot folder the function has already returned and costs no waiting
    // time.
    QTest::qWait(150);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(dir).filePath(name));
}

// Compares the whole text and returns the first match, or null. The callers click the result
// directly, so a renamed button ends the test program instead of giving a plain failure.
QPushButton* Button(QWidget& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Searches the active page alone, because answers such as "YES" can appear in more than one box.
// The wizard must therefore already stand on the page with that box: before that the result is
// null, and the callers use it without a check.
QRadioButton* Option(DoctorInterviewWizard& wizard, const QString& box, const QString& text)
{
    for (QGroupBox* found : wizard.ActivePage()->findChildren<QGroupBox*>())
        if (found->title() == box)
            for (QRadioButton* radio : found->findChildren<QRadioButton*>())
                if (radio->text() == text)
                    return radio;
    return nullptr;
}

// The navigation buttons in their order: previous topic, previous item, next item, next topic.
std::vector<QPushButton*> Navigation(DoctorInterviewWizard& wizard)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : wizard.findChildren<QPushButton*>())
        if (button->text().isEmpty())
            buttons.push_back(button);
    // The buttons are told apart by having no text, and their order is the one in which
    // findChildren() meets them. The test uses index 2 for the next item and 3 for the next topic,
    // so a further button without text would shift or break this; the count of four is checked
    // before use.
    return buttons;
}

} // namespace

TEST(DoctorInterviewWizardWindowTest, FilledAcceptedAndSavedWithTheStudy)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath("written.qel");
    ASSERT_TRUE(WriteEmptyStudy(written));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    // trigger() comes back with the file dialog open, and Choose() then supplies the path.
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, written));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    // The later count is compared with this one plus one, so the test does not depend on a new
    // study starting without interviews.
    const size_t before = study->doctorInterviews.size();

    // No record is passed in, so the wizard has to supply its own, which is copied out after it is
    // accepted. The last argument is false for filling in and true for the read-only view further
    // down.
    DoctorInterviewWizard wizard(nullptr, &window, false);
    // The desktop of the test server is 1600 x 1200.
    EXPECT_EQ(wizard.size(), QSize(1366, 768));
    bool driven = false;
    // exec() blocks until the dialog closes, so the steps are queued first and run inside its
    // event loop.
    QTimer::singleShot(0, &wizard, [&] {
        Shot("doctorinterview_overview.png");
        const std::vector<QPushButton*> navigation = Navigation(wizard);
        if (navigation.size() != 4) {
            ADD_FAILURE() << "navigation buttons: " << navigation.size();
            // A fatal assertion would leave just the lambda, and exec() would wait for ever. The
            // failure is recorded and the wizard rejected, which ends exec() and fails the check
            // on its result.
            wizard.reject();
            return;
        }
        // Next topic: "1. Speech".
        navigation[3]->click();
        // The label is matched character by character, so the spelling and the tab inside it must
        // stay as the wizard has them. This choice is read back below as speech == 2.
        Option(wizard, "1. Speech", "Spech i\tncorrect")->click();
        QTest::keyClicks(wizard.ActivePage()->findChild<QTextEdit*>(), "lisps");
        // Next item ten times: "11. Necessary medical treatment".
        for (int i = 0; i < 10; ++i)
            navigation[2]->click();
        Option(wizard, "11. Necessary medical treatment", "YES")->click();
        auto* chart = wizard.ActivePage()->findChild<InterviewToothPicker*>();
        // Two points on the chart, in its own coordinates, each marking a tooth. They come back as
        // entries 5 and 13 of treatmentTeeth, so a change to the chart's geometry means new points
        // here.
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(85, 255));
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(340, 258));
        QTest::keyClicks(wizard.ActivePage()->findChild<QTextEdit*>(), "caries");
        Shot("doctorinterview_treatment.png");
        // Three topics on from item 11 the wizard stands at "14. RTG", which the tree's current
        // item confirms after the dialog has closed.
        navigation[3]->click();
        navigation[3]->click();
        navigation[3]->click();
        for (QCheckBox* check : wizard.ActivePage()->findChildren<QCheckBox*>())
            if (check->text() == "Pantomogram" || check->text() == "In close")
                check->click();
        Shot("doctorinterview_rtg.png");
        // Set just before the click that closes the dialog, so it tells a complete run from one
        // that was left early.
        driven = true;
        Button(wizard, "Accept")->click();
    });
    ASSERT_EQ(wizard.exec(), QDialog::Accepted);
    ASSERT_TRUE(driven);
    EXPECT_EQ(wizard.Tree()->currentItem()->text(0), "14. RTG");

    // The list holds pointers, so it gets a heap copy that does not depend on the wizard, a local
    // object of this test.
    study->doctorInterviews.push_back(new DoctorInterview(*wizard.GetDoctorInterview()));
    const QString saved = dir.filePath("saved.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // Asked for again, since opening a file can replace the window's study and `study` may then no
    // longer be valid.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->doctorInterviews.size(), before + 1);
    DoctorInterview* stored = reopened->doctorInterviews.back();
    EXPECT_EQ(stored->speech, 2);
    EXPECT_EQ(stored->speechDescription, L"lisps");
    EXPECT_EQ(stored->treatmentNeeded, 1);
    EXPECT_EQ(stored->treatmentDescription, L"caries");
    EXPECT_EQ(stored->treatmentTeeth[5], 1);
    EXPECT_EQ(stored->treatmentTeeth[13], 1);
    EXPECT_TRUE(stored->pantomogram);
    EXPECT_TRUE(stored->tmjInClose);
    // A box that was not ticked must come back unticked, so the two flags above are not simply the
    // result of everything being set.
    EXPECT_FALSE(stored->cephalogram);

    // Viewed read-only, as the interviews panel opens a stored study.
    const DoctorInterview copy(*stored);
    {
        DoctorInterviewWizard viewer(stored, &window, true);
        QTimer::singleShot(0, &viewer, [&] {
            // Choosing an item in the tree also changes the active page, so the chart is looked up
            // after this line.
            viewer.Tree()->setCurrentItem(viewer.Items()[11]);
            auto* chart = viewer.ActivePage()->findChild<InterviewToothPicker*>();
            EXPECT_FALSE(chart->isEnabled());
            EXPECT_EQ(chart->minimumSize(), QSize(800, 380));
            // A disabled widget does not act on mouse events. The comparison of the teeth after
            // the block shows whether this click changed the record.
            QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(78, 234));
            Shot("doctorinterview_readonly.png");
            Button(viewer, "Accept")->click();
        });
        EXPECT_EQ(viewer.exec(), QDialog::Accepted);
    }
    // The viewer was given the stored record itself, so a change made through it would show here
    // against the copy taken beforehand. It has also been destroyed by now, so its clean-up is
    // covered too.
    EXPECT_EQ(stored->treatmentTeeth, copy.treatmentTeeth);
    EXPECT_EQ(stored->speechDescription, copy.speechDescription);
    EXPECT_EQ(stored->treatmentDescription, copy.treatmentDescription);
}

// Run twice in an X server of its own: 1366 x 768 must give 800 x 600, and 1367 x 769 must
// give 1366 x 768.
TEST(DoctorInterviewWizardWindowTest, SizesItselfToTheDesktop)
{
    // The variable decides which part this process plays. Empty means the parent, which starts the
    // servers; a value such as "1366x768 800x600" means a child, told the desktop it should find
    // and the wizard size it should see.
    const QByteArray expected = qgetenv("VELUNDA_DOCTOR_INTERVIEW_DESKTOP");
    if (!expected.isEmpty()) {
        // The child run, on the server started below.
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QList<QByteArray> sizes = expected.split(' ');
        ASSERT_EQ(sizes.size(), 2);
        // Confirms the desktop first, since the wizard's size means nothing on a screen of another
        // size.
        EXPECT_EQ(QString::number(screen->geometry().width()) + "x" +
                      QString::number(screen->geometry().height()),
                  QString::fromLatin1(sizes[0]));
        MainWindow window;
        window.showMaximized();
        QCoreApplication::processEvents();
        DoctorInterviewWizard wizard(nullptr, &window, false);
        QString shown;
        QTimer::singleShot(0, &wizard, [&] {
            // Gives the window manager or the toolkit time to settle the size before it is read.
            QTest::qWait(200);
            shown = QString::number(wizard.width()) + "x" + QString::number(wizard.height());
            Shot("doctorinterview_desktop_" + QString::fromLatin1(sizes[0]) + ".png");
            wizard.reject();
        });
        wizard.exec();
        // Both the minimum size and the size on screen must match, so the wizard cannot have been
        // shrunk to fit afterwards.
        EXPECT_EQ(QString::number(wizard.minimumWidth()) + "x" + QString::number(wizard.minimumHeight()),
                  QString::fromLatin1(sizes[1]));
        EXPECT_EQ(shown, QString::fromLatin1(sizes[1]));
        // Ends the child here, otherwise it would go on to start children of its own.
        return;
    }

    // Each child gets an X server of its own: xvfb-run -a picks a display number that a
    // server started at the same time by another test may take first.
    const QString ownDisplay = TestUtil::DataPath("../../scripts/own-display");
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        SKIP_OR_FAIL("Xvfb is needed");
    }
    // The two desktops lie one pixel apart in each direction: 1366 x 768 still gets the small
    // wizard, and 1367 x 769 is the first step beyond it.
    const struct
    {
        const char* screen;
        const char* wizard;
    } cases[] = {{"1366x768", "800x600"}, {"1367x769", "1366x768"}};
    for (const auto& c : cases) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELUNDA_DOCTOR_INTERVIEW_DESKTOP", QString("%1 %2").arg(c.screen, c.wizard));
        // The parent's display is taken out, so the child cannot fall back on that server and
        // measure the wrong desktop.
        environment.remove("DISPLAY");
        // For the first case this gives "1366x768x24": width, height and colour depth.
        environment.insert("VELUNDA_DISPLAY_SCREEN", QString("%1x24").arg(c.screen));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The script is given this same executable with a filter for this one test, which takes
        // the child branch because the variable is set.
        child.start(ownDisplay, {QCoreApplication::applicationFilePath(),
                                 "--gtest_filter=DoctorInterviewWizardWindowTest.SizesItselfToTheDesktop"});
        ASSERT_TRUE(child.waitForFinished(120000)) << c.screen;
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << c.screen << "\n" << output.toStdString();
        // The exit code is also 0 when a test is skipped or the filter matches nothing, so the
        // output must state that one test passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << c.screen << "\n" << output.toStdString();
    }
}
