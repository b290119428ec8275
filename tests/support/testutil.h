#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace TestUtil {

// Path of a file under tests/data.
QString DataPath(const QString& relative);
// Absolute path of a folder of the build tree, given relative to it (the test programs sit
// in its "tests" folder); the text lives as long as the program.
const char* BuildTreePath(const char* relative);
// Whole contents of a file, empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes bytes to a file, replacing it; false on failure.
bool WriteAll(const QString& path, const QByteArray& bytes);

// What a test program does, between two tests, to take down and build again the program's
// process-wide state around the reset of its home folder (see testmain.cpp); empty in the
// programs that do not link that state.
struct StateHooks
{
    void (*takeDown)() = nullptr;
    void (*build)() = nullptr;
};
StateHooks& ProcessStateHooks();

// True under continuous integration (VELUNDA_CI=1), where every display, tool and
// library the tests need must be present.
bool UnderCI();

// The files a generator script under scripts/ writes, made once and shared by every test
// program of the run: the script is run with the arguments, each "{out}" in them standing for
// a folder the script writes into, and what it wrote there is copied into the folder into
// (which must exist), as if the script had written it there. The files are kept in a cache
// folder (VELUNDA_GENERATED_CACHE, which the test registration sets to a folder of the build
// tree; without it a temporary folder of this process) under the SHA-256 of the script's
// bytes (and of the scripts beside it that it names) and of the arguments, so that another
// script or other arguments make them anew; a lock on the entry keeps two
// processes from making the same files at once. Only for generators whose files depend on
// nothing but their arguments (the same arguments give the same bytes). False, with the
// reason in error, when the script did not run, failed or wrote nothing.
[[nodiscard]] bool GeneratedFiles(const QString& script, const QStringList& arguments, const QString& into,
                                  QString* error = nullptr, int timeoutMs = 300000);
// The placeholder of GeneratedFiles for the folder the script writes into.
constexpr const char* kGeneratedOut = "{out}";

// True when the program can be started by its name (it is on the PATH).
bool HaveProgram(const QString& name);

// CPU time of every thread of this process so far, in milliseconds. A test that asks that a
// job ends quickly measures the job's work with it: on a loaded machine the wall clock also
// counts the waits for a core. The wall clock then only guards against a hang.
double ProcessCpuMs();

// How often the waits below look at their condition, and the modal-window drivers for a
// new window to answer: short, so that a wait ends a few milliseconds after its condition
// holds, yet long enough that the looking costs next to nothing.
constexpr int kPollMs = 5;

// Runs the event loop until done() is true; false when the time ran out first, which the
// caller reports as a failure (EXPECT_TRUE/ASSERT_TRUE): a wait never goes on silently.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done, int milliseconds);
// Runs the event loop for the whole time while holds() stays true; false as soon as it does
// not. This is the check that something does NOT happen (a second message, a late box): the
// time is the window in which it would have shown. A positive check waits with WaitUntil.
[[nodiscard]] bool StaysTrue(const std::function<bool()>& holds, int milliseconds);

// How long a test waits for a window to be shown or to become active. Mapping a window of
// several GL views can take seconds on a loaded machine with a software renderer; the wait
// ends as soon as the window is there, so a generous limit costs a passing test nothing.
constexpr int kWindowWaitMs = 60000;

} // namespace TestUtil

// Leaves the current test when something it needs (a display, a tool, a library) is
// missing: skipped on a developer's machine, failed under CI, so that CI can never pass
// by skipping what it should check. Used where GTEST_SKIP() << reason would stand.
#define SKIP_OR_FAIL(reason)                                                                                 \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                            \
    if (::TestUtil::UnderCI())                                                                               \
        GTEST_FAIL() << "missing under CI (VELUNDA_CI=1): " << (reason);                                     \
    else                                                                                                     \
        GTEST_SKIP() << (reason)
