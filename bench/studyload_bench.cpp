// Opens a study holding two imported jaws of about 500,000 triangles each as File > Open
// does (Study::Load: the reader and whatever the open builds besides) and compares it with
// C zlib's uncompress of the same packed mesh blocks, taken out of the saved file, into
// fresh buffers: the floor any reader of the format pays. Two comparisons, each a median
// of paired rounds' own ratios:
// - whole process: this program opening the file (--open) against bench_study_load_minimal,
//   a plain C program that reads the file and uncompresses its mesh blocks, started in
//   turn; CPU is the user and system time the system counts for each finished process.
//   The processes' start-up and exit alone (--app against the minimal program's
//   --start-only) are timed in the same rounds, to tell the open from the libraries the
//   program loads.
// - in process: opens and uncompressions alternating in this process, wall time and the
//   CPU time of every thread. Then the first pick on the upper jaw after the open.
//   bench_study_load [triangles per jaw] [rounds] [whole-process rounds]
//   bench_study_load --save FILE [triangles per jaw]   writes the study and stops
//   bench_study_load --open FILE                       one open, as the whole-process rounds
#include "benchsupport.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

extern char** environ;

using namespace Mivo;
using BenchSupport::Median;
using BenchSupport::ProcessCpuMs;

namespace {

// A binary STL read as the import reads it: three corners a facet, then the corners merged.
bool LoadStl(const QString& path, Geometry::GeometryObject& object)
{
    if (!BenchSupport::ReadStlCorners(path, object))
        return false;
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

// Two jaws of the sample generator imported and saved as the program saves a study.
bool SaveTwoJaws(const QString& path, uint32_t triangles, const QTemporaryDir& dir)
{
    Studies::Study study(false);
    auto scene = study.CreateGeometry();
    for (const char* jaw : {"upper", "lower"}) {
        const QString stl = dir.filePath(QString("%1.stl").arg(jaw));
        if (!BenchSupport::MakeSampleJaws(jaw, triangles, stl))
            return false;
        auto* object = new Geometry::GeometryObject(scene.get(), false);
        object->SetTypeCode(std::strcmp(jaw, "upper") == 0 ? 0x700 : 0x10700);
        if (!LoadStl(stl, *object)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(stl));
            return false;
        }
        scene->AppendGeometryObject(object);
    }
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    if (!study.Save()) {
        std::fprintf(stderr, "save failed\n");
        return false;
    }
    return true;
}

// One run of a program as a process of its own: wall and CPU (user and system, as the system
// counts them for the finished process) in milliseconds; false when it did not run or did
// not exit with status 0.
struct ProcessRun {
    double wallMs = 0.0, cpuMs = 0.0;
};
bool RunProcess(const std::vector<std::string>& arguments, ProcessRun& run)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    run.wallMs = double(timer.nsecsElapsed()) / 1e6;
    run.cpuMs = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3 +
                (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One open of a saved study, as the whole process that the paired whole-process rounds time.
int OpenOnly(const char* file)
{
    Studies::Study study(false);
    study.SkipRecentFilesFlag() = 1;
    study.SetStudyFile(QString::fromLocal8Bit(file).toStdWString(), nullptr);
    const bool ok = study.Load(nullptr, false, false);
    Geometry::Geometry* scene = ok ? study.GetGeometry(0) : nullptr;
    if (!scene || scene->objects.size() != 2) {
        std::fprintf(stderr, "open failed (%d)\n", int(ok));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The process alone: its libraries loaded, the application made, nothing opened.
    if (argc > 1 && std::strcmp(argv[1], "--app") == 0)
        return 0;
    if (argc > 2 && std::strcmp(argv[1], "--open") == 0)
        return OpenOnly(argv[2]);
    if (argc > 2 && std::strcmp(argv[1], "--save") == 0) {
        QTemporaryDir dir;
        return SaveTwoJaws(QString::fromLocal8Bit(argv[2]), argc > 3 ? uint32_t(std::atoi(argv[3])) : 500000u, dir)
                   ? 0
                   : 1;
    }
    const uint32_t triangles = argc > 1 ? uint32_t(std::atoi(argv[1])) : 500000u;
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 7);
    const int processRounds = std::max(1, argc > 3 ? std::atoi(argv[3]) : 15);
    QTemporaryDir dir;

    const QString path = dir.filePath("two_jaws.qel");
    if (!SaveTwoJaws(path, triangles, dir))
        return 1;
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
    std::printf("RATIO study-open/zlib-uncompress in process %.2f wall, %.2f cpu\n", wall, cpu);

    // Whole processes, started in turn: the open and the minimal program on the same file,
    // then each process's start-up and exit alone.
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string minimal =
        QDir(QCoreApplication::applicationDirPath()).filePath("bench_study_load_minimal").toStdString();
    const std::string study = path.toStdString();
    std::vector<double> openCpu, openWall, floorCpu, floorWall, startCpu, floorStartCpu, cpuPairs, wallPairs,
        netPairs;
    ProcessRun warm;
    if (!RunProcess({self, "--open", study}, warm) || !RunProcess({minimal, study}, warm)) {
        std::fprintf(stderr, "the open or %s did not run\n", minimal.c_str());
        return 1;
    }
    for (int round = 0; round < processRounds; ++round) {
        ProcessRun open, floor, start, floorStart;
        if (!RunProcess({self, "--open", study}, open) || !RunProcess({minimal, study}, floor) ||
            !RunProcess({self, "--app"}, start) || !RunProcess({minimal, "--start-only"}, floorStart)) {
            std::fprintf(stderr, "a whole-process run failed\n");
            return 1;
        }
        openCpu.push_back(open.cpuMs);
        openWall.push_back(open.wallMs);
        floorCpu.push_back(floor.cpuMs);
        floorWall.push_back(floor.wallMs);
        startCpu.push_back(start.cpuMs);
        floorStartCpu.push_back(floorStart.cpuMs);
        cpuPairs.push_back(open.cpuMs / floor.cpuMs);
        wallPairs.push_back(open.wallMs / floor.wallMs);
        netPairs.push_back((open.cpuMs - start.cpuMs) / std::max(1e-3, floor.cpuMs - floorStart.cpuMs));
    }
    std::printf("whole process, %d paired rounds: open %.1f ms cpu %.1f ms wall; minimal zlib uncompress "
                "program %.1f ms cpu %.1f ms wall (medians)\n",
                processRounds, Median(openCpu), Median(openWall), Median(floorCpu), Median(floorWall));
    std::printf("start-up and exit alone: this program %.1f ms cpu, the minimal program %.1f ms cpu; the open "
                "less its start-up against the uncompress less its start-up: %.2f cpu\n",
                Median(startCpu), Median(floorStartCpu), Median(netPairs));
    const double processCpu = Median(cpuPairs), processWall = Median(wallPairs);
    std::printf("RATIO study-open/zlib-uncompress whole process %.2f cpu, %.2f wall; goal 1.2 cpu %s\n",
                processCpu, processWall, processCpu <= 1.2 ? "met" : "MISSED");
    return 0;
}
