// Launch to the mapped main window: the program opening the bundled sample study against
// the smallest Qt program with one GL widget, each run as a whole process, the two
// interleaved so that a drift of the machine's load affects both alike. Both print the
// clock when their window is first exposed (the program through VELUNDA_STARTUP_PROBE).
// Run under a display: xvfb-run -a -s "-screen 0 1600x1200x24" bench_startup_window
//   bench_startup_window [RUNS] [PROGRAM] [STUDY] [MINIMAL]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

long long NowMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Milliseconds from the start of the process to its mapped window; negative on failure.
double LaunchToMapped(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    const long long start = NowMicroseconds();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "%s did not report its window: %s\n", qPrintable(program),
                     child.readAllStandardError().left(400).constData());
        child.kill();
        child.waitForFinished(5000);
        return -1.0;
    }
    long long mapped = 0;
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("mapped ");
    if (at < 0 || std::sscanf(out.constData() + at, "mapped %lld", &mapped) != 1)
        return -1.0;
    return (mapped - start) / 1000.0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc >= 2 ? std::max(3, std::atoi(argv[1])) : 15;
    const QString program = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VELUNDA_PROGRAM);
    const QString studyFile = argc >= 4 ? QString::fromLocal8Bit(argv[3])
                                        : QStringLiteral(VELUNDA_SOURCE_DIR "/samples/sample.qel");
    const QString minimal =
        argc >= 5 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral(VELUNDA_MINIMAL_PROGRAM);
    if (!QFile::exists(studyFile)) {
        std::fprintf(stderr, "no study file %s\n", qPrintable(studyFile));
        return 1;
    }

    // A home of its own: no settings, working folders or running copy of the user's
    // interfere, and the program starts as on a first start (maximized, no language asked
    // because English is the default).
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("VELUNDA_STARTUP_PROBE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!environment.contains(QStringLiteral("DISPLAY"))) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }

    // One of each first: the file cache and the working folders.
    if (LaunchToMapped(program, {studyFile}, environment) < 0 || LaunchToMapped(minimal, {}, environment) < 0)
        return 1;
    std::vector<double> ours, smallest;
    for (int i = 0; i < runs; ++i) {
        const double a = LaunchToMapped(program, {studyFile}, environment);
        const double b = LaunchToMapped(minimal, {}, environment);
        if (a < 0 || b < 0)
            return 1;
        ours.push_back(a);
        smallest.push_back(b);
    }
    std::printf("launch to mapped main window, median of %d: program with %s %.1f ms (min %.1f), "
                "minimal GL window %.1f ms (min %.1f)\n",
                runs, qPrintable(QDir(studyFile).dirName()), Median(ours),
                *std::min_element(ours.begin(), ours.end()), Median(smallest),
                *std::min_element(smallest.begin(), smallest.end()));
    std::printf("ratio program / minimal window: %.2f (goal: at most 2)\n", Median(ours) / Median(smallest));
    return 0;
}
