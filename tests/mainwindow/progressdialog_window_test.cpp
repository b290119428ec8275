// The window's one progress dialog after its worker has ended: a late report (a value that a
// relay or a watcher still delivers) must not bring it back over the window, where nothing
// would ever close it again.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "mainwindow/mainwindow.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "utils/threadjob.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ReportingJob : public Mivo::Utils::ThreadJob
{
public:
    explicit ReportingJob(MainWindow& window) : window(window) {}
    void DoThreadJob() override
    {
        window.SetRange(0, 100);
        window.SetValue(40);
        window.SetValue(86);
    }
    MainWindow& window;
};

} // namespace

TEST(ProgressDialogWindow, ALateReportAfterTheJobShowsNoDialog)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A job that ends at 86 %, as the collision check of "Brackets on wires" can.
    ReportingJob job(window);
    job.SetTitle(L"Checking collisions between teeth");
    window.ExecuteJob(&job);
    Mivo::Components::ProgressDialog* dialog = window.GetProgressDialog();
    EXPECT_FALSE(dialog->isVisible()) << "the dialog closes with its job";

    // The same values reported after the job, spread over longer than the dialog's usual
    // delay before it shows itself: it stays hidden all the time.
    QElapsedTimer clock;
    clock.start();
    dialog->setRange(0, 100);
    dialog->setValue(40);
    EXPECT_TRUE(TestUtil::StaysTrue([&]() { return !dialog->isVisible(); }, 4500));
    dialog->setValue(86);
    QApplication::processEvents();
    EXPECT_GE(clock.elapsed(), 4500);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
