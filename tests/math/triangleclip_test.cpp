/*
 * Checks cutting a triangle by a plane, where the part on the positive side comes back as zero,
 * one or two triangles with the original winding. The first tests use the plane z = 0 and small
 * triangles whose exact corners and ids are known. New corners take their ids from an edge map
 * passed in by the caller, so two triangles clipped with one map get one id for the crossing on
 * their common edge. The last test clips random triangles by a plane and by its reverse and
 * compares the summed areas with the whole.
 */
#include "math/edgevertexmap.h"
#include "math/plane.h"
#include "math/triangleclip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Mivo::Math;

namespace {

Plane PlaneThrough(const Point& p, const Vector& normal)
{
    Plane plane;
    SetPlaneFromPointAndNormal(plane, p, normal);
    return plane;
}

// Corners are compared in order, so a piece that lists the same corners starting from another one
// fails.
void ExpectTriangle(const Triangle& t, const Point& p0, const Point& p1, const Point& p2, int32_t id0,
                    int32_t id1, int32_t id2)
{
    EXPECT_EQ(t.p0, p0) << t.p0.ToString().toStdString();
    EXPECT_EQ(t.p1, p1) << t.p1.ToString().toStdString();
    EXPECT_EQ(t.p2, p2) << t.p2.ToString().toStdString();
    EXPECT_EQ(t.id0, id0);
    EXPECT_EQ(t.id1, id1);
    EXPECT_EQ(t.id2, id2);
}

// Twice the signed area along the normal: (p1 - p0) x (p2 - p0) . n.
double Orientation(const Triangle& t, const Vector& n)
{
    // The result scales with the length of n and is 0 for a collapsed triangle; a negative sign
    // means reversed winding.
    return Vector(t.p1 - t.p0).CrossProduct(t.p2 - t.p0).DotProduct(n);
}

double Area(const Triangle& t)
{
    return 0.5 * Vector(t.p1 - t.p0).CrossProduct(t.p2 - t.p0).Length();
}

} // namespace

TEST(TriangleClipTest, TwoCornersAboveGiveTwoPiecesWithMapIds)
{
    // The corner heights are 1, 1 and -1, so both crossings are edge midpoints: edge 11-12 gives
    // (0.5, 0.5, 0) with id 100, edge 12-10 gives (0, 0.5, 0) with id 101.
    const Plane plane = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    const Triangle triangle(Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, -1), 10, 11, 12);
    EdgeVertexMap map(100);

    const std::vector<Triangle> pieces = ClipTriangleByPlane(triangle, plane, map);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectTriangle(pieces[0], Point(0, 0.5f, 0), Point(0, 0, 1), Point(1, 0, 1), 101, 10, 11);
    ExpectTriangle(pieces[1], Point(1, 0, 1), Point(0.5f, 0.5f, 0), Point(0, 0.5f, 0), 11, 100, 101);
    EXPECT_EQ(map.GetNextId(), 102);

    int32_t id = 0;
    ASSERT_TRUE(map.FindEdgeVertexId(12, 11, id));
    EXPECT_EQ(id, 100);
    ASSERT_TRUE(map.FindEdgeVertexId(12, 10, id));
    EXPECT_EQ(id, 101);
    // Both ends of edge 10-11 are above, so it has no crossing and no entry.
    EXPECT_FALSE(map.FindEdgeVertexId(10, 11, id));
}

TEST(TriangleClipTest, OneCornerAboveGivesOnePiece)
{
    const Plane plane = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    // Corner 1 alone above: the piece is (c0, p1, c1), c0 on the edge from corner 0 to
    // corner 1 (visited first, id 50) and c1 on the edge from corner 1 to corner 2.
    const Triangle triangle(Point(0, 0, -1), Point(2, 0, 1), Point(0, 2, -1), 1, 2, 3);
    EdgeVertexMap map(50);
    const std::vector<Triangle> pieces = ClipTriangleByPlane(triangle, plane, map);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectTriangle(pieces[0], Point(1, 0, 0), Point(2, 0, 1), Point(1, 1, 0), 50, 2, 51);
    EXPECT_EQ(map.GetNextId(), 52);
}

TEST(TriangleClipTest, WholeEmptyAndDegenerateCases)
{
    const Plane plane = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    EdgeVertexMap map(7);

    const Triangle above(Point(0, 0, 1), Point(1, 0, 2), Point(0, 1, 3), 1, 2, 3);
    std::vector<Triangle> pieces = ClipTriangleByPlane(above, plane, map);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectTriangle(pieces[0], above.p0, above.p1, above.p2, 1, 2, 3);

    // Distance 0 counts as above, so a triangle lying in the plane is kept whole.
    const Triangle inPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), 4, 5, 6);
    pieces = ClipTriangleByPlane(inPlane, plane, map);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectTriangle(pieces[0], inPlane.p0, inPlane.p1, inPlane.p2, 4, 5, 6);

    const Triangle below(Point(0, 0, -1), Point(1, 0, -1), Point(0, 1, -1e-3f), 1, 2, 3);
    EXPECT_TRUE(ClipTriangleByPlane(below, plane, map).empty());
    // Three triangles went through this map and none was cut, so no id is used up.
    EXPECT_EQ(map.GetNextId(), 7);

    // One corner on the plane, two below: one piece whose corners coincide, two new ids.
    const Triangle touching(Point(0, 0, 0), Point(1, 0, -1), Point(0, 1, -1), 20, 21, 22);
    pieces = ClipTriangleByPlane(touching, plane, map);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectTriangle(pieces[0], Point(0, 0, 0), Point(0, 0, 0), Point(0, 0, 0), 8, 20, 7);
    EXPECT_EQ(map.GetNextId(), 9);
}

TEST(TriangleClipTest, NeighboursShareTheCornerOnTheirEdge)
{
    const Plane plane = PlaneThrough(Point(0, 0, 0), Vector(0, 0, 1));
    // Two triangles over the shared edge 1-2, which the plane crosses.
    const Triangle first(Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, -1), 0, 1, 2);
    // This triangle runs along the shared edge from 2 to 1, the first from 1 to 2; the lookup must
    // not depend on that direction.
    const Triangle second(Point(0, 1, -1), Point(1, 0, 1), Point(1, 1, -1), 2, 1, 3);
    EdgeVertexMap map(10);

    const std::vector<Triangle> a = ClipTriangleByPlane(first, plane, map);
    const int32_t afterFirst = map.GetNextId();
    const std::vector<Triangle> b = ClipTriangleByPlane(second, plane, map);
    EXPECT_EQ(afterFirst, 12);
    EXPECT_EQ(map.GetNextId(), 13); // only the edge 1-3 is new

    int32_t shared = -1;
    ASSERT_TRUE(map.FindEdgeVertexId(1, 2, shared));
    const auto hasCorner = [](const std::vector<Triangle>& pieces, int32_t id, const Point& at) {
        for (const Triangle& t : pieces) {
            for (int i = 0; i < 3; ++i) {
                if (t.Id(i) == id && t.Corner(i) == at)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasCorner(a, shared, Point(0.5f, 0.5f, 0)));
    EXPECT_TRUE(hasCorner(b, shared, Point(0.5f, 0.5f, 0)));
}

// Random triangles against a tilted plane: the pieces above and the pieces below (the
// flipped plane) keep the winding, lie on their side and together cover the triangle.
TEST(TriangleClipTest, PiecesCoverTheTriangleAndKeepWinding)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
    Vector normal(0.3f, -0.5f, 0.8f);
    normal.Normalize();
    const Plane plane = PlaneThrough(Point(0.5f, 0.2f, -0.1f), normal);
    Plane flipped;
    // Negating all four coefficients keeps the same points on the plane and swaps its sides.
    SetPlaneFromCoefficients(flipped, -plane.a, -plane.b, -plane.c, -plane.d);
    EdgeVertexMap map(1000);

    int split = 0;
    for (int i = 0; i < 500; ++i) {
        // Fresh corner ids per triangle keep it from finding crossings that earlier triangles
        // stored in the map.
        const Triangle t(Point(coordinate(random), coordinate(random), coordinate(random)),
                         Point(coordinate(random), coordinate(random), coordinate(random)),
                         Point(coordinate(random), coordinate(random), coordinate(random)), 3 * i, 3 * i + 1,
                         3 * i + 2);
        const Vector tn = Vector(t.p1 - t.p0).CrossProduct(t.p2 - t.p0);
        const std::vector<Triangle> up = ClipTriangleByPlane(t, plane, map);
        const std::vector<Triangle> down = ClipTriangleByPlane(t, flipped, map);
        // An uncut triangle gives one piece in total; a cut one gives one piece on one side and
        // two on the other, hence three.
        if (up.size() + down.size() > 2)
            ++split;
        double area = 0.0;
        for (const Triangle& piece : up) {
            area += Area(piece);
            EXPECT_GE(Orientation(piece, tn), -1e-4);
            for (int k = 0; k < 3; ++k)
                EXPECT_GT(GetPlaneSignedDistance(plane, piece.Corner(k)), -1e-4);
        }
        for (const Triangle& piece : down) {
            area += Area(piece);
            EXPECT_GE(Orientation(piece, tn), -1e-4);
            for (int k = 0; k < 3; ++k)
                EXPECT_LT(GetPlaneSignedDistance(plane, piece.Corner(k)), 1e-4);
        }
        // A gap or an overlap between pieces would change the sum. The tolerance grows with size:
        // 0.001 for area 0, 0.051 for area 50.
        EXPECT_NEAR(area, Area(t), 1e-3 * (1.0 + Area(t)));
    }
    // Fails if too few triangles cross the plane for the checks above to mean much.
    EXPECT_GT(split, 100);
}
