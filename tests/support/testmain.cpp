// Test main shared by every test executable: GoogleTest with a Qt application object.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "support/testutil.h"

namespace TestMain {

// Every test program gets a home folder of its own, made before any other static object, so
// that the settings (made on first use, possibly during static initialisation) and the
// documents folder never come from the user's real home nor from a test program running
// beside it: CTest starts many at once, and one that saves a setting would change what
// another reads.
struct PrivateHome
{
    PrivateHome()
    {
        // A test program started by another test keeps the environment its parent chose,
        // except the parent's shard: the child runs exactly the tests its filter names.
        if (!qEnvironmentVariableIsEmpty("VELUNDA_TEST_PRIVATE_HOME")) {
            qunsetenv("GTEST_SHARD_INDEX");
            qunsetenv("GTEST_TOTAL_SHARDS");
            return;
        }
        dir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velunda-test-home-XXXXXX")));
        // Without a folder of its own no test may run: it would write into the real account.
        if (!dir->isValid()) {
            std::fprintf(stderr, "no private home folder: %s\n", qPrintable(dir->errorString()));
            std::abort();
        }
        // The X server's cookie is looked up in the home folder unless named outright.
        const QByteArray oldHome = qgetenv("HOME");
        if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !oldHome.isEmpty() &&
            QFile::exists(QFile::decodeName(oldHome + "/.Xauthority")))
            qputenv("XAUTHORITY", oldHome + "/.Xauthority");
        const QByteArray home = QFile::encodeName(dir->path());
        qputenv("VELUNDA_TEST_PRIVATE_HOME", home);
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qunsetenv("XDG_DOCUMENTS_DIR");
        // Mesa keeps the shaders it compiled in the cache folder, which the private home's
        // reset between suites would delete under it; one folder in the build tree keeps them
        // for every test program instead.
        if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DIR"))
            qputenv("MESA_SHADER_CACHE_DIR", TestUtil::BuildTreePath("mesa-shader-cache"));
    }
    // The folder this program made, empty when it kept its parent's.
    QString Path() const { return dir ? dir->path() : QString(); }
    std::unique_ptr<QTemporaryDir> dir;
};

__attribute__((init_priority(101))) PrivateHome privateHome;

// The tests of one program run in one process (CTest starts a few shards of each program),
// yet each was written for the state a fresh process has. So each test suite starts with an
// empty private home folder and the program's process-wide state (settings, undo history,
// libraries) rebuilt from it; what the suite's own set-up then leaves in the home is kept
// aside, and every further test of the suite starts from that copy, again with that state
// rebuilt. Events and deletions a test left queued are carried
// out before the next one starts.
void EmptyFolder(const QString& path)
{
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            CopyFolder(entry.absoluteFilePath(), target);
        else
            QFile::copy(entry.absoluteFilePath(), target);
    }
}

class FreshStateListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        suiteStarted = true;
        if (firstSuite) {
            firstSuite = false;
            return;
        }
        FinishQueuedWork();
        TakeDownState();
        if (OwnsHome())
            EmptyFolder(Home());
        BuildState();
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!OwnsHome() || !snapshot.isValid())
            return;
        if (suiteStarted) {
            suiteStarted = false;
            EmptyFolder(snapshot.path());
            CopyFolder(Home(), snapshot.path());
            return;
        }
        FinishQueuedWork();
        TakeDownState();
        EmptyFolder(Home());
        CopyFolder(snapshot.path(), Home());
        BuildState();
    }

private:
    static QString Home() { return qEnvironmentVariable("VELUNDA_TEST_PRIVATE_HOME"); }
    // A test program started by another test shares its parent's home and leaves it alone.
    static bool OwnsHome() { return !Home().isEmpty() && Home() == privateHome.Path(); }
    // Carries out what the last test left queued and hides the windows it left open, which a
    // fresh process would not have: they would keep the focus and the active window.
    static void FinishQueuedWork()
    {
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                widget->hide();
        QCoreApplication::processEvents();
    }
    // The program's process-wide state, in the test programs that link it
    // (support/freshstate.cpp registers these).
    static void TakeDownState()
    {
        if (TestUtil::ProcessStateHooks().takeDown)
            TestUtil::ProcessStateHooks().takeDown();
    }
    static void BuildState()
    {
        if (TestUtil::ProcessStateHooks().build)
            TestUtil::ProcessStateHooks().build();
    }

    bool firstSuite = true;
    bool suiteStarted = false;
    QTemporaryDir snapshot{QDir::tempPath() + QStringLiteral("/velunda-test-suite-home-XXXXXX")};
};

} // namespace TestMain

#ifdef VELUNDA_TEST_GL
namespace TestMain {
const char kNeedsDisplay[] = "needs an X display (run under xvfb-run)";

// Many test programs start at once against one Xvfb server, which now and then refuses a
// connection for a moment. Qt aborts the program when its first connection fails, so wait
// until the display answers (a few seconds at most) before making the application object.
void WaitForDisplay()
{
    QLibrary x11(QStringLiteral("X11"), 6);
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(x11.resolve("XOpenDisplay"));
    const auto close = reinterpret_cast<CloseDisplay>(x11.resolve("XCloseDisplay"));
    if (!open || !close)
        return;
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (void* display = open(nullptr)) {
            close(display);
            return;
        }
        QThread::msleep(250);
    }
}
} // namespace TestMain
#endif

// Under the sanitizers: one-time allocations of Qt's platform plugins and the GL driver
// are not leaks of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           // glib's per-thread data (Qt's event dispatcher), held only from thread-local
           // storage, which the leak checker does not scan here (scripts/test: use_tls=0).
           "leak:libglib-2.0.so\n"
           "leak:libqxcb.so\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:libfontconfig.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLdispatch.so\n"
           "leak:swrast_dri.so\n"
           "leak:libxcb.so\n"
           "leak:libX11.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv)
{
#ifndef VELUNDA_TEST_GL
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY");
#endif
    // Keep tests away from the user's real documents and settings.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
#ifdef VELUNDA_TEST_GL
    // Without a display the application object cannot even be made. On a developer's
    // machine the tests are reported skipped (CTest reads the marker); under CI the
    // program fails, so that CI cannot pass by skipping what it should check.
    if (noDisplay) {
        if (TestUtil::UnderCI()) {
            std::fprintf(stderr, "[  FAILED  ] %s: missing under CI (VELUNDA_CI=1)\n", TestMain::kNeedsDisplay);
            return 1;
        }
        std::printf("[  SKIPPED ] %s\n", TestMain::kNeedsDisplay);
        return 0;
    }
    TestMain::WaitForDisplay();
#endif
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestMain::FreshStateListener);
    return RUN_ALL_TESTS();
}
