// Objects and groups entering the scene: grouping the visible objects by jaw, the
// temporary group of a control-click, baking placements, objects taken over from another
// scene and new curve objects, each with its undo step.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "implants/implantitems.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::AddBox;
using PlacementTest::ExpectMatrixNear;
using PlacementTest::Translation;

namespace {

// The tooth number sits in the second byte of the code: 0xB00 >> 8 is 11 and 0x2900 >> 8 is 41.
// The lower tooth also carries the bit 0x10000.
constexpr int kUpper = 0xB00;             // tooth 11
constexpr int kUpperHidden = 0xC00;       // tooth 12
constexpr int kLower = 0x10000 | 0x2900;  // tooth 41
constexpr int kOther = 0x30005;           // neither jaw

// The undo history is one instance shared by the whole program, so it is emptied on both sides of
// each test; otherwise the undo counts would include steps of an earlier test. TearDown runs
// before the scene member is destroyed, so the steps go while the scene they refer to still
// exists.
class SceneObjects : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
    GeometryObject* Add(int code, const Point& centre)
    {
        GeometryObject* object = AddBox(scene, code, centre - Point(1, 1, 1), centre + Point(1, 1, 1));
        // The two pivots get different values so that a test can tell their means apart: a centre
        // of (6, 0, 0) gives a second pivot of (12, 0, 0).
        object->GetParameters().centerPoints[0] = centre;
        object->GetParameters().centerPoints[1] = centre * 2.0f;
        return object;
    }
    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SceneObjects, GroupingTakesTheVisibleUngroupedObjectsOfTheChosenJaws)
{
    struct Case
    {
        bool upper;
        bool lower;
        std::vector<int> members;
    };
    // An object of neither jaw joins only when both jaws are chosen. The hidden upper tooth is in
    // none of the lists, although its jaw is chosen in two of the cases.
    const Case cases[] = {
        {true, true, {kUpper, kLower, kOther}},
        {true, false, {kUpper}},
        {false, true, {kLower}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upper " << c.upper << " lower " << c.lower);
        TestUtil::SceneWithParts local(nullptr);
        GeometryObject* objects[] = {AddBox(local, kUpper), AddBox(local, kUpperHidden), AddBox(local, kLower),
                                     AddBox(local, kOther)};
        objects[1]->GetParameters().visible = false;
        HistoryManager::Instance().Clear();
        // The first argument asks for the placements to be baked into the vertices; the other two
        // choose the upper and the lower jaw.
        local.AddGroupOfVisibleObjects(false, c.upper, c.lower);
        ASSERT_EQ(local.groups.size(), 1u);
        const int id = local.groups.front()->GetId();
        // The first group of a fresh scene gets id 0. That is a real group, since an ungrouped
        // object carries -1, so a test for "greater than 0" would miss it.
        EXPECT_EQ(id, 0);
        EXPECT_FALSE(local.GetParameters().selectionIsObject);
        EXPECT_EQ(local.GetParameters().selectedGroupId, id);
        for (GeometryObject* object : objects) {
            const bool member =
                std::find(c.members.begin(), c.members.end(), object->GetType()) != c.members.end();
            EXPECT_EQ(object->GetGroupId(), member ? id : -1) << std::hex << object->GetType();
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // A single undo has to remove the group and also reset the group id of each member.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(local.groups.empty());
        for (GeometryObject* object : objects)
            EXPECT_EQ(object->GetGroupId(), -1);
        // The undone step can still be redone and belongs to the local scene, which ends with this
        // pass of the loop, so the history is emptied first.
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneObjects, GroupingWithNothingToGroupOnlyDissolvesTheTemporaryGroup)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kUpperHidden, Point(4, 0, 0));
    scene.Picking().AddToTemporaryGroup(a, b);
    ASSERT_NE(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    // Only lower objects would pass, and there is none.
    scene.AddGroupOfVisibleObjects(false, false, true);
    // No group is left at all: the temporary one is dissolved before the objects are filtered, and
    // an empty choice makes no new one. Both objects end at -1, not at the temporary group's id.
    EXPECT_TRUE(scene.groups.empty());
    EXPECT_EQ(a->GetGroupId(), -1);
    EXPECT_EQ(b->GetGroupId(), -1);
}

TEST_F(SceneObjects, GroupPivotsAreTheMembersMeanAndGroupsJoinAsWholes)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kLower, Point(6, 0, 0));
    scene.AddGroupOfVisibleObjects(false, true, true);
    GeometryGroup* inner = scene.groups.front();
    // The first pivots are at x = 0 and 6, so their mean is 3. The second pivots are at 0 and 12,
    // so theirs is 6.
    EXPECT_NEAR(inner->GetParameters().centerPoints[0].x, 3.0f, 1e-6f);
    EXPECT_NEAR(inner->GetParameters().centerPoints[1].x, 6.0f, 1e-6f);
    EXPECT_EQ(inner->GetParameters().secondColor.red, inner->GetParameters().color.red);

    // A further visible object and the first group make a group of two items.
    GeometryObject* c = Add(kOther, Point(0, 9, 0));
    scene.AddGroupOfVisibleObjects(false, true, true);
    ASSERT_EQ(scene.groups.size(), 2u);
    GeometryGroup* outer = scene.groups.back();
    EXPECT_EQ(outer->GetId(), inner->GetId() + 1);
    // Nesting is kept in the group's own group id. The objects a and b go on naming the inner
    // group, so finding their top group means climbing from group to group.
    EXPECT_EQ(inner->GetGroupId(), outer->GetId());
    EXPECT_EQ(c->GetGroupId(), outer->GetId());
    EXPECT_EQ(a->GetGroupId(), inner->GetId());
    EXPECT_EQ(b->GetGroupId(), inner->GetId());
    // The mean is taken over the two items, not over the three objects: (3, 0, 0) and (0, 9, 0)
    // give (1.5, 4.5, 0), while a mean over the objects would give (2, 3, 0).
    EXPECT_NEAR(outer->GetParameters().centerPoints[0].y, 4.5f, 1e-6f);
    EXPECT_NEAR(outer->GetParameters().centerPoints[0].x, 1.5f, 1e-6f);
}

TEST_F(SceneObjects, GroupingLockedOrFixedMembersLocksAndFixesTheGroup)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kLower, Point(6, 0, 0));
    // Each property is set on a different member, so one locked or one fixed member must be enough
    // for the whole group.
    a->GetParameters().locked = true;
    b->GetParameters().manipulable = false;
    scene.AddGroupOfVisibleObjects(false, true, true);
    GeometryGroup* group = scene.groups.front();
    EXPECT_TRUE(group->IsLocked());
    // Only a was locked by hand; b reads as locked because it now shares a group with it.
    EXPECT_TRUE(b->IsLocked());
    EXPECT_FALSE(group->GetParameters().manipulable);
}

TEST_F(SceneObjects, BakingKeepsTheDrawnBoundsAndLeavesTheInverseSceneMatrix)
{
    Matrix sceneMatrix;
    sceneMatrix.RotateZ(30.0f);
    sceneMatrix.Translate(2.0f, -1.0f, 5.0f);
    scene.parameters.sceneMatrix = sceneMatrix;
    Matrix inverse = sceneMatrix;
    inverse.Invert();
    // Baking can be reached in two ways, while grouping or for all objects at once, and both must
    // give the same result in one undo step.
    for (bool grouped : {true, false}) {
        SCOPED_TRACE(grouped ? "grouping with bake" : "all transformations");
        TestUtil::SceneWithParts local(nullptr);
        local.parameters.sceneMatrix = sceneMatrix;
        GeometryObject* object = AddBox(local, kOther, Point(1, 2, 3), Point(4, 6, 5));
        Matrix placement = Translation(3, 0, -2);
        placement.RotateX(20.0f);
        object->SetMatrix(placement);
        // The positions are copied because baking overwrites the vertices in place. Vertices 0 and
        // 7 are the ones the loop below reaches with i * 7.
        const Point before[] = {object->GetVertices()[0].position, object->GetVertices()[7].position};
        // This product is what the object was drawn with before the bake, the scene matrix
        // together with its placement; it gives the positions expected afterwards.
        Matrix m = sceneMatrix;
        m.Multiply(placement);
        HistoryManager::Instance().Clear();
        if (grouped)
            local.AddGroupOfVisibleObjects(true, true, true);
        else
            local.ApplyAllTransformations();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // The object is still drawn under the scene matrix, so its own matrix becomes the inverse
        // to cancel it. A plain identity here would apply the scene matrix twice.
        ExpectMatrixNear(object->GetMatrix(), inverse, 1e-5);
        Matrix drawn = sceneMatrix;
        drawn.Multiply(object->GetCurrentMatrix());
        for (int i = 0; i < 2; ++i) {
            const Point expected = before[i].Transform(m);
            const Point now = object->GetVertices()[i * 7].position.Transform(drawn);
            EXPECT_NEAR(now.x, expected.x, 1e-5f);
            EXPECT_NEAR(now.y, expected.y, 1e-5f);
            EXPECT_NEAR(now.z, expected.z, 1e-5f);
            // The vertices themselves are now in scene coordinates.
            EXPECT_NEAR(object->GetVertices()[i * 7].position.x, expected.x, 1e-5f);
        }
        HistoryManager::Instance().Undo();
        ExpectMatrixNear(object->GetMatrix(), placement, 1e-6);
        // The comparison is exact, so undo has to bring back the stored coordinates; transforming
        // them back could leave rounding errors.
        EXPECT_EQ(object->GetVertices()[0].position.x, before[0].x);
        EXPECT_EQ(object->GetVertices()[7].position.z, before[1].z);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneObjects, GroupingWithoutBakeMovesNoVertex)
{
    GeometryObject* object = Add(kUpper, Point(0, 0, 0));
    object->SetMatrix(Translation(5, 5, 5));
    const Point before = object->GetVertices()[3].position;
    scene.AddGroupOfVisibleObjects(false, true, true);
    EXPECT_EQ(object->GetVertices()[3].position.x, before.x);
    ExpectMatrixNear(object->GetMatrix(), Translation(5, 5, 5), 0);
}

TEST_F(SceneObjects, SelectionBakeTakesEveryObjectUnderTheSelectedTopGroup)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kLower, Point(6, 0, 0));
    scene.AddGroupOfVisibleObjects(false, true, true);
    GeometryObject* c = Add(kOther, Point(0, 9, 0));
    scene.AddGroupOfVisibleObjects(false, true, true);
    // This object comes after the last grouping and so stays outside every group.
    GeometryObject* outside = Add(0x30006, Point(0, 0, 9));
    for (GeometryObject* object : {a, b, c, outside})
        object->SetMatrix(Translation(1, 2, 3));
    // The bake below works on the selection, and grouping leaves the newest group selected. Here
    // that is the outer one, which holds c directly and a and b one level deeper.
    ASSERT_EQ(scene.GetParameters().selectedGroupId, scene.groups.back()->GetId());
    scene.ApplySelectionTransformation();
    // The scene matrix was left alone in this test, so its inverse, and with it the matrix left by
    // the bake, is the identity.
    for (GeometryObject* object : {a, b, c})
        ExpectMatrixNear(object->GetMatrix(), Matrix(), 1e-6);
    ExpectMatrixNear(outside->GetMatrix(), Translation(1, 2, 3), 0);
}

TEST_F(SceneObjects, ControlClickOnAGroupedObjectGathersItsGroupAndTheSelectedObject)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kUpperHidden, Point(6, 0, 0));
    scene.AddGroupOfVisibleObjects(false, true, true);
    GeometryGroup* group = scene.groups.front();
    const int groupId = group->GetId();
    GeometryObject* single = Add(kLower, Point(0, 12, 0));
    HistoryManager::Instance().Clear();

    // The first argument is the clicked object, the second the one already selected. The clicked
    // one is in a group, so that group joins in its place.
    scene.Picking().AddToTemporaryGroup(a, single);
    EXPECT_EQ(UndoCount(), 1);
    GeometryGroup* temporary = scene.Picking().GetTemporarySelectionGroup();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetGroupId(), -1);
    // The temporary group's id is -6. The group takes it as one item, while its members below keep
    // the id of their own group, so it can be released whole.
    EXPECT_EQ(group->GetGroupId(), -6);
    EXPECT_EQ(single->GetGroupId(), -6);
    EXPECT_EQ(a->GetGroupId(), groupId);
    EXPECT_EQ(b->GetGroupId(), groupId);
    // The mean of the group's pivots (3, 0, 0) and the object's (0, 12, 0).
    EXPECT_NEAR(temporary->GetParameters().centerPoints[0].x, 1.5f, 1e-6f);
    EXPECT_NEAR(temporary->GetParameters().centerPoints[0].y, 6.0f, 1e-6f);
    EXPECT_FALSE(scene.GetParameters().selectionIsObject);
    EXPECT_EQ(scene.GetParameters().selectedGroupId, -6);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_EQ(group->GetGroupId(), -1);
    EXPECT_EQ(single->GetGroupId(), -1);
    // Redo must rebuild the temporary group and also put both items back into it.
    HistoryManager::Instance().Redo();
    EXPECT_NE(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_EQ(group->GetGroupId(), -6);
    EXPECT_EQ(single->GetGroupId(), -6);
}

TEST_F(SceneObjects, AFixedObjectMakesTheTemporaryGroupFixed)
{
    GeometryObject* a = Add(kUpper, Point(0, 0, 0));
    GeometryObject* b = Add(kLower, Point(2, 0, 0));
    b->GetParameters().manipulable = false;
    scene.Picking().AddToTemporaryGroup(a, b);
    ASSERT_NE(scene.Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_FALSE(scene.Picking().GetTemporarySelectionGroup()->GetParameters().manipulable);
    // The second pivots are twice the centres, (0, 0, 0) and (4, 0, 0), so their mean has x = 2.
    EXPECT_NEAR(scene.Picking().GetTemporarySelectionGroup()->GetParameters().centerPoints[1].x, 2.0f, 1e-6f);
}

TEST_F(SceneObjects, AppendedObjectsLeaveTheOtherSceneAndEndSorted)
{
    Add(kUpper, Point(0, 0, 0));
    Add(kOther, Point(0, 0, 0));
    TestUtil::SceneWithParts other(nullptr);
    GeometryObject* lower = AddBox(other, kLower);
    // This code is lower than any already in the scene, so adding the objects at the end without
    // sorting would fail the order check below.
    GeometryObject* upper = AddBox(other, 0x100);
    scene.AppendGeometryObjects(&other);
    // The objects move instead of being copied: the other scene gives up its pointers and the
    // owner changes, so no object is held by two scenes.
    EXPECT_TRUE(other.objects.empty());
    ASSERT_EQ(scene.objects.size(), 4u);
    EXPECT_TRUE(std::is_sorted(scene.objects.begin(), scene.objects.end(),
                               [](GeometryObject* x, GeometryObject* y) { return x->GetType() < y->GetType(); }));
    EXPECT_EQ(lower->GetOwner(), &scene);
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects.size(), 2u);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.objects.size(), 4u);
    // Redo brings back the same object, found by its pointer, and not a new one of the same type.
    EXPECT_NE(std::find(scene.objects.begin(), scene.objects.end(), upper), scene.objects.end());

    // An empty or missing scene records nothing.
    scene.AppendGeometryObjects(&other);
    scene.AppendGeometryObjects(nullptr);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(SceneObjects, ANewCurveIsSelectedForDrawingAndUndoneInOneStep)
{
    Add(kUpper, Point(0, 0, 0));
    Matrix sceneMatrix = Translation(1, 2, 3);
    scene.parameters.sceneMatrix = sceneMatrix;
    // This mode and the single tool point stand for an unfinished tool. Starting a curve replaces
    // both, and undo has to restore them.
    scene.parameters.toolMode = 3;
    scene.parameters.toolPoints.push_back(Point(1, 1, 1));
    // The code is asked for before the curve exists, as it foretells the one AddSpline will use.
    // It also serves for the lookup after the undo, where the curve is no longer in the scene.
    const int code = scene.GetNewGeometryObjectType();
    GeometryObject* curve = scene.AddSpline(L"Nerve");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetType(), code);
    EXPECT_TRUE(curve->IsCurveObject());
    EXPECT_EQ(curve->GetParameters().name, L"Nerve");
    // The curve starts with the inverse of the scene matrix, so the two cancel and its points can
    // be kept in scene coordinates.
    ExpectMatrixNear(curve->GetMatrix(), Translation(-1, -2, -3), 1e-6);
    EXPECT_EQ(scene.parameters.toolMode, 27);
    EXPECT_EQ(scene.parameters.toolTargetType, curve->GetType());
    EXPECT_TRUE(scene.parameters.toolPoints.empty());
    EXPECT_TRUE(scene.HasSplines());
    EXPECT_TRUE(scene.AreAllSplinesVisible());
    // One hidden curve is enough to make the answer false.
    curve->GetParameters().visible = false;
    EXPECT_FALSE(scene.AreAllSplinesVisible());
    curve->GetParameters().visible = true;

    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(code), nullptr);
    EXPECT_EQ(scene.parameters.toolMode, 3);
    EXPECT_EQ(scene.parameters.toolPoints.size(), 1u);
    EXPECT_FALSE(scene.HasSplines());
}

TEST_F(SceneObjects, JawPresenceAndPlainInsertions)
{
    // Both flags start as true, so the false results show that the call writes them even for an
    // empty scene.
    bool upper = true;
    bool lower = true;
    scene.GetJawPresence(upper, lower);
    EXPECT_FALSE(upper);
    EXPECT_FALSE(lower);
    Add(kLower, Point(0, 0, 0));
    scene.GetJawPresence(upper, lower);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
    Add(kUpper, Point(0, 0, 0));
    scene.GetJawPresence(upper, lower);
    EXPECT_TRUE(upper);
    // With no implant in the scene the answer is true, as nothing is hidden.
    EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).AreAllImplantsVisible());

    GeometryObject* saved = scene.AddSavedGeometryObject(0x500, L"saved");
    ASSERT_NE(saved, nullptr);
    // A saved object goes to the extra objects, so the lookup by type does not find it.
    EXPECT_EQ(scene.extraObjects.back(), saved);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x500), nullptr);
    GeometryGroup* group = scene.AddGeometryGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(scene.groups.back(), group);
    // None of these plain insertions records an undo step; a caller that wants one has to record
    // it.
    EXPECT_EQ(UndoCount(), 0);

    GeometryObject* object = scene.objects.front();
    // The snapshot has to be taken before the change, since undo returns the object to the state
    // recorded here, with its empty name.
    scene.AddObjectSnapshot(object, nullptr);
    EXPECT_EQ(UndoCount(), 1);
    object->GetParameters().name = L"changed";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetParameters().name, L"");
}

} // namespace
