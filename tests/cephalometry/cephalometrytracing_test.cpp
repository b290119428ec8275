// The landmark walk of a tracing: the next landmark that needs a click, constructed
// landmarks passed over, positions and tooth landmarks.
#include <gtest/gtest.h>

#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

// Landmarks by their kind: 'h' placed by hand, 'c' constructed; upper case already placed.
void Fill(Cephalometry& tracing, const char* kinds)
{
    for (int i = 0; kinds[i]; ++i) {
        auto* landmark = new CephalometryPoint;
        landmark->id = i;
        landmark->function = (kinds[i] == 'c' || kinds[i] == 'C') ? 2 : 0;
        landmark->placed = kinds[i] == 'H' || kinds[i] == 'C';
        tracing.landmarks.push_back(landmark);
    }
}

std::vector<bool> Placed(const Cephalometry& tracing)
{
    std::vector<bool> placed;
    for (const CephalometryPoint* landmark : tracing.landmarks)
        placed.push_back(landmark->placed);
    return placed;
}

} // namespace

TEST(CephalometryTracing, NextStepPassesOverConstructedAndPlacedLandmarks)
{
    struct Case
    {
        const char* kinds;
        int current;
        int next;
        std::vector<bool> placed;
    } cases[] = {
        {"Hcch", 0, 3, {true, true, true, false}},
        {"HccH", 0, 4, {true, true, true, true}},
        // From the last landmark the walk ends without looking at it.
        {"hhc", 2, 3, {false, false, false}},
        {"hhc", 5, 3, {false, false, false}},
        {"Hhh", -1, 1, {true, false, false}},
        {"", -1, 0, {}},
    };
    TestUtil::SceneWithParts scene(nullptr);
    for (const Case& c : cases) {
        Cephalometry tracing(&scene);
        Fill(tracing, c.kinds);
        tracing.SetCurrentPointIndex(c.current);
        tracing.NextStep(nullptr, false);
        EXPECT_EQ(tracing.GetCurrentPointIndex(), c.next) << c.kinds << " from " << c.current;
        EXPECT_EQ(Placed(tracing), c.placed) << c.kinds << " from " << c.current;
    }
}

TEST(CephalometryTracing, PositionsAndToothLandmarks)
{
    TestUtil::SceneWithParts scene(nullptr);
    Cephalometry tracing(&scene);
    Fill(tracing, "hh");
    // Without a picture in a study nothing can name the tracing for undo: nothing recorded.
    HistoryManager::Instance().Clear();
    tracing.SetPointPosition(1, Point(0, 4, 5), nullptr, true);
    EXPECT_TRUE(tracing.landmarks[1]->placed);
    EXPECT_EQ(tracing.landmarks[1]->position, Point(0, 4, 5));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    tracing.SetPointPosition(2, Point(1, 1, 1), nullptr, false); // out of range: ignored
    EXPECT_EQ(tracing.GetPointByIndex(2), nullptr);

    Mivo::Math::GeometryObjectPoint onTooth;
    onTooth.point = Point(1, 2, 3);
    onTooth.typeCode = 0x0B00;
    tracing.SetCurrentPointIndex(0);
    EXPECT_FALSE(tracing.IsCurrentPointToothPoint());
    EXPECT_FALSE(tracing.SetCurrentToothPoint(onTooth));
    tracing.landmarks[0]->toothPoint = true;
    EXPECT_TRUE(tracing.IsCurrentPointToothPoint());
    EXPECT_TRUE(tracing.SetCurrentToothPoint(onTooth));
    EXPECT_TRUE(tracing.landmarks[0]->placed);
    EXPECT_EQ(tracing.landmarks[0]->pickedPoint.typeCode, 0x0B00);
    EXPECT_EQ(tracing.GetCurrentPointIndex(), 0) << "the walk stays";
}
