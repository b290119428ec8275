// Pulling apart what the closing made where it folds through itself or the surface it grew
// from: a scanned patch never moves, a made strip folded through it comes out clear of it,
// and a fold that no made vertex can undo is reported.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "contours/meshcheck.h"
#include "contours/toothcontour.h"
#include "workmeshbuilder.h"

namespace ContourTest {
namespace {

using Mivo::Contours::ToothContour;
namespace MeshCheck = Mivo::Contours::MeshCheck;

// A flat scanned patch z = 0 over [0, 4] x [0, 4] in 1 mm squares; its vertex at (i, j) is
// i * 5 + j.
void AddScannedPatch(WorkMesh& mesh)
{
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            mesh.Vertex(i, j, 0.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const uint32_t a = uint32_t(i * 5 + j), b = a + 5, c = a + 6, d = a + 1;
            mesh.Face(a, b, c);
            mesh.Face(a, c, d);
        }
}

// A made strip of two rows hanging from the patch's edge x = 4: its middle row at
// (4 + dx1, j, z1) and its far row at (4 + dx2, j, z2).
void AddMadeStrip(WorkMesh& mesh, double dx1, double z1, double dx2, double z2)
{
    std::vector<uint32_t> edge, middle, far;
    for (int j = 0; j <= 4; ++j) {
        edge.push_back(uint32_t(20 + j));
        middle.push_back(mesh.Vertex(4 + dx1, j, z1));
        far.push_back(mesh.Vertex(4 + dx2, j, z2));
    }
    for (size_t j = 0; j + 1 < edge.size(); ++j) {
        mesh.Face(edge[j], middle[j], middle[j + 1], true);
        mesh.Face(edge[j], middle[j + 1], edge[j + 1], true);
        mesh.Face(middle[j], far[j], far[j + 1], true);
        mesh.Face(middle[j], far[j + 1], middle[j + 1], true);
    }
}

TEST(UntangleMadeFaces, MadeSurfaceIsPulledClearOfWhatItFoldsThroughAndTheScanNeverMoves)
{
    struct Case
    {
        const char* name;
        double dx1, z1, dx2, z2;
        bool crossesBefore;
    };
    const Case cases[] = {
        // Up over the patch and back down through it.
        {"folded back through the scan", -1.0, 0.6, -2.5, -0.8, true},
        // Straight on out of the patch: nothing to do.
        {"clear of the scan", 1.0, -0.2, 2.0, -0.6, false},
        // Down under the patch and up through it.
        {"folded under and up through", -1.0, -0.6, -2.5, 0.8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkMesh mesh;
        AddScannedPatch(mesh);
        const size_t firstMade = mesh.faces.size();
        AddMadeStrip(mesh, c.dx1, c.z1, c.dx2, c.z2);
        const std::vector<Mivo::Contours::WorkVertex> before = mesh.vertices;
        EXPECT_EQ(!MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, firstMade).empty(), c.crossesBefore);

        EXPECT_TRUE(ToothContour::UntangleMadeFaces(mesh.faces, mesh.vertices, firstMade, 40));
        EXPECT_TRUE(MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, 0).empty());
        for (uint32_t v = 0; v < 25; ++v) {
            EXPECT_EQ(mesh.vertices[v].position.x, before[v].position.x) << v;
            EXPECT_EQ(mesh.vertices[v].position.y, before[v].position.y) << v;
            EXPECT_EQ(mesh.vertices[v].position.z, before[v].position.z) << v;
        }
        if (!c.crossesBefore) {
            for (size_t v = 25; v < mesh.vertices.size(); ++v)
                EXPECT_EQ(mesh.vertices[v].position.z, before[v].position.z) << "moved without need: " << v;
        }
        EXPECT_EQ(mesh.faces.size(), firstMade + 16) << "faces are moved, never added or removed";
    }
}

// A made face between scanned vertices only has nothing to move: the crossing stays and
// is reported, and nothing moves.
TEST(UntangleMadeFaces, CrossingThatNoMadeVertexCanUndoIsReported)
{
    WorkMesh mesh;
    AddScannedPatch(mesh);
    const uint32_t below = mesh.Vertex(2.2, 2.2, -1.0);
    const uint32_t above = mesh.Vertex(2.2, 2.2, 1.0);
    const uint32_t side = mesh.Vertex(2.4, 2.9, 1.0);
    mesh.Face(below, above, side); // scanned, piercing the patch
    const size_t firstMade = mesh.faces.size();
    mesh.Face(0, 24, 20, true); // made, lying in the patch, on scanned corners only
    const std::vector<Mivo::Contours::WorkVertex> before = mesh.vertices;
    ASSERT_FALSE(MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, firstMade).empty());
    EXPECT_FALSE(ToothContour::UntangleMadeFaces(mesh.faces, mesh.vertices, firstMade, 10));
    for (size_t v = 0; v < mesh.vertices.size(); ++v)
        EXPECT_EQ(mesh.vertices[v].position.z, before[v].position.z) << v;
}

// The crossing search: faces meeting away from shared corners count, and corners at one
// position count as one whatever their index; pairs of earlier faces are not looked at.
TEST(UntangleMadeFaces, CrossingSearchJoinsCornersByPositionAndLooksOnlyAtLaterFaces)
{
    struct Case
    {
        const char* name;
        double x, y, z; // the tip of the second triangle; its base runs under the first
        size_t firstTested;
        size_t pairs;
    };
    const Case cases[] = {
        {"pierces", 0.3, 0.3, 1.0, 0, 1},
        {"pierces, but both faces are earlier ones", 0.3, 0.3, 1.0, 2, 0},
        {"touches only at a corner of the same position", 0.0, 0.0, 0.0, 0, 0},
        {"apart", 3.0, 3.0, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkMesh mesh;
        const uint32_t a = mesh.Vertex(0, 0, 0), b = mesh.Vertex(2, 0, 0), d = mesh.Vertex(0, 2, 0);
        mesh.Face(a, b, d);
        // The second triangle's own corner at the tip, a separate vertex even where it lies
        // on a corner of the first.
        const uint32_t tip = mesh.Vertex(c.x, c.y, c.z);
        const uint32_t u = mesh.Vertex(c.x + 0.2, c.y + 0.2, c.z - 2.0);
        const uint32_t w = mesh.Vertex(c.x - 0.2, c.y + 0.3, c.z - 2.0);
        mesh.Face(tip, u, w);
        EXPECT_EQ(MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, c.firstTested).size(), c.pairs);
    }
}

// Faces with one common corner cross when one folds through the other about that corner;
// the built piece holds that as much as faces that meet away from any corner. Faces with a
// common edge, or meeting at the corner only, do not count.
TEST(UntangleMadeFaces, CrossingSearchFindsAFoldAboutACommonCorner)
{
    struct Case
    {
        const char* name;
        double px, py, pz, qx, qy, qz; // the second face's corners besides the common one
        size_t pairs;
    };
    const Case cases[] = {
        // The far edge runs from above the first face to below it, inside its outline.
        {"folds through about the corner", 1.0, 0.3, 0.5, 0.3, 1.0, -0.5, 1},
        // The same edge, both ends above: a fold that stays on one side.
        {"rises from the corner", 1.0, 0.3, 0.5, 0.3, 1.0, 0.5, 0},
        // The far edge passes through the plane on the side away from the first face.
        {"crosses the plane outside the face", -1.0, -0.5, 0.5, -0.5, -1.0, -0.5, 0},
        // The second face lies across the first's far edge: it pierces that edge's middle.
        {"pierces the far edge of the first", 1.2, 1.2, 0.5, 1.2, 1.2, -0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkMesh mesh;
        const uint32_t a = mesh.Vertex(0, 0, 0), b = mesh.Vertex(2, 0, 0), d = mesh.Vertex(0, 2, 0);
        mesh.Face(a, b, d);
        mesh.Face(a, mesh.Vertex(c.px, c.py, c.pz), mesh.Vertex(c.qx, c.qy, c.qz));
        EXPECT_EQ(MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, 0).size(), c.pairs);
    }
    // A common edge: the faces of a fold flat against each other are left to the edge checks.
    WorkMesh hinge;
    const uint32_t a = hinge.Vertex(0, 0, 0), b = hinge.Vertex(2, 0, 0);
    hinge.Face(a, b, hinge.Vertex(0, 2, 0));
    hinge.Face(b, a, hinge.Vertex(1, 1, 0.5));
    EXPECT_TRUE(MeshCheck::CrossingFaces(hinge.faces, hinge.vertices, 0).empty());
}

// The search looks at earlier faces only where a later face lies. A large earlier face reaches
// across much of the search's grid; a small later face piercing it anywhere along it is met,
// as the search over all faces meets it, and one beside it is not.
TEST(UntangleMadeFaces, CrossingSearchMeetsALargeEarlierFaceWhereverALaterOnePiercesIt)
{
    struct Case
    {
        const char* name;
        double x, y, z; // the middle of the later face, upright across the plane x = 10.5
        size_t pairs;
    };
    const Case cases[] = {
        {"near the large face's low end", 10.5, 2.0, 1.15, 1},
        {"at its middle", 10.5, 10.0, 2.0, 1},
        {"near its far end", 10.5, 18.5, 4.0, 1},
        {"beside it", 13.0, 18.5, 4.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scanned patch of 1 mm squares over [0, 20] x [0, 20], and above it one large
        // earlier face upright in the plane x = 10.5.
        WorkMesh mesh;
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j)
                mesh.Vertex(i, j, 0.0);
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 20; ++j) {
                const uint32_t a = uint32_t(i * 21 + j);
                mesh.Face(a, a + 21, a + 22);
                mesh.Face(a, a + 22, a + 1);
            }
        const uint32_t large = mesh.Face(mesh.Vertex(10.5, 0.5, 1.0), mesh.Vertex(10.5, 19.5, 1.0),
                                         mesh.Vertex(10.5, 19.5, 5.0));
        const uint32_t small = mesh.Face(mesh.Vertex(c.x - 0.5, c.y, c.z - 0.2), mesh.Vertex(c.x + 0.5, c.y, c.z - 0.2),
                                         mesh.Vertex(c.x, c.y, c.z + 0.2), true);
        const std::vector<std::pair<uint32_t, uint32_t>> later =
            MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, small);
        EXPECT_EQ(later, MeshCheck::CrossingFaces(mesh.faces, mesh.vertices, 0));
        ASSERT_EQ(later.size(), c.pairs);
        if (c.pairs == 1) {
            EXPECT_EQ(later[0], std::make_pair(large, small));
        }
    }
}

} // namespace
} // namespace ContourTest
