// Creating the contour of tooth 11 from six picked points on a generated upper jaw of
// about 300,000 faces (what the user waits for per tooth), beside SciPy's Dijkstra from
// one picked point over the graph of the search region with the same edge weights.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

#include "contours/geometryjobcontour.h"
#include "contours/geometryobjecthelperdata.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"

// Has to stand before the include of contourfixtures.h for that header to see it.
// VELUNDA_SOURCE_DIR must be a string literal given by the build, since it is joined to the rest
// of the path by literal concatenation.
#define CONTOUR_FIXTURES_SCRIPT QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws")
#include "contours/contourfixtures.h"
#include "scene/registersceneparts.h"

using namespace ContourTest;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString stl = MakeSampleJaw(dir, "upper", 300000);
    if (stl.isEmpty()) {
        std::fprintf(stderr, "make-sample-jaws failed\n");
        return 1;
    }
    std::vector<Point> points;
    std::vector<Triangle> faces;
    if (!ReadStl(stl, points, faces))
        return 1;
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    // The jaw's vertex numbers must stay those of points: the edge lengths further down read
    // points[u] for vertex u of the jaw.
    GeometryObject* jaw = AddMesh(scene, 0, points, faces);
    jaw->ShowConcavity(); // computed once per object, outside both timings
    const std::vector<GeometryObjectPoint> picked = PickAroundTooth11(points, faces, *jaw);

    auto* contour = new Mivo::Contours::ToothContour(&scene, 0);
    // The job is handed only the scene, so the contour must be reachable from there: slot 0 here
    // and activeTooth 0 below have to name the same tooth.
    scene.toothContours[0] = contour;
    for (const GeometryObjectPoint& p : picked)
        contour->AppendPoint(p, false, nullptr);
    scene.GetParameters().activeTooth = 0;
    QElapsedTimer timer;
    // Started before the job is built, so its construction counts as well as Run; adding the
    // picked points does not.
    timer.start();
    Mivo::Geometry::GeometryJobContour job(&scene);
    job.SetParams(false, false, false, true, false, false, false, nullptr, true);
    job.Run(nullptr, L"Creating tooth contour...");
    const double ours = timer.nsecsElapsed() / 1e9;
    std::printf("faces %u, contour %s with %zu points in %.3f s\n", jaw->GetFaceCount(),
                job.IsOk() ? "finished" : "FAILED", contour->points.size(), ours);

    // The region graph: the faces around the picked points, directed edges weighted by the
    // length times the crease weight of the edge's end.
    Mivo::Contours::ToothContour probe(&scene, 0);
    // A second contour outside the scene with just the picked points, so the region rests on the
    // picks and not on what the job left in contour->points.
    probe.points = picked;
    std::vector<int32_t> region;
    probe.SelectRegionAroundContour(region, false);
    Mivo::Contours::GeometryObjectHelperData data(jaw);
    // Has to run before the loop below, which reads allowed to tell the region's vertices from the
    // rest.
    data.ClearShortestPathVertexDat(region);
    const double* w = jaw->GetConcavityValues();
    QFile file(dir.filePath("graph.txt"));
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    // The first line holds the vertex count, each later one "from to weight". Vertices keep their
    // jaw numbers, so the matrix spans the whole jaw and the rows of vertices outside the region
    // stay empty.
    out << jaw->GetVertexCount() << "\n";
    size_t edges = 0;
    for (uint32_t u = 0; u < jaw->GetVertexCount(); ++u) {
        if (!data.vertexData[u].allowed)
            continue;
        const auto& list = data.connections[u];
        for (uint32_t k = 0; k < list.count; ++k) {
            const uint32_t v = uint32_t(list.items[k]);
            if (!data.vertexData[v].allowed)
                continue;
            const Point& a = points[u];
            const Point& b = points[v];
            const double length =
                std::sqrt(double(b.x - a.x) * (b.x - a.x) + double(b.y - a.y) * (b.y - a.y) +
                          double(b.z - a.z) * (b.z - a.z));
            // The weight depends on the direction: with length 0.5, w[u] = 1 and w[v] = 3, going
            // from u to v costs 1.5 and coming back 0.5. Hence the directed search in the script.
            out << u << " " << v << " " << length * w[v] << "\n";
            ++edges;
        }
    }
    // The stream has a buffer of its own, which must reach the file before another process reads
    // it.
    out.flush();
    file.close();
    // The clock starts after the file is parsed and the matrix built, so only the searches count,
    // summed over all sources. csr_matrix adds up repeated entries, so a neighbour listed twice
    // would get a doubled weight.
    const QString script = "import sys, time\n"
                           "from scipy.sparse import csr_matrix\n"
                           "from scipy.sparse.csgraph import dijkstra\n"
                           "lines = open(sys.argv[1]).read().split('\\n')\n"
                           "n = int(lines[0])\n"
                           "rows = [l.split() for l in lines[1:] if l.strip()]\n"
                           "m = csr_matrix(([float(r[2]) for r in rows], ([int(r[0]) for r in rows], "
                           "[int(r[1]) for r in rows])), shape=(n, n))\n"
                           "t = time.perf_counter()\n"
                           "for s in sys.argv[2:]:\n"
                           "    dijkstra(m, directed=True, indices=int(s))\n"
                           "print(time.perf_counter() - t)\n";
    QStringList arguments = {"-c", script, file.fileName()};
    // Dijkstra starts at vertices, so corner a of the face under each picked point stands in for
    // the point.
    for (const GeometryObjectPoint& p : picked)
        arguments << QString::number(jaw->GetFaces()[p.faceIndex].a);
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    python.waitForFinished(600000);
    // Output that is empty or no number becomes 0 here, and the ratio is then left out.
    const double scipy = python.readAllStandardOutput().trimmed().toDouble();
    std::printf("region %zu faces, %zu edges; SciPy Dijkstra from each of the %zu points: %.3f s\n",
                region.size(), edges, picked.size(), scipy);
    if (scipy > 0)
        std::printf("ratio (contour creation / SciPy searches): %.2f\n", ours / scipy);
    // The history is a shared instance not tied to this scene, so whatever the job left in it is
    // dropped while the scene still exists.
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
