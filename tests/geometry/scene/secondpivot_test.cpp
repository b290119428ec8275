// The second pivot point: placed behind each bracket, averaged for groups, one undo step.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scene/viewrecordingobserver.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using PlacementTest::AddBox;

namespace {

// Each test puts box teeth with hand-made brackets into the scene, switches the second pivot
// through it and reads the outcome from the objects' parameters. The history is one shared
// instance, so it is emptied before a test to make the undo counts start at zero, and again in
// TearDown, while the scene member still exists.
class SecondPivot : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A tooth of the index with a bracket whose plane points 0 and 1 lie width apart on x,
    // plane point 2 below point 1 and mid point 1 above point 1 (+y).
    GeometryObject* AddBracketedTooth(int index, const Point& at, float width)
    {
        GeometryObject* tooth = AddBox(scene, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(&scene, index, 0);
        // The four points run round a rectangle. With at = (0, 0, 0) and width 4 they are (0, 0,
        // 0), (4, 0, 0), (4, 0, -3) and (0, 0, -3), so points 1 and 2 share the far x edge.
        const Point plane[4] = {at, at + Point(width, 0, 0), at + Point(width, 0, -3), at + Point(0, 0, -3)};
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = plane[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        // Both mid points lie 2 along +y from the plane, so the way from mid point 1 to plane
        // point 1 is straight down y and 2 long.
        bracket->GetSettings().SetMidPoint(0, at + Point(width / 2, 2, 0));
        bracket->GetSettings().SetMidPoint(1, at + Point(width, 2, 0));
        bracket->GetSettings().SetMidPointsBuilt(true);
        Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
        return tooth;
    }
    GeometryGroup* AddGroup(int id)
    {
        auto* group = new GeometryGroup(&scene);
        // Teeth join a group by number: a tooth belongs here when the groupId in its parameters
        // equals this id.
        group->SetId(id);
        scene.groups.push_back(group);
        return group;
    }
    // Bracket points are given in the tooth's own coordinates while the pivot is compared in
    // placed ones, so an expected point has to pass through the tooth's current matrix first.
    static Point Placed(const GeometryObject* tooth, const Point& p)
    {
        return p.Transform(tooth->GetCurrentMatrix());
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SecondPivot, IncisorPivotLiesTwiceTheBracketWidthBehindPlanePointOne)
{
    const Point at(1, 2, 3);
    GeometryObject* incisor = AddBracketedTooth(0, at, 5.0f); // FDI 11
    TestSupport::ViewRecordingObserver observer;
    scene.AddObserver(&observer);
    scene.SetUseSecondPivotPoint(true);

    const auto& p = incisor->GetParameters();
    EXPECT_EQ(p.pivotIndex, 1);
    const Point pivot = p.centerPoints[1];
    const Point planePoint1 = Placed(incisor, at + Point(5, 0, 0));
    const Point midPoint1 = Placed(incisor, at + Point(5, 2, 0));
    // Width 5 gives a distance of 10. The two distances together fix the place: the mid point is 2
    // from the plane point, and 12 = 10 + 2 holds only when all three lie on one line with the
    // plane point between.
    EXPECT_NEAR(pivot.DistanceTo(planePoint1), 10.0f, 1e-4f);
    // On the line from the mid point through plane point 1, beyond plane point 1.
    EXPECT_NEAR(pivot.DistanceTo(midPoint1), 12.0f, 1e-4f);
    // The distance also goes into the application settings, keyed by FDI number and not by tooth
    // index.
    EXPECT_DOUBLE_EQ(ApplicationSettings::Instance().GetToothValue(11), 10.0);
    EXPECT_EQ(scene.bracketPivotObjects.count(incisor->GetType()), 1u);
    EXPECT_TRUE(scene.IsSecondPivotPointUsed());
    EXPECT_EQ(observer.calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(SecondPivot, PosteriorToothStartsFromTheMiddleOfPlanePointsOneAndTwo)
{
    const Point at(0, 0, 0);
    GeometryObject* molar = AddBracketedTooth(21, at, 4.0f); // lower tooth, FDI 36
    scene.SetUseSecondPivotPoint(true);
    // Plane points 1 and 2 are (4, 0, 0) and (4, 0, -3), so their middle is (4, 0, -1.5).
    const Point base = Placed(molar, Point(4, 0, -1.5f));
    const Point mid = Placed(molar, Point(4, 2, 0));
    const Point pivot = molar->GetParameters().centerPoints[1];
    EXPECT_NEAR(pivot.DistanceTo(base), 8.0f, 1e-4f);
    // From (4, 2, 0) to (4, 0, -1.5) is 2.5, so the expected distance is 8 + 2.5 = 10.5, reached
    // only on the straight line through both points.
    EXPECT_NEAR(pivot.DistanceTo(mid), 8.0f + mid.DistanceTo(base), 1e-4f);
    EXPECT_DOUBLE_EQ(ApplicationSettings::Instance().GetToothValue(36), 8.0)
        << "lower FDI without the jaw bit";
}

TEST_F(SecondPivot, GroupPivotIsTheMeanOfItsBracketedTeethAndUndoRestoresAllTogether)
{
    GeometryGroup* group = AddGroup(3);
    GeometryGroup* bare = AddGroup(4);
    // A value that differs from the starting zero point, so that overwriting the pivot of a group
    // without brackets would show.
    bare->GetParameters().centerPoints[1] = Point(9, 9, 9);
    GeometryObject* a = AddBracketedTooth(1, Point(0, 0, 0), 5.0f);
    GeometryObject* b = AddBracketedTooth(2, Point(20, 0, 0), 3.0f);
    GeometryObject* loose = AddBox(scene, Geometry::GetToothTypeCode(3));
    GeometryObject* member = AddBox(scene, Geometry::GetToothTypeCode(4));
    a->AccessParameters().groupId = 3;
    b->AccessParameters().groupId = 3;
    member->AccessParameters().groupId = 4;
    loose->GetParameters().centerPoints[1] = Point(7, 7, 7);

    scene.SetUseSecondPivotPoint(true);
    // Copied by value, because the later switch-off must be compared with the points as they were
    // computed here.
    const Point pa = a->GetParameters().centerPoints[1];
    const Point pb = b->GetParameters().centerPoints[1];
    const Point mean((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2);
    EXPECT_EQ(group->GetParameters().pivotIndex, 1);
    EXPECT_NEAR(group->GetParameters().centerPoints[1].DistanceTo(mean), 0.0f, 1e-5f);
    // No bracket: the point stays, only the index changes.
    EXPECT_EQ(loose->GetParameters().pivotIndex, 1);
    EXPECT_EQ(loose->GetParameters().centerPoints[1], Point(7, 7, 7));
    EXPECT_EQ(bare->GetParameters().pivotIndex, 1);
    EXPECT_EQ(bare->GetParameters().centerPoints[1], Point(9, 9, 9));

    // Off keeps the computed points and selects the first pivot again.
    scene.SetUseSecondPivotPoint(false);
    EXPECT_EQ(a->GetParameters().pivotIndex, 0);
    EXPECT_EQ(group->GetParameters().pivotIndex, 0);
    EXPECT_EQ(a->GetParameters().centerPoints[1], pa);

    HistoryManager& history = HistoryManager::Instance();
    // Switching on and switching off are one step each, whatever the number of teeth and groups
    // they touch.
    ASSERT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    EXPECT_EQ(a->GetParameters().pivotIndex, 1);
    EXPECT_EQ(group->GetParameters().pivotIndex, 1);
    // The second undo takes back the switching on, so the computed points return to the zero point
    // they held before, as well as the index.
    history.Undo();
    for (GeometryObject* object : {a, b, loose, member})
        EXPECT_EQ(object->GetParameters().pivotIndex, 0);
    EXPECT_EQ(a->GetParameters().centerPoints[1], Point(0, 0, 0));
    EXPECT_EQ(group->GetParameters().pivotIndex, 0) << "the groups come back in the same step";
    EXPECT_EQ(group->GetParameters().centerPoints[1], Point(0, 0, 0));
}

} // namespace
