// The sizes the cone preview is drawn with: the radius factor by tooth and the crown widths.
#include <gtest/gtest.h>

#include <cmath>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

using Mivo::Contours::ToothContour;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

TEST(ConePreview, RadiusFactorByTooth)
{
    const std::vector<std::pair<std::vector<int>, double>> table = {
        {{0, 8}, 0.13},
        {{3, 11, 19, 27}, 0.1625},
        {{4, 5, 6, 12, 13, 14, 20, 21, 22, 28, 29, 30}, 0.175},
        {{1, 2, 7, 9, 10, 15, 16, 17, 18, 23, 24, 25, 26, 31}, 0.115},
    };
    for (const auto& row : table)
        for (int tooth : row.first)
            EXPECT_EQ(ToothContour::GetConeRadiusFactor(tooth), row.second) << tooth;
}

TEST(ConePreview, CrownWidths)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 4, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[4] = bracket;
    GeometryObjectPoint a, b;
    a.point = Point(0, 0, 0);
    b.point = Point(0, 0, 10);
    bracket->GetSettings().SetAxisLine(a, b);
    ToothContour contour(&scene, 4);
    double w1 = 0, w2 = 0;
    EXPECT_FALSE(contour.GetConeWidths(4, w1, w2)); // no points
    // A ring of radius 3 at z = 2 round the axis: both widths close to the diameter.
    for (int k = 0; k < 36; ++k) {
        GeometryObjectPoint p;
        p.point = Point(float(3 * std::cos(k * M_PI / 18)), float(3 * std::sin(k * M_PI / 18)), 2.0f);
        contour.points.push_back(p);
    }
    ASSERT_TRUE(contour.GetConeWidths(4, w1, w2));
    EXPECT_NEAR(w1, 6.0, 0.1);
    EXPECT_NEAR(w2, 6.0, 0.1);
    EXPECT_FALSE(contour.GetConeWidths(5, w1, w2)); // no bracket for that tooth

    // A crown under 0.2 across measures below the limit: no preview.
    for (GeometryObjectPoint& p : contour.points) {
        p.point.x *= 0.03f;
        p.point.y *= 0.03f;
    }
    ASSERT_TRUE(contour.GetConeWidths(4, w1, w2));
    EXPECT_LT(w1, 0.2);

    // With all four tooth points set they give the widths.
    GeometryObjectPoint t;
    const Point tooth[4] = {Point(0, 0, 0), Point(4, 0, 0), Point(0, 1, 0), Point(0, 6, 0)};
    for (int i = 0; i < 4; ++i) {
        t.point = tooth[i];
        bracket->GetSettings().RestoreToothPoint(unsigned(i), t, true);
    }
    ASSERT_TRUE(contour.GetConeWidths(4, w1, w2));
    EXPECT_DOUBLE_EQ(w1, 4.0);
    EXPECT_DOUBLE_EQ(w2, 5.0);
}
