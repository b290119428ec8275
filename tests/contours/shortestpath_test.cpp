// Shortest paths over a mesh: against SciPy's Dijkstra on a creased grid, against a
// brute-force search on a generated jaw, and the fallback and degenerate segments.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <QDataStream>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contourfixtures.h"
#include "contours/geometryobjecthelperdata.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "mesh/vertexconnections.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/log.h"

using namespace ContourTest;
using Mivo::Contours::GeometryObjectHelperData;
using Mivo::Contours::ToothContour;

namespace {

struct Graph
{
    std::vector<Point> positions;
    std::vector<std::vector<uint32_t>> neighbours;
    std::vector<double> weights;
    double Cost(uint32_t u, uint32_t v) const
    {
        const Point& a = positions[u];
        const Point& b = positions[v];
        return std::sqrt(double(b.x - a.x) * (b.x - a.x) + double(b.y - a.y) * (b.y - a.y) +
                         double(b.z - a.z) * (b.z - a.z)) *
               weights[v];
    }
};

// The graph of the search, weighted by the object's concavity values. Those prefer the
// folds a jaw as the import stores it (wound inwards) has as creases; on a mesh wound
// outwards, such as the grid made here, the same folds read the other way: each value is
// taken back to its unstretched form p, turned to 1 - p and stretched again.
Graph GraphOf(GeometryObject& object, const GeometryObjectHelperData& data, bool woundOutwards = false)
{
    Graph g;
    EXPECT_TRUE(object.ShowConcavity());
    const double* values = object.GetConcavityValues();
    for (uint32_t v = 0; v < object.GetVertexCount(); ++v) {
        double c = values[v];
        if (woundOutwards) {
            double p = c;
            if (c > 0.5) // c = p + 10 p (p - 0.5), solved for p > 0.5
                p = (4.0 + std::sqrt(16.0 + 40.0 * c)) / 20.0;
            const double q = 1.0 - p;
            c = q > 0.5 ? q + 10.0 * q * (q - 0.5) : q;
        }
        g.weights.push_back(c);
    }
    for (uint32_t v = 0; v < object.GetVertexCount(); ++v) {
        g.positions.push_back(object.GetVertices()[v].position);
        const Mivo::Geometry::VertexConnections& list = data.connections[v];
        g.neighbours.emplace_back(list.items, list.items + list.count);
    }
    return g;
}

// Plain O(n^2) Dijkstra over every vertex.
double BruteForce(const Graph& g, uint32_t start, uint32_t end)
{
    const size_t n = g.positions.size();
    std::vector<double> d(n, std::numeric_limits<double>::infinity());
    std::vector<bool> done(n, false);
    d[start] = 0.0;
    for (;;) {
        size_t u = n;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && std::isfinite(d[i]) && (u == n || d[i] < d[u]))
                u = i;
        if (u == n)
            break;
        done[u] = true;
        for (uint32_t v : g.neighbours[u])
            d[v] = std::min(d[v], d[u] + g.Cost(uint32_t(u), v));
    }
    return d[end];
}

// Weighted length of start followed by the path's vertices (found by position).
double PathCost(const Graph& g, uint32_t start, const std::vector<GeometryObjectPoint>& path)
{
    std::map<std::tuple<float, float, float>, uint32_t> index;
    for (uint32_t v = 0; v < g.positions.size(); ++v)
        index[std::make_tuple(g.positions[v].x, g.positions[v].y, g.positions[v].z)] = v;
    double total = 0.0;
    uint32_t u = start;
    for (const GeometryObjectPoint& p : path) {
        const auto it = index.find(std::make_tuple(p.point.x, p.point.y, p.point.z));
        EXPECT_NE(it, index.end());
        if (it == index.end())
            return -1.0;
        const uint32_t v = it->second;
        bool joined = false;
        for (uint32_t w : g.neighbours[u])
            joined = joined || w == v;
        EXPECT_TRUE(joined) << "path leaves the edges between " << u << " and " << v;
        total += g.Cost(u, v);
        u = v;
    }
    return total;
}

// The face whose first corner is vertex v.
uint32_t FaceAt(const GeometryObject& object, uint32_t v)
{
    for (uint32_t f = 0; f < object.GetFaceCount(); ++f)
        if (object.GetFaces()[f].a == v)
            return f;
    return 0;
}

std::vector<int32_t> AllFaces(const GeometryObject& object)
{
    std::vector<int32_t> region;
    for (uint32_t f = 0; f < object.GetFaceCount(); ++f)
        region.push_back(int32_t(f));
    return region;
}

// A study holding the file as File > Import maxilla imports it with the dialog's defaults.
std::unique_ptr<Mivo::Studies::Study> ImportAsMaxilla(const QString& stl)
{
    using Mivo::Studies::Study;
    std::unique_ptr<Study> study(new Study(false));
    auto scene = study->MakeScene();
    scene->AddObserver(study.get());
    study->AddGeometry(scene);
    study->SetMaxillaImport(stl.toStdWString(), Study::ImportSettings(), nullptr);
    if (!study->Load(nullptr, false, false) || !study->importSucceeded)
        return nullptr;
    return study;
}

struct LogCatcher
{
    std::vector<std::string> texts;
    LogCatcher()
    {
        Mivo::Utils::SetLogHandler([this](const std::string& text) { texts.push_back(text); });
    }
    ~LogCatcher() { Mivo::Utils::SetLogHandler({}); }
    int Count(const std::string& text) const { return int(std::count(texts.begin(), texts.end(), text)); }
};

} // namespace

TEST(ShortestPath, CreasedGridMatchesScipyDijkstra)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(14, 7.0, 0.8, points, faces);
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    ASSERT_NE(object, nullptr);
    GeometryObjectHelperData data(object);
    ASSERT_EQ(data.Winding(), 1);
    const Graph g = GraphOf(*object, data, true);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("graph.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    out.setRealNumberPrecision(17);
    out << g.positions.size() << "\n";
    for (uint32_t u = 0; u < g.positions.size(); ++u)
        for (uint32_t v : g.neighbours[u])
            out << u << " " << v << " " << g.Cost(u, v) << "\n";
    out.flush();
    file.close();
    const QString script =
        "import sys\n"
        "import numpy as np\n"
        "from scipy.sparse import csr_matrix\n"
        "from scipy.sparse.csgraph import dijkstra\n"
        "lines = open(sys.argv[1]).read().split('\\n')\n"
        "n = int(lines[0])\n"
        "rows = [l.split() for l in lines[1:] if l.strip()]\n"
        "u = [int(r[0]) for r in rows]; v = [int(r[1]) for r in rows]; w = [float(r[2]) for r in rows]\n"
        "m = csr_matrix((w, (u, v)), shape=(n, n))\n"
        "d = dijkstra(m, directed=True, indices=[int(a) for a in sys.argv[2:]])\n"
        "print(' '.join('%.12f' % x for x in d.ravel()))\n";

    // Pairs across the crease, along it and within one side.
    const int n = 15;
    const std::vector<std::pair<uint32_t, uint32_t>> pairs = {{uint32_t(1 * n + 1), uint32_t(12 * n + 12)},
                                                              {uint32_t(2 * n + 6), uint32_t(12 * n + 7)},
                                                              {uint32_t(0 * n + 3), uint32_t(13 * n + 2)},
                                                              {uint32_t(6 * n + 12), uint32_t(1 * n + 0)}};
    const std::vector<int32_t> region = AllFaces(*object);
    // One SciPy run for every start: rows of distances, one per start.
    QStringList arguments = {"-c", script, file.fileName()};
    for (const auto& pair : pairs)
        arguments << QString::number(pair.first);
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    ASSERT_TRUE(python.waitForFinished(60000));
    if (python.exitCode() != 0) {
        SKIP_OR_FAIL("python3-scipy missing: " + python.readAllStandardError().toStdString());
    }
    const QStringList values = QString::fromLatin1(python.readAllStandardOutput()).trimmed().split(' ');
    ASSERT_EQ(values.size(), int(g.positions.size() * pairs.size()));
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto& pair = pairs[k];
        const double expected = values[int(k * g.positions.size() + pair.second)].toDouble();

        ToothContour contour(&scene, 16);
        contour.points.push_back(PointOnFace(*object, FaceAt(*object, pair.first)));
        ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
        std::vector<GeometryObjectPoint> path;
        contour.FindPathOnAllModel(region, path, &data, PointOnFace(*object, FaceAt(*object, pair.first)),
                                   PointOnFace(*object, FaceAt(*object, pair.second)));
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(PathCost(g, pair.first, path), expected, 1e-4) << pair.first << " -> " << pair.second;
        EXPECT_NEAR(PathCost(g, pair.first, path), BruteForce(g, pair.first, pair.second), 1e-4);
        for (const GeometryObjectPoint& p : path) {
            EXPECT_EQ(p.typeCode, 0x10000);
            EXPECT_EQ(p.faceIndex, 0u);
        }
    }
}

TEST(ShortestPath, GeneratedJawMatchesBruteForce)
{
    QTemporaryDir dir;
    const QString stl = MakeSampleJaw(dir, "lower", 2500);
    if (stl.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    // The jaw as File > Import stores it (wound inwards): the search takes its concavity
    // values as they are.
    const auto study = ImportAsMaxilla(stl);
    ASSERT_TRUE(study);
    Geometry& scene = *study->GetSetupGeometry();
    GeometryObject* object = scene.GetGeometryObjectOfType(0);
    ASSERT_NE(object, nullptr);
    GeometryObjectHelperData data(object);
    const Graph g = GraphOf(*object, data);
    const std::vector<int32_t> region = AllFaces(*object);
    const uint32_t count = object->GetFaceCount();
    for (const auto& facePair : {std::make_pair(count / 7, count / 2), std::make_pair(count / 3, count - 5),
                                 std::make_pair(11u, count / 5)}) {
        const uint32_t fa = facePair.first, fb = facePair.second;
        const auto pair = std::make_pair(object->GetFaces()[fa].a, object->GetFaces()[fb].a);
        // The corners nearest to points exactly at the first corners are those corners.
        ToothContour contour(&scene, 16);
        contour.points.push_back(PointOnFace(*object, fa));
        ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
        std::vector<GeometryObjectPoint> path;
        contour.FindPathOnAllModel(region, path, &data, PointOnFace(*object, fa), PointOnFace(*object, fb));
        const double expected = BruteForce(g, pair.first, pair.second);
        if (!std::isfinite(expected)) {
            EXPECT_TRUE(path.empty());
            continue;
        }
        EXPECT_NEAR(PathCost(g, pair.first, path), expected, 1e-4 * std::max(1.0, expected));
    }
}

TEST(ShortestPath, EndOutsideTheRegionIsFoundOverTheWholeObject)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(10, 5.0, 0.5, points, faces);
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    GeometryObjectHelperData data(object);
    // The region holds only the cells left of x = 4.
    std::vector<int32_t> region;
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
        if (points[faces[f][0]].x < 3.5f && points[faces[f][1]].x < 4.5f)
            region.push_back(int32_t(f));
    ToothContour contour(&scene, 16);
    const GeometryObjectPoint a = PointOnFace(*object, FaceAt(*object, 2 * 11 + 1));
    const GeometryObjectPoint b = PointOnFace(*object, FaceAt(*object, 8 * 11 + 9));
    contour.points.push_back(a);
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    LogCatcher log;
    std::vector<GeometryObjectPoint> path;
    contour.FindPathOnAllModel(region, path, &data, a, b);
    EXPECT_EQ(log.Count("ToothContour::FindPathOnAllModel starts"), 1);
    ASSERT_FALSE(path.empty());
    EXPECT_FLOAT_EQ(path.back().point.x, 9.0f);
    EXPECT_FLOAT_EQ(path.back().point.y, 8.0f);

    // Within the region no fallback is needed.
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    log.texts.clear();
    path.clear();
    contour.FindPathOnAllModel(region, path, &data, a, PointOnFace(*object, FaceAt(*object, 7 * 11 + 2)));
    EXPECT_EQ(log.Count("ToothContour::FindPathOnAllModel starts"), 0);
    EXPECT_FALSE(path.empty());
}

TEST(ShortestPath, DegenerateSegmentsAddNothing)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(6, 3.0, 0.5, points, faces);
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    GeometryObjectHelperData data(object);
    const std::vector<int32_t> region = AllFaces(*object);
    ToothContour contour(&scene, 16);
    // Two points whose nearest corner is the same vertex.
    GeometryObjectPoint a = PointOnFace(*object, 8);
    GeometryObjectPoint b = a;
    b.point.x += 0.05f;
    b.point.y += 0.05f;
    contour.points.push_back(a);
    ASSERT_TRUE(data.ClearShortestPathVertexDat(region));
    std::vector<GeometryObjectPoint> path;
    contour.FindPathOnAllModel(region, path, &data, a, b);
    EXPECT_TRUE(path.empty());

    // Without search data nothing is appended.
    LogCatcher log;
    contour.FindPathOnAllModel(region, path, nullptr, a, PointOnFace(*object, 40));
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(log.Count("ToothContour::FindPathOnAllModel starts"), 1);

    // Search data without an object cannot be prepared.
    GeometryObjectHelperData empty(nullptr);
    EXPECT_FALSE(empty.ClearShortestPathVertexDat(region));
}

TEST(ShortestPath, RegionAroundPoints)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> faces;
    MakeCreasedGrid(10, 20.0, 0.0, points, faces); // flat
    [[maybe_unused]] GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    ToothContour contour(&scene, 16);
    std::vector<GeometryObjectPoint> picked;
    for (const auto& xy : {std::make_pair(4.0f, 5.0f), std::make_pair(6.0f, 5.0f)}) {
        GeometryObjectPoint p;
        p.point = Point(xy.first, xy.second, 0);
        p.typeCode = 0x10000;
        picked.push_back(p);
    }
    // Centre (5, 5), spread 1, radius 2: the faces whose corners all lie within 2.
    std::vector<int32_t> region;
    contour.SelectRegionAroundPoints(region, picked, true);
    ASSERT_FALSE(region.empty());
    EXPECT_EQ(contour.m_vRegionVertices.size(), 3 * region.size());
    for (int32_t f : region)
        for (uint32_t v : faces[size_t(f)]) {
            const double dx = points[v].x - 5.0, dy = points[v].y - 5.0;
            EXPECT_LT(std::sqrt(dx * dx + dy * dy), 2.0);
        }
    // A single point has radius 0: no faces.
    std::vector<int32_t> single = {99};
    contour.SelectRegionAroundPoints(single, {picked.front()}, false);
    EXPECT_TRUE(single.empty());
    // No points: the region stays as given.
    std::vector<int32_t> kept = {7};
    contour.SelectRegionAroundPoints(kept, {}, false);
    EXPECT_EQ(kept, std::vector<int32_t>{7});
}

namespace {

// A closed slab as a scan with a base gives it: a top of n x n cells of 0.5 mm at z = 0 with a
// block 2 mm high standing on its middle (a crown, with upright walls), four upright sides
// 3 mm deep and a base, wound outwards. top[v] tells the vertices of the top.
void MakeSlabWithCrown(int n, std::vector<Point>& points, std::vector<Triangle>& faces, std::vector<bool>& top)
{
    const float h = 0.5f;
    const auto topIndex = [n](int i, int j) { return uint32_t(j * n + i); };
    const auto baseIndex = [n](int i, int j) { return uint32_t(n * n + j * n + i); };
    for (int level = 0; level < 2; ++level)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const bool crown = std::abs(i - n / 2) <= 2 && std::abs(j - n / 2) <= 2;
                points.emplace_back(h * float(i), h * float(j), level == 0 ? (crown ? 2.0f : 0.0f) : -3.0f);
                top.push_back(level == 0);
            }
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            faces.push_back({topIndex(i, j), topIndex(i + 1, j), topIndex(i + 1, j + 1)});
            faces.push_back({topIndex(i, j), topIndex(i + 1, j + 1), topIndex(i, j + 1)});
            faces.push_back({baseIndex(i, j), baseIndex(i + 1, j + 1), baseIndex(i + 1, j)});
            faces.push_back({baseIndex(i, j), baseIndex(i, j + 1), baseIndex(i + 1, j + 1)});
        }
    for (int k = 0; k + 1 < n; ++k) {
        const int last = n - 1;
        // y = 0 and y = last (normals -y, +y), x = 0 and x = last (normals -x, +x).
        faces.push_back({topIndex(k, 0), baseIndex(k, 0), baseIndex(k + 1, 0)});
        faces.push_back({topIndex(k, 0), baseIndex(k + 1, 0), topIndex(k + 1, 0)});
        faces.push_back({topIndex(k, last), baseIndex(k + 1, last), baseIndex(k, last)});
        faces.push_back({topIndex(k, last), topIndex(k + 1, last), baseIndex(k + 1, last)});
        faces.push_back({topIndex(0, k), topIndex(0, k + 1), baseIndex(0, k + 1)});
        faces.push_back({topIndex(0, k), baseIndex(0, k + 1), baseIndex(0, k)});
        faces.push_back({topIndex(last, k), baseIndex(last, k + 1), topIndex(last, k + 1)});
        faces.push_back({topIndex(last, k), baseIndex(last, k), baseIndex(last, k + 1)});
    }
}

} // namespace

// The way round a tooth keeps off the base of a closed scan and off the upright sides that
// reach down to it, with the sharp fold along their top (the cheapest way of all by the crease
// weights, along which a contour near the end of the scan would run); the crown's own upright
// walls, which meet the base nowhere, stay open to it.
TEST(ShortestPath, BaseAndTheScansSidesAreClosedToTheWayButNotTheCrownsWalls)
{
    const int n = 15;
    std::vector<Point> points;
    std::vector<Triangle> faces;
    std::vector<bool> top;
    MakeSlabWithCrown(n, points, faces, top);
    TestUtil::SceneWithParts scene(nullptr);
    GeometryObject* object = AddMesh(scene, 0x10000, points, faces);
    ASSERT_NE(object, nullptr);
    GeometryObjectHelperData data(object);
    // The region the way is searched in lies on the top.
    std::vector<int32_t> region;
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
        if (top[faces[f][0]] && top[faces[f][1]] && top[faces[f][2]])
            region.push_back(int32_t(f));
    ASSERT_TRUE(data.ClearShortestPathVertexDat(AllFaces(*object)));
    data.ExcludeFacesTurnedAway(region, true);
    int crownWallsOpen = 0;
    for (uint32_t v = 0; v < points.size(); ++v) {
        const int i = int(v % uint32_t(n)), j = int((v / uint32_t(n)) % uint32_t(n));
        const bool rim = i == 0 || j == 0 || i == n - 1 || j == n - 1;
        SCOPED_TRACE("vertex " + std::to_string(v));
        if (!top[v] || rim) {
            EXPECT_EQ(data.vertexData[v].allowed, 0);
        } else {
            EXPECT_EQ(data.vertexData[v].allowed, 1);
            const int ring = std::max(std::abs(i - n / 2), std::abs(j - n / 2));
            crownWallsOpen += ring == 2 || ring == 3 ? 1 : 0;
        }
    }
    // Both ends of every face of the crown's walls.
    EXPECT_EQ(crownWallsOpen, 5 * 5 - 3 * 3 + 7 * 7 - 5 * 5);
}

namespace {

// Writes the mesh as binary STL with each face split into k x k faces on the lattice of its
// corners. A point of an edge is summed from the same two corners, in either order, by both
// faces that share the edge, so it comes out the same and the import joins it.
bool WriteSubdividedStl(const std::vector<Point>& points, const std::vector<Triangle>& faces, int k,
                        const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(faces.size() * size_t(k) * size_t(k));
    for (const Triangle& t : faces) {
        const Point& a = points[t[0]];
        const Point& b = points[t[1]];
        const Point& c = points[t[2]];
        // Weight i on b and j on c, the rest on a.
        const auto at = [&](int i, int j) {
            const int l = k - i - j;
            const auto one = [&](float pa, float pb, float pc) {
                return float((double(l) * pa + double(i) * pb + double(j) * pc) / double(k));
            };
            return Point(one(a.x, b.x, c.x), one(a.y, b.y, c.y), one(a.z, b.z, c.z));
        };
        const auto put = [&out](const Point& p, const Point& q, const Point& r) {
            const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
            const double vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
            double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
            if (length > 0.0) {
                nx /= length;
                ny /= length;
                nz /= length;
            }
            out << float(nx) << float(ny) << float(nz);
            for (const Point* corner : {&p, &q, &r})
                out << corner->x << corner->y << corner->z;
            out << quint16(0);
        };
        for (int i = 0; i < k; ++i)
            for (int j = 0; i + j < k; ++j) {
                put(at(i, j), at(i + 1, j), at(i, j + 1));
                if (i + j + 2 <= k)
                    put(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
    }
    return out.status() == QDataStream::Ok && file.flush();
}


} // namespace

// A fine scan of a jaw has nearly all its faces below the area the concavity display leaves
// out; the crease weights of the path search still see its creases as on a coarser copy of
// the same jaw, vertex for vertex where the two share their vertices.
TEST(ShortestPath, FineMeshWeighsItsCreasesAsTheFullSizeCopyDoes)
{
    QTemporaryDir dir;
    const QString coarseStl = MakeSampleJaw(dir, "upper", 20000);
    if (coarseStl.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    std::vector<Point> points;
    std::vector<Triangle> faces;
    ASSERT_TRUE(ReadStl(coarseStl, points, faces));
    // 25 faces for each: 500,000 faces of a median 0.007 mm^2, as a scan of a million faces
    // for the jaw pair has them. The import stores both wound inwards, as the search takes
    // their values.
    const QString fineStl = dir.filePath("fine.stl");
    ASSERT_TRUE(WriteSubdividedStl(points, faces, 5, fineStl));
    const auto coarseStudy = ImportAsMaxilla(coarseStl);
    const auto fineStudy = ImportAsMaxilla(fineStl);
    ASSERT_TRUE(coarseStudy && fineStudy);
    GeometryObject* coarse = coarseStudy->GetSetupGeometry()->GetGeometryObjectOfType(0);
    GeometryObject* fine = fineStudy->GetSetupGeometry()->GetGeometryObjectOfType(0);
    ASSERT_TRUE(coarse && fine);
    ASSERT_EQ(fine->GetFaceCount(), 25 * coarse->GetFaceCount());
    EXPECT_FLOAT_EQ(GeometryObjectHelperData::CreaseFaceAreaLimit(*coarse), 0.01f);
    EXPECT_LT(GeometryObjectHelperData::CreaseFaceAreaLimit(*fine), 0.001f);

    GeometryObjectHelperData coarseData(coarse), fineData(fine);
    const double* coarseWeights = coarseData.PathWeights();
    const double* fineWeights = fineData.PathWeights();
    ASSERT_TRUE(coarseWeights && fineWeights);

    // The import mirrors and centres both alike: the coarse corners keep their positions.
    std::map<std::tuple<float, float, float>, uint32_t> fineIndex;
    for (uint32_t v = 0; v < fine->GetVertexCount(); ++v) {
        const Point& p = fine->GetVertices()[v].position;
        fineIndex[std::make_tuple(p.x, p.y, p.z)] = v;
    }
    // The clearly dear vertices of the coarse copy (dearer than flat by far: the rounded
    // tops and edges of the crowns) and the clearly cheap ones (the creases, the gum line
    // round a crown's foot) stay so on the fine mesh; on the whole the two differ only as
    // far as the finer one-ring of the smoothing makes them. That is measured on the fold
    // values before the stretch above 0.5 (up to sixfold): the stretch magnifies whatever
    // gap there is on the half of the scale it acts on, and which half holds the crowns'
    // broad rounded surfaces depends on which way the faces wind, not on the mesh's size.
    const auto unstretched = [](double c) { return c > 0.5 ? (4.0 + std::sqrt(16.0 + 40.0 * c)) / 20.0 : c; };
    double gap = 0.0;
    int matched = 0, dear = 0, dearKept = 0, cheap = 0, cheapKept = 0;
    for (uint32_t v = 0; v < coarse->GetVertexCount(); ++v) {
        const Point& p = coarse->GetVertices()[v].position;
        const auto it = fineIndex.find(std::make_tuple(p.x, p.y, p.z));
        if (it == fineIndex.end())
            continue;
        ++matched;
        const double reference = coarseWeights[v];
        const double weight = fineWeights[it->second];
        gap += std::fabs(unstretched(weight) - unstretched(reference));
        if (reference > 2.0) {
            ++dear;
            dearKept += weight > 1.0 ? 1 : 0;
        } else if (reference < 0.3) {
            ++cheap;
            cheapKept += weight < 0.4 ? 1 : 0;
        }
    }
    ASSERT_EQ(matched, int(coarse->GetVertexCount()));
    ASSERT_GT(dear, 100);
    ASSERT_GT(cheap, 100);
    EXPECT_GE(dearKept, dear * 98 / 100) << dear << " dear vertices";
    EXPECT_GE(cheapKept, cheap * 98 / 100) << cheap << " cheap vertices";
    EXPECT_LT(gap / matched, 0.04);
}
