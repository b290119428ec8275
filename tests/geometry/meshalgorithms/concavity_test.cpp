/*
 * Checks three parts of a geometry object: the concavity value of each vertex, the search for
 * edges not shared by exactly two faces, and the clearing of per-object data. The concavity tests
 * use folded sheets and a cube, whose expected sign of bending is known in advance. The edge tests
 * compare the object's defect list and also the log texts, caught by a handler that is in place
 * only while its capture object lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometryobject.h"
#include "meshfixtures.h"
#include "utils/log.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// A grid of unit cells over x in [-n, n], y in [0, 2], with height z = fold(x).
template <class Fold> void FoldedGrid(GeometryObject& o, int n, Fold fold)
{
    // Vertices run row by row with x fastest, which Middle relies on. For n = 3 there are 7
    // columns, 21 vertices and 24 triangles, wound anticlockwise seen from +z, so a fold rising to
    // both sides counts as a groove.
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    const int columns = 2 * n + 1;
    for (int y = 0; y <= 2; ++y)
        for (int x = -n; x <= n; ++x)
            v.emplace_back(float(x), float(y), fold(float(x)));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < columns - 1; ++x) {
            const uint32_t a = uint32_t(y * columns + x), b = a + 1, c = a + uint32_t(columns), d = c + 1;
            f.push_back({a, b, d});
            f.push_back({a, d, c});
        }
    SetMesh(o, v, f);
}

// Index of the grid vertex at (x, 1).
uint32_t Middle(int n, int x)
{
    // Skips the row y = 0, then shifts x from [-n, n] to a column: for n = 3, x = 0 gives 7 + 0 +
    // 3 = 10.
    return uint32_t((2 * n + 1) + x + n);
}

// Collects log texts for the length of a scope. Captures must end in reverse order of their
// creation, as locals do, because each one puts back the handler it replaced; the handler holds
// this object's address.
struct LogCapture
{
    LogCapture()
    {
        previous = Mivo::Utils::SetLogHandler([this](const std::string& t) { texts.push_back(t); });
    }
    ~LogCapture() { Mivo::Utils::SetLogHandler(previous); }
    bool Has(const std::string& text) const
    {
        // The whole text has to match, not a part of it.
        for (const std::string& t : texts)
            if (t == text)
                return true;
        return false;
    }
    std::vector<std::string> texts;
    Mivo::Utils::LogHandler previous;
};

} // namespace

TEST(Concavity, FlatRidgeAndGroove)
{
    const int n = 3;
    GeometryObject flat(nullptr, false), ridge(nullptr, false), groove(nullptr, false);
    FoldedGrid(flat, n, [](float) { return 0.0f; });
    FoldedGrid(ridge, n, [](float x) { return -std::fabs(x); });
    FoldedGrid(groove, n, [](float x) { return std::fabs(x); });

    ASSERT_TRUE(flat.ShowConcavity());
    ASSERT_EQ(flat.GetConcavityCount(), flat.GetVertexCount());
    for (uint32_t i = 0; i < flat.GetVertexCount(); ++i) {
        // 0.5 is the value of a flat surface; convex vertices lie below it and concave ones above.
        // The alpha of the vertex colour carries the difference from 0.5.
        EXPECT_DOUBLE_EQ(flat.GetConcavityValues()[i], 0.5);
        EXPECT_FLOAT_EQ(flat.GetVertices()[i].color.alpha, 0.0f);
    }

    ASSERT_TRUE(ridge.ShowConcavity());
    const double top = ridge.GetConcavityValues()[Middle(n, 0)];
    EXPECT_LT(top, 0.5);
    // The difference is negative on the ridge, so alpha is stored below zero and not clamped.
    EXPECT_FLOAT_EQ(ridge.GetVertices()[Middle(n, 0)].color.alpha, float(top - 0.5));
    // Far from the fold the surface is flat again.
    EXPECT_NEAR(ridge.GetConcavityValues()[Middle(n, 3)], 0.5, 0.01);

    ASSERT_TRUE(groove.ShowConcavity());
    const double bottom = groove.GetConcavityValues()[Middle(n, 0)];
    EXPECT_GT(bottom, 0.5);
    EXPECT_LE(bottom, 6.0);
    EXPECT_FLOAT_EQ(groove.GetVertices()[Middle(n, 0)].color.alpha, float(bottom - 0.5));
}

TEST(Concavity, ComputedOnceAndKept)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube, 2.0f);
    ASSERT_TRUE(cube.ShowConcavity());
    // Every corner of a cube is convex.
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_LT(cube.GetConcavityValues()[i], 0.5);
    // The mesh is built again with another size but the same 8 vertices; the second call must
    // succeed and leave the same array in place.
    const double* values = cube.GetConcavityValues();
    MakeCube(cube, 3.0f);
    ASSERT_TRUE(cube.ShowConcavity());
    EXPECT_EQ(cube.GetConcavityValues(), values);
    EXPECT_EQ(cube.GetConcavityCount(), 8u);
}

TEST(MeshEdges, ClosedCubeAndDefects)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    EXPECT_TRUE(cube.CheckMeshEdges(true));
    EXPECT_TRUE(cube.defectiveEdges.empty());

    // Without its last triangle (3, 4, 7) three edges are open, each listed in both orders.
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    CubeData(v, f);
    f.pop_back();
    GeometryObject open(nullptr, false);
    SetMesh(open, v, f);
    open.GetParameters().name = L"open";
    // Installed before the check, as only texts logged from here on are kept.
    LogCapture log;
    EXPECT_FALSE(open.CheckMeshEdges(true));
    ASSERT_EQ(open.defectiveEdges.size(), 6u);
    std::vector<std::pair<uint32_t, uint32_t>> keys;
    for (const auto& e : open.defectiveEdges)
        keys.emplace_back(e.first, e.second);
    // The order matters: entries are sorted by first vertex, then by second.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{3, 4}, {3, 7}, {4, 3},
                                                                 {4, 7}, {7, 3}, {7, 4}};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(log.Has("Bad edges 6"));
    EXPECT_TRUE(log.Has("edge 3 - 4 counter: 1"));
    // The list only grows.
    EXPECT_FALSE(open.CheckMeshEdges(false));
    EXPECT_EQ(open.defectiveEdges.size(), 12u);

    // A fin: three faces on one edge, counted 3 under both orders.
    GeometryObject fin(nullptr, false);
    SetMesh(fin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}}, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
    // The fin's six outer edges are open as well, so a false result alone would not show that the
    // triple edge was found; the texts with counter 3 do.
    LogCapture finLog;
    EXPECT_FALSE(fin.CheckMeshEdges(true));
    EXPECT_TRUE(finLog.Has("edge 0 - 1 counter: 3"));
    EXPECT_TRUE(finLog.Has("edge 1 - 0 counter: 3"));
}

TEST(MeshEdges, ClearingFields)
{
    GeometryObject o(nullptr, false);
    // One entry in each row is set, the second being the last of its row, so a clear that stops
    // early is noticed.
    o.occlusionStatistics[0][3] = 5;
    o.occlusionStatistics[1][8] = 7;
    o.ClearOcclusionStatistics();
    int32_t first[9], second[9];
    o.GetOcclusionStatistics(first, second);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(first[i], 0);
        EXPECT_EQ(second[i], 0);
    }
    o.offsetWeights.reset(new std::vector<Mivo::Geometry::OffsetWeightList>(3));
    o.ClearOffsetWeights();
    EXPECT_FALSE(o.offsetWeights);
}
