// Opens a study holding two imported jaws of about 500,000 triangles each as File > Open
// does (Study::Load: the reader and whatever the open builds besides) and compares it with
// C zlib's uncompress of the same packed mesh blocks, taken out of the saved file, into
// fresh buffers: the floor any reader of the format pays. Opens and uncompressions
// alternate, so that both meet the same machine; the ratios are medians of the rounds' own
// ratios, of wall time and of the CPU time of every thread of the process. Then the first
// pick on the upper jaw after the open.
//   bench_study_load [triangles per jaw] [rounds]
#include "geometry/face.h"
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

// A binary STL read as the import reads it: three corners a facet, then the corners merged.
bool LoadStl(const QString& path, Geometry::GeometryObject& object)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (uint64_t(bytes.size()) < 84 + uint64_t(count) * 50)
        return false;
    if (!object.CreateVertices(3 * count) || !object.CreateFaces(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.constData() + 84 + size_t(i) * 50 + 12;
        for (uint32_t k = 0; k < 3; ++k) {
            float xyz[3];
            std::memcpy(xyz, record + 12 * k, 12);
            object.GetVertices()[3 * i + k].position = Math::Point(xyz[0], xyz[1], xyz[2]);
        }
        Geometry::Face& f = object.GetFaces()[i];
        f.a = 3 * i;
        f.b = 3 * i + 1;
        f.c = 3 * i + 2;
        f.flags = Geometry::Face::SmoothFlag;
    }
    object.MergeDuplicateVertices();
    object.CalculateNormals();
    object.UpdateBoundBox();
    return true;
}

uint32_t U32(const std::string& data, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, data.data() + at, 4);
    return v;
}

struct Blob {
    std::string packed;
    size_t size = 0;
};

// The packed mesh block of every object chunk of a study file, with its inflated size.
bool MeshBlobs(const std::string& file, std::vector<Blob>& blobs)
{
    size_t pos = 4;
    while (pos + 8 <= file.size()) {
        const uint32_t id = U32(file, pos), length = U32(file, pos + 4);
        pos += 8;
        if (pos + length > file.size())
            return false;
        if (id == 0x311 || id == 0x1650) {
            // Kind, type, group, name, matrix, centre, texture before the mesh sizes.
            size_t at = pos + 1 + 4 + 4;
            at += 4 + 4 * size_t(U32(file, at));
            at += 128 + 12 + 4;
            Blob blob;
            blob.size = U32(file, at + 8);
            const uint32_t packed = U32(file, at + 12);
            if (at + 16 + packed > pos + length)
                return false;
            blob.packed = file.substr(at + 16, packed);
            blobs.push_back(std::move(blob));
        }
        pos += length;
    }
    return pos == file.size();
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles = argc > 1 ? uint32_t(std::atoi(argv[1])) : 500000u;
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 7);
    QTemporaryDir dir;

    // Two jaws imported and saved as the program saves a study.
    const QString path = dir.filePath("two_jaws.qel");
    {
        Studies::Study study(false);
        auto scene = study.CreateGeometry();
        for (const char* jaw : {"upper", "lower"}) {
            const QString stl = dir.filePath(QString("%1.stl").arg(jaw));
            QProcess generator;
            generator.start("python3", {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw", jaw,
                                        "--triangles", QString::number(triangles), "--out", stl, "--quiet"});
            if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
                std::fprintf(stderr, "make-sample-jaws failed: %s\n", generator.readAllStandardError().constData());
                return 1;
            }
            auto* object = new Geometry::GeometryObject(scene.get(), false);
            object->SetTypeCode(std::strcmp(jaw, "upper") == 0 ? 0x700 : 0x10700);
            if (!LoadStl(stl, *object)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(stl));
                return 1;
            }
            scene->AppendGeometryObject(object);
        }
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        if (!study.Save()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
    }
    std::string file;
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        file.assign(bytes.constData(), size_t(bytes.size()));
    }
    std::vector<Blob> blobs;
    if (!MeshBlobs(file, blobs) || blobs.size() != 2) {
        std::fprintf(stderr, "the saved file does not hold two mesh blocks\n");
        return 1;
    }

    const auto uncompressAll = [&] {
        for (const Blob& blob : blobs) {
            std::unique_ptr<Bytef[]> out(new Bytef[blob.size]);
            uLongf size = uLongf(blob.size);
            if (uncompress(out.get(), &size, reinterpret_cast<const Bytef*>(blob.packed.data()),
                           uLong(blob.packed.size())) != Z_OK ||
                size != blob.size)
                return false;
        }
        return true;
    };
    uint32_t faces[2] = {0, 0};
    std::vector<double> opens, openCpus, inflates, inflateCpus, wallRatios, cpuRatios, picks;
    for (int round = 0; round < rounds; ++round) {
        double openMs = 0.0, openCpu = 0.0;
        {
            Studies::Study study(false);
            study.SkipRecentFilesFlag() = 1;
            study.SetStudyFile(path.toStdWString(), nullptr);
            QElapsedTimer timer;
            const double cpu = ProcessCpuMs();
            timer.start();
            const bool ok = study.Load(nullptr, false, false);
            openMs = double(timer.nsecsElapsed()) / 1e6;
            openCpu = ProcessCpuMs() - cpu;
            Geometry::Geometry* scene = ok ? study.GetGeometry(0) : nullptr;
            if (!scene || scene->objects.size() != 2) {
                std::fprintf(stderr, "open failed (%d)\n", int(ok));
                return 1;
            }
            faces[0] = scene->objects[0]->GetFaceCount();
            faces[1] = scene->objects[1]->GetFaceCount();
            // A tilted view over the middle of the upper jaw.
            Geometry::GeometryObject& jaw = *scene->objects[0];
            Math::Matrix view;
            view.RotateX(-60.0f);
            view.RotateY(12.0f);
            Math::Matrix frame = view;
            frame.Multiply(jaw.GetCurrentMatrix());
            const Geometry::Face& face = jaw.GetFaces()[jaw.GetFaceCount() / 2];
            const Math::Point middle = (jaw.GetVertices()[face.a].position + jaw.GetVertices()[face.b].position +
                                        jaw.GetVertices()[face.c].position) *
                                       (1.0f / 3.0f);
            const Math::Point at = middle.Transform(frame);
            float depth = 10000.0f;
            Math::GeometryObjectPoint hit;
            timer.start();
            const bool found = jaw.PickPoint(at.x, at.y, &depth, view, hit, nullptr);
            picks.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (!found) {
                std::fprintf(stderr, "the first pick found nothing\n");
                return 1;
            }
        }
        QElapsedTimer timer;
        const double cpu = ProcessCpuMs();
        timer.start();
        if (!uncompressAll())
            return 1;
        const double inflateMs = double(timer.nsecsElapsed()) / 1e6;
        const double inflateCpu = ProcessCpuMs() - cpu;
        opens.push_back(openMs);
        openCpus.push_back(openCpu);
        inflates.push_back(inflateMs);
        inflateCpus.push_back(inflateCpu);
        wallRatios.push_back(openMs / inflateMs);
        cpuRatios.push_back(openCpu / inflateCpu);
    }
    QFile average("/proc/loadavg");
    const QByteArray machine = average.open(QIODevice::ReadOnly) ? average.readLine().trimmed() : "?";
    std::printf("study of two imported jaws (%u and %u faces), file %.1f MB; %d paired rounds, load average %s\n",
                faces[0], faces[1], double(file.size()) / 1e6, rounds, machine.constData());
    std::printf("open (Study::Load) %.1f ms wall, %.1f ms cpu of every thread; zlib uncompress of its mesh blocks "
                "%.1f ms wall, %.1f ms cpu (medians)\n",
                Median(opens), Median(openCpus), Median(inflates), Median(inflateCpus));
    const double pick = Median(picks);
    std::printf("first pick on the upper jaw after the open %.1f ms (it builds that jaw's search tree; goal <= 300 "
                "ms %s)\n",
                pick, pick <= 300.0 ? "met" : "MISSED");
    const double wall = Median(wallRatios), cpu = Median(cpuRatios);
    std::printf("RATIO study-open/zlib-uncompress %.2f wall, %.2f cpu; goal 1.2 %s\n", wall, cpu,
                std::max(wall, cpu) <= 1.2 ? "met" : "MISSED");
    return 0;
}
