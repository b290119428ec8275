// The drill-guide job on a generated upper jaw with two implants: the guide is a closed
// solid (checked by CGAL and admesh), open along the implant axes, with a flat base when
// asked, and it falls back to the guide before a failed boolean.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "contours/contourfixtures.h"
#include "geometry/drillguidesettings.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "implants/geometryjobcreatedrillguide.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/log.h"

using Mivo::Geometry::DrillGuideSettings;
using Mivo::Geometry::Face;
using Mivo::Implants::GeometryJobCreateDrillGuide;
using Mivo::Implants::Implant;
using Mivo::Math::DoublePoint;
using Mivo::Math::Matrix;
using namespace ContourTest;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

constexpr double kGuideTestPi = 3.141592653589793;

// A closed prism round the z axis from z0 to z1, in the scene's winding.
void StoreGuideCylinder(Mivo::Geometry::Renderable& target, double radius, double z0, double z1, int segments)
{
    std::vector<Point> points = {Point(0, 0, float(z1)), Point(0, 0, float(z0))};
    std::vector<Triangle> triangles;
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * kGuideTestPi * s / segments;
        points.emplace_back(float(radius * std::cos(phi)), float(radius * std::sin(phi)), float(z1));
        points.emplace_back(float(radius * std::cos(phi)), float(radius * std::sin(phi)), float(z0));
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t t0 = uint32_t(2 + 2 * s), b0 = t0 + 1;
        const uint32_t t1 = uint32_t(2 + 2 * ((s + 1) % segments)), b1 = t1 + 1;
        // Outward in file order (counter-clockwise from outside), stored reversed.
        triangles.push_back({t1, t0, 0});
        triangles.push_back({b0, b1, 1});
        triangles.push_back({b1, b0, t0});
        triangles.push_back({t1, b1, t0});
    }
    ASSERT_TRUE(target.CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(target.CreateFaces(uint32_t(triangles.size())));
    for (size_t i = 0; i < points.size(); ++i)
        target.GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        Face& f = target.GetFaces()[i];
        f.a = triangles[i][0];
        f.b = triangles[i][1];
        f.c = triangles[i][2];
        f.flags = Face::SmoothFlag;
    }
}

// The upper jaw of the sample generator (teeth pointing down, cusp tips near z = 0, the
// gum line near z = 8), shared by the tests.
struct GuideJaw
{
    std::vector<Point> points;
    std::vector<Triangle> triangles; // scene winding
    bool ok = false;
};

const GuideJaw& GuideUpperJaw(int triangles)
{
    static std::map<int, GuideJaw> jaws;
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    GuideJaw& jaw = jaws[triangles];
    if (jaw.ok)
        return jaw;
    QTemporaryDir dir;
    const QString path = MakeSampleJaw(dir, "upper", triangles);
    if (path.isEmpty() || !ContourTest::ReadStl(path, jaw.points, jaw.triangles))
        return jaw;
    // Files wind counter-clockwise from outside; the scene keeps the opposite order.
    for (Triangle& t : jaw.triangles)
        std::swap(t[0], t[2]);
    jaw.ok = true;
    return jaw;
}

Mesh GuideWorldMesh(const GeometryObject& object)
{
    Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        mesh.points.push_back(DoublePoint(p.x, p.y, p.z));
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

// How many faces the vertical line through (x, y) crosses.
int GuideVerticalLineHits(const GeometryObject& object, double x, double y)
{
    int hits = 0;
    const Mivo::Geometry::Vertex* v = object.GetVertices();
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const Face& f = object.GetFaces()[j];
        const Point &a = v[f.a].position, &b = v[f.b].position, &c = v[f.c].position;
        auto side = [x, y](const Point& p, const Point& q) {
            return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
        };
        const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0))
            ++hits;
    }
    return hits;
}

class DrillGuideJob : public ::testing::Test
{
protected:
    // Implant axes: vertical through the crowns of 14 and 24.
    const Point axes[2] = {Point(-19.4f, -6.5f, 0.0f), Point(19.2f, -6.9f, 0.0f)};

    void SetUp() override
    {
        previousLog = Mivo::Utils::SetLogHandler([this](const std::string& text) { log.push_back(text); });
    }
    void TearDown() override { Mivo::Utils::SetLogHandler(previousLog); }

    bool AddJaw(int triangles)
    {
        const GuideJaw& jaw = GuideUpperJaw(triangles);
        return jaw.ok && AddMesh(scene, 0, jaw.points, jaw.triangles);
    }

    // Two implants with a sleeve (layer 4) and a hole (layer 5) each.
    void AddImplants()
    {
        for (const Point& axis : axes) {
            auto* implant = new Implant(&scene);
            Matrix m;
            m.Translate(axis.x, axis.y, axis.z);
            implant->GetParameters().transform = m;
            implant->GetParameters().visible = true;
            StoreGuideCylinder(*implant->GetSettings()->GetLayer(4), 2.5, -10.0, 14.0, 24);
            StoreGuideCylinder(*implant->GetSettings()->GetLayer(5), 1.5, -30.0, 40.0, 24);
            scene.implants.push_back(implant);
        }
    }

    void HideImplants()
    {
        for (Implant* implant : scene.implants)
            implant->GetParameters().visible = false;
    }

    // The guide plane through three points near the cusp tips (its normal points up into
    // the jaw) and a six-corner outline round the teeth from 15 to 25.
    static DrillGuideSettings Record(size_t outlineCorners = 6)
    {
        DrillGuideSettings record;
        record.points = {Point(20, -5, 0), Point(0, -25, 0), Point(-20, -5, 0)};
        const Point outline[6] = {Point(-27, 2, 0),  Point(-24, -17, 0), Point(-9, -31, 0),
                                  Point(9, -31, 0),  Point(24, -17, 0),  Point(27, 2, 0)};
        for (size_t i = 0; i < outlineCorners; ++i)
            record.points.push_back(outline[i]);
        return record;
    }

    std::unique_ptr<GeometryObject> Run(const DrillGuideSettings& record, bool sleeves, bool solid,
                                        bool failHoles, bool* problem, bool openOptimised = false)
    {
        GeometryJobCreateDrillGuide job(&scene);
        job.SetParams(record, sleeves, solid);
        job.failHoleBooleanForTesting = failHoles;
        job.openOptimisedSolidsForTesting = openOptimised;
        // VELUNDA_DRILLGUIDE_OPERANDS=<directory> saves both operands of every boolean as
        // binary STL (boolean<n>-op<operation>-a.stl and -b.stl), to reproduce a failing one.
        const QString dumpDir = qEnvironmentVariable("VELUNDA_DRILLGUIDE_OPERANDS");
        int booleans = 0;
        if (!dumpDir.isEmpty())
            job.booleanOperandsForTesting = [&](const GeometryObject& a, const GeometryObject& b, int32_t operation) {
                const QString stem = QString("%1/boolean%2-op%3-").arg(dumpDir).arg(booleans++).arg(operation);
                EXPECT_TRUE(WriteStl(GuideWorldMesh(a), stem + "a.stl"));
                EXPECT_TRUE(WriteStl(GuideWorldMesh(b), stem + "b.stl"));
            };
        job.Run(nullptr, std::wstring());
        EXPECT_EQ(job.sleeveCut, nullptr);
        *problem = job.problem;
        return std::unique_ptr<GeometryObject>(job.TakeResult());
    }

    bool Logged(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }

    std::vector<std::string> log;
    Mivo::Utils::LogHandler previousLog;
    TestUtil::SceneWithParts scene{nullptr};
};

void ExpectClosedGuideSolid(const GeometryObject& guide)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Mesh mesh = GuideWorldMesh(guide);
    EXPECT_EQ(BadEdges(mesh), 0);
    const QString path = dir.filePath("guide.stl");
    ASSERT_TRUE(WriteStl(mesh, path));
    if (CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const Reference check = CgalRun("info", path, QString(), QString());
    ASSERT_TRUE(check.ran);
    EXPECT_TRUE(check.closed);
    EXPECT_FALSE(check.selfIntersecting);
    EXPECT_GT(check.volume, 100.0);
    const AdmeshReport admesh = Admesh(path);
    if (!admesh.ran) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    EXPECT_EQ(admesh.facets, int(mesh.triangles.size()));
    EXPECT_EQ(admesh.edgesFixed, 0);
    // A boolean's cut leaves a few slivers whose corners coincide once rounded to float
    // (CGAL's exact difference of the same operands, written the same way, has them too);
    // admesh drops exactly those and nothing else.
    int slivers = 0;
    for (const auto& t : mesh.triangles) {
        const DoublePoint &a = mesh.points[t[0]], &b = mesh.points[t[1]], &c = mesh.points[t[2]];
        auto same = [](const DoublePoint& p, const DoublePoint& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
        if (same(a, b) || same(b, c) || same(c, a))
            ++slivers;
    }
    EXPECT_LT(slivers, int(mesh.triangles.size() / 1000) + 1);
    EXPECT_EQ(admesh.facetsRemoved, slivers);
    EXPECT_EQ(admesh.facetsAdded, 0);
}

} // namespace

TEST_F(DrillGuideJob, GuideWithSleevesIsAClosedSolidOpenAlongBothImplantAxes)
{
    if (!AddJaw(100000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    AddImplants();
    bool problem = true;
    std::unique_ptr<GeometryObject> guide = Run(Record(), true, false, false, &problem);
    ASSERT_TRUE(guide);
    EXPECT_FALSE(problem);
    if (problem)
        for (const std::string& line : log)
            std::fprintf(stderr, "log: %s\n", line.c_str());
    EXPECT_TRUE(Logged("Creating sleeves finished true"));
    EXPECT_TRUE(Logged("Creating holes finished true"));
    ExpectClosedGuideSolid(*guide);
    // Placed in the scene's frame by the inverse scene matrix (identity here).
    EXPECT_EQ(guide->GetCurrentMatrix(), Matrix());
    for (const Point& axis : axes) {
        SCOPED_TRACE(axis.x);
        EXPECT_EQ(GuideVerticalLineHits(*guide, axis.x, axis.y), 0);
        EXPECT_EQ(GuideVerticalLineHits(*guide, axis.x + 0.4, axis.y + 0.3), 0);
        // Beside the hole the guide is there.
        EXPECT_GE(GuideVerticalLineHits(*guide, axis.x + 2.0, axis.y), 2);
    }
    // The guide lies inside the outline and within its height window (frame z from
    // -baseOffset - wallThickness to height, frame z = world z + 1), the sleeves
    // excepted.
    for (uint32_t i = 0; i < guide->GetVertexCount(); ++i) {
        const Point& p = guide->GetVertices()[i].position;
        EXPECT_GT(p.y, -31.5f);
        EXPECT_LT(p.y, 2.5f);
        EXPECT_GT(p.z, -6.1f);
    }
}

TEST_F(DrillGuideJob, SolidBaseIsFlatAtTheBasePlane)
{
    if (!AddJaw(100000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    bool problem = true;
    std::unique_ptr<GeometryObject> guide = Run(Record(), false, true, false, &problem);
    ASSERT_TRUE(guide);
    EXPECT_FALSE(problem);
    // Frame z = 0 is world z = -1 here (points 0-2 at z = 0, base 1 below). The solid
    // is made of 0.1 layers counted from its lowest surface value, so the base lies flat
    // within a layer of that plane.
    float lowest = 1e9f;
    for (uint32_t i = 0; i < guide->GetVertexCount(); ++i)
        lowest = std::min(lowest, guide->GetVertices()[i].position.z);
    EXPECT_NEAR(lowest, -1.0f, 0.1f);
    int onBase = 0;
    for (uint32_t i = 0; i < guide->GetVertexCount(); ++i)
        if (std::fabs(guide->GetVertices()[i].position.z - lowest) < 1e-3f)
            ++onBase;
    // The optimisation thins out the flat base, so its vertices are few.
    EXPECT_GT(onBase, 20);
    // The faces on the base look down and cover a large part of the outline.
    double downArea = 0.0;
    const Mivo::Geometry::Vertex* v = guide->GetVertices();
    for (uint32_t j = 0; j < guide->GetFaceCount(); ++j) {
        const Face& f = guide->GetFaces()[j];
        if (std::fabs(v[f.a].position.z - lowest) < 1e-3f && std::fabs(v[f.b].position.z - lowest) < 1e-3f &&
            std::fabs(v[f.c].position.z - lowest) < 1e-3f) {
            const Point e1 = v[f.a].position - v[f.b].position, e2 = v[f.c].position - v[f.b].position;
            const float cross = e1.x * e2.y - e1.y * e2.x;
            EXPECT_LT(cross, 0.0f);
            downArea += 0.5 * std::fabs(double(cross));
        }
    }
    EXPECT_GT(downArea, 500.0);
    ExpectClosedGuideSolid(*guide);
}

TEST_F(DrillGuideJob, FailedHoleBooleanKeepsTheGuideBeforeItAndSetsProblem)
{
    if (!AddJaw(100000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    AddImplants();
    bool problem = false;
    std::unique_ptr<GeometryObject> failed = Run(Record(), false, false, true, &problem);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(problem);
    EXPECT_TRUE(Logged("GeometryJobCreateDrillGuide::DoThreadJob drill guide minus insert problem"));
    // Not drilled.
    EXPECT_GE(GuideVerticalLineHits(*failed, axes[0].x, axes[0].y), 2);

    // The same guide as without any holes to cut.
    HideImplants();
    std::unique_ptr<GeometryObject> plain = Run(Record(), false, false, false, &problem);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(problem);
    ASSERT_EQ(failed->GetVertexCount(), plain->GetVertexCount());
    ASSERT_EQ(failed->GetFaceCount(), plain->GetFaceCount());
    for (uint32_t i = 0; i < plain->GetVertexCount(); ++i)
        ASSERT_TRUE(failed->GetVertices()[i].position.IsNear(plain->GetVertices()[i].position, 1e-6)) << i;
}

// Without implants only the sleeve cut is subtracted. It starts just above the tooth
// surface, so it need not meet the guide at all; the guide must survive it whole.
TEST_F(DrillGuideJob, SleeveCutAloneKeepsTheGuide)
{
    if (!AddJaw(100000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    bool problem = true;
    std::unique_ptr<GeometryObject> plain = Run(Record(), false, false, false, &problem);
    ASSERT_TRUE(plain);
    std::unique_ptr<GeometryObject> cut = Run(Record(), true, false, false, &problem);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(problem);
    EXPECT_TRUE(Logged("Creating sleeves finished  false"));
    EXPECT_GT(cut->GetFaceCount(), plain->GetFaceCount() / 2);
    const double plainVolume = std::fabs(Volume(GuideWorldMesh(*plain)));
    EXPECT_NEAR(std::fabs(Volume(GuideWorldMesh(*cut))) / plainVolume, 1.0, 0.02);
    ExpectClosedGuideSolid(*cut);
}

// An optimised solid that came out open is meshed again from its height fields and kept
// as meshed: a closed solid of the voxel surface's many faces with the optimised one's
// volume.
TEST_F(DrillGuideJob, AnOpenedOptimisedSolidIsKeptAsMeshed)
{
    if (!AddJaw(20000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    bool problem = true;
    std::unique_ptr<GeometryObject> optimised = Run(Record(), false, false, false, &problem);
    ASSERT_TRUE(optimised);
    log.clear();
    std::unique_ptr<GeometryObject> meshed = Run(Record(), false, false, false, &problem, true);
    ASSERT_TRUE(meshed);
    EXPECT_FALSE(problem);
    EXPECT_TRUE(Logged("GeometryJobCreateDrillGuide::DoThreadJob optimised mesh not closed, kept as meshed"));
    const Mesh mesh = GuideWorldMesh(*meshed);
    EXPECT_EQ(BadEdges(mesh), 0);
    EXPECT_GT(meshed->GetFaceCount(), 4 * optimised->GetFaceCount());
    EXPECT_NEAR(std::fabs(Volume(mesh)) / std::fabs(Volume(GuideWorldMesh(*optimised))), 1.0, 0.05);
}

TEST_F(DrillGuideJob, FailuresBeforeTheGuideMeshGiveNoResult)
{
    // A small jaw is enough: every case stops before meshing.
    if (!AddJaw(20000)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    struct Case
    {
        const char* name;
        DrillGuideSettings record;
        const char* text;
    };
    DrillGuideSettings collinear = Record();
    collinear.points[2] = Point(-20, -45, 0);
    std::vector<Case> cases = {
        {"two outline corners", Record(2), "Triangulation error"},
        {"no outline", Record(0), "Triangulation error"},
        {"plane points on one line", collinear, "Triangulation error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        bool problem = true;
        EXPECT_FALSE(Run(c.record, true, false, false, &problem));
        EXPECT_FALSE(problem);
        EXPECT_TRUE(Logged(c.text));
    }

    // One far-off vertex (a part in micrometres, say): a grid of 10^9 cells or more is
    // refused before anything is allocated.
    std::vector<Point> far = {Point(0, 0, 0), Point(1, 0, 0), Point(5e7f, 6e7f, 0)};
    ASSERT_TRUE(AddMesh(scene, 0, far, {{0, 1, 2}}));
    log.clear();
    bool problem = true;
    EXPECT_FALSE(Run(Record(), false, false, false, &problem));
    EXPECT_TRUE(Logged("Memory error during creation of ZBuffer"));
}

TEST_F(DrillGuideJob, OnlyFacesLookingDownTheFrameAreDrawn)
{
    // One square plate at world z = 2 (frame z = 3) over the outline: drawn as a tooth
    // surface in one winding, ignored in the other (the guide is then a flat shell up to
    // the top with nothing to hug, so nothing inside the outline is written at all).
    for (bool facingDown : {true, false}) {
        SCOPED_TRACE(facingDown);
        TestUtil::SceneWithParts plateScene(nullptr);
        std::vector<Point> plate = {Point(-30, -35, 2), Point(30, -35, 2), Point(30, 5, 2), Point(-30, 5, 2)};
        std::vector<Triangle> faces = facingDown ? std::vector<Triangle>{{0, 1, 2}, {0, 2, 3}}
                                                 : std::vector<Triangle>{{2, 1, 0}, {3, 2, 0}};
        ASSERT_TRUE(AddMesh(plateScene, 0, plate, faces));
        GeometryJobCreateDrillGuide job(&plateScene);
        job.SetParams(Record(), false, false);
        job.Run(nullptr, std::wstring());
        std::unique_ptr<GeometryObject> guide(job.TakeResult());
        if (!facingDown) {
            EXPECT_TRUE(!guide || guide->GetFaceCount() == 0);
            continue;
        }
        ASSERT_TRUE(guide);
        // A slab of the wall thickness under the plate: world z from 0 to 2.
        float lowest = 1e9f, highest = -1e9f;
        for (uint32_t i = 0; i < guide->GetVertexCount(); ++i) {
            lowest = std::min(lowest, guide->GetVertices()[i].position.z);
            highest = std::max(highest, guide->GetVertices()[i].position.z);
        }
        EXPECT_NEAR(lowest, 0.0f, 0.15f);
        EXPECT_NEAR(highest, 2.0f, 0.15f);
        EXPECT_GE(GuideVerticalLineHits(*guide, 0.0, -10.0), 2);
        EXPECT_EQ(GuideVerticalLineHits(*guide, 0.0, 10.0), 0); // outside the outline
    }
}
