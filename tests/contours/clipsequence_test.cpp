// Preparing a contour for cutting the jaw: its winding against the tooth axis, the faces
// under its points (with undo) and the faces around the tooth.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"
#include "workmeshbuilder.h"

using ContourTest::WorkMesh;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

Mivo::Brackets::Bracket* AddBracket(Mivo::Geometry::Geometry& scene, int tooth)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, tooth, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
    GeometryObjectPoint e0, e1;
    e1.point = Point(0, 0, 10);
    bracket->GetSettings().SetAxisLine(e0, e1);
    return bracket;
}

GeometryObjectPoint At(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

std::vector<float> Xs(const ToothContour& contour)
{
    std::vector<float> xs;
    for (const GeometryObjectPoint& p : contour.points)
        xs.push_back(p.point.x);
    return xs;
}

// A flat grid of unit squares from (x0, y0), each split along its rising diagonal.
void AddGrid(WorkMesh& mesh, int x0, int y0, int n)
{
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.Vertex(x0 + i, y0 + j, 0);
    const auto at = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            mesh.Face(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.Face(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

} // namespace

TEST(ClipSequence, OrientAgainstBracketTable)
{
    // Points keyed by their x; the axis points along +z. Counter-clockwise seen from +z
    // winds along the axis and is reversed with the first point kept first.
    struct Row
    {
        const char* what;
        std::vector<Point> points;
        std::vector<float> after;
    };
    const std::vector<Row> table = {
        {"three points along the axis", {Point(0, 0, 0), Point(1, 0, 0), Point(2, 1, 0)}, {0, 2, 1}},
        {"three points against it", {Point(0, 0, 0), Point(2, 1, 0), Point(1, 0, 0)}, {0, 2, 1}},
        {"five points along it",
         {Point(0, 0, 0), Point(1, -1, 0), Point(2, 0, 0), Point(3, 2, 0), Point(4, 4, 0)},
         {0, 4, 3, 2, 1}},
        {"four points along it",
         {Point(0, 0, 0), Point(1, 0, 0), Point(2, 1, 0), Point(1.5f, 2, 0)},
         {0, 1.5f, 2, 1}},
    };
    for (const Row& row : table) {
        TestUtil::SceneWithParts scene(nullptr);
        AddBracket(scene, 5);
        ToothContour contour(&scene, 5);
        for (const Point& p : row.points)
            contour.points.push_back(At(p.x, p.y, p.z));
        const std::vector<float> before = Xs(contour);
        Mivo::History::HistorySet set;
        contour.OrientAgainstBracket(5, &set);
        EXPECT_EQ(Xs(contour), row.after) << row.what;
        // Undoing the set gives the old order back.
        set.Toggle();
        EXPECT_EQ(Xs(contour), before) << row.what;
        // A tooth without a bracket keeps its order.
        contour.OrientAgainstBracket(6, nullptr);
        EXPECT_EQ(Xs(contour), before) << row.what;
    }
}

TEST(ClipSequence, AttachPointsToFacesDropsPointsOffTheMesh)
{
    // A 6 x 6 grid at z = 0. A point over it gets the face under it; points more than 3
    // from every vertex go, two neighbours among them, and undo puts them back in place.
    TestUtil::SceneWithParts scene(nullptr);
    WorkMesh mesh;
    AddGrid(mesh, 0, 0, 6);
    ToothContour contour(&scene, 2);
    contour.points = {At(2.3f, 4.6f, 0.5f),  At(50, 0, 0),   At(60, 0, 0),
                      At(4.8f, 1.1f, -0.2f), At(3, 3, 3.2f), At(6.5f, 6.5f, 0)};
    const std::vector<float> before = Xs(contour);
    Mivo::History::HistorySet set;
    contour.AttachPointsToFaces(mesh.faces, mesh.vertices, &set);
    ASSERT_EQ(contour.points.size(), 2u);
    EXPECT_EQ(Xs(contour), (std::vector<float>{2.3f, 4.8f}));
    // Square (2, 4) above its diagonal, square (4, 1) below it.
    EXPECT_EQ(contour.points[0].faceIndex, uint32_t(2 * (4 * 6 + 2) + 1));
    EXPECT_EQ(contour.points[1].faceIndex, uint32_t(2 * (1 * 6 + 4)));
    set.Toggle();
    EXPECT_EQ(Xs(contour), before);

    // Without a set the points simply go.
    contour.AttachPointsToFaces(mesh.faces, mesh.vertices, nullptr);
    EXPECT_EQ(contour.points.size(), 2u);
}

TEST(ClipSequence, APointInANarrowCreaseTakesTheWallItLiesOn)
{
    // A crease 0.3 mm wide at its top and 3 deep, as where two crowns touch: wall A, one face
    // pair per millimetre along y, facing +x; wall B, finer, facing -x. Points on A at half
    // height lie nearer to B's corners than to any of A's, and inside the prisms of B's faces
    // too (those reach to both sides of a face). Each takes A's face under it; a point off
    // the walls, in the air of the crease, still takes the face of the nearest corner.
    TestUtil::SceneWithParts scene(nullptr);
    WorkMesh mesh;
    const double top = 3.0, half = 0.15;
    std::vector<uint32_t> aBottom, aTop;
    for (int j = 0; j <= 3; ++j) {
        aBottom.push_back(mesh.Vertex(0, j, 0));
        aTop.push_back(mesh.Vertex(-half, j, top));
    }
    for (int j = 0; j < 3; ++j) {
        mesh.Face(aBottom[j], aBottom[j + 1], aTop[j + 1]);
        mesh.Face(aBottom[j], aTop[j + 1], aTop[j]);
    }
    const uint32_t bFirst = uint32_t(mesh.faces.size());
    const int rows = 6, columns = 6; // every 0.5 along y and in height
    const auto b = [&](int i, int j) { return uint32_t(aTop.back() + 1 + j * (rows + 1) + i); };
    for (int j = 0; j <= columns; ++j)
        for (int i = 0; i <= rows; ++i)
            mesh.Vertex(half * i / rows, 0.5 * j, top * i / rows);
    for (int j = 0; j < columns; ++j)
        for (int i = 0; i < rows; ++i) {
            mesh.Face(b(i, j), b(i + 1, j), b(i + 1, j + 1));
            mesh.Face(b(i, j), b(i + 1, j + 1), b(i, j + 1));
        }
    const auto onA = [&](double y, double z) { return At(float(-half * z / top), float(y), float(z)); };
    ToothContour contour(&scene, 2);
    // Of A's pair of faces j the first holds the points with y - j >= z / 3, the second the
    // others.
    contour.points = {onA(0.7, 1.6), onA(1.3, 1.4), onA(2.2, 0.5), At(0.05f, 1.6f, 2.1f)};
    contour.AttachPointsToFaces(mesh.faces, mesh.vertices, nullptr);
    ASSERT_EQ(contour.points.size(), 4u);
    EXPECT_EQ(contour.points[0].faceIndex, 0u);
    EXPECT_EQ(contour.points[1].faceIndex, 3u);
    EXPECT_EQ(contour.points[2].faceIndex, 4u);
    // In the air, nearest to B's corner at (0.1, 1.5, 2).
    EXPECT_GE(contour.points[3].faceIndex, bFirst);
}

TEST(ClipSequence, PointsOnAToothCutBeforeGoOnlyWhenAsked)
{
    // The grid's left half (x < 3) taken by a tooth cut before. Its points keep their faces
    // and are counted; asked to leave earlier teeth, they go, with undo, and the others stay.
    TestUtil::SceneWithParts scene(nullptr);
    WorkMesh mesh;
    AddGrid(mesh, 0, 0, 6);
    for (WorkFace& f : mesh.faces) {
        const double x = (mesh.vertices[f.a].position.x + mesh.vertices[f.b].position.x +
                          mesh.vertices[f.c].position.x) / 3.0;
        if (x < 3.0)
            f.excluded = 11;
    }
    ToothContour contour(&scene, 2);
    contour.points = {At(1.3f, 4.6f, 0.2f), At(4.3f, 4.6f, 0.2f), At(2.4f, 1.3f, 0.1f), At(5.2f, 1.1f, 0.0f)};
    const std::vector<float> before = Xs(contour);
    contour.AttachPointsToFaces(mesh.faces, mesh.vertices, nullptr);
    ASSERT_EQ(contour.points.size(), 4u);
    EXPECT_EQ(contour.CountPointsOnEarlierTeeth(mesh.faces), 2u);
    Mivo::History::HistorySet set;
    contour.AttachPointsToFaces(mesh.faces, mesh.vertices, &set, true);
    EXPECT_EQ(Xs(contour), (std::vector<float>{4.3f, 5.2f}));
    EXPECT_EQ(contour.CountPointsOnEarlierTeeth(mesh.faces), 0u);
    set.Toggle();
    EXPECT_EQ(Xs(contour), before);
}

TEST(ClipSequence, RegionAroundTheTooth)
{
    // Complete bracket tooth points 2 from their mean (the origin): the region holds exactly
    // the faces whose three corners lie closer than 4 to it. With a tooth point missing, the
    // contour's points (1 from their centre) give a radius of 3.
    for (bool complete : {true, false}) {
        TestUtil::SceneWithParts scene(nullptr);
        Mivo::Brackets::Bracket* bracket = AddBracket(scene, 2);
        const Point teeth[4] = {Point(2, 0, 0), Point(-2, 0, 0), Point(0, 2, 0), Point(0, -2, 0)};
        for (unsigned i = 0; i < (complete ? 4u : 3u); ++i)
            bracket->GetSettings().RestoreToothPoint(i, At(teeth[i].x, teeth[i].y, teeth[i].z), true);
        ToothContour contour(&scene, 2);
        contour.points = {At(1, 0, 0), At(0, 1, 0), At(-1, 0, 0), At(0, -1, 0)};
        WorkMesh mesh;
        AddGrid(mesh, -6, -6, 12);
        mesh.faces[5].removed = 1;
        const double radius = complete ? 4.0 : 3.0;
        std::vector<int32_t> expected;
        for (size_t k = 0; k < mesh.faces.size(); ++k) {
            const WorkFace& f = mesh.faces[k];
            bool inside = !f.removed;
            for (uint32_t v : {f.a, f.b, f.c})
                inside = inside && Mivo::Math::DoublePointLength(mesh.vertices[v].position) < radius;
            if (inside)
                expected.push_back(int32_t(k));
        }
        std::vector<int32_t> region{99};
        contour.SelectToothRegion(mesh.faces, mesh.vertices, region, bracket, true);
        EXPECT_EQ(region, expected) << complete;
        EXPECT_FALSE(region.empty());
        EXPECT_EQ(contour.m_vRegionVertices.size(), 3 * region.size());
    }
}

TEST(ClipSequence, RegionReachesPastAContourThatLeavesTheToothPoints)
{
    // Tooth points 2 from the origin give a sphere of 4; a contour point 5 away (a contour
    // climbing far up the gum) widens it to 8, so that the cut finds faces all round it.
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Brackets::Bracket* bracket = AddBracket(scene, 2);
    const Point teeth[4] = {Point(2, 0, 0), Point(-2, 0, 0), Point(0, 2, 0), Point(0, -2, 0)};
    for (unsigned i = 0; i < 4; ++i)
        bracket->GetSettings().RestoreToothPoint(i, At(teeth[i].x, teeth[i].y, teeth[i].z), true);
    ToothContour contour(&scene, 2);
    contour.points = {At(1, 0, 0), At(0, 5, 0), At(-1, 0, 0), At(0, -1, 0)};
    WorkMesh mesh;
    AddGrid(mesh, -10, -10, 20);
    std::vector<int32_t> expected;
    for (size_t k = 0; k < mesh.faces.size(); ++k) {
        bool inside = true;
        for (uint32_t v : {mesh.faces[k].a, mesh.faces[k].b, mesh.faces[k].c})
            inside = inside && Mivo::Math::DoublePointLength(mesh.vertices[v].position) < 8.0;
        if (inside)
            expected.push_back(int32_t(k));
    }
    std::vector<int32_t> region;
    contour.SelectToothRegion(mesh.faces, mesh.vertices, region, bracket, false);
    EXPECT_EQ(region, expected);
}

TEST(ClipSequence, RemoveLabelledFacesKeepsTheRestInOrder)
{
    WorkMesh mesh;
    for (uint8_t excluded : {0, 11, 0, 27, 0})
        mesh.faces[mesh.Face(0, 0, 0)].excluded = excluded;
    for (size_t k = 0; k < mesh.faces.size(); ++k)
        mesh.faces[k].a = uint32_t(k);
    ToothContour::RemoveLabelledFaces(mesh.faces);
    ASSERT_EQ(mesh.faces.size(), 3u);
    EXPECT_EQ(mesh.faces[1].a, 2u);
    EXPECT_EQ(mesh.faces[2].a, 4u);
}
