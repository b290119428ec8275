// The gaps between neighbouring set-up teeth, their labels' pick and the shown position.
#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"

#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenetoothrelations.h"
#include "setupfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Mivo::Geometry::FindInterproximalContact;
using Mivo::Geometry::FindInterproximalContacts;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::Geometry::GetInterproximalDistance;
using Mivo::Geometry::kNoInterproximalGap;
using Mivo::Geometry::NextToothWalkIndex;
using Mivo::Geometry::PickInterproximalContact;
using Mivo::History::HistoryManager;
using PlacementTest::Translation;
using SetupTest::AddBoxTooth;
using SetupTest::Code;
using SetupTest::Geometry;
using SetupTest::GeometryObject;
using SetupTest::Matrix;

namespace {

class SetupContacts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The teeth show their own matrices (the full set-up position).
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    std::vector<std::pair<int, int>> Pairs() const
    {
        std::vector<std::pair<int, int>> pairs;
        for (const auto& entry : scene.parameters.interproximalContacts.contactsByPair)
            pairs.push_back({entry.first.first >> 8 & 0xFF, entry.first.second >> 8 & 0xFF});
        return pairs;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SetupContacts, WalkOrderOfBothJaws)
{
    // Upper 28..21, 11..18 and lower 48..41, 31..38, each ending at its third molar.
    std::vector<int> upper, lower;
    for (int i = 15; i >= 0; i = NextToothWalkIndex(i))
        upper.push_back(i);
    for (int i = 31; i >= 0; i = NextToothWalkIndex(i))
        lower.push_back(i);
    EXPECT_EQ(upper, (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lower, (std::vector<int>{31, 30, 29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(NextToothWalkIndex(32), -1);
    EXPECT_EQ(NextToothWalkIndex(-1), -1);
}

TEST_F(SetupContacts, GapAcrossTheMidPlane)
{
    // 11 and 12 stand 0.3 mm apart, each 0.15 mm from the plane between them.
    GeometryObject* a = AddBoxTooth(scene, 11, 0.15f, 8.0f);
    GeometryObject* b = AddBoxTooth(scene, 12, -8.0f, -0.15f);
    auto contact = FindInterproximalContact(&scene, a, Matrix(), b, Matrix());
    EXPECT_NEAR(contact.distance, 0.3, 1e-6);
    PlacementTest::ExpectPointNear(contact.point, Mivo::Math::Point(0, 2, 4));
    // 12 reaching 0.1 mm across the plane while 11 stays 0.15 short of it: 0.05.
    contact = FindInterproximalContact(&scene, a, Matrix(), b, Translation(0.25f, 0, 0));
    EXPECT_NEAR(contact.distance, 0.05, 1e-6);
    // Overlapping teeth give a negative gap.
    contact = FindInterproximalContact(&scene, a, Matrix(), b, Translation(0.45f, 0, 0));
    EXPECT_NEAR(contact.distance, -0.15, 1e-6);

    // Stored by the walk under the pair, read back by the first tooth.
    FindInterproximalContacts(&scene);
    EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{11, 12}}));
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(11)), 0.3, 1e-6);
    EXPECT_EQ(GetInterproximalDistance(&scene, Code(12)), 0.0f);
    // The walk measures where the teeth stand now.
    b->SetMatrix(Translation(0.25f, 0, 0));
    FindInterproximalContacts(&scene);
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(11)), 0.05, 1e-6);

    // A tooth without bracket has no gap and no record.
    SetupTest::RemoveBracket(scene, 12);
    EXPECT_EQ(FindInterproximalContact(&scene, a, Matrix(), b, Matrix()).distance, kNoInterproximalGap);
    FindInterproximalContacts(&scene);
    EXPECT_TRUE(scene.parameters.interproximalContacts.contacts.empty());
    EXPECT_TRUE(Pairs().empty());
}

TEST_F(SetupContacts, WalkSkipsAbsentTeethAndEndsAtTheThirdMolars)
{
    // Upper teeth from the patient's left to right along -x; 21 and 13..16 are missing.
    AddBoxTooth(scene, 22, 20.0f, 28.0f);
    AddBoxTooth(scene, 11, 0.0f, 8.0f);
    AddBoxTooth(scene, 12, -8.0f, -0.5f);
    AddBoxTooth(scene, 17, -40.0f, -32.0f);
    AddBoxTooth(scene, 18, -50.0f, -41.0f);
    // Lower 41 then 31 along +x (the lower bracket's sides run the other way).
    AddBoxTooth(scene, 41, -8.0f, -0.15f);
    AddBoxTooth(scene, 31, 0.15f, 8.0f);
    // The jaw models stand in for missing teeth in the lookup and are never paired.
    PlacementTest::AddBox(scene, 0x0000, Mivo::Math::Point(-60, -5, -5), Mivo::Math::Point(60, 5, 0));
    PlacementTest::AddBox(scene, 0x10000, Mivo::Math::Point(-60, -5, -20), Mivo::Math::Point(60, 5, -15));
    FindInterproximalContacts(&scene);
    EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{11, 12}, {12, 17}, {17, 18}, {22, 11}, {41, 31}}));
    // Contacts are stored in walk order.
    const auto& cache = scene.parameters.interproximalContacts;
    ASSERT_EQ(cache.contacts.size(), 5u);
    EXPECT_EQ(cache.contactsByPair.at({Code(22), Code(11)}), 0);
    EXPECT_EQ(cache.contactsByPair.at({Code(17), Code(18)}), 3);
    EXPECT_EQ(cache.contactsByPair.at({Code(41), Code(31)}), 4);
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(22)), 12.0, 1e-5);
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(11)), 0.5, 1e-5);
    EXPECT_NEAR(GetInterproximalDistance(&scene, Code(41)), 0.3, 1e-5);
    // The tooth query of the labels reads the same cache.
    EXPECT_NEAR(scene.ToothRelations().GetToothArchValue(Code(11), 1, 0), 0.5f, 1e-5);
    EXPECT_EQ(GetInterproximalDistance(&scene, Code(18)), 0.0f);
}

TEST_F(SetupContacts, PickingAGapLabel)
{
    AddBoxTooth(scene, 11, 0.15f, 8.0f);
    GeometryObject* b = AddBoxTooth(scene, 12, -8.0f, -0.15f);
    const int none = GeometryObjectTypes::GetNoType();
    EXPECT_EQ(PickInterproximalContact(&scene, 0.0f, 2.0f, Matrix()), none);
    FindInterproximalContacts(&scene);
    // The label sits at (0, 2, 4); the view's depth does not count.
    const struct
    {
        float x, y;
        int expected;
    } cases[] = {{0.0f, 2.0f, Code(11)},   {0.019f, 2.0f, Code(11)}, {0.02f, 2.0f, none},
                 {0.0f, 1.981f, Code(11)}, {0.0f, 2.0205f, none},    {-0.015f, 2.014f, none}};
    for (const auto& c : cases)
        EXPECT_EQ(PickInterproximalContact(&scene, c.x, c.y, Matrix()), c.expected) << c.x << " " << c.y;
    // The view matrix places the label.
    EXPECT_EQ(PickInterproximalContact(&scene, 5.0f, 2.0f, Translation(5, 0, 0)), Code(11));
    // Both teeth must be visible.
    b->GetParameters().visible = false;
    EXPECT_EQ(PickInterproximalContact(&scene, 0.0f, 2.0f, Matrix()), none);
}

TEST_F(SetupContacts, SettingTheShownPositionClearsTheGaps)
{
    AddBoxTooth(scene, 11, 0.15f, 8.0f);
    AddBoxTooth(scene, 12, -8.0f, -0.15f);
    for (const bool undoable : {false, true}) {
        SCOPED_TRACE(undoable);
        HistoryManager::Instance().Clear();
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        scene.parameters.colourMapOn = true;
        scene.parameters.colourMapMode = 2;
        scene.parameters.autoUpdateOcclusion = true;
        FindInterproximalContacts(&scene);
        ASSERT_FALSE(scene.parameters.interproximalContacts.contacts.empty());

        scene.NamedMatrixSets().SetInitialNamedMatrix(400, undoable);
        EXPECT_EQ(scene.GetInitialNamedMatrix(), 400);
        EXPECT_EQ(scene.GetFinalNamedMatrix(), 400);
        EXPECT_TRUE(scene.parameters.interproximalContacts.contacts.empty());
        EXPECT_TRUE(scene.parameters.interproximalContacts.contactsByPair.empty());
        EXPECT_FALSE(scene.parameters.autoUpdateOcclusion);
        // Only an undoable change switches the colour map off, and only it can be undone.
        EXPECT_EQ(scene.parameters.colourMapOn, !undoable);
        EXPECT_EQ(scene.parameters.colourMapMode, undoable ? 0 : 2);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undoable ? 1 : 0);
        if (!undoable)
            continue;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetInitialNamedMatrix(), 1000);
        EXPECT_EQ(scene.GetFinalNamedMatrix(), 1000);
        EXPECT_TRUE(scene.parameters.colourMapOn);
        EXPECT_EQ(scene.parameters.colourMapMode, 2);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetInitialNamedMatrix(), 400);
        scene.parameters.colourMapOn = false;
    }

    // The end position alone.
    FindInterproximalContacts(&scene);
    scene.NamedMatrixSets().SetFinalNamedMatrix(700, true);
    EXPECT_EQ(scene.GetInitialNamedMatrix(), 400);
    EXPECT_EQ(scene.GetFinalNamedMatrix(), 700);
    EXPECT_TRUE(scene.parameters.interproximalContacts.contacts.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetFinalNamedMatrix(), 400);
}

TEST_F(SetupContacts, CurrentNamedSetAndDirtyValue)
{
    GeometryObject* tooth = PlacementTest::AddBox(scene, Code(14));
    scene.CreateInitialMatrices(nullptr);
    const uint32_t initial = scene.GetInitialId();
    const uint32_t manual = scene.GetActiveId();
    tooth->SetNamedMatrix(initial, Translation(0, 0, 3), nullptr);

    // The same index stores only the dirty value.
    scene.NamedMatrixSets().SetCurrentNamedMatrix(static_cast<int>(manual), true, 5, nullptr);
    EXPECT_EQ(scene.parameters.placementDirty, 5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene.NamedMatrixSets().SetCurrentNamedMatrix(static_cast<int>(initial), true, 1, nullptr);
    EXPECT_EQ(scene.GetActiveId(), initial);
    EXPECT_EQ(scene.parameters.placementDirty, 1);
    PlacementTest::ExpectMatrixNear(tooth->GetMatrix(), Translation(0, 0, 3));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetActiveId(), manual);
    EXPECT_EQ(scene.parameters.placementDirty, 5);
    PlacementTest::ExpectMatrixNear(tooth->GetMatrix(), Matrix());

    // Not undoable: changed, nothing recorded.
    scene.NamedMatrixSets().SetCurrentNamedMatrix(static_cast<int>(initial), false, 0, nullptr);
    EXPECT_EQ(scene.GetActiveId(), initial);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
