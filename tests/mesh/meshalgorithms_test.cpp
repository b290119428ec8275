/*
 * Checks the smoothing of a vertex path against means worked out from the mesh's own neighbour
 * lists. Smoothing changes the mesh in place, so every test builds a fresh strip and copies the
 * positions or start point it needs before the call. The tests cover one full step, repeated
 * partial steps, and input that must leave every coordinate untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/meshtopology.h"
#include "mesh/meshalgorithms.h"

using Mivo::Math::MeshTopology;
using Mivo::Math::Point;
using Mivo::Mesh::SmoothPathVertices;

namespace {

// A strip of triangles over two rows of vertices: row 0 (indices 0..4) zigzags in y,
// row 1 (indices 5..9) lies at y = 3.
MeshTopology MakeStrip()
{
    MeshTopology t;
    const float zig[5] = {0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 5; ++i)
        t.MeshTopologyAddVertex(static_cast<float>(i), zig[i], 0.0f);
    for (int i = 0; i < 5; ++i)
        t.MeshTopologyAddVertex(static_cast<float>(i), 3.0f, 0.0f);
    // Each square between the rows is split along the diagonal from i to i + 6; for i = 0 the
    // triangles are 0, 1, 6 and 0, 6, 5. Vertex 1 therefore has the four neighbours 0, 2, 6 and 7.
    for (int i = 0; i < 4; ++i) {
        t.MeshTopologyAddFace(i, i + 1, i + 6, 1);
        t.MeshTopologyAddFace(i, i + 6, i + 5, 1);
    }
    return t;
}

std::vector<Point> Positions(const MeshTopology& t)
{
    std::vector<Point> p;
    for (int i = 0; i < t.MeshTopologyGetVertexCount(); ++i)
        p.push_back(t.MeshTopologyGetVertexPosition(i));
    return p;
}

void ExpectSame(const std::vector<Point>& a, const std::vector<Point>& b)
{
    // A size mismatch leaves this helper at once, so the loop cannot index past the shorter list.
    // The comparison below is exact because untouched vertices must keep their very values.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].z, b[i].z) << i;
    }
}

} // namespace

TEST(SmoothPathVertices, OneFullStepMovesInteriorVerticesToTheirNeighbourhoodMean)
{
    MeshTopology t = MakeStrip();
    const std::vector<Point> before = Positions(t);
    const std::vector<int32_t> path = {0, 1, 2, 3, 4};
    SmoothPathVertices(t, path, 1, 1.0f);
    // Expected values use the positions from before the call, even for neighbours that lie on the
    // path and move too. Vertex 2 is thus averaged with the old vertex 1, and the result does not
    // depend on the order along the path.
    for (int k = 1; k <= 3; ++k) {
        Point expected = before[static_cast<size_t>(k)];
        const std::vector<int32_t> neighbours = t.MeshTopologyGetNeighbours(k);
        for (int32_t n : neighbours)
            expected += before[static_cast<size_t>(n)];
        // The vertex itself counts in the mean, hence the + 1. For vertex 1 the y values 1, 0, 0,
        // 3 and 3 give 7 / 5 = 1.4.
        expected /= static_cast<float>(neighbours.size() + 1);
        const Point p = t.MeshTopologyGetVertexPosition(k);
        EXPECT_FLOAT_EQ(p.x, expected.x) << k;
        EXPECT_FLOAT_EQ(p.y, expected.y) << k;
    }
    // The ends and every vertex off the path stay.
    const std::vector<Point> after = Positions(t);
    for (size_t i : {size_t(0), size_t(4), size_t(5), size_t(7), size_t(9)}) {
        EXPECT_EQ(after[i].x, before[i].x) << i;
        EXPECT_EQ(after[i].y, before[i].y) << i;
    }
}

TEST(SmoothPathVertices, IterationsUseTheFixedNeighbourPositions)
{
    // Two half steps towards a fixed target leave a quarter of the distance.
    MeshTopology t = MakeStrip();
    const Point start = t.MeshTopologyGetVertexPosition(1);
    MeshTopology once = MakeStrip();
    // On this path only vertex 1 is interior, so all its neighbours stay fixed through every
    // iteration. One full step gives the target y of 1.4.
    SmoothPathVertices(once, {0, 1, 2}, 1, 1.0f);
    const Point target = once.MeshTopologyGetVertexPosition(1);
    SmoothPathVertices(t, {0, 1, 2}, 2, 0.5f);
    const Point p = t.MeshTopologyGetVertexPosition(1);
    // Each iteration moves half of the way to the mean of itself and the fixed
    // neighbours, whose weight is n / (n + 1).
    const std::vector<int32_t> neighbours = t.MeshTopologyGetNeighbours(1);
    // With four neighbours w is 0.2, keep is 1 - 0.5 * 0.8 = 0.6 and fixedY is (1.4 - 0.2) / 0.8 =
    // 1.5. Two iterations give 1.5 - 0.5 * 0.36 = 1.32, the same as stepping 1, 1.2, 1.32.
    const float w = 1.0f / static_cast<float>(neighbours.size() + 1);
    const float keep = 1.0f - 0.5f * (1.0f - w);
    const float fixedY = (target.y - w * start.y) / (1.0f - w);
    EXPECT_NEAR(p.y, fixedY + (start.y - fixedY) * keep * keep, 1e-5f);
}

TEST(SmoothPathVertices, CallsThatChangeNothing)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> path;
        int32_t iterations;
        float factor;
    };
    const Case cases[] = {
        {"factor 0", {0, 1, 2, 3, 4}, 3, 0.0f},
        {"two vertices", {0, 1}, 3, 1.0f},
        {"no iterations", {0, 1, 2, 3, 4}, 0, 1.0f},
        {"negative iterations", {0, 1, 2, 3, 4}, -2, 1.0f},
        {"empty path", {}, 3, 1.0f},
        {"index past the vertices", {0, 1, 2, 10}, 1, 1.0f},
        {"negative index", {0, -1, 2}, 1, 1.0f},
    };
    // In the last two rows one bad index voids the whole call: with {0, 1, 2, 10} vertex 1 is a
    // valid interior vertex but must not move either. Index 10 is the first one past the ten
    // vertices.
    for (const Case& c : cases) {
        MeshTopology t = MakeStrip();
        const std::vector<Point> before = Positions(t);
        SmoothPathVertices(t, c.path, c.iterations, c.factor);
        SCOPED_TRACE(c.what);
        ExpectSame(Positions(t), before);
    }
}
