// Aligner steps of a scene: the movement measure, the step lists of one tooth, the steps of
// both jaws from the initial to the final position and along a chain of positions, which
// jaws move in a step, and the jump to the next required step.
#include "arches/alignersdata.h"
#include "arches/alignersteps.h"
#include "arches/archscenepart.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"

#include "geometry/scenenamedmatrixsets.h"
#include "placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Brackets::Bracket;
namespace Arches = Mivo::Arches;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

Matrix Turn(double degrees)
{
    Matrix m;
    const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    m.m[0] = float(c);
    m.m[1] = float(s);
    m.m[4] = float(-s);
    m.m[5] = float(c);
    return m;
}

float Offset(const Matrix& a, const Matrix& b)
{
    const Point p(0, 0, 0);
    const Point pa = p.Transform(a), pb = p.Transform(b);
    return std::sqrt((pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y) +
                     (pa.z - pb.z) * (pa.z - pb.z));
}

class GeometryAligners : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    GeometryObject* AddTooth(int index, bool bracket = true, bool midPoints = true)
    {
        GeometryObject* tooth = PlacementTest::AddBox(scene, Geometry::GetToothTypeCode(index));
        if (!bracket)
            return tooth;
        auto* b = new Bracket(&scene, index, 0);
        const Point plane[4] = {Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 1), Point(0, -1, 0)};
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = plane[i];
            b->GetSettings().SetPlanePoint(p, i);
        }
        if (midPoints) {
            b->GetSettings().SetMidPoint(0, Point(0, 0, 1));
            b->GetSettings().SetMidPoint(1, Point(0, 0, 5));
            b->GetSettings().SetMidPointsBuilt(true);
        }
        Mivo::Brackets::ItemsOf(scene).brackets[index] = b;
        return tooth;
    }

    // The teeth stand at their initial position; the final position is shown.
    void FixInitialPositions()
    {
        scene.CreateInitialMatrices(nullptr);
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(GeometryAligners, MovementMeasureOfTeethWithAndWithoutBrackets)
{
    GeometryObject* moved = AddTooth(5);
    AddTooth(6, false);
    GeometryObject* noMidPoints = AddTooth(7, true, false);
    FixInitialPositions();
    moved->SetMatrix(PlacementTest::Translation(4, 0, 0));
    noMidPoints->SetMatrix(Turn(30));
    float d = -1, c = -1;
    Mivo::Arches::PartOf(scene).GetToothMovement(moved->GetType(), 500, 500, &d, &c);
    EXPECT_NEAR(d, 2.0f, 1e-3f);
    EXPECT_NEAR(c, 1.0f, 1e-5f);
    Mivo::Arches::PartOf(scene).GetToothMovement(Geometry::GetToothTypeCode(6), 1000, 1000, &d, &c);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(c, 1.0f);
    // Without mid points no bracket plane: no rotation, whatever the tooth did.
    Mivo::Arches::PartOf(scene).GetToothMovement(noMidPoints->GetType(), 1000, 1000, &d, &c);
    EXPECT_EQ(c, 1.0f);
    // The step values are left as they were.
    EXPECT_EQ(scene.initialNamedMatrix, 1000);
}

TEST_F(GeometryAligners, TeethWithoutBracketsGetTheInitialAndTheFinalStep)
{
    AddTooth(5, false);
    AddTooth(6, false);
    FixInitialPositions();
    Arches::CreateAlignerSteps(scene, Arches::AlignersUpperJaw, 0.25f, 2.0f);
    const std::map<uint32_t, std::wstring> expected = {{0, L"Initial upper position"},
                                                       {1, L"Upper Aligner position - 1"}};
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions, expected);
    for (GeometryObject* tooth : Arches::GetAlignerTeeth(scene, Arches::AlignersUpperJaw))
        EXPECT_EQ(tooth->GetParameters().stepMatrices.size(), 2u);
}

TEST_F(GeometryAligners, FiveMillimetresInQuarterMillimetreSteps)
{
    GeometryObject* tooth = AddTooth(5);
    FixInitialPositions();
    tooth->SetMatrix(PlacementTest::Translation(5, 0, 0));
    const auto list = Arches::GetAlignerStepList(scene, tooth->GetType(), 0.25f, 2.0f, false);
    ASSERT_GE(list.size(), 20u);
    EXPECT_EQ(list.front(), std::make_pair(0, 0));
    EXPECT_EQ(list.back(), std::make_pair(1000, 1000));
    // A pure translation: the together schedule is the shortest (translation first records
    // once more at its end); ties take it too.
    for (const auto& pair : list)
        EXPECT_EQ(pair.first, pair.second);
    float previous = 0.0f;
    for (size_t k = 1; k < list.size(); ++k) {
        float d = 0, c = 1;
        Mivo::Arches::PartOf(scene).GetToothMovement(tooth->GetType(), list[k].first, list[k].second, &d, &c);
        if (k + 1 < list.size()) {
            EXPECT_GE(d - previous, 0.25f - 1e-4f) << k;
            EXPECT_LE(d - previous, 0.26f) << k;
        } else {
            EXPECT_LE(d - previous, 0.26f);
        }
        previous = d;
    }

    Arches::CreateAlignerSteps(scene, Arches::AlignersBothJaws, 0.25f, 2.0f);
    const auto& steps = tooth->GetParameters().stepMatrices;
    ASSERT_EQ(steps.size(), list.size());
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions.size(), list.size());
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions.rbegin()->second,
              L"Upper Aligner position - " + std::to_wstring(list.size() - 1));
    EXPECT_NEAR(Offset(steps.at(0), PlacementTest::Translation(0, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(Offset(steps.rbegin()->second, PlacementTest::Translation(5, 0, 0)), 0.0f, 1e-4f);
    // Each step moves the tooth on, and the jaw moves in every step but 0.
    EXPECT_FALSE(Mivo::Arches::PartOf(scene).IsUpperJawMovingInStep(0));
    for (int k = 1; k < int(list.size()); ++k)
        EXPECT_TRUE(Mivo::Arches::PartOf(scene).IsUpperJawMovingInStep(k)) << k;
    EXPECT_FALSE(Mivo::Arches::PartOf(scene).IsUpperJawMovingInStep(int(list.size())));
    EXPECT_FALSE(Mivo::Arches::PartOf(scene).IsUpperJawMovingInStep(-1));
    EXPECT_FALSE(Mivo::Arches::PartOf(scene).IsLowerJawMovingInStep(1));
}

TEST_F(GeometryAligners, ATurnTakesTheShortestSchedule)
{
    GeometryObject* tooth = AddTooth(5);
    FixInitialPositions();
    // A turn with a small shift: the turn decides the steps.
    Matrix m = Turn(10);
    m.m[12] = 0.1f;
    tooth->SetMatrix(m);
    const auto list = Arches::GetAlignerStepList(scene, tooth->GetType(), 5.0f, 2.0f, false);
    const auto together = Arches::GetAlignerStepList(scene, tooth->GetType(), 5.0f, 2.0f, true);
    // Every 2 degrees of the 10: together and translation first record four turns each,
    // rotation first five (its turn completes first); the tie goes to together.
    EXPECT_EQ(list, together);
    ASSERT_EQ(list.size(), 6u);
    for (size_t k = 1; k + 1 < list.size(); ++k)
        EXPECT_NEAR(list[k].second, 200 * int(k), 2) << k;
}

TEST_F(GeometryAligners, UpperOnlyGivesTheEmptyLowerJawItsInitialStep)
{
    GeometryObject* upper = AddTooth(5);
    GeometryObject* lower = AddTooth(21);
    FixInitialPositions();
    upper->SetMatrix(PlacementTest::Translation(1, 0, 0));
    lower->SetMatrix(PlacementTest::Translation(0, 2, 0));
    Arches::CreateAlignerSteps(scene, Arches::AlignersUpperJaw, 0.25f, 2.0f);
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions.size(), 5u);
    const std::map<uint32_t, std::wstring> lowerNames = {{0, L"Initial lower position"}};
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.lowerPositions, lowerNames);
    ASSERT_EQ(lower->GetParameters().stepMatrices.size(), 1u);
    EXPECT_NEAR(Offset(lower->GetParameters().stepMatrices.at(0), Matrix()), 0.0f, 1e-4f);

    // Lower only now: the upper jaw keeps its steps.
    Mivo::Arches::PartOf(scene).alignersData.lowerPositions.clear();
    Arches::CreateAlignerSteps(scene, Arches::AlignersLowerJaw, 0.25f, 2.0f);
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions.size(), 5u);
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.lowerPositions.size(), 9u);
    EXPECT_EQ(upper->GetParameters().stepMatrices.size(), 5u);
}

TEST_F(GeometryAligners, AChainOfThreePositionsLaysItsLegsEndToEnd)
{
    GeometryObject* tooth = AddTooth(5);
    GeometryObject* still = AddTooth(6);
    FixInitialPositions(); // 1 "Initial position", 2 "Manual setup"
    tooth->SetMatrix(PlacementTest::Translation(1, 0, 0));
    scene.NamedMatrixSets().StoreNamedMatrices();
    scene.AddNewIntermediateMatrix(); // 3
    tooth->SetNamedMatrix(3, PlacementTest::Translation(2, 0, 0), nullptr);
    still->SetNamedMatrix(3, Matrix(), nullptr);
    scene.SetInitialId(1, nullptr);
    scene.SetActiveId(3, nullptr);
    HistoryManager::Instance().Clear();

    Arches::CreateAlignerStepsAlongChain(scene, Arches::AlignersBothJaws, 0.25f, 2.0f);
    // Leg 1 (1 -> 2): 0 .. 4; leg 2 (2 -> 3) goes on from 4 without repeating it: 5 .. 8.
    const auto& steps = tooth->GetParameters().stepMatrices;
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(Mivo::Arches::PartOf(scene).alignersData.upperPositions.size(), 9u);
    const float expected[9] = {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(Offset(steps.at(k), Matrix()), expected[k], 0.011f) << k;
    // The tooth that does not move holds its place in every step of both legs.
    EXPECT_EQ(still->GetParameters().stepMatrices.size(), 9u);
    // The initial and the final position are back; the switches are undo steps.
    EXPECT_EQ(scene.GetInitialId(), 1u);
    EXPECT_EQ(scene.GetActiveId(), 3u);
    EXPECT_GE(HistoryManager::Instance().GetUndoCount(), 4);
}

TEST_F(GeometryAligners, NextRequiredStepGoesToTheNextGreaterStep)
{
    AddTooth(5);
    FixInitialPositions();
    struct Case
    {
        std::vector<int32_t> steps;
        int32_t from;
        int32_t expected;
    };
    const Case cases[] = {
        {{}, 500, 0},
        {{100, 400, 800}, 0, 100},
        {{100, 400, 800}, 400, 800},
        {{100, 400, 800}, 900, 800},
    };
    for (const Case& c : cases) {
        scene.GetParameters().setupSteps = c.steps;
        scene.initialNamedMatrix = c.from;
        Mivo::Arches::PartOf(scene).NextRequiredStep();
        EXPECT_EQ(scene.initialNamedMatrix, c.expected) << c.from;
        EXPECT_EQ(scene.finalNamedMatrix, c.expected);
    }
    // One undo step each: undo brings the step value back.
    scene.initialNamedMatrix = 0;
    scene.finalNamedMatrix = 0;
    scene.GetParameters().setupSteps = {100, 400};
    Mivo::Arches::PartOf(scene).NextRequiredStep();
    ASSERT_EQ(scene.initialNamedMatrix, 100);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.initialNamedMatrix, 0);
}

} // namespace
