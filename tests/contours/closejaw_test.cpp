// Closing the rest of the jaw: the ring fill, the bridge under a tooth, small loose pieces,
// the faces at the contacts between teeth, and a whole hole closed on a sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"
#include "workmeshbuilder.h"

using ContourTest::IsClosed;
using ContourTest::OpenEdges;
using ContourTest::WorkMesh;
using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Math::DoublePoint;

namespace {

// n vertices on a circle of radius r in the plane z = 0 and the loop of edges round them.
std::vector<BorderEdge> CircleLoop(WorkMesh& mesh, int n, double r)
{
    std::vector<BorderEdge> loop;
    const uint32_t first = uint32_t(mesh.vertices.size());
    for (int k = 0; k < n; ++k)
        mesh.Vertex(r * std::cos(2 * M_PI * k / n), r * std::sin(2 * M_PI * k / n), 0.0);
    for (int k = 0; k < n; ++k)
        loop.push_back(BorderEdge{int32_t(first + k), int32_t(first + (k + 1) % n), 0, 0});
    return loop;
}

std::set<std::pair<uint32_t, uint32_t>> AsSet(const std::vector<BorderEdge>& edges)
{
    std::set<std::pair<uint32_t, uint32_t>> set;
    for (const BorderEdge& e : edges)
        set.insert({uint32_t(e.first), uint32_t(e.second)});
    return set;
}

std::set<std::pair<uint32_t, uint32_t>> AsSet(const std::vector<std::pair<uint32_t, uint32_t>>& edges)
{
    return {edges.begin(), edges.end()};
}

} // namespace

TEST(CloseJaw, ConcentricFillRingsTable)
{
    // Each ring halves the rim: 64 edges give 96, 48, 24 and 12 ring faces and a fan of 4.
    struct Row
    {
        int edges, rings;
        size_t faces;
    };
    const Row table[] = {
        {64, 0, 64},
        {64, 1, 96 + 32},
        {64, 2, 96 + 48 + 16},
        {64, 3, 96 + 48 + 24 + 8},
        {64, 4, 96 + 48 + 24 + 12 + 4},
        {33, 4, 0},
        {5, 4, 0},
        {3, 4, 0},
    };
    for (const Row& row : table) {
        WorkMesh mesh;
        std::vector<BorderEdge> loop = CircleLoop(mesh, row.edges, 10.0);
        const std::vector<BorderEdge> original = loop;
        ToothContour contour(nullptr);
        EXPECT_TRUE(contour.FillLoopConcentric(mesh.faces, mesh.vertices, loop, DoublePoint(0, 0, 5),
                                               ToothContour::kFillFactorsXY, ToothContour::kFillFactorsZ,
                                               row.rings));
        if (row.faces != 0) {
            EXPECT_EQ(mesh.faces.size(), row.faces) << row.edges << " " << row.rings;
        }
        // A disc: open only along the loop, in the loop's direction; inside every edge once
        // each way; every face marked as made by the fill.
        EXPECT_EQ(AsSet(OpenEdges(mesh.faces)), AsSet(original)) << row.edges << " " << row.rings;
        for (const auto& e : ContourTest::DirectedEdges(mesh.faces))
            EXPECT_EQ(e.second, 1);
        for (const WorkFace& f : mesh.faces) {
            EXPECT_EQ(f.created, 1);
            EXPECT_EQ(f.flags & 1, 1);
            EXPECT_EQ(f.label, 0);
        }
    }
}

TEST(CloseJaw, ConcentricFillRisesFasterThanItCloses)
{
    // After four rings a rim vertex has moved 0.9 of its way to the centre in x and y and
    // 0.95 in z.
    WorkMesh mesh;
    std::vector<BorderEdge> loop = CircleLoop(mesh, 64, 10.0);
    const DoublePoint centre(1, 2, 5);
    ToothContour contour(nullptr);
    contour.FillLoopConcentric(mesh.faces, mesh.vertices, loop, centre, ToothContour::kFillFactorsXY,
                               ToothContour::kFillFactorsZ, 4);
    const WorkFace& fan = mesh.faces[mesh.faces.size() - 4];
    const DoublePoint p = mesh.vertices[fan.a].position;
    EXPECT_NEAR(p.x, 10.0 + 0.9 * (1 - 10.0), 1e-9);
    EXPECT_NEAR(p.y, 0.9 * 2, 1e-9);
    EXPECT_NEAR(p.z, 0.95 * 5, 1e-9);
    EXPECT_EQ(fan.c, 64u); // the centre vertex comes first
}

TEST(CloseJaw, CloseBorderArcTable)
{
    // A 6 x 4 rectangle walked in 20 unit edges; A and B are vertex numbers along it.
    struct Row
    {
        int a, b;
        bool filled;
        int firstKept, keptCount; // the loop edges the patch borders on
    };
    const Row table[] = {
        {0, 0, true, 0, 20},  // A = B: the whole loop, no bridge
        {0, 10, true, 0, 10}, // equal arcs: arc 1 stays
        {0, 14, true, 14, 6}, // arc 2 shorter
        {3, 1, true, 1, 2},   // arc 2 shorter, wrapping past the first edge
        {25, 3, false, 0, 0}, // A not on the loop
    };
    for (const Row& row : table) {
        WorkMesh mesh;
        std::vector<BorderEdge> loop;
        for (int k = 0; k < 20; ++k) {
            const int side = k;
            double x, y;
            if (side < 6) {
                x = side;
                y = 0;
            } else if (side < 10) {
                x = 6;
                y = side - 6;
            } else if (side < 16) {
                x = 16 - side;
                y = 4;
            } else {
                x = 0;
                y = 20 - side;
            }
            mesh.Vertex(x, y, 0);
        }
        for (int k = 0; k < 20; ++k)
            loop.push_back(BorderEdge{k, (k + 1) % 20, 0, 0});
        const std::vector<BorderEdge> original = loop;
        ToothContour contour(nullptr);
        EXPECT_EQ(contour.CloseBorderArc(mesh.faces, mesh.vertices, loop, row.a, row.b), row.filled) << row.a;
        if (!row.filled) {
            EXPECT_TRUE(mesh.faces.empty());
            continue;
        }
        std::set<std::pair<uint32_t, uint32_t>> expected;
        for (int k = 0; k < row.keptCount; ++k)
            expected.insert({uint32_t((row.firstKept + k) % 20), uint32_t((row.firstKept + k + 1) % 20)});
        std::set<std::pair<uint32_t, uint32_t>> open = AsSet(OpenEdges(mesh.faces));
        std::set<std::pair<uint32_t, uint32_t>> onLoop;
        for (const auto& e : open)
            if (e.first < 20 && e.second < 20)
                onLoop.insert(e);
        EXPECT_EQ(onLoop, expected) << row.a << " " << row.b;
        if (row.a == row.b) {
            EXPECT_EQ(open.size(), 20u);
            continue;
        }
        // The bridge: five straight steps from T back to S through four new vertices.
        EXPECT_EQ(open.size(), size_t(row.keptCount) + 5) << row.a << " " << row.b;
        const int s = row.firstKept, t = (row.firstKept + row.keptCount) % 20;
        const DoublePoint pS = mesh.vertices[s].position, pT = mesh.vertices[t].position;
        for (uint32_t k = 1; k <= 4; ++k) {
            const DoublePoint expectedPoint = pT + (pS - pT) * (0.2 * k);
            EXPECT_NEAR(mesh.vertices[19 + k].position.x, expectedPoint.x, 1e-12);
            EXPECT_NEAR(mesh.vertices[19 + k].position.y, expectedPoint.y, 1e-12);
        }
    }
}

TEST(CloseJaw, SmallShellsGo)
{
    // Three strips of 5000, 5001 and 120 faces (each face shares an edge with the next):
    // only the one above the minimum of 5000 stays.
    WorkMesh mesh;
    std::vector<std::pair<uint32_t, uint32_t>> strips;
    for (uint32_t count : {5000u, 5001u, 120u}) {
        const uint32_t first = uint32_t(mesh.vertices.size());
        for (uint32_t k = 0; k < count + 2; ++k)
            mesh.Vertex(k, k % 2, 0);
        const uint32_t firstFace = uint32_t(mesh.faces.size());
        for (uint32_t k = 0; k < count; ++k)
            mesh.Face(first + k, first + k + 1, first + k + 2);
        strips.push_back({firstFace, first});
    }
    const uint32_t keptFirstVertex = strips[1].second;
    ToothContour::RemoveSmallShells(mesh.faces, mesh.vertices, 5000);
    ASSERT_EQ(mesh.faces.size(), 5001u);
    for (const WorkFace& f : mesh.faces) {
        EXPECT_GE(f.a, keptFirstVertex);
        EXPECT_LT(f.a, keptFirstVertex + 5003);
    }
    // Faces joined only at a corner are separate shells.
    WorkMesh bow;
    for (int k = 0; k < 5; ++k)
        bow.Vertex(k, k * k, 0);
    bow.Face(0, 1, 2);
    bow.Face(2, 3, 4);
    ToothContour::RemoveSmallShells(bow.faces, bow.vertices, 1);
    EXPECT_TRUE(bow.faces.empty());
}

TEST(CloseJaw, ContactZoneFacesTable)
{
    // Contact ends P1 = (0, 0, 0) and P2 = (3, 0, 0), the axis along z: the slab between the
    // planes x = -0.4 and x = 3.4. A face is made for each point g = (a + b) / 4 + c / 2.
    TestUtil::SceneWithParts scene(nullptr);
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 3, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[3] = bracket;
    Mivo::Math::GeometryObjectPoint e0, e1;
    e1.point = Mivo::Math::Point(0, 0, 10);
    bracket->GetSettings().SetAxisLine(e0, e1);
    struct Row
    {
        DoublePoint g;
        bool removed;
    };
    const Row table[] = {
        {DoublePoint(0, 1.9, 0), true},   {DoublePoint(0, 2.0, 0), false},  {DoublePoint(3, 0, 1.9), true},
        {DoublePoint(3, 0, 2.0), false},  {DoublePoint(-1, 0.5, 0), false}, {DoublePoint(-0.3, 0.5, 0), true},
        {DoublePoint(1.5, 1.0, 0), true},
    };
    WorkMesh mesh;
    std::vector<int32_t> region;
    const DoublePoint e(0, 0, 0.3), d(0.2, 0, 0);
    for (const Row& row : table) {
        const uint32_t a = mesh.Vertex(0, 0, 0), b = mesh.Vertex(0, 0, 0), c = mesh.Vertex(0, 0, 0);
        mesh.vertices[a].position = row.g - e + d;
        mesh.vertices[b].position = row.g - e - d;
        mesh.vertices[c].position = row.g + e;
        region.push_back(int32_t(mesh.Face(a, b, c)));
    }
    // An excluded face and one outside the region are passed by.
    const uint32_t excluded = mesh.Face(0, 1, 2);
    mesh.faces[excluded].excluded = 1;
    region.push_back(int32_t(excluded));
    mesh.Face(3, 4, 5);

    ToothContour contour(&scene, 3);
    contour.points.resize(1);
    contour.m_ptContactFirst = DoublePoint(0, 0, 0);
    contour.m_ptContactSecond = DoublePoint(3, 0, 0);
    // Without a bracket for the tooth nothing happens.
    contour.RemoveContactZoneFaces(mesh.faces, mesh.vertices, region, 4, false);
    for (const WorkFace& f : mesh.faces)
        EXPECT_EQ(f.removed, 0);
    contour.RemoveContactZoneFaces(mesh.faces, mesh.vertices, region, 3, true);
    size_t removed = 0;
    for (size_t k = 0; k < std::size(table); ++k) {
        EXPECT_EQ(mesh.faces[k].removed != 0, table[k].removed) << k;
        removed += table[k].removed ? 1 : 0;
    }
    EXPECT_EQ(mesh.faces[excluded].removed, 0);
    EXPECT_EQ(mesh.faces.back().removed, 0);
    EXPECT_EQ(contour.m_vRegionVertices.size(), 3 * removed);
}

TEST(CloseJaw, BorderLoopThroughVertex)
{
    // Two separate squares of two faces each: the loop of the one holding the vertex,
    // chained end to start, running against the faces' winding.
    WorkMesh mesh;
    for (int s = 0; s < 2; ++s) {
        const uint32_t o = uint32_t(mesh.vertices.size());
        mesh.Vertex(10 * s, 0, 0);
        mesh.Vertex(10 * s + 1, 0, 0);
        mesh.Vertex(10 * s + 1, 1, 0);
        mesh.Vertex(10 * s, 1, 0);
        mesh.Face(o, o + 1, o + 2);
        mesh.Face(o, o + 2, o + 3);
    }
    mesh.Vertex(50, 50, 50); // on no face
    ToothContour contour(nullptr);
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(contour.FindBorderLoopThroughVertex(mesh.faces, mesh.vertices, loop, 6, true));
    ASSERT_EQ(loop.size(), 4u);
    for (size_t i = 0; i < loop.size(); ++i) {
        EXPECT_GE(loop[i].first, 4);
        EXPECT_EQ(loop[i].second, loop[(i + 1) % 4].first);
        EXPECT_EQ(loop[i].label, 0);
    }
    EXPECT_EQ(AsSet(loop), (std::set<std::pair<uint32_t, uint32_t>>{{5, 4}, {4, 7}, {7, 6}, {6, 5}}));
    EXPECT_EQ(contour.m_vRegionVertices.size(), 8u);
    EXPECT_FALSE(contour.FindBorderLoopThroughVertex(mesh.faces, mesh.vertices, loop, 8, false));
}

TEST(CloseJaw, HoleOnASphereClosesWithTheBridgeAndTheRings)
{
    // An icosphere with a cap cut away: the gap between two border vertices (the contact
    // vertices) is bridged and filled, the rest of the hole filled; the sphere is closed
    // again and none of its own vertices moved.
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> triangles;
    ContourTest::MakeIcosphere(3, 10.0f, points, triangles);
    WorkMesh mesh;
    for (const auto& p : points)
        mesh.Vertex(p.x, p.y, p.z);
    for (const auto& t : triangles) {
        const double z = (points[t[0]].z + points[t[1]].z + points[t[2]].z) / 3.0;
        if (z < 7.0)
            mesh.Face(t[0], t[1], t[2]);
    }
    const std::vector<Mivo::Contours::WorkVertex> before = mesh.vertices;
    const size_t jawFaces = mesh.faces.size();

    ToothContour contour(nullptr);
    // Pick the contact ends on the hole's border: the region is every face, the ends sit on
    // two border vertices a quarter of the loop apart.
    std::vector<BorderEdge> all;
    {
        std::vector<BorderEdge> loop;
        contour.FindBorderLoop(mesh.faces, mesh.vertices, loop, false);
        all = loop;
    }
    ASSERT_GT(all.size(), 8u);
    const int32_t a = all[0].first, b = all[all.size() / 4].first;
    contour.m_ptContactFirst = mesh.vertices[a].position + DoublePoint(0, 0, 0.5);
    contour.m_ptContactSecond = mesh.vertices[b].position + DoublePoint(0, 0, 0.5);
    std::vector<int32_t> region(mesh.faces.size());
    for (size_t k = 0; k < region.size(); ++k)
        region[k] = int32_t(k);
    contour.FindContactVertices(mesh.faces, mesh.vertices, region);
    ASSERT_TRUE(contour.m_pContactVertices);
    EXPECT_EQ(contour.m_pContactVertices[0], a);
    EXPECT_EQ(contour.m_pContactVertices[1], b);
    EXPECT_EQ(contour.m_pContactVertices[2], 0);

    // No previous tooth (no contact), or one vertex for both ends: nothing to bridge, the
    // hole stays for the fill of every loop.
    contour.CloseGapUnderTooth(mesh.faces, mesh.vertices);
    EXPECT_EQ(mesh.faces.size(), jawFaces);
    contour.m_nPrevTooth = 1;
    contour.m_pContactVertices[1] = a;
    contour.CloseGapUnderTooth(mesh.faces, mesh.vertices);
    EXPECT_EQ(mesh.faces.size(), jawFaces);
    contour.m_pContactVertices[1] = b;

    contour.CloseGapUnderTooth(mesh.faces, mesh.vertices);
    const size_t afterGap = mesh.faces.size();
    EXPECT_GT(afterGap, jawFaces);
    EXPECT_FALSE(IsClosed(mesh.faces));
    EXPECT_TRUE(contour.FillAllBorderLoops(mesh.faces, mesh.vertices));
    EXPECT_GT(mesh.faces.size(), afterGap);
    EXPECT_TRUE(IsClosed(mesh.faces));
    for (size_t k = 0; k < mesh.faces.size(); ++k)
        EXPECT_EQ(mesh.faces[k].created, k >= jawFaces ? 1 : 0);
    for (size_t v = 0; v < before.size(); ++v) {
        EXPECT_EQ(mesh.vertices[v].position.x, before[v].position.x);
        EXPECT_EQ(mesh.vertices[v].position.z, before[v].position.z);
    }
    // Nothing left to fill.
    std::vector<BorderEdge> loop;
    EXPECT_FALSE(contour.FindBorderLoop(mesh.faces, mesh.vertices, loop, false));
}
