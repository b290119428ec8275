// Save and load of a study holding a CT volume of 400 slices of 512 x 512 samples, against
// Python's zlib compressing and decompressing the same slices at level 1 (the study file
// packs every slice at that level, so the ratios show what the writer and reader add).
//   bench_volume [slices] [folder]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "geometry/geometry.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

namespace {

// Width and height of each slice, also put into the Python script: one slice is 512 * 512 * 2 =
// 524288 bytes, and the script cuts the raw file at that step.
constexpr int kSide = 512;

// A smooth head-like density with some noise, so the slices pack as real CT does.
void FillSlice(Mivo::Layers::Layer& layer, int z)
{
    // The layer must already hold kSide * kSide samples, as main's AddLayer call asks for; nothing
    // here resizes the vector.
    std::vector<uint16_t>& samples = layer.GetSamples();
    // Seeding from z gives each slice its own noise, yet the same volume on every run, so timings
    // of separate runs compare the same data.
    uint32_t noise = 12345u + uint32_t(z);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // A linear congruential step that relies on unsigned wrap-around at 32 bits. The low
            // bits of such a generator repeat after short periods, so the sample takes four bits
            // from position 16 up, a value of 0 to 15.
            noise = noise * 1103515245u + 12345u;
            // Distance from the slice's centre in half widths: 0 at the centre, 1 at the middle of
            // a side, about 1.41 in the corners.
            const double r = std::hypot(x - kSide / 2.0, y - kSide / 2.0) / (kSide / 2.0);
            // Inside the disc the density stays between 200 and 1800, so with noise it is at most
            // 1815 and fits the 16-bit sample. At the centre of slice 0, r is 0 and the value 1000
            // + 800 = 1800. Outside r = 0.9 only noise remains. The z term shifts the rings
            // slightly from slice to slice.
            const double value = r < 0.9 ? 1000.0 + 800.0 * std::cos(r * 3.0 + z * 0.01) : 0.0;
            samples[size_t(y) * kSide + x] = static_cast<uint16_t>(value + ((noise >> 16) & 15));
        }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int slices = argc > 1 ? std::atoi(argv[1]) : 400;
    // The optional folder decides which disk the save and load are measured on; the X's are
    // replaced to make a unique name, and the folder goes when temporary is destroyed.
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/volumebench-XXXXXX" : QString());
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a working folder\n");
        return 1;
    }
    Mivo::Studies::Study study(true);
    for (int z = 0; z < slices; ++z) {
        Mivo::Layers::Layer* layer = study.layers.AddLayer(kSide, kSide, 12);
        if (!layer) {
            std::fprintf(stderr, "cannot allocate the volume\n");
            return 1;
        }
        FillSlice(*layer, z);
    }
    // The raw slices for Python, one file.
    const QString rawPath = temporary.filePath("slices.raw");
    {
        // The inner block closes the file, and so writes out its buffer, before Python opens it.
        QFile raw(rawPath);
        if (!raw.open(QIODevice::WriteOnly))
            return 1;
        // Slices follow each other with no header or padding, two bytes a sample, so the script
        // can find them by size alone.
        for (const Mivo::Layers::Layer* layer : study.layers.GetLayers())
            raw.write(reinterpret_cast<const char*>(layer->GetSamples().data()),
                      qint64(layer->GetSamples().size() * 2));
    }

    const QString path = temporary.filePath("volume.qel");
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    const int runs = 3;
    qint64 bestSave = -1, bestLoad = -1;
    // Each round saves the same study to the same path. The shortest time is kept, which leaves
    // out one-off costs of the first round; -1 marks that no time has been taken yet.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!study.Save()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        const qint64 elapsed = timer.nsecsElapsed();
        bestSave = bestSave < 0 || elapsed < bestSave ? elapsed : bestSave;
    }
    for (int run = 0; run < runs; ++run) {
        // A new study each round, so no layers from the round before are present. Its path and
        // scene are set before the clock starts, and its destruction falls after the time is
        // taken.
        Mivo::Studies::Study loaded(false);
        loaded.fileName = path.toStdWString();
        loaded.currentGeometry = loaded.MakeScene();
        QElapsedTimer timer;
        timer.start();
        // A load that reports success but brings back another number of slices also counts as
        // failed, so a short read cannot pass as a fast one.
        if (!loaded.LoadStudyFile(false) || int(loaded.layers.GetLayers().size()) != slices) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
        const qint64 elapsed = timer.nsecsElapsed();
        bestLoad = bestLoad < 0 || elapsed < bestLoad ? elapsed : bestLoad;
    }

    // Splitting the data and packing the input for decompress happen before any clock starts. Like
    // the study's times, c and d are the best of the same number of rounds, over all slices
    // together. The packed results are thrown away, so unlike Save this side writes no file.
    const QString script = QStringLiteral("import sys, time, zlib\n"
                                          "data = open(sys.argv[1], 'rb').read()\n"
                                          "size = %1 * %1 * 2\n"
                                          "parts = [data[i:i + size] for i in range(0, len(data), size)]\n"
                                          "packed = [zlib.compress(p, 1) for p in parts]\n"
                                          "c = d = None\n"
                                          "for _ in range(%2):\n"
                                          "    t = time.perf_counter()\n"
                                          "    for p in parts: zlib.compress(p, 1)\n"
                                          "    t = time.perf_counter() - t\n"
                                          "    c = t if c is None or t < c else c\n"
                                          "    t = time.perf_counter()\n"
                                          "    for p in packed: zlib.decompress(p)\n"
                                          "    t = time.perf_counter() - t\n"
                                          "    d = t if d is None or t < d else d\n"
                                          "print(c, d)\n")
                               .arg(kSide)
                               .arg(runs);
    QProcess python;
    python.start("python3", {"-c", script, rawPath});
    if (!python.waitForFinished(1800000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    // The script prints the two times on one line, compress first. value() gives an empty string
    // for a missing field, which turns into 0 and makes the ratio below print as 0.00 instead of
    // dividing by zero.
    const QStringList answer = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(' ');
    const double compressSeconds = answer.value(0).toDouble();
    const double decompressSeconds = answer.value(1).toDouble();
    const double saveSeconds = bestSave / 1e9, loadSeconds = bestLoad / 1e9;
    std::printf("slices             %d of %d x %d\n", slices, kSide, kSide);
    std::printf("file               %lld bytes (raw %lld bytes)\n",
                static_cast<long long>(QFileInfo(path).size()),
                static_cast<long long>(QFileInfo(rawPath).size()));
    std::printf("Study::Save        %.3f s (best of %d)\n", saveSeconds, runs);
    std::printf("python compress 1  %.3f s\n", compressSeconds);
    // Above 1 is what saving costs beyond the bare compression: 3 s against 2 s prints 1.50.
    std::printf("ratio save/zlib    %.2f\n", compressSeconds > 0 ? saveSeconds / compressSeconds : 0.0);
    std::printf("Study load         %.3f s (best of %d)\n", loadSeconds, runs);
    std::printf("python decompress  %.3f s\n", decompressSeconds);
    std::printf("ratio load/zlib    %.2f\n", decompressSeconds > 0 ? loadSeconds / decompressSeconds : 0.0);
    return 0;
}
