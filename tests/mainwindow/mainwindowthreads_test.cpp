// Jobs, loads and saves run on worker threads behind the one progress dialog: what the
// dialog shows of a worker's reports, when the runner returns, the relays that exist
// only during a run, the GL context hand-over, and a worker that cannot start.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanfixtures.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadprogressjob.h"
#include "mainwindow/mainwindowthreadworker.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"
#include "testenvironment.h"
#include "utils/threadjob.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGLContext>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/testutil.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ProgressDialog;

namespace {

// Exposes how many receivers the window's relay signals have.
class ProbeWindow : public MainWindow
{
public:
    int ValueRelays() const { return receivers(SIGNAL(SetProgressDialogValue(int))); }
    int RangeRelays() const { return receivers(SIGNAL(SetProgressDialogRange(int, int))); }
};

class FunctionJob : public Mivo::Utils::ThreadJob
{
public:
    explicit FunctionJob(std::function<void()> work) : work(std::move(work)) {}
    void DoThreadJob() override
    {
        thread = QThread::currentThread();
        ran = true;
        work();
    }
    std::function<void()> work;
    std::atomic<QThread*> thread{nullptr};
    std::atomic<bool> ran{false};
};

// A view whose frame can be kept in the back buffer to be read.
class FrameView : public Mivo::Components::GLWidget
{
public:
    FrameView() : GLWidget(nullptr, nullptr, 0, 1.0f, 0) {}
    using QGLWidget::setAutoBufferSwap;
};

class WorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
    }
};

} // namespace

TEST_F(WorkerTest, DialogShowsTheWorkersRangeAndValuesAndTheRunnerWaitsForTheThread)
{
    ProbeWindow window;
    ProgressDialog* dialog = window.GetProgressDialog();
    QProgressBar* bar = dialog->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);

    // What the dialog shows after each report, read on the GUI thread when the worker's
    // blocking report has been applied.
    std::vector<int> shown;
    std::vector<int> stored;
    int relaysDuringRun = 0;
    std::atomic<bool> finishedLate{false};
    FunctionJob job([&] {
        relaysDuringRun = window.ValueRelays() + window.RangeRelays();
        auto report = [&](int value) {
            window.SetValue(value);
            shown.push_back(bar->value());
            stored.push_back(window.GetValue());
        };
        window.SetRange(10, 50);
        shown.push_back(bar->value());
        stored.push_back(window.GetValue());
        report(30);
        report(20); // below the stored value: the bar moves back, the stored value stays
        report(70); // above the maximum: logged and not stored; the dialog ignores it too
        report(50); // the maximum closes the dialog before the thread has ended
        QThread::msleep(150);
        finishedLate = true;
    });
    job.SetTitle(L"Counting");
    window.ExecuteJob(&job);

    EXPECT_TRUE(finishedLate.load()); // ExecuteJob returned only after the thread ended
    EXPECT_NE(job.thread.load(), QThread::currentThread());
    EXPECT_EQ(relaysDuringRun, 2);
    EXPECT_EQ(window.ValueRelays() + window.RangeRelays(), 0);
    EXPECT_EQ(shown, (std::vector<int>{10, 30, 20, 20, 9})); // a reset bar shows minimum - 1
    EXPECT_EQ(stored, (std::vector<int>{10, 30, 30, 30, 50}));
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Counting"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window.findChildren<MainWindowThreadProgressJob*>().isEmpty());
}

// A worker reporting far more often than the bar can show (an import reports every
// thousand triangles) waits for the dialog only at visible steps; going back and both ends
// still reach it at once, and the stored value follows every report.
TEST_F(WorkerTest, DenseReportsReachTheDialogAtVisibleStepsAndAtTheEnds)
{
    ProbeWindow window;
    ProgressDialog* dialog = window.GetProgressDialog();
    QProgressBar* bar = dialog->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<int> shown;
    int storedAtEnd = -1, shownAfterBack = -1, shownAtStart = -1;
    FunctionJob job([&] {
        window.SetRange(0, 100000);
        shownAtStart = bar->value();
        for (int v = 1; v < 100000; ++v) {
            window.SetValue(v);
            if (shown.empty() || shown.back() != bar->value())
                shown.push_back(bar->value());
        }
        storedAtEnd = window.GetValue();
        window.SetValue(500); // back: shown at once
        shownAfterBack = bar->value();
        window.SetValue(100000);
    });
    job.SetTitle(L"Dense");
    window.ExecuteJob(&job);
    EXPECT_EQ(shownAtStart, 0);
    EXPECT_EQ(storedAtEnd, 99999);
    EXPECT_EQ(shownAfterBack, 500);
    // 200 visible steps of 500, not 100,000 waits for the GUI thread.
    EXPECT_GE(shown.size(), 150u);
    EXPECT_LE(shown.size(), 210u);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], 500) << i;
    EXPECT_FALSE(dialog->isVisible()); // the maximum closed it
}

TEST_F(WorkerTest, SuccessiveJobsEachGetTheirOwnThreadAndAnEmptyTitleClearsTheLabel)
{
    MainWindow window;
    std::vector<QThread*> seen;
    for (const wchar_t* title : {L"First", L""}) {
        QThread* during = nullptr;
        FunctionJob job([&] {
            during = QThread::currentThread();
            window.SetRange(0, 1);
            window.SetValue(1);
        });
        job.SetTitle(title);
        window.ExecuteJob(&job);
        EXPECT_TRUE(job.ran.load());
        EXPECT_EQ(window.GetProgressDialog()->labelText(), QString::fromWCharArray(title));
        EXPECT_TRUE(window.findChildren<MainWindowThreadProgressJob*>().isEmpty());
        seen.push_back(during);
    }
    EXPECT_NE(seen[0], QThread::currentThread());
    EXPECT_NE(seen[1], QThread::currentThread());
}

TEST_F(WorkerTest, AJobThatNeverReportsStillEndsTheModalRun)
{
    MainWindow window;
    FunctionJob job([] { QThread::msleep(50); });
    job.SetTitle(L"Silent");
    window.ExecuteJob(&job);
    EXPECT_TRUE(job.ran.load());
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
}

TEST_F(WorkerTest, AWorkerThatCannotStartIsAFailureAndRunsNothing)
{
    MainWindow window;
    window.SetWorkerStackSize(1); // refused by the system: the thread never starts
    FunctionJob job([] {});
    job.SetTitle(L"Never");
    window.ExecuteJob(&job);
    EXPECT_FALSE(job.ran.load());
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
    EXPECT_TRUE(window.findChildren<MainWindowThreadProgressJob*>().isEmpty());
    EXPECT_EQ(MainWindowThreadWorker::PendingHandOverPermits(), 0);
}

TEST_F(WorkerTest, ProgressReportsOnTheGuiThreadSetTheDialogDirectly)
{
    ProbeWindow window;
    ProgressDialog* dialog = window.GetProgressDialog();
    window.SetRange(10, 50);
    EXPECT_EQ(window.GetValue(), 10);
    EXPECT_EQ(dialog->minimum(), 10);
    EXPECT_EQ(dialog->maximum(), 50);
    EXPECT_EQ(dialog->value(), 10);
    window.SetValue(30);
    window.SetValue(20);
    EXPECT_EQ(window.GetValue(), 30);
    EXPECT_EQ(dialog->value(), 20);
    // No relay is connected outside a worker's run.
    EXPECT_EQ(window.ValueRelays() + window.RangeRelays(), 0);
    dialog->reset();
}

TEST_F(WorkerTest, YesNoQuestionRepliesTrueOnlyForYes)
{
    MainWindow window;
    QSignalSpy replies(&window, &MainWindow::UserYesNoResponse);
    struct Case
    {
        std::function<void(QWidget*)> answer;
        bool expected;
    } cases[] = {
        {[](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); }, true},
        {[](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); }, false},
        {[](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); }, false}, // closed without a button
    };
    for (const Case& c : cases) {
        ModalWatcher watcher(c.answer);
        window.OnUserAskYesNoQuestion(QStringLiteral("Overwrite the file?"));
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Question"));
        EXPECT_EQ(watcher.Text(), QStringLiteral("Overwrite the file?"));
        ASSERT_FALSE(replies.isEmpty());
        EXPECT_EQ(replies.takeFirst().at(0).toBool(), c.expected);
    }
}

TEST_F(WorkerTest, TextQuestionIsAskedAgainWhileEmptyAndCancelRepliesEmpty)
{
    MainWindow window;
    QSignalSpy replies(&window, &MainWindow::UserTextRespone);

    // Three empty confirmations, then a name.
    int shows = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++shows;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Question"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Folder name?"));
        EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Normal);
        EXPECT_TRUE(dialog->textValue().isEmpty());
        if (shows == 4)
            dialog->setTextValue(QStringLiteral("scans"));
        dialog->accept();
    });
    timer.start(20);
    window.OnUserAskTextQuestion(QStringLiteral("Folder name?"));
    EXPECT_EQ(shows, 4);
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(replies.takeFirst().at(0).toString(), QStringLiteral("scans"));

    QObject::disconnect(&timer, nullptr, nullptr, nullptr);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    window.OnUserAskTextQuestion(QStringLiteral("Folder name?"));
    ASSERT_EQ(replies.count(), 1);
    EXPECT_TRUE(replies.takeFirst().at(0).toString().isEmpty());
}

#ifdef VELUNDA_TEST_GL
TEST_F(WorkerTest, TheLastPaintedViewsContextBelongsToTheJobAndComesBackAfterwards)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        SKIP_OR_FAIL("needs a real OpenGL context (run under Xvfb)");
    }
    MainWindow window;
    auto* view = new Mivo::Components::GLWidget(&window, nullptr, 0, 1.0f, 0);
    view->resize(64, 64);
    view->show();
    QCoreApplication::processEvents();
    view->makeCurrent();
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    gl->SetContextWidget(view);
    QOpenGLContext* context = view->context()->contextHandle();
    ASSERT_NE(context, nullptr);

    std::atomic<bool> heldDuring{false}, drawingOffDuring{false}, contextOnWorker{false};
    FunctionJob job([&] {
        heldDuring = MainWindow::IsGLContextHeldByJob();
        drawingOffDuring = !gl->IsOpenGLUpdatesEnabled();
        contextOnWorker = context->thread() == QThread::currentThread();
    });
    job.SetTitle(L"Textures");
    window.ExecuteJob(&job);

    EXPECT_TRUE(heldDuring.load());
    EXPECT_TRUE(drawingOffDuring.load());
    EXPECT_TRUE(contextOnWorker.load());
    EXPECT_FALSE(MainWindow::IsGLContextHeldByJob());
    EXPECT_TRUE(gl->IsOpenGLUpdatesEnabled());
    EXPECT_EQ(context->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(QOpenGLContext::currentContext(), context);
    gl->SetContextWidget(nullptr);
    delete view;
}
#endif

#ifdef VELUNDA_TEST_GL
// A worker that the system refuses to start (a stack of one byte) must leave the GL
// context with the GUI thread: were it moved to the thread that never ran, no view could
// paint again for the rest of the session. Both runs that hand the context over, a job
// and a save, are tried.
TEST_F(WorkerTest, AWorkerThatCannotStartLeavesTheContextAndTheViewStillPaints)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        SKIP_OR_FAIL("needs a real OpenGL context (run under Xvfb)");
    }
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const Mivo::Geometry::ColorRGBA savedBackground = settings.colors[0];
    settings.colors[0] = Mivo::Geometry::ColorRGBA(0.0f, 0.5f, 1.0f, 1.0f);

    MainWindow window;
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    study->activeGeometryIndex = 0;
    window.SetStudy(study, false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A window of its own, so that it is really shown.
    std::unique_ptr<FrameView> view(new FrameView);
    view->resize(64, 64);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), TestUtil::kWindowWaitMs));
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    QOpenGLContext* context = view->context()->contextHandle();
    ASSERT_NE(context, nullptr);

    const struct
    {
        const char* name;
        std::function<void()> run;
    } runs[] = {
        {"job",
         [&] {
             FunctionJob job([] {});
             job.SetTitle(L"Never");
             window.ExecuteJob(&job);
             EXPECT_FALSE(job.ran.load());
         }},
        {"save", [&] { EXPECT_FALSE(window.SaveStudyToFile(dir.filePath("never.qel").toStdWString())); }},
    };
    window.SetWorkerStackSize(1);
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        view->makeCurrent();
        gl->SetContextWidget(view.get());
        r.run();
        // Checked before anything makes the context current: Qt aborts on a context
        // that belongs to another thread.
        ASSERT_EQ(context->thread(), QCoreApplication::instance()->thread());
        EXPECT_FALSE(MainWindow::IsGLContextHeldByJob());
        EXPECT_TRUE(gl->IsOpenGLUpdatesEnabled());

        // The view paints: one frame into the back buffer, read before any swap.
        view->setAutoBufferSwap(false);
        view->updateGL();
        const QImage frame = view->grabFrameBuffer();
        view->setAutoBufferSwap(true);
        ASSERT_FALSE(frame.isNull());
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        EXPECT_EQ(centre.red(), 0);
        EXPECT_NEAR(centre.green(), 128, 1);
        EXPECT_EQ(centre.blue(), 255);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("never.qel")));
    gl->SetContextWidget(nullptr);
    view.reset();
    settings.colors[0] = savedBackground;
}
#endif

#ifdef VELUNDA_TEST_GL
// Every kind of worker takes the hand-over permit that the runner gives it. A worker that
// took none (the disc image's once did) left its permit to the next one, which then ran
// before the runner had handed it the GL context: that job could end first, the context
// was moved to a thread that had already ended, and no view could draw again. Disc images
// with a save are each followed by jobs that report where the context is at their start;
// no permit may be left over after any run.
TEST_F(WorkerTest, DiscImagesThenJobsEachFindTheContextHandedOverAndGiveItBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        SKIP_OR_FAIL("needs a real OpenGL context (run under Xvfb)");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xorriso")).isEmpty()) {
        SKIP_OR_FAIL("xorriso is not installed");
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const Mivo::Geometry::ColorRGBA savedBackground = settings.colors[0];
    settings.colors[0] = Mivo::Geometry::ColorRGBA(0.0f, 0.5f, 1.0f, 1.0f);

    MainWindow window;
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    study->activeGeometryIndex = 0;
    window.SetStudy(study, false);
    QAction* create = window.CreateCDContainerAction;
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<FrameView> view(new FrameView);
    view->resize(64, 64);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), TestUtil::kWindowWaitMs));
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    QOpenGLContext* context = view->context()->contextHandle();
    ASSERT_NE(context, nullptr);
    QThread* const guiThread = QCoreApplication::instance()->thread();

    const int images = 3;
    const int jobsPerImage = 40;
    int early = 0;
    for (int round = 0; round < images; ++round) {
        SCOPED_TRACE(round);
        view->makeCurrent();
        gl->SetContextWidget(view.get());
        const QString image = dir.filePath(QStringLiteral("disc%1.iso").arg(round));
        create->trigger();
        ASSERT_TRUE(MainWindowTest::Choose(window, image));
        ASSERT_TRUE(QFileInfo(image).isFile());
        ASSERT_EQ(context->thread(), guiThread);
        ASSERT_EQ(MainWindowThreadWorker::PendingHandOverPermits(), 0) << "after the disc image";
        for (int j = 0; j < jobsPerImage; ++j) {
            std::atomic<bool> contextOnWorker{false};
            FunctionJob job([&] { contextOnWorker = context->thread() == QThread::currentThread(); });
            job.SetTitle(L"After the disc");
            window.ExecuteJob(&job);
            ASSERT_TRUE(job.ran.load());
            if (!contextOnWorker.load())
                ++early;
            // Checked before anything makes the context current: Qt aborts on a context
            // that belongs to another thread.
            ASSERT_EQ(context->thread(), guiThread) << "job " << j;
            ASSERT_EQ(MainWindowThreadWorker::PendingHandOverPermits(), 0) << "job " << j;
        }
    }
    EXPECT_EQ(early, 0) << "jobs that ran before the context was handed to them";

    // The view still draws: one frame into the back buffer, read before any swap.
    view->makeCurrent();
    view->setAutoBufferSwap(false);
    view->updateGL();
    const QImage frame = view->grabFrameBuffer();
    view->setAutoBufferSwap(true);
    ASSERT_FALSE(frame.isNull());
    const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    EXPECT_EQ(centre.red(), 0);
    EXPECT_NEAR(centre.green(), 128, 1);
    EXPECT_EQ(centre.blue(), 255);
    gl->SetContextWidget(nullptr);
    view.reset();
    settings.colors[0] = savedBackground;
}
#endif

#ifdef VELUNDA_TEST_GL
// The worker gives back the context it was handed, not the one of whatever view counts as
// current when it ends: the GUI thread goes on handling events during the run, and a view
// rebuilt or painted meanwhile (a layout change, a study's notifications) becomes the
// current view. A worker that looked the context up at its end left the one it held on a
// thread that had ended, and its view could never draw again.
TEST_F(WorkerTest, AJobGivesBackTheContextItWasHandedWhenAnotherViewBecameCurrentMeanwhile)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        SKIP_OR_FAIL("needs a real OpenGL context (run under Xvfb)");
    }
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const Mivo::Geometry::ColorRGBA savedBackground = settings.colors[0];
    settings.colors[0] = Mivo::Geometry::ColorRGBA(0.0f, 0.5f, 1.0f, 1.0f);
    MainWindow window;
    std::unique_ptr<FrameView> first(new FrameView), second(new FrameView);
    for (FrameView* view : {first.get(), second.get()}) {
        view->resize(64, 64);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view, TestUtil::kWindowWaitMs));
    }
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    QOpenGLContext* handed = first->context()->contextHandle();
    QOpenGLContext* other = second->context()->contextHandle();
    ASSERT_NE(handed, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(handed, other);
    QThread* const guiThread = QCoreApplication::instance()->thread();
    first->makeCurrent();
    gl->SetContextWidget(first.get());

    std::atomic<bool> handedOnWorker{false};
    FunctionJob job([&] {
        handedOnWorker = handed->thread() == QThread::currentThread();
        QMetaObject::invokeMethod(
            &window, [&] { gl->SetContextWidget(second.get()); }, Qt::BlockingQueuedConnection);
    });
    job.SetTitle(L"Rebuilt views");
    window.ExecuteJob(&job);
    ASSERT_TRUE(job.ran.load());
    EXPECT_TRUE(handedOnWorker.load());
    // Checked before anything makes a context current: Qt aborts on a context that belongs
    // to another thread.
    ASSERT_EQ(handed->thread(), guiThread);
    EXPECT_EQ(other->thread(), guiThread);
    EXPECT_FALSE(MainWindow::IsGLContextHeldByJob());
    EXPECT_TRUE(gl->IsOpenGLUpdatesEnabled());

    // The view whose context went to the worker still draws.
    first->makeCurrent();
    first->setAutoBufferSwap(false);
    first->updateGL();
    const QImage frame = first->grabFrameBuffer();
    first->setAutoBufferSwap(true);
    ASSERT_FALSE(frame.isNull());
    const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    EXPECT_EQ(centre.red(), 0);
    EXPECT_NEAR(centre.green(), 128, 1);
    EXPECT_EQ(centre.blue(), 255);
    gl->SetContextWidget(nullptr);
    first.reset();
    second.reset();
    settings.colors[0] = savedBackground;
}
#endif

#ifdef VELUNDA_TEST_GL
namespace {

// In the scene's orientation (each triangle of the fixture wound the other way round), as
// the importer leaves a mesh.
Mivo::Geometry::GeometryObject* AddBoxObject(Mivo::Geometry::Geometry& scene, const MeshBooleanFixtures::Mesh& mesh,
                                             int32_t code)
{
    auto* object = new Mivo::Geometry::GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        object->GetFaces()[i].a = mesh.triangles[i][2];
        object->GetFaces()[i].b = mesh.triangles[i][1];
        object->GetFaces()[i].c = mesh.triangles[i][0];
    }
    object->CalculateNormals();
    object->SetType(code);
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

} // namespace

// Tools > Merge lower objects runs the merger behind the progress dialog like every job: the
// views' context is with the worker and no view draws while the teeth go through the
// set-up steps; afterwards the context and the drawing are back and every step has its
// merged jaw. The merger used to run on a thread of its own beside the hand-over, with the
// drawing switched off and on again by itself.
TEST_F(WorkerTest, MergingTheTeethForTheSetupHoldsTheContextLikeAJobAndGivesItBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        SKIP_OR_FAIL("needs a real OpenGL context (run under Xvfb)");
    }
    using Mivo::Math::DoublePoint;
    Mivo::History::HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    study->activeGeometryIndex = 0;
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // A lower base slab with six teeth standing in it, and three set-up steps that lift
    // the teeth by 0.1 mm more each.
    AddBoxObject(scene, MeshBooleanFixtures::Box(DoublePoint(0, 0, 0), DoublePoint(19, 2, 1), 2), 0x10700);
    std::vector<Mivo::Geometry::GeometryObject*> teeth;
    for (int k = 0; k < 6; ++k)
        teeth.push_back(AddBoxObject(
            scene, MeshBooleanFixtures::Box(DoublePoint(1 + 3 * k, 0.5, 0.5), DoublePoint(2 + 3 * k, 1.5, 2.5), 2),
            0x12900 + 0x100 * (k % 8)));
    scene.CreateInitialMatrices(nullptr);
    uint32_t steps[3] = {2, scene.CreateNamedMatrix(L"Step 2", nullptr), scene.CreateNamedMatrix(L"Step 3", nullptr)};
    for (int s = 0; s < 3; ++s) {
        Mivo::Math::Matrix lift;
        lift.Translate(0.0f, 0.0f, 0.1f * float(s + 1));
        for (Mivo::Geometry::GeometryObject* tooth : teeth)
            tooth->SetNamedMatrix(steps[s], lift, nullptr);
    }
    window.SetStudy(study, false);
    QApplication::processEvents();
    const size_t before = scene.GetGeometryObjects().size();

    // The window's views have drawn the study: the one that drew last holds the context.
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gl->GetContextWidget() != nullptr; }, TestUtil::kWindowWaitMs));
    QThread* const guiThread = QCoreApplication::instance()->thread();
    auto viewContext = [gl]() -> QOpenGLContext* {
        QGLWidget* view = gl->GetContextWidget();
        return view && view->context() ? view->context()->contextHandle() : nullptr;
    };

    // What the GUI thread sees while the dialog is up, sampled by a timer of its own.
    int samples = 0, heldSamples = 0, movedSamples = 0, drawingSamples = 0;
    QOpenGLContext* context = nullptr;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!window.GetProgressDialog()->isVisible())
            return;
        ++samples;
        context = viewContext();
        heldSamples += MainWindow::IsGLContextHeldByJob() ? 1 : 0;
        movedSamples += context && context->thread() != guiThread ? 1 : 0;
        drawingSamples += gl->IsOpenGLUpdatesEnabled() ? 1 : 0;
    });
    sampler.start(0);
    ModalWatcher errors(ModalWatcher::AcceptMessageBox());
    QAction* merge = window.GetAction(QStringLiteral("MergeLowerObjectsAction"));
    ASSERT_NE(merge, nullptr);
    window.UpdateActions();
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.GetGeometryObjects().size() >= before + 3 || errors.Seen(); },
                                120000));
    sampler.stop();
    EXPECT_FALSE(errors.Seen()) << errors.Text().toStdString();

    // The dialog is still up for the queued reports once the worker has ended and given
    // the context back; until then the worker has it.
    EXPECT_GT(samples, 0);
    EXPECT_EQ(heldSamples, samples);
    EXPECT_GT(movedSamples, 0);
    EXPECT_EQ(drawingSamples, 0);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->thread(), guiThread);
    EXPECT_EQ(viewContext(), context);
    EXPECT_FALSE(MainWindow::IsGLContextHeldByJob());
    EXPECT_TRUE(gl->IsOpenGLUpdatesEnabled());
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
    ASSERT_EQ(scene.GetGeometryObjects().size(), before + 3);
    for (int s = 0; s < 3; ++s) {
        Mivo::Geometry::GeometryObject* merged = scene.GetGeometryObjects()[before + size_t(s)];
        EXPECT_EQ(merged->GetType(), 0x13100 + s) << s;
        EXPECT_TRUE(merged->CheckMeshEdges(false)) << s;
    }
    // The live placements are put back: the teeth stand where they stood.
    for (Mivo::Geometry::GeometryObject* tooth : teeth) {
        Mivo::Math::Matrix live;
        tooth->GetCurrentMatrix(live);
        EXPECT_EQ(live.Data()[14], 0.0) << tooth->GetType();
    }
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
#endif
