// Values, texts, point rules and undo of the overbite, overjet, plane-to-plane,
// point-to-line, point-to-plane, point-to-tooth-line, reference-point and segment kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <QDir>
#include <QTemporaryDir>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/latticebox.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// Checks the values, label texts, completeness, picking and undo counts of several measurement
// kinds through their public calls and data fields. Each test builds small geometry with round
// numbers in a scene owned by the fixture, appends points or planes, and compares the result with
// a length or angle that can be worked out by hand. One test instead compares random point sets
// with a numpy script run as a separate process. The undo history is one shared instance, so it is
// emptied around each test and the step counts are read as totals since then.
constexpr int kUpperJaw = 0x0101;
constexpr int kLowerJaw = 0x10101;

// The coordinates are in the object's own frame, not the scene's. With the object moved by +2 in
// z, a point given at z = 5 is measured at z = 7.
GeometryObjectPoint PointOn(int code, float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = code;
    return p;
}

// The point belongs to no object, so no object matrix applies and its coordinates act as scene
// coordinates. That also lets it serve measurements built with a null scene.
GeometryObjectPoint FreePoint(float x, float y, float z)
{
    return PointOn(Mivo::Geometry::GeometryObjectTypes::GetNoType(), x, y, z);
}

// Owns the scene and the planes the tests make. A plane is freed by exactly one of two owners:
// TearDown for those still listed in the scene, the dropped list for those taken out of it.
class MeasurementKinds : public ::testing::Test
{
protected:
    // The history is a singleton that outlives each test, so a step left by an earlier one would
    // shift every count checked here.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        // The history goes first, so that no step which refers to a plane outlives that plane.
        HistoryManager::Instance().Clear();
        for (M::CustomPlane* plane : Mivo::Measurements::PartOf(scene).planes)
            delete plane;
        // Leaves no dangling pointers in the list for the scene's destruction, which follows
        // TearDown.
        Mivo::Measurements::PartOf(scene).planes.clear();
    }

    // Type code and matrix are set before the scene receives the object. Adding one leaves the
    // undo count at 0, which the tests that count steps rely on.
    GeometryObject* AddObject(int code, const Matrix& matrix)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->SetMatrix(matrix);
        scene.AppendGeometryObject(object);
        return object;
    }

    // Builds a complete plane through three scene points and lists it in the scene. The points are
    // written straight into the fields, so no undo step arises. The fixture owns the result;
    // callers must not delete it.
    M::CustomPlane* AddPlane(const Point& p, const Point& q, const Point& r)
    {
        auto* plane = new M::CustomPlane(&scene, L"Plane", p, 2);
        const Point pts[3] = {p, q, r};
        for (int i = 0; i < 3; ++i) {
            plane->points[i] = FreePoint(pts[i].x, pts[i].y, pts[i].z);
            plane->pointSet[i] = true;
        }
        Mivo::Measurements::PartOf(scene).planes.push_back(plane);
        return plane;
    }

    // Takes the plane out of the scene as its deletion would; the test still frees it.
    void DropPlane(M::CustomPlane* plane)
    {
        // The plane must be in the list: if find returned the end iterator, erasing it would be
        // undefined behaviour.
        Mivo::Measurements::PartOf(scene).planes.erase(
            std::find(Mivo::Measurements::PartOf(scene).planes.begin(),
                      Mivo::Measurements::PartOf(scene).planes.end(), plane));
        // Ownership moves here, so TearDown no longer sees the plane and the test can still change
        // it through its old pointer.
        dropped.emplace_back(plane);
    }

    // Declared before the dropped planes, so it is destroyed after them. Those planes were built
    // with a pointer to this scene.
    TestUtil::SceneWithParts scene{nullptr};
    std::vector<std::unique_ptr<M::CustomPlane>> dropped;
};

// Overbite is the absolute z difference of the second and third points, overjet the absolute y
// difference. In the second case z goes from 3 to 9, giving 6, and y from 2 to -1.5, giving 3.5.
TEST_F(MeasurementKinds, OverbiteAndOverjetMeasureAlongTheirAxisFromTheSecondPoint)
{
    struct Case
    {
        Point first, second, third;
        float overbite, overjet;
    } cases[] = {
        // Second and third differ only in x and y: no overbite.
        {Point(0, 0, 0), Point(1, 2, 3), Point(-4, 7, 3), 0.0f, 5.0f},
        // The first point plays no part.
        {Point(50, -9, 4), Point(1, 2, 3), Point(1, -1.5f, 9), 6.0f, 3.5f},
        {Point(0, 0, 0), Point(0, 0, 0), Point(2, 2, -2), 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        // Both kinds work without a scene here, since the points lie on no object and need no
        // matrix.
        M::OverbiteMeasurement overbite(nullptr, L"Overbite");
        M::OverjetMeasurement overjet(nullptr, L"Overjet");
        for (M::Measurement* m : {static_cast<M::Measurement*>(&overbite), static_cast<M::Measurement*>(&overjet)}) {
            m->AppendPoint(FreePoint(c.first.x, c.first.y, c.first.z));
            m->AppendPoint(FreePoint(c.second.x, c.second.y, c.second.z));
            // Two points already differ in y or z in some cases, yet the value stays 0 until the
            // third is set.
            EXPECT_EQ(m->GetValue(), 0.0f);
            EXPECT_FALSE(m->IsComplete());
            m->AppendPoint(FreePoint(c.third.x, c.third.y, c.third.z));
            EXPECT_TRUE(m->IsComplete());
            m->projected = true; // no effect on these kinds
        }
        EXPECT_NEAR(overbite.GetValue(), c.overbite, 1e-5);
        EXPECT_NEAR(overjet.GetValue(), c.overjet, 1e-5);
        EXPECT_EQ(overjet.GetUnit(), L"mm");
    }
    M::OverjetMeasurement overjet(nullptr, L"Overjet");
    overjet.AppendPoint(FreePoint(0, 0, 0));
    overjet.AppendPoint(FreePoint(0, 1, 0));
    overjet.AppendPoint(FreePoint(0, 4, 0));
    overjet.projected = true;
    // The y values 1 and 4 give 3.00. The label has no projection prefix although the flag is set.
    EXPECT_EQ(overjet.GetLabel(), L"3.00 mm. Overjet");
    // Points beyond the third replace it; the measurement never starts again.
    overjet.AppendPoint(FreePoint(0, 9, 0));
    EXPECT_TRUE(overjet.data.pointSet[0]);
    EXPECT_EQ(overjet.data.points[0].point.y, 0.0f);
    EXPECT_EQ(overjet.data.points[2].point.y, 9.0f);
    // From y = 1 to the replaced third point at y = 9. A restart would have moved the new point
    // into the first slot.
    EXPECT_FLOAT_EQ(overjet.GetValue(), 8.0f);
}

TEST_F(MeasurementKinds, OverjetHidesItsThirdPointFromGetPointButNotFromPicking)
{
    AddObject(kUpperJaw, Matrix());
    M::OverjetMeasurement overjet(&scene, L"Overjet");
    // Takes the steps of the three appends, so the history itself stays empty and the count below
    // covers the drag alone.
    Mivo::History::HistorySet discarded;
    overjet.AppendPoint(PointOn(kUpperJaw, 0.5f, 0.5f, 0), &discarded);
    overjet.AppendPoint(PointOn(kUpperJaw, -0.5f, 0.5f, 0), &discarded);
    overjet.AppendPoint(PointOn(kUpperJaw, 0.2f, -0.4f, 0), &discarded);
    Point p;
    EXPECT_TRUE(overjet.GetPoint(0, p));
    EXPECT_TRUE(overjet.GetPoint(1, p));
    EXPECT_FALSE(overjet.GetPoint(2, p));
    EXPECT_EQ(overjet.PickPoint(0.2f, -0.4f, Matrix(), false), 2);
    // A miss of 0.1 in x already finds nothing, so the pick radius is smaller than that at this
    // identity view.
    EXPECT_EQ(overjet.PickPoint(0.3f, -0.4f, Matrix(), false), -1);
    // A drag that starts on it records one undo step of its own kind.
    EXPECT_EQ(overjet.PickPoint(0.2f, -0.4f, Matrix(), true), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// Cutting replaces the object in the scene's list while the original stays alive as its uncut
// object. One undo step must therefore cover both the new measurement and the swap.
TEST_F(MeasurementKinds, OverjetFirstPointCutsTheModelsInTheCreationsUndoStep)
{
    auto* jaw = new GeometryObject(&scene, false);
    jaw->SetTypeCode(0x0);
    // The box spans x from -10 to 10, so the plane x = 2 through the picked point really divides
    // it.
    MakeLatticeBox(jaw, -10, 10, -5, 5, 0, 4);
    scene.AppendGeometryObject(jaw);
    ASSERT_TRUE(Mivo::Measurements::PartOf(scene).AddOverjetMeasurement(PointOn(0x0, 2.0f, 0.0f, 4.0f)));
    ASSERT_EQ(Mivo::Measurements::PartOf(scene).measurements.size(), 1u);
    EXPECT_NE(scene.GetGeometryObjects()[0], jaw) << "the jaw is cut by the plane x = 2";
    EXPECT_EQ(scene.GetGeometryObjects()[0]->GetUncutObject(), jaw);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The second point takes no cut.
    ASSERT_TRUE(Mivo::Measurements::PartOf(scene).AddOverjetMeasurement(PointOn(0x0, 2.0f, 1.0f, 4.0f)));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    // The second undo takes back the creation and the cut together: the measurement is gone and
    // the very same jaw object is back in its slot.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).measurements.empty());
    EXPECT_EQ(scene.GetGeometryObjects()[0], jaw);
}

// The angle is folded into 0 to 90 degrees, so the direction of a normal does not matter. Normals
// 120 degrees apart give 180 - 120 = 60.
TEST_F(MeasurementKinds, PlaneToPlaneAngleBetweenPlaneCopies)
{
    const double r = 3.141592653589793 / 180.0;
    struct Case
    {
        Point normal0, normal1;
        float degrees;
    } cases[] = {
        {Point(0, 0, 1), Point(0, 0, 1), 0.0f},
        {Point(0, 0, 1), Point(0, 0, -1), 0.0f}, // parallel whichever way
        {Point(0, 0, 1), Point(1, 0, 0), 90.0f},
        {Point(0, 0, 1), Point(0, float(std::sin(120 * r)), float(std::cos(120 * r))), 60.0f},
        {Point(0, 0, 1), Point(0, float(std::sin(30 * r)), float(std::cos(30 * r))), 30.0f},
    };
    // A plane through the origin with the given normal.
    auto planeWithNormal = [&](const Point& n) {
        // The helper axis must not be parallel to the normal, or the cross product would vanish.
        // For (1, 0, 0) it switches to the y axis.
        Point u = std::fabs(n.x) < 0.9f ? Point(1, 0, 0) : Point(0, 1, 0);
        Point a = n.CrossProduct(u);
        // The vectors a and b are perpendicular to n and to each other, and a x b points along n.
        // For n = (0, 0, 1), a is (0, 1, 0) and b is (-1, 0, 0).
        Point b = n.CrossProduct(a);
        // Both planes of a case are built alike, so their normals turn alike.
        return AddPlane(Point(0, 0, 0), a, b);
    };
    for (const Case& c : cases) {
        M::CustomPlane* p0 = planeWithNormal(c.normal0);
        M::CustomPlane* p1 = planeWithNormal(c.normal1);
        M::PlaneToPlaneMeasurement m(&scene, L"Plane to plane", p0, p1);
        EXPECT_NEAR(m.GetValue(), c.degrees, 1e-3);
        EXPECT_TRUE(m.IsComplete());
        EXPECT_EQ(m.GetUnit(), L"deg");
    }
    // Built without planes, as the study reader builds it: zero copies, 90 degrees.
    M::PlaneToPlaneMeasurement empty(&scene);
    EXPECT_FLOAT_EQ(empty.GetValue(), 90.0f);
    // No name was given, so the text ends in the blank after the unit.
    EXPECT_EQ(empty.GetValueText(), L"90.00 deg. ");
}

TEST_F(MeasurementKinds, PlaneToPlaneKeepsTheLastValueOfADeletedPlane)
{
    M::CustomPlane* horizontal = AddPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    // The edges (1, 0, 0) and (0, 1, 1) give the normal (0, -1, 1), which is 45 degrees from the z
    // axis.
    M::CustomPlane* tilted = AddPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 1));
    M::PlaneToPlaneMeasurement m(&scene, L"Plane to plane", horizontal, tilted);
    EXPECT_NEAR(m.GetValue(), 45.0f, 1e-3);
    // The plane moves: the value follows while it is in the scene.
    tilted->points[2].point = Point(0, 1, std::sqrt(3.0f));
    // The normal is now (0, -sqrt(3), 1) with length 2, so the cosine is 1/2. This is also the
    // last reading before the plane leaves the scene, and the value that must survive.
    EXPECT_NEAR(m.GetValue(), 60.0f, 1e-3);
    DropPlane(tilted);
    // Makes both planes parallel. A measurement still following the pointer would now give 0
    // instead of 60.
    tilted->points[2].point = Point(0, 1, 0); // no longer looked at
    EXPECT_FALSE(Mivo::Measurements::PartOf(scene).HasCustomPlane(tilted));
    EXPECT_NEAR(m.GetValue(), 60.0f, 1e-3);
    // Its points, picking and undo do nothing.
    EXPECT_FALSE(m.AppendPoint(FreePoint(1, 1, 1)));
    EXPECT_EQ(m.PickPoint(0, 0, Matrix(), true), -1);
    Point p;
    EXPECT_FALSE(m.GetPoint(0, p));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Marking it unavailable is no undo step.
    m.SetUnavailable(nullptr);
    EXPECT_TRUE(m.IsUnavailable());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m.IsUnavailable());
    // Its visibility is.
    m.SetVisible(false);
    // The count goes from 0 to 1, which shows that neither the refused point, the pick nor the
    // unavailable mark left a step before it.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m.IsVisible());
}

TEST_F(MeasurementKinds, PointToPlaneDistanceSurvivesThePlane)
{
    Matrix moved;
    moved.Translate(0.0f, 0.0f, 2.0f);
    AddObject(kUpperJaw, moved);
    M::CustomPlane* plane = AddPlane(Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, 1));
    // The measurement keeps its own copy of the plane beside the pointer, and the copy is what it
    // falls back on once the scene no longer lists the plane.
    M::PointToPlaneMeasurement m(&scene, L"Point to plane", PointOn(kUpperJaw, 3, 4, 5), plane);
    EXPECT_FLOAT_EQ(m.GetValue(), 6.0f); // z = 7 in the world, the plane at z = 1
    EXPECT_EQ(m.GetLabel(), L"6.00 mm. Point to plane");
    EXPECT_FALSE(m.AppendPoint(PointOn(kUpperJaw, 0, 0, 0))) << "the one point is set";
    EXPECT_EQ(m.data.point.point.z, 5.0f);
    DropPlane(plane);
    // Changes only the removed plane, so an unchanged 6 proves that the copy is used.
    plane->points[0].point.z = 100.0f;
    EXPECT_FLOAT_EQ(m.GetValue(), 6.0f);
    // An unset point is measured at its stored position, untransformed.
    m.ClearPoints(nullptr);
    // Clearing resets the flag but keeps the coordinates: the stored z = 5 without the object's
    // +2, less the plane's z = 1, gives 4.
    EXPECT_FLOAT_EQ(m.GetValue(), 4.0f);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m.data.pointSet);
    // Undo restored the set flag too, so the measurement refuses a further point as it did before
    // clearing.
    EXPECT_FALSE(m.AppendPoint(PointOn(kUpperJaw, 0, 0, 0)));
}

// The reported axes differ from the scene's: scene (x, y, z) is given out as (-x, z, -y). The
// point (2, 3, 4) on the unmoved jaw becomes (-2, 4, -3).
TEST_F(MeasurementKinds, ReferencePointReportsSceneCoordinatesAndTheObjectsOffset)
{
    AddObject(kUpperJaw, Matrix());
    Matrix moved;
    moved.Translate(1.0f, 0.0f, 0.0f);
    // The +1 in x puts the point at scene (3, 3, 4), reported as (-3, 4, -3). The offset is the
    // object's shift turned the same way, so it reads -1.
    AddObject(kLowerJaw, moved);
    struct Case
    {
        int code;
        float x, y, z, ox, oy, oz;
    } cases[] = {
        {kUpperJaw, -2.0f, 4.0f, -3.0f, 0.0f, 0.0f, 0.0f},  // never moved: no offset
        {kLowerJaw, -3.0f, 4.0f, -3.0f, -1.0f, 0.0f, 0.0f}, // moved +1 in x
    };
    for (const Case& c : cases) {
        M::ReferencePointMeasurement m(&scene, L"Reference point", PointOn(c.code, 2, 3, 4), 1);
        float v[6];
        m.GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
        const float expected[6] = {c.x, c.y, c.z, c.ox, c.oy, c.oz};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(v[i], expected[i], 1e-5) << i;
        // This kind has no single number; its result lies in the six coordinates and in the label.
        EXPECT_EQ(m.GetValue(), 0.0f);
    }
    M::ReferencePointMeasurement m(&scene, L"Reference point", PointOn(kLowerJaw, 2, 3, 4), 1);
    EXPECT_EQ(m.GetLabel(), L"Reference point\nX:-3.00 (offset:-1.00)\nY:4.00 (offset:0.00)\nZ:-3.00 (offset:0.00)");
    // A second point replaces the first, as an undo step of its own.
    EXPECT_TRUE(m.AppendPoint(PointOn(kUpperJaw, 1, 1, 1)));
    EXPECT_EQ(m.data.point.typeCode, kUpperJaw);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Undo brings back the replaced point along with the object it belonged to.
    EXPECT_EQ(m.data.point.typeCode, kLowerJaw);
    // Unset: all six 0, and still value 0.
    m.SetUnavailable(nullptr);
    // Left uninitialised, so the zeros checked below must have been written by the call.
    float v[6];
    m.GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
    for (float f : v)
        EXPECT_EQ(f, 0.0f);
    // The unavailable mark counts as complete even though no point is set.
    EXPECT_TRUE(m.IsComplete());
}

// This kind never adds to the undo history. The single count at the end covers every edit in the
// test, so an edit added here must come before it.
TEST_F(MeasurementKinds, PointToLineTakesPointsInOrderAndRecordsNothing)
{
    AddObject(kUpperJaw, Matrix());
    M::PointToLineMeasurement m(&scene, 3);
    EXPECT_TRUE(m.AppendPoint(PointOn(kUpperJaw, 0, 0, 0)));
    EXPECT_TRUE(m.AppendPoint(PointOn(kUpperJaw, 10, 0, 0)));
    EXPECT_EQ(m.GetValue(), 0.0f);
    EXPECT_TRUE(m.AppendPoint(PointOn(kUpperJaw, 4, 3, 4)));
    // The line is the x axis, so x = 4 plays no part and the distance is sqrt(3 * 3 + 4 * 4) = 5.
    EXPECT_FLOAT_EQ(m.GetValue(), 5.0f);
    EXPECT_TRUE(m.IsComplete());
    // Three points on one line: 0.
    m.SetPoint(2, PointOn(kUpperJaw, 20, 0, 0));
    EXPECT_EQ(m.GetValue(), 0.0f);
    // A whole edit: drags, moves, renaming, hiding, clearing and the unavailable mark.
    EXPECT_EQ(m.PickPoint(10, 0, Matrix(), true), 1);
    m.MovePoint(1, PointOn(kUpperJaw, 10, 1, 0), true);
    m.SetName(L"Line");
    m.SetVisible(false);
    m.ClearPoints(nullptr);
    // After clearing, a third point alone: the next append sets the first, the one after is
    // refused while the third is still set.
    m.SetPoint(2, PointOn(kUpperJaw, 1, 1, 1));
    EXPECT_TRUE(m.AppendPoint(PointOn(kUpperJaw, 0, 0, 0)));
    EXPECT_FALSE(m.AppendPoint(PointOn(kUpperJaw, 5, 0, 0)));
    m.SetUnavailable(nullptr);
    // Complete through the unavailable mark, since the points themselves do not form a full set.
    EXPECT_TRUE(m.IsComplete());
    // A fourth point starts again.
    M::PointToLineMeasurement n(&scene, 3);
    for (int i = 0; i < 4; ++i)
        n.AppendPoint(PointOn(kUpperJaw, float(i), 0, 0));
    EXPECT_TRUE(n.data.pointSet[0]);
    EXPECT_FALSE(n.data.pointSet[1]);
    // The fourth point, with x = 3, became the first of a new set, and the second slot was
    // emptied.
    EXPECT_EQ(n.data.points[0].point.x, 3.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The measurement holds only its own point and a tooth number. The line's end points come from the
// scene's tooth measurement of that number, looked up when the value is asked.
TEST_F(MeasurementKinds, PointToToothLineAsksTheSceneForItsLine)
{
    // A scene of its own, so that no tooth measurement exists until the value is first asked for.
    TestUtil::SceneWithParts fresh(nullptr);
    M::PointToPTPMeasurement m(&fresh, 50);
    EXPECT_EQ(m.GetValue(), 0.0f) << "no point";
    m.AppendPoint(FreePoint(0, 5, 0));
    EXPECT_EQ(Mivo::Measurements::PartOf(fresh).toothMeasurements.count(50), 0u);
    EXPECT_EQ(m.GetValue(), 0.0f);
    // Asking the value created the referenced tooth measurement.
    ASSERT_EQ(Mivo::Measurements::PartOf(fresh).toothMeasurements.count(50), 1u);
    auto* line =
        dynamic_cast<M::PointToPointMeasurement*>(Mivo::Measurements::PartOf(fresh).toothMeasurements[50]);
    // The entry must be a point-to-point measurement, since its two points serve as the line.
    ASSERT_NE(line, nullptr);
    line->data.points[0] = FreePoint(-3, 0, 0);
    line->data.pointSet[0] = true;
    EXPECT_EQ(m.GetValue(), 0.0f) << "one point is no line";
    line->data.points[1] = FreePoint(3, 0, 0);
    line->data.pointSet[1] = true;
    EXPECT_FLOAT_EQ(m.GetValue(), 5.0f);
    // The point is never given out, and a new point replaces it.
    Point p;
    EXPECT_FALSE(m.GetPoint(0, p));
    EXPECT_TRUE(m.AppendPoint(FreePoint(9, 0, 2)));
    // The foot of the perpendicular, x = 9, lies beyond the end points at -3 and 3, yet the
    // distance is 2. The line is therefore unbounded, not a segment.
    EXPECT_FLOAT_EQ(m.GetValue(), 2.0f);
    // On the line: 0.
    m.AppendPoint(FreePoint(7, 0, 0));
    EXPECT_EQ(m.GetValue(), 0.0f);
    // The measurement and its scene are locals that are gone before TearDown runs, so steps that
    // may refer to them are dropped while both still exist.
    HistoryManager::Instance().Clear();
}

// Foot-of-perpendicular distances of 100 random point sets on moved objects, against numpy.
TEST_F(MeasurementKinds, PointToLineAndToothLineAgreeWithNumpy)
{
    // A fixed seed repeats the same sequence of draws on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    std::uniform_real_distribution<float> angle(-40.0f, 40.0f);
    const int codes[2] = {kUpperJaw, kLowerJaw};
    for (int code : codes) {
        Matrix m;
        m.Translate(coordinate(random) * 0.1f, coordinate(random) * 0.1f, coordinate(random) * 0.1f);
        m.RotateZ(angle(random));
        m.RotateX(angle(random));
        AddObject(code, m);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string input = dir.filePath("sets.txt").toStdString();
    std::ofstream out(input);
    // Nine significant digits bring a float back exactly, so the text file adds no error to the
    // comparison.
    out.precision(9);
    for (int code : codes) {
        const Matrix world = scene.Picking().GetGeometryObjectMatrix(code);
        out << "M " << code;
        // The values are written in storage order, column by column. That is why the script
        // reshapes them to 4 x 4 and then transposes.
        for (int i = 0; i < 16; ++i)
            out << ' ' << world[i];
        out << '\n';
    }
    // The tooth measurement lives in the scene and is reused for all the sets; only its two end
    // points change.
    M::PointToPointMeasurement* line =
        dynamic_cast<M::PointToPointMeasurement*>(Mivo::Measurements::PartOf(scene).GetToothMeasurement(50));
    ASSERT_NE(line, nullptr);
    for (int n = 0; n < 100; ++n) {
        GeometryObjectPoint p[3];
        // Each point picks its object at random, so a line may run between both jaws. The order in
        // which the call's arguments are drawn is up to the compiler, which does no harm because
        // the script reads the points actually used.
        for (GeometryObjectPoint& q : p)
            q = PointOn(codes[random() % 2], coordinate(random), coordinate(random), coordinate(random));
        M::PointToLineMeasurement toLine(&scene, 3);
        for (const GeometryObjectPoint& q : p)
            toLine.AppendPoint(q);
        // The same first two points define both lines and the third is measured against each, so
        // the two kinds must agree with one reference distance.
        line->data.points[0] = p[0];
        line->data.points[1] = p[1];
        line->data.pointSet[0] = line->data.pointSet[1] = true;
        M::PointToPTPMeasurement toTooth(&scene, 50);
        toTooth.AppendPoint(p[2]);
        // The script reads by position: the mark, three groups of code, x, y and z in fields 1 to
        // 12, then the two values in fields 13 and 14. A change here needs the same change there.
        out << "S";
        for (const GeometryObjectPoint& q : p)
            out << ' ' << q.typeCode << ' ' << q.point.x << ' ' << q.point.y << ' ' << q.point.z;
        out << ' ' << toLine.GetValue() << ' ' << toTooth.GetValue() << '\n';
    }
    // Flushes the sets to disk before the script opens them.
    out.close();
    // Transforms the points by their object's matrix, drops a perpendicular from the third onto
    // the line through the first two, and prints the largest deviation of either kind with the
    // number of sets.
    const std::string script = R"(
import sys, numpy as np
mats, worst, count = {}, 0.0, 0
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == 'M':
        mats[int(f[1])] = np.array([float(v) for v in f[2:]]).reshape(4, 4).T
        continue
    w = []
    for i in range(3):
        code, x, y, z = int(f[1 + 4*i]), float(f[2 + 4*i]), float(f[3 + 4*i]), float(f[4 + 4*i])
        h = mats[code] @ np.array([x, y, z, 1.0])
        w.append(h[:3] / h[3])
    a, b, c = w
    u = (b - a) / np.linalg.norm(b - a)
    foot = a + np.dot(c - a, u) * u
    d = np.linalg.norm(c - foot)
    worst = max(worst, abs(d - float(f[13])), abs(d - float(f[14])))
    count += 1
print(worst, count)
)";
    const std::string scriptPath = dir.filePath("foot.py").toStdString();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is run.
    std::ofstream(scriptPath) << script;
    const std::string output = dir.filePath("out.txt").toStdString();
    // Needs python3 with numpy at this path. A script error gives a non-zero status and stops the
    // test before the output is read.
    ASSERT_EQ(std::system(("/usr/bin/python3 " + scriptPath + " " + input + " > " + output).c_str()), 0);
    std::ifstream result(output);
    double worst = 1.0;
    int count = 0;
    ASSERT_TRUE(result >> worst >> count);
    // Guards the check below: a script that found no sets would print a deviation of 0 and seem to
    // agree.
    EXPECT_EQ(count, 100);
    EXPECT_LT(worst, 1e-4);
    HistoryManager::Instance().Clear();
}

TEST_F(MeasurementKinds, SegmentsLengthCompletenessAndClearing)
{
    M::SegmentMeasurement segment(&scene, L"Segment", FreePoint(0, 0, 0), 1);
    EXPECT_EQ(segment.GetValue(), 0.0f);
    EXPECT_FALSE(segment.IsComplete()) << "the first point is no appended point";
    segment.AppendPoint(FreePoint(3, 4, 0));
    segment.AppendPoint(FreePoint(3, 4, 12));
    // The legs are summed: 5 from (0, 0, 0) to (3, 4, 0), then 12 straight up in z.
    EXPECT_FLOAT_EQ(segment.GetValue(), 17.0f);
    EXPECT_TRUE(segment.IsComplete());
    EXPECT_EQ(segment.GetLabel(), L"17.00 mm. Segment");
    // Projected on the measurements' plane z = 0 the vertical part vanishes.
    M::CustomPlane* plane = AddPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    // The scene's plane carrying this flag is the one projected measurements use; the measurement
    // itself holds only its projected flag.
    plane->measurementsProjectionPlane = true;
    segment.projected = true;
    EXPECT_FLOAT_EQ(segment.GetValue(), 5.0f);
    EXPECT_EQ(segment.GetLabel(), L"(PROJECTED) 5.00 mm. Segment");
    // Finished: still appends when asked directly.
    segment.SetFinished(true);
    EXPECT_TRUE(segment.AppendPoint(FreePoint(3, 0, 0)));
    // The constructor's point counts here together with the three appended, although it did not
    // make the segment complete.
    EXPECT_EQ(segment.GetPointCount(), 4);
    // Unavailable does nothing once a point was appended; clearing empties the list and
    // keeps the flag.
    segment.SetUnavailable(nullptr);
    EXPECT_EQ(segment.GetPointCount(), 4);
    segment.ClearPoints(nullptr);
    EXPECT_EQ(segment.GetPointCount(), 0);
    // The list is empty, so completeness rests on a kept flag and not on the number of points.
    EXPECT_TRUE(segment.IsComplete());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(segment.GetPointCount(), 4);

    M::SegmentMeasurement fresh(&scene, L"Segment", FreePoint(0, 0, 0), 1);
    fresh.SetUnavailable(nullptr);
    // With only the constructor's point present the mark does take effect: it empties the list,
    // and the segment still counts as incomplete.
    EXPECT_EQ(fresh.GetPointCount(), 0);
    EXPECT_FALSE(fresh.IsComplete());
}

// The area depends on the scene's selected object and not just on the outline. Without a selection
// it is 0 even for a valid outline.
TEST_F(MeasurementKinds, SegmentAreaTakesTheSelectedObjectAndNeverSaysProjected)
{
    M::SegmentAreaMeasurement area(&scene, L"Segment Area", FreePoint(0, 0, 1), 1);
    area.AppendPoint(FreePoint(1, 0, 1));
    EXPECT_EQ(area.GetValue(), 0.0f) << "two entries";
    area.AppendPoint(FreePoint(1, 1, 1));
    // The three points span a triangle of area 0.5, so the 0 comes from the missing selection and
    // not from the shape.
    EXPECT_EQ(area.GetValue(), 0.0f) << "no selected object";
    EXPECT_EQ(area.GetUnit(), L"mm^2");
    area.projected = true;
    // Unlike the segment's label, this one gets no projection prefix when the flag is set.
    EXPECT_EQ(area.GetLabel(), L"0.00 mm. Segment Area");
}

} // namespace
