// The hole-filling job's mesh-wide steps: boundary edges, rim clean-up, loop measures, the
// cut of the largest loop with its detour, and the job's own guards.
#include "geometry/face.h"
#include "geometry/fillholesfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "mesh/vertexconnections.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/memorypool.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::ClosedShape;
using Mivo::Geometry::ClosedShapeList;
using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::ShapeEdge;
using Mivo::Geometry::ShapeEdgeList;
using Mivo::Geometry::VertexConnections;
using Mivo::Geometry::WorkFace;
using Mivo::Geometry::WorkVertex;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

using Triangle = std::array<uint32_t, 3>;
constexpr double kHalfTurn = 3.14159265358979323846;

// A job holding a small work mesh directly, with its connection lists.
class FillHolesSteps : public ::testing::Test
{
protected:
    void SetMesh(const std::vector<Point>& points, const std::vector<Triangle>& triangles)
    {
        job.vertices.assign(points.size(), WorkVertex());
        for (size_t i = 0; i < points.size(); ++i)
            job.vertices[i].vertex.position = points[i];
        job.faces.clear();
        for (const Triangle& t : triangles) {
            WorkFace f;
            f.face.a = t[0];
            f.face.b = t[1];
            f.face.c = t[2];
            f.face.normal = job.CalculateFaceNormal(t[0], t[1], t[2]);
            f.kind = 10;
            job.faces.push_back(f);
        }
        Connect();
    }
    void Connect()
    {
        pool = std::make_unique<Mivo::Utils::MemoryPool>(10000000);
        connections = std::vector<VertexConnections>(job.vertices.size());
        for (VertexConnections& c : connections)
            c.pool = pool.get();
        job.RebuildConnections(connections);
    }
    ShapeEdgeList SingleEdges()
    {
        ShapeEdgeList edges;
        job.FindSingleEdges(connections, edges);
        return edges;
    }
    static bool Has(const ShapeEdgeList& edges, uint32_t s, uint32_t e)
    {
        for (const ShapeEdge& edge : edges)
            if (edge.start == s && edge.end == e)
                return true;
        return false;
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryJobFillHoles job{&scene};
    std::unique_ptr<Mivo::Utils::MemoryPool> pool;
    std::vector<VertexConnections> connections;
};

} // namespace

TEST_F(FillHolesSteps, BoundaryEdgesAreEdgesOfOneLiveFaceInThatFacesDirection)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        std::vector<Triangle> triangles;
        size_t boundary;
        std::array<uint32_t, 2> notBoundary;
    };
    const std::vector<Case> cases = {
        // A consistent square: the diagonal is shared in opposite orders.
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}, 4, {0, 2}},
        // Three faces on edge 0-1: three pairs with that neighbour, so not a boundary.
        {"three faces on one edge",
         {{0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}, {0.5f, -1, 0}, {0.5f, 0, 1}},
         {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}},
         6,
         {0, 1}},
        // A closed tetrahedron has none.
        {"closed",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}},
         0,
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMesh(c.points, c.triangles);
        const ShapeEdgeList edges = SingleEdges();
        EXPECT_EQ(edges.size(), c.boundary);
        EXPECT_FALSE(Has(edges, c.notBoundary[0], c.notBoundary[1]));
        EXPECT_FALSE(Has(edges, c.notBoundary[1], c.notBoundary[0]));
        for (const ShapeEdge& e : edges) {
            const Face& f = job.faces[e.face].face;
            EXPECT_TRUE((f.a == e.start && f.b == e.end) || (f.b == e.start && f.c == e.end) ||
                        (f.c == e.start && f.a == e.end));
            EXPECT_FALSE(e.auxiliary);
        }
    }
    // A removed face no longer counts: its neighbour's shared edge opens.
    SetMesh(cases[0].points, cases[0].triangles);
    job.faces[1].removed = 1;
    const ShapeEdgeList opened = SingleEdges();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(Has(opened, 2, 0));
}

TEST_F(FillHolesSteps, ShortBoundaryEdgeTakesItsFaceAndOpensTheFacesOtherEdges)
{
    // A sliver on the rim with a boundary edge A-B of the given length, between two faces
    // that share its long sides.
    for (float length : {0.005f, 0.02f}) {
        SCOPED_TRACE(length);
        const std::vector<Point> points = {
            {0, 0, 0}, {length, 0, 0}, {length / 2, 1, 0}, {1, 0, 0}, {-1, 0.5f, 0}};
        SetMesh(points, {{0, 1, 2}, {1, 3, 2}, {0, 2, 4}});
        ASSERT_TRUE(Has(SingleEdges(), 0, 1));
        job.RemoveSmallEdges(connections);
        const bool removed = length < 0.01f;
        EXPECT_EQ(bool(job.faces[0].removed), removed);
        EXPECT_FALSE(job.faces[1].removed);
        EXPECT_FALSE(job.faces[2].removed);
        const ShapeEdgeList edges = SingleEdges();
        EXPECT_EQ(Has(edges, 0, 2), removed);
        EXPECT_EQ(Has(edges, 2, 1), removed);
        EXPECT_EQ(Has(edges, 0, 1), !removed);
    }
}

TEST_F(FillHolesSteps, RimFaceFoldedAwayFromItsNeighbourIsRemoved)
{
    // A flat fan of six faces round the origin; a rim face hinged on the fan's edge 0-1 is
    // bent up by the angle. Only that face folds sharply away from its neighbour.
    struct Case
    {
        double degrees;
        bool removed;
    };
    for (const Case& c : {Case{60.0, true}, Case{46.0, true}, Case{44.0, false}, Case{40.0, false}}) {
        SCOPED_TRACE(c.degrees);
        std::vector<Point> points = {{0, 0, 0}};
        for (int k = 0; k < 6; ++k)
            points.emplace_back(float(std::cos(k * kHalfTurn / 3)), float(std::sin(k * kHalfTurn / 3)), 0.0f);
        // Outward from the middle of the edge 1-2 (ring vertices 0 and 1), tilted up.
        const double mx = (points[1].x + points[2].x) / 2, my = (points[1].y + points[2].y) / 2;
        const double ml = std::hypot(mx, my);
        const double a = c.degrees * kHalfTurn / 180.0;
        points.emplace_back(float(mx + mx / ml * std::cos(a)), float(my + my / ml * std::cos(a)),
                            float(std::sin(a)));
        std::vector<Triangle> triangles;
        for (uint32_t k = 0; k < 6; ++k)
            triangles.push_back({0, 1 + k, 1 + (k + 1) % 6});
        triangles.push_back({2, 1, 7});
        SetMesh(points, triangles);
        EXPECT_NEAR(job.faces[6].face.normal.DotProduct(job.faces[0].face.normal), std::cos(a), 1e-5);
        job.RemoveSharpFaces(connections);
        EXPECT_EQ(bool(job.faces[6].removed), c.removed);
        for (size_t f = 0; f < 6; ++f)
            EXPECT_FALSE(job.faces[f].removed) << f;
    }
}

TEST_F(FillHolesSteps, CornerValueFallsFromNeedleThroughStraightToFoldedBack)
{
    // The hole lies to the right of (0,0)->(0,1) seen from +z; the next edge leaves (0,1)
    // at the hole's interior angle.
    for (double degrees : {30.0, 45.0, 90.0, 134.99, 135.0, 180.0, 225.0, 270.0, 330.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * kHalfTurn / 180.0;
        const std::vector<Point> points = {
            {0, 0, 0}, {0, 1, 0}, {float(std::sin(a)), float(1.0 - std::cos(a)), 0}, {-1, 0.5f, 0}};
        SetMesh(points, {{0, 1, 3}});
        job.faces[0].face.normal = Vector(0, 0, 1);
        const ShapeEdge edge{0, 1, 0, false};
        const ShapeEdge next{1, 2, 0, false};
        const double expected = degrees <= 180.0 ? std::cos(a) : -2.0 - std::cos(a);
        EXPECT_NEAR(job.CalculateCornerValue(edge, next), expected, 1e-5);
    }
}

TEST_F(FillHolesSteps, InwardDirectionWeighsNeighboursByTheirDistanceAlongTheLoop)
{
    // A regular polygon in the xy-plane whose faces make every edge's inward direction +z,
    // but for one edge whose face is tilted so that its direction gains 1 along the edge's
    // in-plane perpendicular. The share of that sideways part in the sum is its weight.
    struct Case
    {
        int edges;
        int offset; // of the tilted edge after the measured one
        double weight;
    };
    // 10 edges: 5 neighbours each way, the first two at 1 and 0.5, the rest 0.1; the edge
    // 5 along is reached both ways. 24 edges: 10 each way, 1, 0.8 .. 0.2, then 0.1.
    const std::vector<Case> cases = {{10, 0, 1.0},  {10, 1, 1.0},  {10, 2, 0.5},  {10, 3, 0.1},
                                     {10, 5, 0.2},  {10, 9, 1.0},  {10, 8, 0.5},  {24, 2, 0.8},
                                     {24, 5, 0.2},  {24, 6, 0.1},  {24, 10, 0.1}, {24, 11, 0.0},
                                     {24, 12, 0.0}, {24, 14, 0.1}, {24, 23, 1.0}, {1, 0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.edges << " edges, offset " << c.offset);
        std::vector<Point> points;
        for (int k = 0; k < c.edges; ++k)
            points.emplace_back(float(10 * std::cos(2 * kHalfTurn * k / c.edges)),
                                float(10 * std::sin(2 * kHalfTurn * k / c.edges)), 0.0f);
        if (c.edges == 1)
            points.emplace_back(1.0f, 0.0f, 0.0f);
        SetMesh(points, {});
        ClosedShape loop;
        const Vector z(0, 0, 1);
        for (int k = 0; k < c.edges; ++k) {
            const uint32_t s = uint32_t(k), e = uint32_t((k + 1) % std::max(2, c.edges));
            Vector dir(points[e] - points[s]);
            dir.Normalize();
            // dir x (z x dir) = z; dir x (-z) = z x dir.
            WorkFace f;
            f.face.normal = z.CrossProduct(dir);
            if (k == c.offset)
                f.face.normal = f.face.normal - z;
            job.faces.push_back(f);
            loop.push_back(ShapeEdge{s, e, uint32_t(k), false});
        }
        const Vector i = job.CalculateInwardDirection(loop, loop.begin());
        int b = c.edges < 20 ? c.edges / 2 : 10;
        double total = 1.0;
        for (int j = 0; j < b; ++j)
            total += 2.0 * (j < b / 2 ? double(b / 2 - j) / (b / 2) : 0.1);
        if (c.edges == 1)
            total = 1.0;
        // The sideways part over the upward part is weight / total.
        const double up = i.z;
        const double side = std::hypot(i.x, i.y);
        EXPECT_GT(up, 0.0);
        EXPECT_NEAR(side / up, c.weight / total, 1e-4);
    }
}

TEST_F(FillHolesSteps, ClosedShapesChainEdgesEndToStart)
{
    // Two separate squares, their rim edges interleaved in the list.
    std::vector<Point> points;
    for (float x : {0.0f, 10.0f}) {
        points.emplace_back(x, 0.0f, 0.0f);
        points.emplace_back(x + 1, 0.0f, 0.0f);
        points.emplace_back(x + 1, 1.0f, 0.0f);
        points.emplace_back(x, 1.0f, 0.0f);
    }
    SetMesh(points, {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}});
    ShapeEdgeList edges = SingleEdges();
    ASSERT_EQ(edges.size(), 8u);
    ClosedShapeList shapes;
    job.FindClosedShapes(edges, shapes);
    EXPECT_TRUE(edges.empty());
    ASSERT_EQ(shapes.size(), 2u);
    for (const ClosedShape& shape : shapes) {
        ASSERT_EQ(shape.size(), 4u);
        for (auto it = shape.begin(); it != shape.end(); ++it) {
            auto next = std::next(it) == shape.end() ? shape.begin() : std::next(it);
            EXPECT_EQ(it->end, next->start);
        }
    }
    EXPECT_LT(shapes.front().front().start, 4u);
    EXPECT_GE(shapes.back().front().start, 4u);
}

TEST_F(FillHolesSteps, SmoothingMovesOnlyMarkedVerticesToTheMeanOfTheirFaces)
{
    SetMesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 3}}, {{0, 1, 2}, {1, 3, 2}});
    job.vertices[3].used = 1;
    job.SmoothVertices(1);
    // Vertex 3 lies on one face only: it moves to that face's centroid.
    const Point& p = job.vertices[3].vertex.position;
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, 1.0f);
    EXPECT_FLOAT_EQ(job.vertices[0].vertex.position.x, 0.0f);
    EXPECT_FLOAT_EQ(job.vertices[1].vertex.position.x, 3.0f);
}

namespace {

// A planar loop X -> P -> Y -> Q round the chord X-Y on the x-axis; the picks sit on X and
// Y and behind the incisors at -y, so the middle direction is +y and the pick normal +z.
struct CutLoop
{
    float p, q; // where the two halves cross the middle plane x = 0
};

void SetCutLoop(GeometryJobFillHoles& job, const CutLoop& c, ClosedShapeList& shapes)
{
    const std::vector<Point> points = {{-5, 0, 0}, {0, c.p, 0}, {5, 0, 0}, {0, -c.q, 0}};
    job.vertices.assign(points.size(), WorkVertex());
    for (size_t i = 0; i < points.size(); ++i)
        job.vertices[i].vertex.position = points[i];
    WorkFace f;
    f.face.a = 0;
    f.face.b = 1;
    f.face.c = 2;
    f.face.normal = job.CalculateFaceNormal(0, 1, 2);
    f.kind = 10;
    job.faces.assign(1, f);
    job.pickedCentroids[0] = Point(-5, 0.1f, 0);
    job.pickedCentroids[1] = Point(5, 0.1f, 0);
    job.pickedCentroids[2] = Point(0, -20, 0);
    job.pickPlane.SetPlaneFromPoints(job.pickedCentroids[0], job.pickedCentroids[1], job.pickedCentroids[2]);
    job.middleDirection = Vector(0, 1, 0);
    shapes.clear();
    ClosedShape loop;
    for (uint32_t k = 0; k < 4; ++k)
        loop.push_back(ShapeEdge{k, (k + 1) % 4, 0, false});
    shapes.push_back(loop);
}

bool HasAuxiliary(const ClosedShape& shape)
{
    for (const ShapeEdge& e : shape)
        if (e.auxiliary)
            return true;
    return false;
}

} // namespace

TEST_F(FillHolesSteps, ChordCutKeepsTheHalfCrossingNearerTheChord)
{
    // Half one runs X -> P -> Y, half two Y -> Q -> X; the half crossing the middle plane
    // nearer the chord gets the detour, and the list keeps half two.
    struct Case
    {
        CutLoop loop;
        bool halfTwo;
    };
    for (const Case& c : {Case{{3, 5}, false}, Case{{5, 3}, true}, Case{{4, 4}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.loop.p << " " << c.loop.q);
        ClosedShapeList shapes;
        SetCutLoop(job, c.loop, shapes);
        job.FillLargestShapes(shapes, true);
        EXPECT_TRUE(job.IsOk());
        ASSERT_EQ(shapes.size(), 1u);
        const ClosedShape& kept = shapes.front();
        EXPECT_EQ(kept.front().start, 2u); // Y
        EXPECT_EQ(HasAuxiliary(kept), c.halfTwo);
        if (!c.halfTwo) {
            ASSERT_EQ(kept.size(), 3u);
            EXPECT_EQ(kept.back().start, 0u);
            EXPECT_EQ(kept.back().end, 2u);
        }
        // 84 detour points and a wall apex for each of the 85 detour edges.
        EXPECT_GE(job.vertices.size(), 4u + 84u + 85u);
    }
}

TEST_F(FillHolesSteps, FirstLargestLoopWithOnlyOneChordEndIsNotCut)
{
    // Two loops of four edges; the second pick lies by the second loop.
    ClosedShapeList shapes;
    SetCutLoop(job, {3, 5}, shapes);
    const std::vector<Point> extra = {{20, 0, 0}, {25, 3, 0}, {30, 0, 0}, {25, -3, 0}};
    for (const Point& p : extra) {
        WorkVertex v;
        v.vertex.position = p;
        job.vertices.push_back(v);
    }
    ClosedShape second;
    for (uint32_t k = 0; k < 4; ++k)
        second.push_back(ShapeEdge{4 + k, 4 + (k + 1) % 4, 0, false});
    shapes.push_back(second);
    job.pickedCentroids[1] = Point(30, 0.1f, 0);
    job.FillLargestShapes(shapes, true);
    EXPECT_TRUE(job.IsOk());
    EXPECT_EQ(job.vertices.size(), 8u);
    EXPECT_EQ(job.faces.size(), 1u);
    EXPECT_EQ(shapes.front().size(), 4u);
}

TEST_F(FillHolesSteps, DetourRisesCrossesAndReturnsInThirtiethsOfEachLeg)
{
    ClosedShapeList shapes;
    SetCutLoop(job, {3, 5}, shapes);
    // Half one with its chord Y -> X; the loop's farthest point along d is P at y = 3.
    ClosedShape half;
    half.push_back(ShapeEdge{0, 1, 0, false});
    half.push_back(ShapeEdge{1, 2, 0, false});
    half.push_back(ShapeEdge{2, 0, 0, false});
    job.ReplaceChordByDetour(half);

    ASSERT_EQ(half.size(), 2u + 85u);
    ASSERT_EQ(job.vertices.size(), 4u + 84u + 85u);
    const Point s(5, 0, 0), e(-5, 0, 0);
    // The legs end 30 beyond y = 3 and 5 beyond each chord end.
    const Point a(10, 33, 0), b(-10, 33, 0);
    std::vector<Point> expected;
    Point f = s;
    for (const Point& target : {a, b, e}) {
        const Point start = f;
        for (int k = 1; k <= 28; ++k) {
            f = start + (target - start) * (float(k) / 30.0f);
            expected.push_back(f);
        }
    }
    auto it = std::next(half.begin(), 2);
    uint32_t previous = 2;
    for (size_t k = 0; k <= 84; ++k, ++it) {
        SCOPED_TRACE(k);
        EXPECT_EQ(it->start, previous);
        EXPECT_TRUE(it->auxiliary);
        const WorkFace& wall = job.faces[it->face];
        EXPECT_EQ(wall.kind, 11);
        EXPECT_TRUE(wall.removed);
        EXPECT_EQ(wall.face.a, it->start);
        EXPECT_EQ(wall.face.b, it->end);
        if (k < 84) {
            const Point& p = job.vertices[it->end].vertex.position;
            EXPECT_NEAR(p.x, expected[k].x, 1e-3);
            EXPECT_NEAR(p.y, expected[k].y, 1e-3);
            EXPECT_NEAR(p.z, expected[k].z, 1e-3);
        } else {
            EXPECT_EQ(it->end, 0u);
        }
        previous = it->end;
    }
    // The first point lies a thirtieth of the way from S to A.
    const Point& first = job.vertices[std::next(half.begin(), 2)->end].vertex.position;
    EXPECT_NEAR(first.x, 5.0 + 5.0 / 30.0, 1e-4);
    EXPECT_NEAR(first.y, 33.0 / 30.0, 1e-4);
}

TEST_F(FillHolesSteps, LoopTooWideForTheSurfaceGridEndsTheJob)
{
    // A loop some 2 km wide (a mesh in micrometres): 2 * (trunc(extent) + 1) rows and
    // columns would be far beyond 2^24 points.
    for (float scale : {1.0f, 1000.0f}) {
        SCOPED_TRACE(scale);
        GeometryJobFillHoles fresh(&scene);
        ClosedShapeList shapes;
        SetCutLoop(fresh, {3, 5}, shapes);
        for (WorkVertex& v : fresh.vertices)
            v.vertex.position = v.vertex.position * scale;
        fresh.pickedCentroids[0] = fresh.pickedCentroids[0] * scale;
        fresh.pickedCentroids[1] = fresh.pickedCentroids[1] * scale;
        ClosedShape loop = shapes.front();
        EXPECT_EQ(fresh.CheckSurfaceGridSize(loop), scale == 1.0f);
        EXPECT_EQ(fresh.IsOk(), scale == 1.0f);
    }
}

namespace {

// A closed octahedron as a scene object.
GeometryObject* MakeOctahedron(Geometry& scene)
{
    auto* object = new GeometryObject(&scene, false);
    const std::vector<Point> points = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const std::vector<Triangle> triangles = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4},
                                             {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
    EXPECT_TRUE(object->CreateVertices(uint32_t(points.size())));
    EXPECT_TRUE(object->CreateFaces(uint32_t(triangles.size())));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        Face& f = object->GetFaces()[i];
        f.a = triangles[i][0];
        f.b = triangles[i][1];
        f.c = triangles[i][2];
        f.flags = Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    return object;
}

} // namespace

namespace {

// A molar crown of 10 x 8 mm cut off at a scalloped cervical line (rising and falling by
// 3 mm round it), open at its foot: rows of `rim` vertices from the cut up to near the top,
// closed by a fan round the top vertex, faces anticlockwise seen from outside.
GeometryObject* MakeCutCrown(Geometry& scene, int rim, std::array<uint32_t, 3>& picks, float& lowest,
                             float& highest)
{
    const double pi = 3.141592653589793;
    const int rows = 40;
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    for (int r = 0; r < rows; ++r) {
        const double polar = pi / 2 * (1.0 - double(r) / rows);
        for (int k = 0; k < rim; ++k) {
            const double a = 2 * pi * k / rim;
            const double bulge = 1.0 + 0.06 * std::cos(4.0 * a);
            const double rise = 1.5 * std::cos(2.0 * a) * std::sin(polar);
            const double cusps =
                0.8 * std::pow(std::cos(polar), 2.0) * std::cos(4.0 * a) * (1.0 - std::cos(polar));
            points.emplace_back(float(5.0 * bulge * std::sin(polar) * std::cos(a)),
                                float(4.0 * bulge * std::sin(polar) * std::sin(a)),
                                float(rise + 7.0 * std::cos(polar) + cusps));
        }
    }
    points.emplace_back(0.0f, 0.0f, 6.6f);
    const auto id = [rim](int r, int k) { return uint32_t(r * rim + (k % rim)); };
    for (int r = 0; r + 1 < rows; ++r)
        for (int k = 0; k < rim; ++k) {
            triangles.push_back({id(r, k), id(r, k + 1), id(r + 1, k + 1)});
            triangles.push_back({id(r, k), id(r + 1, k + 1), id(r + 1, k)});
        }
    const uint32_t top = uint32_t(points.size() - 1);
    for (int k = 0; k < rim; ++k)
        triangles.push_back({id(rows - 1, k), id(rows - 1, k + 1), top});
    lowest = highest = points[0].z;
    for (int k = 0; k < rim; ++k) {
        lowest = std::min(lowest, points[size_t(k)].z);
        highest = std::max(highest, points[size_t(k)].z);
    }
    // Picks high on the crown: two at the back, one at the front.
    const Point targets[3] = {Point(4.2f, 2.8f, 4.2f), Point(-4.2f, 2.8f, 4.2f), Point(0.0f, -4.2f, 5.6f)};
    for (int p = 0; p < 3; ++p) {
        float best = 1e30f;
        for (uint32_t f = 0; f < triangles.size(); ++f) {
            const Triangle& t = triangles[f];
            const Point c = (points[t[0]] + points[t[1]] + points[t[2]]) * (1.0f / 3.0f);
            const float d = Mivo::Math::GetDistance(c, targets[p]);
            if (d < best) {
                best = d;
                picks[size_t(p)] = f;
            }
        }
    }
    auto* object = new GeometryObject(&scene, false);
    EXPECT_TRUE(object->CreateVertices(uint32_t(points.size())));
    EXPECT_TRUE(object->CreateFaces(uint32_t(triangles.size())));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        Face& f = object->GetFaces()[i];
        f.a = triangles[i][0];
        f.b = triangles[i][1];
        f.c = triangles[i][2];
        f.flags = Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    return object;
}

} // namespace

// A crown cut off at its wavy cervical line used to end without a result after seconds of
// work: the zipper laid a triangle both ways round, and the front then circled round a loop
// that could never close until its whole budget was spent (minutes on a finer rim). Now the
// front's budget follows the hole's area and the job answers within seconds; an answer is either a closed
// surface without doubled edges or no result with its reason.
TEST(FillHolesJob, CutCrownIsAnsweredInSecondsAndNeverLeftOpen)
{
    int filled = 0;
    for (const int rim : {120, 200, 400}) {
        SCOPED_TRACE(rim);
        TestUtil::SceneWithParts scene{nullptr};
        std::array<uint32_t, 3> picks{};
        float lowest = 0.0f, highest = 0.0f;
        std::unique_ptr<GeometryObject> source(MakeCutCrown(scene, rim, picks, lowest, highest));
        GeometryJobFillHoles job(&scene);
        job.SetParams(source.get(), int32_t(picks[0]), int32_t(picks[1]), int32_t(picks[2]));
        // The circling front took minutes of work; 72 s of wall clock were seen at a load of
        // 30 for far less.
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = TestUtil::ProcessCpuMs();
        job.Run(nullptr, L"");
        EXPECT_LT(TestUtil::ProcessCpuMs() - cpuBefore, 60000.0);
        EXPECT_LT(timer.elapsed(), 300000);
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        if (!job.IsOk()) {
            EXPECT_EQ(result, nullptr);
            EXPECT_FALSE(job.GetFailureText().empty());
            continue;
        }
        ASSERT_NE(result, nullptr);
        ++filled;
        std::map<std::pair<uint32_t, uint32_t>, int> directed;
        for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
            const Face& f = result->GetFaces()[i];
            ++directed[{f.a, f.b}];
            ++directed[{f.b, f.c}];
            ++directed[{f.c, f.a}];
        }
        size_t open = 0, doubled = 0;
        for (const auto& entry : directed) {
            doubled += entry.second > 1 ? 1 : 0;
            open += directed.count({entry.first.second, entry.first.first}) == 0 ? 1 : 0;
        }
        EXPECT_EQ(open, 0u);
        EXPECT_EQ(doubled, 0u);
        EXPECT_GT(result->GetFaceCount(), source->GetFaceCount() - uint32_t(rim) * 2);
    }
    // The rims where the doubled triangle used to appear are filled.
    EXPECT_GE(filled, 1);
}

TEST(FillHolesJob, PicksThatGiveNoPlaneLeaveNoResult)
{
    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<GeometryObject> source(MakeOctahedron(scene));
    struct Case
    {
        const char* name;
        int32_t f1, f2, f3;
        bool result;
    };
    // Faces 0, 1 and 2 have centroids on no line; faces 0 and 0 coincide; 8 names no face.
    for (const Case& c : {Case{"three faces", 0, 2, 5, true}, Case{"unset", 0, -1, 5, false},
                          Case{"past the faces", 0, 2, 8, false}, Case{"coincident", 0, 0, 5, false}}) {
        SCOPED_TRACE(c.name);
        GeometryJobFillHoles job(&scene);
        job.SetParams(source.get(), c.f1, c.f2, c.f3);
        job.Run(nullptr, L"filling holes...");
        EXPECT_TRUE(job.IsOk());
        EXPECT_EQ(job.GetResult() != nullptr, c.result);
    }
    // Without a source there is nothing to do and nothing failed.
    GeometryJobFillHoles none(&scene);
    none.SetParams(nullptr, 0, 2, 5);
    none.Run(nullptr, L"");
    EXPECT_TRUE(none.IsOk());
    EXPECT_EQ(none.GetResult(), nullptr);
}

TEST(FillHolesJob, ClosedMeshComesBackUnchanged)
{
    TestUtil::SceneWithParts scene{nullptr};
    std::unique_ptr<GeometryObject> source(MakeOctahedron(scene));
    GeometryJobFillHoles job(&scene);
    job.SetParams(source.get(), 0, 2, 5);
    job.Run(nullptr, L"");
    ASSERT_TRUE(job.IsOk());
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetFaceCount(), source->GetFaceCount());
    ASSERT_EQ(result->GetVertexCount(), source->GetVertexCount());
    for (uint32_t i = 0; i < source->GetVertexCount(); ++i) {
        const Point& p = source->GetVertices()[i].position;
        const Point& q = result->GetVertices()[i].position;
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
        EXPECT_EQ(p.z, q.z);
    }
    for (uint32_t i = 0; i < source->GetFaceCount(); ++i) {
        const Face& f = source->GetFaces()[i];
        const Face& g = result->GetFaces()[i];
        EXPECT_EQ(f.a, g.a);
        EXPECT_EQ(f.b, g.b);
        EXPECT_EQ(f.c, g.c);
    }
    EXPECT_EQ(job.GetResult(), nullptr);
}

TEST(FillHolesJob, PickNormalPointsTheWayOfThePickedFaces)
{
    // Three flat crowns: back left, back right and front. Whichever back tooth is picked
    // first, and however the mesh is wound, the pick normal must side with the picked faces'
    // normals, or the middle surface is wound against the rim it is joined to.
    TestUtil::SceneWithParts scene{nullptr};
    struct Case
    {
        const char* name;
        bool woundUp; // faces counter-clockwise seen from +z
        int32_t f1, f2;
        float z;
    };
    for (const Case& c : {Case{"left first", true, 0, 1, 1.0f}, Case{"right first", true, 1, 0, 1.0f},
                          Case{"left first, wound down", false, 0, 1, -1.0f},
                          Case{"right first, wound down", false, 1, 0, -1.0f}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GeometryObject> source(new GeometryObject(&scene, false));
        const std::vector<Point> points = {{20, 20, 0},  {21, 20, 0}, {20, 21, 0}, {-20, 20, 0}, {-19, 20, 0},
                                           {-20, 21, 0}, {0, -20, 0}, {1, -20, 0}, {0, -19, 0}};
        ASSERT_TRUE(source->CreateVertices(uint32_t(points.size())));
        ASSERT_TRUE(source->CreateFaces(3));
        for (size_t i = 0; i < points.size(); ++i)
            source->GetVertices()[i].position = points[i];
        for (uint32_t k = 0; k < 3; ++k) {
            Face& f = source->GetFaces()[k];
            f.a = 3 * k;
            f.b = c.woundUp ? 3 * k + 1 : 3 * k + 2;
            f.c = c.woundUp ? 3 * k + 2 : 3 * k + 1;
        }
        source->CalculateNormals();
        ASSERT_GT(source->GetFaces()[0].normal.z * c.z, 0.0f);
        GeometryJobFillHoles job(&scene);
        job.SetParams(source.get(), c.f1, c.f2, 2);
        job.Run(nullptr, L"");
        EXPECT_NEAR(job.pickPlane.normal.z, c.z, 1e-6);
        EXPECT_NEAR(job.middleDirection.y, 1.0f, 1e-6);
        // The plane still passes through the three centroids.
        for (const Point& centroid : job.pickedCentroids)
            EXPECT_NEAR(job.pickPlane.GetPlaneSignedDistance(centroid), 0.0, 1e-5);
    }
}

// ---- The check of the result before it is handed out ----
// Open edges, edges of more than two faces and faces crossing each other make the job fail
// with a text for the user.

namespace FillHolesCheckTest {

using CheckMesh = FillHolesTest::HandMadeMesh;

// A closed tetrahedron, faces wound outwards, its corners at base + the unit axes scaled.
std::array<uint32_t, 4> AddTetrahedron(CheckMesh& mesh, const Point& base, float size,
                                       bool withLastFace = true)
{
    const std::array<uint32_t, 4> v{mesh.AddVertex(base), mesh.AddVertex(base + Point(size, 0.0f, 0.0f)),
                                    mesh.AddVertex(base + Point(0.0f, size, 0.0f)),
                                    mesh.AddVertex(base + Point(0.0f, 0.0f, size))};
    mesh.AddFace(v[0], v[2], v[1]);
    mesh.AddFace(v[0], v[1], v[3]);
    mesh.AddFace(v[0], v[3], v[2]);
    if (withLastFace)
        mesh.AddFace(v[1], v[2], v[3]);
    return v;
}

struct CheckCase
{
    const char* name;
    void (*build)(CheckMesh&);
    size_t open;
    size_t overused;
    bool crossing;
};

const CheckCase kCheckCases[] = {
    {"closed tetrahedron", [](CheckMesh& m) { AddTetrahedron(m, Point(0.0f, 0.0f, 0.0f), 2.0f); }, 0, 0,
     false},
    {"tetrahedron without a face",
     [](CheckMesh& m) { AddTetrahedron(m, Point(0.0f, 0.0f, 0.0f), 2.0f, false); }, 3, 0, false},
    // A fourth face on one edge: that edge is run twice one way, and the fin's other two
    // sides are open.
    {"fin on an edge",
     [](CheckMesh& m) {
         const auto v = AddTetrahedron(m, Point(0.0f, 0.0f, 0.0f), 2.0f);
         m.AddFace(v[0], v[1], m.AddVertex(Point(1.0f, -2.0f, -2.0f)));
     },
     2, 1, false},
    // Two closed bodies, each sound, one poking into the other.
    {"interpenetrating tetrahedra",
     [](CheckMesh& m) {
         AddTetrahedron(m, Point(0.0f, 0.0f, 0.0f), 2.0f);
         AddTetrahedron(m, Point(0.3f, 0.3f, 0.3f), 2.0f);
     },
     0, 0, true},
    // Two bodies that touch at one corner only, and one beside the other without touching.
    {"tetrahedra sharing a corner",
     [](CheckMesh& m) {
         const auto v = AddTetrahedron(m, Point(0.0f, 0.0f, 0.0f), 2.0f);
         const uint32_t a = m.AddVertex(Point(2.0f, -1.0f, -1.0f)), b = m.AddVertex(Point(4.0f, 0.2f, -0.6f)),
                        c = m.AddVertex(Point(2.0f, 1.0f, -1.0f));
         // Apex v[1] = (2, 0, 0), base a, b, c below and beyond it.
         m.AddFace(v[1], a, c);
         m.AddFace(v[1], b, a);
         m.AddFace(v[1], c, b);
         m.AddFace(a, b, c);
         AddTetrahedron(m, Point(5.0f, 5.0f, 5.0f), 1.0f);
     },
     0, 0, false},
    // Two triangles folded flat onto each other across their common side.
    {"folded pair",
     [](CheckMesh& m) {
         const uint32_t a = m.AddVertex(Point(0.0f, 0.0f, 0.0f)), b = m.AddVertex(Point(2.0f, 0.0f, 0.0f)),
                        c = m.AddVertex(Point(1.0f, 1.0f, 0.0f)), d = m.AddVertex(Point(1.0f, 2.0f, 0.0f));
         m.AddFace(a, b, c);
         m.AddFace(b, a, d);
     },
     4, 0, true},
};

} // namespace FillHolesCheckTest

TEST(FillHolesCheck, OpenOverusedAndCrossingResultsFailWithAReasonSoundOnesPass)
{
    for (const FillHolesCheckTest::CheckCase& c : FillHolesCheckTest::kCheckCases) {
        SCOPED_TRACE(c.name);
        FillHolesCheckTest::CheckMesh mesh;
        c.build(mesh);
        size_t open = 99, overused = 99;
        mesh.job.CountBadEdges(open, overused);
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(overused, c.overused);
        const std::vector<uint8_t> all(mesh.job.faces.size(), 1);
        EXPECT_EQ(!mesh.job.FindCrossingFaces(all).empty(), c.crossing);

        const bool sound = c.open == 0 && c.overused == 0 && !c.crossing;
        EXPECT_EQ(mesh.job.CheckResult(), sound);
        EXPECT_EQ(mesh.job.IsOk(), sound);
        EXPECT_EQ(mesh.job.GetFailureText().empty(), sound);
        if (c.open > 0) {
            EXPECT_NE(mesh.job.GetFailureText().find(L"open"), std::wstring::npos);
        }
        if (c.crossing) {
            EXPECT_NE(mesh.job.GetFailureText().find(L"cross"), std::wstring::npos);
        }
    }
}

// Removed faces and the detour's wall faces never reach the result, so they are not checked.
TEST(FillHolesCheck, RemovedAndWallFacesAreLeftOut)
{
    FillHolesCheckTest::CheckMesh mesh;
    const auto v = FillHolesCheckTest::AddTetrahedron(mesh, Point(0.0f, 0.0f, 0.0f), 2.0f);
    mesh.AddFace(v[0], v[1], mesh.AddVertex(Point(1.0f, -2.0f, -2.0f)), 10, true);
    mesh.AddFace(v[0], v[1], mesh.AddVertex(Point(1.0f, 1.0f, 1.0f)), 11);
    EXPECT_TRUE(mesh.job.CheckResult());
    EXPECT_TRUE(mesh.job.IsOk());
}

// ---- Loops in a plane ----
// A loop that lies in a plane is closed flat in it before the filling passes; a flat patch
// that would cut through the mesh is taken back, and a loop off any plane is left alone.

namespace FillHolesPlanarTest {

using TrayMesh = FillHolesTest::HandMadeMesh;

// A tray: the rim polygon at z = rimZ(i) for its i-th corner, walls down to z = -1 and a
// bottom fanned from the polygon's mean point, wound consistently, open along the rim.
void AddTray(TrayMesh& mesh, const std::vector<Point>& rim)
{
    const size_t n = rim.size();
    std::vector<uint32_t> top(n), low(n);
    Point centre(0.0f, 0.0f, -1.0f);
    for (size_t i = 0; i < n; ++i) {
        top[i] = mesh.AddVertex(rim[i]);
        low[i] = mesh.AddVertex(Point(rim[i].x, rim[i].y, -1.0f));
        centre.x += rim[i].x / float(n);
        centre.y += rim[i].y / float(n);
    }
    const uint32_t middle = mesh.AddVertex(centre);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        mesh.AddFace(top[i], low[i], low[j]);
        mesh.AddFace(top[i], low[j], top[j]);
        mesh.AddFace(low[j], low[i], middle);
    }
}

// A rectangle w x h at z = 0, turned by the angle about its first corner, with a corner
// every step along its sides: long straight runs, as a cut through flat walls leaves them,
// whose corners rounding to floats puts a little off their lines. Counter-clockwise seen
// from +z.
std::vector<Point> StraightRunRectangle(float w, float h, float step, double angle, const Point& offset)
{
    std::vector<Point> rim;
    const auto run = [&](const Point& from, const Point& to) {
        const float length = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
        const int pieces = std::max(1, int(std::lround(length / step)));
        for (int k = 0; k < pieces; ++k) {
            const double s = double(k) / double(pieces);
            const double x = from.x + (double(to.x) - from.x) * s, y = from.y + (double(to.y) - from.y) * s;
            rim.push_back(offset + Point(float(x * std::cos(angle) - y * std::sin(angle)),
                                         float(x * std::sin(angle) + y * std::cos(angle)), 0.0f));
        }
    };
    run(Point(0.0f, 0.0f, 0.0f), Point(w, 0.0f, 0.0f));
    run(Point(w, 0.0f, 0.0f), Point(w, h, 0.0f));
    run(Point(w, h, 0.0f), Point(0.0f, h, 0.0f));
    run(Point(0.0f, h, 0.0f), Point(0.0f, 0.0f, 0.0f));
    return rim;
}

struct PatchSummary
{
    size_t faces = 0;
    double area = 0.0;
    double farthestFromPlane = 0.0;
    size_t turnedOver = 0; // faces whose normal does not point the way of the others
};

PatchSummary SummarisePatch(const TrayMesh& mesh, uint32_t firstFace, float planeZ)
{
    PatchSummary summary;
    double upward = 0.0;
    std::vector<double> turns;
    for (uint32_t f = firstFace; f < mesh.job.faces.size(); ++f) {
        const WorkFace& w = mesh.job.faces[f];
        if (w.removed || w.kind != 10)
            continue;
        ++summary.faces;
        const Point& a = mesh.job.vertices[w.face.a].vertex.position;
        const Point& b = mesh.job.vertices[w.face.b].vertex.position;
        const Point& c = mesh.job.vertices[w.face.c].vertex.position;
        // The turn of the face seen from +z, from its float corners.
        const double turn =
            (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        summary.area += 0.5 * std::fabs(turn);
        turns.push_back(turn);
        upward += turn;
        for (const Point* p : {&a, &b, &c})
            summary.farthestFromPlane = std::max(summary.farthestFromPlane, std::fabs(double(p->z) - planeZ));
    }
    for (double turn : turns)
        summary.turnedOver += turn * upward > 0.0 ? 0 : 1;
    return summary;
}

} // namespace FillHolesPlanarTest

TEST(FillHolesPlanar, FlatLoopsAreClosedFlatPiercedOnesAreTakenBackOthersLeftAlone)
{
    using namespace FillHolesPlanarTest;
    const double pi = 3.141592653589793;
    struct PlanarCase
    {
        const char* name;
        std::vector<Point> rim;
        bool pierced;
        bool filled;
        double area; // of the flat polygon
    };
    std::vector<Point> wavy;
    for (int k = 0; k < 48; ++k) {
        const double a = 2.0 * pi * k / 48;
        wavy.emplace_back(float(10.0 * std::cos(a)), float(10.0 * std::sin(a)),
                          float(1.5 * std::sin(3.0 * a)));
    }
    std::vector<Point> disc;
    for (int k = 0; k < 64; ++k) {
        const double a = 2.0 * pi * k / 64;
        disc.emplace_back(float(8.0 * std::cos(a)), float(8.0 * std::sin(a)), 0.0f);
    }
    const double discArea = 0.5 * 64 * 64.0 * std::sin(2.0 * pi / 64);
    const PlanarCase cases[] = {
        {"round rim", disc, false, true, discArea},
        // Straight runs a long way from the origin: rounding to floats there is coarse.
        {"narrow rectangle of straight runs",
         StraightRunRectangle(40.0f, 1.5f, 0.5f, 0.3, Point(150.0f, -90.0f, 0.0f)), false, true, 60.0},
        {"rectangle of straight runs",
         StraightRunRectangle(30.0f, 8.0f, 0.37f, 1.1, Point(-70.0f, 40.0f, 0.0f)), false, true, 240.0},
        {"long rectangle of straight runs",
         StraightRunRectangle(60.0f, 3.0f, 0.25f, -0.7, Point(20.0f, 210.0f, 0.0f)), false, true, 180.0},
        {"round rim pierced by a spike", disc, true, false, 0.0},
        {"wavy rim", wavy, false, false, 0.0},
    };
    for (const PlanarCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrayMesh mesh;
        AddTray(mesh, c.rim);
        if (c.pierced) {
            // A closed spike standing through the rim's plane inside the loop.
            const uint32_t a = mesh.AddVertex(Point(-1.0f, -1.0f, -0.5f)),
                           b = mesh.AddVertex(Point(1.0f, -1.0f, -0.5f)),
                           d = mesh.AddVertex(Point(0.0f, 1.0f, -0.5f)),
                           top = mesh.AddVertex(Point(0.0f, 0.0f, 2.0f));
            mesh.AddFace(a, d, b);
            mesh.AddFace(a, b, top);
            mesh.AddFace(b, d, top);
            mesh.AddFace(d, a, top);
        }
        mesh.Seal();
        mesh.job.FillPlanarLoops();
        const PatchSummary patch = SummarisePatch(mesh, mesh.firstNewFace, c.rim[0].z);
        if (!c.filled) {
            EXPECT_EQ(patch.faces, 0u);
            continue;
        }
        ASSERT_GT(patch.faces, 0u);
        EXPECT_EQ(patch.turnedOver, 0u);
        EXPECT_LT(patch.farthestFromPlane, 1e-4);
        EXPECT_NEAR(patch.area, c.area, 1e-4 * c.area);
        // The tray and its lid make one closed surface, every edge run once each way.
        size_t open = 99, overused = 99;
        mesh.job.CountBadEdges(open, overused);
        EXPECT_EQ(open, 0u);
        EXPECT_EQ(overused, 0u);
        const std::vector<uint8_t> all(mesh.job.faces.size(), 1);
        EXPECT_TRUE(mesh.job.FindCrossingFaces(all).empty());
    }
}

// A patch is measured against its own rim: over a unit square rim, a flat patch and a low
// roof pass; a steep roof of five times the square's area fails by its area, a roof of
// little area whose ridge stands far above the rim by its reach; the same steep roof over
// a base's wall (vertices of a fixed range) is a closure of the base and not measured.
TEST(FillHolesPatchCheck, APatchFarBeyondWhatItsRimSpansFails)
{
    struct Case
    {
        const char* name;
        float apex; // height of the roof's top over the square's centre; 0: two flat faces
        bool base;
        bool fits;
        const char* reason;
    };
    const Case cases[] = {
        {"flat", 0.0f, false, true, ""},
        {"low roof", 0.3f, false, true, ""},
        {"steep roof", 5.0f, false, false, "more than twice"},
        {"high ridge of small area", 0.75f, false, false, "beyond its rim"},
        {"steep roof over a base", 5.0f, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillHolesTest::HandMadeMesh mesh;
        const uint32_t a = mesh.AddVertex(Point(0, 0, 0)), b = mesh.AddVertex(Point(1, 0, 0)),
                       d = mesh.AddVertex(Point(1, 1, 0)), e = mesh.AddVertex(Point(0, 1, 0));
        if (c.apex == 0.0f) {
            mesh.AddFace(a, b, d);
            mesh.AddFace(a, d, e);
        } else {
            const uint32_t top = mesh.AddVertex(Point(0.5f, 0.5f, c.apex));
            for (const auto& side :
                 {std::make_pair(a, b), std::make_pair(b, d), std::make_pair(d, e), std::make_pair(e, a)})
                mesh.AddFace(side.first, side.second, top);
            if (c.base)
                mesh.job.fixedVertices.emplace_back(top, top + 1);
        }
        QStringList reasons;
        EXPECT_EQ(mesh.job.CheckPatchesAgainstRims(reasons, 0), c.fits);
        if (c.fits) {
            EXPECT_TRUE(reasons.isEmpty());
        } else {
            ASSERT_EQ(reasons.size(), 1);
            EXPECT_TRUE(reasons[0].contains(QLatin1String(c.reason))) << reasons[0].toStdString();
            EXPECT_TRUE(reasons[0].contains(QLatin1String("4 edges"))) << reasons[0].toStdString();
        }
    }
}

// A dome of radius 25 mm open at z = 0 with a rim of n edges: its patch has sides of the
// rim's length at the rim that grow towards the middle, so four times the rim gives about
// four times the faces, not sixteen; and a thousand-edge rim gets some ten thousand faces
// (the CGAL check program's refined fill gives some thirteen thousand), where sides of the
// rim's length all over would take some 180,000.
TEST(FillHolesJob, PatchFacesGrowWithTheRimNotItsSquare)
{
    const auto addedFaces = [](int rim) -> size_t {
        TestUtil::SceneWithParts scene{nullptr};
        const double pi = 3.141592653589793, radius = 25.0;
        const int rows = std::max(4, rim / 8);
        std::vector<Point> points;
        std::vector<Triangle> triangles;
        for (int r = 0; r < rows; ++r) {
            const double polar = pi / 2 * (1.0 - double(r) / rows);
            for (int k = 0; k < rim; ++k) {
                const double a = 2 * pi * k / rim;
                points.emplace_back(float(radius * std::sin(polar) * std::cos(a)),
                                    float(radius * std::sin(polar) * std::sin(a)),
                                    float(radius * std::cos(polar)));
            }
        }
        points.emplace_back(0.0f, 0.0f, float(radius));
        const auto id = [rim](int r, int k) { return uint32_t(r * rim + (k % rim)); };
        for (int r = 0; r + 1 < rows; ++r)
            for (int k = 0; k < rim; ++k) {
                triangles.push_back({id(r, k), id(r, k + 1), id(r + 1, k + 1)});
                triangles.push_back({id(r, k), id(r + 1, k + 1), id(r + 1, k)});
            }
        const uint32_t top = uint32_t(points.size() - 1);
        for (int k = 0; k < rim; ++k)
            triangles.push_back({id(rows - 1, k), id(rows - 1, k + 1), top});
        std::unique_ptr<GeometryObject> source(new GeometryObject(&scene, false));
        EXPECT_TRUE(source->CreateVertices(uint32_t(points.size())));
        EXPECT_TRUE(source->CreateFaces(uint32_t(triangles.size())));
        for (size_t i = 0; i < points.size(); ++i)
            source->GetVertices()[i].position = points[i];
        for (size_t i = 0; i < triangles.size(); ++i) {
            Face& f = source->GetFaces()[i];
            f.a = triangles[i][0];
            f.b = triangles[i][1];
            f.c = triangles[i][2];
        }
        source->CalculateNormals();
        source->UpdateBoundBox();
        // Three faces of the top row, a third of the turn apart.
        const int32_t last = int32_t(triangles.size()) - rim;
        GeometryJobFillHoles job(&scene);
        job.SetParams(source.get(), last, last + rim / 3, last + 2 * rim / 3);
        job.Run(nullptr, L"");
        EXPECT_TRUE(job.IsOk()) << QString::fromStdWString(job.GetFailureText()).toStdString();
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        if (!result)
            return 0;
        return result->GetFaceCount() - source->GetFaceCount();
    };
    const size_t small = addedFaces(250), large = addedFaces(1000);
    ASSERT_GT(small, 0u);
    EXPECT_LT(double(large) / double(small), 6.0) << small << " and " << large << " faces";
    EXPECT_LT(large, 20000u);
}
