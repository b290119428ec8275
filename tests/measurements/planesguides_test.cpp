// Custom planes (defining points, moves along the normal, projection roles) and guide
// lines (extension, inclinations against the grid planes, snapping).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// The upper and lower codes differ only by 0x10000. The jaw replacement test relies on this: a
// point coded 0x0101 has to follow the upper model and one coded 0x10101 the lower.
constexpr int kUpperTooth = 0x0101;
constexpr int kLowerTooth = 0x10101;

// The coordinates are those of the object named by code, not of the scene; the two agree only
// while the object's matrix is the identity. The face index is deliberately not 0, so that a reset
// to 0 can be told from an index left alone.
GeometryObjectPoint OnFace(int code, float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = code;
    p.faceIndex = 3;
    return p;
}

void ExpectNear(const Point& a, const Point& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The undo history is one instance for the whole process and several tests compare its count with
// fixed numbers, so it has to be empty before each test. TearDown empties it again while the scene
// member still exists, because the fixture is destroyed only afterwards.
class PlanesAndGuides : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The object is handed to the scene and not deleted by the tests. Its matrix turns the
    // coordinates of points carrying the same code into scene coordinates.
    GeometryObject* AddObject(int code, const Matrix& matrix)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->SetMatrix(matrix);
        scene.AppendGeometryObject(object);
        return object;
    }

    // A plane of the type whose first point is p (on object code).
    std::unique_ptr<M::CustomPlane> Plane(int type, int code, const Point& p)
    {
        // The plane belongs to the test and is not entered in the scene's list. Appending with a
        // null set records an undo step of its own, so a test that counts from zero must clear the
        // history after calling this.
        std::unique_ptr<M::CustomPlane> plane(new M::CustomPlane(&scene, L"Plane", Point(), type));
        plane->AppendPoint(OnFace(code, p.x, p.y, p.z), nullptr);
        return plane;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(PlanesAndGuides, SagittalAndFrontalPlanesSpanTheSceneAxes)
{
    // Plane points are resolved through the object with their code, so it must be in the scene
    // before they are asked for. The identity matrix keeps object and scene coordinates equal
    // here.
    AddObject(kUpperTooth, Matrix());
    const Point p(3, -2, 7);
    struct Case
    {
        // These two types need one picked point; the other two are derived by one unit along the
        // axes the plane spans. For type 0 and p = (3, -2, 7) they are (3, -1, 7) and (3, -2, 8),
        // for type 1 (4, -2, 7) and (3, -2, 8).
        int type;
        Point second, third;
    } cases[] = {{0, Point(0, 1, 0), Point(0, 0, 1)}, {1, Point(1, 0, 0), Point(0, 0, 1)}};
    for (const Case& c : cases) {
        auto plane = Plane(c.type, kUpperTooth, p);
        Point q;
        ASSERT_TRUE(plane->GetPlanePoint(0, q));
        ExpectNear(q, p);
        ASSERT_TRUE(plane->GetPlanePoint(1, q));
        ExpectNear(q, p + c.second);
        ASSERT_TRUE(plane->GetPlanePoint(2, q));
        ExpectNear(q, p + c.third);
        EXPECT_FALSE(plane->GetPlanePoint(3, q));
        EXPECT_TRUE(plane->IsComplete());
        // A second point is refused and recorded nowhere.
        const int steps = HistoryManager::Instance().GetUndoCount();
        // The count is compared with the one taken just before, since building the planes has
        // already left steps in the history.
        EXPECT_FALSE(plane->AppendPoint(OnFace(kUpperTooth, 0, 0, 0), nullptr));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    }
    // A plane of an unknown type is never complete and takes no second point.
    auto odd = Plane(5, kUpperTooth, p);
    EXPECT_FALSE(odd->IsComplete());
    EXPECT_FALSE(odd->AppendPoint(OnFace(kUpperTooth, 0, 0, 0), nullptr));
    Mivo::Math::Plane record;
    EXPECT_FALSE(odd->GetPlane(record));
}

TEST_F(PlanesAndGuides, HorizontalPlaneTakesThreePointsAndMovesAlongItsNormal)
{
    Matrix moved;
    // With this shift an object point and its scene position differ, so the checks below can tell
    // whether a move was stored in the right coordinates.
    moved.Translate(5, 0, 1);
    AddObject(kUpperTooth, Matrix());
    AddObject(kLowerTooth, moved);
    std::unique_ptr<M::CustomPlane> plane(new M::CustomPlane(&scene, L"Horizontal plane", Point(), 2));
    EXPECT_TRUE(plane->AppendPoint(OnFace(kUpperTooth, 0, 0, 0), nullptr));
    EXPECT_TRUE(plane->AppendPoint(OnFace(kUpperTooth, 1, 0, 0), nullptr));
    EXPECT_FALSE(plane->IsComplete());
    EXPECT_TRUE(plane->AppendPoint(OnFace(kLowerTooth, -5, 1, -1), nullptr)); // world (0, 1, 0)
    EXPECT_TRUE(plane->IsComplete());
    // A type 2 plane is full with three points. The refused fourth leaves no step, which is why
    // the count below stays at three.
    EXPECT_FALSE(plane->AppendPoint(OnFace(kUpperTooth, 9, 9, 9), nullptr));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);

    Mivo::Math::Plane record;
    ASSERT_TRUE(plane->GetPlane(record));
    // The normal runs against the cross product of the first and second edge: (1, 0, 0) x (0, 1,
    // 0) is (0, 0, 1), but the record has (0, 0, -1). A move by +2 therefore takes the points to z
    // = -2.
    ExpectNear(record.normal, Point(0, 0, -1));
    plane->MoveAlongNormal(2.0f);
    for (int i = 0; i < 3; ++i) {
        Point q;
        ASSERT_TRUE(plane->GetPlanePoint(i, q));
        EXPECT_NEAR(q.z, -2.0f, 1e-5) << i;
    }
    // The moved point stays on its moved object, in that object's coordinates.
    ExpectNear(plane->points[2].point, Point(-5, 1, -3));
    HistoryManager::Instance().Undo();
    ExpectNear(plane->points[2].point, Point(-5, 1, -1));

    // A sagittal plane moves along x.
    auto sagittal = Plane(0, kUpperTooth, Point(1, 2, 3));
    // The normal of this type points to positive x, so -4 takes x from 1 to -3 and leaves y and z.
    sagittal->MoveAlongNormal(-4.0f);
    ExpectNear(sagittal->points[0].point, Point(-3, 2, 3));
}

TEST_F(PlanesAndGuides, TheDrawnSquareLiesInThePlaneAlongTheNearestSceneAxes)
{
    struct Case
    {
        Point a, b, c;
        Point corner; // one corner, the others by symmetry
    } cases[] = {
        {Point(0, 0, 5), Point(1, 0, 5), Point(0, 1, 5), Point(80, 80, 5)},
        {Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5), Point(80, 80, 5)}, // the other winding
        {Point(2, 0, 0), Point(2, 1, 0), Point(2, 0, 1), Point(2, 80, 80)},
        // Tilted: z = x / 2 is nearest the xy faces; corners keep their x and y.
        {Point(0, 0, 0), Point(2, 0, 1), Point(0, 1, 0), Point(80, 80, 40)},
    };
    // The square reaches 80 to either side on the two axes the plane is closest to, and the third
    // coordinate follows from the plane equation. The order of the three points must not change
    // the corners, so one is searched for among the four instead of being expected at a fixed
    // index.
    for (const Case& c : cases) {
        std::unique_ptr<M::CustomPlane> plane(new M::CustomPlane(&scene, L"P", Point(), 2));
        // Code -1 ties the points to no object, so their coordinates count as scene coordinates
        // although this scene has no objects.
        for (const Point& p : {c.a, c.b, c.c})
            plane->AppendPoint(OnFace(-1, p.x, p.y, p.z), nullptr);
        Point corners[4];
        ASSERT_TRUE(plane->GetSquare(corners));
        Mivo::Math::Plane record;
        plane->GetPlane(record);
        bool found = false;
        for (const Point& q : corners) {
            EXPECT_NEAR(record.GetPlaneSignedDistance(q), 0.0, 1e-3);
            found = found || (std::fabs(q.x - c.corner.x) < 1e-3 && std::fabs(q.y - c.corner.y) < 1e-3 &&
                              std::fabs(q.z - c.corner.z) < 1e-3);
        }
        EXPECT_TRUE(found) << c.corner.x << ' ' << c.corner.y << ' ' << c.corner.z;
        // Corners 0 and 2 must be diagonal neighbours, not ends of an edge. Flat squares give 160
        // * sqrt(2), about 226.3. The tilted one spans 160, 160 and 80, and sqrt(160² + 160² +
        // 80²) = 240, which is what the factor yields.
        EXPECT_NEAR((corners[0] - corners[2]).Length(), 160.0f * std::sqrt(2.0f) *
                                                            (c.corner.z == 40 ? std::sqrt(1.25f + 1.0f) / std::sqrt(2.0f) : 1.0f),
                    1e-2);
    }
    std::unique_ptr<M::CustomPlane> open(new M::CustomPlane(&scene, L"P", Point(), 2));
    Point corners[4];
    EXPECT_FALSE(open->GetSquare(corners));
}

TEST_F(PlanesAndGuides, RolesRecordOnlyChangesAndJoinAGivenSet)
{
    auto plane = Plane(0, kUpperTooth, Point(0, 0, 0));
    // Drops the step left by the first point, so that the counts below start at zero. Setting a
    // role to the value it already has must add nothing.
    HistoryManager::Instance().Clear();
    plane->SetMeasurementsProjectionPlane(false, nullptr);
    plane->SetMaxillaProjectionPlane(false, nullptr);
    plane->SetMandibleProjectionPlane(false, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    plane->SetMaxillaProjectionPlane(true, nullptr);
    EXPECT_TRUE(plane->IsMaxillaProjectionPlane());
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetUpperProjectionPlane(),
              nullptr); // not in the scene's list
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Changes given a set are collected in it and reach the history only with AddSet. Two roles
    // thus make one step, the count goes from 1 to 2, and a single undo takes back both while the
    // earlier maxilla role stays.
    auto* set = new Mivo::History::HistorySet;
    plane->SetMeasurementsProjectionPlane(true, set);
    plane->SetMandibleProjectionPlane(true, set);
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(plane->IsMeasurementsProjectionPlane());
    EXPECT_FALSE(plane->IsMandibleProjectionPlane());
    EXPECT_TRUE(plane->IsMaxillaProjectionPlane());
}

TEST_F(PlanesAndGuides, PlanePickAndJawReplacement)
{
    AddObject(kUpperTooth, Matrix());
    std::unique_ptr<M::CustomPlane> plane(new M::CustomPlane(&scene, L"P", Point(), 2));
    plane->AppendPoint(OnFace(kUpperTooth, 0, 0, 0), nullptr);
    plane->AppendPoint(OnFace(kLowerTooth, 1, 0, 0), nullptr); // no such object: hidden
    HistoryManager::Instance().Clear();
    const Matrix view;
    // The reach is strictly below 0.01 around the point. A hit with the last argument true records
    // one step, a miss none. The second point is not found even at its own position (1, 0), since
    // its object is not in the scene.
    EXPECT_EQ(plane->PickPoint(0.0099f, 0, view, true), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(plane->PickPoint(0.01f, 0, view, true), -1);
    EXPECT_EQ(plane->PickPoint(1, 0, view, true), -1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    plane->SetVisible(false);
    EXPECT_EQ(plane->PickPoint(0, 0, view, false), -1);

    // The lower code comes first, then the upper. Each point gets the code of its own jaw, even
    // the one whose object is absent and although the plane is hidden. Face index 3 belonged to
    // the former object and is not carried over.
    plane->ReplaceJawObjects(0x10200, 0x0200, nullptr);
    EXPECT_EQ(plane->points[0].typeCode, 0x0200);
    EXPECT_EQ(plane->points[1].typeCode, 0x10200);
    EXPECT_EQ(plane->points[0].faceIndex, 0u);
}

TEST_F(PlanesAndGuides, GuideLineExtendsFiftyMillimetresAndRestartsOnAThirdPoint)
{
    AddObject(kUpperTooth, Matrix());
    M::GuideLine line(&scene);
    Point a, b;
    EXPECT_FALSE(line.GetExtendedSegment(a, b));
    EXPECT_TRUE(line.AppendPoint(OnFace(kUpperTooth, 0, 0, 0)));
    EXPECT_TRUE(line.AppendPoint(OnFace(kUpperTooth, 10, 0, 0)));
    ASSERT_TRUE(line.GetExtendedSegment(a, b));
    // The segment is lengthened by 50 beyond both points along their direction: 0 becomes -50 and
    // 10 becomes 60, 110 in all.
    ExpectNear(a, Point(-50, 0, 0));
    ExpectNear(b, Point(60, 0, 0));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // A complete line starts over: the new point takes slot 0 and slot 1 is emptied. Both changes
    // form one step, so one undo brings the complete line back and the count returns to 2.
    EXPECT_TRUE(line.AppendPoint(OnFace(kUpperTooth, 4, 4, 4)));
    EXPECT_TRUE(line.pointSet[0]);
    EXPECT_FALSE(line.pointSet[1]);
    ExpectNear(line.points[0].point, Point(4, 4, 4));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(line.IsComplete());

    // Setting the name and visibility already in force records nothing, so the count is still 2.
    line.SetName(line.name);
    line.SetVisible(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    line.SetPoint(2, OnFace(kUpperTooth, 1, 1, 1)); // out of range
    ExpectNear(line.points[1].point, Point(10, 0, 0));
}

TEST_F(PlanesAndGuides, GuideInclinationsAgainstTheShownGridPlanes)
{
    AddObject(kUpperTooth, Matrix());
    // Descriptions name a grid plane only when the grid as a whole is shown and that plane is
    // visible too, so both levels are set here.
    scene.Placement().SetShowGrid(true);
    Mivo::Geometry::GridSettings& grid = *scene.Placement().GetGridSettings();
    grid.SetGridXYVisible(false);
    grid.SetGridYZVisible(true);
    grid.SetGridZXVisible(false);
    struct Case
    {
        // The angle is measured to the plane, not to its normal: its sine is |x| divided by the
        // length. (1, 1, 0) gives 1 / sqrt(2), hence 45 degrees.
        Point end;
        const wchar_t* line;
    } cases[] = {
        {Point(1, 1, 0), L"\n YZ: 45.00 deg."}, // 45 degrees to the YZ plane
        {Point(3, 0, 0), L"\n YZ: 90.00 deg."}, // perpendicular
        {Point(0, 2, 5), L"\n YZ: 0.00 deg."},  // parallel
    };
    for (const Case& c : cases) {
        M::GuideLine line(&scene);
        line.name = L"Guide";
        line.AppendPoint(OnFace(kUpperTooth, 0, 0, 0));
        line.AppendPoint(OnFace(kUpperTooth, c.end.x, c.end.y, c.end.z));
        EXPECT_EQ(line.GetDescription(), std::wstring(L"Guide") + c.line);
        // Starting from -1 shows that the angles of the hidden planes are really written as 0 and
        // not just left alone.
        float xy = -1, yz = -1, zx = -1;
        line.GetGridAngles(xy, yz, zx);
        EXPECT_EQ(xy, 0.0f);
        EXPECT_EQ(zx, 0.0f);
    }
    // The YZ plane keeps its own visible flag; switching off the whole grid is enough to leave
    // only the name.
    scene.Placement().SetShowGrid(false);
    M::GuideLine line(&scene);
    line.name = L"Guide";
    line.AppendPoint(OnFace(kUpperTooth, 0, 0, 0));
    line.AppendPoint(OnFace(kUpperTooth, 1, 1, 0));
    EXPECT_EQ(line.GetDescription(), L"Guide");
}

TEST_F(PlanesAndGuides, SnapWithinTheToleranceBetweenTheEndsAndTheNearerDepthWins)
{
    AddObject(kUpperTooth, Matrix());
    // With the identity view the x and y passed in are scene coordinates and z is the depth, a
    // smaller z being nearer the viewer.
    const Matrix view;
    M::GuideLine line(&scene);
    line.AppendPoint(OnFace(kUpperTooth, 0, 0, 2));
    line.AppendPoint(OnFace(kUpperTooth, 10, 0, 2));
    struct Case
    {
        float x, y;
        // The distance must be strictly below 0.02, on either side. Along the line the extended
        // segment counts, from -50 to 60, so 59 and -49 snap while 61 and -51 do not.
        bool snaps;
    } cases[] = {{5, 0.019f, true}, {5, 0.02f, false}, {5, -0.019f, true}, {59, 0, true},
                 {61, 0, false},  {-49, 0.01f, true}, {-51, 0, false}};
    for (const Case& c : cases) {
        // The depth goes in as the best so far and comes out as that of the hit. It starts far
        // away for every case, so that no former hit can influence the result.
        float depth = 1e6f;
        GeometryObjectPoint out;
        EXPECT_EQ(line.SnapToLine(c.x, c.y, depth, view, out), c.snaps) << c.x << ' ' << c.y;
        if (c.snaps) {
            EXPECT_NEAR(out.point.x, c.x, 1e-4);
            EXPECT_NEAR(out.point.y, 0.0f, 1e-6);
            EXPECT_FLOAT_EQ(depth, 2.0f);
            // The answer is a point on the line itself, not on a model, and so carries no object
            // code.
            EXPECT_EQ(out.typeCode, -1);
        }
    }
    // A second line nearer the viewer replaces the answer; a farther one does not.
    M::GuideLine nearer(&scene);
    nearer.AppendPoint(OnFace(kUpperTooth, 0, 0, -1));
    nearer.AppendPoint(OnFace(kUpperTooth, 10, 0, -1));
    M::GuideLine farther(&scene);
    farther.AppendPoint(OnFace(kUpperTooth, 0, 0, 4));
    farther.AppendPoint(OnFace(kUpperTooth, 10, 0, 4));
    // One depth and one point are passed through all three calls: the depth goes from 1e6 to 2 and
    // then to -1. The line at 4 is refused and must leave both as they are.
    float depth = 1e6f;
    GeometryObjectPoint out;
    EXPECT_TRUE(line.SnapToLine(5, 0, depth, view, out));
    EXPECT_TRUE(nearer.SnapToLine(5, 0, depth, view, out));
    EXPECT_FALSE(farther.SnapToLine(5, 0, depth, view, out));
    EXPECT_FLOAT_EQ(depth, -1.0f);
    EXPECT_NEAR(out.point.z, -1.0f, 1e-5);
    // Hidden or incomplete lines do not snap.
    nearer.SetVisible(false);
    // Resetting the depth makes sure the refusal comes from the hidden state and not from the -1
    // left by the earlier hit.
    depth = 1e6f;
    EXPECT_FALSE(nearer.SnapToLine(5, 0, depth, view, out));
    M::GuideLine half(&scene);
    half.AppendPoint(OnFace(kUpperTooth, 0, 0, 0));
    // A single point gives no direction to extend, so even aiming exactly at it finds nothing.
    EXPECT_FALSE(half.SnapToLine(0, 0, depth, view, out));
}

} // namespace
