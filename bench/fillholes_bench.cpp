// Filling the open rim of a generated dome whose rim has 1000 edges by the hole-filling job,
// against CGAL's triangulate_refine_and_fair_hole on the same mesh in the same run. Prints
// both times, their ratio, the faces each added, and how many edges our result leaves open.
//   bench_fillholes [rim edges]
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>
#include <CGAL/Surface_mesh.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A dome of radius 25 over the xy-plane, open at z = 0: rows of `rim` vertices from the rim
// up to near the top, closed by a fan round the top vertex. Faces run anticlockwise seen
// from outside.
struct Dome
{
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> triangles;
};

Dome MakeDome(int rim)
{
    Dome dome;
    const int rows = 40;
    const double radius = 25.0;
    for (int r = 0; r < rows; ++r) {
        const double polar = kPi / 2 * (1.0 - double(r) / rows);
        for (int k = 0; k < rim; ++k) {
            const double a = 2 * kPi * k / rim;
            dome.points.emplace_back(float(radius * std::sin(polar) * std::cos(a)),
                                     float(radius * std::sin(polar) * std::sin(a)),
                                     float(radius * std::cos(polar)));
        }
    }
    dome.points.emplace_back(0.0f, 0.0f, float(radius));
    const auto id = [rim](int r, int k) { return uint32_t(r * rim + (k % rim)); };
    for (int r = 0; r + 1 < rows; ++r)
        for (int k = 0; k < rim; ++k) {
            dome.triangles.push_back({id(r, k), id(r, k + 1), id(r + 1, k + 1)});
            dome.triangles.push_back({id(r, k), id(r + 1, k + 1), id(r + 1, k)});
        }
    const uint32_t top = uint32_t(dome.points.size() - 1);
    for (int k = 0; k < rim; ++k)
        dome.triangles.push_back({id(rows - 1, k), id(rows - 1, k + 1), top});
    return dome;
}

// The face whose centroid is nearest to the point.
uint32_t NearestFace(const Dome& dome, const Point& q)
{
    uint32_t best = 0;
    double bestDistance = 1e30;
    for (uint32_t f = 0; f < dome.triangles.size(); ++f) {
        const auto& t = dome.triangles[f];
        const Point c = (dome.points[t[0]] + dome.points[t[1]] + dome.points[t[2]]) * (1.0f / 3.0f);
        const double d = double(Mivo::Math::GetDistance(c, q));
        if (d < bestDistance) {
            bestDistance = d;
            best = f;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rim = argc > 1 ? std::max(16, std::atoi(argv[1])) : 1000;
    const Dome dome = MakeDome(rim);
    std::printf("dome: %zu faces, rim of %d edges\n", dome.triangles.size(), rim);

    Mivo::Geometry::Geometry scene(nullptr);
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(dome.points.size()));
    object->CreateFaces(uint32_t(dome.triangles.size()));
    for (size_t i = 0; i < dome.points.size(); ++i)
        object->GetVertices()[i].position = dome.points[i];
    for (size_t i = 0; i < dome.triangles.size(); ++i) {
        Face& f = object->GetFaces()[i];
        f.a = dome.triangles[i][0];
        f.b = dome.triangles[i][1];
        f.c = dome.triangles[i][2];
        f.flags = Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene.AppendGeometryObject(object);

    // Picks as on a jaw: two at the back, one at the front, all high on the dome.
    const uint32_t p1 = NearestFace(dome, Point(15, 10, 15));
    const uint32_t p2 = NearestFace(dome, Point(-15, 10, 15));
    const uint32_t p3 = NearestFace(dome, Point(0, -15, 20));

    QElapsedTimer timer;
    timer.start();
    GeometryJobFillHoles job(&scene);
    job.SetParams(object, int32_t(p1), int32_t(p2), int32_t(p3));
    job.Run(nullptr, L"filling holes...");
    const double ours = double(timer.nsecsElapsed()) * 1e-6;
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    const long ourFaces = result ? long(result->GetFaceCount()) - long(dome.triangles.size()) : -1;

    Mesh mesh;
    std::vector<Mesh::Vertex_index> vertices;
    for (const Point& p : dome.points)
        vertices.push_back(mesh.add_vertex(Kernel::Point_3(p.x, p.y, p.z)));
    for (const auto& t : dome.triangles)
        mesh.add_face(vertices[t[0]], vertices[t[1]], vertices[t[2]]);
    Mesh::Halfedge_index border;
    for (Mesh::Halfedge_index h : mesh.halfedges())
        if (mesh.is_border(h)) {
            border = h;
            break;
        }
    std::vector<Mesh::Face_index> patch;
    std::vector<Mesh::Vertex_index> added;
    timer.restart();
    const auto faired = PMP::triangulate_refine_and_fair_hole(mesh, border, std::back_inserter(patch),
                                                              std::back_inserter(added));
    const double cgal = double(timer.nsecsElapsed()) * 1e-6;

    // Edges of the result without a face running them the other way: 0 when the fill closed.
    long openEdges = -1;
    if (result) {
        std::map<std::pair<uint32_t, uint32_t>, int> directed;
        for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
            const Face& f = result->GetFaces()[i];
            ++directed[{f.a, f.b}];
            ++directed[{f.b, f.c}];
            ++directed[{f.c, f.a}];
        }
        openEdges = 0;
        for (const auto& entry : directed)
            if (directed.count({entry.first.second, entry.first.first}) == 0)
                ++openEdges;
    }
    std::printf("fill holes job: %10.1f ms, %ld faces added, %s, %ld open edges\n", ours, ourFaces,
                result ? "result" : "no result", openEdges);
    std::printf("CGAL refine and fair: %10.1f ms, %zu faces added, faired %d\n", cgal, patch.size(),
                std::get<0>(faired) ? 1 : 0);
    std::printf("ratio (job / CGAL): %.3f\n", cgal > 0.0 ? ours / cgal : 0.0);
    return result ? 0 : 1;
}
