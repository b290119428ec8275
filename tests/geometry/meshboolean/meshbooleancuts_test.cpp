// Cut points, outlines and cut edges of the faces the other operand crosses, on small
// hand-made pairs: A is one triangle, B a triangle or a tetrahedron.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include <gtest/gtest.h>

#include <list>

using Mivo::Geometry::FaceCutRecord;
using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

Mesh MeshbooleancutsTriangle(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
{
    Mesh mesh;
    mesh.points = {a, b, c};
    mesh.triangles = {{0, 1, 2}};
    return mesh;
}

Mesh MeshbooleancutsTetrahedron(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c, const DoublePoint& d)
{
    Mesh mesh;
    mesh.points = {a, b, c, d};
    mesh.triangles = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    return mesh;
}

const Mesh kMeshbooleancutsFloor = MeshbooleancutsTriangle(DoublePoint(0, 0, 0), DoublePoint(10, 0, 0), DoublePoint(0, 10, 0));

std::vector<int32_t> Ends(const GeometryJobBoolean& job, int32_t edge)
{
    const auto& e = job.edges[size_t(edge)];
    return {std::min(e.start, e.end), std::max(e.start, e.end)};
}

} // namespace

TEST(MeshBooleanCuts, AnEdgeCrossedTwiceGetsFiveOutlineVerticesInDistanceOrder)
{
    // B stands in the plane y = 0 and crosses A's first edge at x = 3.33 and x = 6.67.
    LoadedJob loaded(kMeshbooleancutsFloor, MeshbooleancutsTriangle(DoublePoint(3, 0, -1), DoublePoint(7, 0, -1), DoublePoint(5, 0, 5)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    ASSERT_TRUE(job.FindFaceCuts());
    ASSERT_EQ(job.faceCutData.count(0), 1u);
    ASSERT_EQ(job.faceCutData.count(1), 1u);
    const int32_t far = job.edgeEdgeCrossings.at(0).at(4);  // x = 6.67
    const int32_t near = job.edgeEdgeCrossings.at(0).at(5); // x = 3.33
    EXPECT_NEAR(job.vertices[size_t(near)].position.x, 10.0 / 3.0, 1e-9);

    const FaceCutRecord& a = job.faceCutData.at(0);
    EXPECT_EQ(a.outline, (std::list<int32_t>{0, near, far, 1, 2}));
    EXPECT_EQ(a.outlineEdges.size(), 5u);
    // Both points lie on A's own edge: no cut edge across A, nothing isolated.
    EXPECT_TRUE(a.cutEdges.empty());
    EXPECT_TRUE(a.cutVertices.empty());

    // Across B the two points are joined.
    const FaceCutRecord& b = job.faceCutData.at(1);
    ASSERT_EQ(b.cutEdges.size(), 1u);
    EXPECT_EQ(Ends(job, b.cutEdges[0]), (std::vector<int32_t>{std::min(near, far), std::max(near, far)}));
    EXPECT_EQ(b.outline.size(), 5u);
    // Both ends are on B's outline: the edge becomes an outline link.
    job.SortFaceCutEdges(1);
    const FaceCutRecord& sorted = job.faceCutData.at(1);
    EXPECT_TRUE(sorted.cutEdges.empty());
    EXPECT_EQ(sorted.outlineLinks.at(near), (std::set<int32_t>{far}));
    EXPECT_EQ(sorted.outlineLinks.at(far), (std::set<int32_t>{near}));
}

TEST(MeshBooleanCuts, AFaceTouchedInsideKeepsItsCornersAndOneIsolatedPoint)
{
    // The apex of B touches A at (2, 2, 0) from above.
    LoadedJob loaded(kMeshbooleancutsFloor, MeshbooleancutsTetrahedron(DoublePoint(1, 1, 5), DoublePoint(4, 1, 5), DoublePoint(1, 4, 5),
                                         DoublePoint(2, 2, 0)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    ASSERT_TRUE(job.FindFaceCuts());
    const int32_t apex = 6;
    ASSERT_EQ(job.faceVertexCrossings.at(0).at(apex), apex);
    ASSERT_EQ(job.faceCutData.size(), 1u);
    const FaceCutRecord& a = job.faceCutData.at(0);
    EXPECT_EQ(a.outline, (std::list<int32_t>{0, 1, 2}));
    EXPECT_EQ(a.cutVertices, (std::vector<int32_t>{apex}));
    EXPECT_TRUE(a.cutEdges.empty());
}

TEST(MeshBooleanCuts, PointsPiercingOneFaceAreJoinedByACutEdge)
{
    // B stands in the plane y = 3 and pierces A's inside twice.
    LoadedJob loaded(kMeshbooleancutsFloor, MeshbooleancutsTriangle(DoublePoint(2, 3, -1), DoublePoint(6, 3, -1), DoublePoint(4, 3, 5)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    ASSERT_TRUE(job.FindFaceCuts());
    ASSERT_EQ(job.faceEdgeCrossings.at(0).size(), 2u);
    const int32_t p = job.faceEdgeCrossings.at(0).at(4);
    const int32_t q = job.faceEdgeCrossings.at(0).at(5);
    FaceCutRecord& a = job.faceCutData.at(0);
    EXPECT_EQ(a.outline, (std::list<int32_t>{0, 1, 2}));
    ASSERT_EQ(a.cutEdges.size(), 1u);
    EXPECT_EQ(Ends(job, a.cutEdges[0]), (std::vector<int32_t>{std::min(p, q), std::max(p, q)}));
    EXPECT_TRUE(a.cutVertices.empty());
    // Neither end lies on A's outline: the edge stays a cut edge.
    job.SortFaceCutEdges(0);
    EXPECT_EQ(job.faceCutData.at(0).cutEdges.size(), 1u);
    EXPECT_TRUE(job.faceCutData.at(0).outlineLinks.empty());
}

TEST(MeshBooleanCuts, ACornerOnAVertexOfTheOtherIsReplacedByTheVertexForBoth)
{
    // B's apex lies within epsilon of A's first corner, from below.
    const double e = 0.3 * 1.1920928955078125e-7;
    LoadedJob loaded(kMeshbooleancutsFloor, MeshbooleancutsTetrahedron(DoublePoint(-1, -1, -5), DoublePoint(1, -2, -5),
                                         DoublePoint(-2, 1, -5), DoublePoint(e, 0, 0)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    ASSERT_TRUE(job.FindFaceCuts());
    const int32_t apex = 6;
    EXPECT_EQ(job.vertexVertexCrossings.at(apex).at(0), 0);
    // Each side face of B at the apex has a record whose outline starts at A's corner.
    int withRecord = 0;
    for (int32_t f = 2; f <= 4; ++f) {
        const auto it = job.faceCutData.find(f);
        if (it == job.faceCutData.end())
            continue;
        ++withRecord;
        const std::list<int32_t>& outline = it->second.outline;
        EXPECT_EQ(outline.size(), 3u);
        EXPECT_NE(std::find(outline.begin(), outline.end(), 0), outline.end()) << f;
        EXPECT_EQ(std::find(outline.begin(), outline.end(), apex), outline.end()) << f;
    }
    EXPECT_EQ(withRecord, 3);
    EXPECT_EQ(job.faceCutData.count(1), 0u); // the base is not cut
}
