// Writes a scene of two jaws of about one million triangles each as one binary STL file
// (the model export) and compares the throughput with `cp` of a file of the same size.
//   bench_stl_export [triangles per jaw] [folder]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::GeometryObject;

namespace {

// A wavy height field of columns x rows cells, two triangles per cell.
bool BuildGrid(GeometryObject& object, uint32_t triangles)
{
    // Near-square grid: the default 1000000 triangles give 707 columns and, rounded up, 708 rows,
    // so 1001112 faces. Rounding the rows up keeps an even request from coming out short.
    const uint32_t columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0));
    const uint32_t rows = (triangles / 2 + columns - 1) / columns;
    if (!object.CreateVertices((columns + 1) * (rows + 1)) || !object.CreateFaces(2 * columns * rows))
        return false;
    // Vertices are stored row by row, columns + 1 to a row. The face indices below rely on this
    // stride.
    auto* v = object.GetVertices();
    for (uint32_t r = 0; r <= rows; ++r)
        for (uint32_t c = 0; c <= columns; ++c)
            v[r * (columns + 1) + c].position =
                Mivo::Math::Point(c * 0.05f, r * 0.05f, std::sin(c * 0.01f) * std::cos(r * 0.013f));
    auto* f = object.GetFaces();
    uint32_t k = 0;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            // i is the cell's corner at (c, r), and i + columns + 1 is the corner one row on. With
            // 707 columns, cell (0, 1) starts at vertex 708. Both triangles share the diagonal
            // from i to i + columns + 2 and wind the same way, so their normals face the same
            // side.
            const uint32_t i = r * (columns + 1) + c;
            f[k].a = i, f[k].b = i + 1, f[k].c = i + columns + 2, f[k].flags = 1;
            ++k;
            f[k].a = i, f[k].b = i + columns + 2, f[k].c = i + columns + 1, f[k].flags = 1;
            ++k;
        }
    }
    return true;
}

double MegabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    // A zero duration yields 0 instead of a division by zero. For example, 100 MB in 50 ms gives
    // 2000 MB/s.
    return nanoseconds > 0 ? (bytes / 1e6) / (nanoseconds / 1e9) : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    // The folder argument decides which file system is measured. The directory and both STL files
    // are removed when main returns.
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/stlbench-XXXXXX" : QString());
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a working folder\n");
        return 1;
    }
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    for (const int code : {0x0, 0x10000}) {
        auto* jaw = new GeometryObject(&scene, false);
        jaw->SetTypeCode(code);
        if (!BuildGrid(*jaw, triangles)) {
            std::fprintf(stderr, "cannot allocate the mesh\n");
            // The scene has not been given this jaw yet, so it is freed here.
            delete jaw;
            return 1;
        }
        // The lower jaw sits beside the upper one, so that its vertices go through a matrix.
        if (code != 0)
            jaw->GetParameters().transform.m[13] = -60.0;
        scene.AppendGeometryObject(jaw);
    }
    const QString path = temporary.filePath("mesh.stl");
    const QString copyPath = temporary.filePath("copy.stl");
    const int runs = 5;
    // -1 marks that no run has been timed, so the first run always sets the best time.
    qint64 bestExport = -1, bestCopy = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The export must come first in each round, because cp reads the file it writes.
        if (!scene.Files().ExportVisibleObjects(path.toStdWString())) {
            std::fprintf(stderr, "export failed\n");
            return 1;
        }
        const qint64 exportTime = timer.nsecsElapsed();
        if (bestExport < 0 || exportTime < bestExport)
            bestExport = exportTime;

        // Removing the old copy, outside the timed span, makes cp create a new file in each round.
        QFile::remove(copyPath);
        timer.restart();
        // The measured time includes starting and ending the cp process, not just the copying.
        const int rc = QProcess::execute("cp", {path, copyPath});
        const qint64 copyTime = timer.nsecsElapsed();
        if (rc != 0) {
            std::fprintf(stderr, "cp failed\n");
            return 1;
        }
        if (bestCopy < 0 || copyTime < bestCopy)
            bestCopy = copyTime;
    }
    const qint64 bytes = QFileInfo(path).size();
    uint64_t faces = 0;
    // Counted from the scene because the grid rounding changes the total: 2002224 by default, not
    // 2000000.
    for (const GeometryObject* jaw : scene.GetGeometryObjects())
        faces += jaw->GetFaceCount();
    std::printf("two jaws, %llu triangles, file %.1f MB, best of %d runs\n", (unsigned long long)faces,
                bytes / 1e6, runs);
    std::printf("binary STL export: %8.1f ms  %8.1f MB/s\n", bestExport / 1e6,
                MegabytesPerSecond(bytes, bestExport));
    std::printf("cp of the same file: %6.1f ms  %8.1f MB/s\n", bestCopy / 1e6,
                MegabytesPerSecond(bytes, bestCopy));
    // Both rates use the same byte count, so this equals the cp time over the export time: 100 ms
    // against 200 ms prints 0.50. The lower bound avoids dividing by a zero rate.
    std::printf("export / cp throughput: %.2f\n",
                MegabytesPerSecond(bytes, bestExport) / std::max(1e-9, MegabytesPerSecond(bytes, bestCopy)));
    return 0;
}
