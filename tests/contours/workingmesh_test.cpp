// The working mesh of the jaw clipping: connection tables, border loops and face lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contourfixtures.h"
#include "contours/toothcontour.h"
#include "mesh/vertexconnections.h"
#include "support/scenewithparts.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "workingmeshfixtures.h"

using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Contours::WorkVertex;
using Mivo::Geometry::VertexConnections;

namespace {

std::vector<WorkFace> Faces(const std::vector<ContourTest::Triangle>& triangles)
{
    std::vector<WorkFace> faces(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        faces[i].a = triangles[i][0];
        faces[i].b = triangles[i][1];
        faces[i].c = triangles[i][2];
    }
    return faces;
}

std::vector<WorkVertex> Vertices(const std::vector<Mivo::Math::Point>& points)
{
    std::vector<WorkVertex> vertices(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        vertices[i].position = Mivo::Math::InitDoublePointFromPoint(points[i]);
    return vertices;
}

std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<BorderEdge>& chain)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const BorderEdge& e : chain)
        out.emplace_back(e.first, e.second);
    return out;
}

// A strip of quads: bottom vertices 0..n, top n+1..2n+1, two faces per quad.
std::vector<ContourTest::Triangle> Strip(uint32_t n, std::vector<Mivo::Math::Point>& points)
{
    points.clear();
    for (uint32_t i = 0; i <= n; ++i)
        points.emplace_back(float(i), 0.0f, 0.0f);
    for (uint32_t i = 0; i <= n; ++i)
        points.emplace_back(float(i), 1.0f, 0.0f);
    std::vector<ContourTest::Triangle> faces;
    for (uint32_t i = 0; i < n; ++i) {
        faces.push_back({i, i + 1, n + 2 + i});
        faces.push_back({i, n + 2 + i, n + 1 + i});
    }
    return faces;
}

} // namespace

TEST(WorkingMeshBorderLoop, Cases)
{
    TestUtil::SceneWithParts scene(nullptr);
    ToothContour contour(&scene, 0);
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> triangles;

    // One triangle: three edges against its winding, from the first edge found.
    {
        std::vector<WorkFace> faces = Faces({{0, 1, 2}});
        const std::vector<WorkVertex> vertices = Vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        std::vector<BorderEdge> loop;
        ASSERT_TRUE(contour.FindBorderLoop(faces, vertices, loop, true));
        const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {0, 2}, {2, 1}};
        EXPECT_EQ(Pairs(loop), expected);
        EXPECT_EQ(contour.m_vRegionVertices.size(), 6u);
    }
    // A closed mesh has no border.
    ContourTest::MakeIcosphere(1, 5.0f, points, triangles);
    {
        std::vector<WorkFace> faces = Faces(triangles);
        std::vector<BorderEdge> loop;
        EXPECT_FALSE(contour.FindBorderLoop(faces, Vertices(points), loop, false));
    }
    // Two holes: a lone face and two neighbouring faces taken out; the four-edge hole wins.
    {
        // Faces 0 and 3 share an edge: together a hole of four edges; face 60 lies apart.
        std::vector<WorkFace> all = Faces(triangles);
        std::vector<WorkFace> faces;
        for (size_t i = 0; i < all.size(); ++i)
            if (i != 0 && i != 3 && i != 60)
                faces.push_back(all[i]);
        std::vector<BorderEdge> loop;
        ASSERT_TRUE(contour.FindBorderLoop(faces, Vertices(points), loop, false));
        EXPECT_EQ(loop.size(), 4u);
        for (size_t i = 0; i < loop.size(); ++i)
            EXPECT_EQ(loop[i].second, loop[(i + 1) % loop.size()].first);
    }
    // Two holes of three edges: the one found first in vertex order.
    {
        std::vector<WorkFace> all = Faces(triangles);
        std::vector<WorkFace> faces;
        const std::vector<size_t> out = {70, 3};
        for (size_t i = 0; i < all.size(); ++i)
            if (std::find(out.begin(), out.end(), i) == out.end())
                faces.push_back(all[i]);
        std::vector<BorderEdge> loop;
        ASSERT_TRUE(contour.FindBorderLoop(faces, Vertices(points), loop, false));
        ASSERT_EQ(loop.size(), 3u);
        const uint32_t lowest = std::min({all[3].a, all[3].b, all[3].c, all[70].a, all[70].b, all[70].c});
        const WorkFace& expected =
            std::min(all[3].a, std::min(all[3].b, all[3].c)) == lowest ? all[3] : all[70];
        for (const BorderEdge& e : loop)
            EXPECT_TRUE(uint32_t(e.first) == expected.a || uint32_t(e.first) == expected.b ||
                        uint32_t(e.first) == expected.c);
    }
}

TEST(WorkingMeshBorderLoop, SameChainAsTheObjectOnOneHoleAndFrontCompletionOnAnOpenChain)
{
    TestUtil::SceneWithParts scene(nullptr);
    ToothContour contour(&scene, 0);
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> triangles;
    ContourTest::MakeIcosphere(2, 5.0f, points, triangles);
    triangles.erase(triangles.begin() + 17);
    Mivo::Geometry::GeometryObject* sphere = ContourTest::AddMesh(scene, 0, points, triangles);
    ASSERT_NE(sphere, nullptr);
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    ContourTest::FillWorkingMesh(*sphere, faces, vertices);
    std::vector<BorderEdge> ours, objects;
    ASSERT_TRUE(contour.FindBorderLoop(faces, vertices, ours, false));
    ASSERT_TRUE(sphere->GetBorderLoop(objects));
    EXPECT_EQ(Pairs(ours), Pairs(objects));

    // A strip whose bottom border is broken in the middle by a doubled face: the open chain
    // starts, in record order, at vertex 0, in its middle. Only the working-mesh loop also
    // grows in front.
    std::vector<ContourTest::Triangle> strip = Strip(5, points);
    strip.push_back(strip[4]); // (2, 3, 9) twice: its bottom edge is no border any more
    Mivo::Geometry::GeometryObject* object = ContourTest::AddMesh(scene, 0x100, points, strip);
    ASSERT_NE(object, nullptr);
    ContourTest::FillWorkingMesh(*object, faces, vertices);
    std::vector<std::string> logged;
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { logged.push_back(text); });
    ASSERT_TRUE(contour.FindBorderLoop(faces, vertices, ours, false));
    Mivo::Utils::SetLogHandler(previous);
    ASSERT_TRUE(object->GetBorderLoop(objects));
    // Bottom 0-2 and 3-5 (4 edges), two sides, top (5 edges): 11 border edges in one chain.
    EXPECT_EQ(ours.size(), 11u);
    for (size_t i = 0; i + 1 < ours.size(); ++i)
        EXPECT_EQ(ours[i].second, ours[i + 1].first);
    EXPECT_EQ(ours.front().first, 2);
    EXPECT_EQ(ours.back().second, 3);
    EXPECT_LT(objects.size(), ours.size());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "edge connected with 3 triangles"), logged.end());
}

TEST(WorkingMeshConnections, ModesExcludedFacesAndRemoval)
{
    Mivo::Utils::MemoryPool pool(10000000);
    // Undirected: each edge once at its smaller vertex per face; an excluded face adds
    // nothing and ends removed.
    std::vector<WorkFace> faces = Faces({{0, 1, 2}, {2, 1, 3}, {1, 4, 3}});
    faces[2].excluded = 1;
    std::vector<VertexConnections> table(5);
    ToothContour::BuildVertexConnections(faces, table, 0, pool);
    ASSERT_EQ(table[0].count, 4);
    EXPECT_EQ(table[0].items[0], 1);
    EXPECT_EQ(table[0].items[1], 0);
    EXPECT_EQ(table[0].items[2], 2);
    ASSERT_EQ(table[1].count, 6); // (2, 0), (2, 1), (3, 1)
    EXPECT_EQ(table[4].count, 0);
    EXPECT_EQ(faces[2].removed, 1);
    EXPECT_EQ(faces[0].removed, 0);

    // Two-sided: a vertex of one face lists that face twice.
    std::vector<WorkFace> one = Faces({{0, 1, 2}});
    std::vector<VertexConnections> sided(3);
    ToothContour::BuildVertexConnections(one, sided, 1, pool);
    ASSERT_EQ(sided[0].count, 4);
    EXPECT_EQ(sided[0].items[0], 1);
    EXPECT_EQ(sided[0].items[1], 0);
    EXPECT_EQ(sided[0].items[2], 2);
    EXPECT_EQ(sided[0].items[3], 0);
    ToothContour::ClearVertexConnections(sided);
    EXPECT_EQ(sided.size(), 3u);
    EXPECT_EQ(sided[0].count, 0);

    // Removing marked faces keeps the order; without marks nothing changes.
    std::vector<WorkFace> list = Faces({{0, 1, 2}, {1, 2, 3}, {2, 3, 4}});
    ToothContour::RemoveMarkedFaces(list);
    ASSERT_EQ(list.size(), 3u);
    list[1].removed = 1;
    ToothContour::RemoveMarkedFaces(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].a, 2u);
}

TEST(WorkingMeshFaces, AddNormalAreaAndFrames)
{
    TestUtil::SceneWithParts scene(nullptr);
    ToothContour contour(&scene, 0);
    std::vector<WorkVertex> vertices = Vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}});
    std::vector<WorkFace> faces;
    contour.AddWorkFace(faces, vertices, 0, 1, 2, true);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].flags, 1);
    // (C - B) x (A - B): this winding faces +z.
    EXPECT_FLOAT_EQ(faces[0].normal.z, 1.0f);
    EXPECT_DOUBLE_EQ(vertices[0].normal.z, 1.0);
    contour.AddWorkFace(faces, vertices, 1, 3, 2, false);
    EXPECT_EQ(faces[1].normal.z, 0.0f);
    EXPECT_DOUBLE_EQ(ToothContour::GetFaceArea(faces, vertices, 0), 2.0);
    EXPECT_DOUBLE_EQ(ToothContour::GetTriangleArea(vertices, 0, 1, 3), 2.0);

    std::vector<BorderEdge> loop;
    ASSERT_TRUE(contour.FindBorderLoop(faces, vertices, loop, false));
    ASSERT_EQ(loop.size(), 4u);
    std::vector<Mivo::Math::DoublePoint> directions;
    std::vector<Mivo::Math::DoublePlane> planes;
    ASSERT_TRUE(contour.BuildBorderFrames(faces, vertices, loop, directions, planes, false));
    ASSERT_EQ(directions.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Flat square: the frames' planes are the square's plane, the directions lie in it.
        EXPECT_NEAR(std::abs(planes[i].normal.z), 1.0, 1e-12);
        EXPECT_NEAR(directions[i].z, 0.0, 1e-12);
        EXPECT_NEAR(Mivo::Math::DoublePointLength(directions[i]), 1.0, 1e-12);
    }
    std::vector<BorderEdge> empty;
    EXPECT_FALSE(contour.BuildBorderFrames(faces, vertices, empty, directions, planes, false));
}
