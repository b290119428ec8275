/*
 * Checks the tree of cells a GeometryObject builds over its vertices and faces, plus the collision
 * test and the face queries that walk it. Most tests generate a mesh, load it with SetGridMesh,
 * build the grid and compare the outcome with a slower independent answer: a cell-by-cell rebuild,
 * a comparison of all face pairs, or a scan over all faces. Trees are flattened into Snapshots, so
 * equality covers corners, list order and nesting. The object caches its grid behind a valid flag,
 * so positions and bound box must be set before the build, and a later edit shows only once a
 * refresh or bound box update clears that flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/boundbox.h"
#include "math/matrix.h"

#include "geometry/scenefiles.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QTemporaryDir>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::BoundBox;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

using FaceList = std::vector<std::vector<uint32_t>>;

// Copies points and faces unchecked, so a test can plant a vertex index past the end; each face
// needs at least three entries. A failed ASSERT leaves only this helper, and the calling test
// carries on with the object as it is.
void SetGridMesh(GeometryObject& o, const std::vector<Point>& points, const FaceList& faces)
{
    ASSERT_TRUE(o.CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(o.CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        o.GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        o.GetFaces()[i].a = faces[i][0];
        o.GetFaces()[i].b = faces[i][1];
        o.GetFaces()[i].c = faces[i][2];
        o.GetFaces()[i].flags = 1;
    }
    // Has to come after the positions are written, because both the production grid and
    // ReferenceGrid take their extent from this box.
    o.UpdateBoundBox();
}

// A closed box surface between lo and hi, each side split into n x n squares.
void MakeBox(GeometryObject& o, Point lo, Point hi, int n)
{
    std::vector<Point> points;
    FaceList faces;
    // Appends one side as (n + 1) x (n + 1) points and 2 * n * n triangles. The sides share no
    // vertices, so positions along the box edges occur more than once, and base shifts the indices
    // to this side's own points.
    auto side = [&](Point origin, Point du, Point dv) {
        const uint32_t base = uint32_t(points.size());
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                points.push_back(origin + du * (float(i) / n) + dv * (float(j) / n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                // Here i steps along du and j along dv, so a + n + 1 is the next point along du.
                // With n = 2, i = 1, j = 0 and base 0, a is 3 and b is 6, giving the triangles (3,
                // 6, 7) and (3, 7, 4).
                const uint32_t a = base + uint32_t(i * (n + 1) + j);
                const uint32_t b = a + uint32_t(n + 1);
                faces.push_back({a, b, b + 1});
                faces.push_back({a, b + 1, a + 1});
            }
    };
    const Point d = hi - lo;
    // Opposite sides swap the roles of du and dv, which keeps the winding consistent: du x dv
    // points into the box on all six.
    side(lo, Point(d.x, 0, 0), Point(0, d.y, 0));
    side(Point(lo.x, lo.y, hi.z), Point(0, d.y, 0), Point(d.x, 0, 0));
    side(lo, Point(0, 0, d.z), Point(d.x, 0, 0));
    side(Point(lo.x, hi.y, lo.z), Point(d.x, 0, 0), Point(0, 0, d.z));
    side(lo, Point(0, d.y, 0), Point(0, 0, d.z));
    side(Point(hi.x, lo.y, lo.z), Point(0, 0, d.z), Point(0, d.y, 0));
    SetGridMesh(o, points, faces);
}

// A wavy height field over [0, size] x [0, size]: a jaw-like open surface.
void MakeTerrain(GeometryObject& o, int n, float size, float height)
{
    // Unlike the box sides, neighbouring squares share their corners here: (n + 1) * (n + 1)
    // vertices and 2 * n * n faces. With n = 260 that is 68121 vertices and 135200 faces.
    std::vector<Point> points;
    FaceList faces;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = size * float(i) / float(n);
            const float y = size * float(j) / float(n);
            points.push_back(Point(x, y, height * std::sin(x * 0.3f) * std::cos(y * 0.2f)));
        }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const uint32_t a = uint32_t(i * (n + 1) + j);
            const uint32_t b = a + uint32_t(n + 1);
            faces.push_back({a, b, b + 1});
            faces.push_back({a, b + 1, a + 1});
        }
    SetGridMesh(o, points, faces);
}

// Visits parents before their children and never the box passed in, so callers that also want the
// root's lists must read them separately. Passing the root with depth 0 reports level-1 cells as
// depth 1.
void ForEachCell(const BoundBox& box, int depth, const std::function<void(const BoundBox&, int)>& visit)
{
    for (const BoundBox& child : box.children) {
        visit(child, depth + 1);
        ForEachCell(child, depth + 1, visit);
    }
}

// The tree as a comparable value: corners, list contents and the shape, depth first.
struct Snapshot
{
    std::vector<float> corners;
    std::vector<int32_t> items;
    // Floats are compared exactly, without tolerance: two builds match only if they round every
    // cell face the same way.
    bool operator==(const Snapshot& o) const { return corners == o.corners && items == o.items; }
};

// Flattens a cell and then its children. A leaf with vertices 4 and 7 and no faces adds 0, -1, 4,
// 7, -2, -3 to items. The negative markers cannot clash with indices and keep vertices {4}, faces
// {7} distinct from vertices {4, 7}.
void TakeSnapshot(const BoundBox& box, Snapshot& s)
{
    for (float v : {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z})
        s.corners.push_back(v);
    // The child count fixes the nesting; without it, a child and a following sibling would look
    // alike in the flat list.
    s.items.push_back(int32_t(box.children.size()));
    s.items.push_back(-1);
    s.items.insert(s.items.end(), box.vertexIndices.begin(), box.vertexIndices.end());
    s.items.push_back(-2);
    s.items.insert(s.items.end(), box.faceIndices.begin(), box.faceIndices.end());
    s.items.push_back(-3);
    for (const BoundBox& child : box.children)
        TakeSnapshot(child, s);
}

Snapshot TakeSnapshot(const BoundBox& box)
{
    Snapshot s;
    TakeSnapshot(box, s);
    return s;
}

// The grid built the plain way: every cell created in turn, filled by scanning what its
// parent still holds, and dropped again when it stayed empty. The production build only
// tests the cells an item can reach; both must give the same tree.
class ReferenceGrid
{
public:
    // Keeps only a reference, so the object must outlive this helper, and its bound box must be
    // current before Build is called.
    explicit ReferenceGrid(const GeometryObject& o) : object(o) {}

    // The root starts with every vertex and face and hands them down. Level 1 uses a cell length
    // of 40, crowded cells are split with 20, and Refine goes on with 10, 5 and 2.5, so the
    // deepest possible cell is at level 5.
    BoundBox Build()
    {
        const BoundBox extent = object.GetBoundBox();
        BoundBox root(extent.min, extent.max, 0);
        for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
            root.vertexIndices.push_back(int32_t(i));
        for (uint32_t i = 0; i < object.GetFaceCount(); ++i)
            root.faceIndices.push_back(int32_t(i));
        // The cells cover the bound box plus 0.001 on each side: the origin moves down by 0.001
        // and the extent grows by 0.002. An object 10 long gives 10.002 / 4 = 2.5005 per cell. The
        // root's own corners stay unpadded, so the last cells must not be clipped to them, hence
        // the false.
        const Point s = (root.max - root.min) + Point(0.002f, 0.002f, 0.002f);
        Split(root, root.min - Point(0.001f, 0.001f, 0.001f), s, 40.0f, false);
        for (BoundBox& cell : root.children) {
            if (!Crowded(cell))
                continue;
            Split(cell, cell.min, cell.max - cell.min, 20.0f, true);
            for (BoundBox& child : cell.children)
                Refine(child, 10.0f, 3);
        }
        return root;
    }

private:
    // Both lists must reach 50; a cell with 49 vertices and hundreds of faces stays whole. It has
    // to be asked before Split, which moves the cell's vertices into its children.
    static bool Crowded(const BoundBox& b)
    {
        return b.vertexIndices.size() >= 50 && b.faceIndices.size() >= 50;
    }

    // Cells per axis: enough to keep each shorter than length, but at least 4. With length 40, an
    // extent of 10.002 gives 1 and is raised to 4, 100.002 gives 3 and is raised to 4, and 200.002
    // gives 6.
    static int Count(float e, float length)
    {
        const int n = 1 + int(e / length);
        return n < 4 ? 4 : n;
    }

    // Splits a crowded cell and recurses with half the length until depth runs out. Cells arriving
    // here are already shorter than 10, so the minimum in Count decides and each split tries 4 x 4
    // x 4 cells.
    void Refine(BoundBox& cell, float length, int depth)
    {
        if (depth == 0 || !Crowded(cell))
            return;
        Split(cell, cell.min, cell.max - cell.min, length, true);
        for (BoundBox& child : cell.children)
            Refine(child, length / 2, depth - 1);
    }

    // Tries the cells with x outermost and z innermost. The order is part of the result: it fixes
    // the order of the children, and a vertex on a face shared by two cells goes to whichever is
    // tried first.
    void Split(BoundBox& parent, Point origin, Point extent, float length, bool endOnParent)
    {
        const int n[3] = {Count(extent.x, length), Count(extent.y, length), Count(extent.z, length)};
        const Point size(extent.x / float(n[0]), extent.y / float(n[1]), extent.z / float(n[2]));
        auto lower = [&](int k, float o, float c) { return o + float(k) * c; };
        // The end of cell k is computed by the same expression as the start of cell k + 1, so
        // neighbours share a face without a gap. With endOnParent the last cell takes the parent's
        // own max, because origin plus count times size may round to just below it and lose a
        // point lying there.
        auto upper = [&](int k, int count, float o, float c, float parentMax) {
            return endOnParent && k + 1 == count ? parentMax : o + float(k + 1) * c;
        };
        for (int kx = 0; kx < n[0]; ++kx)
            for (int ky = 0; ky < n[1]; ++ky)
                for (int kz = 0; kz < n[2]; ++kz) {
                    BoundBox cell(Point(lower(kx, origin.x, size.x), lower(ky, origin.y, size.y),
                                        lower(kz, origin.z, size.z)),
                                  Point(upper(kx, n[0], origin.x, size.x, parent.max.x),
                                        upper(ky, n[1], origin.y, size.y, parent.max.y),
                                        upper(kz, n[2], origin.z, size.z, parent.max.z)),
                                  0);
                    // Fill takes items out of the parent, so each cell sees only what earlier
                    // cells left behind. It must run before the cell is copied into children.
                    Fill(parent, cell);
                    if (!cell.vertexIndices.empty() || !cell.faceIndices.empty())
                        parent.children.push_back(cell);
                }
    }

    // A vertex moves to the first cell that contains it. A face leaves the parent only when one
    // cell contains all three corners; otherwise it is listed in each cell it reaches and stays
    // with the parent too. The lists are filtered in order, so they remain ascending. Face corners
    // are used as indices unchecked, so the mesh must have valid ones.
    void Fill(BoundBox& parent, BoundBox& cell)
    {
        const auto* v = object.GetVertices();
        const auto* f = object.GetFaces();
        BoundBox::IndexList kept;
        for (int32_t index : parent.vertexIndices) {
            if (cell.BoundBoxContainsPoint(v[index].position))
                cell.vertexIndices.push_back(index);
            else
                kept.push_back(index);
        }
        parent.vertexIndices.swap(kept);
        // After the swap, kept holds the parent's old vertex list, which must go before faces are
        // collected in it.
        kept.clear();
        for (int32_t index : parent.faceIndices) {
            const Point& a = v[f[index].a].position;
            const Point& b = v[f[index].b].position;
            const Point& c = v[f[index].c].position;
            const int inside = int(cell.BoundBoxContainsPoint(a)) + int(cell.BoundBoxContainsPoint(b)) +
                               int(cell.BoundBoxContainsPoint(c));
            // The face is not put into kept, so no later cell lists it, even one that touches it
            // along a shared boundary.
            if (inside == 3) {
                cell.faceIndices.push_back(index);
                continue;
            }
            // The overlap test decides only when no corner is inside, as for a large triangle
            // passing through a small cell.
            if (inside > 0 || cell.BoundBoxOverlapsTriangle(a, b, c))
                cell.faceIndices.push_back(index);
            // Kept even when the face was just listed above: later cells must still be able to
            // list it, and the parent retains it as a face that fits no single child.
            kept.push_back(index);
        }
        parent.faceIndices.swap(kept);
    }

    const GeometryObject& object;
};

// Gathers the faces of all cells without children. A set is needed because a face crossing several
// leaves is listed in each. The root is not visited, so a tree without cells gives an empty set,
// and a face held only by the root or by a split cell is missing from the result.
std::set<int32_t> LeafFaces(const BoundBox& root)
{
    std::set<int32_t> faces;
    ForEachCell(root, 0, [&](const BoundBox& cell, int) {
        if (cell.children.empty())
            faces.insert(cell.faceIndices.begin(), cell.faceIndices.end());
    });
    return faces;
}

} // namespace

// The expected counts follow from the padded length divided by 40, plus one, with a minimum of 4:
// 10.002 and 100.002 give 4 cells per axis, 200.002 gives 6 and so 216 cells.
TEST(BoundBoxGrid, FirstLevelCellsFollowTheObjectSize)
{
    // One triangle across the whole box touches every cell, so every candidate cell stays.
    struct Case
    {
        float length;
        int cellsPerAxis;
    };
    for (const Case& c : {Case{10.0f, 4}, Case{100.0f, 4}, Case{200.0f, 6}}) {
        SCOPED_TRACE(c.length);
        GeometryObject o(nullptr, false);
        const float l = c.length;
        // These corners make the triangle's own box equal to the whole cube from 0 to l, so an
        // overlap test on boxes finds it in every cell.
        SetGridMesh(o, {{0, 0, 0}, {l, l, 0}, {0, l, l}}, {{0, 1, 2}});
        o.CalculateBoundBoxGrid();
        const BoundBox& root = o.GetBoundBoxGrid();
        ASSERT_EQ(root.children.size(), size_t(c.cellsPerAxis * c.cellsPerAxis * c.cellsPerAxis));
        const BoundBox& first = root.children.front();
        // The padding is part of the cell size: 2.5005 for length 10, 25.0005 for 100 and about
        // 33.3337 for 200.
        const float cell = (l + 0.002f) / float(c.cellsPerAxis);
        EXPECT_NEAR(first.min.x, -0.001f, 1e-6f);
        EXPECT_NEAR(first.max.x - first.min.x, cell, 1e-4f);
        EXPECT_NEAR(first.max.z - first.min.z, cell, 1e-4f);
        EXPECT_NEAR(root.children.back().max.y, l + 0.001f, 1e-4f);
        // The face is in no single cell, so the root keeps it as well.
        EXPECT_EQ(root.faceIndices, BoundBox::IndexList{0});
        for (const BoundBox& child : root.children)
            EXPECT_EQ(child.faceIndices, BoundBox::IndexList{0});
    }
    if (HasFailure())
        return;
    // 10 mm gives cells of 2.5005 mm.
    GeometryObject o(nullptr, false);
    SetGridMesh(o, {{0, 0, 0}, {10, 10, 0}, {0, 10, 10}}, {{0, 1, 2}});
    o.CalculateBoundBoxGrid();
    const BoundBox& first = o.GetBoundBoxGrid().children.front();
    EXPECT_NEAR(first.max.y - first.min.y, 2.5005f, 1e-5f);
}

TEST(BoundBoxGrid, FlatTriangleIsListedInEveryCellItsBoxTouches)
{
    // The triangle lies in z = 0; a lone vertex at (10, 10, 10) stretches the box. The
    // triangle's own box spans the whole bottom layer, so all 16 cells there list it,
    // also the far corner cell that the triangle itself misses.
    GeometryObject o(nullptr, false);
    SetGridMesh(o, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 10}}, {{0, 1, 2}});
    o.CalculateBoundBoxGrid();
    const BoundBox& root = o.GetBoundBoxGrid();
    int withFace = 0;
    int vertexOnly = 0;
    for (const BoundBox& cell : root.children) {
        if (!cell.faceIndices.empty()) {
            ++withFace;
            // The bottom layer starts at -0.001 and the next one at 2.4995, so a negative min.z
            // singles out the bottom layer.
            EXPECT_LT(cell.min.z, 0.0f);
        } else {
            ++vertexOnly;
            EXPECT_EQ(cell.vertexIndices, BoundBox::IndexList{3});
        }
    }
    // One layer of 4 x 4 cells. The vertex-only cell is the far top corner, which holds the lone
    // vertex 3.
    EXPECT_EQ(withFace, 16);
    EXPECT_EQ(vertexOnly, 1);
    EXPECT_EQ(root.faceIndices, BoundBox::IndexList{0});
    // Vertices always move down into a cell, whereas the face above stays because no single cell
    // contains all its corners.
    EXPECT_TRUE(root.vertexIndices.empty());
}

TEST(BoundBoxGrid, MatchesThePlainCellByCellBuild)
{
    // Box surfaces give faces on cell faces and vertices on cell boundaries; the terrain
    // gives crowded cells that are split down to the finest level.
    GeometryObject box(nullptr, false);
    MakeBox(box, Point(-3, 2, 1), Point(47, 33, 21), 30);
    GeometryObject terrain(nullptr, false);
    MakeTerrain(terrain, 120, 60.0f, 8.0f);
    GeometryObject exact(nullptr, false);
    // With the 0.002 of padding this box is 10 long, so level-1 cells are about 2.5 wide. Each
    // holds a dense patch of the 41 x 41 vertices of a side, which is enough to split it again.
    MakeBox(exact, Point(0, 0, 0), Point(9.998f, 9.998f, 9.998f), 40);
    // Lists long enough to be classified and handed out on several threads.
    GeometryObject large(nullptr, false);
    MakeTerrain(large, 260, 60.0f, 8.0f);
    // 261 * 261 = 68121 vertices. The check stops a later change of the mesh size from quietly
    // dropping below this count.
    ASSERT_GT(large.GetVertexCount(), 65536u);
    // Far from the origin the cell faces round coarsely: the cells an item reaches are
    // looked up in tables of those rounded faces and must still be the same.
    GeometryObject far(nullptr, false);
    // Floats near 40000 are 1/256, about 0.0039, apart. The 0.001 padding therefore vanishes in x:
    // 40000 - 0.001 rounds back to 40000.
    MakeTerrain(far, 90, 30.0f, 6.0f);
    for (uint32_t i = 0; i < far.GetVertexCount(); ++i)
        far.GetVertices()[i].position = far.GetVertices()[i].position + Point(40000.0f, -25000.0f, 3000.0f);
    // Positions were written directly, so the bound box still describes the unshifted terrain
    // until it is recomputed.
    far.UpdateBoundBox();
    for (GeometryObject* o : {&box, &terrain, &exact, &large, &far}) {
        o->CalculateBoundBoxGrid();
        const BoundBox reference = ReferenceGrid(*o).Build();
        EXPECT_TRUE(TakeSnapshot(o->GetBoundBoxGrid()) == TakeSnapshot(reference));
    }
}

TEST(BoundBoxGrid, ListsLieInOneBlockThatCopiesKeepAlive)
{
    // Small enough for one thread and large enough for several: every list of the tree
    // is a run of one shared block, runs never overlap, and a copy of the tree stays
    // whole when the object drops or rebuilds its grid.
    for (int n : {40, 260}) {
        SCOPED_TRACE(n);
        GeometryObject o(nullptr, false);
        MakeTerrain(o, n, 60.0f, 8.0f);
        o.CalculateBoundBoxGrid();
        const Snapshot built = TakeSnapshot(o.GetBoundBoxGrid());
        // Collects the distinct blocks seen across the tree; a single entry at the end means all
        // non-empty lists share one.
        std::set<Mivo::Math::IndexBlock*> blocks;
        std::vector<std::pair<const int32_t*, const int32_t*>> runs;
        size_t entries = 0;
        // A std::function rather than a plain lambda, because the body calls itself by name for
        // the children. Unlike ForEachCell, it includes the root's own lists.
        std::function<void(const BoundBox&)> visit = [&](const BoundBox& cell) {
            for (const BoundBox::IndexList* list : {&cell.vertexIndices, &cell.faceIndices}) {
                if (list->empty())
                    continue;
                EXPECT_TRUE(list->IsShared());
                blocks.insert(list->SharedBlock());
                runs.emplace_back(list->begin(), list->end());
                entries += list->size();
            }
            for (const BoundBox& child : cell.children)
                visit(child);
        };
        visit(o.GetBoundBoxGrid());
        ASSERT_EQ(blocks.size(), 1u);
        // The capacity equals the sum of all list sizes. Together with the overlap check below,
        // this means that the runs fill the block with no gap and no spare room.
        EXPECT_EQ((*blocks.begin())->Capacity(), entries);
        // Once sorted by start address, comparing each run with its predecessor is enough to rule
        // out any overlap. An end may equal the next start.
        std::sort(runs.begin(), runs.end());
        for (size_t i = 1; i < runs.size(); ++i)
            EXPECT_LE(runs[i - 1].second, runs[i].first);

        const BoundBox copy = o.GetBoundBoxGrid();
        // The object gives up its own tree here, so the copy's lists must keep the block alive by
        // themselves for the comparison that follows.
        o.ClearBoundBoxGrid();
        EXPECT_TRUE(TakeSnapshot(copy) == built);
        o.CalculateBoundBoxGrid();
        EXPECT_TRUE(TakeSnapshot(o.GetBoundBoxGrid()) == built);
        EXPECT_TRUE(TakeSnapshot(copy) == built);
    }
}

TEST(BoundBoxGrid, EveryFaceReachesALeafAndEveryVertexOneCell)
{
    GeometryObject o(nullptr, false);
    // Vertices are 40 / 300, about 0.133, apart. Level-1 cells are about 10 wide, level-2 cells
    // 2.5 and level-3 cells 0.63. A level-2 cell can still hold far more than 50 vertices, a
    // level-3 cell at most about 25.
    MakeTerrain(o, 300, 40.0f, 3.0f);
    o.CalculateBoundBoxGrid();
    const BoundBox& root = o.GetBoundBoxGrid();

    // A set cannot count a face twice, so equal sizes mean that no face is missing from the
    // leaves.
    EXPECT_EQ(LeafFaces(root).size(), size_t(o.GetFaceCount()));

    std::vector<int> seen(o.GetVertexCount(), 0);
    // ForEachCell leaves out the root, so vertices still held there are counted first.
    for (int32_t v : root.vertexIndices)
        ++seen[v];
    int deepest = 0;
    ForEachCell(root, 0, [&](const BoundBox& cell, int depth) {
        deepest = std::max(deepest, depth);
        for (int32_t v : cell.vertexIndices)
            ++seen[v];
        // A leaf holds the vertices it was given; each lies in it.
        for (int32_t v : cell.vertexIndices)
            EXPECT_TRUE(cell.BoundBoxContainsPoint(o.GetVertices()[v].position));
    });
    // A split moves vertices instead of copying them, so 0 means a lost vertex and 2 a duplicated
    // one. ASSERT stops at the first wrong vertex instead of reporting up to 90601 of them.
    for (uint32_t v = 0; v < o.GetVertexCount(); ++v)
        ASSERT_EQ(seen[v], 1) << "vertex " << v;
    // Level 1 plus at most four levels of splits; this mesh is dense enough to need the
    // refinement below level 2.
    EXPECT_GE(deepest, 3);
    // Level 1, level 2 and three rounds of refinement give the upper limit of 5.
    EXPECT_LE(deepest, 5);
}

TEST(BoundBoxGrid, OnlyCellsWithFiftyVerticesAndFacesAreSplit)
{
    // A cluster of vertices inside the first level-1 cell (the lone far vertex makes the
    // object 10 mm long, so cells are 2.5 mm); 120 faces among them.
    for (int clusterVertices : {49, 50}) {
        SCOPED_TRACE(clusterVertices);
        std::vector<Point> points;
        // The cluster stays below 0.25 in x, at 2.1 or less in y and below 0.5 in z, so it fits
        // the first cell, which ends at 2.4995 on each axis.
        for (int i = 0; i < clusterVertices; ++i)
            points.push_back(Point(0.04f * float(i % 7), 0.3f * float(i / 7), 0.01f * float(i)));
        points.push_back(Point(10, 10, 10));
        FaceList faces;
        // Every corner index is taken modulo clusterVertices, so no face uses the far vertex. All
        // 120 faces lie in the cluster cell, above the limit of 50, which leaves the vertex count
        // alone to decide the split.
        for (int i = 0; i < 120; ++i)
            faces.push_back({uint32_t(i % clusterVertices), uint32_t((i + 1) % clusterVertices),
                             uint32_t((i + 3) % clusterVertices)});
        GeometryObject o(nullptr, false);
        SetGridMesh(o, points, faces);
        o.CalculateBoundBoxGrid();
        const BoundBox& cluster = o.GetBoundBoxGrid().children.front();
        // One cell holds the cluster and one the far vertex; the other 62 candidates stayed empty
        // and were dropped.
        ASSERT_EQ(o.GetBoundBoxGrid().children.size(), 2u);
        // Checked only for 49, since with 50 the split hands the vertices to the children and the
        // cell's own list no longer has them.
        if (clusterVertices == 49) {
            EXPECT_EQ(cluster.vertexIndices.size(), 49u);
        }
        EXPECT_EQ(!cluster.children.empty(), clusterVertices == 50);
    }
}

TEST(BoundBoxGrid, BuiltOnceAndRebuiltAfterAMeshChange)
{
    GeometryObject o(nullptr, false);
    MakeBox(o, Point(0, 0, 0), Point(20, 20, 20), 10);
    o.CalculateBoundBoxGrid();
    const Snapshot built = TakeSnapshot(o.GetBoundBoxGrid());
    ASSERT_FALSE(o.GetBoundBoxGrid().children.empty());

    // The flag is set: moving a vertex without telling the object changes nothing.
    o.GetVertices()[0].position = Point(-30, -30, -30);
    o.CalculateBoundBoxGrid();
    EXPECT_TRUE(TakeSnapshot(o.GetBoundBoxGrid()) == built);
    // The on-demand form must respect the flag as well and leave a valid grid alone.
    o.UpdateBoundBoxGrid();
    EXPECT_TRUE(TakeSnapshot(o.GetBoundBoxGrid()) == built);

    // A refresh empties the tree and clears the flag; the callers' form rebuilds it.
    o.RefreshMesh();
    EXPECT_TRUE(o.GetBoundBoxGrid().children.empty());
    o.UpdateBoundBoxGrid();
    EXPECT_FALSE(o.GetBoundBoxGrid().children.empty());
    // The moved vertex at -30 less the 0.001 padding, which shows that the refresh also brought
    // the bound box up to date.
    EXPECT_NEAR(o.GetBoundBoxGrid().children.front().min.x, -30.001f, 1e-4f);

    // A recomputed bound box drops the cells and clears the flag.
    o.GetVertices()[0].position = Point(0, 0, 0);
    o.UpdateBoundBox();
    EXPECT_FALSE(o.boundBoxGridValid);
    EXPECT_TRUE(o.GetBoundBoxGrid().children.empty());
    o.CalculateBoundBoxGrid();
    // Vertex 0 is back at the low corner where MakeBox put it, so the rebuilt tree must equal the
    // first one exactly.
    EXPECT_TRUE(TakeSnapshot(o.GetBoundBoxGrid()) == built);
}

TEST(BoundBoxGrid, EmptyAndBrokenMeshes)
{
    GeometryObject empty(nullptr, false);
    empty.UpdateBoundBox();
    empty.CalculateBoundBoxGrid();
    EXPECT_TRUE(empty.GetBoundBoxGrid().children.empty());
    // The flag records that a build took place, not that it produced cells, so an empty mesh also
    // ends up valid.
    EXPECT_TRUE(empty.boundBoxGridValid);

    // A face with a vertex index past the end stays in the root and is never read.
    GeometryObject broken(nullptr, false);
    SetGridMesh(broken, {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, {{0, 1, 2}, {0, 1, 7}});
    broken.CalculateBoundBoxGrid();
    // Face 0 fits no single cell and stays in the root too, so the broken face 1 comes last in the
    // ascending list. It must not appear in any leaf, as the next check shows.
    EXPECT_EQ(broken.GetBoundBoxGrid().faceIndices.back(), 1);
    EXPECT_EQ(LeafFaces(broken.GetBoundBoxGrid()), std::set<int32_t>{0});

    // A stray vertex far away does not ask for millions of cells.
    GeometryObject stray(nullptr, false);
    SetGridMesh(stray, {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1e6f, 1e6f, 1e6f}}, {{0, 1, 2}});
    stray.CalculateBoundBoxGrid();
    // At a cell length of 40, an extent of 1e6 would ask for 25001 cells per axis. The test
    // accepts at most 64 per axis, and the small triangle must still reach a leaf.
    EXPECT_LE(stray.GetBoundBoxGrid().children.size(), size_t(64 * 64 * 64));
    EXPECT_EQ(LeafFaces(stray.GetBoundBoxGrid()), std::set<int32_t>{0});
}

namespace {

Matrix GridTranslation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Builds a grid only where none is valid, so repeated calls on the same objects are cheap. A test
// that edits a mesh must refresh it before calling this, or the old grid is used.
bool Collide(GeometryObject& a, const Matrix& ma, GeometryObject& b, const Matrix& mb)
{
    a.UpdateBoundBoxGrid();
    b.UpdateBoundBoxGrid();
    return Geometry::IsGridCollision(&a, a.GetBoundBoxGrid(), ma, &b, b.GetBoundBoxGrid(), mb);
}

// A one-cell "grid" holding every face: the walk then compares all pairs of faces.
BoundBox WholeMesh(const GeometryObject& o, float margin)
{
    const BoundBox extent = o.GetBoundBox();
    BoundBox box(extent.min, extent.max, 0);
    // Boxes that meet only along a face plane are dropped before any faces are compared, and a
    // flat triangle has a box of no thickness. The margin makes the two boxes overlap, so that the
    // triangles themselves decide.
    box.InflateBoundBox(margin);
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i)
        box.faceIndices.push_back(int32_t(i));
    return box;
}

// Goes past the object's own grid, so the result depends on the triangle test alone. The WholeMesh
// temporaries live until the end of the full expression, long enough for the call.
bool TrianglesCollide(const std::vector<Point>& t1, const std::vector<Point>& t2)
{
    GeometryObject a(nullptr, false);
    GeometryObject b(nullptr, false);
    SetGridMesh(a, t1, {{0, 1, 2}});
    SetGridMesh(b, t2, {{0, 1, 2}});
    const Matrix identity;
    return Geometry::IsGridCollision(&a, WholeMesh(a, 1.0f), identity, &b, WholeMesh(b, 1.0f), identity);
}

} // namespace

TEST(GridCollision, TrianglePairs)
{
    const std::vector<Point> base = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    struct Case
    {
        const char* name;
        std::vector<Point> other;
        bool meet;
    };
    // The base triangle is bounded by x + y = 4, which explains the near misses: (2.2, 2.2) adds
    // up to 4.4 and lies just outside, and the coplanar triangle starting at (3, 3) is at 6. The
    // piercing edge at (1, 1) is well inside.
    const std::vector<Case> cases = {
        {"piercing through the middle", {{1, 1, -1}, {1, 1, 1}, {2, 0.5f, 1}}, true},
        {"crossing along a line", {{-1, 1, -1}, {5, 1, -1}, {1, 1, 2}}, true},
        {"above and parallel", {{0, 0, 0.01f}, {4, 0, 0.01f}, {0, 4, 0.01f}}, false},
        {"beside, crossing the plane", {{5, 5, -1}, {6, 5, 1}, {5, 6, 1}}, false},
        {"beyond the hypotenuse", {{2.2f, 2.2f, -1}, {2.2f, 2.2f, 1}, {3, 3, 0}}, false},
        {"coplanar overlapping", {{1, 1, 0}, {5, 1, 0}, {1, 5, 0}}, true},
        {"coplanar containing", {{-1, -1, 0}, {9, -1, 0}, {-1, 9, 0}}, true},
        {"coplanar apart", {{3, 3, 0}, {6, 3, 0}, {3, 6, 0}}, false},
        {"touching at a corner", {{4, 0, 0}, {5, 0, 1}, {5, 1, 0}}, true},
        {"edge resting on the face", {{1, 1, 0}, {2, 1, 0}, {1.5f, 1, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair is tested in both orders, as the answer must not depend on which triangle
        // comes first.
        EXPECT_EQ(TrianglesCollide(base, c.other), c.meet);
        EXPECT_EQ(TrianglesCollide(c.other, base), c.meet);
    }
}

TEST(GridCollision, BoxesPlacedByMatrices)
{
    GeometryObject a(nullptr, false);
    MakeBox(a, Point(0, 0, 0), Point(10, 10, 10), 6);
    GeometryObject b(nullptr, false);
    MakeBox(b, Point(0, 0, 0), Point(10, 10, 10), 6);
    GeometryObject small(nullptr, false);
    MakeBox(small, Point(0, 0, 0), Point(2, 2, 2), 3);

    Matrix turned = GridTranslation(10, 5, 5);
    turned.RotateZ(45.0f);
    turned.RotateX(30.0f);
    struct Case
    {
        const char* name;
        GeometryObject* other;
        Matrix matrix;
        bool collide;
    };
    const std::vector<Case> cases = {
        {"overlapping", &b, GridTranslation(5, 5, 5), true},
        {"overlapping in one axis only by a hair", &b, GridTranslation(9.9f, 0, 0), true},
        {"apart", &b, GridTranslation(20, 0, 0), false},
        {"apart diagonally", &b, GridTranslation(10.5f, 10.5f, 0), false},
        // Faces lying on each other count as contact, not as a collision: the grids'
        // boxes only meet along a face plane and are dropped.
        {"touching along a face", &b, GridTranslation(10, 0, 0), false},
        {"touching along a face below", &b, GridTranslation(0, 0, -10), false},
        // Surfaces are compared, not volumes: a box wholly inside another crosses none
        // of its faces.
        {"inside without crossing faces", &small, GridTranslation(4, 4, 4), false},
        {"poking out through a face", &small, GridTranslation(9, 4, 4), true},
        {"turned corner cutting in", &b, turned, true},
    };
    // The grids are in each object's own coordinates and placement comes only from the matrices,
    // so all cases can share the same three objects and their grids.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix identity;
        EXPECT_EQ(Collide(a, identity, *c.other, c.matrix), c.collide);
        EXPECT_EQ(Collide(*c.other, c.matrix, a, identity), c.collide);
        // Moving both by the same matrix changes nothing (exact contact aside, which
        // rounding may turn either way).
        if (std::string(c.name).find("touching") != std::string::npos)
            continue;
        Matrix moveA = GridTranslation(-30, 12, 7);
        moveA.RotateY(70.0f);
        // Starting from moveA and multiplying by the case's matrix keeps the other object where it
        // was relative to a, so the expected answer carries over.
        Matrix moveB = moveA;
        moveB.Multiply(c.matrix);
        EXPECT_EQ(Collide(a, moveA, *c.other, moveB), c.collide);
    }
}

TEST(GridCollision, AgreesWithAllPairsOnRandomMeshes)
{
    // The seed makes runs repeatable with one toolchain. The distributions and the evaluation
    // order of the Point arguments are left to the implementation, so another one may produce
    // different meshes.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<float> coordinate(0.0f, 12.0f);
    std::uniform_real_distribution<float> offset(-1.5f, 1.5f);
    std::uniform_real_distribution<float> shift(-4.0f, 4.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    int hits = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Soups of small triangles, crowded enough to be split below level 1.
        auto soup = [&](GeometryObject& o, int count) {
            std::vector<Point> points;
            FaceList faces;
            for (int i = 0; i < count; ++i) {
                const Point c(coordinate(random), coordinate(random), coordinate(random));
                for (int k = 0; k < 3; ++k)
                    points.push_back(c + Point(offset(random), offset(random), offset(random)));
                faces.push_back({uint32_t(3 * i), uint32_t(3 * i + 1), uint32_t(3 * i + 2)});
            }
            SetGridMesh(o, points, faces);
        };
        GeometryObject a(nullptr, false);
        GeometryObject b(nullptr, false);
        // A soup of 30 faces can never reach the 50 needed for a split, so only every third round,
        // with 400 faces and 1200 vertices in a, exercises deeper cells.
        soup(a, round % 3 == 0 ? 400 : 30);
        soup(b, 30);
        Matrix ma = GridTranslation(shift(random), shift(random), shift(random));
        ma.RotateZ(angle(random));
        Matrix mb = GridTranslation(shift(random), shift(random), shift(random));
        mb.RotateX(angle(random));
        mb.RotateY(angle(random));

        const bool grid = Collide(a, ma, b, mb);
        // The reference answer: each mesh is a single cell with all its faces, so no pair can be
        // lost through cell lists. The grid may only save work, never change the result.
        const bool allPairs =
            Geometry::IsGridCollision(&a, WholeMesh(a, 0.5f), ma, &b, WholeMesh(b, 0.5f), mb);
        EXPECT_EQ(grid, allPairs);
        hits += allPairs;
    }
    // Both answers occur.
    EXPECT_GT(hits, 15);
    // The limits are 10 and 90 percent of the 150 rounds. Outside them, nearly all rounds would
    // give the same answer and the comparison would prove little.
    EXPECT_LT(hits, 135);
}

TEST(GridCollision, FoundAfterAMeshRefresh)
{
    GeometryObject a(nullptr, false);
    MakeBox(a, Point(0, 0, 0), Point(10, 10, 10), 6);
    GeometryObject b(nullptr, false);
    MakeBox(b, Point(0, 0, 0), Point(10, 10, 10), 6);
    const Matrix identity;
    // Placed at 30, b covers x from 30 to 40 and misses a, which ends at 10. Moving its vertices
    // by -25 below puts it at 5 to 15, overlapping a.
    const Matrix placed = GridTranslation(30, 0, 0);
    a.CalculateBoundBoxGrid();
    b.CalculateBoundBoxGrid();
    ASSERT_FALSE(
        Geometry::IsGridCollision(&a, a.GetBoundBoxGrid(), identity, &b, b.GetBoundBoxGrid(), placed));

    // b's mesh is edited so that, where it is placed, it pokes into a; the edit ends with a
    // refresh, after which whoever builds the grid on demand must get a current one.
    for (uint32_t i = 0; i < b.GetVertexCount(); ++i)
        b.GetVertices()[i].position.x -= 25.0f;
    // Writing positions directly does not invalidate the grid; this call does. Without it, the
    // next build would keep the old cells.
    b.RefreshMesh();
    EXPECT_FALSE(b.boundBoxGridValid);
    b.CalculateBoundBoxGrid();
    EXPECT_TRUE(
        Geometry::IsGridCollision(&a, a.GetBoundBoxGrid(), identity, &b, b.GetBoundBoxGrid(), placed));
    EXPECT_TRUE(
        Geometry::IsGridCollision(&b, b.GetBoundBoxGrid(), placed, &a, a.GetBoundBoxGrid(), identity));
}

TEST(GridCollision, MissingObjectsNeverCollide)
{
    GeometryObject a(nullptr, false);
    MakeBox(a, Point(0, 0, 0), Point(10, 10, 10), 2);
    // Never given a mesh or a grid, so the second check passes an unbuilt tree; the first passes a
    // null object together with a valid one.
    GeometryObject empty(nullptr, false);
    a.UpdateBoundBoxGrid();
    const Matrix identity;
    EXPECT_FALSE(
        Geometry::IsGridCollision(nullptr, a.GetBoundBoxGrid(), identity, &a, a.GetBoundBoxGrid(), identity));
    EXPECT_FALSE(Geometry::IsGridCollision(&a, a.GetBoundBoxGrid(), identity, &empty, empty.GetBoundBoxGrid(),
                                           identity));
}

namespace {

// A binary STL of a jaw-like scan: a wavy surface of 2 * n * n triangles whose corners are
// jittered, so that faces of every size and slant fall on and across the cell faces.
QByteArray JitteredScanStl(int n, uint32_t seed)
{
    // Each grid corner is jittered once and stored once, and all triangles around it copy the same
    // three floats. The surface therefore stays closed between neighbours, although STL repeats
    // the positions per triangle.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
    std::vector<float> corners;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = 48.0f * float(i) / float(n) + jitter(random);
            const float y = 40.0f * float(j) / float(n) + jitter(random);
            corners.insert(corners.end(),
                           {x, y, 7.0f * std::sin(x * 0.17f) * std::cos(y * 0.21f) + jitter(random)});
        }
    QByteArray bytes(80, '\0');
    const uint32_t count = uint32_t(2 * n * n);
    // The count and the floats are copied in the machine's own byte order, which matches the
    // little-endian format only on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    auto triangle = [&](int a, int b, int c) {
        const float normal[3] = {0.0f, 0.0f, 0.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (int k : {a, b, c})
            bytes.append(reinterpret_cast<const char*>(&corners[size_t(k) * 3]), 12);
        // Two attribute bytes complete the 50-byte record of 12 for the normal, 36 for the corners
        // and 2 here. With n = 150 the whole file is 84 + 45000 * 50 = 2250084 bytes.
        bytes.append(2, '\0');
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int a = i * (n + 1) + j;
            const int b = a + n + 1;
            triangle(a, b, b + 1);
            triangle(a, b + 1, a + 1);
        }
    return bytes;
}

// Clears the shared history on entry and again on scope exit, which also covers a test left early
// by a failed ASSERT, so no entries pass between tests.
struct GridHistoryClearer
{
    GridHistoryClearer() { Mivo::History::HistoryManager::Instance().Clear(); }
    ~GridHistoryClearer() { Mivo::History::HistoryManager::Instance().Clear(); }
};

bool CornerInBox(const Point& p, const Point& low, const Point& high, float slack)
{
    return p.x >= low.x - slack && p.x <= high.x + slack && p.y >= low.y - slack && p.y <= high.y + slack &&
           p.z >= low.z - slack && p.z <= high.z + slack;
}

// Whether the line through p along d meets the triangle (Moller-Trumbore, in double, with
// a little room at the edges).
bool LineMeetsTriangle(const Point& p, const Point& d, const Point& a, const Point& b, const Point& c)
{
    const double e1[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double e2[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
    const double dir[3] = {d.x, d.y, d.z};
    const double h[3] = {dir[1] * e2[2] - dir[2] * e2[1], dir[2] * e2[0] - dir[0] * e2[2],
                         dir[0] * e2[1] - dir[1] * e2[0]};
    const double det = e1[0] * h[0] + e1[1] * h[1] + e1[2] * h[2];
    // A determinant near zero means that the line runs parallel to the triangle's plane or that
    // the triangle has no area. Such faces count as not met, so the test does not demand them from
    // the grid.
    if (std::fabs(det) < 1e-12)
        return false;
    const double s[3] = {double(p.x) - a.x, double(p.y) - a.y, double(p.z) - a.z};
    // The direction need not have unit length, because the numerators of u and v scale with it
    // just as det does. The position along the line is never computed: it extends both ways, so a
    // hit behind p counts too.
    const double u = (s[0] * h[0] + s[1] * h[1] + s[2] * h[2]) / det;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2],
                         s[0] * e1[1] - s[1] * e1[0]};
    const double v = (dir[0] * q[0] + dir[1] * q[1] + dir[2] * q[2]) / det;
    return u >= -1e-6 && v >= -1e-6 && u + v <= 1.0 + 1e-6;
}

} // namespace

// A scan imported as File > Import reads it: the grid is the plain cell-by-cell build's,
// and the queries that walk it find every face a brute-force scan of all faces finds.
TEST(BoundBoxGrid, AnImportedScanAnswersAsABruteForceScan)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("scan.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, JitteredScanStl(150, 20261217)));
    // Declared before the scene and therefore destroyed after it, so the final clear runs once the
    // scene is gone.
    const GridHistoryClearer history;
    Mivo::Geometry::Importers::MeshImportSettings options;
    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Files().ImportJawModel(path.toStdWString(), options, nullptr, true, false));
    ASSERT_EQ(scene.objects.size(), 1u);
    GeometryObject& scan = *scene.objects[0];
    // 45000 faces: the import must keep all of them, even the thin ones that the jitter produces.
    ASSERT_EQ(scan.GetFaceCount(), 2u * 150u * 150u);

    // Recomputing the bound box also drops any grid built during the import, so the next line does
    // a full build from the current extent.
    scan.UpdateBoundBox();
    scan.CalculateBoundBoxGrid();
    EXPECT_TRUE(TakeSnapshot(scan.GetBoundBoxGrid()) == TakeSnapshot(ReferenceGrid(scan).Build()));

    const auto* v = scan.GetVertices();
    const auto* f = scan.GetFaces();
    const BoundBox extent = scan.GetBoundBox();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.0f, 1.0f);
    auto inside = [&]() {
        return Point(extent.min.x + along(random) * (extent.max.x - extent.min.x),
                     extent.min.y + along(random) * (extent.max.y - extent.min.y),
                     extent.min.z + along(random) * (extent.max.z - extent.min.z));
    };
    std::vector<int32_t> found;
    int boxFaces = 0, lineFaces = 0;
    for (int query = 0; query < 40; ++query) {
        SCOPED_TRACE(query);
        const Point a = inside();
        const Point size(0.2f + 4.0f * along(random), 0.2f + 4.0f * along(random),
                         0.2f + 4.0f * along(random));
        // Odd queries use a slack of 0.05 and even ones none, so both forms of each query are
        // covered.
        const float slack = query % 2 ? 0.05f : 0.0f;
        scan.GetGridFacesInBox(a, a + size, slack, found);
        // The binary searches below rely on ascending order. The duplicate check matters because a
        // face crossing several cells is listed in each of them, yet must be returned once.
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
        ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
        // Only misses count as errors: each face with a corner in the widened box must be in
        // found, while extra faces from the cells visited are allowed.
        for (uint32_t i = 0; i < scan.GetFaceCount(); ++i) {
            if (CornerInBox(v[f[i].a].position, a, a + size, slack) ||
                CornerInBox(v[f[i].b].position, a, a + size, slack) ||
                CornerInBox(v[f[i].c].position, a, a + size, slack)) {
                ++boxFaces;
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), int32_t(i)))
                    << "box misses face " << i;
            }
        }

        // Two queries out of three fix z at 1 with x and y within 0.5 of zero, giving steep lines
        // that tend to cross the height field. The rest take any slant.
        const Point through = inside();
        const Point direction(along(random) - 0.5f, along(random) - 0.5f,
                              query % 3 ? 1.0f : along(random) - 0.5f);
        // The binary search below needs this result in ascending order as well.
        scan.GetGridFacesAlongLine(through, direction, slack, found);
        for (uint32_t i = 0; i < scan.GetFaceCount(); ++i) {
            if (LineMeetsTriangle(through, direction, v[f[i].a].position, v[f[i].b].position,
                                  v[f[i].c].position)) {
                ++lineFaces;
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), int32_t(i)))
                    << "line misses face " << i;
            }
        }
    }
    // The queries did meet the surface.
    EXPECT_GT(boxFaces, 100);
    EXPECT_GT(lineFaces, 20);
}
