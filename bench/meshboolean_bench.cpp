// Union and difference of two generated jaws of about 200,000 triangles each (the upper one
// pushed 1.5 mm into the lower one) by the mesh boolean job, against CGAL's
// corefine_and_compute_union and corefine_and_compute_difference on the same meshes in the
// same run. Prints both times, their ratio, and whether both results close with the same
// volume. Run under "taskset -c 0,1" to hold the job's pool to two cores.
//   bench_meshboolean [upper.stl lower.stl]
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Surface_mesh.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::GeometryObject;

namespace {

struct Soup
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles;
};

bool ReadStl(const QString& path, float dz, Soup& soup)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 84)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (uint64_t(bytes.size()) < 84 + uint64_t(count) * 50)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* record = bytes.constData() + 84 + size_t(i) * 50 + 12;
        std::vector<std::size_t> triangle;
        for (int k = 0; k < 3; ++k) {
            float xyz[3];
            std::memcpy(xyz, record + 12 * k, 12);
            soup.points.emplace_back(xyz[0], xyz[1], xyz[2] + dz);
            triangle.push_back(soup.points.size() - 1);
        }
        soup.triangles.push_back(triangle);
    }
    PMP::repair_polygon_soup(soup.points, soup.triangles);
    return true;
}

// The scene stores meshes wound the other way round from their files.
GeometryObject* MakeObject(Mivo::Geometry::Geometry& scene, const Soup& soup)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(soup.points.size()));
    object->CreateFaces(uint32_t(soup.triangles.size()));
    for (size_t i = 0; i < soup.points.size(); ++i)
        object->GetVertices()[i].position = Mivo::Math::Point(
            float(soup.points[i].x()), float(soup.points[i].y()), float(soup.points[i].z()));
    for (size_t i = 0; i < soup.triangles.size(); ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = uint32_t(soup.triangles[i][2]);
        f.b = uint32_t(soup.triangles[i][1]);
        f.c = uint32_t(soup.triangles[i][0]);
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    scene.AppendGeometryObject(object);
    return object;
}

double StoredVolume(const GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const Mivo::Geometry::Face& f = object.GetFaces()[j];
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
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString upperPath = argc > 2 ? QString::fromLocal8Bit(argv[1]) : temporary.filePath("upper.stl");
    const QString lowerPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.filePath("lower.stl");
    if (argc <= 2) {
        QProcess generator;
        generator.start("python3",
                        {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw", "both",
                         "--triangles", "200000", "--quiet", "--out", temporary.filePath("{jaw}.stl")});
        if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
            std::fprintf(stderr, "make-sample-jaws failed\n");
            return 1;
        }
    }
    Soup upper, lower;
    if (!ReadStl(upperPath, -1.5f, upper) || !ReadStl(lowerPath, 0.0f, lower)) {
        std::fprintf(stderr, "cannot read the jaws\n");
        return 1;
    }
    std::printf("triangles %zu + %zu\n", upper.triangles.size(), lower.triangles.size());
    Mivo::Geometry::Geometry scene(nullptr);
    GeometryObject* a = MakeObject(scene, upper);
    GeometryObject* b = MakeObject(scene, lower);

    int failures = 0;
    for (int32_t operation : {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction}) {
        const char* name = operation == GeometryJobBoolean::Union ? "union" : "difference";
        QElapsedTimer timer;
        timer.start();
        GeometryJobBoolean job(&scene, 1.1920928955078125e-07);
        job.SetOperands(a, b, operation);
        job.Run(nullptr, L"");
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        const double oursMs = double(timer.nsecsElapsed()) / 1e6;

        Mesh meshA, meshB, out;
        Soup copyA = upper, copyB = lower;
        PMP::orient_polygon_soup(copyA.points, copyA.triangles);
        PMP::orient_polygon_soup(copyB.points, copyB.triangles);
        PMP::polygon_soup_to_polygon_mesh(copyA.points, copyA.triangles, meshA);
        PMP::polygon_soup_to_polygon_mesh(copyB.points, copyB.triangles, meshB);
        timer.restart();
        const bool done = operation == GeometryJobBoolean::Union
                              ? PMP::corefine_and_compute_union(meshA, meshB, out)
                              : PMP::corefine_and_compute_difference(meshA, meshB, out);
        const double cgalMs = double(timer.nsecsElapsed()) / 1e6;
        const double cgalVolume = done ? CGAL::to_double(PMP::volume(out)) : 0.0;
        const double oursVolume = result ? StoredVolume(*result) : 0.0;
        std::printf("%s: ours %.1f ms (ok %d, %u triangles, closed %d, volume %.6f)\n", name, oursMs,
                    job.IsOk() ? 1 : 0, result ? result->GetFaceCount() : 0u,
                    result && result->CheckMeshEdges(false) ? 1 : 0, oursVolume);
        std::printf("%s: CGAL %.1f ms (done %d, %zu triangles, volume %.6f)\n", name, cgalMs, done ? 1 : 0,
                    std::size_t(out.number_of_faces()), cgalVolume);
        std::printf("%s: ratio ours / CGAL %.2f\n", name, oursMs / cgalMs);
        if (!result || !done || std::fabs(oursVolume - cgalVolume) > 1e-6 * std::fabs(cgalVolume))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
