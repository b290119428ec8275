// Set-up movement statistics on bracketed teeth moved between the initial position and
// the set-up.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"

#include "geometry/scenesetupsteps.h"
#include "placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// Plane points of every bracket; the fourth lies far out, so that it decides the largest
// translation of a turned tooth when it is taken.
const Point kPlanePoints[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(8, 0, 0)};

class SetupStatistics : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A tooth of the index with a bracket whose mid points lie on the tooth's z axis.
    GeometryObject* AddBracketedTooth(int index, bool midPoints = true)
    {
        GeometryObject* tooth = PlacementTest::AddBox(scene, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(&scene, index, 0);
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = kPlanePoints[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        if (midPoints) {
            bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
            bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
            bracket->GetSettings().SetMidPointsBuilt(true);
        }
        Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
        return tooth;
    }

    // Keeps every object's present matrix as its initial position, then shows the set-up.
    void FixInitialPositions()
    {
        scene.CreateInitialMatrices(nullptr);
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }

    // The set-up move: 10 degrees about the mid-point line (the z axis), then 2 mm along x.
    static Matrix SetupMove()
    {
        Matrix m;
        const double c = std::cos(10 * kDegrees), s = std::sin(10 * kDegrees);
        m.m[0] = c;
        m.m[1] = s;
        m.m[4] = -s;
        m.m[5] = c;
        m.m[12] = 2.0;
        return m;
    }

    // The largest (or smallest) distance the first count plane points travel under that move.
    static float ExpectedTranslation(int count, bool smallest = false)
    {
        const double c = std::cos(10 * kDegrees), s = std::sin(10 * kDegrees);
        double result = smallest ? 1e9 : 0;
        for (int i = 0; i < count; ++i) {
            const Point& p = kPlanePoints[i];
            const double dx = c * p.x - s * p.y + 2.0 - p.x;
            const double dy = s * p.x + c * p.y - p.y;
            const double d = std::sqrt(dx * dx + dy * dy);
            result = smallest ? std::min(result, d) : std::max(result, d);
        }
        return float(result);
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SetupStatistics, WithoutBracketsOnlyTheSmallestTranslationsChange)
{
    PlacementTest::AddBox(scene, 0x1000);
    float v[9];
    std::fill(v, v + 9, -7.0f);
    scene.SetupSteps().GetSetupMovementStatistics(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                  &v[8]);
    const float expected[9] = {0, 0, 0, 0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(v[i], expected[i]) << i;
    EXPECT_TRUE(scene.SetupSteps().toothMovements.empty());
    float w[6];
    scene.SetupSteps().GetJawMovementStatistics(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], 0);
    const float expectedJaw[6] = {0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w[i], expectedJaw[i]) << i;
}

TEST_F(SetupStatistics, BracketedToothMovedAndTurned)
{
    GeometryObject* molar = AddBracketedTooth(5); // 16, a back tooth: four points
    AddBracketedTooth(21);                        // 36, stays where it is
    FixInitialPositions();
    molar->SetMatrix(SetupMove());
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = molar->GetType();

    float selMin, selMax, lowMin, upMin, lowMax, upMax, selCos, lowCos, upCos;
    scene.SetupSteps().GetSetupMovementStatistics(&selMin, &selMax, &lowMin, &upMin, &lowMax, &upMax, &selCos,
                                                  &lowCos, &upCos);
    const float largest = ExpectedTranslation(4);
    EXPECT_NEAR(upMax, largest, 1e-4);
    EXPECT_NEAR(selMax, largest, 1e-4);
    EXPECT_GT(largest, ExpectedTranslation(3) + 0.1f);
    EXPECT_NEAR(upMin, ExpectedTranslation(4, true), 1e-4);
    EXPECT_EQ(selMin, upMin);
    EXPECT_NEAR(upCos, std::cos(10 * kDegrees), 1e-5);
    EXPECT_EQ(selCos, upCos);
    EXPECT_NEAR(lowMin, 0.0f, 1e-5);
    EXPECT_NEAR(lowMax, 0.0f, 1e-5);
    EXPECT_NEAR(lowCos, 1.0f, 1e-6);
    // The stored angle uses 3.1415 for pi: acos(cos 10) * 180 / 3.1415.
    ASSERT_EQ(scene.SetupSteps().toothMovements.count(molar->GetType()), 1u);
    EXPECT_NEAR(scene.SetupSteps().toothMovements[molar->GetType()].first, largest, 1e-4);
    EXPECT_NEAR(scene.SetupSteps().toothMovements[molar->GetType()].second, 10.0003, 1e-3);
    EXPECT_NEAR(scene.SetupSteps().toothMovements[0x12400].second, 0.0, 0.05);
    // The shown stages are back.
    EXPECT_EQ(scene.initialNamedMatrix, 1000);
    EXPECT_EQ(scene.finalNamedMatrix, 1000);

    // Per jaw: the upper jaw alone, the rest alone, and all teeth.
    float w[6];
    scene.SetupSteps().GetJawMovementStatistics(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], 1);
    EXPECT_NEAR(w[3], largest, 1e-4);
    EXPECT_NEAR(w[5], std::cos(10 * kDegrees), 1e-5);
    scene.SetupSteps().GetJawMovementStatistics(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], 2);
    EXPECT_NEAR(w[3], 0.0f, 1e-5);
    EXPECT_EQ(w[0], 0.0f); // the selected tooth was not taken
    EXPECT_EQ(w[4], 1.0f);
    scene.SetupSteps().GetJawMovementStatistics(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], 0);
    EXPECT_NEAR(w[2], 0.0f, 1e-5);
    EXPECT_NEAR(w[3], largest, 1e-4);

    // To a step: the tooth's frame at full translation and rotation is the set-up.
    float translation = -1, cosine = -1;
    scene.SetupSteps().GetToothMovementToStep(molar->GetType(), 1000, 1000, &translation, &cosine);
    EXPECT_NEAR(translation, largest, 1e-3);
    EXPECT_NEAR(cosine, std::cos(10 * kDegrees), 1e-4);
    scene.SetupSteps().GetToothMovementToStep(molar->GetType(), 0, 0, &translation, &cosine);
    EXPECT_NEAR(translation, 0.0f, 1e-4);
    scene.SetupSteps().GetToothMovementToStep(0x1100, 1000, 1000, &translation, &cosine);
    EXPECT_EQ(translation, 0.0f);
    EXPECT_EQ(cosine, 0.0f);
}

TEST_F(SetupStatistics, InitialStageZeroMovesNothing)
{
    GeometryObject* molar = AddBracketedTooth(5);
    FixInitialPositions();
    molar->SetMatrix(SetupMove());
    scene.initialNamedMatrix = 0;
    float v[9];
    scene.SetupSteps().GetSetupMovementStatistics(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                  &v[8]);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(v[i], 0.0f, 1e-5) << i;
    for (int i = 6; i < 9; ++i)
        EXPECT_NEAR(v[i], 1.0f, 1e-6) << i;
    EXPECT_EQ(scene.initialNamedMatrix, 0);
}

TEST_F(SetupStatistics, AnteriorToothTakesThreePlanePoints)
{
    GeometryObject* incisor = AddBracketedTooth(0); // 11
    FixInitialPositions();
    incisor->SetMatrix(SetupMove());
    float v[9];
    scene.SetupSteps().GetSetupMovementStatistics(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                  &v[8]);
    EXPECT_NEAR(v[5], ExpectedTranslation(3), 1e-4);
    EXPECT_NEAR(v[8], std::cos(10 * kDegrees), 1e-5);
}

} // namespace
