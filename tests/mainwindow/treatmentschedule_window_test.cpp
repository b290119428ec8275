// The treatment schedule wizard over the real main window: a new schedule filled in through
// every page, taken into the open study, survives File > Save as and opening the file again,
// and the study saves to the same bytes a second time (apart from the save history and the
// checksum counter); a read-only opening of the stored schedule changes none of its bytes.
// The wizard's size follows the desktop: on Xvfb screens of 1366 x 768 and 1367 x 769 a
// child run of this program opens it over the main window.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/interview/interviewtoothpicker.h"
#include "components/interview/treatmentscheduletestsupport.h"
#include "filedialogdriver.h"
#include "interview/sectioncolors.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

using Mivo::Components::InterviewToothPicker;
using Mivo::Components::ModalRunner;
using Mivo::Components::TreatmentScheduleWizard;
using Mivo::Geometry::GeometryParameters;
using Mivo::Interview::TreatmentSchedule;
using Mivo::Studies::Study;

using namespace MainWindowTest;
namespace S = ScheduleTest;

namespace {

// Writes a fresh study to disk, so the window can load its study through the same open action a
// user would. The result of Save() is returned for the caller to assert on.
bool WriteStudy(const QString& path)
{
    Study study(true);
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

// The whole screen, so that the dialog shows over the main window.
void Shot(const QString& name)
{
    // Pictures are opt-in. With the variable unset or empty the function returns before it runs
    // any events; otherwise pending paints are handled first, so the grab shows the current page.
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(dir).filePath(name));
}

// Fills every section through the controls a user would use.
void FillIn(TreatmentScheduleWizard& wizard)
{
    QTest::keyClicks(S::Area(S::ShowSection(wizard, 1), "1. Main problem"), "Crowding <4 mm");
    // Lookups go through the page ShowSection returns, since a label such as "YES" is pressed on
    // page 2 and again on page 5.
    QWidget* page = S::ShowSection(wizard, 2);
    S::Radio(page, "YES")->click();
    QTest::keyClicks(S::Area(page, "2. Do this person need pre-treatment orthodontic?"), "Expansion");
    // The picker's signal is emitted directly, so no mouse position is needed. Tooth 17 comes
    // twice and its second click takes it out again: teeth 2, 17 and 30 should end as 1 + 0 + 1,
    // the sum of 2 the test expects. Without a picker nothing is chosen and that sum fails.
    if (auto* picker = page->findChild<InterviewToothPicker*>())
        for (int tooth : {2, 17, 17, 30})
            emit picker->clicked(static_cast<GeometryParameters::eTOOTH_MEASUREMENT>(tooth));
    QTest::keyClicks(S::Area(S::ShowSection(wizard, 3), "3. Diagnosis"), "Class II/1");

    page = S::ShowSection(wizard, 4);
    QTest::keyClicks(S::Area(page, "Treatment goal"), "Class I canines");
    // QTest types ASCII only; the Cyrillic letter comes as a paste would.
    QTextEdit* main = S::Area(page, "Treatment main description");
    QTest::keyClicks(main, "Fixed appliance ");
    main->insertPlainText(QString::fromWCharArray(L"\u0451"));
    S::Radio(page, "NeoLucent ROTH 22")->click();
    QTest::keyClicks(S::Area(page, "Visits frequency"), "6 weeks");
    S::ListUi devices(page, "Used medical devices");
    for (const char* name : {"Quad helix", "Elastics"}) {
        devices.Enter(name, "night", 12);
        S::Push(devices.box, "Add device")->click();
    }
    // No wire is entered by hand in this function. The four wires checked later, with weeks 17,
    // 18, 35 and 26, come from this one button.
    S::Push(page, "Add sequence for crowding > 4 mm")->click();
    S::ListUi treatments(page, "Additional treatments");
    treatments.Enter("Hygiene", "", 2);
    S::Push(treatments.box, "Add Treatment")->click();
    page = S::ShowSection(wizard, 5);
    S::Radio(page, "YES")->click();
    QTest::keyClicks(S::Area(page, "5. Other info"), "Allergy to nickel");
}

} // namespace

TEST(TreatmentScheduleWindowTest, EditedScheduleSurvivesSaveAndReopen)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    // A fixed date keeps the result independent of the day the test runs. It is set before any
    // wizard is built and cleared at the end of the test.
    ModalRunner::SetClock([] { return QDate(2021, 3, 1); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath("written.qel");
    ASSERT_TRUE(WriteStudy(written));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, written));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    // The count is taken before the new record goes in, so the check after reopening is for one
    // more than this and doesn't assume the study starts with none.
    const size_t before = study->treatmentSchedules.size();

    TreatmentScheduleWizard wizard(nullptr, &window, false);
    // The test server's desktop is 1600 x 1200.
    EXPECT_EQ(wizard.size(), QSize(1366, 768));
    bool driven = false;
    // exec() blocks in its own event loop, so the steps are queued beforehand and run once that
    // loop starts. The final Accept ends exec(). The flag is set just before it, which shows that
    // the script got through all its steps.
    QTimer::singleShot(0, &wizard, [&] {
        Shot("treatmentschedule_new.png");
        FillIn(wizard);
        QWidget* schedule = S::ShowSection(wizard, 4);
        // FillIn ends on page 5, so page 4 is shown again here. Pending layout work must run
        // before scrolling, or the position would be worked out from old geometry.
        QCoreApplication::processEvents();
        wizard.ScrollArea()->ensureWidgetVisible(S::Group(schedule, "Defined sequences"), 0, 0);
        Shot("treatmentschedule_schedule.png");
        S::ShowSection(wizard, 0);
        Shot("treatmentschedule_whole.png");
        driven = true;
        S::Push(&wizard, "Accept")->click();
    });
    ASSERT_EQ(wizard.exec(), QDialog::Accepted);
    ASSERT_TRUE(driven);
    TreatmentSchedule* record = wizard.TakeRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MainProblem, L"Crowding <4 mm");
    EXPECT_EQ(record->PreTreatment, 2);
    EXPECT_EQ(record->PreTreatmentTeeth[2] + record->PreTreatmentTeeth[17] + record->PreTreatmentTeeth[30],
              2);
    EXPECT_EQ(record->Brackets, 3);
    EXPECT_EQ(S::Weeks(record->Wires), std::vector<int>({17, 18, 35, 26}));
    EXPECT_EQ(S::Names(record->Devices), std::vector<std::wstring>({L"Quad helix", L"Elastics"}));
    EXPECT_EQ(record->OtherNotes, L"Allergy to nickel");
    EXPECT_EQ(record->GetOverallColor(), Mivo::Interview::CompleteSectionColor());
    // These bytes are the reference for the rest of the test: they are compared with the record
    // after reopening, after the read-only viewing, and with the chunk found in the saved file.
    const QByteArray stored = S::Chunk(*record);
    // Accepting the wizard doesn't add the record to the study; the test does that itself. Being
    // pushed last, it is expected as back() after reopening.
    study->treatmentSchedules.push_back(record);

    const QString saved = dir.filePath("saved.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // Opening a file can replace the study, so the pointer is fetched anew and the earlier one is
    // not used past this point.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->treatmentSchedules.size(), before + 1);
    TreatmentSchedule* back = reopened->treatmentSchedules.back();
    EXPECT_EQ(S::Chunk(*back), stored);

    // Read-only over the stored schedule: every page shown, every control tried.
    {
        // The inner scope destroys the viewer before the bytes are compared again, so a change
        // made while it closes would be caught too.
        TreatmentScheduleWizard viewer(back, &window, true);
        QTimer::singleShot(0, &viewer, [&] {
            for (int section : {0, 1, 2, 3, 4, 5}) {
                QWidget* page = S::ShowSection(viewer, section);
                for (QTextEdit* area : page->findChildren<QTextEdit*>())
                    QTest::keyClicks(area, "x");
                for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
                    button->click();
            }
            S::ShowSection(viewer, 4);
            Shot("treatmentschedule_readonly.png");
            S::Push(&viewer, "Cancel")->click();
        });
        EXPECT_EQ(viewer.exec(), QDialog::Rejected);
    }
    EXPECT_EQ(S::Chunk(*back), stored);

    // Saving the reopened study again gives the same bytes.
    const QString again = dir.filePath("again.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, again));
    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(saved));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(again));
    // Equal counts are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size());
    bool scheduleFound = false;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        // The content of this chunk may differ between saves, but its id and position have already
        // been checked above.
        if (a[i].id == 0x2700)
            continue;
        // The first four bytes hold a number that rises by one per save, for instance 5 in the
        // first file and 6 in the second. The rest must match. memcpy is used because the payload
        // need not be aligned for a uint32_t.
        if (a[i].id == 0xb00) {
            uint32_t ca = 0, cb = 0;
            std::memcpy(&ca, a[i].payload.constData(), 4);
            std::memcpy(&cb, b[i].payload.constData(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
        // Two files that both lacked the schedule would still match each other, so its presence is
        // checked separately. The reference carries 8 bytes ahead of the payload, which mid(8)
        // drops. A mismatch message prints ids in hex, so 7249 appears there as 1c51.
        if (a[i].id == 7249 && a[i].payload == stored.mid(8))
            scheduleFound = true;
    }
    EXPECT_TRUE(scheduleFound);
    ModalRunner::SetClock(nullptr);
    window.close();
}

// Run by the test below on an Xvfb screen of its own size.
TEST(DISABLED_TreatmentScheduleDesktopChild, OpensOverTheMainWindow)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    const QStringList expected = qEnvironmentVariable("VELUNDA_SCHEDULE_SIZE").split('x');
    // "800x600" splits into two parts. An unset variable gives a single empty part, so the test
    // stops here before expected[1] is read.
    ASSERT_EQ(expected.size(), 2);
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    TreatmentScheduleWizard wizard(nullptr, &window, false);
    wizard.show();
    // show() returns at once, unlike exec(), so the event loop is run for a while to let the
    // window settle before its size is read.
    QTest::qWait(200);
    EXPECT_EQ(wizard.size(), QSize(expected[0].toInt(), expected[1].toInt()));
    // A minimum equal to the current size means the user can't shrink the wizard below the size it
    // opened with.
    EXPECT_EQ(wizard.minimumSize(), wizard.size());
    Shot(QStringLiteral("treatmentschedule_desktop_%1.png")
             .arg(qEnvironmentVariable("VELUNDA_SCHEDULE_SCREEN")));
    wizard.reject();
    window.close();
}

TEST(TreatmentScheduleWindowTest, SizeFollowsTheDesktop)
{
    // Each child gets an X server of its own: xvfb-run -a picks a display number that a
    // server started at the same time by another test may take first.
    const QString ownDisplay = TestUtil::DataPath(QStringLiteral("../../scripts/own-display"));
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        SKIP_OR_FAIL("Xvfb is missing");
    }
    // The pair sits on the boundary: a 1366x768 screen still gets the 800x600 wizard, and one
    // pixel more each way gives 1366x768. A screen exactly as large as the bigger size is
    // therefore not enough.
    const struct
    {
        const char* screen;
        const char* size;
    } cases[] = {{"1366x768", "800x600"}, {"1367x769", "1366x768"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QProcess child;
        // Starting from the parent's environment keeps the screenshot directory, if set. The
        // screen size is part of the child's picture name, so the two runs don't overwrite each
        // other.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELUNDA_SCHEDULE_SIZE"), QString::fromLatin1(c.size));
        environment.insert(QStringLiteral("VELUNDA_SCHEDULE_SCREEN"), QString::fromLatin1(c.screen));
        environment.insert(QStringLiteral("VELUNDA_DISPLAY_SCREEN"), QStringLiteral("%1x24").arg(c.screen));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child is this same executable. The filter alone would not run a test with the
        // DISABLED_ prefix, so both flags are needed.
        child.start(ownDisplay, {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                                 QStringLiteral("--gtest_filter=DISABLED_TreatmentScheduleDesktopChild.*")});
        ASSERT_TRUE(child.waitForFinished(240000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // GoogleTest can exit with 0 when the filter matches nothing, so the output must also say
        // that one test passed.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}
