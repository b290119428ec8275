/*
 * Checks how a scene resolves its group tree, which is stored as parent ids rather than pointers.
 * The fixture's two helpers fill the scene with groups and objects, and the tests then query it
 * for new ids, roots, direct members, visible items and the selection. A parent id of -1 means top
 * level.
 */
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Item3D;

namespace {

// A scene with groups and objects that name their parent group by id.
class GroupScene : public ::testing::Test
{
protected:
    // The parent is only a number and is not looked up here, so a test may name a group that is
    // added later or never.
    GeometryGroup* AddGroup(int id, int parent = -1)
    {
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        group->AccessParameters().groupId = parent;
        scene.groups.push_back(group);
        return group;
    }
    GeometryObject* AddObject(int code, int parent = -1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->AccessParameters().groupId = parent;
        scene.AppendGeometryObject(object);
        return object;
    }
    // GoogleTest builds a new fixture for each test, so ids from one test cannot affect the next.
    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(GroupScene, NewGroupIdIsOneAboveTheHighestUnsigned)
{
    EXPECT_EQ(scene.GetNewGeometryGroupId(), 0);
    AddGroup(0);
    AddGroup(3);
    EXPECT_EQ(scene.GetNewGeometryGroupId(), 4);
    AddGroup(Item3D::GetTemporaryGroupId());
    // Read as unsigned, a negative id ranks above 3, so the result follows the temporary id: -6 +
    // 1 = -5.
    EXPECT_EQ(scene.GetNewGeometryGroupId(), -5);
}

TEST_F(GroupScene, RootGroupWalkAndMembers)
{
    GeometryGroup* top = AddGroup(1);
    GeometryGroup* inner = AddGroup(2, 1);
    GeometryObject* member = AddObject(0x0B00, 2);
    GeometryObject* loose = AddObject(0x0C00);
    GeometryObject* orphan = AddObject(0x0D00, 9); // names no group of the scene

    EXPECT_EQ(scene.FindGeometryGroup(2), inner);
    EXPECT_EQ(scene.FindGeometryGroup(7), nullptr);
    EXPECT_EQ(scene.GetRootGeometryGroup(member), top);
    EXPECT_EQ(scene.GetRootGroupId(member), 1);
    EXPECT_EQ(scene.GetRootGeometryGroup(loose), loose);
    EXPECT_EQ(scene.GetRootGroupId(loose), -1);
    // A dangling parent id gives no root item, yet the id query still returns the 9 that the walk
    // stopped at.
    EXPECT_EQ(scene.GetRootGeometryGroup(orphan), nullptr);
    EXPECT_EQ(scene.GetRootGroupId(orphan), 9);

    EXPECT_EQ(scene.GetGeometryObjectsOfGroup(2), (std::vector<GeometryObject*>{member}));
    // Only direct children count: member sits in group 2, so group 1 yields just inner.
    const std::vector<Item3D*> items = scene.GetItemsOfGroup(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], inner);
    const std::vector<Item3D*> topLevel = scene.GetItemsOfGroup(-1);
    // The orphan is left out, because its parent id is 9 and not -1.
    ASSERT_EQ(topLevel.size(), 2u); // objects first, then groups
    EXPECT_EQ(topLevel[0], loose);
    EXPECT_EQ(topLevel[1], top);
}

TEST_F(GroupScene, GroupIdCycleEndsTheWalk)
{
    GeometryGroup* a = AddGroup(1, 2);
    AddGroup(2, 1);
    GeometryObject* member = AddObject(0x0B00, 1);
    // Parents run 1 -> 2 -> 1 and never reach -1, so the walk must give up with null instead of
    // looping forever.
    EXPECT_EQ(scene.GetRootGeometryGroup(a), nullptr);
    EXPECT_EQ(scene.GetRootGeometryGroup(member), nullptr);
}

TEST_F(GroupScene, SelectedGroupAndVisibleItemCount)
{
    GeometryGroup* top = AddGroup(1);
    AddGroup(Item3D::GetTemporaryGroupId());
    AddObject(0x0B00, 1);
    AddObject(0x0C00);
    AddObject(0x0D00, Item3D::GetTemporaryGroupId());
    // The loose object, the one in the temporary group and the top group; never the
    // temporary group itself.
    EXPECT_EQ(scene.GetVisibleItemCount(), 3);

    scene.GetParameters().selectionIsObject = false;
    scene.GetParameters().selectedGroupId = 1;
    EXPECT_EQ(scene.GetSelectedGeometryGroup(), top);
    EXPECT_EQ(scene.GetSelectedItem(), top);
    EXPECT_EQ(scene.GetSelectedGeometryObject(), nullptr);
}

} // namespace
