// The boolean's working mesh: loading, vertices, edges, faces, degenerate edges and the
// selection of the result's faces.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include "geometry/geometryobject.h"
#include "utils/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using Mivo::Geometry::BooleanFace;
using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

constexpr double kEps = 1.1920928955078125e-7;

bool HasConnection(const GeometryJobBoolean& job, int32_t v, int32_t other, int32_t face, int32_t edge)
{
    const auto& list = job.vertexConnections[size_t(v)];
    for (uint32_t k = 0; k + 2 < list.count; k += 3)
        if (list.items[k] == other && list.items[k + 1] == face && list.items[k + 2] == edge)
            return true;
    return false;
}

// Every live face's edges join its vertices, stand in the edge map both ways, and both
// ends hold the connection; no connection names a removed face.
void ExpectConsistent(const GeometryJobBoolean& job)
{
    ASSERT_EQ(job.vertexConnections.size(), job.vertices.size());
    for (int32_t f = 0; f < int32_t(job.faces.size()); ++f) {
        const BooleanFace& face = job.faces[size_t(f)];
        if (face.removed)
            continue;
        for (int i = 0; i < 3; ++i) {
            const int32_t v = int32_t(face.Vertex(i));
            const int32_t w = int32_t(face.Vertex((i + 1) % 3));
            const int32_t e = face.edges[i];
            ASSERT_GE(e, 0);
            ASSERT_LT(size_t(e), job.edges.size());
            const auto& edge = job.edges[size_t(e)];
            EXPECT_TRUE((edge.start == v && edge.end == w) || (edge.start == w && edge.end == v))
                << "face " << f << " edge " << i;
            EXPECT_EQ(job.edgesByVertices.at(v).at(w), e);
            EXPECT_EQ(job.edgesByVertices.at(w).at(v), e);
            EXPECT_TRUE(HasConnection(job, v, w, f, e)) << "face " << f;
            EXPECT_TRUE(HasConnection(job, w, v, f, e)) << "face " << f;
        }
    }
    for (const auto& list : job.vertexConnections)
        for (uint32_t k = 0; k + 2 < list.count; k += 3)
            EXPECT_FALSE(job.faces[size_t(list.items[k + 1])].removed);
}

} // namespace

TEST(MeshBooleanMesh, LoadsBothOperandsIntoOneWorkingMesh)
{
    LoadedJob loaded(Box(DoublePoint(0, 0, 0), DoublePoint(1, 1, 1), 1),
                     Sphere(1, 4, 6, DoublePoint(5, 0, 0)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    EXPECT_EQ(job.operandDataA.vertexCount, 8);
    EXPECT_EQ(job.operandDataA.faceCount, 12);
    EXPECT_EQ(job.operandDataB.firstVertex, 8);
    EXPECT_EQ(job.operandDataB.firstFace, 12);
    EXPECT_EQ(job.operandDataB.faceCount, 36);
    EXPECT_EQ(job.vertices.size(), 8u + 20u);
    // A closed cube has 18 edges, the sphere 54 more.
    EXPECT_EQ(job.edges.size(), 18u + 54u);
    EXPECT_EQ(job.faces[12].fromB, 1);
    EXPECT_EQ(job.faces[11].fromB, 0);
    EXPECT_GE(job.faces[12].face.a, 8u);
    // The shortest edge: between neighbours on the sphere's rings at 45 degrees.
    EXPECT_NEAR(job.minEdgeLength, std::sqrt(0.5), 1e-6);
    ExpectConsistent(job);
}

TEST(MeshBooleanMesh, AddVertexKeepsCrossingPointsUniqueWithinEpsilon)
{
    LoadedJob loaded(Strip(2, 0, 1), Strip(2, 0, 1).Translate(0, 0, 1));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    const int32_t first = int32_t(job.vertices.size());
    // Loaded vertices are never returned.
    const int32_t v0 = job.AddVertex(DoublePoint(0, 0, 0.5 * kEps));
    EXPECT_EQ(v0, first);
    EXPECT_EQ(job.vertexConnections.size(), job.vertices.size());
    EXPECT_EQ(job.vertexConnections.back().pool, &job.connectionPool);
    EXPECT_EQ(job.AddVertex(DoublePoint(0.6 * kEps, 0, 0.5 * kEps)), v0);
    // Exactly epsilon away is not "within".
    const int32_t v1 = job.AddVertex(DoublePoint(0, 0, 1.5 * kEps));
    EXPECT_NE(v1, v0);
    // Within epsilon of both: the lower index, as a scan in index order finds it.
    EXPECT_EQ(job.AddVertex(DoublePoint(0, 0, 1.0 * kEps)), v0);
    const int32_t v2 = job.AddVertex(DoublePoint(0, 0, 2.5 * kEps));
    EXPECT_EQ(job.AddVertex(DoublePoint(0, 0, 2.0 * kEps)), v1);
    EXPECT_EQ(job.AddVertex(DoublePoint(0, 0, 2.6 * kEps)), v2);
    EXPECT_EQ(job.vertices[size_t(v2)].index, 0);
    EXPECT_EQ(job.vertices[size_t(v2)].used, 0);
}

TEST(MeshBooleanMesh, EdgesAndFacesAreRegisteredBothWays)
{
    GeometryJobBoolean job(nullptr, kEps);
    const int32_t e = job.AddEdge(7, 3);
    EXPECT_EQ(job.AddEdge(3, 7), e);
    EXPECT_EQ(job.edges[size_t(e)].start, 7);
    EXPECT_EQ(job.edges[size_t(e)].end, 3);

    std::vector<std::string> texts;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& t) { texts.push_back(t); });
    LoadedJob loaded(Strip(2, 0, 1), Strip(1, 5, 6));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& mesh = *loaded.job;
    const size_t before = mesh.faces.size();
    mesh.faces[0].face.flags = 0x35;
    ASSERT_TRUE(mesh.AddFace(0, 0, 3, 1));
    EXPECT_EQ(mesh.faces.size(), before + 1);
    EXPECT_EQ(mesh.faces.back().face.flags, 0x35);
    EXPECT_EQ(mesh.parentFaces.at(int32_t(before)), 0);
    // Two equal indices are reported, and the face still goes in.
    ASSERT_TRUE(mesh.AddFace(2, 4, 4, 5));
    EXPECT_EQ(mesh.faces.back().fromB, 1);
    EXPECT_EQ(mesh.faces.size(), before + 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GeometryJobBoolean::AddFace wrong face vertices"),
              texts.end());

    // Faces of A at vertex 1, once per connection (two each); none of B.
    std::vector<int32_t> around;
    mesh.AddParentFacesForVertex(1, around, 1);
    EXPECT_EQ(around, (std::vector<int32_t>{0, 0, 1, 1, int32_t(before), int32_t(before)}));
    around.clear();
    mesh.AddParentFacesForVertex(1, around, 0);
    EXPECT_TRUE(around.empty());
    mesh.AddParentFacesForVertex(100000, around, 1);
    EXPECT_TRUE(around.empty());

    // An index past the vertices fails cleanly.
    EXPECT_FALSE(mesh.AddFace(0, 0, 1, 1000));
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 2"),
              texts.end());
}

// The edge lookup is a flat table keyed by the edge records themselves: thousands of edges
// made one by one (it grows many times) must each be found under both orders, and no pair
// that was never joined may be.
TEST(MeshBooleanMesh, EveryEdgeIsFoundBothWaysAfterTheLookupGrows)
{
    GeometryJobBoolean job(nullptr, kEps);
    std::vector<int32_t> made;
    for (int32_t v = 0; v < 3000; ++v) {
        made.push_back(job.AddEdge(v, v + 1));
        made.push_back(job.AddEdge(v + 7, v));
    }
    ASSERT_EQ(job.edges.size(), made.size());
    EXPECT_EQ(job.edgesByVertices.Size(), made.size());
    for (int32_t v = 0; v < 3000; ++v) {
        const int32_t along = made[size_t(2 * v)];
        const int32_t across = made[size_t(2 * v + 1)];
        ASSERT_EQ(job.edgesByVertices.Find(v, v + 1), along) << v;
        ASSERT_EQ(job.edgesByVertices.Find(v + 1, v), along) << v;
        ASSERT_EQ(job.edgesByVertices.at(v + 7).at(v), across) << v;
        ASSERT_EQ(job.AddEdge(v + 1, v), along) << v;
        ASSERT_EQ(job.edgesByVertices.Find(v, v + 2), -1) << v;
    }
    EXPECT_EQ(job.edges.size(), made.size());
    EXPECT_EQ(job.edgesByVertices.Find(5000, 5001), -1);
    EXPECT_THROW(job.edgesByVertices.at(5000).at(5001), std::out_of_range);
}

TEST(MeshBooleanMesh, ASliverOfThreeTinyEdgesCollapsesAndItsNeighboursStayLinked)
{
    // A disc A, B, C with a sliver p0, p1, p2 of sides below 2 epsilon in its middle.
    Mesh disc;
    const double tiny = kEps / 4;
    disc.points = {DoublePoint(0, 0, 0),  DoublePoint(tiny, 0, 0), DoublePoint(0, tiny, 0),
                   DoublePoint(0, -5, 0), DoublePoint(5, 5, 0),    DoublePoint(-5, 0, 0)};
    disc.triangles = {{0, 1, 2}, {1, 0, 3}, {2, 1, 4}, {0, 2, 5}, {1, 3, 4}, {2, 4, 5}, {0, 5, 3}};
    std::vector<std::string> texts;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& t) { texts.push_back(t); });
    LoadedJob loaded(disc, Strip(2, 20, 21));
    ASSERT_TRUE(loaded.Load());
    Mivo::Utils::SetLogHandler(previous);
    GeometryJobBoolean& job = *loaded.job;

    int live = 0;
    for (int f = 0; f < 7; ++f) {
        if (job.faces[size_t(f)].removed)
            continue;
        ++live;
        const BooleanFace& face = job.faces[size_t(f)];
        // Each survivor joins the one remaining sliver vertex to two rim vertices.
        int sliverCorners = 0;
        for (int k = 0; k < 3; ++k)
            sliverCorners += face.Vertex(k) < 3 ? 1 : 0;
        EXPECT_EQ(sliverCorners, 1) << "face " << f;
        EXPECT_NE(face.face.a, face.face.b);
        EXPECT_NE(face.face.b, face.face.c);
        EXPECT_NE(face.face.a, face.face.c);
    }
    EXPECT_EQ(live, 3);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Found degenerate edges: 4"), texts.end());
    EXPECT_NEAR(job.minEdgeLength, 1.0, 1e-9); // B's strip has the shortest edges left
    ExpectConsistent(job);
    // The merged vertices keep their place in the array, without connections.
    int unlinked = 0;
    for (int v = 0; v < 3; ++v)
        unlinked += job.vertexConnections[size_t(v)].count == 0 ? 1 : 0;
    EXPECT_EQ(unlinked, 2);
}

TEST(MeshBooleanMesh, ApplyOperationMarksTheFacesOfTheResult)
{
    // Faces 0..3 of A and 4..7 of B get the states 0, 10, 11, 12 in turn.
    Mesh four = Strip(4, 0, 2);
    const int32_t states[4] = {0, 10, 11, 12};
    const struct
    {
        int32_t operation;
        // Kept (state 10, not removed) per face.
        bool kept[8];
    } cases[] = {
        {0, {true, false, true, true, true, false, true, false}},
        {1, {true, false, true, false, false, true, false, false}},
        {2, {false, false, true, false, false, true, false, false}},
        {7, {false, true, false, false, false, true, false, false}},
    };
    for (const auto& c : cases) {
        LoadedJob loaded(four, Mesh(four).Translate(0, 0, 5));
        ASSERT_TRUE(loaded.Load());
        GeometryJobBoolean& job = *loaded.job;
        job.operation = c.operation;
        for (int f = 0; f < 8; ++f)
            job.faces[size_t(f)].state = states[f % 4];
        const auto before = job.faces[5].face;
        job.ApplyOperation();
        for (int f = 0; f < 8; ++f) {
            const BooleanFace& face = job.faces[size_t(f)];
            EXPECT_EQ(!face.removed && face.state == 10, c.kept[f])
                << "operation " << c.operation << " face " << f;
        }
        if (c.operation == 1 || c.operation == 2) {
            // A face of B kept by a subtraction is turned round.
            EXPECT_EQ(job.faces[5].face.a, before.c);
            EXPECT_EQ(job.faces[5].face.b, before.b);
            EXPECT_EQ(job.faces[5].face.c, before.a);
        } else {
            EXPECT_EQ(job.faces[5].face.a, before.a);
        }
    }
}
