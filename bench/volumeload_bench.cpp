// Loading a DICOM series of 400 slices of 512 x 512 into a volume: MB/s of the loader on
// the native files against python3-pydicom reading the same files and numpy stacking their
// pixel arrays into one volume (timed inside Python, wall and CPU; skipped when either is
// missing), and on their lossless JPEG form (dcmcjpeg +e1) against a dcmdjpeg loop.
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
#include <ctime>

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

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds of the loader over the folder of first (best of three); cpu: the process's CPU
// seconds of that run.
double LoadSeconds(const QString& first, size_t* layers, double* cpu = nullptr)
{
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSeriesFile(first.toStdWString(), nullptr);
        QElapsedTimer timer;
        const double cpuStart = ProcessCpuSeconds();
        timer.start();
        if (!loader.Execute(&volume)) {
            std::printf("load failed: %s\n", loader.GetLastError().c_str());
            return -1.0;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (seconds < best && cpu)
            *cpu = ProcessCpuSeconds() - cpuStart;
        best = std::min(best, seconds);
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
    double oursCpu = 0.0;
    const double ours = LoadSeconds(native + "/" + names.first(), &layers, &oursCpu);
    // The peer reads every file, sorts the slices by their position along the stack as a
    // series loader must, and stacks the pixel arrays into one volume; best of three.
    const QString peer = QStringLiteral(
        "import os, sys, time\n"
        "import numpy, pydicom\n"
        "d = sys.argv[1]\n"
        "best = None\n"
        "for run in range(3):\n"
        "    w, c = time.perf_counter(), time.process_time()\n"
        "    files = [pydicom.dcmread(os.path.join(d, n)) for n in sorted(os.listdir(d))]\n"
        "    files.sort(key=lambda f: float(f.ImagePositionPatient[2]))\n"
        "    volume = numpy.stack([f.pixel_array for f in files])\n"
        "    w, c = time.perf_counter() - w, time.process_time() - c\n"
        "    if best is None or w < best[0]:\n"
        "        best = (w, c, volume.shape[0])\n"
        "print(best[0], best[1], best[2])\n");
    QProcess python;
    python.start("/usr/bin/python3", {"-c", peer, native});
    const bool peerRan = python.waitForFinished(-1) && python.exitStatus() == QProcess::NormalExit &&
                         python.exitCode() == 0;
    const QStringList peerOut = QString::fromLocal8Bit(python.readAllStandardOutput()).split(' ');
    if (peerRan && peerOut.size() == 3 && ours > 0.0) {
        const double peerWall = peerOut[0].toDouble(), peerCpu = peerOut[1].toDouble();
        std::printf("native: %zu layers, loader %.3f s wall %.3f s cpu (%.1f MB/s); pydicom + numpy %s slices "
                    "%.3f s wall %.3f s cpu (%.1f MB/s)\n",
                    layers, ours, oursCpu, megabytes / ours, qPrintable(peerOut[2].trimmed()), peerWall, peerCpu,
                    megabytes / peerWall);
        std::printf("RATIO dicom-series-load/pydicom-numpy wall %.2f cpu %.2f goal 2 %s\n", ours / peerWall,
                    oursCpu / peerCpu, ours / peerWall <= 2.0 ? "met" : "MISSED");
    } else {
        std::printf("native: %zu layers, loader %.3f s wall %.3f s cpu (%.1f MB/s); python3 with pydicom and "
                    "numpy not available: no peer\n",
                    layers, ours, oursCpu, megabytes / ours);
    }

    const double oursJpeg = LoadSeconds(jpeg + "/" + names.first(), &layers);
    const QString decodeLoop =
        QStringLiteral("for f in \"$1\"/*; do dcmdjpeg \"$f\" /dev/null || exit 1; done");
    const double dcmtk = TimedSeconds("/bin/sh", {"-c", decodeLoop, "sh", jpeg});
    std::printf("lossless JPEG: %zu layers, loader %.1f MB/s, dcmdjpeg loop %.1f MB/s, ratio %.2f\n", layers,
                megabytes / oursJpeg, megabytes / dcmtk, dcmtk / oursJpeg);
    return 0;
}
