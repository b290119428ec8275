// Saves a study holding two generated jaws of about 300,000 triangles each and compares
// the time with Python's zlib compressing the same mesh payloads at level 1 (the save
// compresses at that level too, so the ratio shows what the writer adds around zlib).
// Saves and compressions alternate; their medians are compared.
//   bench_study_save [triangles per jaw] [folder]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"
#include "utils/parallelparts.h"

using Mivo::Geometry::GeometryObject;

namespace {

// A wavy height field of about the given number of triangles, two per cell.
GeometryObject* BuildJaw(Mivo::Geometry::Geometry* scene, int code, uint32_t triangles, float lift)
{
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    const uint32_t columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0));
    const uint32_t rows = (triangles / 2 + columns - 1) / columns;
    if (!object->CreateVertices((columns + 1) * (rows + 1)) || !object->CreateFaces(2 * columns * rows)) {
        delete object;
        return nullptr;
    }
    auto* v = object->GetVertices();
    for (uint32_t r = 0; r <= rows; ++r)
        for (uint32_t c = 0; c <= columns; ++c)
            v[r * (columns + 1) + c].position =
                Mivo::Math::Point(c * 0.05f, r * 0.05f, lift + std::sin(c * 0.01f) * std::cos(r * 0.013f));
    auto* f = object->GetFaces();
    uint32_t k = 0;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < columns; ++c) {
            const uint32_t i = r * (columns + 1) + c;
            f[k].a = i, f[k].b = i + 1, f[k].c = i + columns + 2, f[k].flags = 1, ++k;
            f[k].a = i, f[k].b = i + columns + 2, f[k].c = i + columns + 1, f[k].flags = 1, ++k;
        }
    return object;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 300000u;
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/savebench-XXXXXX" : QString());
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a working folder\n");
        return 1;
    }
    Mivo::Studies::Study study(false);
    auto scene = study.CreateGeometry();
    GeometryObject* upper = BuildJaw(scene.get(), 0x700, triangles, 0.0f);
    GeometryObject* lower = BuildJaw(scene.get(), 0x10700, triangles, -10.0f);
    if (!upper || !lower) {
        std::fprintf(stderr, "cannot allocate the jaws\n");
        return 1;
    }
    scene->AppendGeometryObject(upper);
    scene->AppendGeometryObject(lower);

    const QString path = temporary.filePath("jaws.qel");
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    // One save first: its file gives the walker the mesh payloads for Python (and the first
    // save also makes the model's digest, which later ones do not).
    if (!study.Save()) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    // The same payloads, inflated from the file by the independent walker, compressed by
    // Python's zlib at level 1.
    const QString walker = QStringLiteral(VELUNDA_SOURCE_DIR "/tests/studies/studyfile_walk.py");
    QProcess walk;
    walk.start("python3", {walker, "--dump-mesh", temporary.path(), path});
    if (!walk.waitForFinished(600000) || walk.exitCode() != 0) {
        std::fprintf(stderr, "walker failed: %s\n", walk.readAllStandardError().constData());
        return 1;
    }
    // One Python process for all rounds, told by a line on its input when to compress: a
    // fork of the bench between saves would leave every page of the bench write-protected
    // and charge the next save with copy-on-write faults the program itself never meets.
    const QString script = QStringLiteral("import sys, time, zlib\n"
                                          "blobs = [open(p, 'rb').read() for p in sys.argv[1:]]\n"
                                          "for b in blobs: zlib.compress(b, 1)\n"
                                          "for line in sys.stdin:\n"
                                          "    t = time.perf_counter()\n"
                                          "    c = time.process_time()\n"
                                          "    for b in blobs: zlib.compress(b, 1)\n"
                                          "    t = time.perf_counter() - t\n"
                                          "    c = time.process_time() - c\n"
                                          "    print(t, sum(len(b) for b in blobs), c, flush=True)\n");
    QProcess python;
    python.start("python3",
                 {"-c", script, temporary.filePath("mesh_0.bin"), temporary.filePath("mesh_1.bin")});
    if (!python.waitForStarted(600000)) {
        std::fprintf(stderr, "python did not start\n");
        return 1;
    }
    const auto processCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    // Saves and Python's compression alternate, so that both meet the same load; medians
    // of each are compared. Python compresses once untimed first, as the saves before the
    // timed ones warmed the writer.
    const int runs = 7;
    std::vector<double> saveWall, saveCpu, pythonWall, pythonCpu, oneWall, oneCpu;
    double payload = 0.0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        const double cpuStart = processCpu();
        timer.start();
        if (!study.Save()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        saveWall.push_back(double(timer.nsecsElapsed()) / 1e9);
        saveCpu.push_back(processCpu() - cpuStart);
        {
            // The same save with every blob packed on the saving thread, as on one core.
            const Mivo::Utils::ScopedPartsLimit oneThread(1);
            const double oneStart = processCpu();
            timer.restart();
            if (!study.Save()) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
            oneWall.push_back(double(timer.nsecsElapsed()) / 1e9);
            oneCpu.push_back(processCpu() - oneStart);
        }
        python.write("go\n");
        while (!python.canReadLine())
            if (!python.waitForReadyRead(600000)) {
                std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
                return 1;
            }
        const QStringList answer = QString::fromUtf8(python.readLine()).trimmed().split(' ');
        pythonWall.push_back(answer.value(0).toDouble());
        payload = answer.value(1).toDouble();
        pythonCpu.push_back(answer.value(2).toDouble());
    }
    python.closeWriteChannel();
    python.waitForFinished(600000);
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double saveSeconds = median(saveWall), saveCpuSeconds = median(saveCpu);
    const double pythonSeconds = median(pythonWall), pythonCpuSeconds = median(pythonCpu);
    std::printf("triangles per jaw  %u\n", upper->GetFaceCount());
    std::printf("file               %lld bytes (raw mesh payload %.0f bytes)\n",
                static_cast<long long>(QFileInfo(path).size()), payload);
    std::printf("Study::Save        %.3f s wall, %.3f s cpu (median of %d)\n", saveSeconds, saveCpuSeconds, runs);
    std::printf("  on one thread    %.3f s wall, %.3f s cpu (median of %d)\n", median(oneWall), median(oneCpu),
                runs);
    std::printf("python zlib lvl 1  %.3f s wall, %.3f s cpu (median of %d)\n", pythonSeconds, pythonCpuSeconds, runs);
    std::printf("cpu ratio save/zlib %.2f\n", pythonCpuSeconds > 0 ? saveCpuSeconds / pythonCpuSeconds : 0.0);
    const double saveRatio = pythonSeconds > 0 ? saveSeconds / pythonSeconds : 0.0;
    std::printf("RATIO study-save/zlib-compress-level-1 %.2f goal 1.1 %s\n", saveRatio,
                saveRatio > 0.0 && saveRatio <= 1.1 ? "met" : "MISSED");
    return 0;
}
