// Editing contour points on a sphere: the surface walk, insertion, drags and undo.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contourfixtures.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"

using namespace ContourTest;
using Mivo::Contours::ToothContour;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::DoublePoint;

namespace {

constexpr int kCode = 0x10000;

struct SphereScene
{
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* object = nullptr;
    std::vector<Point> points;
    std::vector<Triangle> faces;
    SphereScene()
    {
        HistoryManager::Instance().Clear();
        MakeIcosphere(3, 10.0f, points, faces);
        object = AddMesh(scene, kCode, points, faces);
    }
    ~SphereScene() { HistoryManager::Instance().Clear(); }

    // The centroid of a face, as a point on it.
    GeometryObjectPoint Centroid(uint32_t f) const
    {
        const Triangle& t = faces[f];
        GeometryObjectPoint p;
        p.point = Point((points[t[0]].x + points[t[1]].x + points[t[2]].x) / 3,
                        (points[t[0]].y + points[t[1]].y + points[t[2]].y) / 3,
                        (points[t[0]].z + points[t[1]].z + points[t[2]].z) / 3);
        p.typeCode = kCode;
        p.faceIndex = f;
        return p;
    }

    // Distance of p from the plane of its face, and whether it lies within the face.
    void ExpectOnItsFace(const GeometryObjectPoint& p) const
    {
        ASSERT_LT(p.faceIndex, faces.size());
        const Triangle& t = faces[p.faceIndex];
        const DoublePoint a = Mivo::Math::InitDoublePointFromPoint(points[t[0]]);
        const DoublePoint b = Mivo::Math::InitDoublePointFromPoint(points[t[1]]);
        const DoublePoint c = Mivo::Math::InitDoublePointFromPoint(points[t[2]]);
        const DoublePoint x = Mivo::Math::InitDoublePointFromPoint(p.point);
        DoublePoint n = Mivo::Math::DoublePointCrossProduct(b - a, c - a);
        n.NormalizeDoublePoint();
        EXPECT_NEAR(Mivo::Math::DoublePointDotProduct(x - a, n), 0.0, 1e-5);
        // Barycentric signs: inside or on the border (float slack).
        const auto side = [&](const DoublePoint& u, const DoublePoint& v) {
            return Mivo::Math::DoublePointDotProduct(Mivo::Math::DoublePointCrossProduct(v - u, x - u), n);
        };
        EXPECT_GE(side(a, b), -1e-4);
        EXPECT_GE(side(b, c), -1e-4);
        EXPECT_GE(side(c, a), -1e-4);
    }
};

} // namespace

TEST(ContourEditing, WalkEndsOnTheSurface)
{
    SphereScene s;
    ToothContour contour(&s.scene, 16);
    for (uint32_t f : {0u, 17u, 200u, 901u}) {
        for (const DoublePoint& step :
             {DoublePoint(1.5, 0.2, -0.4), DoublePoint(-0.3, 2.5, 1.0), DoublePoint(0.05, 0, 0.02)}) {
            GeometryObjectPoint p = s.Centroid(f);
            const DoublePoint start = Mivo::Math::InitDoublePointFromPoint(p.point);
            const DoublePoint target = start + step;
            if (!contour.MovePointOnSurface(p, target))
                continue;
            s.ExpectOnItsFace(p);
            // Walked by the straight distance, roughly towards the target.
            const double moved =
                Mivo::Math::DoublePointLength(Mivo::Math::InitDoublePointFromPoint(p.point) - start);
            EXPECT_LE(moved, Mivo::Math::DoublePointLength(step) + 1e-4);
            EXPECT_GT(moved, 0.5 * Mivo::Math::DoublePointLength(step));
        }
    }
    // A walk to where the point already is fails and changes nothing.
    GeometryObjectPoint p = s.Centroid(33);
    const GeometryObjectPoint before = p;
    EXPECT_FALSE(contour.MovePointOnSurface(p, Mivo::Math::InitDoublePointFromPoint(p.point)));
    EXPECT_EQ(p.point.x, before.point.x);
    EXPECT_EQ(p.faceIndex, before.faceIndex);
    // A point whose object is not in the scene stays where it is.
    GeometryObjectPoint lost = s.Centroid(3);
    lost.typeCode = 0x10100;
    EXPECT_TRUE(contour.MovePointOnSurface(lost, DoublePoint(0, 0, 0)));
    EXPECT_EQ(lost.point.x, s.Centroid(3).point.x);
}

TEST(ContourEditing, InsertionGoesToTheLongerSegment)
{
    SphereScene s;
    // Three points on one side of the sphere: 0-1 short, 1-2 long, 2-0 closing.
    ToothContour contour(&s.scene, 16);
    GeometryObjectPoint a = s.Centroid(0), b = a, c = a;
    ASSERT_TRUE(contour.MovePointOnSurface(b, Mivo::Math::InitDoublePointFromPoint(a.point) +
                                                  DoublePoint(0.6, 0, 0)));
    ASSERT_TRUE(contour.MovePointOnSurface(c, Mivo::Math::InitDoublePointFromPoint(a.point) +
                                                  DoublePoint(0, 3.0, 0)));
    contour.points = {a, b, c};
    // At point 1 the segment towards 2 is longer: the new point goes in before point 2.
    contour.InsertPoint(1);
    ASSERT_EQ(contour.points.size(), 4u);
    EXPECT_EQ(contour.points[1].point.x, b.point.x);
    EXPECT_EQ(contour.points[3].point.x, c.point.x);
    s.ExpectOnItsFace(contour.points[2]);
    // At point 0 (now of a, b, new, c) the segment towards the last point is longer than
    // the one towards b: the new point becomes point 0 and the rest shift up.
    contour.InsertPoint(0);
    ASSERT_EQ(contour.points.size(), 5u);
    EXPECT_EQ(contour.points[1].point.x, a.point.x);
    EXPECT_EQ(contour.points[2].point.x, b.point.x);
    // Undo takes both insertions back, newest first.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    ASSERT_EQ(contour.points.size(), 3u);
    EXPECT_EQ(contour.points[2].point.x, c.point.x);

    // Equal segments: towards the next point.
    ToothContour even(&s.scene, 17);
    GeometryObjectPoint m = s.Centroid(0), l = m, r = m;
    const DoublePoint centre = Mivo::Math::InitDoublePointFromPoint(m.point);
    ASSERT_TRUE(even.MovePointOnSurface(l, centre + DoublePoint(-0.5, 0, 0)));
    ASSERT_TRUE(even.MovePointOnSurface(r, centre + DoublePoint(0.5, 0, 0)));
    even.points = {l, m, r};
    const double dl = Mivo::Math::DoublePointLength(Mivo::Math::InitDoublePointFromPoint(l.point) - centre);
    const double dr = Mivo::Math::DoublePointLength(Mivo::Math::InitDoublePointFromPoint(r.point) - centre);
    if (dl == dr) {
        even.InsertPoint(1);
        ASSERT_EQ(even.points.size(), 4u);
        EXPECT_EQ(even.points[3].point.x, r.point.x);
    }
}

TEST(ContourEditing, DragStartRecordsTheNeighbours)
{
    SphereScene s;
    ToothContour* contour = new ToothContour(&s.scene, 16);
    s.scene.toothContours[16] = contour;
    // 30 points on a ring round the z-axis in front of the viewer (z > 0 faces the view).
    for (uint32_t f = 0; f < s.faces.size() && contour->points.size() < 30; ++f) {
        const GeometryObjectPoint p = s.Centroid(f);
        if (p.point.z > 9.0f)
            contour->points.push_back(p);
    }
    ASSERT_GE(contour->points.size(), 25u);
    const int n = int(contour->points.size());
    // Identity projection: screen x, y are the point's x, y; a depth limit above every z.
    const GeometryObjectPoint target = contour->points[5];
    const int found =
        contour->FindPointUnderCursor(target.point.x, target.point.y, 100.0f, Mivo::Math::Matrix(), 12, true);
    ASSERT_EQ(found, 5);
    HistorySet* set = HistoryManager::Instance().GetTopUndoSet();
    ASSERT_NE(set, nullptr);
    int kind0 = 0;
    for (const Mivo::History::HistoryCommand* command : set->GetCommands()) {
        const auto* c =
            dynamic_cast<const Mivo::History::Contours::HistoryCommandToothContourPoint*>(command);
        if (c && c->GetKind() == 0)
            ++kind0;
    }
    EXPECT_EQ(kind0, 21); // the point and ten neighbours on each side
    EXPECT_LT(21, n);

    // Behind the depth limit nothing is found.
    EXPECT_EQ(
        contour->FindPointUnderCursor(target.point.x, target.point.y, 0.0f, Mivo::Math::Matrix(), 1, false),
        -1);
    // A point on a face turned away (the back of the sphere) is never found.
    ToothContour back(&s.scene, 17);
    for (uint32_t f = 0; f < s.faces.size(); ++f)
        if (s.Centroid(f).point.z < -9.0f) {
            back.points.push_back(s.Centroid(f));
            break;
        }
    ASSERT_EQ(back.points.size(), 1u);
    EXPECT_EQ(back.FindPointUnderCursor(back.points[0].point.x, back.points[0].point.y, 100.0f,
                                        Mivo::Math::Matrix(), 1, false),
              -1);
    // Without an owner nothing is found.
    ToothContour orphan(nullptr);
    orphan.points = {target};
    EXPECT_EQ(
        orphan.FindPointUnderCursor(target.point.x, target.point.y, 100.0f, Mivo::Math::Matrix(), 1, false),
        -1);
}

TEST(ContourEditing, DragMovesNeighboursLessTheFarther)
{
    SphereScene s;
    ToothContour contour(&s.scene, 16);
    GeometryObjectPoint start = s.Centroid(0);
    const DoublePoint c = Mivo::Math::InitDoublePointFromPoint(start.point);
    for (int i = 0; i < 7; ++i) {
        GeometryObjectPoint p = start;
        if (i != 3) {
            ASSERT_TRUE(contour.MovePointOnSurface(p, c + DoublePoint(0.0, (i - 3) * 0.4, 0.0)));
        }
        contour.points.push_back(p);
    }
    const std::vector<GeometryObjectPoint> before = contour.points;
    GeometryObjectPoint moved = contour.points[3];
    ASSERT_TRUE(contour.MovePointOnSurface(moved, c + DoublePoint(0.6, 0, 0)));
    contour.MoveGeometryObjectPoint(3, 2, moved);
    EXPECT_EQ(contour.points[3].point.x, moved.point.x);
    const auto shift = [&](int i) {
        return Mivo::Math::DoublePointLength(Mivo::Math::InitDoublePointFromPoint(contour.points[i].point) -
                                             Mivo::Math::InitDoublePointFromPoint(before[i].point));
    };
    EXPECT_GT(shift(2), shift(1));
    EXPECT_GT(shift(4), shift(5));
    EXPECT_GT(shift(1), 0.0);
    EXPECT_EQ(shift(0), 0.0);
    EXPECT_EQ(shift(6), 0.0);
    for (const GeometryObjectPoint& p : contour.points)
        s.ExpectOnItsFace(p);
    // With n = 0 only the dragged point moves.
    const std::vector<GeometryObjectPoint> again = contour.points;
    contour.MoveGeometryObjectPoint(3, 0, before[3]);
    EXPECT_EQ(contour.points[2].point.x, again[2].point.x);
    EXPECT_EQ(contour.points[3].point.x, before[3].point.x);
}

TEST(ContourEditing, RemovingEverythingIsUndoneInOrder)
{
    SphereScene s;
    ToothContour* contour = new ToothContour(&s.scene, 16);
    s.scene.toothContours[16] = contour;
    for (uint32_t f : {3u, 40u, 77u, 120u, 300u})
        contour->AppendPoint(s.Centroid(f), false, nullptr);
    contour->SetFinished(true);
    const std::vector<GeometryObjectPoint> before = contour->points;

    HistorySet* set = new HistorySet();
    contour->RemoveAllPoints(set);
    EXPECT_TRUE(contour->points.empty());
    EXPECT_FALSE(contour->IsFinished());
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(contour->points.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(contour->points[i].faceIndex, before[i].faceIndex) << i;
    EXPECT_TRUE(contour->IsFinished());
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(contour->points.empty());
    EXPECT_FALSE(contour->IsFinished());
    HistoryManager::Instance().Undo();

    // Single removals and appends are undone one by one; an index out of range does nothing.
    contour->RemovePoint(1);
    contour->RemovePoint(17);
    EXPECT_EQ(contour->points.size(), 4u);
    contour->AppendPoint(s.Centroid(9), true, nullptr);
    EXPECT_EQ(contour->points.size(), 5u);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    ASSERT_EQ(contour->points.size(), 5u);
    EXPECT_EQ(contour->points[1].faceIndex, before[1].faceIndex);

    // Without a set nothing is recorded.
    contour->RemoveAllPoints(nullptr);
    EXPECT_TRUE(contour->points.empty());
}
