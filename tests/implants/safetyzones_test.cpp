// Implant safety zones: zone meshes stored on the implants' zone layer, checked against
// the surgery objects and against each other; random placements against CGAL's exact
// mesh intersection.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "implants/geometryjobcheckimplantssafetyzones.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include "geometry/placementfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if VELUNDA_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <CGAL/Surface_mesh.h>
#endif

using Mivo::Geometry::Geometry;
using Mivo::Implants::GeometryJobCheckImplantsSafetyZones;
using Mivo::Geometry::GeometryObject;
using Mivo::Implants::Implant;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

struct ZoneMesh
{
    std::vector<Point> points;
    std::vector<uint32_t> faces; // three per face
};

// A closed cylinder about the z axis from z = 0 down to -height.
ZoneMesh Cylinder(float radius, float height, int segments = 24)
{
    ZoneMesh mesh;
    // Points 0 to n-1 form the ring at z = 0 and n to 2n-1 the ring at -height, so a point and the
    // one straight below it lie n apart.
    for (int ring = 0; ring < 2; ++ring)
        for (int j = 0; j < segments; ++j) {
            const double a = 2.0 * M_PI * j / segments;
            mesh.points.push_back(
                Point(float(radius * std::cos(a)), float(radius * std::sin(a)), ring == 0 ? 0.0f : -height));
        }
    const uint32_t top = uint32_t(mesh.points.size());
    mesh.points.push_back(Point(0, 0, 0));
    mesh.points.push_back(Point(0, 0, -height));
    const uint32_t n = uint32_t(segments);
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t k = (j + 1) % n;
        // Four triangles per segment: two for the wall, one for the upper cap and one for the
        // lower. All wind outwards, so neighbours run along a shared edge in opposite directions,
        // which CGAL's add_face needs to join them into one surface.
        mesh.faces.insert(mesh.faces.end(), {j, n + j, n + k, j, n + k, k, top, j, k, top + 1, n + k, n + j});
    }
    return mesh;
}

// Writes the vertex count, the points at 12 bytes each, the triangle count and the indices, with
// integers in the machine's byte order. The default cylinder has 50 points and 96 triangles: 4 +
// 600 + 4 + 1152 = 1760 bytes.
std::vector<uint8_t> Bytes(const ZoneMesh& mesh)
{
    std::vector<uint8_t> out;
    auto put = [&out](const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    const uint32_t v = uint32_t(mesh.points.size()), f = uint32_t(mesh.faces.size() / 3);
    put(&v, 4);
    // Copies the first 12 bytes of the object, so Point must begin with x, y and z as three packed
    // floats.
    for (const Point& p : mesh.points)
        put(&p, 12);
    put(&f, 4);
    put(mesh.faces.data(), mesh.faces.size() * 4);
    return out;
}

// The fourth argument goes to RotateX and the fifth to RotateZ, although RotateZ is called first.
// Rotations about different axes do not commute, so swapping the two calls would change placements
// that use both angles.
Matrix Placement(float x, float y, float z, float ax = 0, float az = 0)
{
    Matrix m;
    m.Translate(x, y, z);
    m.RotateZ(az);
    m.RotateX(ax);
    return m;
}

// Keeps the latest maximum and value a job reports, after passing them on to the base class. The
// initial -1 tells a job that never reported from one that reported 0.
class RecordingProgress : public Mivo::Utils::Progress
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
        last = v;
    }
    int32_t range = -1, last = -1;
};

// Holds one scene and the latest job, so a test can call Check() and then read the party names
// from job. The job is declared after the scene whose address it was given, and so is destroyed
// first.
class SafetyZones : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the shared history is emptied while the
    // scene still exists.
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // The order of calls matters: the position in scene.implants gives the number in the party
    // names, "A (1)" for the first. With zone false the mesh argument is ignored and layer 6, the
    // one BuildZoneMesh reads, gets no bytes.
    Implant* AddImplant(const std::wstring& name, int tooth, const Matrix& placement, bool zone = true,
                        const ZoneMesh& mesh = Cylinder(2.0f, 10.0f))
    {
        auto* implant = new Implant(&scene);
        implant->GetParameters().name = name;
        implant->GetParameters().tooth = tooth;
        implant->GetParameters().transform = placement;
        implant->GetParameters().visible = true;
        if (zone)
            implant->GetSettings()->GetLayer(6)->SetFileData(Bytes(mesh));
        scene.implants.push_back(implant);
        return implant;
    }

    // Makes a new job for each call, so changes to the scene since the last run are picked up. The
    // returned reference dies when job is assigned again.
    GeometryJobCheckImplantsSafetyZones& Check()
    {
        job = std::make_unique<GeometryJobCheckImplantsSafetyZones>(&scene);
        job->Run(nullptr, L"Checking safety zones...");
        return *job;
    }

    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<GeometryJobCheckImplantsSafetyZones> job;
};

TEST_F(SafetyZones, OverlappingZonesNameTheEarlierImplantFirst)
{
    AddImplant(L"A", -1, Placement(0, 0, 0));
    Implant* b = AddImplant(L"B", 36, Placement(3.0f, 0, -1.0f, 20.0f));
    RecordingProgress progress;
    job = std::make_unique<GeometryJobCheckImplantsSafetyZones>(&scene);
    job->Run(&progress, L"Checking safety zones...");
    EXPECT_FALSE(job->IsSafe());
    EXPECT_EQ(job->GetFirstParty(), L"A (1)");
    EXPECT_EQ(job->GetSecondParty(), L"B (2), tooth: 36");
    // Two implants and no surgery object give a range of 2, and the last value must reach it even
    // though a collision was found.
    EXPECT_EQ(progress.range, 2);
    EXPECT_EQ(progress.last, 2);

    // Apart, or hidden: safe, no names.
    b->GetParameters().transform = Placement(4.5f, 0, 0);
    // Both radii are 2, so the zones touch at a distance of 4 along x: 4.5 leaves a gap of 0.5,
    // while the earlier 3 overlapped by 1.
    EXPECT_TRUE(Check().IsSafe());
    EXPECT_TRUE(job->GetFirstParty().empty());
    EXPECT_TRUE(job->GetSecondParty().empty());
    b->GetParameters().transform = Placement(3.0f, 0, -1.0f, 20.0f);
    b->GetParameters().visible = false;
    EXPECT_TRUE(Check().IsSafe());
    // The scene matrix places every zone alike.
    b->GetParameters().visible = true;
    // Both zones move together, so the overlap must survive; applying the matrix to just one of
    // them could pull them apart.
    scene.GetParameters().sceneMatrix = Placement(5, -7, 2, 30, 40);
    EXPECT_FALSE(Check().IsSafe());
}

TEST_F(SafetyZones, NothingToCheckIsSafe)
{
    EXPECT_TRUE(Check().IsSafe());
    Implant* a = AddImplant(L"A", 11, Placement(0, 0, 0));
    Implant* b = AddImplant(L"B", 12, Placement(1, 0, 0));
    a->GetParameters().visible = false;
    b->GetParameters().visible = false;
    EXPECT_TRUE(Check().IsSafe());
    EXPECT_TRUE(job->GetFirstParty().empty());
    // Without zone meshes nothing is tested either.
    AddImplant(L"C", -1, Placement(0, 0, 0), false);
    AddImplant(L"D", -1, Placement(0.5f, 0, 0), false);
    EXPECT_TRUE(Check().IsSafe());

    GeometryJobCheckImplantsSafetyZones orphan(nullptr);
    orphan.Run(nullptr, L"");
    EXPECT_TRUE(orphan.IsSafe());
}

TEST_F(SafetyZones, SurgeryObjectsAreTestedFirstAndOnlyWhenSwitchedOn)
{
    // A box crossing zone A, while A and B also overlap each other.
    GeometryObject* box = PlacementTest::AddBox(scene, 0x0700, Point(-1, -1, -3), Point(6, 1, -2));
    // The box runs from x = -1 to 6 and so cuts the zones of both A and B; the first implant in
    // the list is the one expected in the report.
    box->GetParameters().name = L"Maxilla";
    AddImplant(L"A", -1, Placement(0, 0, 0));
    AddImplant(L"B", 24, Placement(3.0f, 0, 0));
    box->SetSurgery(true);
    EXPECT_FALSE(Check().IsSafe());
    EXPECT_EQ(job->GetFirstParty(), L"Maxilla");
    EXPECT_EQ(job->GetSecondParty(), L"A (1)");
    box->SetSurgery(false);
    EXPECT_FALSE(Check().IsSafe());
    EXPECT_EQ(job->GetFirstParty(), L"A (1)");
    EXPECT_EQ(job->GetSecondParty(), L"B (2), tooth: 24");
    // A box wholly away from the zones: nothing crosses.
    scene.implants.back()->GetParameters().transform = Placement(20, 0, 0);
    box->SetSurgery(true);
    box->SetMatrix(Placement(0, 30, 0));
    RecordingProgress progress;
    job = std::make_unique<GeometryJobCheckImplantsSafetyZones>(&scene);
    job->Run(&progress, L"Checking safety zones...");
    EXPECT_TRUE(job->IsSafe());
    EXPECT_EQ(progress.range, 3);
    EXPECT_EQ(progress.last, 3);
}

TEST_F(SafetyZones, DamagedZoneBytesGiveNoZone)
{
    const std::vector<uint8_t> good = Bytes(Cylinder(2.0f, 10.0f));
    std::vector<uint8_t> badIndex = good;
    const uint32_t huge = 100000;
    std::memcpy(badIndex.data() + badIndex.size() - 4, &huge, 4);
    std::vector<uint8_t> hugeCount = good;
    // As a vertex count this would ask for over 51 billion bytes of points from a 1760-byte
    // buffer, so the count has to be checked against the size before it is used.
    const uint32_t many = 0xFFFFFFF0u;
    std::memcpy(hugeCount.data(), &many, 4);
    // In order: no bytes, too few for a count, the last byte missing, an index out of range, an
    // impossible count, and a cut at byte 20, inside the second point.
    const std::vector<std::vector<uint8_t>> damaged = {
        {},       {1, 0, 0}, std::vector<uint8_t>(good.begin(), good.end() - 1),
        badIndex, hugeCount, std::vector<uint8_t>(good.begin(), good.begin() + 20)};
    for (size_t i = 0; i < damaged.size(); ++i) {
        Implant implant(&scene);
        implant.GetSettings()->GetLayer(6)->SetFileData(damaged[i]);
        EXPECT_EQ(GeometryJobCheckImplantsSafetyZones::BuildZoneMesh(implant), nullptr) << i;
    }
    Implant implant(&scene);
    implant.GetSettings()->GetLayer(6)->SetFileData(good);
    const auto mesh = GeometryJobCheckImplantsSafetyZones::BuildZoneMesh(implant);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), 50u);
    EXPECT_EQ(mesh->GetFaceCount(), 96u);
}

TEST_F(SafetyZones, ZonesBuiltFromTheirProfileAreChecked)
{
    // The zones of library implants are made from a profile and keep no stored mesh.
    auto profiled = [&](const std::wstring& name, const Matrix& placement) {
        Implant* implant = AddImplant(name, -1, placement, false);
        Mivo::Implants::ImplantLayer* zone = implant->GetSettings()->GetLayer(6);
        // One segment takes two radii, one at each end, and one height.
        zone->SetNumberOfSegments(1);
        zone->SetRadius(0, 2.0);
        zone->SetRadius(1, 2.0);
        zone->SetHeight(0, 10.0);
        EXPECT_TRUE(zone->Build());
        EXPECT_TRUE(zone->GetFileData().empty());
        return implant;
    };
    profiled(L"A", Placement(0, 0, 0));
    Implant* b = profiled(L"B", Placement(3.0f, 0, 0));
    EXPECT_FALSE(Check().IsSafe());
    EXPECT_EQ(job->GetFirstParty(), L"A (1)");
    EXPECT_EQ(job->GetSecondParty(), L"B (2)");
    b->GetParameters().transform = Placement(4.5f, 0, 0);
    EXPECT_TRUE(Check().IsSafe());
    // A profile never built gives no zone to check.
    Implant unbuilt(&scene);
    unbuilt.GetSettings()->GetLayer(6)->SetNumberOfSegments(1);
    EXPECT_EQ(GeometryJobCheckImplantsSafetyZones::BuildZoneMesh(unbuilt), nullptr);
}

#if VELUNDA_HAVE_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;

// Applies the matrix by hand after widening the points to double, reading it column by column with
// the translation in elements 12 to 14. This gives CGAL a placement that does not depend on the
// job's own transform code.
Mesh PlacedMesh(const ZoneMesh& zone, const Matrix& m)
{
    Mesh mesh;
    std::vector<Mesh::Vertex_index> vertices;
    for (const Point& p : zone.points) {
        const double x = p.x, y = p.y, z = p.z;
        vertices.push_back(mesh.add_vertex(Kernel::Point_3(m[0] * x + m[4] * y + m[8] * z + m[12],
                                                           m[1] * x + m[5] * y + m[9] * z + m[13],
                                                           m[2] * x + m[6] * y + m[10] * z + m[14])));
    }
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for an empty
    // mesh.
    for (size_t i = 0; i + 2 < zone.faces.size(); i += 3)
        mesh.add_face(vertices[zone.faces[i]], vertices[zone.faces[i + 1]], vertices[zone.faces[i + 2]]);
    return mesh;
}
#endif

TEST_F(SafetyZones, RandomPlacementsAgreeWithCgal)
{
#if VELUNDA_HAVE_CGAL
    const ZoneMesh zoneA = Cylinder(2.0f, 10.0f);
    const ZoneMesh zoneB = Cylinder(1.5f, 8.0f, 16);
    Implant* a = AddImplant(L"A", -1, Matrix(), true, zoneA);
    Implant* b = AddImplant(L"B", -1, Matrix(), true, zoneB);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> shift(-6.0f, 6.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    int meeting = 0;
    for (int trial = 0; trial < 50; ++trial) {
        const Matrix ma = Placement(shift(random) * 0.2f, shift(random) * 0.2f, shift(random) * 0.2f,
                                    angle(random), angle(random));
        const Matrix mb =
            Placement(shift(random), shift(random), shift(random), angle(random), angle(random));
        a->GetParameters().transform = ma;
        b->GetParameters().transform = mb;
        const bool ours = !Check().IsSafe();
        // By default do_intersect compares surfaces, so a zone wholly inside the other would not
        // count as meeting; the job is held to the same answer.
        const bool exact =
            CGAL::Polygon_mesh_processing::do_intersect(PlacedMesh(zoneA, ma), PlacedMesh(zoneB, mb));
        EXPECT_EQ(ours, exact) << "trial " << trial;
        meeting += exact ? 1 : 0;
    }
    // The placements cover both answers.
    EXPECT_GT(meeting, 5);
    // Together the bounds ask for 6 to 44 meeting pairs out of 50, so agreement cannot come from
    // one constant answer.
    EXPECT_LT(meeting, 45);
#else
    SKIP_OR_FAIL("CGAL (libcgal-dev) is not installed");
#endif
}

} // namespace
