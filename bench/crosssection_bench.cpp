// One 256 x 256 cross-section tile of a 512 x 512 x 400 volume, as a drag along the
// panoramic curve renders it: milliseconds per tile (a drag feels anything above about
// 30 ms), thin and as a 5 mm sharpened slab. The baseline, measured in the same run, is
// scipy.ndimage.map_coordinates (order 1) sampling the same 256 x 256 points of the same
// volume; the ratio is ours over scipy's for the thin tile.
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/point.h"
#include "math/vector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

double BestMilliseconds(int runs, const std::function<void()>& work)
{
    double best = 1e12;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int w = 512, h = 512, d = 400;
    Mivo::Layers::LayerContainer volume;
    std::mt19937 random(5);
    QTemporaryDir folder;
    QFile raw(folder.filePath("volume.raw"));
    if (!raw.open(QIODevice::WriteOnly))
        return 1;
    for (int k = 0; k < d; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer(w, h, 16);
        for (uint16_t& v : layer->GetSamples())
            v = uint16_t(random() & 0x0FFF);
        raw.write(reinterpret_cast<const char*>(layer->GetSamples().data()), qint64(w) * h * 2);
    }
    raw.close();
    volume.SetVoxelSize(0.2f, 0.2f, 0.2f);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 4095;

    // An oblique slice through the middle of the volume, 0.1 mm per pixel.
    Vector u(1.0f, 0.3f, 0.0f), v(0.0f, 0.2f, 1.0f);
    u.Normalize();
    v.Normalize();
    // The volume's coordinates are centred on its middle.
    const Point centre(0.0f, 0.0f, 0.0f);
    const float pixel = 0.1f;
    const int tileSize = 256;
    Mivo::Images::PixelBuffer tile(Mivo::Images::PixelBuffer::FormatBGRA);
    if (!tile.Allocate(tileSize, tileSize))
        return 1;
    const Vector none(0, 0, 0), slab(5.0f * 0.3f, -5.0f, 0.0f);
    const double thin = BestMilliseconds(7, [&] {
        volume.RenderSlab(tile, u, v, none, none, pixel, pixel, nullptr, centre, 25.6f, 0);
    });
    const double thick = BestMilliseconds(5, [&] {
        volume.RenderSlab(tile, u, v, slab, slab, pixel, pixel, nullptr, centre, 25.6f, 3);
    });

    // The same 256 x 256 sample points in voxel coordinates (layer, row, column).
    const char* script =
        "import sys, time, numpy as np, scipy.ndimage as nd\n"
        "vol = np.fromfile(sys.argv[1], dtype='<u2').reshape(400, 512, 512).astype(np.float32)\n"
        "u = np.array([1.0, 0.3, 0.0]); u /= np.linalg.norm(u)\n"
        "v = np.array([0.0, 0.2, 1.0]); v /= np.linalg.norm(v)\n"
        "c = np.array([0.0, 0.0, 0.0])\n"
        "i = (np.arange(256) - 128) * 0.1\n"
        "X, Y = np.meshgrid(i, i)\n"
        "p = c[None, None, :] + X[..., None] * u + Y[..., None] * v\n"
        "coords = np.stack([p[..., 2] / 0.2 + 200, p[..., 1] / 0.2 + 256, p[..., 0] / 0.2 + 256])\n"
        "best = 1e9\n"
        "for _ in range(7):\n"
        "    t = time.perf_counter(); nd.map_coordinates(vol, coords, order=1); best = min(best, time.perf_counter() - t)\n"
        "print('%.6f' % (best * 1000.0))\n";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, raw.fileName()});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const double scipyMs = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble();
    std::printf("256x256 tile  thin %.2f ms  5 mm sharpened slab %.2f ms  scipy map_coordinates %.2f ms  "
                "ratio (thin / scipy) %.2f\n",
                thin, thick, scipyMs, scipyMs > 0 ? thin / scipyMs : 0.0);
    return 0;
}
