/*
 * Tests moving, turning, scaling, hiding and locking of single items and groups, together with the
 * undo records these leave. A change either goes to the global history as its own step or into a
 * set the caller passes, and the tests check the counts, the notifications and the restored
 * values. Attached moves write the matrix relative to the support and leave the item's own
 * transform alone. The test items and groups come from the shared support header, which also lets
 * a test set the pivot, centre and support directly and read back the notifications.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/moveable.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "geometry/moveabletestsupport.h"

using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using MoveableTest::TestGroup;
using MoveableTest::TestItem;

namespace {

// Meant for matrices reached by a different sequence of operations, where rounding may differ.
// Restored states are compared with == instead.
void ExpectMatrixNear(const Matrix& a, const Matrix& b, double tolerance = 1e-9)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

// The tolerance is wider than for matrices because point coordinates are checked at float
// precision.
void ExpectPointNear(const Point& p, float x, float y, float z)
{
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
    EXPECT_NEAR(p.z, z, 1e-4);
}

// The history is a single shared instance. Clearing it beforehand makes the undo counts start from
// zero, and clearing it afterwards keeps one test's steps away from the next.
class MoveableFixture : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST_F(MoveableFixture, TranslateMovesTransformAndCentresAndUndoRestoresThemExactly)
{
    TestItem item;
    Matrix start;
    // With a turn in the starting matrix, multiplying the step in on the wrong side would give a
    // different result, which an identity start would hide.
    start.RotateZ(30);
    start.Translate(0.1f, 0.2f, 0.3f);
    item.parameters.transform = start;
    item.parameters.centerPoints[0] = Point(1.5f, -2.25f, 3.0f);
    item.parameters.centerPoints[1] = Point(0.1f, 0.2f, 0.3f);
    const Mivo::Geometry::MoveableParameters before = item.parameters;

    EXPECT_TRUE(item.Translate(Vector(1, 2, 3), true, nullptr, false));
    Matrix expected;
    expected.Translate(1, 2, 3);
    expected.Multiply(start);
    ExpectMatrixNear(item.parameters.transform, expected);
    ExpectPointNear(item.parameters.centerPoints[0], 2.5f, -0.25f, 6.0f);
    ExpectPointNear(item.parameters.centerPoints[1], 1.1f, 2.2f, 3.3f);
    // Without a set: menus, current view, then modified.
    EXPECT_EQ(item.notifications, (std::vector<int>{0, 5, -1}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    // Compared exactly: undo has to bring back the recorded values, as moving back by the opposite
    // step could leave rounding errors.
    EXPECT_TRUE(item.parameters.transform == before.transform);
    EXPECT_EQ(std::memcmp(&item.parameters.centerPoints, &before.centerPoints, sizeof before.centerPoints),
              0);
    HistoryManager::Instance().Redo();
    ExpectMatrixNear(item.parameters.transform, expected);
}

TEST_F(MoveableFixture, TranslateIntoASetOnlyMarksModified)
{
    TestItem item;
    Mivo::History::HistorySet set;
    // With a set passed in, the caller owns the step: the record goes into the set, the global
    // history stays empty, and the menu and view notifications are left out.
    item.Translate(Vector(1, 0, 0), true, &set, false);
    EXPECT_EQ(item.notifications, (std::vector<int>{-1}));
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Toggling swaps the recorded state with the current one, which here undoes the move.
    set.Toggle();
    EXPECT_TRUE(item.parameters.transform == Matrix());
}

TEST_F(MoveableFixture, AttachedTranslateChangesTheSupportRelativeMatrixOnly)
{
    TestItem item;
    item.support.RotateZ(90);
    item.Translate(Vector(1, 0, 0), false, nullptr, true);
    EXPECT_TRUE(item.parameters.transform == Matrix());
    // The world x step is the support frame's -y step.
    const Point moved = Point(0, 0, 0).Transform(item.parameters.supportMatrix);
    ExpectPointNear(moved, 0, -1, 0);
    // The centres are kept in world space, so they take the step unturned.
    ExpectPointNear(item.parameters.centerPoints[0], 1, 0, 0);
    // The second argument was false, so nothing is recorded.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(MoveableFixture, RotateTurnsAboutThePivotAndRecordsTheStateBeforeTheTurn)
{
    TestItem item;
    item.pivot = Point(10, 0, 0);
    item.parameters.centerPoints[0] = Point(20, 0, 0);
    item.Rotate(Point(0, 0, 90), true, nullptr, false);
    ExpectPointNear(Point(10, 0, 0).Transform(item.parameters.transform), 10, 0, 0);
    // The point lies 10 to the right of the pivot, so a quarter turn puts it 10 above the pivot,
    // at (10, 10, 0).
    ExpectPointNear(Point(20, 0, 0).Transform(item.parameters.transform), 10, 10, 0);
    ExpectPointNear(item.parameters.centerPoints[0], 10, 10, 0);
    EXPECT_EQ(item.notifications, (std::vector<int>{0, 5, -1}));

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(item.parameters.transform == Matrix());
    ExpectPointNear(item.parameters.centerPoints[0], 20, 0, 0);
}

TEST_F(MoveableFixture, RotateOfAGroupRecordsEveryChangedItem)
{
    TestGroup group;
    TestItem a, b;
    group.members = {&a, &b};
    group.Rotate(Point(90, 0, 0), true, nullptr, false);
    EXPECT_FALSE(a.parameters.transform == Matrix());
    // One step each for the group and its two members. Undoing the whole turn therefore takes
    // three undos, unlike visibility and locking, which gather a group into one step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    while (HistoryManager::Instance().CanUndo())
        HistoryManager::Instance().Undo();
    EXPECT_TRUE(a.parameters.transform == Matrix());
    EXPECT_TRUE(b.parameters.transform == Matrix());
    EXPECT_TRUE(group.parameters.transform == Matrix());
}

TEST_F(MoveableFixture, AttachedRotateTurnsAboutTheCentreInTheSupportFrame)
{
    TestItem item;
    // An attached turn holds this centre still, where the free turn above held the pivot. The
    // point (2, 0, 0) is one unit from it and ends at (1, 1, 0).
    item.center = Point(1, 0, 0);
    item.Rotate(Point(0, 0, 90), false, nullptr, true);
    EXPECT_TRUE(item.parameters.transform == Matrix());
    ExpectPointNear(Point(1, 0, 0).Transform(item.parameters.supportMatrix), 1, 0, 0);
    ExpectPointNear(Point(2, 0, 0).Transform(item.parameters.supportMatrix), 1, 1, 0);
}

TEST_F(MoveableFixture, SetVisibleRecordsOneStepOnlyWhenTheValueChanges)
{
    TestGroup group;
    TestItem member;
    group.members = {&member};
    // The group is already visible, so there must be no notification and no empty undo step.
    group.SetVisible(true, nullptr);
    EXPECT_TRUE(group.notifications.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    group.SetVisible(false, nullptr);
    EXPECT_FALSE(group.IsVisible());
    EXPECT_FALSE(member.IsVisible());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The group and its member share one step, so a single undo shows both again.
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 2);
    // The reverse of the order used by moves: modified first, then the current view, then the
    // menus.
    EXPECT_EQ(group.notifications, (std::vector<int>{-1, 5, 0}));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(group.IsVisible());
    EXPECT_TRUE(member.IsVisible());
}

TEST_F(MoveableFixture, LockedItemsIgnoreMovesAndSetLockedWalksTheGroup)
{
    TestGroup group;
    TestItem a, b;
    group.members = {&a, &b};
    group.SetLocked(true);
    EXPECT_TRUE(a.IsLocked());
    EXPECT_TRUE(b.IsLocked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The group itself and both members, gathered in one step.
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 3);

    // A locked group still reports true, so the return value does not tell whether anything moved.
    // The transforms and the unchanged undo count do.
    EXPECT_TRUE(group.Translate(Vector(1, 1, 1), true, nullptr, false));
    EXPECT_TRUE(group.Rotate(Point(0, 0, 45), true, nullptr, false));
    EXPECT_TRUE(a.parameters.transform == Matrix());
    EXPECT_TRUE(group.parameters.transform == Matrix());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    group.SetLocked(false);
    EXPECT_FALSE(a.IsLocked());
    EXPECT_FALSE(b.IsLocked());
    group.Translate(Vector(1, 0, 0), false, nullptr, false);
    // Checked on a member, to show that the group's move reaches its items again once unlocked.
    EXPECT_FLOAT_EQ(Point(0, 0, 0).Transform(b.parameters.transform).x, 1.0f);
}

TEST_F(MoveableFixture, AttachmentScaleStaysWithinItsBounds)
{
    TestItem item;
    // Handle 1 scales along x by 1 + v.x, so 0.1 gives a factor of 1.1 and leaves y and z alone.
    item.AddAttachmentScale(Vector(0.1f, 0, 0), 1);
    float sx, sy, sz;
    item.GetScaleMatrix().GetScale(sx, sy, sz);
    EXPECT_NEAR(sx, 1.1f, 1e-6);
    EXPECT_NEAR(sy, 1.0f, 1e-6);
    EXPECT_NEAR(sz, 1.0f, 1e-6);

    for (int i = 0; i < 40; ++i)
        item.AddAttachmentScale(Vector(0.1f, 0, 0), 1);
    item.GetScaleMatrix().GetScale(sx, sy, sz);
    EXPECT_LE(sx, 5.0f);
    // Shows that scaling stopped close to the bound and not well before it: 1.1 to the 16th power
    // is about 4.59, and the 17th would be 5.05.
    EXPECT_GT(sx * 1.1f, 5.0f);

    // A non-positive factor (1 - v.z = 0) changes nothing.
    const Matrix before = item.GetScaleMatrix();
    item.AddAttachmentScale(Vector(0, 0, 1), 4);
    EXPECT_TRUE(item.GetScaleMatrix() == before);

    // Axial handle: the z factor is 1 - v.z.
    TestItem other;
    other.AddAttachmentScale(Vector(0, 0, 0.5f), 4);
    other.GetScaleMatrix().GetScale(sx, sy, sz);
    EXPECT_NEAR(sz, 0.5f, 1e-6);
    EXPECT_NEAR(sx, 1.0f, 1e-6);
}

TEST(MoveableParameters, AddScaleOnARecordUsesTheRecordsRotationAndPivot)
{
    Mivo::Geometry::MoveableParameters parameters;
    // Each factor is one plus the component, so x and y double. From the pivot (1, 0, 0), the
    // point (2, 1, 0) is off by (1, 1) and moves to an offset of (2, 2), which is (3, 2, 0).
    parameters.AddScale(Vector(1, 1, 0), Point(1, 0, 0), 0);
    // Scaled by two in x and y about (1, 0, 0).
    ExpectPointNear(Point(1, 0, 0).Transform(parameters.scaleMatrix), 1, 0, 0);
    ExpectPointNear(Point(2, 1, 0).Transform(parameters.scaleMatrix), 3, 2, 0);
    // Out of bounds: ignored.
    const Matrix before = parameters.scaleMatrix;
    // This would be a factor of ten. The whole call is dropped and the matrix stays as it was.
    parameters.AddScale(Vector(9, 0, 0), Point(0, 0, 0), 1);
    EXPECT_TRUE(parameters.scaleMatrix == before);
}

TEST(Moveable, AxesAndHandlesAndDefaults)
{
    TestItem item;
    item.sagittalAxis = Vector(1, 0, 0);
    item.coronalAxis = Vector(0, 1, 0);
    item.axialAxis = Vector(0, 0, 1);
    // The handle codes are 1, 2 and 4 for the sagittal, coronal and axial axes; an unknown code
    // such as 8 yields the zero vector.
    EXPECT_EQ(item.GetAxis(1).x, 1.0f);
    EXPECT_EQ(item.GetAxis(2).y, 1.0f);
    EXPECT_EQ(item.GetAxis(4).z, 1.0f);
    const Vector none = item.GetAxis(8);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);

    const Mivo::Geometry::MoveableParameters& p = item.parameters;
    EXPECT_EQ(p.groupId, -1);
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.followsBaseMatrix);
    EXPECT_TRUE(p.manipulable);
    EXPECT_FALSE(p.locked);
    EXPECT_EQ(p.color.alpha, 1.0f);
    EXPECT_EQ(item.GetGroupId(), -1);
    EXPECT_FALSE(item.IsInGroup());
    // The temporary id counts as a group like any other, so both queries answer true until the id
    // is cleared back to none.
    item.parameters.groupId = Mivo::Geometry::Item3D::GetTemporaryGroupId();
    EXPECT_TRUE(item.IsInGroup());
    EXPECT_TRUE(item.IsInTemporaryGroup());
    item.ClearGroupId();
    EXPECT_FALSE(item.IsInGroup());

    // Current matrix = A . C; SetMatrixWithHistory records before writing.
    Matrix a;
    a.Translate(1, 0, 0);
    Matrix c;
    c.Scale(2, 2, 2);
    item.SetScaleMatrix(c);
    Mivo::History::HistorySet set;
    item.SetMatrixWithHistory(a, &set);
    // The scale acts first and the transform second: 1 doubles to 2 and moves to 3. The other
    // order would give 4.
    ExpectPointNear(Point(1, 0, 0).Transform(item.GetCurrentMatrix()), 3, 0, 0);
    // Restores the identity only because the old matrix was recorded before the new one was
    // written.
    set.Toggle();
    EXPECT_TRUE(item.GetMatrix() == Matrix());
}

} // namespace
