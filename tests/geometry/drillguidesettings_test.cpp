// The drill-guide outline: editing rules that keep it from crossing itself, hit tests and
// the re-projection after a plane point moves.
#include "geometry/drillguidesettings.h"
#include "geometry/geometry.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::Geometry::DrillGuideSettings;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A guide plane z = 0 and the given outline points (z as given).
DrillGuideSettings Guide(std::initializer_list<Point> outline)
{
    DrillGuideSettings guide;
    guide.points = {Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0)};
    for (const Point& p : outline)
        guide.points.push_back(p);
    return guide;
}

TEST(DrillGuideSettingsTest, StartsEmptyWithItsSizesAndResetsToThem)
{
    DrillGuideSettings guide;
    EXPECT_TRUE(guide.points.empty());
    EXPECT_FLOAT_EQ(guide.height, 10.0f);
    EXPECT_FLOAT_EQ(guide.offset, 1.0f);
    EXPECT_FLOAT_EQ(guide.thirdValue, 2.0f);
    guide.points.push_back(Point(1, 1, 1));
    guide.height = 3.0f;
    guide.ResetDrillGuideSettings();
    EXPECT_TRUE(guide.points.empty());
    EXPECT_FLOAT_EQ(guide.height, 10.0f);

    // The scene's parameter record carries one.
    TestUtil::SceneWithParts scene(nullptr);
    EXPECT_FLOAT_EQ(scene.GetParameters().drillGuideSettings.offset, 1.0f);
}

TEST(DrillGuideSettingsTest, OutlinePointsAreRefusedWhenTheirSegmentCrosses)
{
    DrillGuideSettings guide;
    EXPECT_FALSE(guide.AddOutlinePoint(Point(1, 1, 0))); // no plane yet
    EXPECT_TRUE(guide.points.empty());

    guide = Guide({});
    // Points 3, 4 and 5 are always taken, even in a zigzag.
    EXPECT_TRUE(guide.AddOutlinePoint(Point(0, 0, 0)));
    EXPECT_TRUE(guide.AddOutlinePoint(Point(10, 0, 0)));
    EXPECT_TRUE(guide.AddOutlinePoint(Point(5, 5, 0)));
    // Point 6: its segment from point 5 crosses segment 3-4: refused.
    EXPECT_FALSE(guide.AddOutlinePoint(Point(5, -5, 0)));
    EXPECT_EQ(guide.points.size(), 6u);
    // Touching the last segment only is not a crossing.
    EXPECT_TRUE(guide.AddOutlinePoint(Point(0, 5, 0)));
}

TEST(DrillGuideSettingsTest, ClosingAndMovingFollowTheSameRule)
{
    DrillGuideSettings five = Guide({Point(0, 0, 0), Point(10, 0, 0)});
    EXPECT_FALSE(five.CanCloseOutline()); // five points

    DrillGuideSettings square = Guide({Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0)});
    EXPECT_TRUE(square.CanCloseOutline());
    // A bow tie: the closing segment 6 -> 3 crosses segment 4-5.
    DrillGuideSettings bowTie = Guide({Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(10, 10, 0)});
    EXPECT_FALSE(bowTie.CanCloseOutline());

    // Moving point 5 across segment 3-4 (its segment from point 6 would cross it) is
    // refused; a move that keeps the outline simple is taken.
    square.points.push_back(Point(-5, 5, 0)); // point 7
    square.MoveOutlinePoint(5, Point(5, -5, 0));
    EXPECT_FLOAT_EQ(square.points[5].y, 10.0f);
    square.MoveOutlinePoint(5, Point(12, 12, 0));
    EXPECT_FLOAT_EQ(square.points[5].x, 12.0f);
    square.MoveOutlinePoint(2, Point(1, 1, 1)); // not an outline point
    square.MoveOutlinePoint(9, Point(1, 1, 1));
    EXPECT_FLOAT_EQ(square.points[2].y, 10.0f);
}

TEST(DrillGuideSettingsTest, MovingAPlanePointLaysTheOutlineOntoTheNewPlane)
{
    DrillGuideSettings guide = Guide({Point(2, 2, 3), Point(4, 2, -1)});
    guide.MovePlanePoint(1, Point(10, 0, 10)); // plane z = x
    EXPECT_FLOAT_EQ(guide.points[1].z, 10.0f);
    for (size_t i = 3; i < guide.points.size(); ++i)
        EXPECT_NEAR(guide.points[i].z, guide.points[i].x, 1e-4f) << i;
    EXPECT_NEAR(guide.GetGuidePlane().GetPlanePointDistance(guide.points[4]), 0.0, 1e-4);
}

TEST(DrillGuideSettingsTest, HitsMustLieCloserThanAHundredth)
{
    DrillGuideSettings guide = Guide({Point(2, 2, 5), Point(4, 2, 5)});
    const Matrix identity;
    EXPECT_EQ(guide.FindPlanePoint(10.0f, 0.005f, identity), 1);
    EXPECT_EQ(guide.FindPlanePoint(10.0f, 0.01f, identity), -1); // exactly 0.01
    EXPECT_EQ(guide.FindPlanePoint(5.0f, 5.0f, identity), -1);
    // Outline points are tested where they lie on the outline plane (z = -1 here).
    EXPECT_EQ(guide.FindOutlinePoint(4.0f, 2.0f, identity), 4);
    Matrix half;
    half.Scale(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(guide.FindOutlinePoint(1.0f, 1.0f, half), 3);
    DrillGuideSettings planeOnly = Guide({});
    EXPECT_EQ(planeOnly.FindOutlinePoint(0.0f, 0.0f, identity), -1);
}

} // namespace
