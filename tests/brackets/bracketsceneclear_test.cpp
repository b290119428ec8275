// What the brackets' part of the scene releases when the scene is cleared.
#include <gtest/gtest.h>

#include "brackets/bracketitems.h"
#include "motionfixtures.h"

#include "brackets/bracket.h"

namespace {

using namespace MotionFixtures;
using Mivo::Brackets::Bracket;

// The scene's contents go at a reload, the motion appliances only with the scene: a clear
// that dropped them would leave the motion panel on deleted appliances, one that kept the
// brackets would draw the old study's brackets on the new teeth.
TEST(BracketSceneClear, ClearDropsTheBracketsAndKeepsTheMotionAppliancesUntilTheSceneGoes)
{
    MolarScene m;
    auto* bracket = new Bracket(&m.scene, kMolar, 0);
    SetMolarToothPoints(bracket->GetSettings());
    Mivo::Brackets::ItemsOf(m.scene).AdoptToothBracket(kMolar, bracket);
    auto* other = new Bracket(&m.scene, 9, 0);
    Mivo::Brackets::ItemsOf(m.scene).AdoptToothBracket(9, other);
    ASSERT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetBracketCount(), 2);
    ASSERT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetToothBracket(kMolar), bracket);

    m.scene.Clear();
    EXPECT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetBracketCount(), 0);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetToothBracket(kMolar), nullptr);
    EXPECT_EQ(m.scene.GetBracketOfType(kMolarCode), nullptr);
    ASSERT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetMotion(kMolar), m.motion);
    EXPECT_FLOAT_EQ(m.motion->GetSettings().GetVerticalPosition(), 0.5f);

    // The cleared scene takes a new bracket for the same tooth; the second clear deletes
    // only it.
    auto* again = new Bracket(&m.scene, kMolar, 0);
    Mivo::Brackets::ItemsOf(m.scene).AdoptToothBracket(kMolar, again);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetToothBracket(kMolar), again);
    m.scene.Clear();
    EXPECT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetBracketCount(), 0);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(m.scene).GetMotion(kMolar), m.motion);
    // The scene's end deletes the appliance (a sanitizer build reports a leak otherwise).
}

} // namespace
