// The scene's pick of the motion appliance under the cursor: choosing and letting go of
// the current appliance.
#include <gtest/gtest.h>

#include "brackets/bracketscenepart.h"
#include "motionfixtures.h"

#include "history/historymanager.h"
#include "math/matrix.h"

namespace {

using namespace MotionFixtures;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;

constexpr int32_t kNoMotionTooth = 99999;

class MotionPick : public WithMotionCatalogue
{
protected:
    void SetUp() override
    {
        WithMotionCatalogue::SetUp();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        WithMotionCatalogue::TearDown();
    }
};

TEST_F(MotionPick, ClickingTheCurrentApplianceLetsGoOfItUndoablyAndAnotherIsChosenWithoutUndo)
{
    MolarScene m;
    m.motion->ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    ASSERT_TRUE(m.motion->GetSettings().IsGlued());
    Geometry& scene = m.scene;
    // Looking at the buccal face from outside: screen x = world y, screen y = world z; the
    // head sits under the centre of the view.
    const double e[16] = {0, 0, -0.05, 0, 0.05, 0, 0, 0, 0, 0.05, 0, 0, 0, 0.05 * 4.5, 0.05 * 29, 1};
    const Matrix view(e);

    scene.GetParameters().activeMotion = kMolar;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PickWireAt(view, 0.0f, 0.0f)) << "motion panel hidden";

    scene.motionTabVisible = 1;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PickWireAt(view, 0.9f, 0.9f)) << "beside the appliance";
    EXPECT_EQ(scene.GetParameters().activeMotion, kMolar);

    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).PickWireAt(view, 0.0f, 0.0f));
    EXPECT_EQ(scene.GetParameters().activeMotion, kNoMotionTooth);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().activeMotion, kMolar);

    // Chosen while another tooth's appliance is current: no undo step.
    HistoryManager::Instance().Clear();
    scene.GetParameters().activeMotion = 3;
    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).PickWireAt(view, 0.0f, 0.0f));
    EXPECT_EQ(scene.GetParameters().activeMotion, kMolar);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // A hidden tooth hides its appliance from the pick.
    scene.GetParameters().activeMotion = kNoMotionTooth;
    m.tooth->GetParameters().visible = false;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PickWireAt(view, 0.0f, 0.0f));
    EXPECT_EQ(scene.GetParameters().activeMotion, kNoMotionTooth);
}

} // namespace
