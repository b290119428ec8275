// Composition, progress side and teardown of the main window.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "testenvironment.h"
#include "utils/log.h"
#include "utils/threadjob.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QSettings>
#include <QStackedLayout>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;

// A named namespace: the fixture carries the suite's name, which other tests of this program
// use for their shared helpers' namespace.
namespace MainWindowConstruction {

// The settings are one instance for the whole program, so a flag changed in one test is still
// changed in the next. Each test builds its own windows on top of that shared state.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        // Must be set before a window is built: a window constructed with the flag false starts
        // the updater found beside the program.
        ApplicationSettings::Instance().disableUpdate = true;
    }
};

// Company and Product together name the QSettings store that the closing test clears and then
// reads, so they must give the same pair the window saves under.
QString Company()
{
    return QString::fromStdWString(ApplicationSettings::Instance().GetCompanyName());
}

QString Product()
{
    return QString::fromStdWString(ApplicationSettings::Instance().GetApplicationKey());
}

// A job that records the thread it ran on and reports its progress.
class RecordingJob : public Mivo::Utils::ThreadJob
{
public:
    // The sink is borrowed, not owned, and has to outlive the job.
    explicit RecordingJob(Mivo::Utils::Progress* sink) : progress(sink) {}
    void DoThreadJob() override
    {
        thread = QThread::currentThread();
        // Ten steps in a range of 0 to 10 leave 10 as the last reported value, which the job test
        // reads back from the window.
        progress->SetRange(0, 10);
        for (int i = 1; i <= 10; ++i)
            progress->SetValue(i);
    }
    Mivo::Utils::Progress* progress;
    // Written on the worker and read on the GUI thread, hence atomic. Null means that the job
    // never ran.
    std::atomic<QThread*> thread{nullptr};
};

TEST_F(MainWindowTest, StacksTheNineLayoutsWithTheOneViewLayoutCurrentAndActive)
{
    // The live view count covers the whole process, so the test compares the difference and not
    // the absolute number.
    const int viewsBefore = Mivo::Components::GLWidget::GetLiveViewCount();
    MainWindow window;
    QStackedLayout* stack = window.GetCentralStack();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), MainWindow::LayoutCount);

    // Both tables are indexed by LayoutIndex, and the loops run to LayoutCount, so a new layout
    // needs an entry at its own index in each. The names only label failures; the class names are
    // compared, namespace included.
    const char* const names[] = {
        "One view",       "Four views",           "Two views",      "Six views", "Custom views",
        "Occlusion view", "Superimposition view", "Panoramic view", "DICOM view"};
    const char* const classes[] = {"Mivo::Components::OneViewWidget",
                                   "Mivo::Components::FourViewWidget",
                                   "Mivo::Components::DoubleViewWidget",
                                   "Mivo::Components::SixViewWidget",
                                   "Mivo::Components::CustomViewWidget",
                                   "Mivo::Components::OcclusionViewWidget",
                                   "Mivo::Components::SuperimpositionViewWidget",
                                   "Mivo::Components::PanoramicViewWidget",
                                   "Mivo::Components::DICOMViewWidget"};
    // Only the one view, shown at start, is built with the window; the other pages wait for
    // their layout until it is asked for.
    for (int i = 0; i < MainWindow::LayoutCount; ++i) {
        const auto index = static_cast<MainWindow::LayoutIndex>(i);
        // This loop must ask only IsLayoutBuilt and the stack itself, because GetLayoutWidget
        // would build the very page whose absence is being checked.
        EXPECT_EQ(window.IsLayoutBuilt(index), i == MainWindow::OneViewIndex) << names[i];
        EXPECT_EQ(qobject_cast<Mivo::Components::BaseViewWidget*>(stack->widget(i)) != nullptr,
                  i == MainWindow::OneViewIndex)
            << names[i];
    }
    // Has to be counted before the next loop, which builds the remaining layouts and their views.
    EXPECT_EQ(Mivo::Components::GLWidget::GetLiveViewCount() - viewsBefore, 1);
    for (int i = 0; i < MainWindow::LayoutCount; ++i) {
        // The GL layouts: their class at their index, only the one view drawing its scene.
        auto* gl = qobject_cast<Mivo::Components::BaseViewWidget*>(
            window.GetLayoutWidget(static_cast<MainWindow::LayoutIndex>(i)));
        ASSERT_NE(gl, nullptr) << names[i];
        // The page is read from the stack after GetLayoutWidget has built it, so this proves that
        // the new layout took the place of what stood at its index.
        EXPECT_EQ(stack->widget(i), gl) << names[i];
        EXPECT_STREQ(gl->metaObject()->className(), classes[i]) << i;
        EXPECT_EQ(gl->GetFocusedGLWidget()->IsSceneEnabled(), i == MainWindow::OneViewIndex) << i;
    }
    // Still the same count after all are built: a layout added instead of exchanged would shift
    // the indices behind it.
    ASSERT_EQ(stack->count(), MainWindow::LayoutCount);
    // A second call hands out the same layout.
    EXPECT_EQ(window.GetLayoutWidget(MainWindow::SixViewIndex), stack->widget(MainWindow::SixViewIndex));
    // Building the other layouts must not switch the page the user is looking at.
    EXPECT_EQ(stack->currentIndex(), MainWindow::OneViewIndex);
    EXPECT_EQ(window.GetCurrentLayout(), stack->widget(MainWindow::OneViewIndex));
    EXPECT_EQ(window.centralWidget(), stack->parentWidget());
    EXPECT_EQ(window.minimumSize(), QSize(800, 700));
    EXPECT_EQ(window.GetStudy(), nullptr);
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowTitle().startsWith(
        QString::fromStdWString(ApplicationSettings::Instance().GetApplicationName())));
}

TEST_F(MainWindowTest, ProgressDialogIsSharedAndOutlivesNoWindow)
{
    // Created on the heap so that the first window can be destroyed in the middle of the test,
    // before the second one exists.
    auto* first = new MainWindow();
    Mivo::Components::ProgressDialog* dialog = first->GetProgressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(first->GetProgressDialog(), dialog);
    EXPECT_EQ(dialog->parentWidget(), first);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog->isVisible());
    delete first; // takes its child dialog with it

    MainWindow second;
    Mivo::Components::ProgressDialog* again = second.GetProgressDialog();
    ASSERT_NE(again, nullptr);
    // The parent is checked rather than the dialog's address, since a new dialog may be allocated
    // where the deleted one was.
    EXPECT_EQ(again->parentWidget(), &second);
    again->setRange(0, 4);
    again->setValue(2);
    EXPECT_EQ(again->value(), 2);
}

TEST_F(MainWindowTest, ProgressFromTheGuiThreadReachesTheDialogAndAForeignThreadOnlyTheStoredValue)
{
    MainWindow window;
    Mivo::Components::ProgressDialog* dialog = window.GetProgressDialog();

    // On the GUI thread a blocking queued signal would wait for ever.
    window.SetRange(0, 50);
    // The GUI thread's 20 of 50 differs from the worker's 40 of 100 in both numbers, so either
    // worker call reaching the dialog would show.
    window.SetValue(20);
    EXPECT_EQ(dialog->maximum(), 50);
    EXPECT_EQ(dialog->value(), 20);

    std::atomic<bool> done{false};
    QThread* worker = QThread::create([&] {
        window.SetRange(0, 100);
        window.SetValue(40);
        done = true;
    });
    worker->start();
    // Events are handled while the worker runs, so a call relayed to the dialog would be delivered
    // and seen by the checks below. Waiting without them would also lock up if the worker's call
    // blocked on the GUI thread.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The flag is set just before the thread's function returns, so the thread may still be
    // running here, and a running QThread must not be deleted.
    worker->wait();
    delete worker;
    // The relays to the dialog exist only while one of the window's own workers runs.
    EXPECT_EQ(dialog->maximum(), 50);
    EXPECT_EQ(dialog->value(), 20);
    EXPECT_EQ(window.GetValue(), 40);
    dialog->reset();
}

TEST_F(MainWindowTest, JobsRunOnAWorkerThreadBehindTheModalDialog)
{
    MainWindow window;
    // The window is itself the progress sink, so the job's values arrive through the same SetRange
    // and SetValue as in the test above.
    RecordingJob job(&window);
    job.SetTitle(L"Working");
    window.ExecuteJob(&job);
    // ExecuteJob returns only after the job has ended, which is why its results can be read
    // straight away and the job can live on the stack.
    EXPECT_NE(job.thread.load(), nullptr);
    EXPECT_NE(job.thread.load(), QThread::currentThread());
    EXPECT_EQ(window.GetValue(), 10);
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
    EXPECT_EQ(window.GetProgressDialog()->labelText(), QStringLiteral("Working"));
}

TEST_F(MainWindowTest, WorkerErrorSlotsResetProgressAndShowTheText)
{
    MainWindow window;
    for (const char* slot : {"ThreadError", "UploadModelError", "AcceptAndUploadStrippedModelError"}) {
        window.GetProgressDialog()->setRange(0, 10);
        // Put at 3 of 10 in each round, so that the -1 read at the end, one below the minimum of
        // 0, can come only from a reset.
        window.GetProgressDialog()->setValue(3);
        // The watcher must exist before the slot is called, because the message box holds up the
        // call until it is answered.
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        // The slot is found by its name at run time; invokeMethod returns false if it was renamed
        // or removed.
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, slot, Q_ARG(QString, QStringLiteral("Disk full"))))
            << slot;
        EXPECT_TRUE(watcher.Seen()) << slot;
        EXPECT_EQ(watcher.Title(), QStringLiteral("Error")) << slot;
        EXPECT_EQ(watcher.Text(), QStringLiteral("Disk full")) << slot;
        EXPECT_EQ(window.GetProgressDialog()->value(), -1) << slot; // reset
    }
}

// Qt takes a plain function as its message handler, which cannot capture a local list, so the list
// is reached through this pointer. While it is null, messages are dropped.
QStringList* qtMessagesSeen = nullptr;

void CollectQtMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (qtMessagesSeen)
        qtMessagesSeen->push_back(text);
}

// The window's own diagnostic texts (here the toolbar icon path it writes while it builds its
// mode actions) reach the program's log handler; Qt's handler sees none of them.
TEST_F(MainWindowTest, ItsDiagnosticTextsGoToTheProgramsLogAndNotToQtsHandler)
{
    QStringList logged;
    QStringList qtMessages;
    // Both handlers are in place before the window is built and are put back before the lists they
    // write to go out of scope.
    const Mivo::Utils::LogHandler previousLog = Mivo::Utils::SetLogHandler(
        [&logged](const std::string& text) { logged << QString::fromStdString(text); });
    qtMessagesSeen = &qtMessages;
    const QtMessageHandler previousQt = qInstallMessageHandler(CollectQtMessage);
    {
        MainWindow window;
    }
    qInstallMessageHandler(previousQt);
    qtMessagesSeen = nullptr;
    Mivo::Utils::SetLogHandler(previousLog);

    const auto isIconPath = [](const QString& text) {
        return text.endsWith(QStringLiteral("scaleobject.png"));
    };
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), isIconPath)) << logged.join('|').toStdString();
    EXPECT_FALSE(std::any_of(qtMessages.begin(), qtMessages.end(), isIconPath))
        << qtMessages.join('|').toStdString();
}

TEST_F(MainWindowTest, ClosingStoresGeometryAndStateAndAResetRequestSkipsTheirRestore)
{
    {
        QSettings store(Company(), Product());
        // Values left by an earlier run would otherwise satisfy the checks below without the
        // window having saved anything.
        store.clear();
    }
    {
        MainWindow window;
        window.resize(900, 750);
        window.show();
        QCoreApplication::processEvents();
        window.close();
    }
    {
        QSettings store(Company(), Product());
        EXPECT_FALSE(store.value(QStringLiteral("geometry")).toByteArray().isEmpty());
        EXPECT_FALSE(store.value(QStringLiteral("state")).toByteArray().isEmpty());
    }

    ApplicationSettings::Instance().SetResetSoftwareGUI(true);
    MainWindow reset;
    // The request is used up by building one window, so the next start restores the layout again.
    EXPECT_FALSE(ApplicationSettings::Instance().resetSoftwareGUI);
}

TEST_F(MainWindowTest, StartupFileThatCannotBeLoadedReportsAndKeepsNoStudy)
{
    MainWindow window;
    window.OpenStartupFile(std::wstring()); // nothing to do, no message
    EXPECT_EQ(window.GetStudy(), nullptr);

    // Installed only now, before the call that raises the message box; the empty name above must
    // return without one.
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    window.OpenStartupFile((TestEnv::HomeFolder() + QStringLiteral("/missing.qel")).toStdWString());
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
    EXPECT_EQ(watcher.Text(), QStringLiteral("Error during loading model file"));
    EXPECT_EQ(window.GetStudy(), nullptr);
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
}

// A grab of the shown window is what the screen shows: its menu bar appears in it as the
// menu bar draws itself.
TEST_F(MainWindowTest, AGrabOfTheShownWindowShowsItsMenuBar)
{
    MainWindow window;
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    const QImage picture = window.grab().toImage();
    // Equal sizes also mean one image pixel per widget unit, so the rectangle taken from widget
    // coordinates below can be cut from the picture directly.
    ASSERT_EQ(picture.size(), window.size());
    QMenuBar* bar = window.menuBar();
    ASSERT_TRUE(bar->isVisible());
    // Images of different formats may compare unequal although they look the same, so the bar's
    // picture is converted first.
    const QImage alone = bar->grab().toImage().convertToFormat(picture.format());
    const QRect where(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    EXPECT_EQ(picture.copy(where), alone);
    window.close();
}

TEST_F(MainWindowTest, UpdaterStartsOnlyWhenAllowedAndPresentBesideTheProgram)
{
    const QString marker = TestEnv::HomeFolder() + QStringLiteral("/updater-ran");
    const QString updater = QCoreApplication::applicationDirPath() + QStringLiteral("/mvdmupd");
    // The updater inherits this environment variable from the test program, and the script below
    // reads from it which file to create.
    qputenv("VELUNDA_TEST_UPDATER_MARKER", QFile::encodeName(marker));
    QFile::remove(marker);
    // Polls up to 100 times 20 ms, about two seconds, and returns as soon as the marker exists. A
    // check that expects no marker takes the full time.
    auto waitForMarker = [&] {
        for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
            QThread::msleep(20);
        return QFile::exists(marker);
    };

    // Absent updater: nothing starts and nothing is reported.
    QFile::remove(updater);
    ApplicationSettings::Instance().disableUpdate = false;
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        {
            MainWindow window;
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(watcher.Seen()) << watcher.Title().toStdString();
        EXPECT_FALSE(waitForMarker());
    }

    {
        QFile script(updater);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$VELUNDA_TEST_UPDATER_MARKER\"\n");
        // Closed before any window may start it, since a file still open for writing cannot be
        // executed on Linux.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ApplicationSettings::Instance().disableUpdate = true;
    {
        MainWindow window;
    }
    // The forbidden start is tried before the allowed one, as the marker left by a real start
    // would make this check meaningless.
    EXPECT_FALSE(waitForMarker());

    ApplicationSettings::Instance().disableUpdate = false;
    {
        MainWindow window;
    }
    // The window is already destroyed here, so the started updater has to finish its work without
    // it.
    EXPECT_TRUE(waitForMarker());

    // A script left beside the program would be started by later windows that allow updates.
    QFile::remove(updater);
    QFile::remove(marker);
    ApplicationSettings::Instance().disableUpdate = true;
}

} // namespace MainWindowConstruction
