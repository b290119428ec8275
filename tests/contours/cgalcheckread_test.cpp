// The CGAL check program reads a consistently oriented manifold STL straight into its mesh
// and repairs and orients the polygon soup only for other files. Both ways must judge a mesh
// alike: every value it prints (faces, closed, self-intersection, volume, changed and
// checked faces) is compared with the soup path, forced by --soup, on a cut jaw rest, a
// merged mesh, the jaw as imported and those meshes broken in the ways a soup can be.
#include <gtest/gtest.h>

#include "geometry/meshboolean/meshbooleanrun.h"
#include "jawclipfixture.h"
#include "support/testutil.h"

#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

namespace CgalCheckReadTest {

using ContourTest::GeometryObject;
using ContourTest::JawClip;
using ContourTest::Point;
using MeshBooleanRun::Mesh;
using Mivo::Math::DoublePoint;

Mesh MeshOfObject(const GeometryObject& object)
{
    Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        mesh.points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.a, f.b, f.c});
    }
    return mesh;
}

struct Case
{
    std::string name;
    Mesh mesh;
    bool direct; // read straight into the mesh, not as a soup
    const Mesh* before; // for "changed"
};

TEST(CgalCheckRead, DirectReadJudgesEveryMeshAsTheSoupPathDoes)
{
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000));
    ASSERT_TRUE(clip.CreateContoursByJob());
    ASSERT_TRUE(clip.Run()) << "tooth " << clip.failedTooth << " " << clip.failedStep;
    ASSERT_TRUE(clip.rest);
    const Mesh jaw = MeshOfObject(*clip.jaw);
    const Mesh rest = MeshOfObject(*clip.rest);
    for (auto& crown : clip.crowns)
        delete crown.second;
    delete clip.rest;

    // Two bodies merged by the boolean job, as the set-up merges its pieces.
    const Mesh ball = MeshBooleanFixtures::Sphere(6.0, 24, 48, DoublePoint(0, 0, 0));
    const Mesh box = MeshBooleanFixtures::Box(DoublePoint(2, -3, -3), DoublePoint(10, 3, 3), 6);
    const MeshBooleanRun::Outcome merged =
        MeshBooleanRun::Run(ball, box, Mivo::Geometry::GeometryJobBoolean::Union);
    ASSERT_TRUE(merged.ok && merged.hasResult);
    const Mesh& step = merged.mesh;

    std::vector<Case> cases;
    cases.push_back({"rest", rest, true, &jaw});
    cases.push_back({"merged", step, true, &step});
    cases.push_back({"jaw", jaw, true, &jaw});
    {
        Case c{"rest with a flipped face", rest, false, &jaw};
        std::swap(c.mesh.triangles[rest.triangles.size() / 3][1], c.mesh.triangles[rest.triangles.size() / 3][2]);
        cases.push_back(c);
    }
    {
        // An open edge keeps a manifold: it is read directly too.
        Case c{"merged with a face missing", step, true, &step};
        c.mesh.triangles.erase(c.mesh.triangles.begin() + long(step.triangles.size() / 2));
        cases.push_back(c);
    }
    {
        // A third face on an edge: a fin to a new corner off the surface.
        Case c{"rest with a non-manifold edge", rest, false, &jaw};
        const auto& f = rest.triangles[rest.triangles.size() / 2];
        const DoublePoint& p = rest.points[f[0]];
        const DoublePoint& q = rest.points[f[1]];
        c.mesh.points.emplace_back((p.x + q.x) / 2 + 0.7, (p.y + q.y) / 2 - 0.4, (p.z + q.z) / 2 + 0.9);
        c.mesh.triangles.push_back({f[0], f[1], uint32_t(c.mesh.points.size() - 1)});
        cases.push_back(c);
    }
    {
        // The same three corners as a face, wound against it.
        Case c{"merged with a face doubled", step, false, &step};
        const auto f = step.triangles[7];
        c.mesh.triangles.push_back({f[0], f[2], f[1]});
        cases.push_back(c);
    }
    {
        // A face with two corners in one point.
        Case c{"rest with a collapsed face", rest, false, &jaw};
        auto& f = c.mesh.triangles[rest.triangles.size() / 4];
        f[1] = f[0];
        cases.push_back(c);
    }
    {
        // A second body touching the first at one corner only.
        Case c{"merged and a body on one corner", step, false, &step};
        Mesh other = MeshBooleanFixtures::Box(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 1);
        const DoublePoint corner = step.points[step.triangles[0][0]];
        other.Translate(corner.x, corner.y, corner.z);
        c.mesh.Append(other);
        cases.push_back(c);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("case%1.stl").arg(i));
        const QString beforePath = dir.filePath(QStringLiteral("before%1.stl").arg(i));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(c.mesh, path));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(*c.before, beforePath));
        const QStringList commands[] = {{"info", path}, {"changed", path, beforePath}};
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.front().toStdString());
            const MeshBooleanRun::ProgramOutput fast = MeshBooleanRun::CgalRunArguments(QStringList{"--tell-read"} + command);
            const MeshBooleanRun::ProgramOutput soup =
                MeshBooleanRun::CgalRunArguments(QStringList{"--soup", "--tell-read"} + command);
            ASSERT_TRUE(fast.ran);
            ASSERT_TRUE(soup.ran);
            EXPECT_EQ(fast.exitCode, 0);
            EXPECT_EQ(soup.exitCode, 0);
            EXPECT_TRUE(soup.out.contains("closed ")) << soup.out.toStdString();
            EXPECT_EQ(fast.out.toStdString(), soup.out.toStdString());
            EXPECT_EQ(fast.err.contains("read direct " + path), c.direct) << fast.err.toStdString();
            EXPECT_TRUE(soup.err.contains("read soup " + path)) << soup.err.toStdString();
        }
    }
    // The sound meshes as the soup path sees them: the rest and the merged mesh close.
    const MeshBooleanRun::Reference restInfo =
        MeshBooleanRun::CgalRun("info", dir.filePath("case0.stl"), QString(), QString());
    EXPECT_TRUE(restInfo.closed);
    EXPECT_EQ(restInfo.faces, int(rest.triangles.size()));
    const MeshBooleanRun::Reference stepInfo =
        MeshBooleanRun::CgalRun("info", dir.filePath("case1.stl"), QString(), QString());
    EXPECT_TRUE(stepInfo.closed);
    EXPECT_NEAR(stepInfo.volume, MeshBooleanRun::Volume(step), 1e-6 * std::fabs(stepInfo.volume));
}

} // namespace CgalCheckReadTest
