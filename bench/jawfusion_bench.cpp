// "Merge upper objects from view" on 14 generated teeth of about 5,000 triangles each, half
// sunk into a generated upper base of about 300,000 triangles, against CGAL's
// corefine_and_compute_union folding the same meshes in the same order (teeth, then the
// base) in the same run. Prints each round's times, the median ratio, and both volumes.
//   bench_jawfusion [--rounds N]
#include "benchcrownsoup.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/jawfusion.h"
#include "scene/registersceneparts.h"

#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using BenchCrownSoup::Ellipsoid;
using BenchCrownSoup::MakeObject;
using BenchCrownSoup::Mesh;
using BenchCrownSoup::StoredVolume;
using BenchCrownSoup::ToMesh;
using Mivo::Geometry::GeometryObject;

namespace {

constexpr int kTeeth = 14;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 3;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));

    Mivo::Geometry::Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    // The base: an arch-shaped flat ellipsoid, about 300,000 triangles.
    MakeObject(scene, Ellipsoid(0, 0, 0, 30, 25, 6, 388, 388, 0.0), 0);
    // Teeth of the upper jaw around the arch, each about 5,000 triangles, half sunk.
    int teethFaces = 0;
    for (int t = 0; t < kTeeth; ++t) {
        const double angle = M_PI * (0.08 + 0.84 * t / (kTeeth - 1));
        // 17 .. 11 on one side, 21 .. 27 on the other.
        const int number = t < kTeeth / 2 ? 17 - t : 21 + (t - kTeeth / 2);
        const double x = 20 * std::cos(angle);
        const double y = 16 * std::sin(angle);
        // Centred on the base's surface: half of each tooth is sunk into it.
        const double z = 6 * std::sqrt(std::max(0.0, 1.0 - (x / 30) * (x / 30) - (y / 25) * (y / 25)));
        GeometryObject* tooth = MakeObject(scene, Ellipsoid(x, y, z, 2.4, 2.4, 4.0, 50, 50, 0.3 * t), number << 8);
        teethFaces += int(tooth->GetFaceCount());
    }
    std::printf("base %u triangles, %d teeth with %d triangles in all\n", scene.objects.front()->GetFaceCount(),
                kTeeth, teethFaces);
    std::vector<Mesh> meshes;
    for (GeometryObject* object : scene.objects)
        meshes.push_back(ToMesh(*object));

    std::vector<double> ratios;
    double ours = 0.0;
    double theirs = 0.0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        GeometryObject* fused = FuseJawFromView(&scene, true);
        const double oursMs = double(timer.nsecsElapsed()) / 1e6;
        ours = fused ? StoredVolume(*fused) : 0.0;
        // Out of the scene again for the next round.
        Mivo::History::HistoryManager::Instance().Undo();
        Mivo::History::HistoryManager::Instance().Clear();

        timer.restart();
        // The slot's order: teeth first, the base last.
        Mesh accumulated = meshes[1];
        for (size_t i = 2; i < meshes.size(); ++i) {
            Mesh next = meshes[i];
            Mesh out;
            PMP::corefine_and_compute_union(accumulated, next, out);
            accumulated = std::move(out);
        }
        Mesh base = meshes[0];
        Mesh out;
        PMP::corefine_and_compute_union(accumulated, base, out);
        const double theirsMs = double(timer.nsecsElapsed()) / 1e6;
        theirs = PMP::volume(out);
        ratios.push_back(oursMs / theirsMs);
        std::printf("round %d: fusion %.1f ms, CGAL fold %.1f ms, ratio %.3f\n", round + 1, oursMs, theirsMs,
                    ratios.back());
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio (fusion / CGAL) %.3f\n", ratios[ratios.size() / 2]);
    std::printf("volumes: fusion %.3f, CGAL %.3f mm3\n", ours, theirs);
    return 0;
}
