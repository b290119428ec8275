// Evening out the filled parts of the closed jaw: short edges and needles merged, the new
// surface smoothed with a weight that falls off, and the jaw's own faces left as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contours/toothcontour.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"
#include "workmeshbuilder.h"

using ContourTest::WorkMesh;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Math::DoublePoint;

TEST(CleanUp, ShortEdgeLimitTable)
{
    // One filled face with an edge (a, b) of the given length: below the limit it collapses
    // to its midpoint (a kept), at the limit it stays.
    struct Row
    {
        double length;
        bool collapsed;
    };
    for (const Row row : {Row{0.149, true}, Row{0.15, false}, Row{0.1, true}}) {
        WorkMesh mesh;
        mesh.Vertex(0, 0, 0);
        mesh.Vertex(row.length, 0, 0);
        mesh.Vertex(0.07, 1, 0);
        mesh.Face(0, 1, 2, true);
        ToothContour::CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 5);
        EXPECT_EQ(mesh.faces[0].removed, row.collapsed ? 1 : 0) << row.length;
        EXPECT_EQ(mesh.vertices[0].position.x, row.collapsed ? row.length / 2 : 0.0) << row.length;
        EXPECT_EQ(mesh.faces[0].excluded, 0);
    }
}

TEST(CleanUp, FacesTouchingTheJawAreLocked)
{
    // A jaw face (flag byte 1 as imported, not made by a fill) shares vertex 2 with a filled
    // face that has a very short edge and a needle angle: that face is locked and never
    // collapses, and vertex 2 never moves, neither in the collapse nor in the smoothing. A
    // filled face away from the jaw collapses all the same.
    WorkMesh mesh;
    mesh.Vertex(-1, 0, 0);
    mesh.Vertex(-1, 1, 0);
    mesh.Vertex(0, 0, 0);
    mesh.Vertex(0.05, 0, 0);
    mesh.Vertex(2, 0.001, 0);
    mesh.Face(0, 2, 1);       // the jaw
    mesh.Face(2, 3, 4, true); // locked
    mesh.Vertex(10, 0, 0);
    mesh.Vertex(10.05, 0, 0);
    mesh.Vertex(10, 1, 0);
    mesh.Face(5, 6, 7, true);
    const std::vector<Mivo::Contours::WorkVertex> before = mesh.vertices;
    ToothContour::CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 5);
    EXPECT_EQ(mesh.faces[0].removed, 0);
    EXPECT_EQ(mesh.faces[1].removed, 0);
    EXPECT_EQ(mesh.faces[2].removed, 1);
    for (uint32_t v : {0u, 1u, 2u, 3u, 4u}) {
        EXPECT_EQ(mesh.vertices[v].position.x, before[v].position.x) << v;
        EXPECT_EQ(mesh.vertices[v].position.y, before[v].position.y) << v;
    }
    // Smoothing with every face a seed: the vertices of faces touching the jaw stay.
    mesh.faces[1].removed = 1;
    mesh.vertices[3].position.z = 4.0;
    ToothContour::SmoothFilledRegions(mesh.faces, mesh.vertices, 0, 6, 5.0f, 5.0f, 5.0f, 8);
    for (uint32_t v : {0u, 1u, 2u, 3u, 4u})
        EXPECT_EQ(mesh.vertices[v].position.z, v == 3 ? 4.0 : 0.0) << v;
    for (const WorkFace& f : mesh.faces)
        EXPECT_EQ(f.excluded, 0);
}

TEST(CleanUp, CollapseThatFlipsANeighbourIsRefused)
{
    // Face K D X with (K, D) its shortest edge. A neighbour of D whose far edge runs along
    // x = 0.07 would turn over if D went to the midpoint (x = 0.05): that collapse is
    // refused and the next shortest edge (D, X) goes instead, D kept. Without the neighbour
    // (K, D) collapses.
    for (bool blocker : {true, false}) {
        WorkMesh mesh;
        mesh.Vertex(0, 0, 0);        // K
        mesh.Vertex(0.1, 0, 0);      // D
        mesh.Vertex(0.055, 0.12, 0); // X
        mesh.Face(0, 1, 2, true);
        if (blocker) {
            mesh.Vertex(0.07, -0.2, 0);
            mesh.Vertex(0.07, 0.2, 0);
            mesh.Face(1, 3, 4, true);
        }
        ToothContour::CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 1);
        EXPECT_EQ(mesh.faces[0].removed, 1) << blocker;
        if (blocker) {
            EXPECT_EQ(mesh.vertices[0].position.x, 0.0);
            EXPECT_NEAR(mesh.vertices[1].position.x, 0.0775, 1e-12);
            EXPECT_NEAR(mesh.vertices[1].position.y, 0.06, 1e-12);
            EXPECT_EQ(mesh.faces[1].removed, 0);
            EXPECT_EQ(mesh.faces[1].a, 1u);
        } else {
            EXPECT_NEAR(mesh.vertices[0].position.x, 0.05, 1e-12);
            EXPECT_EQ(mesh.vertices[1].position.x, 0.1);
        }
    }
}

TEST(CleanUp, NeedleTable)
{
    // A filled face with the angle at b given, every edge longer than the limit: within about
    // 5 degrees of 0 or 180 its shortest edge (a, b) collapses (a kept at the midpoint).
    struct Row
    {
        double degrees;
        bool collapsed;
    };
    for (const Row row : {Row{4, true}, Row{6, false}, Row{176, true}, Row{174, false}, Row{90, false}}) {
        const double r = row.degrees * M_PI / 180.0;
        WorkMesh mesh;
        mesh.Vertex(1, 0, 0);
        mesh.Vertex(0, 0, 0);
        mesh.Vertex(2 * std::cos(r), 2 * std::sin(r), 0);
        mesh.Face(0, 1, 2, true);
        ToothContour::CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 1);
        EXPECT_EQ(mesh.faces[0].removed, row.collapsed ? 1 : 0) << row.degrees;
        EXPECT_EQ(mesh.vertices[0].position.x, row.collapsed ? 0.5 : 1.0) << row.degrees;
    }
}

TEST(CleanUp, ReplaceVertexInFacesMovesTheFacesOver)
{
    // A fan of four faces round vertex 0; collapsing edge (0, 1) kills the two faces on it,
    // the faces of 1 now use 0, and everything round 0 is marked touched.
    WorkMesh mesh;
    mesh.Vertex(0, 0, 0);
    mesh.Vertex(0.1, 0, 0);
    mesh.Vertex(0, 1, 0);
    mesh.Vertex(0, -1, 0);
    mesh.Vertex(1, 1, 0);
    mesh.Vertex(1, -1, 0);
    mesh.Face(0, 1, 2, true);
    mesh.Face(0, 3, 1, true);
    mesh.Face(1, 4, 2, true);
    mesh.Face(1, 3, 5, true);
    for (WorkFace& f : mesh.faces)
        f.removed = 1; // alive, as inside the collapse
    Mivo::Utils::MemoryPool pool(10000000);
    std::vector<Mivo::Geometry::VertexConnections> lists(mesh.vertices.size());
    ToothContour::BuildVertexFaces(mesh.faces, lists, pool);
    EXPECT_TRUE(ToothContour::ReplaceVertexInFaces(mesh.faces, mesh.vertices, lists, 0, 1));
    EXPECT_EQ(mesh.faces[0].removed, 0);
    EXPECT_EQ(mesh.faces[1].removed, 0);
    EXPECT_EQ(mesh.faces[2].a, 0u);
    EXPECT_EQ(mesh.faces[3].a, 0u);
    EXPECT_EQ(lists[1].count, 0);
    ASSERT_EQ(lists[0].count, 2);
    EXPECT_EQ(mesh.faces[2].label, 1);
    EXPECT_EQ(mesh.faces[3].label, 1);
}

TEST(CleanUp, SmoothingWeightFallsOffFromTheSeeds)
{
    // A grid of filled faces 12 x 4 vertices (diagonals from (i, j) to (i + 1, j + 1)); the
    // seed is one face at the left end with its removed byte set. Five neighbour steps from
    // it the weight is 20, six steps away 0. A spike at weight 20 moves at most 1.0 with
    // limits of 5; one beyond does not move.
    const int w = 12, h = 4;
    WorkMesh mesh;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            mesh.Vertex(i, j, 0);
    const auto at = [w](int i, int j) { return uint32_t(j * w + i); };
    for (int j = 0; j + 1 < h; ++j)
        for (int i = 0; i + 1 < w; ++i) {
            if (i == 0 && j == 0)
                continue;
            mesh.Face(at(i, j), at(i + 1, j), at(i + 1, j + 1), true);
            mesh.Face(at(i, j), at(i + 1, j + 1), at(i, j + 1), true);
        }
    mesh.Face(at(0, 0), at(1, 1), at(0, 1), true);
    const uint32_t seed = mesh.Face(at(0, 0), at(1, 0), at(1, 1), true);
    mesh.faces[seed].removed = 1;
    mesh.vertices[at(6, 2)].position.z = 10.0;
    mesh.vertices[at(7, 2)].position.z = 10.0;
    ToothContour::SmoothFilledRegions(mesh.faces, mesh.vertices, seed, 6, 5.0f, 5.0f, 5.0f, 1);
    EXPECT_EQ(mesh.vertices[at(1, 0)].mark, 100);
    EXPECT_EQ(mesh.vertices[at(2, 0)].mark, 84);
    EXPECT_EQ(mesh.vertices[at(5, 0)].mark, 36);
    for (int j = 0; j < h; ++j) {
        EXPECT_EQ(mesh.vertices[at(6, j)].mark, 20) << j;
        EXPECT_EQ(mesh.vertices[at(7, j)].mark, 0) << j;
    }
    EXPECT_NEAR(mesh.vertices[at(6, 2)].position.z, 9.0, 1e-9);
    EXPECT_LE(std::fabs(mesh.vertices[at(6, 2)].position.x - 6.0), 1.0 + 1e-12);
    EXPECT_LE(std::fabs(mesh.vertices[at(6, 2)].position.y - 2.0), 1.0 + 1e-12);
    EXPECT_EQ(mesh.vertices[at(7, 2)].position.z, 10.0);
}
