// The gum follows the bracketed teeth: weights by distance from each tooth's centre, the
// movement clamped, the lower jaw measured against itself, the switch and undo.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketitems.h"
#include "geometry/face.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include "geometry/sceneplacement.h"
#include "geometry/setupfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <vector>

using Mivo::History::HistoryManager;
using PlacementTest::Translation;
using SetupTest::Code;
using SetupTest::Geometry;
using SetupTest::GeometryObject;
using SetupTest::Index;
using SetupTest::Matrix;
using SetupTest::Point;

namespace {

// A gum whose vertices stand exactly where the test wants them (one face keeps it a mesh).
GeometryObject* AddGum(Geometry& scene, int code, const std::vector<Point>& points)
{
    auto* gum = new GeometryObject(&scene, false);
    gum->SetTypeCode(code);
    EXPECT_TRUE(gum->CreateVertices(static_cast<uint32_t>(points.size())));
    EXPECT_TRUE(gum->CreateFaces(1));
    for (size_t i = 0; i < points.size(); ++i)
        gum->GetVertices()[i].position = points[i];
    gum->GetFaces()[0].a = 0;
    gum->GetFaces()[0].b = 1;
    gum->GetFaces()[0].c = 2;
    gum->UpdateBoundBox();
    scene.AppendGeometryObject(gum);
    return gum;
}

// A tooth whose bracket puts its centre at c and its radius of influence at radius (the
// distance of tooth points 0 and 1, times the settings' multiplier of 1).
GeometryObject* AddTooth(Geometry& scene, int fdi, const Point& c, float radius)
{
    GeometryObject* tooth = PlacementTest::AddBox(scene, Code(fdi), c - Point(1, 1, 1), c + Point(1, 1, 1));
    auto* bracket = new Mivo::Brackets::Bracket(&scene, Index(fdi), 0);
    SetupTest::SetToothPoint(bracket, 0, c - Point(radius * 0.5f, 0, 0));
    SetupTest::SetToothPoint(bracket, 1, c + Point(radius * 0.5f, 0, 0));
    SetupTest::SetToothPoint(bracket, 2, c - Point(0, 1, 0));
    SetupTest::SetToothPoint(bracket, 3, c + Point(0, 1, 0));
    Mivo::Brackets::ItemsOf(scene).brackets[Index(fdi)] = bracket;
    return tooth;
}

void ExpectOffset(const GeometryObject* gum, uint32_t vertex, const Point& expected)
{
    SCOPED_TRACE("vertex " + std::to_string(vertex));
    const auto& offset = gum->GetVertices()[vertex].offset;
    PlacementTest::ExpectPointNear(Point(offset.x, offset.y, offset.z), expected, 1e-5f);
}

class SoftTissue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        multiplier = Mivo::ApplicationSettings::ApplicationSettings::Instance().softTissueMovementMultiplier;
        Mivo::ApplicationSettings::ApplicationSettings::Instance().softTissueMovementMultiplier = 1.0f;
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
        scene.parameters.simulateSoftTissueMovement = true;
    }
    void TearDown() override
    {
        Mivo::ApplicationSettings::ApplicationSettings::Instance().softTissueMovementMultiplier = multiplier;
        HistoryManager::Instance().Clear();
    }

    // Teeth 11 (centre at the origin) and 21 (centre 14 mm along x), radius 10 each, and an
    // upper gum: halfway out from 11, outside both, at 11's centre, and 7 mm from both.
    GeometryObject* UpperJaw()
    {
        tooth11 = AddTooth(scene, 11, Point(0, 0, 0), 10.0f);
        tooth21 = AddTooth(scene, 21, Point(14, 0, 0), 10.0f);
        return AddGum(scene, 0x0700, {Point(-5, 0, 0), Point(0, 20, 0), Point(0, 0, 0), Point(7, 0, 0)});
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth11 = nullptr;
    GeometryObject* tooth21 = nullptr;
    float multiplier = 0.0f;
};

// Each vertex takes weight (1 - d/r) of every tooth it lies within; the movement is the
// tooth's displacement, at most 7.5 mm long.
TEST_F(SoftTissue, GumVerticesTakeTheWeightedMovementsOfTheirTeeth)
{
    GeometryObject* gum = UpperJaw();
    const struct
    {
        Point move11, move21;
        Point expected[4];
    } cases[] = {
        // Half the move at r/2, none outside, all of it at the centre, two teeth add.
        {Point(0, 0, 2), Point(0, 1, 0), {Point(0, 0, 1), Point(0, 0, 0), Point(0, 0, 2), Point(0, 0.3f, 0.6f)}},
        // 10 mm becomes 7.5 mm along the same direction.
        {Point(0, 0, 10), Point(0, 0, 0), {Point(0, 0, 3.75f), Point(0, 0, 0), Point(0, 0, 7.5f), Point(0, 0, 2.25f)}},
        {Point(6, 0, 8), Point(0, 0, 0), {Point(2.25f, 0, 3), Point(0, 0, 0), Point(4.5f, 0, 6), Point(1.35f, 0, 1.8f)}},
        // Teeth back where they were: the offsets return to 0.
        {Point(0, 0, 0), Point(0, 0, 0), {Point(0, 0, 0), Point(0, 0, 0), Point(0, 0, 0), Point(0, 0, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.move11.x << " " << c.move11.y << " " << c.move11.z);
        tooth11->SetMatrix(Translation(c.move11.x, c.move11.y, c.move11.z));
        tooth21->SetMatrix(Translation(c.move21.x, c.move21.y, c.move21.z));
        scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
        for (uint32_t v = 0; v < 4; ++v)
            ExpectOffset(gum, v, c.expected[v]);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Nothing changes with the switch off or with the jaw's flag off; a tooth without bracket
// moves no gum; the jaw without teeth is preferred over the jaw model.
TEST_F(SoftTissue, SwitchesJawsAndGumChoice)
{
    GeometryObject* gum = UpperJaw();
    GeometryObject* model = AddGum(scene, 0x0000, {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)});
    tooth11->SetMatrix(Translation(0, 0, 2));

    scene.parameters.simulateSoftTissueMovement = false;
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, true);
    ExpectOffset(gum, 2, Point(0, 0, 0));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene.parameters.simulateSoftTissueMovement = true;
    scene.Placement().CalculateSoftTissueMovement(false, true, nullptr, true);
    ExpectOffset(gum, 2, Point(0, 0, 0));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene.Placement().CalculateSoftTissueMovement(true, false, nullptr, false);
    ExpectOffset(gum, 2, Point(0, 0, 2));
    ExpectOffset(model, 0, Point(0, 0, 0));

    // Without its bracket the tooth no longer moves the gum (the weights stay).
    SetupTest::RemoveBracket(scene, 11);
    scene.Placement().CalculateSoftTissueMovement(true, false, nullptr, false);
    ExpectOffset(gum, 2, Point(0, 0, 0));
}

// Recorded alone, the change is its own undo step; inside a caller's set it waits for the
// set. Undo brings the earlier offsets back.
TEST_F(SoftTissue, RecordsIntoTheHistoryOrTheSet)
{
    GeometryObject* gum = UpperJaw();
    tooth11->SetMatrix(Translation(0, 0, 2));
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ExpectOffset(gum, 2, Point(0, 0, 2));
    HistoryManager::Instance().Undo();
    ExpectOffset(gum, 2, Point(0, 0, 0));
    HistoryManager::Instance().Redo();
    ExpectOffset(gum, 2, Point(0, 0, 2));

    HistoryManager::Instance().Clear();
    tooth11->SetMatrix(Translation(0, 0, 4));
    auto* set = new Mivo::History::HistorySet();
    scene.Placement().CalculateSoftTissueMovement(true, true, set, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ExpectOffset(gum, 2, Point(0, 0, 4));
    HistoryManager::Instance().Undo();
    ExpectOffset(gum, 2, Point(0, 0, 2));
}

// The weights are kept until they are dropped: a gum vertex that was outside every tooth
// stays unmoved although a tooth came near, until ClearSoftTissueWeights.
TEST_F(SoftTissue, WeightsAreKeptUntilCleared)
{
    GeometryObject* gum = UpperJaw();
    tooth11->SetMatrix(Translation(0, 0, 2));
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    ExpectOffset(gum, 1, Point(0, 0, 0));

    // Tooth 11's bracket now reaches the vertex at (0, 20, 0): centre (0, 15, 0), radius 10.
    Mivo::Brackets::Bracket* bracket = Mivo::Brackets::ItemsOf(scene).brackets[Index(11)];
    SetupTest::SetToothPoint(bracket, 2, Point(0, 14, 0));
    SetupTest::SetToothPoint(bracket, 3, Point(0, 16, 0));
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    ExpectOffset(gum, 1, Point(0, 0, 0));
    scene.Placement().ClearSoftTissueWeights();
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    ExpectOffset(gum, 1, Point(0, 0, 1));
}

// A lower tooth is measured from its centre carried by the lower jaw model: moving the jaw
// and its teeth together moves no gum; a tooth moved on the moved jaw moves it by its own
// step. The centre itself is compared with the gum in the jaw model's frame.
TEST_F(SoftTissue, LowerTeethMoveAgainstTheirJaw)
{
    const struct
    {
        Point jaw, tooth; // the jaw's translation; the tooth's own step on top of it
        Point expected;
    } cases[] = {
        {Point(0, 0, 0), Point(0, 1, 0), Point(0, 1, 0)},
        {Point(0, 0, -3), Point(0, 0, 0), Point(0, 0, 0)},
        {Point(2, 0, -3), Point(0, 1, 0), Point(0, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "jaw " << c.jaw.x << " " << c.jaw.y << " " << c.jaw.z);
        TestUtil::SceneWithParts local(nullptr);
        local.initialNamedMatrix = 1000;
        local.finalNamedMatrix = 1000;
        local.parameters.simulateSoftTissueMovement = true;
        // The gum vertex sits on the tooth's centre as the jaw carries it.
        GeometryObject* jaw = AddGum(local, 0x10000, {c.jaw, c.jaw + Point(30, 0, 0), c.jaw + Point(0, 30, 0)});
        GeometryObject* tooth = AddTooth(local, 31, Point(0, 0, 0), 10.0f);
        jaw->SetMatrix(Translation(c.jaw.x, c.jaw.y, c.jaw.z));
        tooth->SetMatrix(Translation(c.jaw.x + c.tooth.x, c.jaw.y + c.tooth.y, c.jaw.z + c.tooth.z));
        local.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
        ExpectOffset(jaw, 0, c.expected);
        ExpectOffset(jaw, 1, Point(0, 0, 0));
        HistoryManager::Instance().Clear();
    }
}

// With direct transforms a tooth counts where the scene matrix and its own transform put it;
// the movements are those of the placed teeth when no placement record moves them.
TEST_F(SoftTissue, DirectTransformsTakeTheToothsOwnTransform)
{
    GeometryObject* gum = UpperJaw();
    tooth11->SetMatrix(Translation(0, 0, 2));
    scene.directTransforms = true;
    scene.Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    ExpectOffset(gum, 2, Point(0, 0, 2));
    ExpectOffset(gum, 0, Point(0, 0, 1));
}

} // namespace
