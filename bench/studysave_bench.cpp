// Saves a study holding two generated jaws of about 300,000 triangles each and compares
// the time with C zlib's compress2 of the same mesh payloads at level 1 (the save
// compresses at that level too, so the ratio shows what the writer adds around zlib).
// Saves and compressions alternate; the medians of the rounds' ratios are compared (CPU of
// every thread, the save packing its blobs on several, and wall time).
//   bench_study_save [triangles per jaw] [folder]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

#include <zlib.h>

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
    // One save first: its file gives the walker the mesh payloads for zlib (and the first
    // save also makes the model's digest, which later ones do not).
    if (!study.Save()) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    // The same payloads, inflated from the file by the independent walker, compressed by C
    // zlib's compress2 at level 1 in this process.
    const QString walker = QStringLiteral(VELUNDA_SOURCE_DIR "/tests/studies/studyfile_walk.py");
    QProcess walk;
    walk.start("python3", {walker, "--dump-mesh", temporary.path(), path});
    if (!walk.waitForFinished(600000) || walk.exitCode() != 0) {
        std::fprintf(stderr, "walker failed: %s\n", walk.readAllStandardError().constData());
        return 1;
    }
    std::vector<QByteArray> blobs;
    for (const char* name : {"mesh_0.bin", "mesh_1.bin"}) {
        QFile in(temporary.filePath(name));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no payload %s\n", name);
            return 1;
        }
        blobs.push_back(in.readAll());
    }
    // Each blob into a fresh buffer of compressBound bytes, as a writer must hold its output.
    const auto compressAll = [&blobs](double& payload) {
        payload = 0.0;
        for (const QByteArray& blob : blobs) {
            uLongf size = compressBound(uLong(blob.size()));
            std::unique_ptr<Bytef[]> out(new Bytef[size]);
            if (compress2(out.get(), &size, reinterpret_cast<const Bytef*>(blob.constData()), uLong(blob.size()),
                          1) != Z_OK)
                return false;
            payload += double(blob.size());
        }
        return true;
    };
    const auto processCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    // Saves and compressions alternate, so that both meet the same load; the ratio is the
    // median of the rounds' own ratios. One untimed compression first, as the save before the
    // timed ones warmed the writer.
    const int runs = 7;
    std::vector<double> saveWall, saveCpu, zlibWall, zlibCpu, oneWall, oneCpu, wallRatios, cpuRatios;
    double payload = 0.0;
    if (!compressAll(payload))
        return 1;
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
        const double zlibStart = processCpu();
        timer.restart();
        if (!compressAll(payload)) {
            std::fprintf(stderr, "compress2 failed\n");
            return 1;
        }
        zlibWall.push_back(double(timer.nsecsElapsed()) / 1e9);
        zlibCpu.push_back(processCpu() - zlibStart);
        wallRatios.push_back(saveWall.back() / zlibWall.back());
        cpuRatios.push_back(saveCpu.back() / zlibCpu.back());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double saveSeconds = median(saveWall), saveCpuSeconds = median(saveCpu);
    const double zlibSeconds = median(zlibWall), zlibCpuSeconds = median(zlibCpu);
    std::printf("triangles per jaw  %u\n", upper->GetFaceCount());
    std::printf("file               %lld bytes (raw mesh payload %.0f bytes)\n",
                static_cast<long long>(QFileInfo(path).size()), payload);
    std::printf("Study::Save        %.3f s wall, %.3f s cpu (median of %d)\n", saveSeconds, saveCpuSeconds, runs);
    std::printf("  on one thread    %.3f s wall, %.3f s cpu (median of %d)\n", median(oneWall), median(oneCpu),
                runs);
    std::printf("C compress2 lvl 1  %.3f s wall, %.3f s cpu (median of %d)\n", zlibSeconds, zlibCpuSeconds, runs);
    const double wallRatio = median(wallRatios), cpuRatio = median(cpuRatios);
    std::printf("RATIO study-save/zlib-compress2-level-1 %.2f cpu, %.2f wall (medians of paired rounds); goal 1.1 "
                "cpu %s\n",
                cpuRatio, wallRatio, cpuRatio <= 1.1 ? "met" : "MISSED");
    return 0;
}
