// The scene's calls into the motion appliance of the active motion tooth and of a tooth
// index.
#include <gtest/gtest.h>

#include <vector>

#include "brackets/bracketscenepart.h"
#include "motionfixtures.h"

#include "geometry/geometry_recordingobserver.h"
#include "geometry/scenearticulator.h"
#include "history/historymanager.h"

namespace {

using namespace MotionFixtures;
using Mivo::History::HistoryManager;

// Adds an empty undo history to the loaded catalogue. HistoryManager is a single shared instance,
// so it is cleared before a test, to make undo counts start at zero, and again afterwards, to
// leave no steps behind.
class MotionForwarders : public WithMotionCatalogue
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

TEST_F(MotionForwarders, ActiveMotionSettersReachTheApplianceOrDoNothing)
{
    // Declared before the scene and so destroyed after it, which keeps the registered observer
    // alive as long as the scene.
    TestSupport::RecordingGeometryObserver observer;
    MolarScene m;
    m.scene.AddObserver(&observer);
    m.motion->ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    // Drops whatever ApplyLibrary reported, so that later checks see the setters' calls alone.
    observer.calls.clear();

    // No appliance on the active motion tooth: nothing changes, nothing is told.
    m.scene.Articulator().SetActiveMotion(6);
    Mivo::Brackets::PartOf(m.scene).SetActiveMotionNr(24);
    Mivo::Brackets::PartOf(m.scene).SetActiveMotionAngulation(12.0f, true);
    EXPECT_TRUE(observer.calls.empty());
    // count does not insert, so it shows whether the setters themselves created an entry for tooth
    // 6.
    EXPECT_EQ(Mivo::Brackets::PartOf(m.scene).motions.count(6), 0u);
    EXPECT_EQ(m.motion->GetSettings().GetBracketNr(), 20);

    m.scene.Articulator().SetActiveMotion(kMolar);
    Mivo::Brackets::PartOf(m.scene).SetActiveMotionNr(24);
    EXPECT_EQ(m.motion->GetSettings().GetBracketNr(), 24);
    EXPECT_TRUE(m.motion->GetSettings().IsGlued());
    // The comparison covers order as well as content: the angulation setter below reports 15
    // first, this one last.
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2, 15}));

    observer.calls.clear();
    Mivo::Brackets::PartOf(m.scene).SetActiveMotionAngulation(12.0f, true);
    EXPECT_FLOAT_EQ(m.motion->GetSettings().GetAngulation(), 12.0f);
    EXPECT_EQ(observer.calls, (std::vector<int>{15, 1, 2}));
    // Neither setter, nor the ApplyLibrary call before them, leaves an undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Moving the appliance depends on a visible tooth, but the notifications do not.
TEST_F(MotionForwarders, RepositionMotionPlacesVisibleTeethAndAlwaysNotifies)
{
    TestSupport::RecordingGeometryObserver observer;
    MolarScene m;
    m.scene.AddObserver(&observer);
    m.motion->ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    observer.calls.clear();

    Mivo::Brackets::PartOf(m.scene).RepositionMotion(kMolar, 4.0, 0);
    EXPECT_NEAR(m.motion->GetSettings().GetArcPosition(), 4.0f, 1e-4f);
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 0, 15}));

    // A hidden tooth: the appliance stays where it is.
    m.tooth->GetParameters().visible = false;
    observer.calls.clear();
    Mivo::Brackets::PartOf(m.scene).RepositionMotion(kMolar, 6.0, 0);
    // The position is still 4 from the first call, although 6 was asked for.
    EXPECT_NEAR(m.motion->GetSettings().GetArcPosition(), 4.0f, 1e-4f);
    EXPECT_EQ(observer.calls, (std::vector<int>{2, 0, 15}));

    // A tooth without an appliance gets no entry.
    Mivo::Brackets::PartOf(m.scene).RepositionMotion(13, 2.5, 0);
    // The lookup for tooth 13 must not add an empty entry to the map.
    EXPECT_EQ(Mivo::Brackets::PartOf(m.scene).motions.count(13), 0u);
}

} // namespace
