// "Merge upper objects from view" on 14 generated teeth of about 5,000 triangles each, half
// sunk into a generated upper base of about 300,000 triangles, against CGAL's
// corefine_and_compute_union folding the same meshes in the same order (teeth, then the
// base) in the same run. Prints each round's times, the median ratio, and both volumes.
//   bench_jawfusion [--rounds N]
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/jawfusion.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Surface_mesh.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Mivo::Geometry::GeometryObject;

namespace {

constexpr int kTeeth = 14;

struct Soup
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles; // outward, counter-clockwise
};

// An ellipsoid of rings x segments quads (poles as triangle fans), slightly turned so that
// its vertices do not line up with those of its neighbours.
Soup Ellipsoid(double cx, double cy, double cz, double rx, double ry, double rz, int rings, int segments,
               double turn)
{
    Soup soup;
    soup.points.emplace_back(cx, cy, cz + rz);
    for (int i = 1; i < rings; ++i) {
        const double theta = M_PI * i / rings;
        for (int j = 0; j < segments; ++j) {
            const double phi = 2.0 * M_PI * j / segments + turn;
            soup.points.emplace_back(cx + rx * std::sin(theta) * std::cos(phi),
                                     cy + ry * std::sin(theta) * std::sin(phi), cz + rz * std::cos(theta));
        }
    }
    soup.points.emplace_back(cx, cy, cz - rz);
    const std::size_t south = soup.points.size() - 1;
    auto at = [segments](int ring, int j) { return std::size_t(1 + (ring - 1) * segments + (j % segments)); };
    for (int j = 0; j < segments; ++j)
        soup.triangles.push_back({0, at(1, j), at(1, j + 1)});
    for (int i = 1; i < rings - 1; ++i)
        for (int j = 0; j < segments; ++j) {
            soup.triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            soup.triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    for (int j = 0; j < segments; ++j)
        soup.triangles.push_back({south, at(rings - 1, j + 1), at(rings - 1, j)});
    return soup;
}

// The scene stores meshes wound the other way round.
GeometryObject* MakeObject(Mivo::Geometry::Geometry& scene, const Soup& soup, int code)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(soup.points.size()));
    object->CreateFaces(uint32_t(soup.triangles.size()));
    for (size_t i = 0; i < soup.points.size(); ++i)
        object->GetVertices()[i].position = Mivo::Math::Point(float(soup.points[i].x()), float(soup.points[i].y()),
                                                              float(soup.points[i].z()));
    for (size_t i = 0; i < soup.triangles.size(); ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = uint32_t(soup.triangles[i][2]);
        f.b = uint32_t(soup.triangles[i][1]);
        f.c = uint32_t(soup.triangles[i][0]);
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    object->SetTypeCode(code);
    object->UpdateBoundBox();
    object->CalculateNormals();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// The CGAL side reads back what the scene holds, so both fold exactly the same triangles.
Mesh ToMesh(const GeometryObject& object)
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const auto& p = object.GetVertices()[i].position;
        points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const auto& f = object.GetFaces()[j];
        triangles.push_back({f.c, f.b, f.a});
    }
    Mesh mesh;
    PMP::orient_polygon_soup(points, triangles);
    PMP::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    return mesh;
}

double StoredVolume(const GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const auto& f = object.GetFaces()[j];
        const auto& p = object.GetVertices()[f.c].position;
        const auto& q = object.GetVertices()[f.b].position;
        const auto& r = object.GetVertices()[f.a].position;
        sum += p.x * (double(q.y) * r.z - double(q.z) * r.y) + p.y * (double(q.z) * r.x - double(q.x) * r.z) +
               p.z * (double(q.x) * r.y - double(q.y) * r.x);
    }
    return sum / 6.0;
}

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
