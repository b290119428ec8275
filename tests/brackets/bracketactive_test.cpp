// The scene's operations on its active bracket, and the Roth prescription table.
#include <gtest/gtest.h>

#include <memory>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "brackets/toothprescriptionroth.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// A scene with the front tooth box as tooth 1 (FDI 12) and its glued bracket.
class ActiveBracket : public BracketFixtures::WithFakeCatalogue
{
protected:
    // The order matters: the fake catalogue and its contact points must be in place, the tooth
    // must have its mesh and normals, and the bracket must know its scene before it is glued.
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        // The history is one object for the whole process, so entries left by other tests would
        // spoil the undo counts.
        HistoryManager::Instance().Clear();
        Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        const std::unique_ptr<GeometryObject> box = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        // The type holds the tooth number above the low byte: 12 << 8 = 3072. The scene resolves
        // it to tooth index 1, which is checked below.
        tooth = scene.AddGeometryObject(12 << 8, L"12");
        ASSERT_NE(tooth, nullptr);
        // The scene creates its own object, so the box is copied into it vertex by vertex and face
        // by face. The box itself goes away at the end of SetUp.
        tooth->CreateVertices(box->GetVertexCount());
        for (uint32_t i = 0; i < box->GetVertexCount(); ++i)
            tooth->GetVertices()[i] = box->GetVertices()[i];
        tooth->CreateFaces(box->GetFaceCount());
        for (uint32_t i = 0; i < box->GetFaceCount(); ++i)
            tooth->GetFaces()[i] = box->GetFaces()[i];
        tooth->CalculateNormals();
        ASSERT_EQ(scene.GetToothObject(1), tooth);
        // The bracket is entered in the scene part's map under its tooth index, where the
        // forwarders look it up. The fixture keeps a plain pointer and does not delete it.
        bracket = new Bracket(BracketFixtures::MakeFrontToothBracket());
        bracket->SetGeometry(&scene);
        Mivo::Brackets::PartOf(scene).brackets[1] = bracket;
        bracket->GlueBracket(tooth, false);
        ASSERT_TRUE(bracket->IsGlued());
        // Mode 1 is the brackets mode, the one in which the rotation keys take effect.
        scene.SetMode(1);
    }
    void TearDown() override
    {
        // Runs while the scene still exists, because the fixture's members are destroyed after
        // TearDown. No history entry then outlives the bracket it may refer to.
        HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    Bracket* bracket = nullptr;
};

TEST_F(ActiveBracket, ForwardersNeedAnActiveBracket)
{
    // 99999 is the value for no active bracket, and a new scene starts with it.
    ASSERT_EQ(scene.parameters.activeBracketTooth, 99999);
    const Mivo::Brackets::BracketSettings before = bracket->GetSettings();
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketAngulation(10.0f, true));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketDistanceToPrevious(2.0f, true));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketLibrary(3));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketHeight(0.7f, true));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketParam3(4.0f, true));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketOffset(0.5f, false));
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).SetActiveBracketNr(2));
    // A refused call must leave no undo step behind.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_FLOAT_EQ(bracket->GetSettings().GetAngulation(), before.GetAngulation());
    // The lookup must not create an entry for the missing tooth, as indexing the map would.
    EXPECT_EQ(Mivo::Brackets::PartOf(scene).GetBracketCount(), 1); // nothing added to the map
}

TEST_F(ActiveBracket, ForwardersReachTheBracketWithItsTooth)
{
    scene.parameters.activeBracketTooth = 1;
    // The last argument decides about the undo step. The height ends up as the section position,
    // Param3 as the edge distance and the distance to the previous bracket as the wire value.
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).SetActiveBracketHeight(0.7f, true));
    EXPECT_FLOAT_EQ(bracket->GetSettings().GetSectionPosition(), 0.7f);
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).SetActiveBracketParam3(2.5f, false));
    EXPECT_FLOAT_EQ(bracket->GetSettings().GetEdgeDistance(), 2.5f);
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).SetActiveBracketAngulation(8.0f, true));
    EXPECT_FLOAT_EQ(bracket->GetSettings().GetAngulation(), 8.0f);
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).SetActiveBracketDistanceToPrevious(1.5f, true));
    EXPECT_FLOAT_EQ(bracket->GetSettings().GetWireValue(), 1.5f);
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).SetActiveBracketNr(2));
    EXPECT_EQ(bracket->GetBracketNr(), 2);
    EXPECT_TRUE(bracket->IsGlued());
    // Height, angulation, distance and number make four. Param3 was called with false and adds
    // none, while the change of number is recorded without a flag.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
    HistoryManager::Instance().Undo();
    // The number was the last recorded change, so a single undo brings back 1.
    EXPECT_EQ(bracket->GetBracketNr(), 1);
}

TEST_F(ActiveBracket, KeysTurnTheBracketByOneDegreeInTheBracketsMode)
{
    scene.parameters.activeBracketTooth = 1;
    const struct
    {
        const char* what;
        int mode;
        bool refined;
        bool onWires;
        // Expected change in degrees for the forward key; the next field is the one for the back
        // key. On the wires both signs are reversed.
        float key;
        float back;
    } cases[] = {
        {"off the wires", 1, false, false, 1.0f, -1.0f},
        {"on the wires", 1, false, true, -1.0f, 1.0f},
        {"outside the brackets mode", 3, false, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        scene.SetMode(c.mode);
        scene.parameters.wirePlacementFlag = c.onWires;
        // Both keys start from 5, so the first case expects 6 and then 4, and the second 4 and
        // then 6.
        bracket->GetSettings().SetAngulation(5.0f);
        Mivo::Brackets::PartOf(scene).RotateActiveBracketByKey();
        EXPECT_FLOAT_EQ(bracket->GetSettings().GetAngulation(), 5.0f + c.key);
        bracket->GetSettings().SetAngulation(5.0f);
        Mivo::Brackets::PartOf(scene).RotateActiveBracketByKeyBack();
        EXPECT_FLOAT_EQ(bracket->GetSettings().GetAngulation(), 5.0f + c.back);
        // In the brackets mode each key press is an undo step of its own; in another mode nothing
        // is changed or recorded.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.mode == 1 ? 2 : 0);
    }
    scene.parameters.wirePlacementFlag = false;

    // A refined bracket turns about its sagittal axis, unrecorded.
    HistoryManager::Instance().Clear();
    scene.SetMode(1);
    // The helper must give a nonzero result, otherwise the checks below would not be looking at a
    // refined bracket.
    ASSERT_NE(BracketFixtures::MakeRefinedOffTheTooth(*bracket, tooth), 0.0f);
    Mivo::Brackets::PartOf(scene).RotateActiveBracketByKey();
    EXPECT_FLOAT_EQ(bracket->GetValueAroundSagittal(), 1.0f);
    Mivo::Brackets::PartOf(scene).RotateActiveBracketByKeyBack();
    // Two steps back from +1 pass through 0 and end at -1.
    Mivo::Brackets::PartOf(scene).RotateActiveBracketByKeyBack();
    EXPECT_FLOAT_EQ(bracket->GetValueAroundSagittal(), -1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Checks the whole table by key. Upper teeth use their plain two-digit number, lower teeth add
// 256, so tooth 31 has key 287. Angulation changes its sign between the two sides (12 gives -9, 22
// gives 9), while torque and vertical offset are the same on both.
TEST(RothPrescription, ValuesOfEveryTooth)
{
    const Mivo::Brackets::ToothPrescriptionRoth roth;
    const struct
    {
        // A key outside the table gets angulation 0, torque 0 and offset 2. This includes a lower
        // number without the 256, such as 33, an upper number with it, and 305 = 256 + 49, just
        // past the last tooth.
        int key;
        float angulation, torque, vertical;
    } cases[] = {
        {11, -5, 33, 2},
        {12, -9, 26, 2},
        {13, -10, 20, 2},
        {14, 0, 4, 2},
        {15, 0, 3, 2},
        {16, 0, -2, 2},
        {17, 0, -1, 2},
        {18, 0, 0, 2},
        {21, 5, 33, 2},
        {22, 9, 26, 2},
        {23, 10, 20, 2},
        {24, 0, 4, 2},
        {25, 0, 3, 2},
        {26, 0, -2, 2},
        {27, 0, -1, 2},
        {28, 0, 0, 2},
        {256 + 31, 0, 17, 1},
        {256 + 32, 0, 15, 1},
        {256 + 33, 7, 11, 2},
        {256 + 34, 0, 0, 2},
        {256 + 35, 0, -16, 2},
        {256 + 36, 0, -25, 2},
        {256 + 37, 0, -25, 2},
        {256 + 38, 0, 0, 2},
        {256 + 41, 0, 17, 1},
        {256 + 42, 0, 15, 1},
        {256 + 43, -7, 11, 2},
        {256 + 44, 0, 0, 2},
        {256 + 45, 0, -16, 2},
        {256 + 46, 0, -25, 2},
        {256 + 47, 0, -25, 2},
        {256 + 48, 0, 0, 2},
        // keys that are no tooth
        {33, 0, 0, 2},
        {0, 0, 0, 2},
        {19, 0, 0, 2},
        {29, 0, 0, 2},
        {39, 0, 0, 2},
        {49, 0, 0, 2},
        {305, 0, 0, 2},
        {256 + 11, 0, 0, 2},
        {-1, 0, 0, 2},
        {512 + 31, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(roth.GetAngulation(c.key), c.angulation);
        EXPECT_FLOAT_EQ(roth.GetTorque(c.key), c.torque);
        EXPECT_FLOAT_EQ(roth.GetVerticalOffset(c.key), c.vertical);
    }
}

} // namespace
