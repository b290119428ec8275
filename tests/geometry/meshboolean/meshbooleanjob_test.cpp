// Whole runs of the mesh boolean on generated solids, checked against analytic volumes and
// against the independent reference (the CGAL check program and admesh) where it is built.
#include "geometry/meshboolean/meshbooleanrun.h"

#include "support/testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

Mesh Cube(double x, double y, double z, double size = 1.0, int n = 1)
{
    return Box(DoublePoint(x, y, z), DoublePoint(x + size, y + size, z + size), n);
}

} // namespace

TEST(MeshBooleanJob, UnionOfTwoShiftedCubesIsOneClosedSolidOfTheRightVolume)
{
    const Mesh a = Cube(0, 0, 0);
    const Mesh b = Cube(0.5, 0.5, 0.5);
    bool untouched = false;
    const Outcome ours = MeshBooleanRun::Run(a, b, GeometryJobBoolean::Union, &untouched);
    EXPECT_TRUE(untouched);
    ASSERT_TRUE(ours.ok);
    ASSERT_TRUE(ours.hasResult);
    EXPECT_EQ(BadEdges(ours.mesh), 0);
    EXPECT_EQ(Parts(ours.mesh), 1);
    EXPECT_NEAR(Volume(ours.mesh), 1.875, 1e-6);
    // No face of the result lies inside the other cube.
    for (const auto& t : ours.mesh.triangles) {
        DoublePoint centre(0, 0, 0);
        for (uint32_t v : t)
            centre += ours.mesh.points[v] * (1.0 / 3.0);
        const bool insideA = centre.x > 1e-6 && centre.x < 1 - 1e-6 && centre.y > 1e-6 &&
                             centre.y < 1 - 1e-6 && centre.z > 1e-6 && centre.z < 1 - 1e-6;
        const bool insideB = centre.x > 0.5 + 1e-6 && centre.x < 1.5 - 1e-6 && centre.y > 0.5 + 1e-6 &&
                             centre.y < 1.5 - 1e-6 && centre.z > 0.5 + 1e-6 && centre.z < 1.5 - 1e-6;
        EXPECT_FALSE(insideA || insideB);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteStl(ours.mesh, dir.filePath("ours.stl")));
    const AdmeshReport admesh = Admesh(dir.filePath("ours.stl"));
    if (!admesh.ran) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    EXPECT_EQ(admesh.facets, int(ours.mesh.triangles.size()));
    EXPECT_EQ(admesh.parts, 1);
    EXPECT_EQ(admesh.edgesFixed, 0);
    EXPECT_EQ(admesh.facetsRemoved, 0);
    EXPECT_EQ(admesh.facetsAdded, 0);
    CompareWithReference(a, b, ours, "union", 1e-6, 1e-6);
}

TEST(MeshBooleanJob, BoxMinusABoxPiercingItsTopLeavesAClosedPocket)
{
    const Mesh a = Box(DoublePoint(0, 0, 0), DoublePoint(4, 4, 4), 1);
    const Mesh b = Box(DoublePoint(1, 1, 2), DoublePoint(3, 3, 6), 1);
    const Outcome ours = MeshBooleanRun::Run(a, b, GeometryJobBoolean::Subtraction);
    ASSERT_TRUE(ours.ok);
    ASSERT_TRUE(ours.hasResult);
    EXPECT_EQ(BadEdges(ours.mesh), 0);
    EXPECT_NEAR(Volume(ours.mesh), 64.0 - 8.0, 1e-6);
    // The pocket's floor comes from the small box's bottom, turned to face up (out of the
    // remaining solid).
    double floorArea = 0.0;
    for (const auto& t : ours.mesh.triangles) {
        const DoublePoint& p = ours.mesh.points[t[0]];
        const DoublePoint& q = ours.mesh.points[t[1]];
        const DoublePoint& r = ours.mesh.points[t[2]];
        if (std::fabs(p.z - 2) < 1e-9 && std::fabs(q.z - 2) < 1e-9 && std::fabs(r.z - 2) < 1e-9)
            floorArea += 0.5 * Mivo::Math::DoublePointCrossProduct(q - p, r - p).z;
    }
    EXPECT_NEAR(floorArea, 4.0, 1e-9);
    CompareWithReference(a, b, ours, "difference", 1e-6, 1e-6);
}

TEST(MeshBooleanJob, OverlappingFineSpheresMatchTheReference)
{
    const Mesh a = Sphere(10.0, 100, 100, DoublePoint(0, 0, 0));
    const Mesh b = Sphere(8.0, 100, 100, DoublePoint(6.1, 3.7, 2.3));
    ASSERT_GT(a.triangles.size(), 19000u);
    for (int32_t operation : {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction}) {
        SCOPED_TRACE(operation);
        const Outcome ours = MeshBooleanRun::Run(a, b, operation);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        CompareWithReference(a, b, ours, operation == GeometryJobBoolean::Union ? "union" : "difference",
                             1e-6, 1e-4);
    }
}

// The winding of each operand is read from its signed volume: two overlapping solids stored
// wound outwards, or one of them, unite and subtract as the exact reference does, the result
// wound as the first operand.
TEST(MeshBooleanJob, OperandsWoundOutwardsMatchTheReference)
{
    const Mesh a = Sphere(5.0, 40, 40, DoublePoint(0, 0, 0));
    const Mesh b = Sphere(4.0, 40, 40, DoublePoint(4.1, 1.7, 0.9));
    for (Winding winding : {Winding::BothOutward, Winding::AOutward, Winding::BOutward}) {
        SCOPED_TRACE(int(winding));
        for (int32_t operation : {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction}) {
            SCOPED_TRACE(operation);
            const Outcome ours = MeshBooleanRun::Run(a, b, operation, nullptr, winding);
            ASSERT_TRUE(ours.ok);
            ASSERT_TRUE(ours.hasResult);
            EXPECT_EQ(BadEdges(ours.mesh), 0);
            EXPECT_GT(Volume(ours.mesh), 0.0) << "the result is wound as its first operand";
            CompareWithReference(a, b, ours, operation == GeometryJobBoolean::Union ? "union" : "difference",
                                 1e-6, 1e-4);
        }
    }
}

TEST(MeshBooleanJob, PrismsWithOverlappingCoplanarCapsMatchTheReference)
{
    // Equal heights: both bottoms and both tops are coplanar, and the fans of the caps
    // overlap in thin slivers that neither operand's edges bound alone.
    const Mesh a = Prism(DoublePoint(0, 0, 0), 1.0, 6, 0.0, 0.0, 1.0);
    const Mesh b = Prism(DoublePoint(1.1, 0.4, 0), 0.9, 7, 0.2, 0.0, 1.0);
    for (int32_t operation : {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction}) {
        SCOPED_TRACE(operation);
        bool untouched = false;
        const Outcome ours = MeshBooleanRun::Run(a, b, operation, &untouched);
        EXPECT_TRUE(untouched);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        EXPECT_EQ(Parts(ours.mesh), 1);
        CompareWithReference(a, b, ours, operation == GeometryJobBoolean::Union ? "union" : "difference",
                             1e-6, 1e-4);
    }
}

TEST(MeshBooleanJob, HardCasesEndClosedOrFailCleanly)
{
    // A face whose first two vertices are one.
    Mesh withDegenerate = Cube(0, 0, 0);
    withDegenerate.triangles.push_back({0, 0, 1});
    // A cone of 70,000 faces round one apex: more faces at one vertex than its list holds.
    Mesh fan;
    const int segments = 70000;
    fan.points.push_back(DoublePoint(0, 0, 3));
    fan.points.push_back(DoublePoint(0, 0, 0));
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * 3.141592653589793 * s / segments;
        fan.points.push_back(DoublePoint(std::cos(phi), std::sin(phi), 0));
    }
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
        const uint32_t u = 2 + s, w = 2 + (s + 1) % uint32_t(segments);
        fan.triangles.push_back({0, u, w});
        fan.triangles.push_back({1, w, u});
    }

    // Two unit squares, the second shifted by (0.5, 0.3), as prisms of equal height: both caps
    // lie on one plane each, fanned along parallel diagonals that cross the other's edges.
    const Mesh squareA = Prism(DoublePoint(0.5, 0.5, 0), std::sqrt(0.5), 4, M_PI / 4, 0, 1);
    const Mesh squareB = Prism(DoublePoint(1.0, 0.8, 0), std::sqrt(0.5), 4, M_PI / 4, 0, 1);
    // The second square standing on the first's top: the caps touch facing each other.
    const Mesh squareOnTop = Prism(DoublePoint(1.0, 0.8, 0), std::sqrt(0.5), 4, M_PI / 4, 1, 2);

    struct Case
    {
        const char* name;
        Mesh a, b;
        int32_t operation;
        // Expected volume of a closed result; negative: no result expected at all.
        double volume;
        // The job may instead fail cleanly (no result): the true union of cubes sharing
        // only an edge has an edge with four faces.
        bool mayFail;
    };
    const Case cases[] = {
        {"stacked face to face", Cube(0, 0, 0), Cube(0, 0, 1), GeometryJobBoolean::Union, 2.0, false},
        {"shifted along x", Cube(0, 0, 0), Cube(0.5, 0, 0), GeometryJobBoolean::Union, 1.5, false},
        {"shifted along x, subtracted", Cube(0, 0, 0), Cube(0.5, 0, 0), GeometryJobBoolean::Subtraction, 0.5,
         false},
        {"A with A", Cube(0, 0, 0), Cube(0, 0, 0), GeometryJobBoolean::Union, 1.0, false},
        {"A minus A", Cube(0, 0, 0), Cube(0, 0, 0), GeometryJobBoolean::Subtraction, -1.0, false},
        {"sharing an edge", Cube(0, 0, 0), Cube(1, 1, 0), GeometryJobBoolean::Union, 2.0, true},
        {"touching at a vertex", Cube(0, 0, 0), Cube(1, 1, 1), GeometryJobBoolean::Union, 2.0, false},
        {"disjoint, united", Cube(0, 0, 0), Cube(3, 0, 0), GeometryJobBoolean::Union, 2.0, false},
        {"disjoint, subtracted", Cube(0, 0, 0), Cube(3, 0, 0), GeometryJobBoolean::Subtraction, 1.0, false},
        {"disjoint, classified only", Cube(0, 0, 0), Cube(3, 0, 0),
         GeometryJobBoolean::SubtractionOfClassified, -1.0, false},
        {"degenerate source face", withDegenerate, Cube(0.5, 0.5, 0.5), GeometryJobBoolean::Union, 1.875,
         false},
        {"prisms side by side, caps overlapping", squareA, squareB, GeometryJobBoolean::Union, 1.65, false},
        {"prisms side by side, subtracted", squareA, squareB, GeometryJobBoolean::Subtraction, 0.65, false},
        {"prism on a prism's top, united", squareA, squareOnTop, GeometryJobBoolean::Union, 2.0, false},
        {"prism on a prism's top, subtracted", squareA, squareOnTop, GeometryJobBoolean::Subtraction, 1.0,
         false},
        {"huge fan", fan, Cube(0.2, 0.2, -0.5), GeometryJobBoolean::Union, 0.0, true},
    };
    // The fan cannot be loaded at all: a clean failure.
    EXPECT_FALSE(MeshBooleanRun::Run(fan, Cube(0.2, 0.2, -0.5), GeometryJobBoolean::Union).ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome ours = MeshBooleanRun::Run(c.a, c.b, c.operation);
        if (qEnvironmentVariableIsSet("VELUNDA_BOOLEAN_TRACE"))
            std::printf("%s: ok %d result %d faces %zu volume %.9g bad %d\n", c.name, ours.ok, ours.hasResult,
                        ours.mesh.triangles.size(), Volume(ours.mesh), BadEdges(ours.mesh));
        if (!ours.ok) {
            EXPECT_TRUE(c.mayFail);
            EXPECT_FALSE(ours.hasResult);
            continue;
        }
        if (c.volume < 0.0) {
            EXPECT_FALSE(ours.hasResult);
            continue;
        }
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        if (c.volume > 0.0) {
            EXPECT_NEAR(Volume(ours.mesh), c.volume, 1e-6);
        }
    }
}
