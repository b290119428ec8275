// The scene's bracket picks: the bracket under the cursor (under the section filter) and
// the active bracket's reference point placed with a click on its tooth.
#include <gtest/gtest.h>

#include <memory>

#include "bracketfixtures.h"

#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"

namespace {

using BracketFixtures::MakeBox;
using BracketFixtures::WithFakeCatalogue;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

// The tooth's type code, its slot in the brackets array and the active tooth are all derived from
// this one number, so they stay in step.
constexpr int kTooth = 1;

// Looking down the z axis: 20 mm to a device unit, a higher z nearer to the eye.
Matrix TopView()
{
    Matrix view;
    // The negative z factor puts higher points at a smaller depth: z = 20 becomes -0.2 and z = 10
    // becomes -0.1, so the bracket lies in front of the tooth.
    view.Scale(0.05f, 0.05f, -0.01f);
    return view;
}

// A tooth (a 10 mm box under z = 10) whose bracket is a 4 mm square floating at z = 20
// above the tooth's centre.
class BracketPick : public WithFakeCatalogue
{
protected:
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        // The history is one instance shared by all tests, and exact undo counts are checked
        // below, so it has to start empty.
        HistoryManager::Instance().Clear();
        BracketFixtures::Catalogue().meshPoints = {Point(-2, -2, 20), Point(2, -2, 20), Point(2, 2, 20),
                                                   Point(-2, 2, 20)};
        // Two triangles share the diagonal x = y. The picks below stay off that line, so no result
        // hangs on an edge hit.
        BracketFixtures::Catalogue().meshFaces = {{0, 1, 2}, {0, 2, 3}};
        const std::unique_ptr<Mivo::Geometry::GeometryObject> box =
            MakeBox(Point(-5, -5, 0), Point(5, 5, 10), 2);
        tooth = scene.AddGeometryObject(Geometry::GetToothTypeCode(kTooth), L"12");
        tooth->CopyMesh(box.get(), 0);
        tooth->UpdateBoundBox();
        bracket = new Bracket(BracketFixtures::MakeFrontToothBracket());
        bracket->SetGeometry(&scene);
        Mivo::Brackets::PartOf(scene).brackets[kTooth] = bracket;
    }
    void TearDown() override
    {
        // Members are destroyed only after TearDown, so the recorded steps go while the scene
        // still exists.
        HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }

    bool PickBracketAt(float x, float y)
    {
        // Turns millimetres into device units, so (0.5, 1.0) becomes (0.025, 0.05). Only x and y
        // go on to the pick; the depth is dropped.
        const Point device = Point(x, y, 0.0f).Transform(TopView());
        return Mivo::Brackets::PartOf(scene).PickBracketAt(device.x, device.y, TopView(), nullptr);
    }

    TestUtil::SceneWithParts scene{nullptr};
    Mivo::Geometry::GeometryObject* tooth = nullptr;
    // Valid only while the slot holds the bracket from SetUp; a test that replaces that bracket
    // must not use this pointer afterwards.
    Bracket* bracket = nullptr;
};

} // namespace

TEST_F(BracketPick, BracketUnderTheCursorWhileBracketsAreShown)
{
    EXPECT_FALSE(PickBracketAt(0.5f, 1.0f)) << "brackets neither shown nor in the stripping panel";
    // Either display flag alone is enough for a hit. x = 3 misses because the square ends at x =
    // 2. Side 2 hides the half with positive x, side 1 the half with negative x.
    struct Case
    {
        uint8_t shown, ipa;
        float x, y;
        int hiddenSide;
        bool hit;
    } cases[] = {
        {1, 0, 0.5f, 1.0f, 0, true},  {0, 1, 0.5f, 1.0f, 0, true},  {1, 0, 3.0f, 1.0f, 0, false},
        {1, 0, 1.0f, 0.5f, 2, false}, {1, 0, -1.0f, 0.5f, 2, true}, {1, 0, -1.0f, 0.5f, 1, false},
    };
    for (const Case& c : cases) {
        scene.bracketsShown = c.shown;
        scene.ipaTabVisible = c.ipa;
        scene.GetParameters().hiddenSide = c.hiddenSide;
        EXPECT_EQ(PickBracketAt(c.x, c.y), c.hit) << c.x << " " << c.y << " side " << c.hiddenSide;
    }
    // The last case left side 1 hidden and the brackets shown. Resetting the side leaves the
    // tooth's visibility as the only reason for a miss.
    scene.GetParameters().hiddenSide = 0;
    tooth->GetParameters().visible = false;
    EXPECT_FALSE(PickBracketAt(0.5f, 1.0f)) << "the bracket of a hidden tooth";
}

TEST_F(BracketPick, ClickOnTheToothGivesTheActiveBracketItsNextReferencePointUndoably)
{
    Bracket* fresh = new Bracket(&scene, kTooth, 0);
    fresh->GetSettings().SetBracketNr(1);
    // The slot holds a plain pointer, so the old bracket is deleted before it is overwritten.
    delete Mivo::Brackets::PartOf(scene).brackets[kTooth];
    Mivo::Brackets::PartOf(scene).brackets[kTooth] = fresh;
    scene.GetParameters().activeBracketTooth = kTooth;
    const Point device = Point(1.0f, 2.0f, 0.0f).Transform(TopView());

    scene.SetMode(1);
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PlaceCurrentBracket(device.x, device.y, TopView()))
        << "the brackets panel's tooth measurement is off";
    // With the measurement now on, only the work mode can cause the next refusal.
    scene.bracketToothMeasurementFlag = 1;
    scene.SetMode(2);
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PlaceCurrentBracket(device.x, device.y, TopView()))
        << "not in the brackets work mode";
    scene.SetMode(1);
    ASSERT_TRUE(Mivo::Brackets::PartOf(scene).PlaceCurrentBracket(device.x, device.y, TopView()));
    const GeometryObjectPoint placed = fresh->GetSettings().GetPlaneObjectPoint(0);
    EXPECT_EQ(placed.typeCode, tooth->GetType());
    EXPECT_NEAR(placed.point.x, 1.0f, 1e-5);
    EXPECT_NEAR(placed.point.y, 2.0f, 1e-5);
    // The click carries no height; z = 10 is the top face of the tooth's box.
    EXPECT_NEAR(placed.point.z, 10.0f, 1e-5);
    // Slot 0 was filled, so the next click would go to slot 1.
    EXPECT_EQ(fresh->planePointSlot, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(fresh->GetSettings().GetPlaneObjectPoint(0).point, Point(0, 0, 0));

    // Beside the tooth nothing is placed.
    const Point beside = Point(30.0f, 2.0f, 0.0f).Transform(TopView());
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).PlaceCurrentBracket(beside.x, beside.y, TopView()));
    // The undo above took back the only step, so a miss that recorded anything would show here as
    // 1.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
