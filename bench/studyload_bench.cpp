// Loads a model file holding two jaws of about 500,000 triangles each and compares the
// time with C zlib's uncompress of the same packed mesh blocks into fresh buffers, which
// is the floor any reader of the format pays. Medians of the rounds. Then the open as the
// program's load thread runs it (the reader, then the pick trees of the meshes) and the
// first pick on the upper jaw after it, which then needs no tree of its own.
//   bench_study_load [triangles per jaw] [rounds]
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutF32(std::string& out, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

// The mesh block of a wavy height field: 14-byte faces, then 12-byte vertices.
std::string GridBlock(uint32_t triangles, uint32_t& faces, uint32_t& vertices)
{
    const uint32_t columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0));
    const uint32_t rows = (triangles / 2 + columns - 1) / columns;
    faces = 2 * columns * rows;
    vertices = (columns + 1) * (rows + 1);
    std::string block;
    block.reserve(size_t(faces) * 14 + size_t(vertices) * 12);
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            const uint32_t i = r * (columns + 1) + c;
            const uint32_t tri[2][3] = {{i, i + 1, i + columns + 2}, {i, i + columns + 2, i + columns + 1}};
            for (const auto& t : tri) {
                PutU32(block, t[0]);
                PutU32(block, t[1]);
                PutU32(block, t[2]);
                block.push_back(1);
                block.push_back(0);
            }
        }
    }
    for (uint32_t r = 0; r <= rows; ++r) {
        for (uint32_t c = 0; c <= columns; ++c) {
            PutF32(block, c * 0.05f);
            PutF32(block, r * 0.05f);
            PutF32(block, std::sin(c * 0.01f) * std::cos(r * 0.013f));
        }
    }
    return block;
}

std::string ObjectChunk(int32_t typeCode, const std::string& block, const std::string& packed, uint32_t faces,
                        uint32_t vertices)
{
    std::string p;
    p.push_back(1);
    PutU32(p, uint32_t(typeCode));
    PutU32(p, 0xFFFFFFFF);
    PutU32(p, 3);
    for (char32_t c : std::u32string(U"jaw"))
        PutU32(p, uint32_t(c));
    for (int i = 0; i < 16; ++i) {
        const double d = (i % 5 == 0) ? 1.0 : 0.0;
        uint64_t v;
        std::memcpy(&v, &d, 8);
        PutU32(p, uint32_t(v));
        PutU32(p, uint32_t(v >> 32));
    }
    for (int i = 0; i < 3; ++i)
        PutF32(p, 0.0f);
    PutU32(p, 0xFFFFFFFF);
    PutU32(p, faces);
    PutU32(p, vertices);
    PutU32(p, uint32_t(block.size()));
    PutU32(p, uint32_t(packed.size()));
    p += packed;
    p.push_back(1);
    std::string chunk;
    PutU32(chunk, 0x311);
    PutU32(chunk, uint32_t(p.size()));
    return chunk + p;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles = argc > 1 ? uint32_t(std::atoi(argv[1])) : 500000u;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;

    std::string file("\x51\x65\x60\x06", 4);
    std::vector<QString> blobs;
    std::vector<std::string> packedBlocks;
    std::vector<size_t> blockSizes;
    for (int jaw = 0; jaw < 2; ++jaw) {
        uint32_t faces = 0, vertices = 0;
        const std::string block = GridBlock(triangles, faces, vertices);
        uLongf size = compressBound(uLong(block.size()));
        std::string packed(size, '\0');
        compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(block.data()),
                  uLong(block.size()), 1);
        packed.resize(size);
        packedBlocks.push_back(packed);
        blockSizes.push_back(block.size());
        file += ObjectChunk(jaw == 0 ? 1 : 0x10001, block, packed, faces, vertices);
        const QString blob = dir.filePath(QString("blob%1.z").arg(jaw));
        QFile out(blob);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(packed.data(), qint64(packed.size())) != qint64(packed.size()))
            return 1;
        blobs.push_back(blob);
    }
    const QString path = dir.filePath("two_jaws.qel");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(file.data(), qint64(file.size())) != qint64(file.size()))
            return 1;
    }

    const int n = std::max(1, rounds);
    // CPU time of the whole process (every thread), next to the wall time.
    const auto processCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    std::vector<double> loads, inflates, loadCpus, inflateCpus;
    for (int round = 0; round < n; ++round) {
        Studies::Study study(false);
        study.fileName = path.toStdWString();
        study.currentGeometry = std::make_shared<Geometry::Geometry>(&study);
        QElapsedTimer timer;
        const double cpu = processCpu();
        timer.start();
        const bool ok = study.LoadStudyFile(false);
        loads.push_back(timer.nsecsElapsed() / 1e6);
        loadCpus.push_back(processCpu() - cpu);
        if (!ok || study.currentGeometry->objects.size() != 2) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
    }
    for (int round = 0; round < n; ++round) {
        QElapsedTimer timer;
        const double cpu = processCpu();
        timer.start();
        for (size_t k = 0; k < packedBlocks.size(); ++k) {
            std::unique_ptr<Bytef[]> out(new Bytef[blockSizes[k]]);
            uLongf size = uLongf(blockSizes[k]);
            if (uncompress(out.get(), &size, reinterpret_cast<const Bytef*>(packedBlocks[k].data()),
                           uLong(packedBlocks[k].size())) != Z_OK)
                return 1;
        }
        inflates.push_back(timer.nsecsElapsed() / 1e6);
        inflateCpus.push_back(processCpu() - cpu);
    }
    // The first load of the process also pays for the first touch of every page of its
    // arrays; the later ones reuse the memory the earlier ones freed.
    const double firstLoad = loads.front(), firstLoadCpu = loadCpus.front();
    std::sort(loads.begin(), loads.end());
    std::sort(inflates.begin(), inflates.end());
    std::sort(loadCpus.begin(), loadCpus.end());
    std::sort(inflateCpus.begin(), inflateCpus.end());
    const double load = loads[loads.size() / 2], inflate = inflates[inflates.size() / 2];
    const double loadCpu = loadCpus[loadCpus.size() / 2], inflateCpu = inflateCpus[inflateCpus.size() / 2];
    QFile average("/proc/loadavg");
    const QByteArray machine = average.open(QIODevice::ReadOnly) ? average.readLine().trimmed() : "?";
    std::printf("file %.1f MB, load %.1f ms; zlib uncompress of the mesh blocks %.1f ms (medians of %d; load "
                "average %s)\n",
                file.size() / 1e6, load, inflate, n, machine.constData());
    std::printf("cpu: load %.1f ms (every thread; it also makes the normals and boxes), uncompress %.1f ms, "
                "ratio %.2f\n",
                loadCpu, inflateCpu, inflateCpu > 0 ? loadCpu / inflateCpu : 0.0);
    std::printf("first load of the process %.1f ms, cpu %.1f ms (its arrays' pages touched for the first time)\n",
                firstLoad, firstLoadCpu);
    std::printf("RATIO study-load/zlib-uncompress %.2f goal 1.2 %s\n", load / inflate,
                load / inflate <= 1.2 ? "met" : "MISSED");

    std::vector<double> opens, picks;
    for (int round = 0; round < n; ++round) {
        Studies::Study study(false);
        study.SkipRecentFilesFlag() = 1;
        study.SetStudyFile(path.toStdWString(), nullptr);
        QElapsedTimer timer;
        timer.start();
        const bool ok = study.Load(nullptr, false, false);
        opens.push_back(timer.nsecsElapsed() / 1e6);
        Geometry::Geometry* scene = ok ? study.GetGeometry(0) : nullptr;
        if (!scene || scene->objects.empty()) {
            std::fprintf(stderr, "open failed (%d, %d scenes)\n", int(ok), int(study.GetGeometryCount()));
            return 1;
        }
        // A tilted view over the middle of the upper jaw.
        Geometry::GeometryObject& jaw = *scene->objects[0];
        Math::Matrix view;
        view.RotateX(-60.0f);
        view.RotateY(12.0f);
        Math::Matrix frame = view;
        frame.Multiply(jaw.GetCurrentMatrix());
        const Math::Point at = jaw.GetVertices()[jaw.GetVertexCount() / 2].position.Transform(frame);
        float depth = 10000.0f;
        Math::GeometryObjectPoint hit;
        timer.start();
        const bool found = jaw.PickPoint(at.x, at.y, &depth, view, hit, nullptr);
        picks.push_back(timer.nsecsElapsed() / 1e6);
        if (!found) {
            std::fprintf(stderr, "the first pick found nothing\n");
            return 1;
        }
    }
    std::sort(opens.begin(), opens.end());
    std::sort(picks.begin(), picks.end());
    const double pick = picks[picks.size() / 2];
    std::printf("open on the load thread (reader and pick trees) %.1f ms; first pick after it %.3f ms "
                "(goal <= 300 ms %s)\n",
                opens[opens.size() / 2], pick, pick <= 300.0 ? "met" : "MISSED");
    return 0;
}
