// Writing the anthropometric protocol (two A4 pages at 600 dpi, drawn on the GUI thread
// while the doctor waits), against img2pdf putting the same two pages, rendered as
// pictures by pdftoppm, into a PDF in the same run. The doctor feels a wait above ~1 s.
//   bench_anthropometricprotocol [runs] [copy of the protocol]
#include "reports/anthropometricprotocol.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Takes the vector by value, so sorting leaves the caller's order alone. It needs at least one
// element; for an even count it returns the upper of the two middle values, for 10 runs the sixth
// smallest.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// True only if the program started, ended by itself within 120 seconds and returned 0. A missing
// program, a timeout, a crash and an error code all give the same false, so callers cannot tell
// them apart.
bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the QApplication, which picks its platform plugin when constructed. A
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Registers the compiled-in resources explicitly, which Qt requires when they are linked in
    // from a static library.
    Q_INIT_RESOURCE(resources);
    // At least one run, as Median reads an element. Text that is not a number gives 0 from atoi
    // and so also one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    using namespace Mivo::Components;
    ProtocolContent content;
    const float upper[12] = {10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f};
    const float lower[12] = {11.0f, 7.0f, 7.1f, 6.8f, 5.9f, 5.4f, 5.3f, 6.0f, 6.9f, 7.2f, 7.0f, 11.2f};
    for (int c = 0; c < 12; ++c) {
        content.widths.upper[c] = upper[c];
        content.widths.lower[c] = lower[c];
    }
    const float arch[12] = {95.2f, 35.0f, 44.0f, 18.0f, 30.0f, 40.0f,
                            38.0f, 27.0f, 16.0f, 42.0f, 26.0f, 86.0f};
    std::copy(arch, arch + 12, content.archSizes);
    content.patientLine = ProtocolPatientLine(QStringLiteral("Петров"), QStringLiteral("Иван"),
                                              QDate(2009, 12, 31), QDate(2021, 1, 1));

    // Removes itself with the PDF and the page pictures on return, which is why a copy to keep is
    // made separately below.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("protocol.pdf"));
    std::vector<double> times;
    // Each run writes over the same path; the last PDF is the one copied and rendered below.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!WriteProtocolPdf(pdf, content)) {
            std::fprintf(stderr, "the protocol could not be written\n");
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double protocol = Median(times);
    std::printf("protocol PDF (2 pages, 600 dpi): %.1f ms median of %d\n", protocol, runs);
    if (argc > 2) {
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        QFile::copy(pdf, QString::fromLocal8Bit(argv[2]));
    }

    const QString pages = dir.filePath(QStringLiteral("page"));
    // Rendering the pages only prepares the baseline and is not timed. A failure ends the bench
    // with 0, because the protocol's own time has been printed already.
    if (!Run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, pages})) {
        std::printf("pdftoppm missing: no baseline\n");
        return 0;
    }
    // Sorted by name to hand the pictures over in page order.
    const QStringList images =
        QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QStringList arguments;
    for (const QString& image : images)
        arguments << dir.filePath(image);
    arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("images.pdf"));
    std::vector<double> baseline;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The time includes starting the process, whereas the protocol is written inside this one.
        if (!Run(QStringLiteral("img2pdf"), arguments)) {
            std::printf("img2pdf missing: no baseline\n");
            return 0;
        }
        baseline.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double images2pdf = Median(baseline);
    std::printf("img2pdf of the same %d page pictures: %.1f ms\n", int(images.size()), images2pdf);
    std::printf("ratio protocol / img2pdf: %.2f\n", protocol / images2pdf);
    return 0;
}
