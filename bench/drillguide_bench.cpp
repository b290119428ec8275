// The drill guide on a generated 300k-triangle upper jaw with two implants, in stages:
// the height-field stage (the jaw rasterised into the guide's frame, the surfaces derived
// and meshed: the job with no implant shown), the boolean stage (the implants' holes
// subtracted from that guide by the mesh boolean job, against CGAL's
// corefine_and_compute_difference of the same two operands in the same run), and the
// whole job with sleeves and holes.
//   bench_drillguide [upper.stl]
#include "benchsupport.h"
#include "geometry/drillguidesettings.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "implants/geometryjobcreatedrillguide.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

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

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Mivo::Geometry::GeometryJobBoolean;
using BenchSupport::StoredVolume;
using Mivo::Implants::GeometryJobCreateDrillGuide;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

constexpr double kPi = 3.141592653589793;

// Reads a binary STL into the scene's winding, corners at equal positions shared.
GeometryObject* ReadJaw(Mivo::Geometry::Geometry& scene, const QString& path)
{
    QByteArray bytes;
    uint32_t count = 0;
    if (!BenchSupport::ReadStlFacets(path, bytes, count))
        return nullptr;
    // An STL repeats its corners in each facet, so this map gives equal positions one index.
    // Equality is exact: corners that differ in the last bit stay separate vertices and leave a
    // seam.
    std::map<std::tuple<float, float, float>, uint32_t> index;
    std::vector<Point> points;
    std::vector<uint32_t> corners;
    for (uint32_t i = 0; i < count; ++i) {
        float f[9];
        // Copying the nine floats out avoids reading them through a pointer that may not be
        // aligned.
        std::memcpy(f, BenchSupport::StlFacetCorners(bytes, i), sizeof f);
        // Going from the last corner to the first turns the facet round, so a file facet (A, B, C)
        // is stored as (C, B, A). ToCgal undoes this with the same reversal.
        for (int k = 2; k >= 0; --k) {
            const auto key = std::make_tuple(f[3 * k], f[3 * k + 1], f[3 * k + 2]);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, uint32_t(points.size())).first;
                points.emplace_back(f[3 * k], f[3 * k + 1], f[3 * k + 2]);
            }
            corners.push_back(it->second);
        }
    }
    auto* object = new GeometryObject(&scene, false);
    if (!object->CreateVertices(uint32_t(points.size())) || !object->CreateFaces(count)) {
        // The object has not been handed to the scene yet, so it has to be deleted here.
        delete object;
        return nullptr;
    }
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (uint32_t j = 0; j < count; ++j) {
        Mivo::Geometry::Face& face = object->GetFaces()[j];
        face.a = corners[3 * j];
        face.b = corners[3 * j + 1];
        face.c = corners[3 * j + 2];
        face.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    // Done once all positions and faces are in place, and before the scene receives the object.
    object->CalculateNormals();
    scene.AppendGeometryObject(object);
    return object;
}

// A closed prism round the z axis from z0 to z1 in the scene's winding.
void StoreCylinder(Mivo::Geometry::Renderable& target, double radius, double z0, double z1, int segments)
{
    // Vertex 0 is the centre of the top and vertex 1 that of the bottom. After them come pairs,
    // top then bottom, one pair per segment. With 24 segments that makes 50 vertices and 96 faces.
    target.CreateVertices(uint32_t(2 + 2 * segments));
    target.CreateFaces(uint32_t(4 * segments));
    Mivo::Geometry::Vertex* v = target.GetVertices();
    v[0].position = Point(0, 0, float(z1));
    v[1].position = Point(0, 0, float(z0));
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * kPi * s / segments;
        const float x = float(radius * std::cos(phi)), y = float(radius * std::sin(phi));
        v[2 + 2 * s].position = Point(x, y, float(z1));
        v[3 + 2 * s].position = Point(x, y, float(z0));
    }
    Mivo::Geometry::Face* f = target.GetFaces();
    for (int s = 0; s < segments; ++s) {
        const uint32_t t0 = uint32_t(2 + 2 * s), b0 = t0 + 1;
        // The modulo joins the last segment to the first pair: for s = 23 of 24, t0 = 48 and b0 =
        // 49, while t1 = 2 and b1 = 3. Without it the wall would stay open and the indices would
        // run past the last vertex.
        const uint32_t t1 = uint32_t(2 + 2 * ((s + 1) % segments)), b1 = t1 + 1;
        // One triangle of the top, one of the bottom and two of the wall. All four wind so that
        // the right-hand normal points into the prism, as in the jaw. A row turned the other way
        // would spoil the closed solid that the booleans need.
        const uint32_t faces[4][3] = {{t1, t0, 0}, {b0, b1, 1}, {b1, b0, t0}, {t1, b1, t0}};
        for (int k = 0; k < 4; ++k) {
            f[4 * s + k].a = faces[k][0];
            f[4 * s + k].b = faces[k][1];
            f[4 * s + k].c = faces[k][2];
            f[4 * s + k].flags = Mivo::Geometry::Face::SmoothFlag;
        }
    }
}

// Builds a separate CGAL mesh and leaves the object as it was. The steps depend on each other:
// repairing merges equal points and drops unusable triangles, orienting makes neighbours agree,
// and the conversion expects a soup prepared in this way.
Mesh ToCgal(const GeometryObject& object)
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const Mivo::Geometry::Face& f = object.GetFaces()[j];
        // The reversed corners turn the scene's inward normals outward, which is how CGAL expects
        // the boundary of a solid. Otherwise the difference would be taken of the space outside
        // the guide.
        triangles.push_back({f.c, f.b, f.a});
    }
    PMP::repair_polygon_soup(points, triangles);
    PMP::orient_polygon_soup(points, triangles);
    Mesh mesh;
    PMP::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    return mesh;
}

// Reads the running timer without stopping it, so each stage needs its own restart.
double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString upperPath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.filePath("upper.stl");
    if (argc <= 1) {
        QProcess generator;
        generator.start("python3", {QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws"), "--jaw",
                                    "upper", "--triangles", "300000", "--quiet", "--out", upperPath});
        // Waits without a time limit for the generator. A given path skips this step altogether.
        if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
            std::fprintf(stderr, "make-sample-jaws failed\n");
            return 1;
        }
    }
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    const GeometryObject* jaw = ReadJaw(scene, upperPath);
    if (!jaw) {
        std::fprintf(stderr, "cannot read the jaw\n");
        return 1;
    }
    std::printf("jaw triangles %u\n", jaw->GetFaceCount());
    // Implants through the crowns of 14 and 24.
    const Point axes[2] = {Point(-19.4f, -6.5f, 0.0f), Point(19.2f, -6.9f, 0.0f)};
    for (const Point& axis : axes) {
        auto* implant = new Mivo::Implants::Implant(&scene);
        Mivo::Math::Matrix m;
        m.Translate(axis.x, axis.y, axis.z);
        implant->GetParameters().transform = m;
        // Hidden for now, so the first stage sees no implant. Both are shown again before the
        // holes are gathered.
        implant->GetParameters().visible = false;
        // Both cylinders stand round the z axis, and the implant's transform carries them to the
        // chosen axis. The sleeve runs from -10 to 14 with radius 2.5.
        StoreCylinder(*implant->GetSettings()->GetLayer(GeometryJobCreateDrillGuide::kSleeveLayer), 2.5, -10.0,
                      14.0, 24);
        // The hole is narrower than the sleeve but longer, from -30 to 40, so it passes through
        // both of the sleeve's ends.
        StoreCylinder(*implant->GetSettings()->GetLayer(GeometryJobCreateDrillGuide::kHoleLayer), 1.5, -30.0, 40.0,
                      24);
        scene.implants.push_back(implant);
    }
    Mivo::Geometry::DrillGuideSettings record;
    // The order of the points forms the outline: three go from right to left along the inner arc,
    // and the other six return along the wider outer one.
    record.points = {Point(20, -5, 0),   Point(0, -25, 0),  Point(-20, -5, 0), Point(-27, 2, 0),
                     Point(-24, -17, 0), Point(-9, -31, 0), Point(9, -31, 0),  Point(24, -17, 0),
                     Point(27, 2, 0)};

    // Height-field stage: no implant shown, so the job ends after meshing the guide.
    QElapsedTimer timer;
    timer.start();
    GeometryJobCreateDrillGuide fields(&scene);
    fields.SetParams(record, false, false);
    fields.Run(nullptr, L"");
    // The unique_ptr takes over the result. This guide is also the first operand of the boolean
    // stage, so it has to stay alive until both subtractions are done.
    std::unique_ptr<GeometryObject> guide(fields.TakeResult());
    const double fieldsMs = Ms(timer);
    if (!guide) {
        std::fprintf(stderr, "no guide\n");
        return 1;
    }
    std::printf("height-field stage: %.1f ms (guide %u triangles, volume %.3f)\n", fieldsMs, guide->GetFaceCount(),
                StoredVolume(*guide));

    // Boolean stage: the holes of both implants subtracted from that guide.
    for (Mivo::Implants::Implant* implant : scene.implants)
        implant->GetParameters().visible = true;
    // This job is not run; it serves to collect the hole layers of the implants made visible just
    // above into one object. That happens before the restart, so neither boolean is charged for
    // it.
    GeometryJobCreateDrillGuide gather(&scene);
    std::unique_ptr<GeometryObject> holes(gather.GetAllImplantLayersObject(GeometryJobCreateDrillGuide::kHoleLayer,
                                                                           0.0001));
    if (!holes) {
        std::fprintf(stderr, "no holes\n");
        return 1;
    }
    timer.restart();
    GeometryJobBoolean boolean(&scene, 0.00001);
    boolean.SetOperands(guide.get(), holes.get(), GeometryJobBoolean::Subtraction);
    boolean.Run(nullptr, L"");
    std::unique_ptr<GeometryObject> drilled(boolean.TakeResult());
    const double oursMs = Ms(timer);
    // Converting to CGAL's form falls between the two timings. It reads the same guide and holes
    // that our boolean was given, so the comparison holds as long as the job leaves its operands
    // unchanged.
    Mesh meshA = ToCgal(*guide), meshB = ToCgal(*holes), out;
    timer.restart();
    // CGAL refines both input meshes in place along their intersection, so meshA and meshB are no
    // longer the plain operands after this call.
    const bool done = PMP::corefine_and_compute_difference(meshA, meshB, out);
    const double cgalMs = Ms(timer);
    // The volume is taken when CGAL reports success, since otherwise the output cannot be relied
    // on to hold the difference. A failure on either side shows as volume 0.
    const double cgalVolume = done ? CGAL::to_double(PMP::volume(out)) : 0.0;
    const double oursVolume = drilled ? StoredVolume(*drilled) : 0.0;
    std::printf("boolean stage: ours %.1f ms (%u triangles, closed %d, volume %.3f)\n", oursMs,
                drilled ? drilled->GetFaceCount() : 0u, drilled && drilled->CheckMeshEdges(false) ? 1 : 0,
                oursVolume);
    std::printf("boolean stage: CGAL %.1f ms (done %d, %zu triangles, volume %.3f)\n", cgalMs, done ? 1 : 0,
                std::size_t(out.number_of_faces()), cgalVolume);
    // Our time over CGAL's, so a value below 1 means our boolean was faster.
    std::printf("boolean stage: ratio ours / CGAL %.2f\n", oursMs / cgalMs);

    // The whole job with sleeves, their cut, the holes and the sleeve cut.
    timer.restart();
    // The implants are still visible from the boolean stage, so this job has sleeves and holes to
    // work on. It starts again from the record and does not reuse the earlier guide.
    GeometryJobCreateDrillGuide whole(&scene);
    whole.SetParams(record, true, false);
    whole.Run(nullptr, L"");
    std::unique_ptr<GeometryObject> full(whole.TakeResult());
    std::printf("whole job with sleeves: %.1f ms (%u triangles, problem %d)\n", Ms(timer),
                full ? full->GetFaceCount() : 0u, whole.problem ? 1 : 0);

    // The volumes may differ by one part in ten thousand of CGAL's: for 5000 that is 0.5. The
    // result of the whole job must exist as well, while its problem flag, the closed check and the
    // times are printed without affecting the exit code.
    const bool ok = drilled && done && std::fabs(oursVolume - cgalVolume) <= 1e-4 * std::fabs(cgalVolume) && full;
    return ok ? 0 : 1;
}
