// Loading a DICOM series of 400 slices of 512 x 512 into a volume: MB/s of the loader on
// the native files against python3-pydicom reading the same files, sorting them along the
// stack and numpy stacking their pixel arrays into one volume (one Python process that loads
// on each order it reads and times each load inside Python, wall and CPU), and on their
// lossless JPEG form (dcmcjpeg +e1) against a dcmdjpeg loop over the files. Ours and the
// peer alternate round by round; the ratios are medians of the rounds' own ratios.
//   bench_volume_load [SLICES] [ROUNDS]
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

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

// One load by the loader of the series of first: wall and CPU seconds of this process, and the
// layers it made; false when the load failed.
bool LoadOnce(const QString& first, double& wall, double& cpu, size_t& layers)
{
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    loader.SetSeriesFile(first.toStdWString(), nullptr);
    QElapsedTimer timer;
    const double cpuStart = ProcessCpuSeconds();
    timer.start();
    if (!loader.Execute(&volume)) {
        std::printf("load failed: %s\n", loader.GetLastError().c_str());
        return false;
    }
    wall = double(timer.nsecsElapsed()) / 1e9;
    cpu = ProcessCpuSeconds() - cpuStart;
    layers = volume.GetLayers().size();
    return true;
}

double MedianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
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

    // The peer reads every file, sorts the slices by their position along the stack as a
    // series loader must, and stacks the pixel arrays into one volume, at each "load" it reads.
    const QString peerScript = QStringLiteral(
        "import os, sys, time\n"
        "import numpy, pydicom\n"
        "d = sys.argv[1]\n"
        "for line in sys.stdin:\n"
        "    w, c = time.perf_counter(), time.process_time()\n"
        "    files = [pydicom.dcmread(os.path.join(d, n)) for n in sorted(os.listdir(d))]\n"
        "    files.sort(key=lambda f: float(f.ImagePositionPatient[2]))\n"
        "    volume = numpy.stack([f.pixel_array for f in files])\n"
        "    w, c = time.perf_counter() - w, time.process_time() - c\n"
        "    print(w, c, volume.shape[0], flush=True)\n");
    QProcess python;
    python.start("/usr/bin/python3", {"-c", peerScript, native});
    const bool peerStarted = python.waitForStarted();
    const auto peerLoad = [&](double& wall, double& cpu, QByteArray& slicesRead) {
        python.write("load\n");
        while (!python.canReadLine())
            if (!python.waitForReadyRead(600000))
                return false;
        const QList<QByteArray> answer = python.readLine().trimmed().split(' ');
        if (answer.size() != 3)
            return false;
        wall = answer[0].toDouble();
        cpu = answer[1].toDouble();
        slicesRead = answer[2];
        return true;
    };
    const QString decodeLoop = QStringLiteral("for f in \"$1\"/*; do dcmdjpeg \"$f\" /dev/null || exit 1; done");

    size_t layers = 0, jpegLayers = 0;
    bool peerRan = peerStarted;
    QByteArray slicesRead;
    std::vector<double> oursWall, oursCpu, peerWall, peerCpu, wallRatios, cpuRatios, jpegWall, dcmtkWall,
        jpegRatios;
    for (int round = 0; round < rounds; ++round) {
        double wall = 0.0, cpu = 0.0;
        if (!LoadOnce(native + "/" + names.first(), wall, cpu, layers))
            return 1;
        oursWall.push_back(wall);
        oursCpu.push_back(cpu);
        double pw = 0.0, pc = 0.0;
        if (peerRan && peerLoad(pw, pc, slicesRead)) {
            peerWall.push_back(pw);
            peerCpu.push_back(pc);
            wallRatios.push_back(wall / pw);
            cpuRatios.push_back(cpu / pc);
        } else {
            peerRan = false;
        }
        double jw = 0.0, jc = 0.0;
        if (!LoadOnce(jpeg + "/" + names.first(), jw, jc, jpegLayers))
            return 1;
        const double dw = TimedSeconds("/bin/sh", {"-c", decodeLoop, "sh", jpeg});
        if (dw <= 0.0) {
            std::printf("the dcmdjpeg loop failed\n");
            return 1;
        }
        jpegWall.push_back(jw);
        dcmtkWall.push_back(dw);
        jpegRatios.push_back(dw / jw);
    }
    python.closeWriteChannel();
    python.waitForFinished();
    std::printf("%d paired rounds (medians)\n", rounds);
    if (peerRan) {
        const double ow = MedianOf(oursWall), pw = MedianOf(peerWall);
        std::printf("native: %zu layers, loader %.3f s wall %.3f s cpu (%.1f MB/s); pydicom + numpy %s slices "
                    "%.3f s wall %.3f s cpu (%.1f MB/s)\n",
                    layers, ow, MedianOf(oursCpu), megabytes / ow, slicesRead.constData(), pw, MedianOf(peerCpu),
                    megabytes / pw);
        const double wr = MedianOf(wallRatios), cr = MedianOf(cpuRatios);
        std::printf("RATIO dicom-series-load/pydicom-numpy wall %.2f cpu %.2f goal 2 %s\n", wr, cr,
                    wr <= 2.0 ? "met" : "MISSED");
    } else {
        const double ow = MedianOf(oursWall);
        std::printf("native: %zu layers, loader %.3f s wall %.3f s cpu (%.1f MB/s); python3 with pydicom and "
                    "numpy not available: no peer\n",
                    layers, ow, MedianOf(oursCpu), megabytes / ow);
    }
    std::printf("lossless JPEG: %zu layers, loader %.1f MB/s, dcmdjpeg loop %.1f MB/s; RATIO dcmdjpeg-loop/"
                "jpeg-series-load wall %.2f (above 1: ours faster)\n",
                jpegLayers, megabytes / MedianOf(jpegWall), megabytes / MedianOf(dcmtkWall), MedianOf(jpegRatios));
    return 0;
}
