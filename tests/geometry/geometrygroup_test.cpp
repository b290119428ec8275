/*
 * Exercises a geometry group inside a small scene: membership, notification, undo records,
 * duplication and digest. The fixture's helpers create objects and groups and link them by writing
 * the parent group's number into the child's parameters. The tests then act on the group and read
 * the outcome from its state, from the callbacks gathered by a recording observer, and from the
 * undo count of the history manager. That manager is shared by the whole process, so it is cleared
 * before and after each test; otherwise the exact undo counts would depend on what ran earlier.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry/duplicatecontext.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Item3D;
using Mivo::History::HistoryManager;

namespace {

// Keeps the callbacks in order of arrival, so a test can check which ones came and in what
// sequence. Tests that check in stages clear calls in between.
class RecordingGroupObserver : public Mivo::Geometry::GeometryGroupObserver
{
public:
    void Changed0() override { calls.push_back("Changed0"); }
    void Changed1() override { calls.push_back("Changed1"); }
    void Changed2() override { calls.push_back("Changed2"); }
    void Modified() override { calls.push_back("Modified"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class GeometryGroupFixture : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // TearDown runs before the fixture's members are destroyed, so undo records are dropped while
    // the scene still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Membership is only the number in groupId; no pointer links object and group. With -1 the
    // object stays outside the groups used here.
    GeometryObject* AddObject(int typeCode, int groupId)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(typeCode);
        object->GetParameters().groupId = groupId;
        scene.AppendGeometryObject(object);
        return object;
    }
    // ownId is the number that members refer to, parentId the number of the enclosing group, or -1
    // at the top level.
    GeometryGroup* AddGroup(int ownId, int parentId)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(ownId);
        group->GetParameters().groupId = parentId;
        scene.groups.push_back(group);
        return group;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(GeometryGroupFixture, ForEachVisitsTheGroupFirstThenItsMembersDepthFirst)
{
    GeometryGroup* group = AddGroup(5, -1);
    GeometryObject* a = AddObject(0x0B00, 5);
    GeometryObject* b = AddObject(0x0C00, 5);
    GeometryObject* c = AddObject(0x0D00, 5);
    AddObject(0x0E00, -1); // not a member
    std::vector<Item3D*> visited;
    group->ForEach([&](Item3D* item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<Item3D*>{group, a, b, c}));

    // The nested group comes after the direct objects and is followed at once by its own member. d
    // carries 6, not 5, so it is reached only through inner.
    GeometryGroup* inner = AddGroup(6, 5);
    GeometryObject* d = AddObject(0x0F00, 6);
    visited.clear();
    group->ForEach([&](Item3D* item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<Item3D*>{group, a, b, c, inner, d}));
}

TEST_F(GeometryGroupFixture, NotificationsAndTheirSuppression)
{
    GeometryGroup* group = AddGroup(1, -1);
    RecordingGroupObserver observer;
    group->AddObserver(&observer);
    // A null observer is ignored, so the list still holds one entry.
    group->AddObserver(nullptr);
    EXPECT_EQ(group->GetObservers().size(), 1u);
    // Five calls leave four records: the Notify methods do not map one to one onto the callbacks.
    group->NotifyChange4();
    group->NotifyChange1();
    group->NotifyChange5();
    group->NotifyChange0();
    group->NotifyModified();
    EXPECT_EQ(observer.calls, (Calls{"Changed0", "Changed2", "Changed1", "Modified"}));
    observer.calls.clear();
    // Between Increment and Decrement the Changed callbacks are held back, while Modified still
    // gets through. The check comes after Decrement, so it also shows that nothing held back is
    // delivered late.
    group->Increment();
    group->NotifyChange4();
    group->NotifyChange0();
    group->NotifyModified();
    group->Decrement();
    EXPECT_EQ(observer.calls, Calls{"Modified"});
}

TEST_F(GeometryGroupFixture, FlagSettersRecordOnlyChanges)
{
    GeometryGroup* group = AddGroup(1, -1);
    RecordingGroupObserver observer;
    group->AddObserver(&observer);
    // The flag is already false, so there is neither a callback nor an undo record.
    group->SetFollowsBaseMatrix(false, nullptr);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a set the setter files its own undo step and notifies the observers itself.
    group->SetFollowsBaseMatrix(true, nullptr);
    EXPECT_TRUE(group->GetParameters().followsBaseMatrix);
    EXPECT_EQ(observer.calls, (Calls{"Modified", "Changed2", "Changed1"}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(group->GetParameters().followsBaseMatrix);

    // With a set the caller notifies.
    observer.calls.clear();
    Mivo::History::HistorySet set;
    group->SetAfterTreatment(true, &set);
    group->SetBeforeTreatment(false, &set);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(set.GetCount(), 2);
    // Toggle takes both flags back to their starting values: afterTreatment false, beforeTreatment
    // true.
    set.Toggle();
    EXPECT_FALSE(group->GetParameters().afterTreatment);
    EXPECT_TRUE(group->GetParameters().beforeTreatment);
}

TEST_F(GeometryGroupFixture, ColourNameAndTransparency)
{
    GeometryGroup* group = AddGroup(1, -1);
    RecordingGroupObserver observer;
    group->AddObserver(&observer);
    // Colours are compared by packed RGB, so a call that differs only in alpha counts as no
    // change.
    group->SetColor(ColorRGBA(1.0f, 1.0f, 1.0f, 0.2f)); // same packed RGB
    EXPECT_TRUE(observer.calls.empty());
    group->SetColor(ColorRGBA(1.0f, 0.0f, 0.0f, 0.2f));
    EXPECT_EQ(group->GetColor().green, 0.0f);
    EXPECT_EQ(group->GetColor().alpha, 1.0f); // alpha untouched
    EXPECT_EQ(observer.calls, (Calls{"Modified", "Changed1", "Changed2"}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Unlike SetColor, this variant leaves an undo step; undoing it brings back the red set above.
    group->SetColorWithHistory(ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(group->GetColor().red, 1.0f);

    group->SetName(L"Front");
    // Repeating the same name adds no second step. The count is 1 and not 2 because the undone
    // colour step no longer counts.
    group->SetName(L"Front");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(group->GetName(), L"");

    group->SetTransparency(0.5f, true);
    EXPECT_EQ(group->GetColor().alpha, 0.5f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(group->GetColor().alpha, 1.0f);
}

TEST_F(GeometryGroupFixture, ToothTestLooksAtTheMeshObjects)
{
    GeometryGroup* group = AddGroup(2, -1);
    AddObject(0x0000, 2);
    EXPECT_FALSE(group->IsTooth());
    AddObject(-28161, 2); // an attachment of tooth 11
    // The answer follows the current members: the same group turns from false to true once a
    // member with a fitting code joins.
    EXPECT_TRUE(group->IsTooth());
}

TEST_F(GeometryGroupFixture, AxesCombineTheMembersAxes)
{
    GeometryGroup* group = AddGroup(3, -1);
    GeometryObject* object = AddObject(0x0000, 3);
    ASSERT_TRUE(object->CreateVertices(1));
    group->CalculateAxes();
    EXPECT_FLOAT_EQ(group->GetAxialAxis().z, -20.0f);
    EXPECT_FLOAT_EQ(group->GetCoronalAxis().y, 20.0f);
    EXPECT_FLOAT_EQ(group->GetSagittalAxis().x, -20.0f);

    // A group without members gets an axis of length zero, so a caller must not divide by its
    // length unchecked.
    GeometryGroup* empty = AddGroup(4, -1);
    empty->CalculateAxes();
    EXPECT_EQ(empty->GetAxialAxis().Length(), 0.0f);
}

TEST_F(GeometryGroupFixture, DuplicateCopiesNestedGroupsUnderTheirNewParents)
{
    GeometryGroup* outer = AddGroup(10, -1);
    outer->SetName(L"Anterior");
    outer->GetParameters().afterTreatment = true;
    AddGroup(11, 10);
    Mivo::History::HistorySet set;
    Mivo::Geometry::DuplicateContext context;
    // Numbers are handed out from here, parent before child: the outer copy takes 12, the inner
    // one 13, and 14 is left as the next free number.
    context.nextGroupId = 12;
    context.set = &set;
    auto* copy = dynamic_cast<GeometryGroup*>(outer->Duplicate(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(context.nextGroupId, 14);
    ASSERT_EQ(context.groups.size(), 2u);
    // The list is filled in the opposite order, child before parent, so the outer copy comes last.
    auto* innerCopy = dynamic_cast<GeometryGroup*>(context.groups[0]);
    EXPECT_EQ(context.groups[1], copy);
    EXPECT_EQ(copy->GetId(), 12);
    EXPECT_EQ(copy->GetGroupId(), -1);
    EXPECT_EQ(innerCopy->GetId(), 13);
    EXPECT_EQ(innerCopy->GetGroupId(), 12);
    EXPECT_EQ(copy->GetName(), L"Anterior Duplicate");
    EXPECT_TRUE(copy->GetParameters().afterTreatment);
    const ColorRGBA& c = copy->GetColor();
    const ColorRGBA& second = copy->GetParameters().secondColor;
    EXPECT_EQ(c.PackColorRGB(), second.PackColorRGB());
    EXPECT_EQ(set.GetCount(), 2); // one "added" record per copied group
    // The copies are handed over through the context; the test enters them into the scene's list
    // itself.
    for (Item3D* group : context.groups)
        scene.groups.push_back(static_cast<GeometryGroup*>(group));
}

TEST_F(GeometryGroupFixture, DuplicateFailsWhenAMemberCannotBeCopied)
{
    GeometryGroup* group = AddGroup(20, -1);
    // A member without a copy operation of its own.
    struct Plain : GeometryGroup
    {
        using GeometryGroup::GeometryGroup;
        // Returning null makes this member the one that breaks the copying of its parent.
        Mivo::Geometry::Moveable* Duplicate(Mivo::Geometry::DuplicateContext&) override { return nullptr; }
    };
    auto* member = new Plain(&scene);
    member->SetId(21);
    member->GetParameters().groupId = 20;
    scene.groups.push_back(member);
    Mivo::Geometry::DuplicateContext context;
    context.nextGroupId = 30;
    EXPECT_EQ(group->Duplicate(context), nullptr);
    // The number 30 was used up before the member failed and is not given back, but no half-made
    // copy is left in the list.
    EXPECT_EQ(context.nextGroupId, 31);
    EXPECT_TRUE(context.groups.empty());
}

TEST_F(GeometryGroupFixture, DigestFeedsFlagsAndId)
{
    GeometryGroup* group = AddGroup(0x01020304, -1);
    Mivo::Math::MD5 fromGroup;
    group->AddToDigest(fromGroup);
    unsigned char a[16];
    fromGroup.Final(a);

    Mivo::Math::MD5 expected;
    // The first two bytes are the flags of a new group; the id follows with its lowest byte first,
    // so 0x01020304 becomes 4, 3, 2, 1.
    const unsigned char bytes[6] = {1, 0, 4, 3, 2, 1};
    expected.Update(bytes, 6);
    unsigned char b[16];
    expected.Final(b);
    EXPECT_EQ(0, std::memcmp(a, b, 16));
}

TEST_F(GeometryGroupFixture, RecordedSnapshotUndoesOnTheGroupWithoutScene)
{
    GeometryGroup loose(nullptr);
    RecordingGroupObserver observer;
    loose.AddObserver(&observer);
    Mivo::History::HistorySet set;
    // The snapshot holds the state at this moment, so it has to be taken before the name changes.
    loose.CreateHistoryCommand(&set);
    loose.GetParameters().name = L"Changed";
    // Toggle puts the empty name back and still reaches the observer, although the group has no
    // scene.
    set.Toggle();
    EXPECT_EQ(loose.GetName(), L"");
    EXPECT_EQ(observer.calls, (Calls{"Changed1", "Changed2"}));
}

} // namespace
