// The mesh boolean on finely tessellated solids, and the verdicts that keep a result the
// operands rule out from passing as success.
#include "geometry/meshboolean/meshbooleanrun.h"

#include "support/testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

// A closed double pyramid over the square with corners (±r, 0) and (0, ±r) at height z0,
// its upper apex at z0 + up, its lower one at z0 - down; outward normals.
Mesh FineMeshDiamond(double r, double z0, double up, double down)
{
    Mesh m;
    m.points = {DoublePoint(r, 0, z0),  DoublePoint(0, r, z0),      DoublePoint(-r, 0, z0),
                DoublePoint(0, -r, z0), DoublePoint(0, 0, z0 + up), DoublePoint(0, 0, z0 - down)};
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t next = (k + 1) % 4;
        m.triangles.push_back({k, next, 4});
        m.triangles.push_back({next, k, 5});
    }
    return m;
}

// Volume of that double pyramid below z = 0 when the plane crosses its upper half.
double FineMeshDiamondVolumeBelowZero(double r, double z0, double up, double down)
{
    const double base = 2.0 * r * r;
    const double above = -z0; // height of the upper pyramid's part below z = 0
    const double cut = (up - above) / up;
    return base * down / 3.0 + base * up / 3.0 * (1.0 - cut * cut * cut);
}

} // namespace

// Crossing solids of a millimetre or so, as fine as the crowns of a scanned jaw: nearly
// every face is smaller than a hundredth of a square millimetre, and each still decides
// which side of the other solid it lies on.
TEST(MeshBooleanFineMesh, MillimetreSpheresAreCutLikeTheReference)
{
    const Mesh a = Sphere(0.5, 24, 32, DoublePoint(0, 0, 0));
    const Mesh b = Sphere(0.4, 20, 28, DoublePoint(0.35, 0.15, 0.1));
    struct Case
    {
        int32_t operation;
        const char* command;
    };
    for (const Case& c :
         {Case{GeometryJobBoolean::Union, "union"}, Case{GeometryJobBoolean::Subtraction, "difference"}}) {
        SCOPED_TRACE(c.command);
        const Outcome ours = MeshBooleanRun::Run(a, b, c.operation);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        EXPECT_EQ(Parts(ours.mesh), 1);
        // Neither operand comes back whole.
        const double volume = Volume(ours.mesh);
        EXPECT_GT(std::fabs(volume - Volume(a)), 0.05 * Volume(b));
        CompareWithReference(a, b, ours, c.command, 1e-6, 1e-4);
    }
}

// The verdicts of a run against what the operands enclose: a union holds at least the
// larger operand and at most both, a difference at most the first and at least what the
// second can take from it. Open operands enclose nothing, so nothing is ruled out.
TEST(MeshBooleanFineMesh, ResultVolumesThatTheOperandsRuleOutAreRefused)
{
    // Cubes of 1000 and 512 mm³.
    const Mesh a = Box(DoublePoint(0, 0, 0), DoublePoint(10, 10, 10), 3);
    const Mesh b = Box(DoublePoint(5, 4, 3), DoublePoint(13, 12, 11), 2);
    LoadedJob loaded(a, b);
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    // The fixtures keep the file's winding, so the job measures the solids inside out.
    const double va = -job.measureA.volume;
    const double vb = -job.measureB.volume;
    EXPECT_TRUE(job.measureA.closed);
    EXPECT_TRUE(job.measureB.closed);
    EXPECT_NEAR(va, 1000.0, 1e-9);
    EXPECT_NEAR(vb, 512.0, 1e-9);
    EXPECT_NEAR(job.measureA.area, 600.0, 1e-9);
    // Measured in the stored winding of a scene object instead (as the job's own runs see
    // them): positive volumes.
    job.measureA.volume = va;
    job.measureB.volume = vb;

    struct Case
    {
        int32_t operation;
        double volume;
        bool agrees;
    };
    const Case cases[] = {
        {GeometryJobBoolean::Union, 999.0, false},
        {GeometryJobBoolean::Union, 1000.0, true},
        {GeometryJobBoolean::Union, 1512.0, true},
        {GeometryJobBoolean::Union, 1513.0, false},
        {GeometryJobBoolean::Union, 0.0, false},
        {GeometryJobBoolean::Subtraction, 1000.0, true},
        {GeometryJobBoolean::Subtraction, 1000.5, false},
        {GeometryJobBoolean::Subtraction, 488.0, true},
        {GeometryJobBoolean::Subtraction, 487.0, false},
        {GeometryJobBoolean::Subtraction, -1.0, false},
        {GeometryJobBoolean::SubtractionOfClassified, 0.0, true},
        {GeometryJobBoolean::SubtractionOfClassified, 1001.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << ", volume " << c.volume);
        job.operation = c.operation;
        EXPECT_EQ(job.ResultVolumeAgrees(c.volume), c.agrees);
        EXPECT_FALSE(job.ResultVolumeAgrees(std::nan("")));
    }

    // An open operand (a cube without its last face) rules nothing out.
    Mesh open = a;
    open.triangles.pop_back();
    LoadedJob withOpen(open, b);
    ASSERT_TRUE(withOpen.Load());
    EXPECT_FALSE(withOpen.job->measureA.closed);
    EXPECT_TRUE(withOpen.job->measureB.closed);
    withOpen.job->operation = GeometryJobBoolean::Union;
    EXPECT_TRUE(withOpen.job->ResultVolumeAgrees(1.0));
}

// A solid that crosses the other only at a grazing angle: no face along the crossing decides
// its side, and a difference would hand back the first solid whole. The run fails instead,
// while the same solid crossing steeply is cut as it should be.
TEST(MeshBooleanFineMesh, CrossingWhereNoFaceDecidesItsSideFails)
{
    const Mesh slab = Box(DoublePoint(-10, -10, -1), DoublePoint(10, 10, 0), 1);
    struct Case
    {
        const char* name;
        double up;
        int32_t operation;
        bool ok;
    };
    const Case cases[] = {
        {"grazing, subtracted", 0.05, GeometryJobBoolean::Subtraction, false},
        {"grazing, united", 0.05, GeometryJobBoolean::Union, false},
        {"steep, subtracted", 2.0, GeometryJobBoolean::Subtraction, true},
        {"steep, united", 2.0, GeometryJobBoolean::Union, true},
    };
    const double r = 5.0, z0 = -0.01, down = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh diamond = FineMeshDiamond(r, z0, c.up, down);
        const Outcome ours = MeshBooleanRun::Run(slab, diamond, c.operation);
        EXPECT_EQ(ours.ok, c.ok);
        if (!c.ok) {
            EXPECT_FALSE(ours.hasResult);
            continue;
        }
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        const double below = FineMeshDiamondVolumeBelowZero(r, z0, c.up, down);
        const double diamondVolume = 2.0 * r * r * (c.up + down) / 3.0;
        const double expected =
            c.operation == GeometryJobBoolean::Union ? 400.0 + diamondVolume - below : 400.0 - below;
        // Corners narrowed to floats: about a millionth of the volume.
        EXPECT_NEAR(Volume(ours.mesh), expected, 1e-5);
    }
}
