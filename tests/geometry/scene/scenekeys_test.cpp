// The keys the view hands to the scene: Tab through brackets, tooth measurements and
// contour teeth by work mode, and the arrow keys on the active bracket.
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "measurements/analyse.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::ScenePicking;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Tooth indices of FDI 17, 11, 21, 37 and 12.
constexpr int k17 = 6;
constexpr int k11 = 0;
constexpr int k21 = 8;
// The index is eight per quadrant plus the place in it, counted from zero: the third quadrant
// starts at 16 and the seventh tooth adds 6, so 37 is 22.
constexpr int k37 = 22;
constexpr int k12 = 1;

// One history object serves the whole test program and the tests compare absolute undo counts, so
// it is emptied on both sides of each test. GoogleTest runs TearDown before it destroys the
// fixture's members, so the scene still exists while its records are dropped.
class SceneKeys : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A bracket record on the tooth; complete when all four tooth points are set.
    Bracket* AddBracket(int tooth, bool complete)
    {
        auto* bracket = new Bracket(&scene, tooth, 0);
        for (int slot = 0; slot < (complete ? 4 : 2); ++slot) {
            GeometryObjectPoint p;
            p.point = Point(float(slot), 0.0f, 0.0f);
            bracket->GetSettings().RestoreToothPoint(unsigned(slot), p, true);
        }
        // The pointer goes straight into the scene's map. Nothing here rebuilds a tab order that
        // already exists; that is left to the caller.
        Mivo::Brackets::PartOf(scene).brackets[tooth] = bracket;
        return bracket;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SceneKeys, TabWalksTheCompleteBracketsAroundTheArch)
{
    // Added neither in arch order nor by ascending index (0, 6, 8, 22), so the expected 17, 11,
    // 21, 37 cannot come from insertion order or from sorting the indices.
    for (int tooth : {k37, k21, k11, k17})
        AddBracket(tooth, true);
    AddBracket(k12, false); // incomplete: never in the order
    scene.SetMode(1);

    // Without an active bracket in the order Tab does nothing.
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.activeBracketTooth, 99999);
    // The order is in place after this first Tab although the active tooth did not move: 99999,
    // which means none, has no position in it to step from.
    EXPECT_EQ(scene.keyState.bracketTabOrder, (std::vector<int32_t>{k17, k11, k21, k37}));

    scene.parameters.activeBracketTooth = k17;
    std::vector<int> walked;
    // Four presses over four brackets close the circle, so the last step goes from 37 at the end
    // of the order back to 17 at its start.
    for (int i = 0; i < 4; ++i) {
        scene.Picking().OnKeyTab();
        walked.push_back(scene.parameters.activeBracketTooth);
    }
    EXPECT_EQ(walked, (std::vector<int>{k11, k21, k37, k17}));

    // The order is kept: a bracket completed later joins only when the order is rebuilt.
    AddBracket(16 + 7, true); // 38, before 37 in the arch
    scene.parameters.activeBracketTooth = k21;
    // The stored order still reads 17, 11, 21, 37, so the step from 21 goes to 37. After
    // FillBracketTabOrder the new tooth, index 23, stands between them and the same step ends
    // there.
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.activeBracketTooth, k37);
    Mivo::Brackets::PartOf(scene).FillBracketTabOrder();
    scene.parameters.activeBracketTooth = k21;
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.activeBracketTooth, 16 + 7);
}

// An analysis that takes only the measurement ids it is given.
class ChoosyAnalyse : public Mivo::Measurements::Analyse
{
public:
    explicit ChoosyAnalyse(Geometry* scene) : Analyse(scene) {}
    std::wstring GetName() const override { return L"choosy"; }
    // Each question is counted, accepted or not, which lets the test see how far the search for
    // the next id went. The method is const, hence the mutable counter.
    bool UsesToothMeasurement(int id) const override
    {
        ++asked;
        return ids.count(id) != 0;
    }
    int GetFirstToothMeasurement() const override { return 0; }

    std::set<int> ids;
    mutable int asked = 0;
};

TEST_F(SceneKeys, ToothMeasurementOrderHoldsEveryIdOnce)
{
    // The second fill must replace the first. Appending to it would leave 218 entries and fail the
    // size check.
    scene.FillToothMeasurementTabOrder();
    scene.FillToothMeasurementTabOrder();
    const std::vector<int32_t>& order = scene.keyState.toothMeasurementTabOrder;
    ASSERT_EQ(order.size(), 109u);
    EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 109u);
    EXPECT_EQ(order.front(), 75);
    EXPECT_EQ(std::vector<int32_t>(order.begin() + 1, order.begin() + 4), (std::vector<int32_t>{7, 6, 5}));
    EXPECT_EQ(order.back(), 74);
}

TEST_F(SceneKeys, TabInTheMeasurementModeSkipsWhatTheAnalysisDoesNotTake)
{
    ChoosyAnalyse analysis(&scene);
    scene.parameters.currentAnalysis = &analysis;
    scene.SetMode(2);
    scene.parameters.currentToothMeasurement = 7;
    // From 7 the order runs on to 6 and 5. With 5 and 16 accepted, 6 is skipped and 5 taken; with
    // only 7 accepted the search goes the whole way round and ends where it began, which still
    // counts as one undo step.
    const struct
    {
        const char* what;
        std::set<int> accepted;
        int expected;
        int undoSteps;
    } cases[] = {
        {"the next accepted one", {5, 16}, 5, 1},
        {"on round the order", {16}, 16, 1},
        {"back to itself", {7}, 7, 1},
        {"none accepted: stays", {}, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        scene.parameters.currentToothMeasurement = 7;
        analysis.ids = c.accepted;
        // Reset for each row, so the count checked after the loop belongs to the last one, where
        // nothing is accepted: 2 * 109 + 1 = 219 questions before the search gives up.
        analysis.asked = 0;
        scene.Picking().OnKeyTab();
        EXPECT_EQ(scene.parameters.currentToothMeasurement, c.expected);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.undoSteps);
    }
    // Giving up takes 2n + 1 questions.
    EXPECT_EQ(analysis.asked, 2 * 109 + 1);

    // A current id outside the order, or no analysis: nothing.
    analysis.ids = {5};
    // Id 5 is accepted now, so only the missing position of 500 can stop the move.
    scene.parameters.currentToothMeasurement = 500;
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.currentToothMeasurement, 500);
    scene.parameters.currentToothMeasurement = 7;
    scene.parameters.currentAnalysis = nullptr;
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.currentToothMeasurement, 7);
}

TEST_F(SceneKeys, TabInTheContourModeFollowsTheSegmentationStage)
{
    scene.SetMode(3);
    scene.contourTeethOrder = {7, 6, 5};
    // In stages 0 and 2 the active and the contour tooth move together. In stages 3 and 4 the
    // active tooth advances and the contour tooth takes the one just left: active 6 with contour 7
    // becomes 5 with 6. Stages 1 and 5 ignore the key, and so does editing a tooth that is not
    // among 7, 6, 5.
    const struct
    {
        const char* what;
        int stage;
        int active;
        int contourTooth;
        int expectedActive;
        int expectedContourTooth;
        int undoSteps;
    } cases[] = {
        {"picking: the next contour tooth", 2, 7, 7, 6, 6, 1},
        {"picking from no contour tooth: the first", 0, 99999, 99999, 7, 7, 1},
        {"picking: round the end", 2, 5, 5, 7, 7, 1},
        {"editing: the previous tooth stays the contour tooth", 3, 6, 7, 5, 6, 1},
        {"cut teeth: round the end", 4, 5, 6, 7, 5, 1},
        {"editing a tooth outside the order", 3, 12, 7, 12, 7, 0},
        {"analysed model only: nothing", 1, 6, 7, 6, 7, 0},
        {"closed teeth: nothing", 5, 6, 7, 6, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        scene.parameters.segmentationStage = c.stage;
        scene.parameters.activeTooth = c.active;
        scene.focusedTooth = c.contourTooth;
        scene.Picking().OnKeyTab();
        EXPECT_EQ(scene.parameters.activeTooth, c.expectedActive);
        EXPECT_EQ(scene.focusedTooth, c.expectedContourTooth);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.undoSteps);
    }

    // One undo puts the active tooth back.
    HistoryManager::Instance().Clear();
    scene.parameters.segmentationStage = 3;
    scene.parameters.activeTooth = 7;
    scene.Picking().OnKeyTab();
    ASSERT_EQ(scene.parameters.activeTooth, 6);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.parameters.activeTooth, 7);
}

TEST_F(SceneKeys, TabOutsideTheThreeModesDoesNothing)
{
    AddBracket(k11, true);
    AddBracket(k21, true);
    scene.parameters.activeBracketTooth = k11;
    scene.SetMode(0);
    scene.Picking().OnKeyTab();
    EXPECT_EQ(scene.parameters.activeBracketTooth, k11);
    // In mode 0 Tab does not even build the bracket order, although two complete brackets are
    // there to fill it.
    EXPECT_TRUE(scene.keyState.bracketTabOrder.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneKeys, PictureOrderSwapsOnlyEntriesThatExist)
{
    scene.keyState.pictureOrder = {4, 7, 9};
    const struct
    {
        int first;
        int second;
        std::vector<int32_t> expected;
    } cases[] = {
        {0, 2, {9, 7, 4}}, {1, 1, {9, 7, 4}}, {2, 0, {4, 7, 9}}, {0, 3, {4, 7, 9}}, {-1, 1, {4, 7, 9}},
    };
    // The rows run on one list without a reset, so each expectation builds on the row before: 0
    // and 2 swapped give 9, 7, 4, and 2 and 0 swap them back. Index 3 is one past the end and -1
    // lies before the start, so those rows leave the list alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " <-> " << c.second);
        scene.SwapPictureOrder(c.first, c.second);
        EXPECT_EQ(scene.keyState.pictureOrder, c.expected);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    scene.keyState.pictureOrder.clear();
    scene.SwapPictureOrder(0, 0);
    EXPECT_TRUE(scene.keyState.pictureOrder.empty());
}

// The arrow keys on a glued front-tooth bracket (the bracket tests' fixture).
class ArrowKeys : public BracketFixtures::WithFakeCatalogue
{
protected:
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        HistoryManager::Instance().Clear();
        BracketFixtures::Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        const std::unique_ptr<GeometryObject> box =
            BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        tooth = scene.AddGeometryObject(12 << 8, L"12");
        ASSERT_NE(tooth, nullptr);
        // The box is built outside the scene, so its mesh is copied into the new object. Both
        // arrays are made at the box's counts before their elements are written, and the normals
        // come last because they depend on the copied vertices and faces.
        tooth->CreateVertices(box->GetVertexCount());
        for (uint32_t i = 0; i < box->GetVertexCount(); ++i)
            tooth->GetVertices()[i] = box->GetVertices()[i];
        tooth->CreateFaces(box->GetFaceCount());
        for (uint32_t i = 0; i < box->GetFaceCount(); ++i)
            tooth->GetFaces()[i] = box->GetFaces()[i];
        tooth->CalculateNormals();
        bracket = new Bracket(BracketFixtures::MakeFrontToothBracket());
        bracket->SetGeometry(&scene);
        Mivo::Brackets::PartOf(scene).brackets[k12] = bracket;
        // Gluing comes after the tooth's mesh is finished and the bracket has been given its
        // scene.
        bracket->GlueBracket(tooth, false);
        ASSERT_TRUE(bracket->IsGlued());
        scene.parameters.activeBracketTooth = k12;
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    Bracket* bracket = nullptr;
};

TEST_F(ArrowKeys, KeysTurnARefinedBracketByOneDegree)
{
    scene.SetMode(1);
    ASSERT_NE(BracketFixtures::MakeRefinedOffTheTooth(*bracket, tooth), 0.0f);
    const struct
    {
        const char* what;
        void (ScenePicking::*key)();
        float axial;
        float sagittal;
    } cases[] = {
        {"Up", &ScenePicking::TurnBracketUp, 1.0f, 0.0f},
        {"Down", &ScenePicking::TurnBracketDown, -1.0f, 0.0f},
        {"Right", &ScenePicking::OnKeyRight, 0.0f, 1.0f},
        {"Left", &ScenePicking::OnKeyLeft, 0.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both angles go back to zero for each key. Otherwise the turns would add up, and Down
        // after Up would read 0 instead of -1.
        bracket->GetSettings().SetValueAroundAxial(0.0f);
        bracket->GetSettings().SetValueAroundSagittal(0.0f);
        (scene.Picking().*c.key)();
        EXPECT_FLOAT_EQ(bracket->GetValueAroundAxial(), c.axial);
        EXPECT_FLOAT_EQ(bracket->GetValueAroundSagittal(), c.sagittal);
    }
    // Unrecorded, as the bracket's own turns are.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(ArrowKeys, UpAndDownLeaveOtherBracketsAndModesAlone)
{
    const struct
    {
        const char* what;
        int mode;
        bool refined;
        int activeTooth;
    } cases[] = {
        {"unrefined bracket", 1, false, k12},
        {"another work mode", 2, true, k12},
        {"no bracket on the active tooth", 1, true, k11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.SetMode(c.mode);
        bracket->GetSettings().SetRefined(c.refined);
        bracket->GetSettings().SetValueAroundAxial(3.0f);
        scene.parameters.activeBracketTooth = c.activeTooth;
        scene.Picking().TurnBracketUp();
        // Two turns up and one down would net one degree, 3 to 4, so turns that do happen cannot
        // cancel out and pass unseen.
        scene.Picking().TurnBracketUp();
        scene.Picking().TurnBracketDown();
        EXPECT_FLOAT_EQ(bracket->GetValueAroundAxial(), 3.0f);
        EXPECT_EQ(Mivo::Brackets::PartOf(scene).GetBracketCount(), 1); // nothing added to the map
    }
}

} // namespace
