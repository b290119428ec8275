// Start-up to the shown main window with the four catalogue libraries beside the program,
// against the same start-up without them, each in fresh processes (the libraries are
// loaded once per process, so repeating it inside one process would measure nothing).
// Run under a display: xvfb-run -a -s "-screen 0 1600x1200x24" bench_startup_catalogues
//   bench_startup_catalogues [CATALOGUE_FOLDER or ""] [RUNS]
// The folder defaults to the one the program's build puts the libraries in.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "arches/wirecatalog.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/bracketcatalog.h"
#include "brackets/motioncatalog.h"
#include "mainwindow/mainwindow.h"

// The resources live in a static library; name them so the linker keeps them.
static void InitResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

long long NowMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The program's start-up steps up to the shown window; prints the clock when it is shown.
int Child(int argc, char** argv, const QString& folder)
{
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.CreateWorkingFolders();
    QApplication application(argc, argv);
    InitResources();
    Mivo::Brackets::LoadBracketCatalog(folder);
    Mivo::Arches::LoadWireCatalog(folder);
    Mivo::Brackets::LoadMotionCatalog(folder);
    Mivo::Brackets::LoadAttachmentCatalog(folder);
    std::unique_ptr<MainWindow> window(new MainWindow());
    window->showMaximized();
    if (!QTest::qWaitForWindowExposed(window.get(), 20000))
        return 2;
    std::printf("%lld %d\n", NowMicroseconds(),
                Mivo::Brackets::GetNumberOfLibrary() + Mivo::Brackets::A_GetNumberOfLibrary());
    return 0;
}

// Milliseconds from starting the child to its shown window; negative on failure.
double RunOnce(const QString& self, const QString& folder, int& libraries)
{
    QProcess child;
    const long long start = NowMicroseconds();
    child.start(self, {QStringLiteral("--child"), folder});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1.0;
    long long shown = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %d", &shown, &libraries) != 2)
        return -1.0;
    return (shown - start) / 1000.0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return Child(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QString folder = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (folder.isEmpty())
        folder = QStringLiteral(VELUNDA_CATALOGUE_FOLDER);
    const int runs = argc >= 3 ? std::max(3, std::atoi(argv[2])) : 15;
    QTemporaryDir empty;
    std::vector<double> with, without;
    int librariesWith = 0, librariesWithout = 0;
    RunOnce(self, folder, librariesWith); // warm the file cache
    for (int i = 0; i < runs; ++i) {
        // Alternate, so that a drift of the machine's load affects both alike.
        const double a = RunOnce(self, folder, librariesWith);
        const double b = RunOnce(self, empty.path(), librariesWithout);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a start-up failed (is there a display?)\n");
            return 1;
        }
        with.push_back(a);
        without.push_back(b);
    }
    std::printf("catalogue libraries found: %d with, %d without\n", librariesWith, librariesWithout);
    std::printf("start-up to the shown window, median of %d: with the libraries %.1f ms, without %.1f ms\n",
                runs, Median(with), Median(without));
    std::printf("ratio with / without: %.3f\n", Median(with) / Median(without));
    return 0;
}
