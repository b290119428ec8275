// Maximum-intensity projection of a 512 x 512 x 400 volume along each axis, against
// numpy's max(axis=...) of the same volume measured in the same run; prints the ratio.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layerfiltermipmax.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

// Writes the volume it fills to a raw file as it goes, so both sides work on the same samples.
// Python runs first and hands back three times on one line; each axis is then timed here and
// paired with its time by index. A failure on either side ends the run with 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int w = 512, h = 512, d = 400;
    Mivo::Layers::LayerContainer volume;
    std::mt19937 random(1);
    QTemporaryDir folder;
    QFile raw(folder.filePath("volume.raw"));
    if (!raw.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < d; ++i) {
        Mivo::Layers::Layer* layer = volume.AddLayer(w, h, 16);
        // The fixed seed repeats the volume from run to run; the mask keeps samples within
        // 0..4095.
        for (uint16_t& v : layer->GetSamples())
            v = uint16_t(random() & 0x0FFF);
        // One slice is 512 x 512 x 2 = 524,288 bytes, so the file holds 209,715,200.
        raw.write(reinterpret_cast<const char*>(layer->GetSamples().data()), qint64(w) * h * 2);
    }
    // Closing flushes buffered samples; without it Python could read a short file and the reshape
    // would fail.
    raw.close();

    // The shape repeats d, h and w as literals, slices first, so change both together.
    const char* script =
        "import sys, time, numpy as np\n"
        "v = np.fromfile(sys.argv[1], dtype='<u2').reshape(400, 512, 512)\n"
        "out = []\n"
        "for axis in range(3):\n"
        "    best = 1e9\n"
        "    for _ in range(3):\n"
        "        t = time.perf_counter(); v.max(axis=axis); best = min(best, time.perf_counter() - t)\n"
        "    out.append('%.6f' % best)\n"
        "print(' '.join(out))\n";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, raw.fileName()});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QStringList numpyTimes = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(' ');
    if (numpyTimes.size() != 3)
        return 1;

    for (int axis = 0; axis < 3; ++axis) {
        Mivo::Layers::LayerFilterMIPMax filter;
        filter.SetSource(&volume, axis);
        Mivo::Layers::Layer target;
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (!filter.Apply(&target))
                return 1;
            best = std::min(best, timer.nsecsElapsed() / 1e9);
        }
        const double numpySeconds = numpyTimes[axis].toDouble();
        // A ratio below 1 means the projection beat numpy; 0.00 marks a numpy time that was zero
        // or unreadable.
        std::printf("axis %d  projection %.4f s  numpy max %.4f s  ratio %.2f\n", axis, best, numpySeconds,
                    numpySeconds > 0 ? best / numpySeconds : 0.0);
    }
    return 0;
}
