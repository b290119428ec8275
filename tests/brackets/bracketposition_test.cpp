#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"

using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

using SegmentList = std::list<std::pair<int32_t, int32_t>>;

void ExpectPointNear(const Point& p, float x, float y, float z, float tolerance = 1e-4f)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

// An upper front tooth as a box: mesio-distal x in -4..4, lingual face y = 10, labial face
// y = 18, the crown hanging down to the incisal edge at z = -5. Tooth points 2 and 3 sit on
// the lingual and labial faces at the gum line (z = -0.5), points 0 and 1 on the mesial and
// distal sides nearer the edge.
std::unique_ptr<GeometryObject> UpperTooth(const std::vector<std::array<Point, 3>>& extraFirst = {})
{
    return MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5, extraFirst);
}

// The section variant: tooth points 2 and 3 come with the plane, then the mid points are
// dropped again (an incomplete second plane clears them).
Bracket SectionBracket()
{
    Bracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    s.SetToothPoint(Picked(-4, 14, -3.5f), 0);
    s.SetToothPoint(Picked(4, 14, -3.5f), 1);
    s.SetPlanePoint(Picked(0, 10, -0.5f), 0);
    s.SetPlanePoint(Picked(0, 14, -5), 1);
    s.SetPlanePoint(Picked(0, 18, -0.5f), 2);
    s.CompleteAnteriorPlane();
    s.CompletePosteriorPlane(); // fails without plane point 3: mid points undefined
    s.SetSectionPosition(0.5f); // the middle between tooth points 0 and 1
    s.SetEdgeDistance(1.0f);
    return bracket;
}

Bracket PlanePointBracket()
{
    Bracket bracket = SectionBracket();
    bracket.GetSettings().CompleteAnteriorPlane();
    return bracket;
}

bool IsChain(const SegmentList& contour)
{
    for (auto it = contour.begin(); it != contour.end(); ++it) {
        auto next = std::next(it);
        if (next != contour.end() && it->second != next->first)
            return false;
    }
    return true;
}

float Length(const Bracket& bracket)
{
    float length = 0.0f;
    for (const auto& s : bracket.contour)
        length += bracket.sectionPoints[s.first].DistanceTo(bracket.sectionPoints[s.second]);
    return length;
}

TEST(BracketPosition, SectionPointsAreSharedByEdge)
{
    Bracket bracket;
    Mivo::Math::Plane plane;
    Mivo::Math::SetPlaneFromPointAndNormal(plane, Point(0, 0, 0), Vector(1, 0, 0));
    const int32_t first = bracket.GetSectionPoint(plane, Point(-1, 0, 0), Point(3, 4, 0), 7, 2);
    const int32_t again = bracket.GetSectionPoint(plane, Point(3, 4, 0), Point(-1, 0, 0), 2, 7);
    const int32_t other = bracket.GetSectionPoint(plane, Point(-1, 0, 0), Point(1, 2, 0), 7, 3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(other, 1);
    ASSERT_EQ(bracket.sectionPoints.size(), 2u);
    ExpectPointNear(bracket.sectionPoints[0], 0, 1, 0);
    EXPECT_EQ(bracket.sectionPointIndex.at(2).at(7), 0);
}

TEST(BracketPosition, SegmentsChainOntoBothEnds)
{
    struct Case
    {
        const char* what;
        SegmentList contour;
        SegmentList segments;
        bool prepend;
        SegmentList expected;
        SegmentList left;
    };
    const Case cases[] = {
        {"prepend turns a segment that starts at the front",
         {{5, 6}},
         {{5, 4}, {3, 4}, {9, 9}},
         true,
         {{3, 4}, {4, 5}, {5, 6}},
         {{9, 9}}},
        {"prepend takes the first match in list order",
         {{5, 6}},
         {{1, 5}, {2, 5}},
         true,
         {{1, 5}, {5, 6}},
         {{2, 5}}},
        {"append turns a segment that ends at the back",
         {{1, 2}},
         {{7, 8}, {3, 2}, {3, 4}},
         false,
         {{1, 2}, {2, 3}, {3, 4}},
         {{7, 8}}},
        {"nothing matches", {{1, 2}}, {{7, 8}}, false, {{1, 2}}, {{7, 8}}},
        {"a closed loop uses every segment", {{0, 1}}, {{2, 0}, {1, 2}}, false, {{0, 1}, {1, 2}, {2, 0}}, {}},
    };
    for (const Case& c : cases) {
        Bracket bracket;
        bracket.contour = c.contour;
        SegmentList segments = c.segments;
        if (c.prepend)
            bracket.PrependSegments(segments);
        else
            bracket.AppendSegments(segments);
        EXPECT_EQ(bracket.contour, c.expected) << c.what;
        EXPECT_EQ(segments, c.left) << c.what;
    }
}

TEST(BracketPosition, IncompleteOrMissingToothClearsOnlyTheContour)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    ASSERT_FALSE(bracket.contour.empty());
    const Point surface = bracket.surfacePoint;
    const size_t near = bracket.nearFaces.size();

    bracket.CalculateSectionPosition(nullptr, true, false);
    EXPECT_TRUE(bracket.contour.empty());
    EXPECT_TRUE(bracket.sectionPoints.empty());
    EXPECT_TRUE(bracket.sectionPointIndex.empty());
    ExpectPointNear(bracket.surfacePoint, surface.x, surface.y, surface.z);
    EXPECT_EQ(bracket.nearFaces.size(), near);

    Bracket incomplete = PlanePointBracket();
    incomplete.ResetToothPoints();
    incomplete.surfacePoint = Point(1, 2, 3);
    incomplete.contour.push_back({0, 1});
    incomplete.CalculatePosition(tooth.get(), true);
    EXPECT_TRUE(incomplete.contour.empty());
    EXPECT_FALSE(incomplete.IsPositionComputed());
    ExpectPointNear(incomplete.surfacePoint, 1, 2, 3);
}

TEST(BracketPosition, SectionVariantWalksFromTheIncisalEdge)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    bracket.GetSettings().SetEdgeDistance(1.5f);
    bracket.CalculateSectionPosition(tooth.get(), false, false);
    ASSERT_TRUE(bracket.IsPositionComputed());

    // The cut of the crown below the gum line: lingual face z -1..-5, incisal edge, labial
    // face back up to -1, all in the plane x = 0.
    ASSERT_FALSE(bracket.contour.empty());
    EXPECT_TRUE(IsChain(bracket.contour));
    EXPECT_NEAR(Length(bracket), 16.0f, 1e-3);
    for (const Point& p : bracket.sectionPoints)
        EXPECT_NEAR(p.x, 0.0f, 1e-5);
    // Every section point lies on exactly one contour segment start (an open chain: one
    // more point than segments), so no edge was cut twice.
    EXPECT_EQ(bracket.sectionPoints.size(), bracket.contour.size() + 1);
    std::set<int32_t> starts;
    for (const auto& s : bracket.contour)
        starts.insert(s.first);
    EXPECT_EQ(starts.size(), bracket.contour.size());
    for (int32_t f : bracket.nearFaces) {
        const auto& face = tooth->GetFaces()[f];
        for (uint32_t v : {face.a, face.b, face.c})
            EXPECT_LE(tooth->GetVertices()[v].position.z, 0.5f);
    }

    // The walk starts at the labial end of the incisal edge and goes up the labial face.
    ExpectPointNear(bracket.contourEnds[bracket.contourEndIndex], 0, 18, -5);
    ExpectPointNear(bracket.surfacePoint, 0, 18, -3.5f);
    EXPECT_NEAR(bracket.contourLength, 4.0f, 1e-4);
    EXPECT_NEAR(bracket.contourHeight, 1.5f, 1e-4);
    EXPECT_TRUE(bracket.GetSettings().GetAxisLinePoint(0) == Point(0, 10, -0.5f));

    // Axis frame on the labial face, base cross 3 mm out along the frame normal.
    const auto& s = bracket.GetSettings();
    ExpectPointNear(s.GetAxisFramePoint(0), 0, 18, -3.5f);
    ExpectPointNear(s.GetAxisFramePoint(1), 10, 18, -3.5f);
    ExpectPointNear(s.GetAxisFramePoint(2), 0, 18, -13.5f);
    ExpectPointNear(s.GetBasePoint(0).point, 3, 21, -3.5f);
    ExpectPointNear(s.GetBasePoint(1).point, 0, 21, -3.5f);
    ExpectPointNear(s.GetBasePoint(2).point, -3, 21, -3.5f);
    ExpectPointNear(s.GetBasePoint(3).point, 0, 21, -4.5f);

    // A second call without force changes nothing.
    bracket.surfacePoint = Point(9, 9, 9);
    bracket.CalculateSectionPosition(tooth.get(), false, false);
    ExpectPointNear(bracket.surfacePoint, 9, 9, 9);

    // The splitting position puts the axis line's first end between tooth points 2 and 3;
    // the second end lies twice as far out towards the section's side.
    bracket.GetSettings().SetSplittingPosition(0.25f);
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    ExpectPointNear(s.GetAxisLinePoint(0), 0, 12, -0.5f);
    ExpectPointNear(s.GetAxisLinePoint(1), -16, 16, -6.5f);
    ExpectPointNear(bracket.surfacePoint, 0, 18, -3.5f);
}

TEST(BracketPosition, AngulationTurnsTheBaseCross)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    bracket.GetSettings().SetAngulation(90.0f);
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    // theta = -90 (with 3.1415): d = e1 cos + e2 sin = -(+x) nearly; k = unit(d x n) * 3.
    const auto& s = bracket.GetSettings();
    const Point b1 = s.GetBasePoint(1).point;
    const Point b3 = s.GetBasePoint(3).point;
    EXPECT_NEAR(b3.x - b1.x, -1.0f, 1e-4);
    EXPECT_NEAR(b3.z - b1.z, -std::cos(-90.0f * 3.1415f / 180.0f), 1e-6);
    const Point b0 = s.GetBasePoint(0).point;
    EXPECT_NEAR(b0.DistanceTo(b1), 3.0f, 1e-5);
}

TEST(BracketPosition, ShortContourIsCutAgainFromTheOuterPoint)
{
    // A small triangle listed first, crossing the section plane within 3 of tooth point 2:
    // the search from point 2 stops at it, its stretch of contour is shorter than 2, so the
    // search starts again from point 3 and finds the crown's contour.
    const std::vector<std::array<Point, 3>> chip = {
        {Point(-0.5f, 11.0f, -1.0f), Point(0.5f, 11.0f, -1.5f), Point(0.5f, 11.1f, -0.8f)}};
    auto tooth = UpperTooth(chip);
    Bracket bracket = SectionBracket();
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    EXPECT_NEAR(Length(bracket), 16.0f, 1e-3);
    ExpectPointNear(bracket.surfacePoint, 0, 18, -4);

    // Without the box the chip is all there is, and the second attempt keeps it.
    auto chipOnly = MakeBox(Point(-4, 10, 50), Point(4, 18, 60), 1, chip);
    Bracket small = SectionBracket();
    small.CalculateSectionPosition(chipOnly.get(), true, false);
    ASSERT_EQ(small.contour.size(), 1u);
    EXPECT_LT(Length(small), 2.0f);
}

TEST(BracketPosition, SectionHeightMovesAlongTheContour)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    const Point before = bracket.surfacePoint;
    const float edgeBefore = bracket.GetSettings().GetEdgeDistance();

    // Beyond every contour point's distance from the end: nothing changes.
    bracket.MoveToSectionHeight(50.0f);
    ExpectPointNear(bracket.surfacePoint, before.x, before.y, before.z);
    EXPECT_EQ(bracket.GetSettings().GetEdgeDistance(), edgeBefore);

    bracket.MoveToSectionHeight(2.5f);
    ExpectPointNear(bracket.surfacePoint, 0, 18, -2.5f);
    EXPECT_NEAR(bracket.contourHeight, 2.5f, 1e-4);
    EXPECT_NEAR(bracket.GetSettings().GetEdgeDistance(), 2.5f, 1e-4);
}

TEST(BracketPosition, PlanePointVariant)
{
    auto tooth = UpperTooth();
    Bracket bracket = PlanePointBracket();
    ASSERT_TRUE(bracket.IsMidPointDefined());
    bracket.GetSettings().SetEdgeDistance(2.0f);
    bracket.contourEnds[0] = Point(7, 7, 7);
    bracket.CalculatePosition(tooth.get(), true);

    // Cut through tooth points 2 and 3 and plane point 1: the plane x = 0 again; with section
    // position 0.5 the moved plane is the same.
    EXPECT_TRUE(IsChain(bracket.contour));
    EXPECT_NEAR(Length(bracket), 16.0f, 1e-3);
    EXPECT_EQ(bracket.GetSettings().GetAxisLinePoint(1), bracket.GetMidPoint(1));
    // End 0 is the contour point nearest to plane point 1 (0, 14, -5).
    ExpectPointNear(bracket.contourEnds[0], 0, 14, -5, 1.0f);
    EXPECT_EQ(bracket.contourEndIndex, 0);
    EXPECT_NEAR(bracket.surfacePoint.x, 0.0f, 1e-5);
    EXPECT_NEAR(bracket.contourHeight, bracket.surfacePoint.DistanceTo(bracket.contourEnds[0]), 1e-5);
    // Not refined: the base cross starts 30 mm out along the frame normal.
    const auto& s = bracket.GetSettings();
    EXPECT_NEAR(s.GetBasePoint(1).point.DistanceTo(s.GetAxisFramePoint(0)), 30.0f, 1e-3);

    // Refined: the cross is centred on the mean of the tooth points.
    bracket.GetSettings().SetRefined(true);
    bracket.CalculatePosition(tooth.get(), true);
    ExpectPointNear(bracket.GetSettings().GetBasePoint(1).point, 0, 14, -2);

    // A height beyond the contour changes nothing; one within it moves along the contour and
    // also stores the second edge distance.
    bracket.GetSettings().SetRefined(false);
    bracket.CalculatePosition(tooth.get(), true);
    const Point before = bracket.surfacePoint;
    bracket.MoveToHeight(40.0f);
    ExpectPointNear(bracket.surfacePoint, before.x, before.y, before.z);
    bracket.MoveToHeight(3.0f);
    EXPECT_NEAR(bracket.contourHeight, 3.0f, 1e-4);
    EXPECT_NEAR(bracket.surfacePoint.DistanceTo(bracket.contourEnds[bracket.contourEndIndex]), 3.0f, 1e-4);
    EXPECT_EQ(bracket.GetSettings().GetSecondEdgeDistance(), bracket.GetSettings().GetEdgeDistance());
}

TEST(BracketPosition, RepositionRecordsResetsAndMovesToTheHeight)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    auto& s = bracket.GetSettings();
    s.SetRefined(true);
    s.SetFirstRingSwitch(true);
    s.SetGlued(true);
    s.SetXAxis(false);

    Mivo::History::HistorySet set;
    bracket.Reposition(tooth.get(), 2.0, true, &set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_FALSE(s.IsRefined());
    EXPECT_FALSE(s.IsFirstRingSwitch());
    EXPECT_TRUE(s.IsXAxis() && s.IsYAxis() && s.IsZAxis());
    EXPECT_FALSE(s.IsGlued());
    EXPECT_TRUE(s.IsOnWire());
    ExpectPointNear(bracket.surfacePoint, 0, 18, -3);
    EXPECT_NEAR(bracket.positionMeasures[1], 2.0f, 1e-4); // surface point to contour end
    // Undo brings back the settings as they were before.
    set.Toggle();
    EXPECT_TRUE(s.IsRefined());
    EXPECT_TRUE(s.IsFirstRingSwitch());
    EXPECT_FALSE(s.IsXAxis());
    set.Toggle();
    EXPECT_FALSE(s.IsRefined());

    // Without a set the step goes to the history on its own.
    auto& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    bracket.Reposition(tooth.get(), 2.0, true, nullptr);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Clear();

    // Not complete: nothing at all.
    Bracket incomplete;
    incomplete.Reposition(tooth.get(), 2.0, true, &set);
    EXPECT_EQ(set.GetCount(), 1);
}

TEST(BracketPosition, ProjectionOnNearFaces)
{
    auto tooth = UpperTooth();
    Bracket bracket = SectionBracket();
    bracket.CalculateSectionPosition(tooth.get(), true, false);
    Point hit;
    float distance = 0.0f;

    EXPECT_FALSE(
        bracket.ProjectOnNearFaces(nullptr, Point(0, 21, -3), Vector(0, -1, 0), hit, distance, false));

    // From outside the labial face, inwards: the labial face at 3.
    ASSERT_TRUE(
        bracket.ProjectOnNearFaces(tooth.get(), Point(0.3f, 21, -3), Vector(0, -1, 0), hit, distance, false));
    EXPECT_NEAR(distance, 3.0f, 1e-4);
    ExpectPointNear(hit, 0.3f, 18, -3);

    // From inside: the face lies behind the point, the distance is negative unless only
    // outside hits count.
    ASSERT_TRUE(
        bracket.ProjectOnNearFaces(tooth.get(), Point(0.3f, 17, -3), Vector(0, -1, 0), hit, distance, false));
    EXPECT_NEAR(distance, -1.0f, 1e-4);
    EXPECT_FALSE(
        bracket.ProjectOnNearFaces(tooth.get(), Point(0.3f, 17, -3), Vector(0, -1, 0), hit, distance, true));
    EXPECT_NEAR(distance, 1.0f, 1e-4);

    // A direction against every near face's normal finds nothing.
    bracket.nearFaces.clear();
    for (uint32_t f = 0; f < tooth->GetFaceCount(); ++f)
        if (tooth->GetFaces()[f].normal.y < -0.5f) // the labial face
            bracket.nearFaces.push_back(static_cast<int32_t>(f));
    EXPECT_FALSE(
        bracket.ProjectOnNearFaces(tooth.get(), Point(0.3f, 21, -3), Vector(0, 1, 0), hit, distance, false));
    EXPECT_EQ(distance, 10000.0f);
}

} // namespace
