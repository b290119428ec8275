/*
 * Exercises mesh objects that belong to a scene: the jaw switches that show or hide them, their
 * link to the scene's named matrices, and the history steps that remove, restore or move them.
 * Each test creates its objects through Add and then drives them through the scene or through the
 * shared history manager. That manager is a singleton, so the fixture empties it before and after
 * each test; otherwise a command could outlive the scene and the objects whose pointers it was
 * given.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

namespace {

class GeometryObjectInSceneFixture : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Makes the scene an observer before handing the object over, which is why the redo test can
    // expect exactly one observer on the object. The tests never delete what they get back.
    GeometryObject* Add(int typeCode)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(typeCode);
        object->AddObserver(&scene);
        scene.AppendGeometryObject(object);
        return object;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(GeometryObjectInSceneFixture, JawSwitchesDecideVisibility)
{
    GeometryObject* upperTooth = Add(0x0B00);
    GeometryObject* lowerTooth = Add(0x11F00);
    // An attachment's code is the complement of ten times its tooth's code, here ~734720 =
    // -734721. Although negative, it must still follow the lower-jaw switch.
    GeometryObject* lowerAttachment = Add(~(0x11F00 * 10));
    GeometryObject* drillGuide = Add(0x1F500);
    GeometryObject* compared = Add(0x20101);
    scene.lowerVisible = 0;
    EXPECT_TRUE(upperTooth->IsVisible());
    EXPECT_FALSE(lowerTooth->IsVisible());
    EXPECT_FALSE(lowerAttachment->IsVisible());
    EXPECT_TRUE(drillGuide->IsVisible());
    // Outside compared-studies mode a compared mandible is a lower-jaw object.
    EXPECT_FALSE(compared->IsVisible());
    EXPECT_FALSE(lowerTooth->IsJawShown());

    scene.upperVisible = 0;
    EXPECT_FALSE(upperTooth->IsVisible());
    EXPECT_TRUE(drillGuide->IsVisible());

    // In compared-studies mode only the compared models follow the switches.
    scene.comparisonScene = 1;
    EXPECT_TRUE(upperTooth->IsVisible());
    EXPECT_FALSE(compared->IsVisible());
    scene.lowerVisible = 1;
    EXPECT_TRUE(compared->IsVisible());

    // The own flag comes first.
    compared->GetParameters().visible = false;
    EXPECT_FALSE(compared->IsVisible());
    EXPECT_TRUE(compared->IsJawShown());
}

TEST_F(GeometryObjectInSceneFixture, ObjectsRegisterWithTheScenesNamedMatrices)
{
    GeometryObject* object = Add(0x0000);
    EXPECT_EQ(object->GetNamedMatricesManager(),
              static_cast<Mivo::NamedMatrices::NamedMatricesManager*>(&scene));
    scene.CreateInitialMatrices(nullptr);
    EXPECT_TRUE(object->HasNamedMatrix(scene.GetInitialId()));
    EXPECT_TRUE(object->HasNamedMatrix(scene.GetActiveId()));
}

TEST_F(GeometryObjectInSceneFixture, AddedObjectCommandTakesTheObjectOutAndPutsItBackInOrder)
{
    GeometryObject* jaw = Add(0x0000);
    GeometryObject* tooth = Add(0x0B00);
    GeometryObject* lower = Add(0x10000);
    auto* set = new Mivo::History::HistorySet();
    set->Add(new Mivo::History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, tooth, nullptr));
    HistoryManager::Instance().AddSet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{jaw, lower}));
    // Leaving the scene also detaches the observers, so an object held by the command no longer
    // reports to the scene.
    EXPECT_TRUE(tooth->GetObservers().empty());

    HistoryManager::Instance().Redo();
    // The tooth has to return to index 1, between its old neighbours, and not to the end of the
    // list.
    EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{jaw, tooth, lower}));
    ASSERT_EQ(tooth->GetObservers().size(), 1u);

    // Undone and then forgotten: the command holds the object and frees it.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Clear();
    EXPECT_EQ(scene.GetGeometryObjects().size(), 2u);
}

TEST_F(GeometryObjectInSceneFixture, SnapshotUndoNotifiesTheSceneOnce)
{
    GeometryObject* object = Add(0x0000);
    // The move records its own history step, which the Undo below takes back; no set is added by
    // hand.
    object->Translate(Mivo::Math::Vector(0, 0, 1), true, nullptr, false);
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
    HistoryManager::Instance().Undo();
    // The counter must read 0 after the undo as well as after the move, so neither of them leaves
    // it raised.
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
    EXPECT_TRUE(object->GetMatrix() == Mivo::Math::Matrix());
}

} // namespace
