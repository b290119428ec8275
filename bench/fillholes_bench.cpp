// Filling the open rim of a generated dome whose rim has 1000 edges, and of a generated
// crown cut off at a scalloped cervical line (an oval, four-cusped molar crown of 10 x 8 mm
// whose rim rises and falls by 3 mm), by the hole-filling job, against CGAL's
// triangulate_refine_and_fair_hole on the same mesh in the same run. The two alternate over
// three rounds; prints the medians of both (wall and CPU), their ratio, the faces each
// added, and how many edges our result leaves open. Three rounds unless told otherwise.
//   bench_fillholes [rim edges] [rounds]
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
#include <ctime>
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

// crown: the cut molar crown instead of the round dome (same rows and faces).
Dome MakeDome(int rim, bool crown)
{
    Dome dome;
    const int rows = 40;
    const double radius = 25.0;
    for (int r = 0; r < rows; ++r) {
        const double polar = kPi / 2 * (1.0 - double(r) / rows);
        for (int k = 0; k < rim; ++k) {
            const double a = 2 * kPi * k / rim;
            if (!crown) {
                dome.points.emplace_back(float(radius * std::sin(polar) * std::cos(a)),
                                         float(radius * std::sin(polar) * std::sin(a)),
                                         float(radius * std::cos(polar)));
                continue;
            }
            // Oval outline bulging at four cusps; the cervical line rises between the
            // roots and falls over them, fading out towards the occlusal surface.
            const double bulge = 1.0 + 0.06 * std::cos(4.0 * a);
            const double rise = 1.5 * std::cos(2.0 * a) * std::sin(polar);
            const double cusps = 0.8 * std::pow(std::cos(polar), 2.0) * std::cos(4.0 * a) * (1.0 - std::cos(polar));
            dome.points.emplace_back(float(5.0 * bulge * std::sin(polar) * std::cos(a)),
                                     float(4.0 * bulge * std::sin(polar) * std::sin(a)),
                                     float(rise + 7.0 * std::cos(polar) + cusps));
        }
    }
    dome.points.emplace_back(0.0f, 0.0f, float(crown ? 6.6 : radius));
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

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double MedianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct FillRun
{
    double wall = 0.0, cpu = 0.0;
    long faces = -1;
    long openEdges = -1;
    bool done = false;
};

FillRun RunOurs(const Dome& dome, double scale)
{
    FillRun run;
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
    const float k = float(scale);
    const uint32_t p1 = NearestFace(dome, Point(15 * k, 10 * k, 15 * k));
    const uint32_t p2 = NearestFace(dome, Point(-15 * k, 10 * k, 15 * k));
    const uint32_t p3 = NearestFace(dome, Point(0, -15 * k, 20 * k));

    QElapsedTimer timer;
    const double cpu = ProcessCpuMs();
    timer.start();
    GeometryJobFillHoles job(&scene);
    job.SetParams(object, int32_t(p1), int32_t(p2), int32_t(p3));
    job.Run(nullptr, L"filling holes...");
    run.wall = double(timer.nsecsElapsed()) * 1e-6;
    run.cpu = ProcessCpuMs() - cpu;
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    run.done = result != nullptr;
    run.faces = result ? long(result->GetFaceCount()) - long(dome.triangles.size()) : -1;
    // Edges of the result without a face running them the other way: 0 when the fill closed.
    if (result) {
        std::map<std::pair<uint32_t, uint32_t>, int> directed;
        for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
            const Face& f = result->GetFaces()[i];
            ++directed[{f.a, f.b}];
            ++directed[{f.b, f.c}];
            ++directed[{f.c, f.a}];
        }
        run.openEdges = 0;
        for (const auto& entry : directed)
            if (directed.count({entry.first.second, entry.first.first}) == 0)
                ++run.openEdges;
    }
    return run;
}

FillRun RunCgal(const Dome& dome)
{
    FillRun run;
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
    QElapsedTimer timer;
    const double cpu = ProcessCpuMs();
    timer.start();
    const auto faired = PMP::triangulate_refine_and_fair_hole(mesh, border, std::back_inserter(patch),
                                                              std::back_inserter(added));
    run.wall = double(timer.nsecsElapsed()) * 1e-6;
    run.cpu = ProcessCpuMs() - cpu;
    run.faces = long(patch.size());
    run.done = std::get<0>(faired);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rim = argc > 1 ? std::max(16, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bool ok = true;
    for (const bool crown : {false, true}) {
        const Dome dome = MakeDome(rim, crown);
        const char* name = crown ? "cut crown" : "dome";
        std::printf("%s: %zu faces, rim of %d edges\n", name, dome.triangles.size(), rim);
        std::fflush(stdout);
        std::vector<double> oursWall, oursCpu, cgalWall, cgalCpu;
        FillRun ours, cgal;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                ours = RunOurs(dome, crown ? 0.28 : 1.0);
                cgal = RunCgal(dome);
            } else {
                cgal = RunCgal(dome);
                ours = RunOurs(dome, crown ? 0.28 : 1.0);
            }
            oursWall.push_back(ours.wall);
            oursCpu.push_back(ours.cpu);
            cgalWall.push_back(cgal.wall);
            cgalCpu.push_back(cgal.cpu);
        }
        const double ow = MedianOf(oursWall), oc = MedianOf(oursCpu), cw = MedianOf(cgalWall), cc = MedianOf(cgalCpu);
        std::printf("  fill holes job: %10.1f ms wall %10.1f ms cpu, %ld faces added, %s, %ld open edges\n", ow, oc,
                    ours.faces, ours.done ? "result" : "no result", ours.openEdges);
        std::printf("  CGAL refine and fair: %10.1f ms wall %10.1f ms cpu, %ld faces added, faired %d\n", cw, cc,
                    cgal.faces, cgal.done ? 1 : 0);
        std::printf("RATIO fill-holes-%s/cgal-refine-fair wall %.2f cpu %.2f goal 2 %s\n", crown ? "crown" : "dome",
                    ow / cw, oc / cc, ow / cw <= 2.0 ? "met" : "MISSED");
        ok = ok && ours.done;
    }
    return ok ? 0 : 1;
}
