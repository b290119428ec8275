// The per-step merge of the set-up: 20 aligner steps on 28 generated teeth (14 per jaw, about
// 5,000 triangles each, half sunk into a base of about 100,000 triangles), each step's teeth
// of each jaw joined with that jaw's base by the merger as the main window runs it, against
// CGAL's corefine_and_compute_union folding the same placed meshes in the same order (the
// teeth, then the base) in the same run. Prints each round's times, the median ratio and
// how far the merged volumes lie from CGAL's.
//   bench_setupmerge [--rounds N] [--steps N]
#include "benchcrownsoup.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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
    QCoreApplication app(argc, argv);
    int rounds = 1;
    int steps = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc)
            steps = std::max(1, std::atoi(argv[++i]));
    }

    Mivo::Geometry::Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    // Per jaw an arch-shaped flat ellipsoid of about 100,000 triangles for the base and 14
    // teeth of about 5,000 triangles around the arch, half sunk into it; the lower jaw beside
    // the upper one.
    std::vector<GeometryObject*> teeth[2];
    GeometryObject* bases[2] = {nullptr, nullptr};
    for (int jaw = 0; jaw < 2; ++jaw) {
        const double shift = jaw == 0 ? 0.0 : 80.0;
        const int lower = jaw == 0 ? 0 : 0x10000;
        bases[jaw] = MakeObject(scene, Ellipsoid(shift, 0, 0, 30, 25, 6, 224, 224, 0.0), lower | 0x700);
        for (int t = 0; t < kTeeth; ++t) {
            const double angle = M_PI * (0.08 + 0.84 * t / (kTeeth - 1));
            // 17 .. 11 and 21 .. 27 above, 47 .. 41 and 31 .. 37 below.
            const int number = (jaw == 0 ? 0 : 20) + (t < kTeeth / 2 ? 17 - t : 21 + (t - kTeeth / 2));
            const double x = 20 * std::cos(angle);
            const double y = 16 * std::sin(angle);
            const double z = 6 * std::sqrt(std::max(0.0, 1.0 - (x / 30) * (x / 30) - (y / 25) * (y / 25)));
            teeth[jaw].push_back(MakeObject(scene, Ellipsoid(shift + x, y, z, 2.4, 2.4, 4.0, 50, 50, 0.3 * t),
                                            lower | (number << 8)));
        }
    }
    // The aligner steps: each moves every tooth a little further along the arch and up.
    scene.CreateInitialMatrices(nullptr);
    std::vector<uint32_t> stepIds = {2}; // the manual set-up
    for (int s = 1; s < steps; ++s)
        stepIds.push_back(scene.CreateNamedMatrix(L"Step " + std::to_wstring(s + 1), nullptr));
    std::vector<std::vector<Mivo::Math::Matrix>> placements(stepIds.size());
    for (size_t s = 0; s < stepIds.size(); ++s)
        for (int jaw = 0; jaw < 2; ++jaw)
            for (size_t t = 0; t < teeth[jaw].size(); ++t) {
                Mivo::Math::Matrix m;
                m.Translate(0.02f * float(s + 1) * (t % 2 ? 1.0f : -1.0f), 0.015f * float(s + 1),
                            0.03f * float(s + 1));
                m.RotateZ(0.1f * float(s + 1));
                teeth[jaw][t]->SetNamedMatrix(stepIds[s], m, nullptr);
                placements[s].push_back(m);
            }
    Mivo::History::HistoryManager::Instance().Clear();
    int teethFaces = 0;
    for (int jaw = 0; jaw < 2; ++jaw)
        for (GeometryObject* tooth : teeth[jaw])
            teethFaces += int(tooth->GetFaceCount());
    std::printf("2 bases of %u triangles, %d teeth with %d triangles in all, %zu set-up steps\n",
                bases[0]->GetFaceCount(), 2 * kTeeth, teethFaces, stepIds.size());

    // The CGAL side's operands, placed per step as the merger sees them.
    const Mivo::Math::Matrix unplaced;
    std::vector<Mesh> baseMeshes = {ToMesh(*bases[0], &unplaced), ToMesh(*bases[1], &unplaced)};
    std::vector<std::vector<Mesh>> stepMeshes(stepIds.size());
    for (size_t s = 0; s < stepIds.size(); ++s)
        for (int jaw = 0; jaw < 2; ++jaw)
            for (size_t t = 0; t < teeth[jaw].size(); ++t)
                stepMeshes[s].push_back(ToMesh(*teeth[jaw][t], &placements[s][size_t(jaw) * teeth[jaw].size() + t]));

    std::vector<double> ratios;
    std::vector<double> oursVolumes, theirVolumes;
    for (int round = 0; round < rounds; ++round) {
        const size_t before = scene.GetGeometryObjects().size();
        QElapsedTimer timer;
        timer.start();
        for (int jaw = 0; jaw < 2; ++jaw) {
            Mivo::Geometry::GeometryJobMerger merger(&scene);
            QSignalSpy errors(&merger, &Mivo::Geometry::GeometryJobMerger::returnError);
            if (jaw == 0)
                merger.mergeUpperObjects();
            else
                merger.mergeLowerObjects();
            if (!errors.isEmpty()) {
                std::fprintf(stderr, "merge failed: %s\n", qPrintable(errors.first().at(0).toString()));
                return 1;
            }
        }
        const double oursMs = double(timer.nsecsElapsed()) / 1e6;
        const auto& objects = scene.GetGeometryObjects();
        if (objects.size() != before + 2 * stepIds.size()) {
            std::fprintf(stderr, "%zu merged objects, not %zu\n", objects.size() - before, 2 * stepIds.size());
            return 1;
        }
        oursVolumes.clear();
        for (size_t i = before; i < objects.size(); ++i)
            oursVolumes.push_back(StoredVolume(*objects[i]));
        // Out of the scene again for the next round.
        Mivo::History::HistoryManager::Instance().Undo();
        Mivo::History::HistoryManager::Instance().Clear();

        // The merger's order per jaw and step: the teeth, then the base.
        timer.restart();
        theirVolumes.clear();
        for (int jaw = 0; jaw < 2; ++jaw)
            for (size_t s = 0; s < stepIds.size(); ++s) {
                const size_t first = size_t(jaw) * kTeeth;
                Mesh accumulated = stepMeshes[s][first];
                for (size_t t = 1; t < size_t(kTeeth); ++t) {
                    Mesh next = stepMeshes[s][first + t];
                    Mesh out;
                    PMP::corefine_and_compute_union(accumulated, next, out);
                    accumulated = std::move(out);
                }
                Mesh base = baseMeshes[size_t(jaw)];
                Mesh out;
                PMP::corefine_and_compute_union(accumulated, base, out);
                theirVolumes.push_back(PMP::volume(out));
            }
        const double theirsMs = double(timer.nsecsElapsed()) / 1e6;
        ratios.push_back(oursMs / theirsMs);
        std::printf("round %d: merger %.0f ms, CGAL fold %.0f ms, ratio %.3f\n", round + 1, oursMs, theirsMs,
                    ratios.back());
    }
    double worst = 0.0;
    for (size_t i = 0; i < oursVolumes.size() && i < theirVolumes.size(); ++i)
        worst = std::max(worst, std::fabs(oursVolumes[i] - theirVolumes[i]) / std::fabs(theirVolumes[i]));
    std::sort(ratios.begin(), ratios.end());
    std::printf("volumes of the %zu merged objects: largest relative difference from CGAL's %.2e\n",
                oursVolumes.size(), worst);
    std::printf("RATIO setup-merge/CGAL-union-fold %.3f (median of %d rounds)\n", ratios[ratios.size() / 2], rounds);
    return worst <= 1e-4 ? 0 : 1;
}
