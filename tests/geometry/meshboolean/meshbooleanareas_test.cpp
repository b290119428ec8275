// Areas of a cut face and their triangles, on one floor triangle cut by small hand-made
// second operands, and on polygons made directly in the floor's plane.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

Mesh Triangle(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
{
    Mesh mesh;
    mesh.points = {a, b, c};
    mesh.triangles = {{0, 1, 2}};
    return mesh;
}

Mesh Tetrahedron(const DoublePoint& a, const DoublePoint& b, const DoublePoint& c, const DoublePoint& d)
{
    Mesh mesh;
    mesh.points = {a, b, c, d};
    mesh.triangles = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    return mesh;
}

const Mesh kFloor = Triangle(DoublePoint(0, 0, 0), DoublePoint(10, 0, 0), DoublePoint(0, 10, 0));

// Areas of the floor (face 0) after the crossing search.
std::vector<std::list<int32_t>> FloorAreas(LoadedJob& loaded)
{
    GeometryJobBoolean& job = *loaded.job;
    if (!loaded.Load() || !job.FindFaceCuts() || job.faceCutData.count(0) == 0)
        return {};
    job.SortFaceCutEdges(0);
    if (!job.PrepareFaceAreas(0))
        return {};
    return job.faceCutData.at(0).areas;
}

double Area2D(const GeometryJobBoolean& job, int32_t first)
{
    double sum = 0.0;
    for (int32_t f = first; f < int32_t(job.faces.size()); ++f) {
        const DoublePoint& p = job.vertices[job.faces[size_t(f)].Vertex(0)].position;
        const DoublePoint& q = job.vertices[job.faces[size_t(f)].Vertex(1)].position;
        const DoublePoint& r = job.vertices[job.faces[size_t(f)].Vertex(2)].position;
        sum += 0.5 * Mivo::Math::DoublePointCrossProduct(q - p, r - p).z;
    }
    return sum;
}

} // namespace

TEST(MeshBooleanAreas, CutsSplitTheFloorIntoTheRightAreas)
{
    {
        SCOPED_TRACE("a straight cut from edge to edge");
        LoadedJob loaded(kFloor,
                         Triangle(DoublePoint(3, -2, -1), DoublePoint(3, 12, -1), DoublePoint(3, 5, 6)));
        EXPECT_EQ(FloorAreas(loaded).size(), 2u);
    }
    {
        SCOPED_TRACE("a closed loop inside: the floor with a bridged hole, and the loop itself");
        LoadedJob loaded(kFloor, Tetrahedron(DoublePoint(2, 2, -1), DoublePoint(4, 2, -1),
                                             DoublePoint(3, 4, -1), DoublePoint(3, 2.7, 2)));
        const auto areas = FloorAreas(loaded);
        ASSERT_EQ(areas.size(), 2u);
        // The floor: its corners, and the bridge out to the hole, round it and back; then
        // the island.
        EXPECT_EQ(areas[0].size(), 3u + 5u);
        EXPECT_EQ(areas[1].size(), 3u);
    }
    {
        SCOPED_TRACE("an isolated cut point: one area with a spike");
        LoadedJob loaded(kFloor, Tetrahedron(DoublePoint(2, 2, 1), DoublePoint(4, 2, 1), DoublePoint(3, 4, 1),
                                             DoublePoint(3, 2.5, 0)));
        const auto areas = FloorAreas(loaded);
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0].size(), 5u);
    }
    {
        SCOPED_TRACE("an empty outline fails");
        LoadedJob loaded(kFloor,
                         Triangle(DoublePoint(3, -2, -1), DoublePoint(3, 12, -1), DoublePoint(3, 5, 6)));
        ASSERT_TRUE(loaded.Load());
        loaded.job->faceCutData[0];
        EXPECT_FALSE(loaded.job->PrepareFaceAreas(0));
    }
}

TEST(MeshBooleanAreas, EarsAreCutInTheFacePlaneKeepingTheLoopOrder)
{
    LoadedJob loaded(kFloor,
                     Triangle(DoublePoint(50, 50, 50), DoublePoint(51, 50, 50), DoublePoint(50, 51, 50)));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    const Mivo::Math::DoublePlane plane = job.FaceAreaPlane(0);
    auto add = [&job](double x, double y) { return job.AddVertex(DoublePoint(x, y, 0)); };

    // A convex pentagon gives three triangles, all turning the loop's way.
    const std::list<int32_t> pentagon{add(1, 1), add(3, 1), add(4, 2), add(2, 4), add(1, 3)};
    int32_t first = int32_t(job.faces.size());
    ASSERT_TRUE(job.Triangulate2D(pentagon, 0, plane));
    EXPECT_EQ(int32_t(job.faces.size()) - first, 3);
    EXPECT_NEAR(Area2D(job, first), 6.0, 1e-12);

    // A dart is cut along the diagonal through its reflex corner.
    const int32_t p0 = add(5, 5), p1 = add(7, 6), p2 = add(9, 5), p3 = add(7, 9);
    first = int32_t(job.faces.size());
    ASSERT_TRUE(job.Triangulate2D({p0, p1, p2, p3}, 0, plane));
    ASSERT_EQ(int32_t(job.faces.size()) - first, 2);
    for (int32_t f = first; f < int32_t(job.faces.size()); ++f) {
        bool hasReflex = false, hasOpposite = false;
        for (int k = 0; k < 3; ++k) {
            hasReflex |= int32_t(job.faces[size_t(f)].Vertex(k)) == p1;
            hasOpposite |= int32_t(job.faces[size_t(f)].Vertex(k)) == p3;
        }
        EXPECT_TRUE(hasReflex && hasOpposite);
    }
    EXPECT_NEAR(Area2D(job, first), 6.0, 1e-12);
    // Every piece names its parent.
    EXPECT_EQ(job.parentFaces.at(first), 0);
}

TEST(MeshBooleanAreas, SharedRunsOfTwoLoopsComeOutOnce)
{
    // X and Y share the run 2-3-4-5 (same direction): it comes out as one loop and both
    // keep only its two ends.
    std::list<int32_t> x{1, 2, 3, 4, 5, 6};
    std::list<int32_t> y{9, 2, 3, 4, 5, 8};
    std::vector<std::list<int32_t>> shared;
    GeometryJobBoolean::ExtractSharedLoops(x, y, shared);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], (std::list<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(x, (std::list<int32_t>{1, 2, 5, 6}));
    EXPECT_EQ(y, (std::list<int32_t>{9, 2, 5, 8}));
}
