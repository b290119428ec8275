// The middle surface of the hole-filling job: its grid, the curves that lift the grid onto
// the rim's shape, the zipper that joins it to the rim, and the ear-clipping triangulator.
#include "geometry/fillholesfixture.h"
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/meshboolean/meshbooleanrun.h"
#include "mesh/vertexconnections.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

using Mivo::Geometry::ClosedShape;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::GridPoint;
using Mivo::Geometry::ShapeEdge;
using Mivo::Geometry::VertexConnections;
using Mivo::Geometry::WorkFace;
using Mivo::Geometry::WorkVertex;
using Mivo::Math::Plane;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr double kHalfCircle = 3.141592653589793;

// The pick normal +z and the middle direction given.
struct Surface : FillHolesTest::HandMadeMesh
{
    explicit Surface(const Vector& middle = Vector(1.0f, 0.0f, 0.0f))
        : HandMadeMesh(Vector(0.0f, 0.0f, 1.0f), middle)
    {
    }
};

// A rectangle loop [0, w] x [0, h] in z = 0, clockwise from +z (the hole inside), each edge
// with one face outside whose far corner drops by `tilt`, so that the rim slopes.
void MakeRectangle(Surface& s, float w, float h, float tilt = 0.0f, bool closed = true)
{
    const Point corners[4] = {Point(0, 0, 0), Point(0, h, 0), Point(w, h, 0), Point(w, 0, 0)};
    uint32_t ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = s.AddVertex(corners[i]);
    for (int i = 0; i < (closed ? 4 : 3); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % 4];
        Vector along(b - a);
        along.Normalize();
        const Point outside = (a + b) * 0.5f + Vector(-along.y, along.x, -tilt);
        s.AddLoopEdge(ids[i], ids[(i + 1) % 4], s.AddFace(ids[i], ids[(i + 1) % 4], s.AddVertex(outside)));
    }
    s.Seal();
}

using FillHolesTest::CollectLog;
using FillHolesTest::Contains;

Plane PlaneAt(const Point& p, const Vector& n)
{
    Plane plane;
    plane.SetPlaneFromPointAndNormal(p, n);
    return plane;
}

// Where the polyline of `samples` points of the rim curve between two clip points crosses
// the plane y = at (the curve built the way the row step builds it).
Point ExpectedCurvePoint(const Point& p0, const Vector& d0, const Point& p3, const Vector& d1, int samples, float at)
{
    const float l = p0.DistanceTo(p3);
    const Point c1 = p0 + d0 * (-0.25f * l);
    const Point c2 = p3 + d1 * (-0.25f * l);
    auto bezier = [&](float t) {
        const float s = 1.0f - t;
        return p0 * (s * s * s) + c1 * (3 * t * s * s) + c2 * (3 * t * t * s) + p3 * (t * t * t);
    };
    Point previous = bezier(0.0f);
    for (int j = 1; j < samples; ++j) {
        const Point next = bezier(float(j) / float(samples - 1));
        if ((previous.y - at) * (next.y - at) <= 0.0f) {
            const float t = (at - previous.y) / (next.y - previous.y);
            return previous + (next - previous) * t;
        }
        previous = next;
    }
    return Point(NAN, NAN, NAN);
}

// The clip direction the row step derives from the rim: the inward direction turned into
// the row plane and reversed.
Vector ClipDirection(const GeometryJobFillHoles& job, const ClosedShape& loop, ClosedShape::const_iterator edge,
                     const Plane& rowPlane, const Point& at)
{
    const Vector inward = job.CalculateInwardDirection(loop, edge);
    Vector d(at - rowPlane.ProjectPointOnPlane(at + inward));
    d.Normalize();
    return d;
}

} // namespace

TEST(FillHolesSurface, GridCoversTheLoopInHalfSteps)
{
    struct Case
    {
        float along;
        float across;
        size_t rows;
        size_t columns;
    };
    // Extent 2.3 along the middle direction: trunc(2.3) + 1 = 3, so 6 rows 0.5 apart.
    for (const Case& c : {Case{2.3f, 1.0f, 6, 4}, Case{0.4f, 3.2f, 2, 8}, Case{7.9f, 0.6f, 16, 2}}) {
        SCOPED_TRACE(testing::Message() << c.along << " x " << c.across);
        Surface s(Vector(1.0f, 0.0f, 0.0f));
        // Along x (the middle direction) and across y (the pick normal crossed with it).
        MakeRectangle(s, c.along, c.across);
        s.job.FillShapeWithSurface(s.loop, PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)),
                                   PlaneAt(Point(0, 0, 0), Vector(1, 0, 0)));
        EXPECT_TRUE(s.job.IsOk());
        ASSERT_EQ(s.job.surfaceGrid.size(), c.rows);
        for (const auto& row : s.job.surfaceGrid)
            EXPECT_EQ(row.size(), c.columns);
    }
}

TEST(FillHolesSurface, RimCurveHasTenSamplesUpToThirtyApartAndALengthThirdBeyond)
{
    struct Case
    {
        float apart;
        int samples;
    };
    for (const Case& c : {Case{20.0f, 10}, Case{40.0f, 13}}) {
        SCOPED_TRACE(c.apart);
        Surface s;
        // A 4-wide hole c.apart long whose rim slopes down away from the hole: the rim curve
        // across the hole then bulges, and its polyline depends on the sample count.
        MakeRectangle(s, 4.0f, c.apart, 1.0f);
        const std::vector<float> ys = {1.0f, 2.0f, 3.7f, 8.3f, c.apart - 1.3f};
        s.job.surfaceGrid.assign(1, std::vector<GridPoint>(ys.size()));
        for (size_t k = 0; k < ys.size(); ++k)
            s.job.surfaceGrid[0][k].position = Point(2.0f, ys[k], 0.0f);
        const Plane rowPlane = PlaneAt(Point(2, 0, 0), Vector(1, 0, 0));
        s.job.PrepareSurfacePointsForRow(s.loop, PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)), rowPlane, 0);

        // The loop runs (0,0) -> (0,h) -> (w,h) -> (w,0) -> (0,0): the row crosses the last
        // edge at y = 0 and the second at y = h.
        const auto bottom = std::prev(s.loop.end());
        const auto top = std::next(s.loop.begin());
        const Point p0(2, 0, 0), p3(2, c.apart, 0);
        const Vector d0 = ClipDirection(s.job, s.loop, bottom, rowPlane, p0);
        const Vector d1 = ClipDirection(s.job, s.loop, top, rowPlane, p3);
        for (size_t k = 0; k < ys.size(); ++k) {
            SCOPED_TRACE(ys[k]);
            const GridPoint& g = s.job.surfaceGrid[0][k];
            ASSERT_TRUE(g.hasRowPoint);
            EXPECT_FALSE(g.hasColumnPoint);
            const Point expected = ExpectedCurvePoint(p0, d0, p3, d1, c.samples, ys[k]);
            EXPECT_NEAR(g.rowPoint.x, expected.x, 1e-4);
            EXPECT_NEAR(g.rowPoint.y, expected.y, 1e-4);
            EXPECT_NEAR(g.rowPoint.z, expected.z, 1e-4);
        }
        // The sample count shows: one more or one fewer sample moves some point clearly.
        double moved = 0.0;
        for (float y : ys)
            for (int other : {c.samples - 1, c.samples + 1})
                moved = std::max<double>(moved, ExpectedCurvePoint(p0, d0, p3, d1, other, y)
                                                    .DistanceTo(ExpectedCurvePoint(p0, d0, p3, d1, c.samples, y)));
        EXPECT_GT(moved, 1e-3);
    }
}

TEST(FillHolesSurface, WeightsFallNearTheRimAndClipPointsNameTheirNearestPoint)
{
    Surface s;
    MakeRectangle(s, 4.0f, 20.0f);
    struct Case
    {
        float y;
        float weight;
    };
    // A point 2 from a clip point moves at most 0.4 of its height difference when smoothed.
    const Case cases[] = {{1.0f, 0.2f}, {2.0f, 0.4f}, {10.0f, 1.0f}, {17.0f, 0.6f}, {19.5f, 0.1f}};
    s.job.surfaceGrid.assign(1, std::vector<GridPoint>(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k)
        s.job.surfaceGrid[0][k].position = Point(2.0f, cases[k].y, 0.0f);
    s.job.PrepareSurfacePointsForRow(s.loop, PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)),
                                     PlaneAt(Point(2, 0, 0), Vector(1, 0, 0)), 0);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].y);
        EXPECT_NEAR(s.job.surfaceGrid[0][k].rowWeight, cases[k].weight, 1e-6);
        EXPECT_FLOAT_EQ(s.job.surfaceGrid[0][k].columnWeight, 1.0f);
    }
    // Each clip point's edge ends go to the grid point nearest it.
    const auto bottom = std::prev(s.loop.end());
    const auto top = std::next(s.loop.begin());
    EXPECT_EQ(s.job.surfaceGrid[0].front().rimVertices,
              (std::set<int32_t>{int32_t(bottom->start), int32_t(bottom->end)}));
    EXPECT_EQ(s.job.surfaceGrid[0].back().rimVertices, (std::set<int32_t>{int32_t(top->start), int32_t(top->end)}));
    for (size_t k = 1; k + 1 < std::size(cases); ++k)
        EXPECT_TRUE(s.job.surfaceGrid[0][k].rimVertices.empty());

    // The column step does the same across: a column of points at x = 2 between the edges
    // y = 0 and y = 20 of a hole 20 wide along x.
    Surface t;
    MakeRectangle(t, 20.0f, 4.0f);
    t.job.surfaceGrid.assign(std::size(cases), std::vector<GridPoint>(1));
    for (size_t k = 0; k < std::size(cases); ++k)
        t.job.surfaceGrid[k][0].position = Point(cases[k].y, 2.0f, 0.0f);
    t.job.PrepareSurfacePointsForCol(t.loop, PlaneAt(Point(0, 2, 0), Vector(0, 1, 0)),
                                     PlaneAt(Point(0, 0, 0), Vector(1, 0, 0)), 0);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].y);
        const GridPoint& g = t.job.surfaceGrid[k][0];
        EXPECT_TRUE(g.hasColumnPoint);
        EXPECT_FALSE(g.hasRowPoint);
        EXPECT_NEAR(g.columnWeight, cases[k].weight, 1e-6);
        EXPECT_FLOAT_EQ(g.rowWeight, 1.0f);
        // A flat rim gives a straight curve: the column point is the grid point itself.
        EXPECT_NEAR(g.columnPoint.DistanceTo(g.position), 0.0f, 1e-4);
    }
}

TEST(FillHolesSurface, OddClipPointsLeaveTheLineWithoutSurfacePoints)
{
    Surface s;
    // Three sides of a rectangle: a row plane crosses only one of them.
    MakeRectangle(s, 4.0f, 20.0f, 0.0f, false);
    s.job.surfaceGrid.assign(1, std::vector<GridPoint>(3));
    for (size_t k = 0; k < 3; ++k)
        s.job.surfaceGrid[0][k].position = Point(2.0f, 5.0f * float(k + 1), 0.0f);
    const auto texts = CollectLog([&] {
        s.job.PrepareSurfacePointsForRow(s.loop, PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)),
                                         PlaneAt(Point(2, 0, 0), Vector(1, 0, 0)), 0);
    });
    EXPECT_TRUE(Contains(texts, "GeometryJobFillHoles::PrepareSurfacePointsForRow odd clip points!"));
    for (const GridPoint& g : s.job.surfaceGrid[0]) {
        EXPECT_FALSE(g.hasRowPoint);
        EXPECT_FLOAT_EQ(g.rowWeight, 1.0f);
        EXPECT_TRUE(g.rimVertices.empty());
    }
}

TEST(FillHolesSurface, RimInTheWrongUnitsEndsTheJobAtOnce)
{
    // A rim about 2.1 m wide in millimetres: a grid of 4202 x 4202 points, past 2^24.
    Surface s;
    MakeRectangle(s, 2100.0f, 2100.0f);
    QElapsedTimer timer;
    timer.start();
    s.job.FillShapeWithSurface(s.loop, PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)),
                               PlaneAt(Point(0, 0, 0), Vector(1, 0, 0)));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(s.job.IsOk());
    EXPECT_TRUE(s.job.surfaceGrid.empty());
    EXPECT_EQ(s.job.vertices.size(), s.firstNewVertex);
    EXPECT_EQ(s.job.faces.size(), s.firstNewFace);
}

namespace {

// One half of a cut rim: a flat band round the lower half of a circle of radius 6 (the rim
// runs from (6, 0) round to (-6, 0)), its chord replaced by a detour that goes 30 beyond it
// along the middle direction +y. The detour edges carry removed wall faces.
void MakeHalfLoop(Surface& s, int pieces)
{
    std::vector<uint32_t> inner, outer;
    for (int k = 0; k <= pieces; ++k) {
        const double t = -kHalfCircle * k / pieces;
        inner.push_back(s.AddVertex(Point(float(6 * std::cos(t)), float(6 * std::sin(t)), 0.0f)));
        outer.push_back(s.AddVertex(Point(float(8 * std::cos(t)), float(8 * std::sin(t)), 0.0f)));
    }
    for (int k = 0; k < pieces; ++k) {
        const uint32_t f = s.AddFace(inner[k], inner[k + 1], outer[k + 1]);
        s.AddFace(inner[k], outer[k + 1], outer[k]);
        s.AddLoopEdge(inner[k], inner[k + 1], f);
    }
    // The far corners are not 5 beyond the chord ends, so that no grid column runs exactly
    // through a chord end.
    const Point legs[] = {Point(-6, 0, 0), Point(-10.8f, 30, 0), Point(11.3f, 30, 0), Point(6, 0, 0)};
    const int steps[] = {30, 22, 30};
    uint32_t previous = inner.back();
    for (int leg = 0; leg < 3; ++leg) {
        for (int j = 1; j <= steps[leg]; ++j) {
            const bool last = leg == 2 && j == steps[leg];
            const Point at = legs[leg] + (legs[leg + 1] - legs[leg]) * (float(j) / float(steps[leg]));
            const uint32_t v = last ? inner.front() : s.AddVertex(at);
            const Point& ps = s.job.vertices[previous].vertex.position;
            const Point apex = ps + Vector(at - ps).CrossProduct(Vector(0, 0, -1));
            const uint32_t wall = s.AddFace(previous, v, s.AddVertex(apex), 11, true);
            s.AddLoopEdge(previous, v, wall, true);
            previous = v;
        }
    }
    s.Seal();
}

} // namespace

TEST(FillHolesSurface, HalfLoopIsCoveredBeyondTheChordAndZippedToTheRim)
{
    Surface s(Vector(0.0f, 1.0f, 0.0f));
    const int pieces = 47;
    MakeHalfLoop(s, pieces);
    // Middle plane x = 0 (normal d x n_pick), chord plane y = 0.
    s.job.FillShapeWithSurface(s.loop, PlaneAt(Point(0, 0, 0), Vector(1, 0, 0)),
                               PlaneAt(Point(0, 0, 0), Vector(0, 1, 0)));
    ASSERT_TRUE(s.job.IsOk());
    ASSERT_GT(s.job.faces.size(), s.firstNewFace);

    // A flat rim gives a flat surface that reaches past the chord; every new face is a
    // result face facing up like the rim band.
    float farthest = -100.0f;
    for (uint32_t v = s.firstNewVertex; v < s.job.vertices.size(); ++v) {
        const Point& p = s.job.vertices[v].vertex.position;
        EXPECT_NEAR(p.z, 0.0f, 1e-4) << v;
        farthest = std::max(farthest, p.y);
    }
    EXPECT_GT(farthest, 20.0f);
    for (uint32_t f = s.firstNewFace; f < s.job.faces.size(); ++f) {
        EXPECT_EQ(s.job.faces[f].kind, 10);
        EXPECT_FALSE(s.job.faces[f].removed);
        EXPECT_GT(s.job.faces[f].face.normal.z, 0.99f) << f;
    }

    // No directed edge is run twice by the live faces, and the rim edges are joined.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (const WorkFace& f : s.job.faces) {
        if (f.removed)
            continue;
        ++directed[{f.face.a, f.face.b}];
        ++directed[{f.face.b, f.face.c}];
        ++directed[{f.face.c, f.face.a}];
    }
    for (const auto& entry : directed)
        EXPECT_EQ(entry.second, 1) << entry.first.first << " " << entry.first.second;
    int joined = 0, rimEdges = 0;
    for (const ShapeEdge& e : s.loop) {
        if (e.auxiliary)
            continue;
        ++rimEdges;
        if (directed.count({e.end, e.start}))
            ++joined;
    }
    // The walks stop where the rim meets the detour; its last edges are left to the front.
    EXPECT_GE(joined, rimEdges - 2) << joined << " of " << rimEdges;

    // No two faces of the band, the surface and the zipper cross or overlap.
    if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    MeshBooleanRun::Mesh mesh;
    for (const WorkVertex& v : s.job.vertices)
        mesh.points.emplace_back(v.vertex.position.x, v.vertex.position.y, v.vertex.position.z);
    for (const WorkFace& f : s.job.faces)
        if (!f.removed)
            mesh.triangles.push_back({f.face.a, f.face.b, f.face.c});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(MeshBooleanRun::WriteStl(mesh, dir.filePath("patch.stl")));
    const MeshBooleanRun::Reference info = MeshBooleanRun::CgalRun("info", dir.filePath("patch.stl"), {}, {});
    ASSERT_TRUE(info.ran);
    EXPECT_FALSE(info.selfIntersecting);
}

TEST(FillHolesSurface, ZipperNeedsARimStartAndAnOutlineStart)
{
    Surface s(Vector(0.0f, 1.0f, 0.0f));
    MakeHalfLoop(s, 8);
    auto connections = s.Connections();
    const Plane middle = PlaneAt(Point(0, 0, 0), Vector(1, 0, 0));
    const Plane chord = PlaneAt(Point(0, 0, 0), Vector(0, 1, 0));
    {
        ClosedShape detourOnly;
        for (const ShapeEdge& e : s.loop)
            if (e.auxiliary)
                detourOnly.push_back(e);
        ClosedShape outline = s.loop;
        const auto texts = CollectLog([&] { s.job.ConnectShapes(connections, detourOnly, outline, middle, chord); });
        EXPECT_TRUE(Contains(texts, "Middle edge not found"));
    }
    {
        ClosedShape outline;
        const auto texts = CollectLog([&] { s.job.ConnectShapes(connections, s.loop, outline, middle, chord); });
        EXPECT_TRUE(Contains(texts, "Middle surface edge not found"));
    }
    EXPECT_EQ(s.job.faces.size(), s.firstNewFace);
}

namespace {

// A ring of vertices in z = 0 (anticlockwise from +z), each ring edge with a face outside
// it that runs the edge the same way, so that the faces the triangulator adds agree with
// the ring's neighbours when they face -z. `flip` stores the neighbours' normals turned.
std::list<uint32_t> MakeRing(Surface& s, const std::vector<Point>& points, bool flip = false,
                             bool neighbours = true)
{
    std::list<uint32_t> ring;
    std::vector<uint32_t> ids;
    for (const Point& p : points)
        ids.push_back(s.AddVertex(p));
    ring.assign(ids.begin(), ids.end());
    if (neighbours) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            Vector along(b - a);
            along.Normalize();
            const uint32_t o = s.AddVertex((a + b) * 0.5f + Vector(along.y, -along.x, 0.0f));
            s.AddFace(ids[i], ids[(i + 1) % ids.size()], o, 10, false, flip);
        }
    }
    s.Seal();
    return ring;
}

} // namespace

TEST(FillHolesSurface, TriangulatorPrefersWellShapedEarsAndGivesWayStepByStep)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        bool flip;
        bool neighbours;
        size_t faces;
        // The ear (e, m, w) at these ring positions must not be the first face.
        int avoided;
    };
    const std::vector<Point> triangle = {Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0)};
    // The ear at ring position 0 has a corner of 178.9 degrees at (5, 0).
    const std::vector<Point> sliver = {Point(0, 0, 0), Point(5, 0, 0), Point(10, 0.1f, 0), Point(5, 5, 0)};
    const Case cases[] = {
        {"three agreeing", triangle, false, true, 1, -1},
        {"sliver first", sliver, false, true, 2, 0},
        {"all against", sliver, true, true, 2, -1},
        {"no neighbours", sliver, false, false, 2, -1},
        // Only slivers: taken once the shape test is relaxed.
        {"flat corner", {Point(0, 0, 0), Point(5, 0, 0), Point(10, 0.1f, 0)}, false, true, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s;
        std::list<uint32_t> ring = MakeRing(s, c.points, c.flip, c.neighbours);
        const std::vector<uint32_t> ids(ring.begin(), ring.end());
        auto connections = s.Connections();
        const auto texts = CollectLog([&] { s.job.TriangulatePolygon(connections, ring); });
        EXPECT_TRUE(ring.empty());
        ASSERT_EQ(s.job.faces.size() - s.firstNewFace, c.faces);
        EXPECT_FALSE(Contains(texts, "Can not fully fill shape"));
        EXPECT_EQ(Contains(texts, "No faces connected found"), !c.neighbours);
        for (uint32_t f = s.firstNewFace; f < s.job.faces.size(); ++f) {
            // Faces (w, m, e) of an anticlockwise ring face -z, and join the ring's
            // neighbours through the connection list.
            EXPECT_LT(s.job.faces[f].face.normal.z, -0.99f);
            const auto around = s.job.GetEdgeFaces(connections, s.job.faces[f].face.a, s.job.faces[f].face.b);
            EXPECT_NE(std::find(around.begin(), around.end(), f), around.end());
        }
        if (c.avoided >= 0) {
            const auto& first = s.job.faces[s.firstNewFace].face;
            const size_t n = ids.size();
            EXPECT_FALSE(first.c == ids[size_t(c.avoided)] && first.b == ids[(size_t(c.avoided) + 1) % n] &&
                         first.a == ids[(size_t(c.avoided) + 2) % n]);
        }
    }
}

TEST(FillHolesSurface, TriangulatorLeavesRingsUnderThreeAlone)
{
    Surface s;
    std::list<uint32_t> ring = MakeRing(s, {Point(0, 0, 0), Point(1, 0, 0)});
    auto connections = s.Connections();
    s.job.TriangulatePolygon(connections, ring);
    EXPECT_EQ(ring.size(), 2u);
    EXPECT_EQ(s.job.faces.size(), s.firstNewFace);
}
