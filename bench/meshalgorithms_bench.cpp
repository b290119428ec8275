// The mesh algorithms on jaw-sized meshes, each against a baseline measured in the same run:
// - the capped plane cut of a closed 300,000-face mesh against VTK's vtkClipClosedSurface
//   (python3-vtk9) on the same mesh written as STL, both timed around the cut alone;
// - splitting, triangle reduction, the edge check and concavity of a mesh of about a
//   million faces against one plain copy of its arrays.
//   bench_mesh_algorithms [faces of the large mesh]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "math/planeclipper.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// A closed torus about the z axis with nu x nv quads, moved by (dx, 0, 0), appended to
// the arrays.
void AppendTorus(std::vector<Point>& v, std::vector<uint32_t>& f, uint32_t nu, uint32_t nv, float dx)
{
    // The loops leave nu rings of nv vertices each in ring order, vertex (i, j) of this torus
    // standing at base + i * nv + j, which is the numbering the faces rely on.
    const double pi = 3.14159265358979323846;
    // Taken before any vertex is added, so that a second call numbers its faces after the vertices
    // of the first torus.
    const uint32_t base = uint32_t(v.size());
    for (uint32_t i = 0; i < nu; ++i)
        for (uint32_t j = 0; j < nv; ++j) {
            const double u = 2 * pi * i / nu, w = 2 * pi * j / nv;
            // The tube radius swings between 2.8 and 3.2 seven times around the ring, so no point
            // lies further than 23.2 from the axis.
            const double r = 3.0 + 0.2 * std::sin(7 * u);
            v.emplace_back(float((20 + r * std::cos(w)) * std::cos(u)) + dx,
                           float((20 + r * std::cos(w)) * std::sin(u)), float(r * std::sin(w)));
        }
    // The remainders close the surface in both directions: with 600 x 250 quads, at(600, 250) is
    // at(0, 0). Without them the last ring would point past the vertices and the mesh would have a
    // border.
    auto at = [&](uint32_t i, uint32_t j) { return base + (i % nu) * nv + (j % nv); };
    for (uint32_t i = 0; i < nu; ++i)
        for (uint32_t j = 0; j < nv; ++j) {
            // The two triangles of a quad run along their shared diagonal in opposite directions,
            // which keeps the winding consistent over the whole surface.
            f.insert(f.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            f.insert(f.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

// Takes f as a flat list, three vertex indices per face, so face j reads entries 3j to 3j + 2.
void Fill(GeometryObject& o, const std::vector<Point>& v, const std::vector<uint32_t>& f)
{
    o.CreateVertices(uint32_t(v.size()));
    o.CreateFaces(uint32_t(f.size() / 3));
    for (size_t i = 0; i < v.size(); ++i)
        o.GetVertices()[i].position = v[i];
    for (size_t j = 0; j < f.size() / 3; ++j) {
        o.GetFaces()[j].a = f[3 * j];
        o.GetFaces()[j].b = f[3 * j + 1];
        o.GetFaces()[j].c = f[3 * j + 2];
        o.GetFaces()[j].flags = 1;
    }
    // These two come after both loops because they work from the positions and corners stored
    // there.
    o.CalculateNormals();
    o.UpdateBoundBox();
}

double Seconds(QElapsedTimer& t)
{
    // Reading does not stop the timer, so each measured section has to start or restart it first.
    return t.nsecsElapsed() / 1e9;
}

// The copy every operation is measured against: both arrays once, into new arrays.
double CopySeconds(const GeometryObject& source)
{
    GeometryObject copy(nullptr, false);
    QElapsedTimer t;
    t.start();
    // Allocating both arrays lies inside the measured time; freeing them does not, since the
    // return value is computed before the copy is destroyed.
    copy.CreateVertices(source.GetVertexCount());
    copy.CreateFaces(source.GetFaceCount());
    std::copy(source.GetVertices(), source.GetVertices() + source.GetVertexCount(), copy.GetVertices());
    std::copy(source.GetFaces(), source.GetFaces() + source.GetFaceCount(), copy.GetFaces());
    return Seconds(t);
}

// Reading and cleaning happen before the loop, and each of the three passes builds a new clip
// filter, because a VTK filter whose input has not changed does not run again on Update. The
// output is one line of best time, cell count and volume, separated by blanks, which main splits.
const char* kVtkScript = R"(
import sys, time, vtk
r = vtk.vtkSTLReader(); r.SetFileName(sys.argv[1]); r.Update()
clean = vtk.vtkCleanPolyData(); clean.SetInputConnection(r.GetOutputPort()); clean.Update()
mesh = clean.GetOutput()
best = None
for k in range(3):
    planes = vtk.vtkPlaneCollection()
    p = vtk.vtkPlane(); p.SetOrigin(0.0123, 0.0, 0.0); p.SetNormal(1.0, 0.0, 0.0); planes.AddItem(p)
    clip = vtk.vtkClipClosedSurface(); clip.SetInputData(mesh); clip.SetClippingPlanes(planes)
    t = time.perf_counter(); clip.Update(); e = time.perf_counter() - t
    best = e if best is None else min(best, e)
m = vtk.vtkMassProperties(); m.SetInputData(clip.GetOutput()); m.Update()
print(best, clip.GetOutput().GetNumberOfCells(), m.GetVolume())
)";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Sets the size of the second part only. Text that is no number gives 0, which the minimum of
    // 8 rings below turns into 8,000 faces.
    const uint32_t large = argc > 1 ? uint32_t(std::atoi(argv[1])) : 1000000u;

    // The capped cut of a 300,000-face closed mesh.
    {
        std::vector<Point> v;
        std::vector<uint32_t> f;
        // 600 x 250 quads of two triangles make the 300,000 faces.
        AppendTorus(v, f, 600, 250, 0.0f);
        GeometryObject torus(nullptr, false);
        Fill(torus, v, f);
        double best = 1e9;
        uint32_t aboveFaces = 0;
        for (int k = 0; k < 3; ++k) {
            Mivo::Math::PlaneClipper clipper;
            // Three points with x = 0.0123 span the same plane as the origin and normal in the
            // script, so both values must change together. The plane x = 0 would run through whole
            // rings of vertices, those at a quarter and three quarters of the turn.
            clipper.SetPlaneClipperPoints(Point(0.0123f, 0, 0), Point(0.0123f, 0, 1), Point(0.0123f, 1, 0));
            std::vector<GeometryObject*> parts;
            QElapsedTimer t;
            t.start();
            torus.IntersectWithPlane(Mivo::Math::Matrix(), Mivo::Math::Matrix(), clipper, parts);
            // The time is read before the parts are deleted, so freeing them does not count. The
            // best of three is kept, as in the script.
            best = std::min(best, Seconds(t));
            aboveFaces = parts[0]->GetFaceCount();
            for (GeometryObject* p : parts)
                delete p;
        }
        std::printf("plane cut with caps, %u faces: %.4f s (part above: %u faces)\n", torus.GetFaceCount(),
                    best, aboveFaces);
        // The directory is deleted at the end of this block, after the process object declared
        // below it is gone, so the STL file exists for as long as the script may read it.
        QTemporaryDir dir;
        const QString stl = dir.filePath("torus.stl");
        torus.SetExportFileName(stl.toStdWString());
        QProcess python;
        // If the export fails, Python is not started, its output is empty and splits into a single
        // field, and the branch for a missing comparison is taken.
        if (torus.ExportToSTL(nullptr)) {
            // With -c, the first argument after the script text is sys.argv[1], here the STL path.
            python.start("/usr/bin/python3", {"-c", kVtkScript, stl});
            python.waitForFinished(600000);
        }
        const QList<QByteArray> fields = python.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() >= 3 && fields[0].toDouble() > 0) {
            std::printf("vtkClipClosedSurface (python3-vtk9), same mesh: %.4f s (%d cells)\n",
                        fields[0].toDouble(), fields[1].toInt());
            std::printf("ratio cut / vtkClipClosedSurface: %.2f\n", best / fields[0].toDouble());
        } else {
            std::printf("vtkClipClosedSurface not available (python3-vtk9): %s\n",
                        python.readAllStandardError().constData());
        }
    }

    // Split, reduction, edge check and concavity of about `large` faces.
    {
        // Two tori with two triangles per quad need four faces per grid cell: 1,000,000 / 4 / 250
        // gives 1,000 rings. The divisions round down, so the mesh may be slightly smaller than
        // asked.
        const uint32_t nv = 250, nu = std::max<uint32_t>(8, large / 4 / nv);
        std::vector<Point> v;
        std::vector<uint32_t> f;
        AppendTorus(v, f, nu, nv, 0.0f);
        // Each torus reaches at most 23.2 from its axis, so a shift of 60 leaves a gap of at least
        // 13.6 and the two stay separate shells.
        AppendTorus(v, f, nu, nv, 60.0f);
        GeometryObject two(nullptr, false);
        Fill(two, v, f);
        const double copy = CopySeconds(two);
        std::printf("\nmesh of %u faces; one plain copy of its arrays: %.4f s\n", two.GetFaceCount(), copy);

        QElapsedTimer t;
        t.start();
        std::vector<GeometryObject*> parts;
        std::list<Mivo::Geometry::GeometryGroup*> groups;
        const bool split = two.Split(0, parts, groups);
        const double splitSeconds = Seconds(t);
        std::printf("split into shells: %.4f s (%s, %zu parts), ratio to the copy %.1f\n", splitSeconds,
                    split ? "split" : "not split", parts.size(), splitSeconds / copy);
        for (GeometryObject* p : parts)
            delete p;

        // Restarted so that printing and deleting the parts stay out of the next figure.
        t.restart();
        const bool closed = two.CheckMeshEdges(false);
        const double check = Seconds(t);
        std::printf("edge check: %.4f s (%s), ratio %.1f\n", check, closed ? "closed" : "open", check / copy);

        GeometryObject concave(nullptr, false);
        // The concavity step gets its own copy, made before the timer restarts, so the reduction
        // below still starts from the mesh in two.
        concave.CopyMesh(&two, 0);
        t.restart();
        concave.ShowConcavity();
        const double concavity = Seconds(t);
        std::printf("concavity: %.4f s, ratio %.1f\n", concavity, concavity / copy);

        t.restart();
        // Runs last because it changes two itself. The face count before it therefore comes from
        // f, the count after it from the object.
        two.OptimizeTriangles(0.3f, 5.0f, nullptr);
        const double optimize = Seconds(t);
        std::printf("reduction (0.3 mm, 5 degrees): %.4f s, %zu -> %u faces, ratio %.1f\n", optimize,
                    f.size() / 3, two.GetFaceCount(), optimize / copy);
    }
    return 0;
}
