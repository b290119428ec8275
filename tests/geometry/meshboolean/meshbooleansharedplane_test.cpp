// The mesh boolean where the operands share a plane: a generated jaw united with a copy of
// itself moved within the plane of its flat base, at the sizes where the shared base once
// came out open, against the CGAL check program's exact union of the same operands.
#include "geometry/meshboolean/meshbooleanrun.h"
#include "support/testutil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using Mivo::Geometry::GeometryJobBoolean;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

TEST(MeshBooleanSharedPlane, AJawUnitedWithACopyMovedAlongItsBaseIsExact)
{
    // VELUNDA_SHARED_PLANE_SEED picks another generated jaw.
    const QString seed = qEnvironmentVariable("VELUNDA_SHARED_PLANE_SEED", QStringLiteral("1"));
    for (const int faces : {250000}) {
        SCOPED_TRACE(faces);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lower.stl"));
        QProcess generator;
        generator.start(TestUtil::DataPath("../../scripts/make-sample-jaws"),
                        {"--jaw", "lower", "--triangles", QString::number(faces), "--seed", seed, "--out",
                         path, "--quiet"});
        ASSERT_TRUE(generator.waitForFinished(300000) && generator.exitCode() == 0);
        const Mesh jaw = ReadStl(path);
        ASSERT_FALSE(jaw.triangles.empty());
        Mesh moved = jaw;
        moved.Translate(0.3, 0.0, 0.0);
        const Outcome ours = MeshBooleanRun::Run(jaw, moved, GeometryJobBoolean::Union);
        std::printf("[ shared plane ] %d faces: ok %d result %d bad edges %d\n", faces, int(ours.ok),
                    int(ours.hasResult), ours.hasResult ? BadEdges(ours.mesh) : -1);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        CompareWithReference(jaw, moved, ours, "union", 1e-6, 1e-3);
    }
}
