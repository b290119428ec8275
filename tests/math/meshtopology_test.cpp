/*
 * Checks an indexed triangle mesh by building small meshes, flagging records as removed and
 * comparing what the queries then report. Vertices go in first, because a face names its corners
 * by index and is refused when a corner does not exist or is removed. Removal is a flag set
 * straight on the record through the pointer the getters return; indices stay as they are until
 * MeshTopologyCompact drops records and renumbers the rest. The fixture tests share a start of two
 * joined triangles, and the last test repeats building, boundary search and compaction at a scale
 * where slow steps show.
 */
#include "math/meshtopology.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

using namespace Mivo::Math;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// One table row: the input geometry and the counts it must lead to. neighbourCounts runs parallel
// to vertices and is indexed by vertex number, so it needs one entry for each of them.
struct SmallMesh
{
    const char* name;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<int32_t, 3>> faces;
    // Edges that belong to one face only. A closed surface has 0, a lone triangle would have 3.
    int boundaryEdges;
    // Neighbour count of every vertex.
    std::vector<size_t> neighbourCounts;
};

// Every face gets mark 1, which the count test reads back. The ASSERT needs a void function and on
// failure leaves only this helper, so the calling test goes on with a partly built mesh.
void Build(MeshTopology& topology, const SmallMesh& mesh)
{
    for (const auto& v : mesh.vertices)
        topology.MeshTopologyAddVertex(v[0], v[1], v[2]);
    for (const auto& f : mesh.faces)
        ASSERT_GE(topology.MeshTopologyAddFace(f[0], f[1], f[2], 1), 0);
}

// Outward-wound tetrahedron on vertices first .. first + 3, shifted by dx.
void AddTetrahedron(SmallMesh& mesh, int32_t first, float dx)
{
    // first must equal the number of vertices already in the mesh: the points are appended, while
    // the faces below count from first. The second shell therefore passes 4.
    mesh.vertices.push_back({dx, 0, 0});
    mesh.vertices.push_back({dx + 1, 0, 0});
    mesh.vertices.push_back({dx, 1, 0});
    mesh.vertices.push_back({dx, 0, 1});
    // This corner order turns the bottom face downwards, away from the fourth vertex: (0, 1, 0) x
    // (1, 0, 0) = (0, 0, -1).
    mesh.faces.push_back({first + 0, first + 2, first + 1});
    mesh.faces.push_back({first + 0, first + 1, first + 3});
    mesh.faces.push_back({first + 0, first + 3, first + 2});
    mesh.faces.push_back({first + 1, first + 2, first + 3});
}

std::vector<SmallMesh> SmallMeshes()
{
    std::vector<SmallMesh> meshes;

    // Four faces have 12 directed edges, which pair up completely, so no boundary is left. Each
    // corner shares an edge with the other three.
    SmallMesh tetrahedron{"tetrahedron", {}, {}, 0, {3, 3, 3, 3}};
    AddTetrahedron(tetrahedron, 0, 0.0f);
    meshes.push_back(tetrahedron);

    // Both triangles use the diagonal 0-2, so its ends have 3 neighbours and the other corners 2.
    // The diagonal takes 2 of the 6 triangle edges and leaves 4 on the boundary.
    SmallMesh square{
        "open square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}, 4, {3, 2, 3, 2}};
    meshes.push_back(square);

    SmallMesh shells{"two shells", {}, {}, 0, {3, 3, 3, 3, 3, 3, 3, 3}};
    AddTetrahedron(shells, 0, 0.0f);
    // Vertices 4 to 7 lie 5 further along x. The shells share no vertex, so the neighbour counts
    // stay at 3.
    AddTetrahedron(shells, 4, 5.0f);
    meshes.push_back(shells);

    // A fan of four triangles around a centre vertex: the centre has every rim vertex as
    // neighbour, the rim is one open loop.
    SmallMesh fan{"fan",
                  {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}},
                  {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}},
                  4,
                  {4, 3, 3, 3, 3}};
    // Of the 12 triangle edges the four spokes take 8, which leaves 4. A rim vertex sees the
    // centre and the rim vertex on either side, hence 3.
    meshes.push_back(fan);

    // Two triangles that meet in one vertex only.
    SmallMesh bowtie{"bowtie",
                     {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}},
                     {{0, 1, 2}, {0, 3, 4}},
                     6,
                     {4, 2, 2, 2, 2}};
    // No edge is shared, so all 6 are boundary edges. Vertex 0 collects two neighbours from each
    // triangle, 4 in total.
    meshes.push_back(bowtie);
    return meshes;
}

} // namespace

TEST(MeshTopologyTest, SmallMeshesHaveExpectedCounts)
{
    for (const SmallMesh& mesh : SmallMeshes()) {
        SCOPED_TRACE(mesh.name);
        MeshTopology topology;
        Build(topology, mesh);

        EXPECT_EQ(topology.MeshTopologyGetVertexCount(), static_cast<int32_t>(mesh.vertices.size()));
        EXPECT_EQ(topology.MeshTopologyGetFaceCount(), static_cast<int32_t>(mesh.faces.size()));
        // The addition counters agree with the array sizes only because nothing has been compacted
        // yet.
        EXPECT_EQ(topology.GetAddedVertexCount(), static_cast<int32_t>(mesh.vertices.size()));
        EXPECT_EQ(topology.GetAddedFaceCount(), static_cast<int32_t>(mesh.faces.size()));
        EXPECT_EQ(static_cast<int>(topology.MeshTopologyGetBoundaryEdges().size()), mesh.boundaryEdges);
        EXPECT_EQ(topology.MeshTopologyGetValidVertices().size(), mesh.vertices.size());
        EXPECT_EQ(topology.MeshTopologyGetValidFaces().size(), mesh.faces.size());

        for (int32_t v = 0; v < topology.MeshTopologyGetVertexCount(); ++v) {
            SCOPED_TRACE(v);
            const std::vector<int32_t> neighbours = topology.MeshTopologyGetNeighbours(v);
            EXPECT_EQ(neighbours.size(), mesh.neighbourCounts[static_cast<size_t>(v)]);
            // The set exposes duplicates: in the open square vertex 0 meets vertex 2 through both
            // faces and must list it once. The next check rules out the vertex being its own
            // neighbour.
            EXPECT_EQ(std::set<int32_t>(neighbours.begin(), neighbours.end()).size(), neighbours.size());
            EXPECT_EQ(std::count(neighbours.begin(), neighbours.end(), v), 0);
        }

        // Every face is listed by its three corners and by nobody else; normals are unit.
        for (int32_t f = 0; f < topology.MeshTopologyGetFaceCount(); ++f) {
            const MeshTopologyFace* face = topology.MeshTopologyGetFace(f);
            for (int32_t v = 0; v < topology.MeshTopologyGetVertexCount(); ++v) {
                const bool corner = face->a == v || face->b == v || face->c == v;
                EXPECT_EQ(topology.MeshTopologyGetVertex(v)->faces.Contains(f), corner);
            }
            EXPECT_NEAR(face->normal.Length(), 1.0f, 1e-6f);
            EXPECT_EQ(face->mark, 1);
            EXPECT_EQ(face->removed, 0);
        }
    }
}

TEST(MeshTopologyTest, FaceNormalFollowsWinding)
{
    MeshTopology topology;
    topology.MeshTopologyAddVertex(0, 0, 0);
    topology.MeshTopologyAddVertex(2, 0, 0);
    topology.MeshTopologyAddVertex(0, 2, 0);
    // (2, 0, 0) x (0, 2, 0) = (0, 0, 4), which scales to +z. Swapping the last two corners flips
    // the sign, and the mesh accepts this second face over the same three vertices.
    ASSERT_EQ(topology.MeshTopologyAddFace(0, 1, 2, 0), 0);
    ASSERT_EQ(topology.MeshTopologyAddFace(0, 2, 1, 0), 1);
    const Vector up = topology.MeshTopologyGetFace(0)->normal;
    const Vector down = topology.MeshTopologyGetFace(1)->normal;
    EXPECT_FLOAT_EQ(up.z, 1.0f);
    EXPECT_FLOAT_EQ(down.z, -1.0f);
    EXPECT_FLOAT_EQ(up.x, 0.0f);
    EXPECT_FLOAT_EQ(up.y, 0.0f);
}

TEST(MeshTopologyTest, DegenerateFaceIsAddedWithNonFiniteNormal)
{
    // All three points lie on the x axis, so the edge vectors (1, 0, 0) and (2, 0, 0) have a zero
    // cross product and no direction can be scaled from it. The face is stored and linked to its
    // corners all the same, so a reader of normals must be ready for non-finite values.
    MeshTopology topology;
    topology.MeshTopologyAddVertex(0, 0, 0);
    topology.MeshTopologyAddVertex(1, 0, 0);
    topology.MeshTopologyAddVertex(2, 0, 0);
    ASSERT_EQ(topology.MeshTopologyAddFace(0, 1, 2, 0), 0);
    EXPECT_FALSE(std::isfinite(topology.MeshTopologyGetFace(0)->normal.x));
    EXPECT_TRUE(topology.MeshTopologyGetVertex(2)->faces.Contains(0));
}

// A unit square split along the diagonal 1-2. Face 0 runs it as 1->2 and face 1 as 2->1, so both
// wind the same way and the diagonal is an interior edge. GoogleTest builds a new fixture object
// for each test, so flags set in one test do not reach another.
class TwoTrianglesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        topology.MeshTopologyAddVertex(0, 0, 0);
        topology.MeshTopologyAddVertex(1, 0, 0);
        topology.MeshTopologyAddVertex(0, 1, 0);
        topology.MeshTopologyAddVertex(1, 1, 0);
        // The tests rely on these face indices. A fatal failure in SetUp also keeps the test body
        // from running.
        ASSERT_EQ(topology.MeshTopologyAddFace(0, 1, 2, 0), 0);
        ASSERT_EQ(topology.MeshTopologyAddFace(2, 1, 3, 0), 1);
    }
    MeshTopology topology;
};

TEST_F(TwoTrianglesTest, BoundaryEdgesInFaceOrder)
{
    const std::vector<MeshTopologyEdge> edges = topology.MeshTopologyGetBoundaryEdges();
    // Fatal, because the loop below reads four entries.
    ASSERT_EQ(edges.size(), 4u);
    // Columns are from, to and face. Face 0 offers 0->1, 1->2, 2->0 and face 1 offers 2->1, 1->3,
    // 3->2; without the shared pair these four remain, in corner order within each face.
    const int32_t expected[4][3] = {{0, 1, 0}, {2, 0, 0}, {1, 3, 1}, {3, 2, 1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(edges[i].from, expected[i][0]);
        EXPECT_EQ(edges[i].to, expected[i][1]);
        EXPECT_EQ(edges[i].face, expected[i][2]);
        EXPECT_EQ(edges[i].link, -1);
    }
}

TEST_F(TwoTrianglesTest, BoundaryEdgeQueries)
{
    // The query is directed: a->b is a boundary edge when a face runs it that way and no face runs
    // b->a. Equal or out-of-range indices give false.
    struct Case
    {
        int32_t a, b;
        bool boundary;
    };
    const Case cases[] = {
        {1, 2, false}, {2, 1, false}, // shared by both faces
        {0, 1, true},  {2, 0, true},   {1, 3, true},  {3, 2, true},
        {1, 0, false}, // the reverse of a rim edge has no face
        {0, 3, false}, // no face has it
        {1, 1, false}, {-1, 0, false}, {0, 4, false}, {4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "->" << c.b);
        EXPECT_EQ(topology.MeshTopologyIsBoundaryEdge(c.a, c.b), c.boundary);
    }
    // The flag of face 1 stays 0 here: a removed end vertex is enough to turn the answer to false.
    topology.MeshTopologyGetVertex(3)->removed = 1;
    EXPECT_FALSE(topology.MeshTopologyIsBoundaryEdge(1, 3));
}

TEST_F(TwoTrianglesTest, NeighboursOfLiveRemovedAndMissingVertices)
{
    // Matched without regard to order. Vertex 1 is an end of the shared diagonal, so it reaches
    // all the others.
    EXPECT_THAT(topology.MeshTopologyGetNeighbours(1), UnorderedElementsAre(0, 2, 3));
    EXPECT_THAT(topology.MeshTopologyGetNeighbours(0), UnorderedElementsAre(1, 2));
    // -1 and 4 are the first indices outside the valid range 0 to 3.
    EXPECT_TRUE(topology.MeshTopologyGetNeighbours(-1).empty());
    EXPECT_TRUE(topology.MeshTopologyGetNeighbours(4).empty());

    // A removed face is still listed with its vertices and still makes neighbours.
    topology.MeshTopologyGetFace(1)->removed = 1;
    EXPECT_THAT(topology.MeshTopologyGetNeighbours(3), UnorderedElementsAre(1, 2));

    // The vertex's own flag does count: it reports no neighbours although both faces still name it
    // as a corner.
    topology.MeshTopologyGetVertex(1)->removed = 1;
    EXPECT_TRUE(topology.MeshTopologyGetNeighbours(1).empty());
}

TEST_F(TwoTrianglesTest, RemovedFaceOpensTheSharedEdge)
{
    // Without face 1 nothing runs 2->1 any more, so 1->2 of face 0 becomes a boundary edge. Edges
    // that only the removed face had, such as 1->3, stop being boundary edges.
    topology.MeshTopologyGetFace(1)->removed = 1;
    EXPECT_TRUE(topology.MeshTopologyIsBoundaryEdge(1, 2));
    EXPECT_FALSE(topology.MeshTopologyIsBoundaryEdge(2, 1));
    EXPECT_FALSE(topology.MeshTopologyIsBoundaryEdge(1, 3));
    const std::vector<MeshTopologyEdge> edges = topology.MeshTopologyGetBoundaryEdges();
    ASSERT_EQ(edges.size(), 3u);
    // Face 0 yields 0->1, 1->2, 2->0, so the newly opened edge stands at index 1.
    EXPECT_EQ(edges[1].from, 1);
    EXPECT_EQ(edges[1].to, 2);
    for (const MeshTopologyEdge& edge : edges)
        EXPECT_EQ(edge.face, 0);
}

TEST_F(TwoTrianglesTest, AddFaceRefusesInvalidCorners)
{
    // The bad index takes the first, second and third place in turn, because each corner has to be
    // checked.
    const int32_t invalid[][3] = {{0, 1, 4}, {-1, 1, 2}, {4, 0, 1}, {0, 100, 1}};
    for (const auto& f : invalid) {
        EXPECT_EQ(topology.MeshTopologyAddFace(f[0], f[1], f[2], 0), -1);
    }
    // Index 3 is in range, so here the flag alone makes the corner invalid.
    topology.MeshTopologyGetVertex(3)->removed = 1;
    EXPECT_EQ(topology.MeshTopologyAddFace(1, 3, 2, 0), -1);
    EXPECT_EQ(topology.MeshTopologyGetFaceCount(), 2);
    EXPECT_EQ(topology.GetAddedFaceCount(), 2);
    // A refused face must leave no link in its valid corners. Index 2 would have been the next
    // face, and vertex 0 was a valid corner in three of the refused rows. Vertices 1 and 2 already
    // have two faces from SetUp, hence the limit of 2.
    for (int32_t v = 0; v < 4; ++v)
        EXPECT_LE(topology.MeshTopologyGetVertex(v)->faces.Size(), 2);
    EXPECT_FALSE(topology.MeshTopologyGetVertex(0)->faces.Contains(2));
}

TEST_F(TwoTrianglesTest, CompactDropsRemovedRecordsAndRenumbers)
{
    // These values sit on records that survive but change their index, vertex 3 to 2 and face 1 to
    // 0, which shows that the attributes move along with the record.
    topology.MeshTopologyGetVertex(3)->color[0] = 0.25f;
    topology.MeshTopologyGetVertex(3)->normal = Vector(0, 0, 1);
    topology.MeshTopologyGetFace(1)->mark = 7;
    topology.MeshTopologyGetFace(1)->selected = 1;
    // Taken as a copy before the compaction, because index 1 no longer exists afterwards.
    const Vector oldNormal = topology.MeshTopologyGetFace(1)->normal;

    topology.MeshTopologyGetVertex(0)->removed = 1;
    topology.MeshTopologyGetFace(0)->removed = 1;
    topology.MeshTopologyCompact();

    ASSERT_EQ(topology.MeshTopologyGetVertexCount(), 3);
    ASSERT_EQ(topology.MeshTopologyGetFaceCount(), 1);
    // Old vertices 1, 2 and 3 close the gap in their old order and become 0, 1 and 2.
    EXPECT_EQ(topology.MeshTopologyGetVertexPosition(0), Point(1, 0, 0));
    EXPECT_EQ(topology.MeshTopologyGetVertexPosition(1), Point(0, 1, 0));
    EXPECT_EQ(topology.MeshTopologyGetVertexPosition(2), Point(1, 1, 0));
    EXPECT_FLOAT_EQ(topology.MeshTopologyGetVertex(2)->color[0], 0.25f);
    EXPECT_FLOAT_EQ(topology.MeshTopologyGetVertex(2)->normal.z, 1.0f);

    const MeshTopologyFace* face = topology.MeshTopologyGetFace(0);
    // The face was (2, 1, 3) and each corner moves down by one. The order of the corners is kept,
    // and with it the winding that the normal depends on.
    EXPECT_EQ(face->a, 1);
    EXPECT_EQ(face->b, 0);
    EXPECT_EQ(face->c, 2);
    EXPECT_EQ(face->normal, oldNormal);
    EXPECT_EQ(face->mark, 7);
    EXPECT_EQ(face->selected, 1);
    // The face lists held by the vertices must be rewritten too: the surviving face is now 0, and
    // the dropped one must not be left in the lists of old vertices 1 and 2.
    for (int32_t v = 0; v < 3; ++v) {
        EXPECT_EQ(topology.MeshTopologyGetVertex(v)->faces.Size(), 1);
        EXPECT_TRUE(topology.MeshTopologyGetVertex(v)->faces.Contains(0));
    }

    // Counters count additions; new records take the next array index.
    EXPECT_EQ(topology.GetAddedVertexCount(), 4);
    EXPECT_EQ(topology.GetAddedFaceCount(), 2);
    // Three vertices are left, so the new index is 3, while the addition counter goes from 4 to 5.
    EXPECT_EQ(topology.MeshTopologyAddVertex(5, 5, 5), 3);
    EXPECT_EQ(topology.MeshTopologyAddFace(0, 3, 1, 0), 1);
    EXPECT_EQ(topology.GetAddedVertexCount(), 5);
}

TEST_F(TwoTrianglesTest, CompactDropsLiveFacesOfRemovedVertices)
{
    // Face 1 is not flagged but has vertex 3 as a corner, which gets no new index, so the face has
    // to go as well. Face 0 keeps its numbers because only the last vertex disappears.
    topology.MeshTopologyGetVertex(3)->removed = 1;
    topology.MeshTopologyCompact();
    ASSERT_EQ(topology.MeshTopologyGetVertexCount(), 3);
    ASSERT_EQ(topology.MeshTopologyGetFaceCount(), 1);
    const MeshTopologyFace* face = topology.MeshTopologyGetFace(0);
    EXPECT_EQ(face->a, 0);
    EXPECT_EQ(face->b, 1);
    EXPECT_EQ(face->c, 2);
    EXPECT_EQ(topology.MeshTopologyGetBoundaryEdges().size(), 3u);
}

TEST_F(TwoTrianglesTest, ValidityQueries)
{
    // Face 1 still has vertex 1 as a corner and yet counts as valid below: the face queries do not
    // take removed corners into account. Only a compaction drops such a face.
    topology.MeshTopologyGetVertex(1)->removed = 1;
    topology.MeshTopologyGetFace(0)->removed = 1;
    EXPECT_THAT(topology.MeshTopologyGetValidVertices(), ElementsAre(0, 2, 3));
    EXPECT_THAT(topology.MeshTopologyGetValidFaces(), ElementsAre(1));
    EXPECT_FALSE(topology.MeshTopologyIsFaceValid(0));
    EXPECT_TRUE(topology.MeshTopologyIsFaceValid(1));
    EXPECT_FALSE(topology.MeshTopologyIsFaceValid(2));
    EXPECT_FALSE(topology.MeshTopologyIsFaceValid(-1));
}

TEST_F(TwoTrianglesTest, ClearEmptiesEverything)
{
    // Unlike a compaction, clearing also sets the addition counters back to 0.
    topology.MeshTopologyClear();
    EXPECT_EQ(topology.MeshTopologyGetVertexCount(), 0);
    EXPECT_EQ(topology.MeshTopologyGetFaceCount(), 0);
    EXPECT_EQ(topology.GetAddedVertexCount(), 0);
    EXPECT_EQ(topology.GetAddedFaceCount(), 0);
    EXPECT_EQ(topology.MeshTopologyFindNearestVertex(0, 0, 0), -1);
    // Indices start again at 0, and the new vertex 0 must not inherit the face links of the old
    // one.
    EXPECT_EQ(topology.MeshTopologyAddVertex(1, 2, 3), 0);
    EXPECT_TRUE(topology.MeshTopologyGetVertex(0)->faces.IsEmpty());
}

TEST(MeshTopologyTest, FindNearestVertex)
{
    MeshTopology topology;
    topology.MeshTopologyAddVertex(0, 0, 0);
    topology.MeshTopologyAddVertex(2, 0, 0);
    topology.MeshTopologyAddVertex(-2, 0, 0); // as far from the origin as vertex 1
    topology.MeshTopologyAddVertex(0, 5, 0);

    struct Case
    {
        float x, y, z;
        int32_t expected;
    };
    // In the last row the nearest vertex is 3, at a distance of 1999995, and the answer is still
    // -1. Callers must therefore expect -1 even when the mesh has live vertices.
    const Case cases[] = {
        {0.1f, 0, 0, 0},     {1.9f, 0.5f, 0, 1}, {-3, 0, 0, 2},
        {0, 4, 0, 3},        {1, 0, 0, 0}, // tie between 0 and 1: the lower index
        {0, 2000000, 0, -1},               // beyond the search radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        EXPECT_EQ(topology.MeshTopologyFindNearestVertex(c.x, c.y, c.z), c.expected);
    }

    topology.MeshTopologyGetVertex(0)->removed = 1;
    // With vertex 0 out of the search, vertices 1 and 2 both lie 2 away and the lower index wins
    // again.
    EXPECT_EQ(topology.MeshTopologyFindNearestVertex(0, 0, 0), 1);
    for (int32_t v = 1; v < 4; ++v)
        topology.MeshTopologyGetVertex(v)->removed = 1;
    EXPECT_EQ(topology.MeshTopologyFindNearestVertex(0, 0, 0), -1);
}

TEST(MeshTopologyTest, FaceSetKeepsMembershipWhateverTheOrder)
{
    // Seven insertions, with 1 and 9 given twice, leave five members. Iteration runs in ascending
    // order, whatever the order of insertion.
    MeshTopologyFaceSet set;
    for (int32_t f : {5, 1, 9, 1, 3, 9, 0})
        set.Insert(f);
    EXPECT_EQ(set.Size(), 5);
    EXPECT_THAT(std::vector<int32_t>(set.begin(), set.end()), ElementsAre(0, 1, 3, 5, 9));
    // Insert and Remove return whether the set changed, so a duplicate insertion and a second
    // removal both give false.
    EXPECT_FALSE(set.Insert(3));
    EXPECT_TRUE(set.Remove(3));
    EXPECT_FALSE(set.Remove(3));
    EXPECT_FALSE(set.Contains(3));
    EXPECT_TRUE(set.Contains(9));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}

// A grid of a million triangles: building, the boundary and a compaction that removes a
// band of faces stay linear (a quadratic step would not finish within the test timeout).
TEST(MeshTopologyTest, MillionTriangleGrid)
{
    const int32_t columns = 1000;
    const int32_t rows = 500;
    MeshTopology topology;
    // Room for 1001 * 501 = 501501 vertices and 1000000 faces.
    topology.MeshTopologyReserve((columns + 1) * (rows + 1), 2 * columns * rows);
    for (int32_t y = 0; y <= rows; ++y) {
        for (int32_t x = 0; x <= columns; ++x)
            topology.MeshTopologyAddVertex(static_cast<float>(x), static_cast<float>(y), 0.0f);
    }
    // Vertices are numbered row by row with columns + 1 in each row, so (10, 10) is 10 * 1001 + 10
    // = 10020. The loop above must add them in this order.
    const auto vertex = [columns](int32_t x, int32_t y) { return y * (columns + 1) + x; };
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < columns; ++x) {
            // Each cell is split from (x, y) to (x + 1, y + 1). Its faces get the indices 2 * (y *
            // columns + x) and the one after it, which the cut below depends on.
            topology.MeshTopologyAddFace(vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1), 0);
            topology.MeshTopologyAddFace(vertex(x, y), vertex(x + 1, y + 1), vertex(x, y + 1), 0);
        }
    }
    // The loop ignores the returned indices, so this count is what reveals a refused face.
    ASSERT_EQ(topology.MeshTopologyGetFaceCount(), 2 * columns * rows);
    EXPECT_EQ(static_cast<int32_t>(topology.MeshTopologyGetBoundaryEdges().size()), 2 * (columns + rows));
    // An inner vertex has four neighbours along the grid lines and two along the diagonals.
    EXPECT_EQ(topology.MeshTopologyGetNeighbours(vertex(10, 10)).size(), 6u);

    // Cut the grid in two by removing the faces of one column and the vertices left bare.
    const int32_t cut = 400;
    for (int32_t y = 0; y < rows; ++y) {
        // For y = 1 this flags faces 2 * 1400 = 2800 and 2801, the two halves of cell (400, 1).
        topology.MeshTopologyGetFace(2 * (y * columns + cut))->removed = 1;
        topology.MeshTopologyGetFace(2 * (y * columns + cut) + 1)->removed = 1;
    }
    topology.MeshTopologyCompact();
    EXPECT_EQ(topology.MeshTopologyGetFaceCount(), 2 * (columns - 1) * rows);
    // No vertex is flagged, and the columns on either side still use those along the cut, so all
    // 501501 stay.
    EXPECT_EQ(topology.MeshTopologyGetVertexCount(), (columns + 1) * (rows + 1));
    // Rectangles of 400 and 599 columns remain, with 2 * (400 + 500) + 2 * (599 + 500) = 3998
    // boundary edges.
    EXPECT_EQ(static_cast<int32_t>(topology.MeshTopologyGetBoundaryEdges().size()),
              2 * (columns - 1 + 2 * rows));
}
