// Movable contours and help lines of a tracing on the scene's X-ray picture: tracing,
// moving and turning an outline with undo, optionally along a help line, and the help
// lines made by clicks, chosen, renamed and removed with undo.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "studies/study.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryHelpLine;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;

// Plays the clicks and drags that build and change contours and help lines, then compares points,
// current indices and flags before and after undo. Picked makes the hit that a click would hand to
// the tracing, and the points lie at x 0, so the work happens in the y-z plane. The fixture hangs
// a tracing on the scene's X-ray picture, and changes made through the tracing or its contours go
// into one shared history. The order of calls therefore decides what an Undo takes back.
GeometryObjectPoint Picked(float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(0, y, z);
    p.typeCode = -1;
    // The removal test looks for this value again after undo, to tell a restored hit from one
    // rebuilt from its position alone.
    p.faceIndex = 7;
    return p;
}

// Compares by component with a tolerance, since points pass through float placement matrices and
// come back with small rounding.
void ExpectNear(const Point& a, const Point& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A tracing on the scene's X-ray picture, so that its undo records name the picture.
class TracingContours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance for the whole process, so steps left by an earlier test
        // could otherwise be undone in this one.
        History().Clear();
        scene = study.GetGeometry(0);
        ASSERT_NE(scene, nullptr);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        // Index 0 names the picture just added, which holds only while a new study starts with an
        // empty picture list.
        scene->GetParameters().xRayIndex = 0;
        tracing = new Cephalometry(scene);
        picture->SetCephalometry(tracing);
    }
    // Runs while study is still alive, so the steps are dropped before the scene they refer to is
    // destroyed.
    void TearDown() override { History().Clear(); }
    static HistoryManager& History() { return HistoryManager::Instance(); }

    Mivo::Studies::Study study{true};
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Cephalometry* tracing = nullptr;
};

// Both edges are open. The offset runs along y from 10, so 6.0 and 8.0 give 16 and 18, exact in
// float, and must be off the circle, while 16.01 and 17.99 are on it.
TEST(CephalometryContour, HandleCircleIsOneMillimetreEitherSideOfTheRadius)
{
    CephalometryContour contour;
    contour.parameters.centre = Point(0, 10, 10);
    struct Row
    {
        float distance;
        bool on;
    } rows[] = {{6.0f, false}, {6.01f, true}, {7.0f, true}, {7.99f, true}, {8.0f, false}};
    for (const Row& row : rows)
        EXPECT_EQ(contour.IsOnCircle(Point(0, 10 + row.distance, 10)), row.on) << row.distance;
}

// Angles start at +y and grow towards -z. The +y direction itself reads 360 and not 0, so a
// difference between two angles has to allow for the jump there.
TEST(CephalometryContour, DirectionAnglesRunOnceRound)
{
    EXPECT_FLOAT_EQ(CephalometryContour::DirectionAngle(Vector(0, 1, 0)), 360.0f);
    // Degrees are taken with 3.1415 for pi, so a quarter turn reads 90.0026.
    EXPECT_NEAR(CephalometryContour::DirectionAngle(Vector(0, 0, -1)), 90.0f, 0.01);
    EXPECT_NEAR(CephalometryContour::DirectionAngle(Vector(0, -1, 0)), 180.0f, 0.01);
    // The shortened pi costs at most about 0.008 degrees here (270 * 0.00003), still inside the
    // tolerance.
    EXPECT_NEAR(CephalometryContour::DirectionAngle(Vector(0, 0, 1)), 270.0f, 0.01);
}

TEST_F(TracingContours, DragOnTheHandleTurnsTheOutlineAboutXThroughTheCentre)
{
    tracing->AddContourPoint(Picked(12, 5), false);
    tracing->AddContourPoint(Picked(10, 8), false);
    CephalometryContour* contour = tracing->contours[0];
    // Fixes the turning point whatever centre the clicks gave, so the two points lie at offsets
    // (2, 0) and (0, 3) from it.
    contour->parameters.centre = Point(0, 10, 5);
    // Drops the steps of the two clicks but keeps their points, so the drag is the only step left
    // for the Undo below.
    History().Clear();

    // From (0, 1, 0) off the centre (angle 360) to (0, 0, -1) (angle 90).
    tracing->RotateCurrentContour(Point(0, 17, 5), true);
    // The first call of a drag, marked by true, stores the angle from which the later calls
    // measure the turn.
    EXPECT_FLOAT_EQ(contour->startAngle, 360.0f);
    tracing->RotateCurrentContour(Point(0, 10, -2), false);
    EXPECT_NEAR(contour->currentAngle, 90.0f, 0.01);
    // 270 degrees about x through the centre: (y, z) offsets (2, 0) -> (0, -2), (0, 3) -> (3, 0).
    ExpectNear(contour->GetPoint(0), Point(0, 10, 3), 1e-3f);
    // An angle read 0.0026 degrees too large can shift a point 3 away from the centre by about
    // 0.00014, more than the default tolerance, hence 1e-3.
    ExpectNear(contour->GetPoint(1), Point(0, 13, 5), 1e-3f);
    float rotation = 0, y = 0, z = 0;
    contour->GetPlacement(&rotation, &y, &z);
    // The same turn may be reported as -90 or as 270; adding 360 and taking the remainder maps
    // both to 270.
    EXPECT_NEAR(std::fmod(rotation + 360.0f, 360.0f), 270.0f, 1e-2);

    // One undo step takes back placement and centre together.
    contour->parameters.centre = Point(0, 99, 99); // as a centre drag inside the same step would
    // The direct write to the centre made no step, so the old centre can only come back from what
    // the drag's step stored.
    History().Undo();
    ExpectNear(contour->GetPoint(0), Point(0, 12, 5));
    EXPECT_EQ(contour->parameters.centre, Point(0, 10, 5));
    // An exact comparison: the earlier placement has to be put back as it was, since turning back
    // by the same angle would in general leave rounding.
    EXPECT_EQ(contour->parameters.placement, Mivo::Math::Matrix());
}

// A move is given in scene directions, so an outline already turned by 30 degrees must not turn
// the delta with it. Point 0 sits on the centre and is not shifted by the turn; point 1, 5 away,
// is the one that would show a wrong order of turn and shift.
TEST_F(TracingContours, TurnedContourMovesByExactlyTheDelta)
{
    tracing->AddContourPoint(Picked(20, 20), false);
    tracing->AddContourPoint(Picked(25, 20), false);
    CephalometryContour* contour = tracing->contours[0];
    contour->parameters.centre = Point(0, 20, 20);
    contour->Rotate(Point(0, 27, 20), true);
    // 30 degrees further round.
    contour->Rotate(Point(0, 20 + 7 * std::cos(0.5236f), 20 - 7 * std::sin(0.5236f)), false);
    const Point before0 = contour->GetPoint(0);
    const Point before1 = contour->GetPoint(1);
    tracing->MoveCurrentContour(Vector(0, 3.5f, -1.25f), true);
    ExpectNear(contour->GetPoint(0), before0 + Point(0, 3.5f, -1.25f));
    ExpectNear(contour->GetPoint(1), before1 + Point(0, 3.5f, -1.25f));
    // The centre goes along with the outline: 20 + 3.5 = 23.5 and 20 - 1.25 = 18.75. Otherwise the
    // next turn would swing the outline about the old place.
    EXPECT_EQ(contour->parameters.centre, Point(0, 23.5f, 18.75f));
    tracing->MoveCurrentContourCentre(Vector(0, 1, 1), true);
    // Moving the centre alone changes only where later turns pivot; the points already placed stay
    // put.
    ExpectNear(contour->GetPoint(1), before1 + Point(0, 3.5f, -1.25f));
    EXPECT_EQ(contour->parameters.centre, Point(0, 24.5f, 19.75f));
    History().Undo();
    // The centre move was taken back first, this takes back the outline move. The turn stays, so
    // the points are compared with their turned positions.
    History().Undo();
    ExpectNear(contour->GetPoint(0), before0);
    EXPECT_EQ(contour->parameters.centre, Point(0, 20, 20));
}

TEST_F(TracingContours, MoveAlongTheCurrentHelpLineKeepsOnlyThatPart)
{
    tracing->AddContourPoint(Picked(0, 0), false);
    tracing->AddHelpLinePoint(Picked(0, 0));
    tracing->AddHelpLinePoint(Picked(10, 10)); // a diagonal help line
    tracing->SetMoveAlongHelpLine(true);
    tracing->MoveCurrentContour(Vector(0, 4, 0), true);
    // The delta (4, 0) is projected onto the line's direction (1, 1) / sqrt 2: the length along it
    // is 4 / sqrt 2, which gives (2, 2).
    ExpectNear(tracing->contours[0]->GetPoint(0), Point(0, 2, 2));
    // Undo of the flag alone; then the move is free again.
    History().Undo();
    History().Undo();
    EXPECT_FALSE(tracing->moveAlongHelpLine);
    tracing->MoveCurrentContour(Vector(0, 4, 0), true);
    // Starts from (0, 0) again because the earlier move was undone; had it stayed, the free move
    // would end at (6, 2).
    ExpectNear(tracing->contours[0]->GetPoint(0), Point(0, 4, 0));
}

TEST_F(TracingContours, RemovedPointAndContourComeBackAtTheirPlaces)
{
    for (float y : {0.0f, 10.0f, 20.0f})
        tracing->AddContourPoint(Picked(y, 0), false);
    // Passing true opens a new contour, which becomes the current one, so the next click with
    // false goes into it.
    tracing->AddContourPoint(Picked(50, 50), true);
    tracing->AddContourPoint(Picked(60, 50), false);
    ASSERT_EQ(tracing->contours.size(), 2u);
    CephalometryContour* first = tracing->contours[0];
    CephalometryContour* second = tracing->contours[1];

    // A click beside the middle point takes it out; undo puts it back in the middle.
    tracing->RemoveContourPoint(Point(0, 10.3f, 0), 0.5f, false);
    // The second contour was current, yet the point left the first: the search for a point to
    // remove is not limited to the current contour.
    ASSERT_EQ(first->points.size(), 2u);
    tracing->RemoveContourPoint(Point(0, 30, 30), 0.5f, false); // nothing near
    EXPECT_EQ(first->points.size(), 2u);
    // Works as the undo of the removal only because the click that hit nothing recorded no step.
    History().Undo();
    ASSERT_EQ(first->points.size(), 3u);
    EXPECT_EQ(first->points[1].point, Point(0, 10, 0));
    EXPECT_EQ(first->points[1].faceIndex, 7u);

    // The whole first contour goes; the current index moves onto one that exists, so the
    // next click adds to that one.
    tracing->SetCurrentContour(1);
    tracing->RemoveContourPoint(Point(0, 0.2f, 0), 0.5f, true);
    ASSERT_EQ(tracing->contours.size(), 1u);
    EXPECT_EQ(tracing->contours[0], second);
    EXPECT_TRUE(tracing->HasCurrentContour());
    tracing->AddContourPoint(Picked(70, 50), false);
    EXPECT_EQ(second->points.size(), 3u);
    History().Undo();
    History().Undo();
    ASSERT_EQ(tracing->contours.size(), 2u);
    // The same object returns, not a copy, so pointers held elsewhere stay usable. A removed
    // contour must therefore be kept alive while its step can still be undone.
    EXPECT_EQ(tracing->contours[0], first);
    EXPECT_EQ(tracing->contours[1], second);
    EXPECT_EQ(second->points.size(), 2u);

    // With none left the next click starts a new contour.
    tracing->RemoveContourPoint(Point(0, 0, 0), 0.5f, true);
    tracing->RemoveContourPoint(Point(0, 50, 50), 0.5f, true);
    EXPECT_TRUE(tracing->contours.empty());
    EXPECT_FALSE(tracing->HasCurrentContour());
    tracing->AddContourPoint(Picked(1, 1), false);
    ASSERT_EQ(tracing->contours.size(), 1u);
    // The click passed false, but with no contour to add to, a new one is made and becomes
    // current.
    EXPECT_EQ(tracing->currentContourIndex, 0);
}

TEST_F(TracingContours, ClickedPointsLieInTheContoursOwnFrame)
{
    tracing->AddContourPoint(Picked(10, 0), false);
    CephalometryContour* contour = tracing->contours[0];
    contour->Move(Vector(0, 5, 5), false);
    tracing->AddContourPoint(Picked(20, 0), false);
    // The outline was shifted by (5, 5), so a click at (20, 0) is stored as (15, -5); GetPoint
    // applies the placement and gives the clicked place back.
    EXPECT_EQ(contour->points[1].point, Point(0, 15, -5));
    ExpectNear(contour->GetPoint(1), Point(0, 20, 0));
    // An index past the end gives the origin instead of failing, so callers can't tell it from a
    // real point at the origin.
    EXPECT_EQ(contour->GetPoint(5), Point(0, 0, 0));
    int nearest = -1;
    EXPECT_FLOAT_EQ(contour->FindNearestPoint(Point(0, 20, 1), &nearest), 1.0f);
    EXPECT_EQ(nearest, 1);
    EXPECT_TRUE(contour->MovePoint(Point(0, 30, 0), 1, true));
    // Index 2 is one past the last point. The refused move must leave no step, or the Undo below
    // would not bring point 1 back.
    EXPECT_FALSE(contour->MovePoint(Point(0, 30, 0), 2, true));
    ExpectNear(contour->GetPoint(1), Point(0, 30, 0));
    History().Undo();
    ExpectNear(contour->GetPoint(1), Point(0, 20, 0));
    CephalometryContour empty;
    // With no points the distance is a huge number and the index is still written, as 0, so the
    // distance has to be checked before the index is used.
    EXPECT_FLOAT_EQ(empty.FindNearestPoint(Point(0, 0, 0), &nearest), 9999999.0f);
    EXPECT_EQ(nearest, 0);
}

// Clicks fill lines in pairs: the first opens a line, the second closes it, and the third finds it
// full and opens another with only its first end set.
TEST_F(TracingContours, ThreeClicksGiveOneLineAndACurrentSecond)
{
    tracing->AddHelpLinePoint(Picked(0, 0));
    tracing->AddHelpLinePoint(Picked(0, 10));
    tracing->AddHelpLinePoint(Picked(5, 5));
    ASSERT_EQ(tracing->helpLines.size(), 2u);
    Point end;
    EXPECT_TRUE(tracing->helpLines[0]->GetEnd(1, &end));
    EXPECT_EQ(end, Point(0, 0, 10));
    EXPECT_TRUE(tracing->helpLines[1]->GetEnd(0, &end));
    EXPECT_FALSE(tracing->helpLines[1]->GetEnd(1, &end));
    EXPECT_FALSE(tracing->helpLines[1]->GetEnd(2, &end));
    EXPECT_EQ(tracing->currentHelpLineIndex, 1);
    // Each click is one undo step: the third takes the second line away and the pair back.
    History().Undo();
    EXPECT_EQ(tracing->helpLines.size(), 1u);
    EXPECT_EQ(tracing->currentHelpLineIndex, 0);
    History().Undo();
    EXPECT_FALSE(tracing->helpLines[0]->record.secondSet);

    int line = 5, which = 5;
    EXPECT_TRUE(tracing->FindNearestHelpLineEnd(Point(0, 0.5f, 0), 1.0f, &line, &which));
    // Both outputs start at 5, so reading 0 shows that the search wrote them.
    EXPECT_EQ(line, 0);
    EXPECT_EQ(which, 0);
}

TEST_F(TracingContours, HelpLinesWithoutEndsAreNeverNear)
{
    // Put in directly because a line made by a click already has its first end.
    tracing->helpLines.push_back(new CephalometryHelpLine(tracing));
    int line = 5, which = 5;
    EXPECT_FALSE(tracing->FindNearestHelpLineEnd(Point(0, 0, 0), 100.0f, &line, &which));
    // The outputs are 0 even when nothing was found, which looks like a valid answer; only the
    // return value tells the two apart.
    EXPECT_EQ(line, 0);
    EXPECT_EQ(which, 0);
    EXPECT_FLOAT_EQ(tracing->helpLines[0]->DistanceToNearestEnd(Point(0, 0, 0), &which), 9999999.0f);
}

TEST_F(TracingContours, RemovingTheCurrentLineGoesBackToTheFirstAndUndoRestoresBoth)
{
    for (float y : {0.0f, 1.0f, 10.0f, 11.0f, 20.0f, 21.0f})
        tracing->AddHelpLinePoint(Picked(y, 0));
    ASSERT_EQ(tracing->helpLines.size(), 3u);
    CephalometryHelpLine* last = tracing->helpLines[2];
    tracing->SetMoveAlongHelpLine(true);
    EXPECT_EQ(tracing->currentHelpLineIndex, 2);
    tracing->RemoveCurrentHelpLine();
    EXPECT_EQ(tracing->helpLines.size(), 2u);
    // The current line falls back to the first, not to the neighbour at index 1.
    EXPECT_EQ(tracing->currentHelpLineIndex, 0);
    EXPECT_TRUE(tracing->moveAlongHelpLine);
    History().Undo();
    ASSERT_EQ(tracing->helpLines.size(), 3u);
    EXPECT_EQ(tracing->helpLines[2], last);
    EXPECT_EQ(tracing->currentHelpLineIndex, 2);
    EXPECT_TRUE(tracing->moveAlongHelpLine);

    tracing->SelectHelpLine(1);
    EXPECT_EQ(tracing->currentHelpLineIndex, 1);
    tracing->SelectHelpLine(1); // already current: no step
    History().Undo();
    EXPECT_EQ(tracing->currentHelpLineIndex, 2);
}

TEST_F(TracingContours, RenameUndoesButTheCounterGoesOn)
{
    tracing->AddHelpLinePoint(Picked(0, 0));
    const std::wstring name = tracing->GetCurrentHelpLineName();
    ASSERT_EQ(name.rfind(L"Line ", 0), 0u);
    // The number is read from the name instead of assumed, since lines made by earlier tests may
    // have advanced the counter. Skipping 5 characters passes over "Line ".
    const int number = std::stoi(name.substr(5));
    tracing->SetCurrentHelpLineName(L"Occlusal");
    EXPECT_EQ(tracing->GetCurrentHelpLineName(), L"Occlusal");
    History().Undo();
    EXPECT_EQ(tracing->GetCurrentHelpLineName(), name);
    CephalometryHelpLine next(tracing);
    EXPECT_EQ(next.GetName(), L"Line " + std::to_wstring(number + 1));
    tracing->currentHelpLineIndex = 4; // an index naming no line
    EXPECT_EQ(tracing->GetCurrentHelpLineName(), L"");
    tracing->SetCurrentHelpLineName(L"ignored");
    EXPECT_EQ(tracing->helpLines[0]->GetName(), name);
}

TEST_F(TracingContours, DraggedHelpLineEndIsOneUndoStep)
{
    tracing->AddHelpLinePoint(Picked(0, 0));
    tracing->AddHelpLinePoint(Picked(0, 10));
    EXPECT_FALSE(tracing->SetHelpLinePoint(Point(0, 1, 1), 3, 0, true));
    EXPECT_FALSE(tracing->SetHelpLinePoint(Point(0, 1, 1), 0, 2, true));
    EXPECT_TRUE(tracing->SetHelpLinePoint(Point(0, 3, 3), 0, 1, true));
    EXPECT_TRUE(tracing->SetHelpLinePoint(Point(0, 4, 4), 0, 1, false));
    EXPECT_EQ(tracing->helpLines[0]->record.secondEnd, Point(0, 4, 4));
    History().Undo();
    // The call with true recorded the end as it was before the drag, and the one with false joined
    // that step, so undo returns to (0, 10) and not to (3, 3).
    EXPECT_EQ(tracing->helpLines[0]->record.secondEnd, Point(0, 0, 10));
}

TEST(TracingWithoutPicture, RemovedRecordsOutliveTheirEarlierUndoSteps)
{
    HistoryManager::Instance().Clear();
    {
        Cephalometry tracing(nullptr);
        tracing.AddContourPoint(Picked(1, 1), false);
        tracing.AddHelpLinePoint(Picked(2, 2));
        tracing.RemoveContourPoint(Point(0, 1, 1), 0.5f, true);
        tracing.RemoveCurrentHelpLine();
        EXPECT_TRUE(tracing.contours.empty());
        EXPECT_TRUE(tracing.helpLines.empty());
        // The point and end steps still name the removed records; undoing them is harmless.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(tracing.contours.empty());
        // Clears the history inside the block, while the tracing still lives, so no step is left
        // naming an object that has been destroyed.
        HistoryManager::Instance().Clear();
    }
}

} // namespace
