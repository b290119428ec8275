// Objects cut by implant bodies, inserts and abutments; insert or sleeve meshes of all
// implants joined for export; the bodies of the first two implants united. Implant layers
// are filled here with generated cylinders and boxes, so that the tests do not depend on
// how the implants build their layers.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/vertex.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "implants/geometryjobcutobjectbyinserts.h"
#include "implants/geometryjobmergeinsert.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Implants::GeometryJobCutObjectByImplants;
using Mivo::Implants::GeometryJobCutObjectByInserts;
using Mivo::Implants::GeometryJobMergeInsert;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Renderable;
using Mivo::Implants::Implant;
using Mivo::Math::DoublePoint;
using Mivo::Math::Matrix;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

// Shared by the mesh builder, the area formula and the tolerance on the hole radius, so that the
// expected values follow the same polygon as the generated points.
constexpr double kBodiesHalfCircle = 3.141592653589793;
// Even on purpose of use: with 24 segments a ring point falls at 180 degrees, so a cylinder of
// radius 1.5 reaches exactly x = -1.5, which the bounding box check of the united sleeves needs.
constexpr int kBodySegments = 24;

// A closed prism round the z axis from -height/2 to height/2 (outward, file orientation).
Mesh BodyCylinder(double radius, double height, int segments)
{
    // Point 0 is the top centre and point 1 the bottom centre; segment s then adds its top ring
    // point at 2 + 2s and its bottom one at 3 + 2s. That gives 2 + 2n points and 4n triangles, for
    // example 50 and 96 for 24 segments. Tests that index vertices or count faces rely on this
    // layout.
    Mesh mesh;
    const double top = height / 2.0;
    mesh.points.push_back(DoublePoint(0, 0, top));
    mesh.points.push_back(DoublePoint(0, 0, -top));
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * kBodiesHalfCircle * s / segments;
        mesh.points.push_back(DoublePoint(radius * std::cos(phi), radius * std::sin(phi), top));
        mesh.points.push_back(DoublePoint(radius * std::cos(phi), radius * std::sin(phi), -top));
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t t0 = uint32_t(2 + 2 * s), b0 = t0 + 1;
        // The modulo closes the ring: for the last of 24 segments, s = 23, t1 is 2 and b1 is 3,
        // the first pair again, so no points are doubled at the seam.
        const uint32_t t1 = uint32_t(2 + 2 * ((s + 1) % segments)), b1 = t1 + 1;
        // Two cap triangles and two wall triangles per segment. The bottom cap runs b1, b0 where
        // the top runs t0, t1, because seen from outside the two caps turn in opposite directions;
        // swapping one would leave neighbouring triangles disagreeing on their shared edge.
        mesh.triangles.push_back({0, t0, t1});
        mesh.triangles.push_back({1, b1, b0});
        mesh.triangles.push_back({t0, b0, b1});
        mesh.triangles.push_back({t0, b1, t1});
    }
    return mesh;
}

// Area of the regular polygon inscribed in the circle, built from n triangles of r * r * sin(2 pi
// / n) / 2. For radius 1.5 and 24 segments it is about 6.988, while the circle has 7.069. Over 10
// mm of slab that difference is about 0.8, far above the 1e-3 the volume checks allow, so pi * r *
// r can't be used.
double BodyPrismArea(double radius, int segments)
{
    return 0.5 * segments * radius * radius * std::sin(2.0 * kBodiesHalfCircle / segments);
}

// The scene keeps the opposite winding of the files.
void StoreBodyMesh(Renderable& target, const Mesh& mesh)
{
    // A failed ASSERT leaves only this function, not the calling test; the test goes on with a
    // target that was not filled.
    ASSERT_TRUE(target.CreateVertices(uint32_t(mesh.points.size())));
    ASSERT_TRUE(target.CreateFaces(uint32_t(mesh.triangles.size())));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        target.GetVertices()[i].position =
            Mivo::Math::Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    // Corner numbers are copied without a range check. Two tests depend on that to put a layer
    // with a corner beyond its vertices in front of the jobs.
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Face& face = target.GetFaces()[i];
        face.a = mesh.triangles[i][2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][0];
        face.flags = Face::SmoothFlag;
    }
}

// The inverse of StoreBodyMesh: corners a, b, c come back reversed, so the triangle has its file
// winding and corner order again. Only raw positions are read; the object's matrix and the vertex
// offsets are left out, so the coordinates are scene positions only where the object's matrix is
// the identity.
Mesh BodiesFileMesh(const GeometryObject& object)
{
    Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        mesh.points.push_back(DoublePoint(p.x, p.y, p.z));
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

// V - E + F over the vertices the faces use: 2 for a sphere, -2 for a solid with two
// through-holes.
int BodiesEulerCharacteristic(const Mesh& mesh)
{
    // Collecting the corners in a set leaves out vertices that no face names, which would
    // otherwise raise the result.
    std::set<uint32_t> used;
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (const auto& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) {
            used.insert(t[size_t(k)]);
            const uint32_t u = t[size_t(k)], v = t[size_t((k + 1) % 3)];
            // Two neighbouring triangles run along their shared edge in opposite directions;
            // ordering the ends makes both one entry. The plain slab has 8 vertices, 18 edges and
            // 12 triangles: 8 - 18 + 12 = 2. Each through-hole takes 2 away.
            edges.insert({std::min(u, v), std::max(u, v)});
        }
    return int(used.size()) - int(edges.size()) + int(mesh.triangles.size());
}

Matrix BodyTranslation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// The face count assimp reads from a file; -1 when it could not run.
int BodiesAssimpFaces(const QString& path)
{
    QProcess process;
    process.start("assimp", {"info", path});
    // Also false when the program could not be started, so a missing tool and a run of more than
    // 60 seconds both end as -1.
    if (!process.waitForFinished(60000))
        return -1;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The leading line break ties the match to a line that begins with the word; output without
    // such a line gives -1 as well, which the caller treats like a missing tool.
    const QRegularExpressionMatch m = QRegularExpression("\\nFaces:\\s*(\\d+)").match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Records what a job reports while still passing each call on to the base class, so the job meets
// normal progress behaviour. It keeps the last maximum and the full sequence of values, repeats
// included, which lets a test compare the order of steps exactly.
class BodiesCuttingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        range = maximum;
    }
    void SetValue(int32_t v) override
    {
        Mivo::Utils::Progress::SetValue(v);
        values.push_back(v);
    }
    // Stays at -1 until a range is set, which can't be mistaken for a range of 0 implants.
    int32_t range = -1;
    std::vector<int32_t> values;
};

// Each test fills a scene through AddSlab and AddImplant, runs a job on it and measures the mesh
// that comes out. Both helpers hand the new object to the scene and return a plain pointer for
// further changes; the tests don't delete it.
class ImplantBodies : public ::testing::Test
{
protected:
    // The 20 x 20 x 10 mm slab the bodies go through (z from -5 to 5).
    GeometryObject* AddSlab()
    {
        // Its volume, 20 * 20 * 10 = 4000, is the base of the expected volumes in the cutting
        // tests.
        auto* slab = new GeometryObject(&scene, false);
        StoreBodyMesh(*slab, Box(DoublePoint(-10, -10, -5), DoublePoint(10, 10, 5), 1));
        slab->SetTypeCode(0x0700);
        slab->GetParameters().name = L"Base";
        slab->AddObserver(&scene);
        scene.AppendGeometryObject(slab);
        return slab;
    }

    // An implant with the given layers filled; every other layer it has stays empty.
    Implant* AddImplant(const Matrix& placement, bool visible, const std::map<uint32_t, Mesh>& layers)
    {
        // The map's key is the layer kind. The tests fill 7 for cutting by implants, 8 and 1 for
        // inserts and abutments, 5 and 4 for joining inserts or sleeves, and 4 again for uniting.
        // Meshes are given in the implant's own coordinates and the placement moves them.
        auto* implant = new Implant(&scene);
        implant->GetParameters().transform = placement;
        implant->GetParameters().visible = visible;
        for (const auto& entry : layers) {
            Mivo::Implants::ImplantLayer* layer = implant->GetSettings()->GetLayer(entry.first);
            // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function
            // that returns a value; the check below keeps a missing layer from being dereferenced.
            EXPECT_NE(layer, nullptr) << entry.first;
            if (layer)
                StoreBodyMesh(*layer, entry.second);
        }
        scene.implants.push_back(implant);
        return implant;
    }

    // Declared before the scene, so that it outlives it.
    TestSupport::RecordingGeometryObserver observer;
    TestUtil::SceneWithParts scene{nullptr};
};

// The result is checked against CGAL (closed, not self-intersecting, volume) and admesh.
void CheckBodiesWithReference(const Mesh& result, double volume)
{
    // The mesh goes through a temporary STL file, so the outside programs judge the same triangles
    // as the checks in the test. The directory is removed when the function is left, also on an
    // early return.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cut.stl");
    ASSERT_TRUE(WriteStl(result, path));
    if (CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const Reference check = CgalRun("info", path, QString(), QString());
    ASSERT_TRUE(check.ran);
    EXPECT_TRUE(check.closed);
    EXPECT_FALSE(check.selfIntersecting);
    // The tolerance is relative: for the slab with two holes, about 3860, it allows 0.039.
    EXPECT_NEAR(check.volume, volume, 1e-5 * volume);
    const AdmeshReport admesh = Admesh(path);
    if (!admesh.ran) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    // The same number of facets, with none added, removed or mended, means that admesh found
    // nothing to repair; a single part means that no loose pieces were left behind by the cut.
    EXPECT_EQ(admesh.facets, int(result.triangles.size()));
    EXPECT_EQ(admesh.parts, 1);
    EXPECT_EQ(admesh.edgesFixed, 0);
    EXPECT_EQ(admesh.facetsRemoved, 0);
    EXPECT_EQ(admesh.facetsAdded, 0);
}

} // namespace

TEST_F(ImplantBodies, SlabMinusTwoImplantBodiesHasTwoThroughHoles)
{
    GeometryObject* slab = AddSlab();
    // 14 mm tall against a slab of 10, so the body stands out by 2 mm at both ends and its caps
    // don't lie in the slab's faces. The two axes are about 8.2 apart, so the holes don't meet and
    // their volumes simply add up.
    const Mesh body = BodyCylinder(1.5, 14.0, kBodySegments);
    AddImplant(BodyTranslation(-4, 0, 0), true, {{7, body}});
    AddImplant(BodyTranslation(4, 2, 0), true, {{7, body}});

    GeometryJobCutObjectByImplants job(&scene);
    job.SetParams(slab);
    job.Run(nullptr, L"");
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_NE(result, nullptr);
    // Taking the result hands it to the caller and empties the job; otherwise the job and the
    // unique_ptr would both hold the same object.
    EXPECT_EQ(job.GetResult(), nullptr);

    // Each body was subtracted from the previous result: both holes are there.
    const Mesh mesh = BodiesFileMesh(*result);
    EXPECT_EQ(BadEdges(mesh), 0);
    EXPECT_EQ(Parts(mesh), 1);
    EXPECT_EQ(BodiesEulerCharacteristic(mesh), -2);
    const double volume = 4000.0 - 2.0 * 10.0 * BodyPrismArea(1.5, kBodySegments);
    EXPECT_NEAR(Volume(mesh), volume, 1e-3);
    // The holes are where the implants stand: the wall's corners lie on the circle, the
    // points where the slab's faces cut the wall on the polygon's sides.
    for (const DoublePoint& centre : {DoublePoint(-4, 0, 0), DoublePoint(4, 2, 0)}) {
        double nearest = 1e9;
        for (const DoublePoint& p : mesh.points)
            nearest = std::min(nearest, std::hypot(p.x - centre.x, p.y - centre.y));
        // The lower bound is the distance from the axis to the middle of a polygon side, 1.5 *
        // cos(7.5 degrees), about 1.487. A point left inside the hole fails here, and a hole that
        // is missing or misplaced fails the upper bound of 1.5.
        EXPECT_GT(nearest, 1.5 * std::cos(kBodiesHalfCircle / kBodySegments) - 1e-5);
        EXPECT_LT(nearest, 1.5 + 1e-5);
    }

    // The result takes the object's place: its record and code; the object is untouched.
    EXPECT_EQ(result->GetType(), 0x0700);
    EXPECT_EQ(result->GetName(), L"Base");
    EXPECT_TRUE(result->GetMatrix() == Matrix());
    EXPECT_EQ(slab->GetFaceCount(), 12u);
    // The job doesn't add its result to the scene; that is left to whoever takes it.
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    CheckBodiesWithReference(mesh, volume);
}

TEST_F(ImplantBodies, ProgressStepsOnlyForAppliedBodiesAndSkipsHiddenOrMissingLayers)
{
    GeometryObject* slab = AddSlab();
    const Mesh body = BodyCylinder(1.0, 14.0, 16);
    Mesh broken = body;
    // The 16-segment cylinder has 34 points, so 999 is out of range. The job has to pass over the
    // whole layer, as a body with one triangle less would no longer be closed.
    broken.triangles.back()[0] = 999; // names a vertex the layer does not have
    AddImplant(BodyTranslation(-5, 0, 0), true, {{7, body}});
    AddImplant(BodyTranslation(0, 0, 0), false, {{7, body}}); // hidden
    Implant* withoutLayer = AddImplant(BodyTranslation(0, 5, 0), true, {});
    // A removed layer and a layer without triangles are two separate cases, and both must be
    // skipped without ending the job: the last implant in the list still has to be cut.
    withoutLayer->GetSettings()->RemoveLayer(7);
    AddImplant(BodyTranslation(0, -5, 0), true, {}); // layer present, but empty
    AddImplant(BodyTranslation(5, 5, 0), true, {{7, broken}});
    AddImplant(BodyTranslation(5, 0, 0), true, {{7, body}});

    BodiesCuttingProgress progress;
    GeometryJobCutObjectByImplants job(&scene);
    job.SetParams(slab);
    job.Run(&progress, L"Cutting holes in object...");
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_NE(result, nullptr);
    // Five visible implants, two bodies applied; the guard ends the bar.
    EXPECT_EQ(progress.range, 5);
    EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 1, 2, 5}));
    const Mesh mesh = BodiesFileMesh(*result);
    EXPECT_EQ(BadEdges(mesh), 0);
    // Two holes give -2. One more applied body, such as the hidden one at the centre, would make
    // it -4 and also lower the volume by about 30.6.
    EXPECT_EQ(BodiesEulerCharacteristic(mesh), -2);
    EXPECT_NEAR(Volume(mesh), 4000.0 - 20.0 * BodyPrismArea(1.0, 16), 1e-3);
}

TEST_F(ImplantBodies, WithoutAnAppliedBodyTheCopyStaysWhereTheObjectStood)
{
    // A turned and shifted scene, an object with its own placement: the result carries
    // the inverse scene matrix, so its vertices must already hold the placed positions.
    Matrix sceneMatrix;
    // A shift with two turns, so that neither a negated translation nor a wrong order of
    // multiplication could pass for the inverse.
    sceneMatrix.Translate(3, -2, 1);
    sceneMatrix.RotateZ(30);
    sceneMatrix.RotateX(-20);
    scene.GetParameters().sceneMatrix = sceneMatrix;
    GeometryObject* slab = AddSlab();
    slab->SetMatrix(BodyTranslation(1, 2, 3));
    // A vertex offset on top of the position: the copy has to carry it in its positions, since
    // only those are read from the result below.
    slab->GetVertices()[0].offset = Mivo::Math::Vector(0.0f, 0.0f, 0.5f);
    // One implant is hidden and the other has empty layers, so neither job has anything to apply
    // and the result is a plain copy of the object.
    AddImplant(BodyTranslation(0, 0, 0), false, {{7, BodyCylinder(1.5, 14.0, kBodySegments)}});
    AddImplant(BodyTranslation(4, 0, 0), true, {});

    // Both jobs run on the same slab, so the second pass also depends on the first having left it
    // unchanged.
    for (bool insertsJob : {false, true}) {
        SCOPED_TRACE(insertsJob ? "inserts" : "implants");
        std::unique_ptr<GeometryObject> result;
        if (insertsJob) {
            GeometryJobCutObjectByInserts job(&scene);
            job.SetParams(slab, true, true);
            job.Run(nullptr, L"");
            result.reset(job.TakeResult());
        } else {
            GeometryJobCutObjectByImplants job(&scene);
            job.SetParams(slab);
            job.Run(nullptr, L"");
            result.reset(job.TakeResult());
        }
        ASSERT_NE(result, nullptr);
        // Fatal, because the loop below indexes the result's vertices by the slab's count.
        ASSERT_EQ(result->GetVertexCount(), slab->GetVertexCount());
        ASSERT_EQ(result->GetFaceCount(), slab->GetFaceCount());
        Matrix inverse = sceneMatrix;
        ASSERT_TRUE(inverse.Invert());
        EXPECT_TRUE(result->GetMatrix() == inverse);
        EXPECT_EQ(result->GetType(), slab->GetType());
        // Drawn through the scene matrix, every vertex lands where the object's did.
        Matrix objectPlacement = sceneMatrix;
        objectPlacement.Multiply(slab->GetCurrentMatrix());
        Matrix resultPlacement = sceneMatrix;
        // The result's matrix is the inverse of the scene's, so this product is the identity up to
        // rounding and the result's raw positions are already the places on screen. The rounding
        // is why the comparison allows 1e-4.
        resultPlacement.Multiply(result->GetCurrentMatrix());
        for (uint32_t i = 0; i < slab->GetVertexCount(); ++i) {
            const Mivo::Geometry::Vertex& v = slab->GetVertices()[i];
            const Mivo::Math::Point stood = (v.position + v.offset).Transform(objectPlacement);
            const Mivo::Math::Point shown = result->GetVertices()[i].position.Transform(resultPlacement);
            EXPECT_NEAR(shown.x, stood.x, 1e-4) << i;
            EXPECT_NEAR(shown.y, stood.y, 1e-4) << i;
            EXPECT_NEAR(shown.z, stood.z, 1e-4) << i;
        }
        // The object itself is not moved.
        EXPECT_TRUE(slab->GetMatrix() == BodyTranslation(1, 2, 3));
        // Still 0.5: the offset was worked into the copy, not into the source object.
        EXPECT_EQ(slab->GetVertices()[0].offset.z, 0.5f);
    }
}

TEST_F(ImplantBodies, InsertAndAbutmentBodiesAreSubtractedOrAdded)
{
    const double insertArea = BodyPrismArea(1.0, kBodySegments);
    // The same implant carries both an insert and an abutment, so a job that picked the wrong
    // layer, or applied both, would show up in the volume.
    AddImplant(
        BodyTranslation(-4, 0, 0), true,
        {{8, BodyCylinder(1.0, 14.0, kBodySegments)}, {1, Box(DoublePoint(-1, -1, 3), DoublePoint(1, 1, 7), 1)}});
    // One run of the job: the two flags go to SetParams, and the volume and Euler characteristic
    // are what the result must have.
    struct Case
    {
        bool subtract;
        bool inserts;
        double volume;
        int euler;
    };
    // The insert reaches from z = -7 to 7: 10 mm of it lie in the slab and 2 mm stand out at each
    // end, hence 10 and 4 times its area. The 2 x 2 abutment reaches from 3 to 7: 2 mm inside and
    // 2 mm above, 8 each way.
    const Case cases[] = {
        {true, true, 4000.0 - 10.0 * insertArea, 0}, // a hole through the slab
        {false, true, 4000.0 + 4.0 * insertArea, 2}, // the insert sticks out on both sides
        {true, false, 4000.0 - 8.0, 2},              // a pocket in the top face
        {false, false, 4000.0 + 8.0, 2},             // the abutment stands on the top face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subtract ? "subtract " : "add ") + (c.inserts ? "inserts" : "abutments"));
        // A fresh slab for each case; the earlier ones stay in the scene, which does no harm as
        // the job works on the object it is given.
        GeometryObject* slab = AddSlab();
        GeometryJobCutObjectByInserts job(&scene);
        job.SetParams(slab, c.subtract, c.inserts);
        job.Run(nullptr, L"");
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        ASSERT_NE(result, nullptr);
        const Mesh mesh = BodiesFileMesh(*result);
        EXPECT_EQ(BadEdges(mesh), 0);
        EXPECT_EQ(Parts(mesh), 1);
        EXPECT_EQ(BodiesEulerCharacteristic(mesh), c.euler);
        EXPECT_NEAR(Volume(mesh), c.volume, 1e-3);
    }
}

// Each job is run once without something it needs and must end with a null result. This differs
// from a merge that has an owner but finds no inserts, which gives an object with an empty mesh.
TEST_F(ImplantBodies, MissingOwnerOrObjectGivesNoResult)
{
    GeometryObject* slab = AddSlab();
    AddImplant(BodyTranslation(0, 0, 0), true, {{7, BodyCylinder(1.0, 14.0, 8)}});
    GeometryJobCutObjectByImplants withoutObject(&scene);
    withoutObject.Run(nullptr, L"");
    EXPECT_EQ(withoutObject.GetResult(), nullptr);
    GeometryJobCutObjectByImplants withoutOwner(nullptr);
    withoutOwner.SetParams(slab);
    withoutOwner.Run(nullptr, L"");
    EXPECT_EQ(withoutOwner.GetResult(), nullptr);
    GeometryJobCutObjectByInserts insertsWithoutObject(&scene);
    insertsWithoutObject.Run(nullptr, L"");
    EXPECT_EQ(insertsWithoutObject.GetResult(), nullptr);
    GeometryJobMergeInsert mergeWithoutOwner(nullptr);
    mergeWithoutOwner.DoThreadJob();
    EXPECT_EQ(mergeWithoutOwner.GetResult(), nullptr);
}

TEST_F(ImplantBodies, InsertsOfVisibleImplantsAreJoinedAndExportedAsOneFile)
{
    const Mesh first = BodyCylinder(1.0, 4.0, 12);
    const Mesh second = BodyCylinder(1.2, 5.0, 16);
    // Shifted and turned, so that the check of placed positions covers the rotation as well as the
    // shift.
    Matrix turned = BodyTranslation(6, 0, 1);
    turned.RotateX(90);
    AddImplant(BodyTranslation(-6, 0, 0), true, {{5, first}, {4, BodyCylinder(2.0, 3.0, 10)}});
    AddImplant(BodyTranslation(0, 0, 0), false, {{5, first}}); // hidden
    Implant* withoutInsert = AddImplant(BodyTranslation(0, 6, 0), true, {});
    withoutInsert->GetSettings()->RemoveLayer(5);
    Implant* secondImplant = AddImplant(turned, true, {{5, second}});

    GeometryJobMergeInsert job(&scene);
    job.SetParams(true);
    job.DoThreadJob();
    std::unique_ptr<GeometryObject> merged(job.TakeResult());
    ASSERT_NE(merged, nullptr);
    // 26 for 12 segments. It is the amount by which the second implant's corner numbers must grow,
    // and the index at which its vertices begin.
    const uint32_t firstVertices = uint32_t(first.points.size());
    ASSERT_EQ(merged->GetVertexCount(), firstVertices + second.points.size());
    ASSERT_EQ(merged->GetFaceCount(), first.triangles.size() + second.triangles.size());
    // The second implant's faces follow the first's, their corners after its vertices.
    const Face* secondLayerFaces = secondImplant->GetSettings()->GetLayer(5)->GetFaces();
    for (size_t i = 0; i < second.triangles.size(); ++i) {
        const Face& f = merged->GetFaces()[first.triangles.size() + i];
        EXPECT_EQ(f.a, secondLayerFaces[i].a + firstVertices);
        EXPECT_EQ(f.b, secondLayerFaces[i].b + firstVertices);
        EXPECT_EQ(f.c, secondLayerFaces[i].c + firstVertices);
    }
    // Vertex 3 is the first bottom ring point, at x = 1.2, off the turning axis; placed, its x is
    // 7.2. The comparison is exact, so the job must use the same float transform.
    const Mivo::Math::Point placed =
        secondImplant->GetSettings()->GetLayer(5)->GetVertices()[3].position.Transform(turned);
    EXPECT_EQ(merged->GetVertices()[firstVertices + 3].position.x, placed.x);
    EXPECT_EQ(merged->GetVertices()[firstVertices + 3].position.z, placed.z);
    // Vertex 0 is the top centre, on the axis, so its x is the implant's own shift.
    EXPECT_FLOAT_EQ(merged->GetVertices()[0].position.x, -6.0f);

    // The sleeves: only the first implant has one.
    GeometryJobMergeInsert sleeves(&scene);
    sleeves.SetParams(false);
    sleeves.DoThreadJob();
    ASSERT_NE(sleeves.GetResult(), nullptr);
    // 4 triangles for each of the 10 segments; the second implant's sleeve layer is empty and adds
    // nothing.
    EXPECT_EQ(sleeves.GetResult()->GetFaceCount(), 40u);

    // Saved under the name the panel offers, read back by admesh as plain binary STL.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath("insert.stlx");
    ASSERT_TRUE(merged->Export(saved.toStdWString()));
    // Only the name changes, so both programs read exactly the bytes that Export wrote.
    const QString renamed = dir.filePath("insert.stl");
    ASSERT_TRUE(QFile::rename(saved, renamed));
    const AdmeshReport admesh = Admesh(renamed);
    if (!admesh.ran) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    EXPECT_EQ(admesh.facets, int(first.triangles.size() + second.triangles.size()));
    // The cylinders are joined into one file but not united: 48 + 64 = 112 facets in two separate
    // shells.
    EXPECT_EQ(admesh.parts, 2);
    EXPECT_EQ(admesh.edgesFixed, 0);
    EXPECT_EQ(admesh.facetsAdded, 0);
    const int assimpFaces = BodiesAssimpFaces(renamed);
    if (assimpFaces < 0) {
        SKIP_OR_FAIL("assimp is not installed");
    }
    EXPECT_EQ(assimpFaces, int(first.triangles.size() + second.triangles.size()));
}

TEST_F(ImplantBodies, WithoutVisibleInsertsTheMergedMeshIsEmpty)
{
    AddImplant(BodyTranslation(0, 0, 0), false, {{5, BodyCylinder(1.0, 4.0, 12)}});
    Mesh broken = BodyCylinder(1.0, 4.0, 12);
    // This cylinder has 26 points. One bad corner drops the whole layer, which is why the vertex
    // count must be 0 too and not just the face count.
    broken.triangles[2][1] = 500;
    AddImplant(BodyTranslation(5, 0, 0), true, {{5, broken}});
    GeometryJobMergeInsert job(&scene);
    job.SetParams(true);
    job.DoThreadJob();
    ASSERT_NE(job.GetResult(), nullptr);
    EXPECT_EQ(job.GetResult()->GetFaceCount(), 0u);
    EXPECT_EQ(job.GetResult()->GetVertexCount(), 0u);
}

TEST_F(ImplantBodies, UnitingTheFirstTwoImplantsAddsTheUnionAndBothCopies)
{
    scene.AddObserver(&observer);
    GeometryObject* slab = AddSlab();
    const Mesh sleeve = BodyCylinder(1.5, 6.0, kBodySegments);
    AddImplant(BodyTranslation(0, 0, 0), true, {{4, sleeve}});
    // Hidden, yet it is united: unlike cutting and joining, this operation takes the first two
    // implants whether they are visible or not. The axes are about 2.06 apart, less than the two
    // radii together, so the sleeves overlap.
    AddImplant(BodyTranslation(2, 0.5f, 1), false, {{4, sleeve}});
    AddImplant(BodyTranslation(20, 0, 0), true, {{4, sleeve}}); // only the first two count

    Mivo::Implants::PartOf(scene).UniteFirstTwoImplants();
    const std::vector<GeometryObject*>& objects = scene.GetGeometryObjects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0], slab);
    // Union first, then the copy of the first implant's sleeve, then the second's.
    const int code = objects[1]->GetType();
    EXPECT_GT(code, 0x20000);
    EXPECT_EQ(objects[2]->GetType(), code + 1);
    EXPECT_EQ(objects[3]->GetType(), code + 2);
    for (GeometryObject* added : {objects[1], objects[2], objects[3]}) {
        const auto& observers = added->GetObservers();
        EXPECT_NE(std::find(observers.begin(), observers.end(), &scene), observers.end());
    }
    const Mesh united = BodiesFileMesh(*objects[1]);
    EXPECT_EQ(BadEdges(united), 0);
    EXPECT_EQ(Parts(united), 1);
    const double single = 6.0 * BodyPrismArea(1.5, kBodySegments);
    // A single sleeve has about 41.9. The union must be clearly more than one, and less than two
    // because the overlap counts once.
    EXPECT_GT(Volume(united), single * 1.2);
    EXPECT_LT(Volume(united), single * 2.0);
    EXPECT_NEAR(Volume(BodiesFileMesh(*objects[2])), single, 1e-3);
    // The copies hold placed positions: 2 - 1.5 = 0.5 in x, and a shift of 1 plus half the height
    // of 6 gives 4 in z.
    EXPECT_FLOAT_EQ(objects[3]->GetBoundBox().min.x, float(2.0 - 1.5));
    EXPECT_FLOAT_EQ(objects[3]->GetBoundBox().max.z, 4.0f);
    // Adding the slab and the implants leaves the record empty, as the next test shows, so both
    // calls come from the uniting itself.
    EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), 0), observer.calls.end());
    EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), 2), observer.calls.end());
}

// The operation is tried with none, one and two implants, the last pair lacking one sleeve. Each
// attempt must leave the scene with just the slab and send nothing to the observer.
TEST_F(ImplantBodies, UnitingNeedsTwoImplantsWithSleeves)
{
    scene.AddObserver(&observer);
    AddSlab();
    Mivo::Implants::PartOf(scene).UniteFirstTwoImplants(); // no implant
    AddImplant(BodyTranslation(0, 0, 0), true, {{4, BodyCylinder(1.5, 6.0, 12)}});
    Mivo::Implants::PartOf(scene).UniteFirstTwoImplants(); // one implant
    Implant* second = AddImplant(BodyTranslation(1, 0, 0), true, {});
    second->GetSettings()->RemoveLayer(4);
    Mivo::Implants::PartOf(scene).UniteFirstTwoImplants(); // the second has no sleeve
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_TRUE(observer.calls.empty());
}
