// Where vertices, edges and faces of one operand meet those of the other, for one pair of
// faces, and the queries over the recorded crossings.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include <gtest/gtest.h>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

// The case tables below place points at multiples of this length, just inside and just outside the
// limits.
constexpr double kTolerance = 1.1920928955078125e-7;

// The first edge of the face runs from a to b, and the tests rely on this when they take edges[0].
// As operand A it has face 0 and vertices 0 to 2, so B starts at face 1 and vertex 3.
Mesh TriangleMesh(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
{
    Mesh mesh;
    mesh.points = {a, b, c};
    mesh.triangles = {{0, 1, 2}};
    return mesh;
}

// A tetrahedron with outward faces.
Mesh TetrahedronMesh(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c, const DoublePoint& d)
{
    // The first face is the one without d, and the other three meet in d. The test of touching
    // faces depends on this order.
    Mesh mesh;
    mesh.points = {a, b, c, d};
    mesh.triangles = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    return mesh;
}

// Counts the entries of the inner maps, not the outer keys. A crossing filed under both of its
// partners in one map therefore counts twice, as with two vertices or two edges.
size_t Size(const GeometryJobBoolean::CrossingMap& map)
{
    size_t n = 0;
    for (const auto& entry : map)
        n += entry.second.size();
    return n;
}

// It lies in z = 0, so a point's z is its distance from the plane, and a point with positive x and
// y is inside while x + y stays below 1.
const Mesh kUnitFloor = TriangleMesh(DoublePoint(0, 0, 0), DoublePoint(1, 0, 0), DoublePoint(0, 1, 0));

} // namespace

TEST(MeshBooleanCrossings, VertexTestsRecordOneKindOfCrossingEach)
{
    struct Case
    {
        const char* name;
        DoublePoint p; // first vertex of B's triangle, tested against A's face and edges
        // Expected numbers of map entries. A pair of vertices gives 2, one for each direction,
        // while a vertex on an edge or in a face gives 1.
        size_t vertexVertex, edgeVertex, faceVertex;
    };
    // The limits are approached from both sides. At 1.5 tolerances past the end a point is too far
    // away to be the same vertex but still belongs to an edge, and at 4 it belongs to nothing.
    // Above the face, half a tolerance counts and two do not.
    const Case cases[] = {
        {"near a vertex of A", DoublePoint(0.5 * kTolerance, 0.3 * kTolerance, 0), 2, 0, 0},
        {"on an edge of A", DoublePoint(0.5, 0.3 * kTolerance, 0), 0, 1, 0},
        {"just past an edge's end", DoublePoint(1.0 + 1.5 * kTolerance, 0, 0), 0, 1, 0},
        {"well past an edge's end", DoublePoint(1.0 + 4 * kTolerance, 0, 0), 0, 0, 0},
        {"inside A's face", DoublePoint(0.25, 0.25, 0.5 * kTolerance), 0, 0, 1},
        {"on A's plane outside the triangle", DoublePoint(2, 2, 0), 0, 0, 0},
        {"above A's face", DoublePoint(0.25, 0.25, 2 * kTolerance), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // B's other two corners lie one unit higher, so p is the only one close to A.
        LoadedJob loaded(kUnitFloor,
                         TriangleMesh(c.p, c.p + DoublePoint(0.1, 0, 1), c.p + DoublePoint(0, 0.1, 1)));
        ASSERT_TRUE(loaded.Load());
        GeometryJobBoolean& job = *loaded.job;
        const int32_t p = job.operandDataB.firstVertex;
        // This must come before the face test below, which is given job.planeA.
        job.PrepareFacePlanes(0, 1);
        // In the order of the passes: vertex on edge first, then vertex in face.
        for (int i = 0; i < 3; ++i)
            job.CheckEdgeVertexCrossing(job.faces[0].edges[i], p);
        // A point on an edge is also within tolerance of A's plane, yet it must not get a face
        // entry in addition to its edge entry.
        job.CheckFaceVertexCrossing(0, job.planeA, p);
        EXPECT_EQ(Size(job.vertexVertexCrossings), c.vertexVertex) << c.name;
        EXPECT_EQ(Size(job.edgeVertexCrossings), c.edgeVertex) << c.name;
        EXPECT_EQ(Size(job.faceVertexCrossings), c.faceVertex) << c.name;
        if (c.vertexVertex) {
            // Both directions name A's vertex 0, so the pair stands for one common point.
            EXPECT_EQ(job.vertexVertexCrossings.at(0).at(p), 0);
            EXPECT_EQ(job.vertexVertexCrossings.at(p).at(0), 0);
        }
        // Nothing is created for vertices: they are the operands' own.
        EXPECT_EQ(job.vertices.size(), 6u) << c.name;
    }
}

TEST(MeshBooleanCrossings, EdgesCrossOnlyWithinBothSegments)
{
    // A's first edge runs from (1, 0, 0) to (0, 0, 0): its parameter is x. B's first edge
    // crosses that line at x = t, halfway along itself.
    const struct
    {
        // The ends 0 and 1 themselves count as crossings. The cases beyond them miss by 1e-6,
        // about eight tolerances, and must record nothing.
        double t;
        bool crossing;
    } cases[] = {{-1e-6, false}, {0.0, true}, {0.4, true}, {1.0, true}, {1.0 + 1e-6, false}};
    for (const auto& c : cases) {
        LoadedJob loaded(
            TriangleMesh(DoublePoint(1, 0, 0), DoublePoint(0, 0, 0), DoublePoint(0.5, 0, 1)),
            TriangleMesh(DoublePoint(c.t, -1, 0), DoublePoint(c.t, 1, 0), DoublePoint(c.t, 0, -1)));
        ASSERT_TRUE(loaded.Load());
        GeometryJobBoolean& job = *loaded.job;
        const int32_t e1 = job.faces[0].edges[0];
        const int32_t e2 = job.faces[1].edges[0];
        job.CheckEdgeEdgeCrossing(e1, e2);
        ASSERT_EQ(Size(job.edgeEdgeCrossings), c.crossing ? 2u : 0u) << c.t;
        if (!c.crossing)
            continue;
        // The stored value is the index of the vertex made at the crossing, and both directions
        // must lead to the same one.
        const int32_t v = job.edgeEdgeCrossings.at(e1).at(e2);
        EXPECT_EQ(job.edgeEdgeCrossings.at(e2).at(e1), v);
        EXPECT_EQ(v, 6); // a new vertex even where it meets a loaded one
        EXPECT_NEAR(job.vertices[size_t(v)].position.x, c.t, 1e-7); // the operands' floats
        // Found once: the second test is skipped through the map.
        job.CheckEdgeEdgeCrossing(e2, e1);
        // The six loaded vertices and one new one. A second vertex for the same crossing would
        // make it 8 and leave two points in one place.
        EXPECT_EQ(job.vertices.size(), 7u);
    }
    // Parallel edges never cross.
    LoadedJob parallel(TriangleMesh(DoublePoint(1, 0, 0), DoublePoint(0, 0, 0), DoublePoint(0.5, 0, 1)),
                       TriangleMesh(DoublePoint(1, 0, 0), DoublePoint(0, 0, 0), DoublePoint(0.5, 0, -1)));
    // Both first edges are the same segment from (1, 0, 0) to (0, 0, 0), so they overlap along
    // their whole length and have no single crossing point.
    ASSERT_TRUE(parallel.Load());
    parallel.job->CheckEdgeEdgeCrossing(parallel.job->faces[0].edges[0], parallel.job->faces[1].edges[0]);
    EXPECT_TRUE(parallel.job->edgeEdgeCrossings.empty());
}

// An edge that ends on the face is recorded as a vertex in the face and not as a piercing, so one
// contact is not filed as two kinds.
TEST(MeshBooleanCrossings, EdgesPierceFacesOnlyThroughThePlane)
{
    const struct
    {
        const char* name;
        DoublePoint s, e;
        // The first number is expected in the face's map and in the edge's map alike, the second
        // in the map of vertices inside faces.
        size_t pierced, inside;
    } cases[] = {
        {"through the face", DoublePoint(0.2, 0.3, -1), DoublePoint(0.2, 0.3, 1), 1, 0},
        {"through the plane outside", DoublePoint(2, 2, -1), DoublePoint(2, 2, 1), 0, 0},
        {"in the plane across the face", DoublePoint(-1, 0.2, 0), DoublePoint(2, 0.2, 0), 0, 0},
        {"in the plane, one end inside", DoublePoint(0.2, 0.2, 0), DoublePoint(2, 0.2, 0), 0, 1},
        {"ending on the face", DoublePoint(0.2, 0.3, 0), DoublePoint(0.2, 0.3, 1), 0, 1},
    };
    for (const auto& c : cases) {
        // The third corner is off the line from s to e in each case, so the triangle has an area,
        // and edges[0] is the edge under test.
        LoadedJob loaded(kUnitFloor, TriangleMesh(c.s, c.e, c.s + DoublePoint(0, 3, 0.5)));
        ASSERT_TRUE(loaded.Load());
        GeometryJobBoolean& job = *loaded.job;
        job.PrepareFacePlanes(0, 1);
        const int32_t edge = job.faces[1].edges[0];
        job.CheckFaceEdgeCrossing(0, job.planeA, edge);
        EXPECT_EQ(Size(job.faceEdgeCrossings), c.pierced) << c.name;
        EXPECT_EQ(Size(job.edgeFaceCrossings), c.pierced) << c.name;
        EXPECT_EQ(Size(job.faceVertexCrossings), c.inside) << c.name;
        if (c.pierced) {
            const int32_t v = job.faceEdgeCrossings.at(0).at(edge);
            EXPECT_EQ(job.edgeFaceCrossings.at(edge).at(0), v);
            // The height can be checked tightly because the floor lies exactly in z = 0. The x
            // value needs more room, since 0.2 is not exact as a float.
            EXPECT_NEAR(job.vertices[size_t(v)].position.z, 0.0, 1e-12);
            EXPECT_NEAR(job.vertices[size_t(v)].position.x, 0.2, 1e-7);
        }
    }
}

TEST(MeshBooleanCrossings, PointInPolygonByWindingAngles)
{
    LoadedJob loaded(kUnitFloor,
                     TriangleMesh(DoublePoint(5, 5, 5), DoublePoint(6, 5, 5), DoublePoint(5, 6, 5)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    job.PrepareFacePlanes(0, 1);
    // The polygon consists of A's own vertices. B is far away and only serves as the second
    // operand.
    const std::vector<int32_t> triangle{0, 1, 2};
    EXPECT_TRUE(job.IsPointInPolygon(DoublePoint(0.2, 0.2, 3), triangle, job.planeA)); // projected
    // This point is within the square around the triangle but beyond its slanted side, since 0.8 +
    // 0.8 is more than 1. A mere box test would accept it.
    EXPECT_FALSE(job.IsPointInPolygon(DoublePoint(0.8, 0.8, 0), triangle, job.planeA));
    // Either winding counts.
    EXPECT_TRUE(job.IsPointInPolygon(DoublePoint(0.2, 0.2, 0), std::vector<int32_t>{0, 2, 1}, job.planeA));
    // A single corner encloses nothing, so the answer is false even though the point would be
    // inside the full triangle.
    EXPECT_FALSE(job.IsPointInPolygon(DoublePoint(0.2, 0.2, 0), std::vector<int32_t>{0}, job.planeA));
}

TEST(MeshBooleanCrossings, TouchingFacesComeOnceInAscendingOrder)
{
    // A tetrahedron of B pierces A's single face with its three side edges.
    LoadedJob loaded(TriangleMesh(DoublePoint(-5, -5, 0), DoublePoint(5, -5, 0), DoublePoint(0, 5, 0)),
                     TetrahedronMesh(DoublePoint(-1, -1, 1), DoublePoint(1, -1, 1), DoublePoint(0, 1, 1),
                                     DoublePoint(0, 0, -1)));
    // The side edges run from z = 1 down to z = -1 and meet A's plane halfway, at (-0.5, -0.5),
    // (0.5, -0.5) and (0, 0.5), all well inside A's triangle.
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    ASSERT_TRUE(job.FindFaceCuts());
    EXPECT_EQ(Size(job.faceEdgeCrossings), 3u);
    std::vector<int32_t> touching;
    std::map<int32_t, bool> parallel;
    job.CollectTouchingFaces(0, touching, parallel);
    // The three side faces, each reached through two pierced edges; not the top.
    EXPECT_EQ(touching, (std::vector<int32_t>{2, 3, 4}));
    // There is one entry for each touching face, telling whether it is parallel to the face asked
    // about. The sides cut A's plane at an angle, so all are false.
    ASSERT_EQ(parallel.size(), 3u);
    for (const auto& entry : parallel)
        EXPECT_FALSE(entry.second);
    // Seen from a side face of B: A's face.
    job.CollectTouchingFaces(3, touching, parallel);
    // The vector still held 2, 3 and 4 from the first call, so the result also shows that old
    // content is replaced. B's other faces are not listed, although they share edges with face 3.
    EXPECT_EQ(touching, (std::vector<int32_t>{0}));
}

TEST(MeshBooleanCrossings, ParallelFaces)
{
    LoadedJob loaded(kUnitFloor,
                     TriangleMesh(DoublePoint(3, 3, 0), DoublePoint(4, 3, 0), DoublePoint(3, 4, 0)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    EXPECT_TRUE(job.AreFacesParallel(0, 0));
    // Coplanar, no vertex shared.
    EXPECT_TRUE(job.AreFacesParallel(0, 1));
    // The answer must not depend on which face is named first.
    EXPECT_TRUE(job.AreFacesParallel(1, 0));

    // One corner is raised by 1e-3 over a length of 1, a tilt of about 0.06 degrees. B's first
    // edge still lies in A's plane, so two corners in the plane are not enough to make the faces
    // parallel.
    LoadedJob tilted(kUnitFloor,
                     TriangleMesh(DoublePoint(3, 3, 0), DoublePoint(4, 3, 0), DoublePoint(3, 4, 1e-3)));
    ASSERT_TRUE(tilted.Load());
    EXPECT_FALSE(tilted.job->AreFacesParallel(0, 1));
}
