// The mesh boolean where the operands share a plane: a generated jaw united with a copy of
// itself moved within the plane of its flat base, at the sizes where the shared base once
// came out open, against the CGAL check program's exact union of the same operands.
#include "geometry/meshboolean/meshbooleanrun.h"
#include "support/testutil.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using Mivo::Geometry::GeometryJobBoolean;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

TEST(MeshBooleanSharedPlane, AJawUnitedWithACopyMovedAlongItsBaseIsExact)
{
    // VELUNDA_SHARED_PLANE_SEED picks another generated jaw, VELUNDA_SHARED_PLANE_FACES
    // other sizes ("250000,500000") and VELUNDA_SHARED_PLANE_SHIFT another move in the base's
    // plane ("0.2,0.2", millimetres along x and y).
    const QString seed = qEnvironmentVariable("VELUNDA_SHARED_PLANE_SEED", QStringLiteral("1"));
    std::vector<int> sizes;
    for (const QString& size : qEnvironmentVariable("VELUNDA_SHARED_PLANE_FACES", QStringLiteral("250000"))
                                   .split(',', Qt::SkipEmptyParts))
        sizes.push_back(size.toInt());
    const QStringList shift = qEnvironmentVariable("VELUNDA_SHARED_PLANE_SHIFT", QStringLiteral("0.3,0"))
                                  .split(',', Qt::SkipEmptyParts);
    const double dx = shift.value(0).toDouble(), dy = shift.value(1).toDouble();
    for (const int faces : sizes) {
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
        moved.Translate(dx, dy, 0.0);
        const Outcome ours = MeshBooleanRun::Run(jaw, moved, GeometryJobBoolean::Union);
        std::printf("[ shared plane ] %d faces: ok %d result %d bad edges %d\n", faces, int(ours.ok),
                    int(ours.hasResult), ours.hasResult ? BadEdges(ours.mesh) : -1);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        CompareWithReference(jaw, moved, ours, "union", 1e-6, 1e-3);
    }
}
