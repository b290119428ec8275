// Test main shared by every test executable: GoogleTest with a Qt application object.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "support/testutil.h"

namespace {

// Every test program gets a home folder of its own, made before any other static object, so
// that the settings (made on first use, possibly during static initialisation) and the
// documents folder never come from the user's real home nor from a test program running
// beside it: CTest starts many at once, and one that saves a setting would change what
// another reads.
struct PrivateHome
{
    PrivateHome()
    {
        // A test program started by another test keeps the environment its parent chose.
        if (!qEnvironmentVariableIsEmpty("VELUNDA_TEST_PRIVATE_HOME"))
            return;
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
    }
    std::unique_ptr<QTemporaryDir> dir;
};

__attribute__((init_priority(101))) PrivateHome privateHome;

} // namespace

#ifdef VELUNDA_TEST_GL
namespace {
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
} // namespace
#endif

// Under the sanitizers: one-time allocations of Qt's platform plugins and the GL driver
// are not leaks of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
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
            std::fprintf(stderr, "[  FAILED  ] %s: missing under CI (VELUNDA_CI=1)\n", kNeedsDisplay);
            return 1;
        }
        std::printf("[  SKIPPED ] %s\n", kNeedsDisplay);
        return 0;
    }
    WaitForDisplay();
#endif
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
