// Tooth 11 cut out of a generated jaw along the contour the contour job made.
#include <gtest/gtest.h>

#include <QProcess>

#include <memory>
#include <string>
#include <vector>

#include "contours/workmeshhelpers.h"
#include "realcutfixture.h"
#include "support/testutil.h"

using namespace ContourTest;

namespace {

double Area(const GeometryObject& object)
{
    double sum = 0.0;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const auto& f = object.GetFaces()[i];
        const Point& a = object.GetVertices()[f.a].position;
        const Point& b = object.GetVertices()[f.b].position;
        const Point& c = object.GetVertices()[f.c].position;
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        sum += std::sqrt(std::pow(uy * vz - uz * vy, 2) + std::pow(uz * vx - ux * vz, 2) +
                         std::pow(ux * vy - uy * vx, 2)) /
               2.0;
    }
    return sum;
}

// Boundary loops by VTK: (loops, boundary edges), or (-1, -1) when Python or VTK is missing.
std::pair<int, int> BoundaryLoops(const QString& dir, const GeometryObject& object)
{
    const QString path = dir + QStringLiteral("/crown.bin");
    if (!WriteMeshForPython(path, object))
        return {-1, -1};
    QProcess python;
    python.start("/usr/bin/python3", {TestUtil::DataPath("../contours/cut_border_loops.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {-1, -1};
    const QStringList parts = QString::fromUtf8(python.readAllStandardOutput()).split(' ');
    if (parts.size() < 2)
        return {-1, -1};
    return {parts[0].trimmed().toInt(), parts[1].trimmed().toInt()};
}

// Every field of every face and vertex of the two meshes is the same; the first difference.
std::string MeshDifference(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                           const std::vector<WorkFace>& otherFaces,
                           const std::vector<WorkVertex>& otherVertices)
{
    if (faces.size() != otherFaces.size() || vertices.size() != otherVertices.size())
        return "sizes " + std::to_string(faces.size()) + "/" + std::to_string(vertices.size()) + " against " +
               std::to_string(otherFaces.size()) + "/" + std::to_string(otherVertices.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        const WorkFace& f = faces[i];
        const WorkFace& g = otherFaces[i];
        if (f.a != g.a || f.b != g.b || f.c != g.c || f.normal.x != g.normal.x || f.normal.y != g.normal.y ||
            f.normal.z != g.normal.z || f.flags != g.flags || f.excluded != g.excluded ||
            f.label != g.label || f.removed != g.removed || f.created != g.created)
            return "face " + std::to_string(i);
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const WorkVertex& v = vertices[i];
        const WorkVertex& w = otherVertices[i];
        if (v.mark != w.mark || v.used != w.used || v.position.x != w.position.x ||
            v.position.y != w.position.y || v.position.z != w.position.z || v.normal.x != w.normal.x ||
            v.normal.y != w.normal.y || v.normal.z != w.normal.z)
            return "vertex " + std::to_string(i);
    }
    return std::string();
}

} // namespace

// A tooth whose cut fails is cut again from the mesh as the earlier teeth left it: the cut
// taken back leaves every face and vertex as it was, and the mesh then cuts as it did the
// first time.
TEST(ContourRealCut, TakenBackCutLeavesTheMeshAsItWas)
{
    RealCut cut;
    if (!cut.Prepare(30000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run or the contour was not made");
    }
    cut.Fill();
    const std::vector<WorkFace> faces = cut.faces;
    const std::vector<WorkVertex> vertices = cut.vertices;
    const std::vector<int32_t> region = cut.region;
    Mivo::Contours::WorkMesh::CutRecord record;
    record.Take(cut.faces, cut.vertices, cut.region);
    ASSERT_TRUE(cut.Clip());
    const std::vector<WorkFace> cutFaces = cut.faces;
    const std::vector<WorkVertex> cutVertices = cut.vertices;
    ASSERT_GT(cutFaces.size(), faces.size());
    ASSERT_GT(cutVertices.size(), vertices.size());
    // The cut changed faces and vertices the jaw already had, not only appended new ones.
    const std::vector<WorkFace> grownBack(cutFaces.begin(), cutFaces.begin() + std::ptrdiff_t(faces.size()));
    const std::vector<WorkVertex> movedBack(cutVertices.begin(),
                                            cutVertices.begin() + std::ptrdiff_t(vertices.size()));
    ASSERT_NE(MeshDifference(faces, vertices, grownBack, vertices), "");
    ASSERT_NE(MeshDifference(faces, vertices, faces, movedBack), "");

    record.Restore(cut.faces, cut.vertices);
    EXPECT_EQ(MeshDifference(faces, vertices, cut.faces, cut.vertices), "");

    cut.region = region;
    ASSERT_TRUE(cut.Clip());
    EXPECT_EQ(MeshDifference(cutFaces, cutVertices, cut.faces, cut.vertices), "");
}

// The cut runs the whole way round and leaves no hanging vertex: the faces beside a cut
// edge that lay outside the edge's candidates are split too, else the next edge's cut
// broke off there.
TEST(ContourRealCut, Tooth11ComesOutAsItsOwnPiece)
{
    RealCut cut;
    if (!cut.Prepare(30000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run or the contour was not made");
    }
    cut.Fill();
    const std::vector<WorkVertex> original = cut.vertices;
    ASSERT_FALSE(cut.region.empty());
    ASSERT_TRUE(cut.Clip());
    cut.Compact();
    for (const WorkFace& f : cut.faces)
        ASSERT_EQ(f.removed, 0);
    ASSERT_TRUE(cut.Separate());

    // No original vertex moved; the cut only added vertices.
    ASSERT_GE(cut.vertices.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) {
        ASSERT_EQ(cut.vertices[i].position.x, original[i].position.x) << i;
        ASSERT_EQ(cut.vertices[i].position.y, original[i].position.y) << i;
        ASSERT_EQ(cut.vertices[i].position.z, original[i].position.z) << i;
    }

    std::unique_ptr<GeometryObject> crown(cut.Build(RealCut::kLabel));
    std::unique_ptr<GeometryObject> rest(cut.Build(0));
    ASSERT_NE(crown, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_GT(crown->GetFaceCount(), 100u);
    EXPECT_LT(crown->GetFaceCount(), cut.jaw->GetFaceCount() / 4);
    EXPECT_EQ(crown->GetFaceCount() + rest->GetFaceCount(), cut.faces.size());
    // The crown surrounds the tooth's centre in the occlusal view.
    const Point centre = crown->GetCenter();
    EXPECT_NEAR(centre.x, kTooth11X, 2.0);
    EXPECT_NEAR(centre.y, kTooth11Y, 2.0);

    const double jawArea = Area(*cut.jaw);
    EXPECT_NEAR((Area(*crown) + Area(*rest)) / jawArea, 1.0, 1e-6);

    const std::pair<int, int> loops = BoundaryLoops(cut.dir.path(), *crown);
    if (loops.first < 0) {
        SKIP_OR_FAIL("python3 with VTK (python3-vtk9) is not available");
    }
    EXPECT_EQ(loops.first, 1);
    EXPECT_GT(loops.second, 10);
}
