// Values, labels, point operations and undo of the point-to-point and angle measurements,
// on objects moved by their world matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/gridsettings.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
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

// Builds distances and angles from hand-placed points and compares value, label, flags and undo
// count with figures worked out by hand, or with numpy for random points. PickOn gives a point in
// the coordinates of the object with that code, PickFree one that belongs to no object. The
// fixture's scene counts its notifications, and the global history is emptied around each test;
// AppendPoint records a step, so tests interested in later steps clear the history again first. A
// distance is projected when its flag is set and the scene holds a plane in the role its selector
// names.
constexpr int kUpperCode = 0x0101;  // an object of the upper jaw
constexpr int kLowerCode = 0x10101; // an object of the lower jaw
constexpr int kOther = 0x30000; // neither jaw

// The coordinates are the object's own and go through its matrix when a value is computed. The
// face defaults to 0, the number the code-changing calls reset it to, so tests of that reset pass
// another one.
GeometryObjectPoint PickOn(int code, float x, float y, float z, uint32_t face = 0)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = code;
    p.faceIndex = face;
    return p;
}

GeometryObjectPoint PickFree(float x, float y, float z)
{
    return PickOn(Mivo::Geometry::GeometryObjectTypes::GetNoType(), x, y, z);
}

// Counts the scene's notifications.
class CountingScene : public TestUtil::SceneWithParts
{
public:
    CountingScene() : SceneWithParts(nullptr) {}
    void Modified() override
    {
        ++modified;
        Geometry::Modified();
    }
    void Changed1() override
    {
        ++changed;
        Geometry::Changed1();
    }
    int modified = 0;
    int changed = 0;
};

class MeasurementValues : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // The history goes first, while the planes its steps may refer to still exist. A test also
    // calls this in the middle of a loop, so it must leave a scene that can be used further.
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        for (M::CustomPlane* plane : Mivo::Measurements::ItemsOf(scene).planes)
            delete plane;
        // Without this a second TearDown would delete the same planes again.
        Mivo::Measurements::ItemsOf(scene).planes.clear();
    }

    GeometryObject* AddObject(int code, const Matrix& matrix)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->SetMatrix(matrix);
        scene.AppendGeometryObject(object);
        return object;
    }

    // A three-point plane through p, q and r, given the roles.
    M::CustomPlane* AddPlane(const Point& p, const Point& q, const Point& r, bool active, bool upper = false)
    {
        auto* plane = new M::CustomPlane(&scene, L"Plane", p, 2);
        const Point pts[3] = {p, q, r};
        for (int i = 0; i < 3; ++i) {
            // Free points, so the plane stays at the scene coordinates given and follows no
            // object.
            plane->points[i] = PickFree(pts[i].x, pts[i].y, pts[i].z);
            plane->pointSet[i] = true;
        }
        // The first role serves distances with selector 1 and angles, the second distances with
        // selector 2.
        plane->measurementsProjectionPlane = active;
        plane->maxillaProjectionPlane = upper;
        Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
        return plane;
    }

    // Fills the record directly, so that no undo step is made, as AppendPoint would; the caller
    // owns the result.
    static M::PointToPointMeasurement* Distance(Geometry* g, const GeometryObjectPoint& a,
                                                const GeometryObjectPoint& b, int32_t selector)
    {
        auto* m = new M::PointToPointMeasurement(g, L"Point to point");
        m->data.kind = selector;
        m->data.points[0] = a;
        m->data.points[1] = b;
        m->data.pointSet[0] = m->data.pointSet[1] = true;
        return m;
    }

    CountingScene scene;
};

TEST_F(MeasurementValues, PointToPointValueAndLabelFollowSelectorFlagAndPlane)
{
    // The points (0,0,0) and (3,4,12) are 13 apart, since 9 + 16 + 144 = 169; on z = 0 the 12
    // drops out and 9 + 16 = 25 leaves 5.
    struct Case
    {
        int32_t selector;
        bool projected;
        bool plane; // a z = 0 plane in the role of selector 1 (and 2)
        float value;
        // The prefix follows the flag alone: it is printed even where no plane is found and the
        // value stays 13.
        const wchar_t* label;
    } cases[] = {
        {1, true, true, 5.0f, L"(PROJECTED) 5.00 mm. Point to point"},
        {1, true, false, 13.0f, L"(PROJECTED) 13.00 mm. Point to point"},
        {1, false, true, 13.0f, L"13.00 mm. Point to point"},
        {2, true, true, 5.0f, L"(PROJECTED) 5.00 mm. Point to point"},
        {3, true, true, 13.0f, L"(PROJECTED) 13.00 mm. Point to point"}, // no lower-jaw plane
        {0, true, true, 13.0f, L"(PROJECTED) 13.00 mm. Point to point"}, // selector 0 never projects
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector * 100 + c.projected * 10 + c.plane);
        // Removes the plane of the previous case; otherwise the second row, which must find none,
        // would still be projected to 5.
        TearDown();
        if (c.plane)
            AddPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), true, true);
        std::unique_ptr<M::PointToPointMeasurement> m(
            Distance(&scene, PickFree(0, 0, 0), PickFree(3, 4, 12), c.selector));
        m->projected = c.projected;
        EXPECT_NEAR(m->GetValue(), c.value, 1e-5);
        EXPECT_EQ(m->GetLabel(), c.label);
        EXPECT_EQ(m->GetUnit(), L"mm");
    }
}

TEST_F(MeasurementValues, PointToPointCompletenessAndAppendOrder)
{
    M::PointToPointMeasurement m(&scene, L"Point to point");
    EXPECT_FALSE(m.IsComplete());
    m.AppendPoint(PickFree(0, 0, 0));
    EXPECT_FALSE(m.IsComplete());
    EXPECT_EQ(m.GetValue(), 0.0f);
    EXPECT_TRUE(m.AppendPoint(PickFree(0, 0, 2)));
    EXPECT_TRUE(m.IsComplete());
    EXPECT_FLOAT_EQ(m.GetValue(), 2.0f);
    // A third point starts again from the first.
    EXPECT_TRUE(m.AppendPoint(PickFree(5, 0, 0)));
    EXPECT_TRUE(m.data.pointSet[0]);
    EXPECT_FALSE(m.data.pointSet[1]);
    EXPECT_EQ(m.data.points[0].point.x, 5.0f);
    EXPECT_EQ(m.GetValue(), 0.0f);
    EXPECT_FALSE(m.IsComplete());
    // Three appends, three steps: starting again clears the old points and sets the new one in a
    // single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);

    // Clearing keeps the positions: setting one point makes only that one set.
    m.AppendPoint(PickFree(5, 0, 1));
    m.ClearPoints(nullptr);
    EXPECT_TRUE(m.HasNoPoints());
    m.SetPoint(1, PickFree(9, 9, 9));
    EXPECT_FALSE(m.data.pointSet[0]);
    EXPECT_EQ(m.data.points[0].point.x, 5.0f);
    m.SetPoint(2, PickFree(1, 1, 1)); // out of range: nothing
    EXPECT_FALSE(m.data.pointSet[0]);
}

TEST_F(MeasurementValues, AngleValuesLabelsAndRestart)
{
    struct Case
    {
        Point a, vertex, b;
        float value;
    } cases[] = {
        {Point(1, 0, 0), Point(0, 0, 0), Point(0, 1, 0), 90.0f},
        {Point(1, 0, 0), Point(0, 0, 0), Point(3, 0, 0), 0.0f},   // same way
        {Point(1, 0, 0), Point(0, 0, 0), Point(-2, 0, 0), 180.0f}, // opposite
        {Point(2, 2, 0), Point(1, 1, 0), Point(2, 1, 0), 45.0f},
    };
    // The second point appended is the vertex. In the last case the legs are (1,1,0) and (1,0,0),
    // which gives 45 only when the vertex (1,1,0) is subtracted first.
    for (const Case& c : cases) {
        M::AngleMeasurement m(&scene, L"Angle 1");
        m.AppendPoint(PickFree(c.a.x, c.a.y, c.a.z));
        m.AppendPoint(PickFree(c.vertex.x, c.vertex.y, c.vertex.z));
        EXPECT_FALSE(m.IsComplete());
        EXPECT_EQ(m.GetValue(), 0.0f);
        m.AppendPoint(PickFree(c.b.x, c.b.y, c.b.z));
        EXPECT_TRUE(m.IsComplete());
        EXPECT_NEAR(m.GetValue(), c.value, 1e-3);
    }
    M::AngleMeasurement m(&scene, L"Angle 1");
    for (const Point& p : {Point(1, 0, 0), Point(0, 0, 0), Point(0, 1, 0)})
        m.AppendPoint(PickFree(p.x, p.y, p.z));
    EXPECT_EQ(m.GetLabel(), L"90.00 deg. Angle 1");
    EXPECT_EQ(m.GetUnit(), L"deg");
    m.projected = true;
    EXPECT_EQ(m.GetLabel(), L"(PROJECTED)90.00 deg. Angle 1");
    // Projected on the active plane z = 0 the legs to (1,0,1) and (1,0,0) coincide.
    m.data.points[0] = PickFree(1, 0, 1);
    m.data.points[2] = PickFree(1, 0, 0);
    AddPlane(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), true);
    EXPECT_NEAR(m.GetValue(), 0.0f, 1e-3);
    EXPECT_NEAR(m.GetSignedAngle(false), 0.0f, 1e-3); // projects whatever the flag
    m.projected = false;
    // The plane is still in the scene; with the flag off it is ignored and the legs are measured
    // in space, where the cosine is 1 / sqrt(2).
    EXPECT_NEAR(m.GetValue(), 45.0f, 1e-3);

    // A fourth point starts again at point 0.
    m.AppendPoint(PickFree(7, 7, 7));
    EXPECT_TRUE(m.data.pointSet[0]);
    EXPECT_FALSE(m.data.pointSet[1]);
    EXPECT_FALSE(m.data.pointSet[2]);
    EXPECT_EQ(m.data.points[0].point.x, 7.0f);
}

TEST_F(MeasurementValues, AngleLabelGainsALinePerShownGridPlane)
{
    // 60 degrees in space; 45 on XY and ZX, 90 on YZ.
    M::AngleMeasurement m(&scene, L"Angle 1");
    // The legs from the origin are (1,1,0) and (1,0,1): dot product 1, both lengths sqrt(2),
    // cosine 1/2. XY leaves (1,1) and (1,0), 45 degrees; YZ leaves (1,0) and (0,1), 90; ZX leaves
    // (1,0) and (1,1) in x and z, 45.
    m.AppendPoint(PickFree(1, 1, 0));
    m.AppendPoint(PickFree(0, 0, 0));
    m.AppendPoint(PickFree(1, 0, 1));
    Mivo::Geometry::GridSettings& grid = *scene.Placement().GetGridSettings();
    struct Case
    {
        // The first flag governs the other three: with the grid hidden, planes marked visible add
        // no line and give 0.
        bool shown, xy, yz, zx;
        const wchar_t* label;
        float components[3];
    } cases[] = {
        {true, false, true, false, L"60.00 deg. Angle 1\n YZ: 90.00 deg.", {0, 90, 0}},
        {true,
         true,
         true,
         true,
         L"60.00 deg. Angle 1\n XY: 45.00 deg.\n YZ: 90.00 deg.\n ZX: 45.00 deg.",
         {45, 90, 45}},
        {false, true, true, true, L"60.00 deg. Angle 1", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        scene.Placement().SetShowGrid(c.shown);
        grid.SetGridXYVisible(c.xy);
        grid.SetGridYZVisible(c.yz);
        grid.SetGridZXVisible(c.zx);
        EXPECT_EQ(m.GetLabel(), c.label);
        // Started at -1 so that a 0 for a hidden plane shows it was written by the call and not
        // left over.
        float xy = -1, yz = -1, zx = -1;
        EXPECT_NEAR(m.GetAngleWithGridComponents(xy, yz, zx), 60.0f, 1e-3);
        EXPECT_NEAR(xy, c.components[0], 1e-3);
        EXPECT_NEAR(yz, c.components[1], 1e-3);
        EXPECT_NEAR(zx, c.components[2], 1e-3);
        EXPECT_EQ(m.GetValueText(), L"60.00 deg. Angle 1");
    }
    // Incomplete: no value and no components.
    M::AngleMeasurement open(&scene, L"A");
    open.AppendPoint(PickFree(1, 1, 0));
    float xy = -1, yz = -1, zx = -1;
    EXPECT_EQ(open.GetAngleWithGridComponents(xy, yz, zx), 0.0f);
    EXPECT_EQ(xy + yz + zx, 0.0f);
    scene.Placement().SetShowGrid(false);
}

TEST_F(MeasurementValues, ProjectedPrefixOnlyForDistancesSegmentsAndAngles)
{
    M::PointToPointMeasurement distance(&scene, L"P");
    M::SegmentMeasurement segment(&scene, L"S");
    M::SegmentAreaMeasurement area(&scene, L"A");
    M::AngleMeasurement angle(&scene, L"G");
    struct Case
    {
        M::Measurement* m;
        const wchar_t* prefix; // in front of the value while projected
    } cases[] = {
        {&distance, L"(PROJECTED) "}, {&segment, L"(PROJECTED) "}, {&area, L""}, {&angle, L"(PROJECTED)"}};
    for (const Case& c : cases) {
        c.m->projected = false;
        const std::wstring plain = c.m->GetLabel();
        EXPECT_EQ(plain.rfind(L"0.00 ", 0), 0u) << plain;
        c.m->projected = true;
        // The area takes the flag without a change of label; the angle's prefix has no space after
        // it, so the label is compared as a whole.
        EXPECT_EQ(c.m->GetLabel(), c.prefix + plain);
    }
}

TEST_F(MeasurementValues, ObjectCodesMoveThePointsButKeepWhereTheyAre)
{
    for (bool withSet : {false, true}) {
        SCOPED_TRACE(withSet);
        HistoryManager::Instance().Clear();
        std::unique_ptr<M::PointToPointMeasurement> m(
            Distance(&scene, PickOn(kUpperCode, 1, 2, 3, 7), PickOn(kLowerCode, 4, 5, 6, 8), 2));
        // One point is left unset to show that the call changes codes without touching the flags.
        m->data.pointSet[1] = false;
        const int modified = scene.modified;
        Mivo::History::HistorySet* set = withSet ? new Mivo::History::HistorySet : nullptr;
        m->SetObjectCodes(0x0200, 0x10200, set);
        EXPECT_EQ(m->data.points[0].typeCode, 0x0200);
        EXPECT_EQ(m->data.points[1].typeCode, 0x10200);
        // The faces 7 and 8 were numbers on the old objects and are dropped with them.
        EXPECT_EQ(m->data.points[0].faceIndex, 0u);
        EXPECT_EQ(m->data.points[1].faceIndex, 0u);
        EXPECT_EQ(m->data.points[0].point.x, 1.0f);
        EXPECT_EQ(m->data.points[1].point.z, 6.0f);
        EXPECT_TRUE(m->data.pointSet[0]);
        EXPECT_FALSE(m->data.pointSet[1]);
        EXPECT_EQ(scene.modified, modified) << "no notification";
        // With no set passed the change is not recorded at all, unlike SetUnavailable below, which
        // then makes its own step.
        if (!set) {
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
            continue;
        }
        // Both points are held by one entry, and it can be undone only once the set has been
        // handed to the manager.
        EXPECT_EQ(set->GetCount(), 1);
        HistoryManager::Instance().AddSet(set);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(m->data.points[0].typeCode, kUpperCode);
        EXPECT_EQ(m->data.points[1].faceIndex, 8u);
    }
}

TEST_F(MeasurementValues, SignedAngleSideOfThePlaneThroughTheFirstLeg)
{
    // Plane through point 0, the vertex and vertex + x: with the first leg along y it is
    // z = 0, its normal (1,0,0) x (vertex - point 0) = (0,0,-1).
    struct Case
    {
        // At z = 1 the point lies against the normal (0,0,-1) and the angle is +90; at z = -1 it
        // lies along it and the sign turns.
        float z;
        float value;
    } cases[] = {{1.0f, 90.0f}, {-1.0f, -90.0f}};
    for (const Case& c : cases) {
        M::AngleMeasurement m(nullptr, L"A");
        m.AppendPoint(PickFree(0, 1, 0));
        m.AppendPoint(PickFree(0, 0, 0));
        m.AppendPoint(PickFree(0, 0, c.z));
        EXPECT_NEAR(m.GetSignedAngle(false), 90.0f, 1e-3);
        EXPECT_NEAR(m.GetSignedAngle(true), c.value, 1e-3) << c.z;
    }
}

TEST_F(MeasurementValues, UnavailableIsCompleteWithValueZeroAndForgottenPoints)
{
    std::unique_ptr<M::PointToPointMeasurement> m(
        Distance(&scene, PickOn(kUpperCode, 1, 2, 3, 7), PickFree(3, 4, 12), 2));
    m->SetUnavailable(nullptr);
    EXPECT_TRUE(m->IsUnavailable());
    // Here complete goes together with no points set, so code that reads points must look at the
    // flags and not at IsComplete.
    EXPECT_TRUE(m->IsComplete());
    EXPECT_EQ(m->GetValue(), 0.0f);
    // ClearPoints keeps the coordinates; this call wipes them along with code and face.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(m->data.pointSet[i]);
        EXPECT_EQ(m->data.points[i].point.x, 0.0f);
        EXPECT_EQ(m->data.points[i].typeCode, 0);
        EXPECT_EQ(m->data.points[i].faceIndex, 0u);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    m->SetUnavailable(nullptr); // already: nothing
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m->IsUnavailable());
    EXPECT_TRUE(m->data.pointSet[0]);
    EXPECT_EQ(m->data.points[0].typeCode, kUpperCode);
    // A new point clears the mark.
    m->SetUnavailable(nullptr);
    m->AppendPoint(PickFree(1, 1, 1));
    EXPECT_FALSE(m->IsUnavailable());

    M::AngleMeasurement angle(&scene, L"A");
    angle.AppendPoint(PickFree(1, 0, 0));
    angle.SetUnavailable(nullptr);
    EXPECT_TRUE(angle.IsComplete());
    EXPECT_EQ(angle.GetValue(), 0.0f);
    EXPECT_FALSE(angle.data.pointSet[0]);
}

TEST_F(MeasurementValues, NameAndVisibilityRecordOnlyRealChanges)
{
    M::PointToPointMeasurement m(&scene, L"Point to point");
    m.SetName(L"Point to point");
    m.SetVisible(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(scene.modified, 0);
    EXPECT_EQ(scene.changed, 0);
    m.SetName(L"Width");
    m.SetVisible(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_EQ(scene.modified, 2);
    // Changes the flag with no step and no notification, so the first undo below takes back
    // SetVisible and not this call.
    m.SetVisibleFlag(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_EQ(scene.modified, 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m.GetName(), L"Point to point");
    EXPECT_TRUE(m.IsVisible());
}

TEST_F(MeasurementValues, TwoAppendsAndTwoUndosLeaveItEmpty)
{
    M::AngleMeasurement angle(&scene, L"A");
    M::PointToPointMeasurement distance(&scene, L"P");
    for (M::Measurement* m : {static_cast<M::Measurement*>(&angle), static_cast<M::Measurement*>(&distance)}) {
        HistoryManager::Instance().Clear();
        m->AppendPoint(PickFree(1, 0, 0));
        m->AppendPoint(PickFree(2, 0, 0));
        Point p;
        // The result tells whether the point is set, which is how the two undos are checked below.
        EXPECT_TRUE(m->GetPoint(1, p));
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(m->GetPoint(0, p));
        EXPECT_FALSE(m->GetPoint(1, p));
    }
}

TEST_F(MeasurementValues, PickHitsInsideTheToleranceAndRecordsOneDragSnapshot)
{
    AddObject(kUpperCode, Matrix());
    M::PointToPointMeasurement m(&scene, L"P");
    m.AppendPoint(PickOn(kUpperCode, 0.0f, 0.5f, 3));
    m.AppendPoint(PickOn(kUpperCode, -0.5f, 0.5f, 3));
    HistoryManager::Instance().Clear();
    // View and object matrix are both identity, so the pick coordinates can be compared directly
    // with the points' x and y; their z of 3 plays no part.
    const Matrix view;
    struct Case
    {
        // Distance in x from point 0, which sits at x = 0. The bound is exclusive: 0.0099 hits on
        // either side, 0.01 misses and returns -1. A snapshot is recorded only for a hit with the
        // drag flag, so the miss leaves no step to undo.
        float dx;
        bool drag;
        int index;
        int snapshots;
    } cases[] = {{0.0099f, false, 0, 0}, {0.0099f, true, 0, 1}, {0.01f, true, -1, 0}, {-0.0099f, true, 0, 1}};
    for (const Case& c : cases) {
        HistoryManager::Instance().Clear();
        EXPECT_EQ(m.PickPoint(c.dx, 0.5f, view, c.drag), c.index) << c.dx;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.snapshots) << c.dx;
    }
    EXPECT_EQ(m.PickPoint(-0.5f, 0.5f, view, false), 1);
    // A point on a hidden object is neither picked, yet the value stays.
    scene.GetGeometryObjectOfType(kUpperCode)->SetVisible(false, nullptr);
    EXPECT_EQ(m.PickPoint(0.0f, 0.5f, view, false), -1);
    EXPECT_FLOAT_EQ(m.GetValue(), 0.5f);
    // Without a scene nothing is picked.
    M::PointToPointMeasurement loose(nullptr, L"P");
    loose.AppendPoint(PickFree(0.5f, 0.5f, 0));
    EXPECT_EQ(loose.PickPoint(0.5f, 0.5f, view, false), -1);
}

TEST_F(MeasurementValues, ReplaceJawObjectsAndCloneKeepThePointsApart)
{
    M::AngleMeasurement angle(&scene, L"A");
    angle.AppendPoint(PickOn(kUpperCode, 1, 0, 0, 11));
    angle.AppendPoint(PickOn(kLowerCode, 0, 0, 0, 12));
    angle.AppendPoint(PickOn(kOther, 0, 1, 0, 13));
    HistoryManager::Instance().Clear();
    // The lower jaw's code comes first and the upper one's second, so the upper point ends with
    // 0x0200. With a null set nothing is recorded.
    angle.ReplaceJawObjects(0x10200, 0x0200, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    const int codes[3] = {0x0200, 0x10200, kOther};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(angle.data.points[i].typeCode, codes[i]);
        // The third point keeps its code but loses its face number 13 as well.
        EXPECT_EQ(angle.data.points[i].faceIndex, 0u);
    }
    Mivo::History::HistorySet* set = new Mivo::History::HistorySet;
    // Run a second time with a set, so undo has to stop at the codes of the first replacement,
    // 0x0200, and not at the original ones.
    angle.ReplaceJawObjects(kLowerCode, kUpperCode, set);
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(angle.data.points[0].typeCode, 0x0200);

    std::unique_ptr<M::PointToPointMeasurement> original(
        Distance(&scene, PickFree(0, 0, 0), PickFree(0, 3, 4), 3));
    original->projected = true;
    std::unique_ptr<M::Measurement> copy(original->Clone());
    ASSERT_TRUE(dynamic_cast<M::PointToPointMeasurement*>(copy.get()));
    EXPECT_EQ(copy->GetGeometry(), &scene);
    EXPECT_TRUE(copy->projected);
    EXPECT_EQ(copy->GetSelector(), 3);
    // The original is full, so this restarts it at point 0 and its value drops to 0; the copy
    // keeps 5, from sqrt(9 + 16).
    original->AppendPoint(PickFree(9, 9, 9));
    EXPECT_FLOAT_EQ(copy->GetValue(), 5.0f);
    std::unique_ptr<M::Measurement> angleCopy(angle.Clone());
    ASSERT_TRUE(angleCopy);
    EXPECT_EQ(angleCopy->GetName(), L"A");
}

// Distances and angles of random point sets on moved objects, recomputed apart with numpy.
TEST_F(MeasurementValues, RandomPointSetsOnMovedObjectsMatchAnIndependentRecompute)
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    const int codes[3] = {kUpperCode, kLowerCode, kOther};
    // Every code a random point may carry needs an object here, as the script looks each one up in
    // its table of matrices.
    for (int code : codes) {
        Matrix matrix;
        matrix.Translate(coordinate(random), coordinate(random), coordinate(random));
        matrix.RotateZ(angle(random));
        matrix.RotateX(angle(random));
        AddObject(code, matrix);
    }
    const std::string dir = ::testing::TempDir();
    const std::string input = dir + "/measurement_values_in.txt";
    const std::string output = dir + "/measurement_values_out.txt";
    std::ofstream out(input);
    // Nine significant digits are enough to bring a float back exactly, so the text file adds no
    // error to the comparison.
    out.precision(9);
    for (int code : codes) {
        const Matrix m = scene.Picking().GetGeometryObjectMatrix(code);
        out << "M " << code;
        // The sixteen numbers are stored column by column, so the script reshapes them to 4 x 4
        // and transposes before it multiplies a column vector.
        for (int i = 0; i < 16; ++i)
            out << ' ' << m[i];
        out << '\n';
    }
    std::vector<float> values;
    for (int n = 0; n < 200; ++n) {
        GeometryObjectPoint p[3];
        for (GeometryObjectPoint& q : p)
            q = PickOn(codes[random() % 3], coordinate(random), coordinate(random), coordinate(random));
        M::PointToPointMeasurement distance(&scene, L"P");
        distance.AppendPoint(p[0]);
        distance.AppendPoint(p[1]);
        // Shares its first two points with the distance; the second, p[1], is the vertex, which
        // the script subtracts too.
        M::AngleMeasurement corner(&scene, L"A");
        for (const GeometryObjectPoint& q : p)
            corner.AppendPoint(q);
        // Fields 1 to 12 are three groups of code, x, y and z; the distance lands in field 13 and
        // the angle in 14, the numbers the script indexes.
        out << "S";
        for (const GeometryObjectPoint& q : p)
            out << ' ' << q.typeCode << ' ' << q.point.x << ' ' << q.point.y << ' ' << q.point.z;
        out << ' ' << distance.GetValue() << ' ' << corner.GetValue() << '\n';
    }
    // Writes out what is still buffered; python would otherwise read a file that lacks its last
    // lines.
    out.close();
    // The distance error is relative above 1 mm and absolute below it, the angle error is absolute
    // in degrees; the largest of all is printed. The clip keeps a cosine rounded to just above 1
    // from turning arccos into NaN.
    const std::string script = R"(
import sys, numpy as np
mats, worst = {}, 0.0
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
    d = np.linalg.norm(w[0] - w[1])
    u, v = w[0] - w[1], w[2] - w[1]
    a = np.degrees(np.arccos(np.clip(u @ v / np.linalg.norm(u) / np.linalg.norm(v), -1, 1)))
    worst = max(worst, abs(d - float(f[13])) / max(1.0, d), abs(a - float(f[14])))
print(worst)
)";
    const std::string scriptPath = dir + "/measurement_values.py";
    std::ofstream(scriptPath) << script;
    const std::string command = "/usr/bin/python3 " + scriptPath + " " + input + " > " + output;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream result(output);
    double worst = 1.0;
    ASSERT_TRUE(result >> worst);
    EXPECT_LT(worst, 1e-4);
}

} // namespace
