// Times the import of a binary STL file as the scene does it (read, merge duplicate
// vertices, normals, bound box) and `assimp info` on the same file, and prints the ratio.
//   bench_mesh_import FILE.stl [repeats]
// Make a 1M-triangle jaw with: scripts/make-sample-jaws --jaw upper --triangles 1000000 --out /tmp/jaw1m.stl
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"

using namespace Mivo::Geometry;

namespace {

// CPU seconds of this process, or of its finished children: the machine may be shared,
// so wall time alone says little.
double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing
{
    double read = 0, topology = 0, merge = 0, normals = 0, total = 0, cpu = 0;
    uint32_t faces = 0, vertices = 0;
};

bool ImportOnce(const QString& path, Timing& t)
{
    Importers::MeshImportSettings settings;
    QElapsedTimer timer;
    const double cpuStart = CpuSeconds(RUSAGE_SELF);
    timer.start();
    auto importer = Importers::CreateGeometryObjectImporter(path.toStdWString(), nullptr, nullptr, &settings);
    if (!importer)
        return false;
    std::vector<GeometryObject*> objects = importer->Import();
    importer.reset();
    if (objects.size() != 1)
        return false;
    std::unique_ptr<GeometryObject> object(objects[0]);
    t.read = timer.nsecsElapsed() / 1e9;
    timer.restart();
    object->MergeDuplicateVertices();
    t.merge = timer.nsecsElapsed() / 1e9;
    timer.restart();
    object->CalculateNormals();
    object->UpdateBoundBox();
    t.normals = timer.nsecsElapsed() / 1e9;
    t.total = t.read + t.merge + t.normals;
    t.cpu = CpuSeconds(RUSAGE_SELF) - cpuStart;
    t.faces = object->GetFaceCount();
    t.vertices = object->GetVertexCount();
    // The importer builds the mesh topology as its last step; a rebuild alone shows its share.
    timer.restart();
    object->CreateMeshTopology();
    t.topology = timer.nsecsElapsed() / 1e9;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.stl [repeats]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    Timing best;
    best.total = 1e30;
    for (int i = 0; i < repeats; ++i) {
        Timing t;
        if (!ImportOnce(path, t)) {
            std::fprintf(stderr, "import failed\n");
            return 1;
        }
        if (t.total < best.total)
            best = t;
    }
    std::printf("velunda import: %u faces, %u merged vertices\n", best.faces, best.vertices);
    std::printf(
        "  wall: read %.3f s (the mesh topology alone takes %.3f s), merge %.3f s, normals+box %.3f s, "
        "total %.3f s\n",
        best.read, best.topology, best.merge, best.normals, best.total);
    std::printf("  cpu: %.3f s\n", best.cpu);

    double assimpBest = 1e30, assimpCpu = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const double childStart = CpuSeconds(RUSAGE_CHILDREN);
        QElapsedTimer timer;
        QProcess process;
        timer.start();
        process.start("assimp", {"info", path});
        if (!process.waitForStarted(10000) || !process.waitForFinished(600000)) {
            std::fprintf(stderr, "assimp could not be run\n");
            return 1;
        }
        assimpBest = std::min(assimpBest, timer.nsecsElapsed() / 1e9);
        assimpCpu = std::min(assimpCpu, CpuSeconds(RUSAGE_CHILDREN) - childStart);
    }
    std::printf("assimp info: wall %.3f s, cpu %.3f s (whole process, its default post-processing)\n",
                assimpBest, assimpCpu);
    std::printf("ratio velunda / assimp: wall %.2f, cpu %.2f\n", best.total / assimpBest,
                best.cpu / assimpCpu);
    return 0;
}
