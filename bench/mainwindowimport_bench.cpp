// A jaw scan imported through the main window as the user does it: File, "Import maxilla
// STL file", the file dialog, the options dialog (centring on), OK, and the import on the
// load thread behind the progress dialog, up to the first frame of the new jaw. Against
// the minimal binary-STL reader on the same file. Every run is a child process of its own
// (its peak memory is its own); medians are printed with the machine's load. The progress
// dialog is sampled while the import runs: it must move and end at its maximum.
// Run under an X display, with HOME pointing at a scratch folder:
//   HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1600x1200x24" bench_mainwindow_import [runs] [FILE.stl]
// Without a file, scripts/make-sample-jaws writes an upper jaw of 1,000,000 triangles.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/setup/stlimportdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"

#include "minimalstlreader.h"

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Notes the value the progress dialog shows when it is hidden at the end of the work.
class HideWatcher : public QObject
{
public:
    int value = -1;
    int maximum = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            auto* dialog = static_cast<QProgressDialog*>(watched);
            value = dialog->value();
            maximum = dialog->maximum();
        }
        return false;
    }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string LoadAverage()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toStdString() : "?";
}

// One import through the window; prints "import-s first-frame-s peak-kB faces vertices
// progress-values progress-ended-at-maximum".
int WindowChild(int argc, char** argv, const QString& path)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    for (int i = 0; i < 5; ++i)
        app.processEvents();

    window.GetImportAction(MainWindow::MaxillaImport)->trigger();
    QFileDialog* files = window.GetImportFileDialog(MainWindow::MaxillaImport);
    if (!files)
        return 1;
    files->selectFile(path);
    static_cast<QDialog*>(files)->accept();
    auto* options = static_cast<Mivo::Components::STLImportDialog*>(
        window.GetImportOptionsDialog(MainWindow::MaxillaImport));
    if (!options)
        return 1;
    options->GetCenterCheckBox()->setChecked(true);

    // The progress dialog as the user sees it, sampled while the load thread runs.
    Mivo::Components::ProgressDialog* progress = window.GetProgressDialog();
    std::set<int> values;
    int last = -1, maximum = -1;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!progress->isVisible())
            return;
        last = progress->value();
        maximum = progress->maximum();
        values.insert(last);
    });
    sampler.start(5);
    HideWatcher hidden;
    progress->installEventFilter(&hidden);

    // The window's own memory (Qt, the GL contexts of every view) before the import.
    const long before = PeakKilobytes();
    QElapsedTimer timer;
    timer.start();
    // The click returns once the import has ended and the window has taken the new jaw.
    QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
    const double importSeconds = double(timer.nsecsElapsed()) / 1e9;
    sampler.stop();
    for (int i = 0; i < 5; ++i)
        app.processEvents();
    glFinish();
    const double frameSeconds = double(timer.nsecsElapsed()) / 1e9;

    Mivo::Studies::Study* study = window.GetStudy();
    const Mivo::Geometry::GeometryObject* jaw = study && study->GetActiveGeometry()
                                                    ? study->GetActiveGeometry()->GetGeometryObjectOfType(0)
                                                    : nullptr;
    if (!jaw)
        return 1;
    // The dialog ends at its maximum: seen when it is hidden, or still shown so.
    const bool ended = (hidden.maximum > 0 && hidden.value == hidden.maximum) ||
                       (progress->isVisible() && progress->value() == progress->maximum()) ||
                       (hidden.maximum < 0 && last == maximum && maximum > 0);
    std::printf("%.6f %.6f %ld %u %u %d %d %ld\n", importSeconds, frameSeconds, PeakKilobytes(),
                jaw->GetFaceCount(), jaw->GetVertexCount(), int(values.size()), ended ? 1 : 0, before);
    std::fflush(stdout);
    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}

int MinimalChild(const QString& path)
{
    std::vector<float> positions;
    std::vector<uint32_t> corners;
    QElapsedTimer timer;
    timer.start();
    if (!MinimalRead(path.toLocal8Bit().constData(), positions, corners))
        return 1;
    std::printf("%.6f 0 %ld %zu %zu 0 1 0\n", double(timer.nsecsElapsed()) / 1e9, PeakKilobytes(),
                corners.size() / 3, positions.size() / 3);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const QString path = QString::fromLocal8Bit(argv[3]);
        if (std::string(argv[2]) == "window")
            return WindowChild(argc, argv, path);
        return MinimalChild(path);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir temporary;
    QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (path.isEmpty()) {
        path = temporary.filePath("upper_1m.stl");
        QProcess generator;
        generator.start("python3", {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw",
                                    "upper", "--triangles", "1000000", "--out", path, "--quiet"});
        if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
            std::fprintf(stderr, "make-sample-jaws failed\n");
            return 1;
        }
    }

    std::printf("load before: %s\n", LoadAverage().c_str());
    std::vector<double> windowSeconds, frameSeconds, windowPeak, windowAdded, minimalSeconds, minimalPeak;
    unsigned faces = 0, vertices = 0;
    int fewestValues = 1 << 30;
    bool allEnded = true;
    for (int run = 0; run < runs; ++run) {
        for (const char* kind : {"window", "minimal"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(), {"--child", kind, path});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s run failed: %s\n", kind, child.readAllStandardError().constData());
                return 1;
            }
            const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
            const QList<QByteArray> f = lines.back().trimmed().split(' ');
            if (f.size() < 8) {
                std::fprintf(stderr, "%s run printed no result\n", kind);
                return 1;
            }
            if (std::string(kind) == "window") {
                windowSeconds.push_back(f[0].toDouble());
                frameSeconds.push_back(f[1].toDouble());
                windowPeak.push_back(f[2].toDouble() / 1024.0);
                windowAdded.push_back((f[2].toDouble() - f[7].toDouble()) / 1024.0);
                faces = f[3].toUInt();
                vertices = f[4].toUInt();
                fewestValues = std::min(fewestValues, f[5].toInt());
                allEnded = allEnded && f[6].toInt() == 1;
            } else {
                minimalSeconds.push_back(f[0].toDouble());
                minimalPeak.push_back(f[2].toDouble() / 1024.0);
            }
        }
    }
    const double t = Median(windowSeconds), tf = Median(frameSeconds), m = Median(windowPeak),
                 added = Median(windowAdded);
    const double tm = Median(minimalSeconds), mm = Median(minimalPeak);
    std::printf("jaw: %u triangles, %u vertices\n", faces, vertices);
    std::printf(
        "import through the main window: %.3f s (to the first frame %.3f s), peak %.0f MB, of which the "
        "import added %.0f MB  [median of %d]\n",
        t, tf, m, added, runs);
    std::printf("minimal reader:                 %.3f s, peak %.0f MB\n", tm, mm);
    std::printf(
        "ratio window import / minimal: time %.2f (goal <= 1.5), memory added by the import %.2f (goal <= 2; "
        "with the window's own memory %.2f)\n",
        t / tm, added / mm, m / mm);
    std::printf("progress dialog: at least %d values seen per run, ended at its maximum: %s\n", fewestValues,
                allEnded ? "yes" : "NO");
    std::printf("load after: %s\n", LoadAverage().c_str());
    return allEnded && fewestValues > 1 ? 0 : 1;
}
