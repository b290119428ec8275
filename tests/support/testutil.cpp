#include "support/testutil.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <mutex>
#include <string>

#include <limits.h>
#include <time.h>
#include <unistd.h>

namespace TestUtil {

QString DataPath(const QString& relative)
{
    return QString::fromUtf8(VELUNDA_TEST_DATA) + '/' + relative;
}

const char* BuildTreePath(const char* relative)
{
    // Read from the executable's own link, not from the application object: catalogue
    // folders are asked for during static initialisation.
    static std::mutex mutex;
    static std::map<std::string, std::string> paths;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = paths.find(relative);
    if (found != paths.end())
        return found->second.c_str();
    char exe[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path = length > 0 ? std::string(exe, size_t(length)) : std::string();
    path = path.substr(0, path.find_last_of('/'));            // .../tests
    path = path.substr(0, path.find_last_of('/')) + '/' + relative; // the build tree's folder
    return paths.emplace(relative, path).first->second.c_str();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size() && f.flush();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds)
{
    // Checked every few milliseconds, between the events: a wait costs little more than
    // the time its condition takes to come true.
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(kPollMs);
    }
    return true;
}

bool StaysTrue(const std::function<bool()>& holds, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    do {
        if (!holds())
            return false;
        QTest::qWait(10);
    } while (!deadline.hasExpired());
    return holds();
}

bool HaveProgram(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

StateHooks& ProcessStateHooks()
{
    static StateHooks hooks;
    return hooks;
}

bool UnderCI()
{
    return qEnvironmentVariable("VELUNDA_CI") == QLatin1String("1");
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

} // namespace TestUtil
