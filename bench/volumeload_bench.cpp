// Loading a DICOM series of 400 slices of 512 x 512 into a volume: MB/s of the loader on
// the native files against a python3-pydicom dcmread + pixel_array loop over the same
// files, and on their lossless JPEG form (dcmcjpeg +e1) against a dcmdjpeg loop.
//   bench_volume_load [SLICES]
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerContainerDICOMLoader;

namespace {

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Seconds of the loader over the folder of first (best of three).
double LoadSeconds(const QString& first, size_t* layers)
{
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSeriesFile(first.toStdWString(), nullptr);
        QElapsedTimer timer;
        timer.start();
        if (!loader.Execute(&volume)) {
            std::printf("load failed: %s\n", loader.GetLastError().c_str());
            return -1.0;
        }
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        *layers = volume.GetLayers().size();
    }
    return best;
}

double TimedSeconds(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    if (!Run(program, arguments))
        return -1.0;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int slices = argc > 1 ? std::max(2, atoi(argv[1])) : 400;
    const QString script = QStringLiteral(VELUNDA_SOURCE_DIR "/tests/layers/layers_series.py");
    QTemporaryDir dir;
    const QString native = dir.filePath("native"), jpeg = dir.filePath("jpeg");
    std::printf("writing %d slices of 512 x 512...\n", slices);
    if (!Run("/usr/bin/python3", {script, "big", native, QString::number(slices), "512"}))
        return 1;
    QDir().mkpath(jpeg);
    const QStringList names = QDir(native).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (!Run("dcmcjpeg", {"+e1", native + "/" + name, jpeg + "/" + name}))
            return 1;
    const double megabytes = double(slices) * 512 * 512 * 2 / (1024.0 * 1024.0);

    size_t layers = 0;
    const double ours = LoadSeconds(native + "/" + names.first(), &layers);
    const QString loop = QStringLiteral("import pydicom, os, sys\n"
                                        "d = sys.argv[1]\n"
                                        "for n in sorted(os.listdir(d)):\n"
                                        "    pydicom.dcmread(os.path.join(d, n)).pixel_array\n");
    const double python = TimedSeconds("/usr/bin/python3", {"-c", loop, native});
    std::printf("native: %zu layers, loader %.1f MB/s, pydicom loop %.1f MB/s, ratio %.2f\n", layers,
                megabytes / ours, megabytes / python, python / ours);

    const double oursJpeg = LoadSeconds(jpeg + "/" + names.first(), &layers);
    const QString decodeLoop =
        QStringLiteral("for f in \"$1\"/*; do dcmdjpeg \"$f\" /dev/null || exit 1; done");
    const double dcmtk = TimedSeconds("/bin/sh", {"-c", decodeLoop, "sh", jpeg});
    std::printf("lossless JPEG: %zu layers, loader %.1f MB/s, dcmdjpeg loop %.1f MB/s, ratio %.2f\n", layers,
                megabytes / oursJpeg, megabytes / dcmtk, dcmtk / oursJpeg);
    return 0;
}
