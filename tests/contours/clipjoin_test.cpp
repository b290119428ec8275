// Where the cut of one contour edge joins the cut lines of its neighbours when its clip plane
// crosses a neighbour's line more than once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "contours/clippath.h"

using Mivo::Contours::BorderEdge;
using Mivo::Contours::ClipPath;
using Mivo::Contours::WorkFace;
using Mivo::Contours::WorkVertex;
using Mivo::Math::DoublePoint;

namespace {

// A flat grid of unit cells over x and y from -5 to 5 in z = 0, two faces per cell.
struct FlatGrid
{
    static constexpr int kCells = 10;
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;

    FlatGrid()
    {
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i) {
                WorkVertex v;
                v.position = DoublePoint(i - kCells / 2, j - kCells / 2, 0.0);
                vertices.push_back(v);
            }
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                faces.push_back(Face(Id(i, j), Id(i + 1, j), Id(i + 1, j + 1)));
                faces.push_back(Face(Id(i, j), Id(i + 1, j + 1), Id(i, j + 1)));
            }
    }
    static WorkFace Face(uint32_t a, uint32_t b, uint32_t c)
    {
        WorkFace f;
        f.a = a;
        f.b = b;
        f.c = c;
        return f;
    }
    static uint32_t Id(int i, int j) { return uint32_t(j * (kCells + 1) + i); }
    // The vertex at grid position (x, y).
    static int32_t At(int x, int y) { return int32_t(Id(x + kCells / 2, y + kCells / 2)); }
    // The lower-right (0) or upper-left (1) face of the cell whose lower-left corner is (x, y).
    static int32_t CellFace(int x, int y, int half)
    {
        return int32_t(((y + kCells / 2) * kCells + (x + kCells / 2)) * 2 + half);
    }
};

BorderEdge Edge(int32_t from, int32_t to)
{
    BorderEdge e;
    e.first = from;
    e.second = to;
    return e;
}

} // namespace

TEST(ClipJoin, TheNeighbourLineIsJoinedAtTheCrossingNearestTheSharedPoint)
{
    // The edge runs along y = 0.5 from (0, 0.5) to (2, 0.5) with the clip plane y = 0.5. A
    // neighbour's cut line crosses that plane twice: at the shared contour point and once
    // more a little away, through a face listed before the faces at the point (a contour
    // running nearly in the clip planes gives such lines). The join belongs at the shared
    // point; a join at the other crossing cut the neighbour's line short of its own stretch,
    // and the edge beyond it then found no line to join.
    struct Case
    {
        const char* name;
        bool previous;                 // the line is the previous path's, else the next path's
        std::vector<BorderEdge> chain; // the neighbour's cut line, over mesh edges
        int32_t firstFace;             // the face crossing the far edge, listed first
        DoublePoint shared;            // the shared contour point
        size_t keptEdges;              // neighbour's edges left once the join is made
    };
    using G = FlatGrid;
    const std::vector<Case> cases{
        {"previous path",
         true,
         {Edge(G::At(-1, 1), G::At(-1, 0)), Edge(G::At(-1, 0), G::At(0, 0)), Edge(G::At(0, 0), G::At(0, 1))},
         G::CellFace(-1, 0, 1),
         DoublePoint(0, 0.5, 0),
         3},
        {"next path",
         false,
         {Edge(G::At(2, 0), G::At(2, 1)), Edge(G::At(2, 1), G::At(3, 1)), Edge(G::At(3, 1), G::At(3, 0))},
         G::CellFace(2, 0, 0),
         DoublePoint(2, 0.5, 0),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatGrid grid;
        // The current path and the next in a ring of eight, the previous last: a split in one
        // neighbour's line also looks a few paths further along the ring.
        std::vector<ClipPath> paths(8);
        ClipPath& path = paths[0];
        path.m_ptStart = DoublePoint(0, 0.5, 0);
        path.m_ptEnd = DoublePoint(2, 0.5, 0);
        path.m_ptClipDirection = DoublePoint(0, 0, 1);
        path.SetClipPlane(false);
        path.m_plStart.SetDoublePlaneFromPointAndNormal(path.m_ptStart, DoublePoint(1, 0, 0));
        path.m_plEnd.SetDoublePlaneFromPointAndNormal(path.m_ptEnd, DoublePoint(1, 0, 0));
        for (size_t i = 0; i < paths.size(); ++i) {
            paths[i].m_nPrev = int32_t((i + paths.size() - 1) % paths.size());
            paths[i].m_nNext = int32_t((i + 1) % paths.size());
        }
        ClipPath& neighbour = paths[c.previous ? paths.size() - 1 : 1];
        neighbour.m_vEdgeChain = c.chain;

        // The candidates: the faces of the row the plane crosses, the far crossing first.
        std::vector<int32_t> region{c.firstFace};
        for (int x = -3; x < 5; ++x)
            for (int half = 0; half < 2; ++half)
                if (G::CellFace(x, 0, half) != c.firstFace)
                    region.push_back(G::CellFace(x, 0, half));
        path.m_lstCandidateFaces.assign(region.begin(), region.end());

        ASSERT_TRUE(path.TestClip(grid.faces, grid.vertices, paths));
        ASSERT_TRUE(path.CheckingContinuousContour(grid.faces, grid.vertices, region, paths));
        path.CutFaces(grid.faces, grid.vertices, region, paths);

        const int32_t join = c.previous ? path.m_nPrevJoinVertex : path.m_nNextJoinVertex;
        ASSERT_GE(join, 0);
        EXPECT_EQ(c.previous ? neighbour.m_nNextJoinVertex : neighbour.m_nPrevJoinVertex, join);
        const DoublePoint at = grid.vertices[size_t(join)].position;
        EXPECT_NEAR(at.x, c.shared.x, 1e-9);
        EXPECT_NEAR(at.y, c.shared.y, 1e-9);
        // The neighbour's line keeps all of its own stretch up to the join, and the two lines
        // meet there.
        ASSERT_EQ(neighbour.m_vEdgeChain.size(), c.keptEdges);
        if (c.previous) {
            EXPECT_EQ(neighbour.m_vEdgeChain.front().first, c.chain.front().first);
            EXPECT_EQ(neighbour.m_vEdgeChain.back().second, join);
            EXPECT_EQ(path.m_vEdgeChain.front().first, join);
        } else {
            EXPECT_EQ(neighbour.m_vEdgeChain.front().first, join);
            EXPECT_EQ(neighbour.m_vEdgeChain.back().second, c.chain.back().second);
            EXPECT_EQ(path.m_vEdgeChain.back().second, join);
        }
    }
}
