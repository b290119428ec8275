// Closed loops from loose edges, clean vertex loops and the corner measure of the boolean.
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryjob/triangulationnode.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Geometry::TriangulationNode;
using Mivo::Math::DoublePoint;

namespace {

// The indices come back in the order of the given pairs. AddEdge hands back the index of a pair
// already joined, in either order, so the open chain 1-2, 2-3 further down reuses two of the
// triangle's edges.
std::vector<int32_t> AddEdges(GeometryJobBoolean& job, const std::vector<std::pair<int32_t, int32_t>>& ends)
{
    std::vector<int32_t> out;
    for (const auto& e : ends)
        out.push_back(job.AddEdge(e.first, e.second));
    return out;
}

} // namespace

TEST(MeshBooleanPolygons, ConnectsEdgesIntoClosedLoops)
{
    GeometryJobBoolean job(nullptr, 1e-7);
    // The edges are given out of walking order: from 1-2 the walk must skip 3-1, take 2-3 and then
    // close through 3-1, which gives 1, 2, 3. The input vector ends up empty.
    std::vector<int32_t> triangle = AddEdges(job, {{1, 2}, {3, 1}, {2, 3}});
    std::vector<std::list<int32_t>> loops;
    EXPECT_TRUE(job.ConnectInsideEdgesIntoLists(triangle, loops));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0], (std::list<int32_t>{1, 2, 3}));
    EXPECT_TRUE(triangle.empty());

    // Two loops, the second one edge back and forth.
    std::vector<int32_t> two = AddEdges(job, {{5, 6}, {6, 7}, {7, 8}, {8, 5}});
    two.push_back(job.AddEdge(10, 11));
    // AddEdge would return the index of 10-11 for the reversed pair, so the twin goes straight
    // into the array. With three triangle edges, four of the square and 10-11 at index 7, it gets
    // index 8.
    job.edges.push_back({11, 10, 0}); // the same ends again, as a second edge
    two.push_back(int32_t(job.edges.size()) - 1);
    loops.clear();
    EXPECT_TRUE(job.ConnectInsideEdgesIntoLists(two, loops));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0], (std::list<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(loops[1], (std::list<int32_t>{10, 11}));

    // An open chain: the search from vertex 3 finds nothing; nothing is handed out.
    std::vector<int32_t> open = AddEdges(job, {{1, 2}, {2, 3}});
    loops.clear();
    EXPECT_FALSE(job.ConnectInsideEdgesIntoLists(open, loops));
    EXPECT_TRUE(loops.empty());

    std::vector<int32_t> none;
    // With no edges there is nothing left unclosed, so an empty input counts as success.
    EXPECT_TRUE(job.ConnectInsideEdgesIntoLists(none, loops));
}

TEST(MeshBooleanPolygons, CleansRepeatsAndSpikesFromLoops)
{
    const struct
    {
        // The lists are read as closed rings. In 1, 2, 1, 3, 4 the walk out to 2 and back drops
        // out and the two 1s become one, leaving 1, 3, 4. What shrinks below three vertices, such
        // as 1, 2, 1, must come back empty.
        std::list<int32_t> in, out;
    } cases[] = {
        {{4, 4, 5, 6}, {4, 5, 6}},
        {{1, 2, 1, 3, 4}, {1, 3, 4}},
        {{1, 2, 1}, {}},
        {{1, 2}, {}},
        {{7, 8, 9}, {7, 8, 9}},
        {{1, 2, 3, 2, 4}, {1, 2, 4}},
        {{1, 2, 3, 3, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::string text;
        for (int32_t v : c.in)
            text += std::to_string(v) + " ";
        EXPECT_EQ(GeometryJobBoolean::CleanVertexLoop(c.in), c.out) << text;
    }
}

TEST(MeshBooleanPolygons, CornerMeasureAndRanking)
{
    // Seen against +z, (0,1) to the origin to (1,0) turns left and is convex; swapping the two
    // neighbours turns the same corner right and makes it reflex.
    Mivo::Math::DoublePlane plane;
    plane.SetDoublePlaneFromPointAndNormal(DoublePoint(0, 0, 0), DoublePoint(0, 0, 1));

    // A right-angled corner at the origin; its neighbours are bent or straight.
    auto measure = [&](bool straightNeighbours, bool reflex) {
        TriangulationNode corner, before, after, farBefore, farAfter;
        corner.position = DoublePoint(0, 0, 0);
        before.position = reflex ? DoublePoint(1, 0, 0) : DoublePoint(0, 1, 0);
        after.position = reflex ? DoublePoint(0, 1, 0) : DoublePoint(1, 0, 0);
        // Doubling puts the far point on the line through the corner and its neighbour, as (0,2),
        // (0,1), (0,0), so the loop does not turn at that neighbour. The point (-1,-1) makes it
        // turn.
        farBefore.position = straightNeighbours ? before.position * 2.0 : DoublePoint(-1, -1, 0);
        farAfter.position = straightNeighbours ? after.position * 2.0 : DoublePoint(-1, -1, 0);
        // The measure depends on the neighbours' own corners too, so the links must reach two
        // nodes out on both sides.
        corner.previous = &before;
        corner.next = &after;
        before.previous = &farBefore;
        before.next = &corner;
        after.previous = &corner;
        after.next = &farAfter;
        GeometryJobBoolean::ComputeNodeAngle(corner, plane);
        return corner.angle;
    };
    EXPECT_NEAR(measure(false, false), 0.0, 1e-12);
    EXPECT_NEAR(measure(true, false), 4.0, 1e-12);
    EXPECT_NEAR(measure(false, true), -2.0, 1e-12);
    // A reflex corner is never lifted by its neighbours.
    EXPECT_NEAR(measure(true, true), -2.0, 1e-12);

    // Coinciding neighbour: the zero vector stays zero, a = 0.
    TriangulationNode corner, same, other;
    corner.position = same.position = DoublePoint(0, 0, 0);
    other.position = DoublePoint(1, 0, 0);
    // The three nodes form a closed ring, so a step outwards from either neighbour still lands on
    // a node.
    corner.previous = &same;
    corner.next = &other;
    same.previous = &other;
    same.next = &corner;
    other.previous = &corner;
    other.next = &same;
    GeometryJobBoolean::ComputeNodeAngle(corner, plane);
    EXPECT_TRUE(std::isfinite(corner.angle));

    // Larger first; equal measures keep their order.
    TriangulationNode n[5];
    const double angles[5] = {0.5, 2.0, 0.5, -1.0, 2.0};
    std::list<TriangulationNode*> ranked;
    for (int i = 0; i < 5; ++i) {
        n[i].angle = angles[i];
        // The vertex number records the input position, so the ranked list shows ties directly:
        // 2.0 stood at 1 and 4, 0.5 at 0 and 2, and both pairs must come out in that order.
        n[i].vertex = i;
        ranked.push_back(&n[i]);
    }
    GeometryJobBoolean::SortNodesByAngle(ranked);
    std::vector<int32_t> order;
    for (const TriangulationNode* node : ranked)
        order.push_back(node->vertex);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 4, 0, 2, 3}));
}
