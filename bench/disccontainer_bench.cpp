// Disc container of the sample study with 200 DICOM files: the container worker (program
// and DICOM copies, start entry, image builder) against the image builder alone over the
// same finished folder tree.
#include "mainwindow/mainwindowthreadcreatecdcontainer.h"
#include "utils/progress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Satisfies the worker's need for a progress object while doing nothing, so no display work enters
// the measured time.
class QuietProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t, int32_t) override {}
    void SetValue(int32_t) override {}
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The tree to be packed gets its own folder inside the temporary one. The series and both
    // images are placed beside it, so they are not packed by accident.
    const QString root = dir.filePath(QStringLiteral("ISO/"));
    for (const char* folder : {"software", "study", "dicoms"})
        QDir().mkpath(root + QLatin1String(folder));
    if (!QFile::copy(QStringLiteral(VELUNDA_SOURCE_DIR "/samples/sample.qel"),
                     root + QStringLiteral("study/study.mvs"))) {
        std::fprintf(stderr, "sample study missing\n");
        return 1;
    }
    const QString shared =
        QStringLiteral(VELUNDA_SOURCE_DIR "/tests/data/dicom-lossless/pylibjpeg-data/");
    const QStringList sources = {shared + QStringLiteral("RG2_JPLL.dcm"),
                                 shared + QStringLiteral("JPEGLossless_1s_1f_u_16_12.dcm"),
                                 shared + QStringLiteral("JPEGLosslessP14SV1_1s_1f_u_08_08.dcm")};
    QStringList dicoms;
    QDir().mkpath(dir.filePath(QStringLiteral("series")));
    // The three sources are used in turn, 67, 67 and 66 times. Zero padding gives the names
    // slice000.dcm to slice199.dcm, so no copy meets an existing target, which QFile::copy would
    // refuse.
    for (int i = 0; i < 200; ++i) {
        const QString target =
            dir.filePath(QStringLiteral("series/slice%1.dcm").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFile::copy(sources[i % 3], target)) {
            std::fprintf(stderr, "DICOM files missing\n");
            return 1;
        }
        dicoms << target;
    }
    qint64 dicomBytes = 0;
    for (const QString& file : dicoms)
        dicomBytes += QFileInfo(file).size();

    const QString image = dir.filePath(QStringLiteral("container.iso"));
    QuietProgress progress;
    MainWindowThreadCreateCDContainer worker(nullptr, dicoms, image, root, root + QStringLiteral("software/"),
                                             root + QStringLiteral("dicoms/"));
    // The progress object is set before the thread starts. It is declared ahead of the worker, so
    // it is destroyed after it.
    worker.SetProgress(&progress);
    QElapsedTimer timer;
    timer.start();
    worker.start();
    // start() returns at once; waiting here makes the time cover the whole run and lets the result
    // be read afterwards.
    worker.wait();
    const double containerMs = timer.nsecsElapsed() / 1e6;
    if (!worker.IsImageBuilt()) {
        std::fprintf(stderr, "container image not built (is xorriso installed?)\n");
        return 1;
    }

    const QString baseline = dir.filePath(QStringLiteral("baseline.iso"));
    timer.restart();
    // Runs after the worker, on the tree the worker has completed, so the order of the two
    // measurements cannot be swapped. The call blocks until the builder ends and returns its exit
    // code.
    const int exit =
        QProcess::execute(MainWindowThreadCreateCDContainer::GetBuilderProgram(),
                          MainWindowThreadCreateCDContainer::GetBuilderArguments(baseline, root));
    const double builderMs = timer.nsecsElapsed() / 1e6;
    if (exit != 0)
        return 1;
    std::printf("disc container: study %lld bytes + 200 DICOM files (%lld bytes), image %lld bytes\n",
                static_cast<long long>(QFileInfo(root + QStringLiteral("study/study.mvs")).size()),
                static_cast<long long>(dicomBytes), static_cast<long long>(QFileInfo(image).size()));
    std::printf("container worker   %9.1f ms\n", containerMs);
    std::printf("xorriso alone      %9.1f ms\n", builderMs);
    // Worker time over builder time: 3000 ms against 2000 ms prints 1.50, so the part above 1 is
    // what the copying and the start entry add.
    std::printf("ratio              %9.2f\n", containerMs / builderMs);
    return 0;
}
