// Union and difference of two overlapping generated crowns (the wax-up teeth of the
// synthetic jaws: cusped occlusal relief, vertical walls, a flat base), checked for
// closure, against the operands' own volumes and against the independent reference.
#include "geometry/meshboolean/meshbooleanrun.h"

#include "support/testutil.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

// The wax-up crowns written by the generator into a temporary folder.
class GeneratedCrowns
{
public:
    GeneratedCrowns()
    {
        if (!dir.isValid())
            return;
        QProcess process;
        process.start(TestUtil::DataPath("../../scripts/make-waxup-teeth"), {dir.path()});
        made = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    // The crown of a tooth (FDI number), empty when the generator did not run.
    Mesh Crown(int fdi) const { return made ? ReadStl(dir.filePath(QString("%1.stl").arg(fdi))) : Mesh(); }

private:
    QTemporaryDir dir;
    bool made = false;
};

// Turned by angle (degrees) about the z axis through the origin, then moved.
Mesh Placed(Mesh mesh, double angle, const DoublePoint& shift)
{
    const double c = std::cos(angle * M_PI / 180.0), s = std::sin(angle * M_PI / 180.0);
    for (DoublePoint& p : mesh.points)
        p = DoublePoint(c * p.x - s * p.y + shift.x, s * p.x + c * p.y + shift.y, p.z + shift.z);
    return mesh;
}

// Both crowns as the generator writes them, the second placed by angle and shift; false
// when the generator did not run.
bool LoadCrowns(double angle, const DoublePoint& shift, Mesh& first, Mesh& second)
{
    const GeneratedCrowns crowns;
    first = crowns.Crown(36);
    second = Placed(crowns.Crown(37), angle, shift);
    return !first.triangles.empty() && !second.triangles.empty();
}

} // namespace

TEST(MeshBooleanCrowns, OverlappingCrownsMatchTheReference)
{
    // The neighbour pushed into the first molar, turned and raised: its walls cross the
    // cusps and its base cuts through the first crown's walls.
    Mesh first, second;
    if (!LoadCrowns(17.0, DoublePoint(6.3, 1.7, 0.45), first, second)) {
        SKIP_OR_FAIL("make-waxup-teeth did not run");
    }
    ASSERT_EQ(BadEdges(first), 0);
    ASSERT_EQ(BadEdges(second), 0);
    const double volumeFirst = Volume(first), volumeSecond = Volume(second);
    ASSERT_GT(volumeSecond, 0.0);

    const Outcome united = MeshBooleanRun::Run(first, second, GeometryJobBoolean::Union);
    ASSERT_TRUE(united.ok);
    ASSERT_TRUE(united.hasResult);
    EXPECT_EQ(BadEdges(united.mesh), 0);
    EXPECT_EQ(Parts(united.mesh), 1);
    const double volumeUnion = Volume(united.mesh);
    EXPECT_GT(volumeUnion, std::max(volumeFirst, volumeSecond));
    EXPECT_LT(volumeUnion, volumeFirst + volumeSecond);

    bool untouched = false;
    const Outcome cut = MeshBooleanRun::Run(first, second, GeometryJobBoolean::Subtraction, &untouched);
    EXPECT_TRUE(untouched);
    ASSERT_TRUE(cut.ok);
    ASSERT_TRUE(cut.hasResult);
    EXPECT_EQ(BadEdges(cut.mesh), 0);
    // The union is the difference and the whole second crown side by side.
    EXPECT_NEAR(volumeUnion - Volume(cut.mesh), volumeSecond, 1e-6 * volumeUnion);

    CompareWithReference(first, second, united, "union", 1e-6, 1e-4);
    CompareWithReference(first, second, cut, "difference", 1e-6, 1e-4);
}

TEST(MeshBooleanCrowns, CrownsStandingOnOnePlaneMatchTheReference)
{
    // Both bases on one plane: their fans of triangles overlap there, coplanar and cut
    // differently. The overlap lies on both surfaces: kept once in the union, dropped from
    // the difference, and the result closes.
    Mesh first, second;
    if (!LoadCrowns(0.0, DoublePoint(5.9, -0.8, 0.0), first, second)) {
        SKIP_OR_FAIL("make-waxup-teeth did not run");
    }
    for (int32_t operation : {GeometryJobBoolean::Union, GeometryJobBoolean::Subtraction}) {
        SCOPED_TRACE(operation);
        bool untouched = false;
        const Outcome ours = MeshBooleanRun::Run(first, second, operation, &untouched);
        EXPECT_TRUE(untouched);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        EXPECT_EQ(Parts(ours.mesh), 1);
        CompareWithReference(first, second, ours,
                             operation == GeometryJobBoolean::Union ? "union" : "difference", 1e-6, 1e-4);
    }
}
