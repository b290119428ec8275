// A change of the shown set-up position cuts the objects again by the section planes,
// where the objects stand now.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scene/scenemeshes.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Cuts an ellipsoid by a plane in SetUp, then changes the initial or final named matrix and looks
// at which object stands in scene.objects[0]. `crossed` is the uncut mesh and `firstCut` the piece
// shown after SetUp, so comparing pointers tells a new cut from a kept piece. The setters' last
// argument decides: with true the objects are cut again, with false the piece stays.
class SetupPositionCuts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        crossed = scene.AddGeometryObject(0x0, L"Maxilla");
        ASSERT_TRUE(TestSupport::FillEllipsoid(*crossed, Point(0.0f, 0.0f, 0.0f), 10.0f, 8.0f, 6.0f, 24, 36));
        // The plane x = 0.3.
        auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Cut", Point(0.3f, -10.0f, -5.0f), 2);
        // All three points have x = 0.3 and the ellipsoid reaches from x = -10 to 10, so the plane
        // divides it.
        const Point points[3] = {Point(0.3f, -10.0f, -5.0f), Point(0.3f, 10.0f, -5.0f),
                                 Point(0.3f, 0.0f, 10.0f)};
        for (int i = 0; i < 3; ++i) {
            plane->points[i].point = points[i];
            plane->points[i].typeCode = -1;
            plane->pointSet[i] = true;
        }
        Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
        scene.parameters.selectedPlane = 0;
        scene.Sections().SectionByActivePlane();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // firstCut being a piece.
        ASSERT_NE(scene.objects[0], crossed);
        firstCut = scene.objects[0];
    }
    // The commands refer to the scene: they go before it.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* crossed = nullptr;
    GeometryObject* firstCut = nullptr;
};

TEST_F(SetupPositionCuts, UndoablePositionChangeCutsAgainAndUndoRestoresThePieces)
{
    const int steps = HistoryManager::Instance().GetUndoCount();
    scene.NamedMatrixSets().SetInitialNamedMatrix(500, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    GeometryObject* piece = scene.objects[0];
    EXPECT_NE(piece, firstCut);
    EXPECT_NE(piece, crossed);
    // The new cut starts from the uncut mesh, not from the piece shown before, so repeated changes
    // do not cut a piece of a piece.
    EXPECT_EQ(piece->GetUncutObject(), crossed);
    ASSERT_NE(piece->GetAlternativeObject(), nullptr);
    EXPECT_EQ(piece->GetAlternativeObject()->GetUncutObject(), crossed);

    HistoryManager::Instance().Undo();
    // Undo and Redo bring back the same pointers: they swap kept pieces instead of cutting again.
    EXPECT_EQ(scene.objects[0], firstCut);
    EXPECT_EQ(scene.GetInitialNamedMatrix(), 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.objects[0], piece);
}

TEST_F(SetupPositionCuts, InvertedSectionShowsTheOtherPieceAfterTheNewCut)
{
    // Takes effect at the next cut; firstCut was made before and keeps its side.
    scene.parameters.sectionPlanes.back().inverse = true;
    scene.NamedMatrixSets().SetFinalNamedMatrix(300, true);
    GeometryObject* shown = scene.objects[0];
    EXPECT_NE(shown, firstCut);
    EXPECT_EQ(shown->GetUncutObject(), crossed);
    // The shown piece lies on the other side of the plane than the first cut's shown one.
    const bool firstRight = firstCut->GetBoundBox().min.x > 0.0f;
    // The piece right of the plane starts near x = 0.3, so its min.x is above 0; the left one
    // reaches to about -10.
    const bool shownRight = shown->GetBoundBox().min.x > 0.0f;
    EXPECT_NE(firstRight, shownRight);
}

TEST_F(SetupPositionCuts, PositionChangeWithoutUndoLeavesThePieces)
{
    scene.NamedMatrixSets().SetInitialNamedMatrix(500, false);
    EXPECT_EQ(scene.objects[0], firstCut);
}

} // namespace
