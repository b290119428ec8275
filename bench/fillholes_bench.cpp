// Filling holes by the hole-filling job against CGAL's hole filling on the same mesh in the
// same run: a generated dome whose open rim has 1000 edges, a generated crown cut off at a
// scalloped cervical line, and, as the cut into teeth leaves them, a cut crown (the upper
// first molar, open at its foot) and the cut jaw base (the upper jaw with the crowns taken
// out, open along the edge of the scan). The cut ones come from the sample upper jaw of
// scripts/make-sample-jaws with an open base, as an intra-oral scan gives it, imported as
// File > Import maxilla brings them and cut as the contour panel cuts (six clicks round each
// crown, Next to the cut), the crowns left as the cut made them, before the cones close them.
// Both sides do the same work: the same rim (the largest border), the same kind of patch
// (the dome's rim lies in a plane, which the job closes with a flat patch of refined
// triangles: CGAL triangulates and refines it; every other rim gets a smooth patch: CGAL
// triangulates, refines and fairs it), and the same path, from the mesh as the program holds
// it to a new filled mesh (CGAL's timing covers building its surface mesh from the arrays,
// finding the border and giving the filled mesh back as arrays). The two fills alternate over
// three rounds in one process; prints the medians of both (wall and CPU), their ratio, the
// faces each added, how many edges our result leaves open, the volume of each filled mesh and
// each patch's share of it (the filled volume less the open mesh's about its own centre), and
// how far our filled volume lies from CGAL's. Each fill is checked apart from the job (every
// edge with two faces, no new face crossing another, by CGAL's exact self-intersection test);
// the verdict rests on that check of ours, and the volume is held against CGAL's only where
// CGAL's fill passes it too. A table of the times and ratios of all cases closes the output.
// Three rounds unless told otherwise.
//   bench_fillholes [rim edges] [rounds] [jaw triangles]
// VELUNDA_FILL_LOG=1 prints the job's log on standard error, and a digest of each result (its
// faces and vertex positions) to compare two builds' results. VELUNDA_FILL_CASES=dome,crown
// (any of dome, crown, cut-crown, jaw-base) runs only those cases; the jaw is generated and
// cut only for the cut ones.
#include "contours/contourjobrequest.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"
#include "studies/study.h"
#include "support/binarystl.h"
#include "support/contourjobwithoutcones.h"
#include "utils/log.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>
#include <CGAL/Surface_mesh.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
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
            const double cusps =
                0.8 * std::pow(std::cos(polar), 2.0) * std::cos(4.0 * a) * (1.0 - std::cos(polar));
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

// One case: the open mesh and the three faces picked on it.
struct FillCase
{
    std::string name;
    Dome mesh;
    uint32_t picks[3] = {0, 0, 0};
    // The open rim lies in a plane: the job closes it with a flat patch of refined triangles,
    // and CGAL is asked for the same (triangulate and refine, no fairing).
    bool flat = false;
};

// The signed volume of the faces about a fixed point: for an open mesh the cone of each face
// to the point, so that the difference between the filled and the open mesh is what the
// patch adds.
struct VolumeOrigin
{
    double x = 0.0, y = 0.0, z = 0.0;
};
double SignedVolume(const std::vector<std::array<double, 3>>& p,
                    const std::vector<std::array<uint32_t, 3>>& t, const VolumeOrigin& o)
{
    double v = 0.0;
    for (const auto& f : t) {
        const double a[3] = {p[f[0]][0] - o.x, p[f[0]][1] - o.y, p[f[0]][2] - o.z};
        const double b[3] = {p[f[1]][0] - o.x, p[f[1]][1] - o.y, p[f[1]][2] - o.z};
        const double c[3] = {p[f[2]][0] - o.x, p[f[2]][1] - o.y, p[f[2]][2] - o.z};
        v += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return v / 6.0;
}

VolumeOrigin CentreOf(const Dome& mesh)
{
    VolumeOrigin o;
    for (const Point& q : mesh.points) {
        o.x += q.x;
        o.y += q.y;
        o.z += q.z;
    }
    const double n = double(std::max<size_t>(1, mesh.points.size()));
    o.x /= n;
    o.y /= n;
    o.z /= n;
    return o;
}

double OpenVolume(const Dome& mesh)
{
    std::vector<std::array<double, 3>> p;
    for (const Point& q : mesh.points)
        p.push_back({double(q.x), double(q.y), double(q.z)});
    return SignedVolume(p, mesh.triangles, CentreOf(mesh));
}

struct FillRun
{
    double wall = 0.0, cpu = 0.0;
    long faces = -1;
    long openEdges = -1;
    double volume = 0.0; // the filled mesh's, about the open mesh's centre
    bool done = false;
    uint64_t digest = 0; // of our result's faces and vertex positions
    // Checked apart from either fill: whether the filled mesh is a surface whose every edge
    // has two faces, and how many of the faces the fill made or moved cross another face.
    bool manifold = false;
    long crossing = -1;
};

// A face by the positions of its corners, in ascending order, so that a face of the filled
// mesh can be told apart from one of the open mesh whatever the vertex numbering.
using FaceCorners = std::array<std::array<float, 3>, 3>;
FaceCorners CornersOf(const Point& a, const Point& b, const Point& c)
{
    FaceCorners k{{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}};
    std::sort(k.begin(), k.end());
    return k;
}

// Fills in manifold and crossing for a filled mesh: its faces are put into a CGAL surface
// mesh (a face that will not go in, an edge of three faces or a face turned against its
// neighbours, leaves it no manifold), and CGAL's exact self-intersection test counts the
// faces that cross another where at least one of the pair is new (isNew, by face index).
void CheckFilledMesh(const std::vector<std::array<double, 3>>& points,
                     const std::vector<std::array<uint32_t, 3>>& triangles, const std::vector<bool>& isNew,
                     FillRun& run)
{
    Mesh mesh;
    std::vector<Mesh::Vertex_index> index;
    for (const auto& p : points)
        index.push_back(mesh.add_vertex(Kernel::Point_3(p[0], p[1], p[2])));
    std::vector<bool> newFace;
    run.manifold = true;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const auto& t = triangles[i];
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0] || t[0] >= index.size() || t[1] >= index.size() ||
            t[2] >= index.size()) {
            run.manifold = false;
            continue;
        }
        const Mesh::Face_index f = mesh.add_face(index[t[0]], index[t[1]], index[t[2]]);
        if (f == Mesh::null_face()) {
            run.manifold = false;
            continue;
        }
        if (newFace.size() <= size_t(f))
            newFace.resize(size_t(f) + 1, false);
        newFace[size_t(f)] = isNew[i];
    }
    std::vector<std::pair<Mesh::Face_index, Mesh::Face_index>> pairs;
    PMP::self_intersections(mesh, std::back_inserter(pairs));
    std::set<uint32_t> crossing;
    for (const auto& pair : pairs) {
        const size_t a = size_t(pair.first), b = size_t(pair.second);
        if ((a < newFace.size() && newFace[a]) || (b < newFace.size() && newFace[b])) {
            crossing.insert(uint32_t(a));
            crossing.insert(uint32_t(b));
        }
    }
    run.crossing = long(crossing.size());
}

// FNV-1a over the bytes given.
void Digest(uint64_t& hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

FillRun RunOurs(const FillCase& fill)
{
    const Dome& dome = fill.mesh;
    FillRun run;
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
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

    QElapsedTimer timer;
    const double cpu = ProcessCpuMs();
    timer.start();
    GeometryJobFillHoles job(&scene);
    job.SetParams(object, int32_t(fill.picks[0]), int32_t(fill.picks[1]), int32_t(fill.picks[2]));
    job.Run(nullptr, L"filling holes...");
    run.wall = double(timer.nsecsElapsed()) * 1e-6;
    run.cpu = ProcessCpuMs() - cpu;
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    run.done = result != nullptr;
    run.faces = result ? long(result->GetFaceCount()) - long(dome.triangles.size()) : -1;
    // Edges of the result without a face running them the other way: 0 when the fill closed.
    if (result) {
        std::map<std::pair<uint32_t, uint32_t>, int> directed;
        std::vector<std::array<uint32_t, 3>> t;
        for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
            const Face& f = result->GetFaces()[i];
            ++directed[{f.a, f.b}];
            ++directed[{f.b, f.c}];
            ++directed[{f.c, f.a}];
            t.push_back({f.a, f.b, f.c});
        }
        run.digest = 14695981039346656037ull;
        for (const auto& f : t)
            Digest(run.digest, f.data(), sizeof(uint32_t) * 3);
        for (uint32_t i = 0; i < result->GetVertexCount(); ++i) {
            const Point& q = result->GetVertices()[i].position;
            const float xyz[3] = {q.x, q.y, q.z};
            Digest(run.digest, xyz, sizeof(xyz));
        }
        run.openEdges = 0;
        for (const auto& entry : directed)
            if (directed.count({entry.first.second, entry.first.first}) == 0)
                ++run.openEdges;
        std::vector<std::array<double, 3>> p;
        for (uint32_t i = 0; i < result->GetVertexCount(); ++i) {
            const Point& q = result->GetVertices()[i].position;
            p.push_back({double(q.x), double(q.y), double(q.z)});
        }
        run.volume = SignedVolume(p, t, CentreOf(dome));
        // A face the fill made, or one whose corners it moved, is one no face of the open
        // mesh has the corners of.
        std::set<FaceCorners> before;
        for (const auto& f : dome.triangles)
            before.insert(CornersOf(dome.points[f[0]], dome.points[f[1]], dome.points[f[2]]));
        std::vector<bool> isNew;
        for (const auto& f : t)
            isNew.push_back(
                before.count(CornersOf(result->GetVertices()[f[0]].position, result->GetVertices()[f[1]].position,
                                       result->GetVertices()[f[2]].position)) == 0);
        CheckFilledMesh(p, t, isNew, run);
    }
    return run;
}

// CGAL's fill timed over the same path as the job's: from the mesh's arrays to a new indexed
// mesh, the surface mesh built, the largest border found, the hole filled (refined, and faired
// unless the case is flat) and the filled mesh given back as arrays.
FillRun RunCgal(const FillCase& fill)
{
    const Dome& dome = fill.mesh;
    FillRun run;
    QElapsedTimer timer;
    const double cpu = ProcessCpuMs();
    timer.start();
    Mesh mesh;
    std::vector<Mesh::Vertex_index> vertices;
    vertices.reserve(dome.points.size());
    for (const Point& p : dome.points)
        vertices.push_back(mesh.add_vertex(Kernel::Point_3(p.x, p.y, p.z)));
    for (const auto& t : dome.triangles)
        mesh.add_face(vertices[t[0]], vertices[t[1]], vertices[t[2]]);
    // The hole with the most edges, as our job takes the largest loop.
    Mesh::Halfedge_index border;
    size_t longest = 0;
    std::vector<bool> seen(mesh.number_of_halfedges(), false);
    for (Mesh::Halfedge_index h : mesh.halfedges()) {
        if (!mesh.is_border(h) || seen[size_t(h)])
            continue;
        size_t length = 0;
        Mesh::Halfedge_index g = h;
        do {
            seen[size_t(g)] = true;
            ++length;
            g = mesh.next(g);
        } while (g != h && length <= mesh.number_of_halfedges());
        if (length > longest) {
            longest = length;
            border = h;
        }
    }
    if (longest == 0)
        return run;
    std::vector<Mesh::Face_index> patch;
    std::vector<Mesh::Vertex_index> added;
    if (fill.flat) {
        PMP::triangulate_and_refine_hole(mesh, border, std::back_inserter(patch), std::back_inserter(added));
        run.done = !patch.empty();
    } else {
        const auto faired = PMP::triangulate_refine_and_fair_hole(mesh, border, std::back_inserter(patch),
                                                                  std::back_inserter(added));
        run.done = std::get<0>(faired) && !patch.empty();
    }
    // The filled mesh as arrays, as the job hands out a new object.
    std::vector<std::array<double, 3>> p(mesh.number_of_vertices() + mesh.number_of_removed_vertices());
    for (Mesh::Vertex_index v : mesh.vertices()) {
        const Kernel::Point_3& q = mesh.point(v);
        p[size_t(v)] = {q.x(), q.y(), q.z()};
    }
    std::vector<std::array<uint32_t, 3>> t;
    std::vector<Mesh::Face_index> order;
    t.reserve(mesh.number_of_faces());
    order.reserve(mesh.number_of_faces());
    for (Mesh::Face_index f : mesh.faces()) {
        std::array<uint32_t, 3> corners{};
        int k = 0;
        for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
            if (k < 3)
                corners[size_t(k++)] = uint32_t(v);
        t.push_back(corners);
        order.push_back(f);
    }
    run.wall = double(timer.nsecsElapsed()) * 1e-6;
    run.cpu = ProcessCpuMs() - cpu;
    run.faces = long(patch.size());
    std::set<uint32_t> patchFaces;
    for (Mesh::Face_index f : patch)
        patchFaces.insert(uint32_t(f));
    // Refining and fairing move only the vertices the refinement added: the patch is all
    // that is new.
    std::vector<bool> isNew;
    for (Mesh::Face_index f : order)
        isNew.push_back(patchFaces.count(uint32_t(f)) != 0);
    run.volume = SignedVolume(p, t, CentreOf(dome));
    if (run.done)
        CheckFilledMesh(p, t, isNew, run);
    return run;
}

// ---- The sample jaw imported and cut as the user does it ----

// scripts/make-sample-jaws of this checkout: the bench lives in <checkout>/build/<type>/bench.
QString GeneratorScript()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 6; ++up) {
        const QString script = dir.filePath(QStringLiteral("scripts/make-sample-jaws"));
        if (QFileInfo(script).isExecutable())
            return script;
        if (!dir.cdUp())
            break;
    }
    return QString();
}

// The importer's centring shift of a jaw: minus the centre of its box after the x mirror.
bool CentringShift(const QString& stl, Point* shift)
{
    QFile file(stl);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return false;
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                     -std::numeric_limits<float>::max()};
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 0; k < 3; ++k) {
            const float c[3] = {-f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]};
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], c[a]);
                high[a] = std::max(high[a], c[a]);
            }
        }
    }
    *shift = Point(-((low[0] + high[0]) * 0.5f), -((low[1] + high[1]) * 0.5f), -((low[2] + high[2]) * 0.5f));
    return true;
}

struct CrownRecord
{
    int32_t tooth = -1;
    std::vector<Point> outline; // in the imported frame
    Point centre;
};

bool InsideOutline(const std::vector<Point>& outline, double x, double y)
{
    bool inside = false;
    const size_t n = outline.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = outline[i];
        const Point& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Six clicks round the crown, half a millimetre outside its outline, pulled back out of a
// neighbouring crown as a user clicks between two teeth.
std::vector<Point> ClickTargets(const CrownRecord& crown, const std::vector<CrownRecord>& all)
{
    std::vector<Point> targets;
    const size_t n = crown.outline.size();
    for (size_t k = 0; k < 6; ++k) {
        const Point& p = crown.outline[(k * n / 6) % n];
        double ux = double(p.x) - crown.centre.x, uy = double(p.y) - crown.centre.y;
        const double length = std::hypot(ux, uy);
        ux /= length;
        uy /= length;
        double d = 0.5;
        const auto inNeighbour = [&](double x, double y) {
            for (const CrownRecord& other : all)
                if (&other != &crown && InsideOutline(other.outline, x, y))
                    return true;
            return false;
        };
        while (d > 0.0 && inNeighbour(p.x + d * ux, p.y + d * uy))
            d = std::max(0.0, d - 0.05);
        targets.emplace_back(float(p.x + d * ux), float(p.y + d * uy), p.z);
    }
    return targets;
}

void Commit(Mivo::History::HistorySet* set)
{
    Mivo::History::HistoryManager::Instance().AddSet(set);
}

// A right click in the occlusal view of the upper jaw straight over (x, y).
bool ClickOnUpperJaw(Mivo::Geometry::Geometry& g, double x, double y)
{
    double m[16] = {0};
    m[0] = 1.0;
    m[5] = 1.0;
    m[10] = 1.0; // the upper crowns face down: the view looks up at them
    m[15] = 1.0;
    const Mivo::Math::Matrix view(m);
    Mivo::Math::GeometryObjectPoint hit;
    if (!g.Picking().PickGeometryObjectPoint(float(x), float(y), view, &hit, 0, 0))
        return false;
    return g.Picking().AddGeometryObjectPoint(hit);
}

bool UpperHasContour(const Mivo::Geometry::Geometry& g)
{
    for (int i = 0; i <= 15; ++i)
        if (g.GetToothContour(i))
            return true;
    return false;
}

Dome MeshOfObject(const GeometryObject& object)
{
    Dome mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
        mesh.points.push_back(object.GetVertices()[i].position);
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.a, f.b, f.c});
    }
    return mesh;
}

// Three faces picked high on the mesh's occlusal side (low z for the upper jaw): two at the
// back, one at the front.
void PickOnOcclusalSide(FillCase& fill)
{
    const Dome& mesh = fill.mesh;
    float low[3] = {1e30f, 1e30f, 1e30f}, high[3] = {-1e30f, -1e30f, -1e30f};
    for (const Point& p : mesh.points) {
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    }
    const float wx = high[0] - low[0], wy = high[1] - low[1];
    const Point targets[3] = {Point(low[0] + 0.2f * wx, low[1] + 0.8f * wy, low[2]),
                              Point(low[0] + 0.8f * wx, low[1] + 0.8f * wy, low[2]),
                              Point(low[0] + 0.5f * wx, low[1] + 0.2f * wy, low[2])};
    for (int k = 0; k < 3; ++k)
        fill.picks[k] = NearestFace(mesh, targets[k]);
}

// The upper sample jaw (with a closed or an open base) imported and its crowns cut by the
// panel, but for the teeth left out; the first molar's crown and the jaw base as the cut
// leaves them. False, with the reason, when a step failed; the teeth the cut refused are put
// in refused.
bool CutSampleJaw(int triangles, bool openBase, const std::vector<int32_t>& leftOut, FillCase& crownCase,
                  FillCase& baseCase, std::vector<int32_t>& refused, std::string& why)
{
    const QString script = GeneratorScript();
    if (script.isEmpty()) {
        why = "scripts/make-sample-jaws not found above the bench";
        return false;
    }
    QTemporaryDir dir;
    QProcess process;
    process.start(script, {"--jaw", "upper", "--base", openBase ? "open" : "closed", "--triangles",
                           QString::number(triangles), "--out", dir.filePath("upper.stl"), "--crowns-json",
                           dir.filePath("upper.json"), "--quiet"});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        why = "make-sample-jaws did not run";
        return false;
    }
    Point shift;
    if (!CentringShift(dir.filePath("upper.stl"), &shift)) {
        why = "the generated jaw cannot be read";
        return false;
    }
    QFile json(dir.filePath("upper.json"));
    if (!json.open(QIODevice::ReadOnly)) {
        why = "no crowns file";
        return false;
    }
    std::vector<CrownRecord> crowns;
    const auto imported = [&shift](const QJsonValue& value) {
        const QJsonArray a = value.toArray();
        return Point(-float(a[0].toDouble()) + shift.x, float(a[1].toDouble()) + shift.y,
                     float(a[2].toDouble()) + shift.z);
    };
    for (const QJsonValue& value :
         QJsonDocument::fromJson(json.readAll()).object().value("crowns").toArray()) {
        const QJsonObject record = value.toObject();
        CrownRecord crown;
        const int fdi = record.value("fdi").toInt();
        crown.tooth = (fdi / 10 == 1 ? 0 : 8) + fdi % 10 - 1;
        for (const QJsonValue& p : record.value("outline").toArray())
            crown.outline.push_back(imported(p));
        crown.centre = imported(record.value("centre"));
        if (std::find(leftOut.begin(), leftOut.end(), crown.tooth) == leftOut.end())
            crowns.push_back(crown);
    }
    if (crowns.size() + leftOut.size() != 14) {
        why = "not 14 crowns";
        return false;
    }

    // File > Import maxilla with the dialog's defaults.
    Mivo::Studies::Study study(false);
    auto scene = study.MakeScene();
    scene->AddObserver(&study);
    study.AddGeometry(scene);
    study.SetMaxillaImport(dir.filePath("upper.stl").toStdWString(), Mivo::Studies::Study::ImportSettings(),
                           nullptr);
    if (!study.Load(nullptr, false, false) || !study.importSucceeded) {
        why = "the import failed";
        return false;
    }
    Mivo::Geometry::Geometry* g = study.GetSetupGeometry();
    if (!g) {
        why = "no set-up scene";
        return false;
    }
    // The jaw as imported, kept in case the cut refuses its crowns.
    if (const GeometryObject* jaw = g->GetGeometryObjectOfType(0)) {
        baseCase.name = "open jaw base, not cut";
        baseCase.mesh = MeshOfObject(*jaw);
        PickOnOcclusalSide(baseCase);
    }
    // The contour panel shown, manual segmentation started, six clicks round each crown.
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
    g->Panels().ShowSetupTab(true);
    g->Panels().SetContourTabVisible(true);
    study.ActivateSetupGeometry();
    Mivo::Contours::PartOf(g).AnalyseModel();
    Mivo::Contours::PartOf(g).SavePreCutObjects();
    auto* set = new Mivo::History::HistorySet();
    g->Segmentation().SetSegmentationStepFlag(true, set);
    if (g->Segmentation().GetSegmentationStage() == 1)
        Mivo::Contours::PartOf(g).FindContours(set);
    Mivo::Contours::PartOf(g).SetSegmentationStep(1, set);
    Commit(set);
    for (const CrownRecord& crown : crowns) {
        set = new Mivo::History::HistorySet();
        g->SetFocusedTooth(crown.tooth);
        g->SetMode(3);
        Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
        Mivo::Contours::PartOf(g).SetToothContourMode(crown.tooth, set);
        Mivo::Contours::PartOf(g).SetActiveTooth(crown.tooth, set);
        Commit(set);
        for (const Point& target : ClickTargets(crown, crowns))
            if (!ClickOnUpperJaw(*g, target.x, target.y)) {
                why = "a click round a crown missed the jaw";
                return false;
            }
    }
    // Next through the steps to the cut; the cones that close the crowns are left out, so the
    // crowns stay as the cut made them.
    Mivo::Geometry::ContourJobRequest::SetRunnerForTests(TestSupport::RunContourJobWithoutCones);
    bool cut = false;
    for (int step = 0; step < 8 && !cut; ++step) {
        set = new Mivo::History::HistorySet();
        switch (g->Segmentation().GetSegmentationStep()) {
        case 1:
            Mivo::Contours::PartOf(g).SetSegmentationStep(2, set);
            break;
        case 2:
            Mivo::Contours::PartOf(g).CreateContours(set);
            Mivo::Contours::PartOf(g).SetSegmentationStep(UpperHasContour(*g) ? 3 : 4, set);
            break;
        case 3:
        case 4:
            Mivo::Contours::PartOf(g).AcceptContours(set);
            Mivo::Contours::PartOf(g).PrepareContourTeethOrder();
            Mivo::Contours::PartOf(g).SetSegmentationStep(5, set);
            break;
        default: {
            delete set;
            set = nullptr;
            std::wstring failed;
            cut = Mivo::Contours::PartOf(g).ToothSegmentation(failed, nullptr);
            if (!cut) {
                for (const CrownRecord& crown : crowns)
                    if (failed.find(L"Tooth: " +
                                    std::to_wstring(crown.tooth < 8 ? 11 + crown.tooth : 13 + crown.tooth) +
                                    L" ") != std::wstring::npos)
                        refused.push_back(crown.tooth);
                why = "the cut failed on " + QString::fromStdWString(failed).toStdString();
                Mivo::Geometry::ContourJobRequest::SetRunnerForTests({});
                return false;
            }
        }
        }
        if (set)
            Commit(set);
    }
    Mivo::Geometry::ContourJobRequest::SetRunnerForTests({});
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
    if (!cut) {
        why = "the wizard did not reach the cut";
        return false;
    }
    const GeometryObject* molar = nullptr;
    const GeometryObject* base = nullptr;
    for (const GeometryObject* object : g->GetGeometryObjects()) {
        if (!object)
            continue;
        if (qEnvironmentVariableIsSet("VELUNDA_FILL_LOG")) {
            std::map<std::pair<uint32_t, uint32_t>, int> directed;
            for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
                const Face& f = object->GetFaces()[i];
                ++directed[{f.a, f.b}];
                ++directed[{f.b, f.c}];
                ++directed[{f.c, f.a}];
            }
            long open = 0;
            for (const auto& entry : directed)
                open += directed.count({entry.first.second, entry.first.first}) == 0;
            std::fprintf(stderr, "object %#x %s: %u faces, %ld open edges\n", unsigned(object->GetType()),
                         QString::fromStdWString(object->GetParameters().name).toUtf8().constData(),
                         object->GetFaceCount(), open);
        }
        if (object->GetType() == 0x0700)
            base = object;
        if (object->GetType() > 0 &&
            Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) &&
            !object->IsAttachment() && Mivo::Geometry::ScenePlacement::GetToothMapKey(object->GetType()) == 5)
            molar = object;
    }
    if (!molar || !base) {
        why = "no cut first molar or no jaw base after the cut";
        return false;
    }
    crownCase.name = "cut crown 16";
    crownCase.mesh = MeshOfObject(*molar);
    PickOnOcclusalSide(crownCase);
    baseCase.name = "cut jaw base";
    baseCase.mesh = MeshOfObject(*base);
    PickOnOcclusalSide(baseCase);
    Mivo::History::HistoryManager::Instance().Clear();
    return true;
}

FillCase GeneratedCase(int rim, bool crown)
{
    FillCase fill;
    fill.name = crown ? "generated crown" : "dome";
    fill.mesh = MakeDome(rim, crown);
    // The dome's rim is the circle at z = 0; the crown's cervical line rises and falls.
    fill.flat = !crown;
    // Picks as on a jaw: two at the back, one at the front, all high on the dome.
    const float k = crown ? 0.28f : 1.0f;
    fill.picks[0] = NearestFace(fill.mesh, Point(15 * k, 10 * k, 15 * k));
    fill.picks[1] = NearestFace(fill.mesh, Point(-15 * k, 10 * k, 15 * k));
    fill.picks[2] = NearestFace(fill.mesh, Point(0, -15 * k, 20 * k));
    return fill;
}

// How far our filled volume may lie from CGAL's, as a share of CGAL's, when CGAL's fill is
// sound enough to stand as the reference.
constexpr double kVolumeTolerance = 0.05;

// One line of the closing table.
struct CaseRow
{
    std::string key;
    double oursWall = 0.0, oursCpu = 0.0, cgalWall = 0.0, cgalCpu = 0.0;
    std::string verdict;
};
std::vector<CaseRow> caseRows;

// A fill is sound when it gave a result, left no edge of the filled hole open, made a surface
// whose every edge has two faces, and no face it made or moved crosses another face.
bool Sound(const FillRun& run)
{
    return run.done && run.openEdges <= 0 && run.manifold && run.crossing == 0;
}

std::string Soundness(const FillRun& run)
{
    if (!run.done)
        return "no result";
    std::string text = run.manifold ? "manifold" : "NOT MANIFOLD";
    if (run.openEdges > 0)
        text += ", " + std::to_string(run.openEdges) + " open edges";
    text += run.crossing == 0 ? ", crosses nothing" : ", " + std::to_string(run.crossing) + " faces crossing";
    return text;
}

// Runs both fills over the rounds and prints the figures. The verdict rests on our own fill:
// false when it gave no result where CGAL gave one or is not sound (checked apart from the
// job), or when (checkVolume) its filled volume strays from CGAL's while CGAL's fill is sound;
// a CGAL fill that is not sound is said so and no reference.
bool Compare(const FillCase& fill, int rounds, const char* key, bool checkVolume)
{
    std::printf("%s: %zu faces, %zu vertices\n", fill.name.c_str(), fill.mesh.triangles.size(),
                fill.mesh.points.size());
    std::fflush(stdout);
    std::vector<double> oursWall, oursCpu, cgalWall, cgalCpu;
    FillRun ours, cgal;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours = RunOurs(fill);
            cgal = RunCgal(fill);
        } else {
            cgal = RunCgal(fill);
            ours = RunOurs(fill);
        }
        oursWall.push_back(ours.wall);
        oursCpu.push_back(ours.cpu);
        cgalWall.push_back(cgal.wall);
        cgalCpu.push_back(cgal.cpu);
    }
    const double open = OpenVolume(fill.mesh);
    const double difference = std::fabs(ours.volume - cgal.volume) / std::max(1e-9, std::fabs(cgal.volume));
    const double ow = MedianOf(oursWall), oc = MedianOf(oursCpu), cw = MedianOf(cgalWall),
                 cc = MedianOf(cgalCpu);
    std::printf("  fill holes job:       %10.1f ms wall %10.1f ms cpu, %ld faces added, %s, %ld open edges, "
                "volume %.1f mm3 (patch %.1f)\n",
                ow, oc, ours.faces, ours.done ? "result" : "NO RESULT", ours.openEdges, ours.volume,
                ours.done ? ours.volume - open : 0.0);
    std::printf("  CGAL %-16s %10.1f ms wall %10.1f ms cpu, %ld faces added, %s, "
                "volume %.1f mm3 (patch %.1f)\n",
                fill.flat ? "refine:" : "refine and fair:", cw, cc, cgal.faces, cgal.done ? "result" : "NO RESULT",
                cgal.volume, cgal.done ? cgal.volume - open : 0.0);
    std::printf("  soundness: ours %s; CGAL's %s\n", Soundness(ours).c_str(), Soundness(cgal).c_str());
    const bool oursSound = Sound(ours);
    const bool reference = cgal.done && cgal.manifold && cgal.crossing == 0;
    // The patches differ in shape (ours spans the rim as smoothly as it can, CGAL's is faired
    // to the curvature round the rim), so the filled volumes may differ by a few per cent;
    // the check is made on the cut cases, where the hole is a small part of the model.
    bool volumeOk = true;
    if (cgal.done && ours.done) {
        std::printf("  filled volumes differ by %.2f %% of CGAL's%s\n", difference * 100.0,
                    reference ? "" : " (CGAL's fill is not sound: no reference)");
        volumeOk = !checkVolume || !reference || difference <= kVolumeTolerance;
    }
    const bool sane = (!cgal.done && !ours.done) || (oursSound && volumeOk);
    if (ours.done && qEnvironmentVariableIsSet("VELUNDA_FILL_LOG"))
        std::printf("  result digest %016llx\n", static_cast<unsigned long long>(ours.digest));
    std::string verdict = sane ? "sound" : (oursSound ? "VOLUME OFF" : "NOT SOUND");
    if (!reference && cgal.done)
        verdict += ", CGAL's fill not sound";
    std::printf("RATIO fill-holes-%s/%s wall %.2f cpu %.2f goal 2 %s%s\n", key,
                fill.flat ? "cgal-refine" : "cgal-refine-fair", ow / cw, oc / cc, ow / cw <= 2.0 && oc / cc <= 2.0 ? "met" : "MISSED",
                sane ? "" : (oursSound ? ", VOLUME OFF CGAL'S" : ", RESULT NOT SOUND"));
    std::fflush(stdout);
    caseRows.push_back({key, ow, oc, cw, cc, verdict});
    return sane;
}

// The closing table: each case's times and ratios against CGAL, and its verdict.
void PrintTable()
{
    if (caseRows.empty())
        return;
    std::printf("\n%-16s %10s %10s %10s %10s %6s %6s  %s\n", "case", "wall ms", "cpu ms", "CGAL wall",
                "CGAL cpu", "wall x", "cpu x", "verdict");
    for (const CaseRow& row : caseRows)
        std::printf("%-16s %10.1f %10.1f %10.1f %10.1f %6.2f %6.2f  %s\n", row.key.c_str(), row.oursWall,
                    row.oursCpu, row.cgalWall, row.cgalCpu, row.oursWall / row.cgalWall,
                    row.oursCpu / row.cgalCpu, row.verdict.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // VELUNDA_FILL_LOG=1: the job's log lines on standard error, to see where a fill stops.
    if (qEnvironmentVariableIsSet("VELUNDA_FILL_LOG"))
        Mivo::Utils::SetLogHandler(
            [](const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); });
    const int rim = argc > 1 ? std::max(16, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int jawTriangles = argc > 3 ? std::max(1000, std::atoi(argv[3])) : 60000;
    const QStringList only = qEnvironmentVariable("VELUNDA_FILL_CASES").split(',', Qt::SkipEmptyParts);
    const auto wanted = [&only](const char* key) {
        return only.isEmpty() || only.contains(QString::fromLatin1(key));
    };
    bool ok = true;
    if (wanted("dome"))
        ok = Compare(GeneratedCase(rim, false), rounds, "dome", true) && ok;
    if (wanted("crown"))
        ok = Compare(GeneratedCase(rim, true), rounds, "generated-crown", false) && ok;
    if (!wanted("cut-crown") && !wanted("jaw-base")) {
        PrintTable();
        return ok ? 0 : 1;
    }
    // The crown from the jaw with a closed base, the jaw base from one scanned with an open
    // base; a tooth the cut refuses is left on the jaw and the cut run again.
    FillCase crown, base, unused;
    for (const bool openBase : {false, true}) {
        std::vector<int32_t> leftOut, refused;
        std::string why;
        bool cut = false;
        for (int attempt = 0; attempt < 3 && !cut; ++attempt) {
            refused.clear();
            cut = CutSampleJaw(jawTriangles, openBase, leftOut, openBase ? unused : crown,
                               openBase ? base : unused, refused, why);
            if (!cut && !refused.empty()) {
                leftOut.insert(leftOut.end(), refused.begin(), refused.end());
                std::printf("the cut of the jaw with %s base refused %zu teeth; they stay on the jaw\n",
                            openBase ? "an open" : "a closed", refused.size());
            } else if (!cut) {
                break;
            }
        }
        if (!cut && openBase && !base.mesh.triangles.empty()) {
            // The cut of a jaw with an open base refuses one tooth after another here: the
            // open jaw as imported stands in for its base.
            std::printf("the jaw with an open base could not be cut (%s): its base is filled as imported\n",
                        why.c_str());
            cut = true;
        }
        if (!cut) {
            std::printf("the sample jaw could not be cut: %s\n", why.c_str());
            return 1;
        }
    }
    if (wanted("cut-crown"))
        ok = Compare(crown, rounds, "cut-crown", true) && ok;
    if (wanted("jaw-base"))
        ok =
            Compare(base, rounds, base.name == "cut jaw base" ? "cut-jaw-base" : "open-jaw-base", true) && ok;
    PrintTable();
    return ok ? 0 : 1;
}
