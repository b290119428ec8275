// Tooth positions along a jaw's panoramic curve: sampling, the default layout, the fit to
// the curve's ends, selection and look-up.
#include "layers/toothpositions.h"

#include <gtest/gtest.h>

using Mivo::Layers::ToothPosition;
using Mivo::Layers::ToothPositions;
using Mivo::Math::Point;

namespace {

// Gives nullptr when the jaw holds no such number; the callers dereference the result directly, so
// they ask only for teeth the layout has made.
const ToothPosition* Tooth(const ToothPositions& record, int jaw, int number)
{
    for (const ToothPosition& tooth : record.teeth[jaw])
        if (tooth.toothNumber == number)
            return &tooth;
    return nullptr;
}

} // namespace

TEST(ToothPositions, StraightCurveSamplesAndLength)
{
    ToothPositions record;
    record.AddCurvePoint(Point(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(record.teeth[0].empty()); // one point: nothing laid out
    // Pushed straight into the curve instead of through AddCurvePoint, so this test measures the
    // bare curve without a tooth layout.
    record.curves[0].push_back(Point(100.0f, 0.0f, 0.0f));
    int samples = 0;
    bool onLine = true;
    record.WalkCurve([&](int32_t&, std::pair<Point, Point>* pair) {
        ++samples;
        onLine = onLine && pair->first.y == 0.0f && pair->first.z == 0.0f;
    });
    EXPECT_EQ(samples, 20);
    EXPECT_TRUE(onLine);
    EXPECT_NEAR(record.GetCurveLength(), 100.0f, 1e-3f);
}

TEST(ToothPositions, UpperJawLayoutOnStraightCurves)
{
    ToothPositions record;
    // The cross product of these two points is (0, -1, 0), the normal the direction check below
    // starts from. They are set before the curve points because the second curve point triggers
    // the layout.
    record.referencePoints[0][0] = Point(1.0f, 0.0f, 0.0f);
    record.referencePoints[0][1] = Point(0.0f, 0.0f, 1.0f);
    record.AddCurvePoint(Point(0.0f, 0.0f, 0.0f));
    record.AddCurvePoint(Point(200.0f, 0.0f, 0.0f));
    ASSERT_EQ(record.teeth[0].size(), 16u);
    EXPECT_EQ(record.teeth[0].front().toothNumber, 18);
    EXPECT_EQ(record.teeth[0].back().toothNumber, 28);
    // The row is centred on the curve's middle at 100: the two front teeth stand 3.9 to either
    // side, and the outer edges lie at 100 - 70.2 and 100 + 70.2.
    EXPECT_NEAR(Tooth(record, 0, 11)->distance, 96.1f, 1e-3f);
    EXPECT_NEAR(Tooth(record, 0, 21)->distance, 103.9f, 1e-3f);
    EXPECT_NEAR(record.teeth[0].front().distance - record.teeth[0].front().halfWidth, 29.8f, 1e-3f);
    EXPECT_NEAR(record.teeth[0].back().distance + record.teeth[0].back().halfWidth, 170.2f, 1e-3f);
    // Half of this curve is 100, more than the 70.2 one side of the row needs, so the widths stay
    // unscaled.
    EXPECT_FLOAT_EQ(record.scales[0], 1.0f);
    // Placed on the curve; across it the normal of C x D turned about y: (0, -1, 0) x (-1, 0, 0).
    EXPECT_NEAR(Tooth(record, 0, 11)->point.x, 96.1f, 1e-2f);
    const Point direction = Tooth(record, 0, 11)->direction;
    EXPECT_NEAR(direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(direction.z), 1.0f, 1e-5f);

    // A 100 mm curve: the widths are scaled by 50 / 70.2 and the teeth stay on the curve.
    ToothPositions shorter;
    shorter.AddCurvePoint(Point(0.0f, 0.0f, 0.0f));
    shorter.AddCurvePoint(Point(100.0f, 0.0f, 0.0f));
    EXPECT_NEAR(shorter.scales[0], 50.0f / 70.2f, 1e-4f);
    for (const ToothPosition& tooth : shorter.teeth[0]) {
        // The stored half width is unscaled, so the jaw's scale must be applied before looking at
        // a tooth's edges. The small tolerance allows for float rounding at both ends.
        const float w = tooth.halfWidth * shorter.scales[0];
        EXPECT_GE(tooth.distance - w, -1e-3f) << tooth.toothNumber;
        EXPECT_LE(tooth.distance + w, 100.0f + 1e-3f) << tooth.toothNumber;
    }
}

TEST(ToothPositions, FitVisitsOnlyStoredEntriesAndSelection)
{
    ToothPositions record;
    record.curves[0] = {Point(0.0f, 0.0f, 0.0f), Point(50.0f, 0.0f, 0.0f)};
    // A study file may keep fewer than 16 teeth: two overlapping the start.
    ToothPosition a, b;
    a.toothNumber = 13;
    a.halfWidth = 4.0f;
    a.distance = 1.0f;
    b.toothNumber = 36;
    b.halfWidth = 4.0f;
    b.distance = 5.0f;
    record.teeth[0] = {a, b};
    // The first tooth would begin at 1 - 4 = -3, so it moves to 4. The second must then stand 4 +
    // 4 further on and lands at 12.
    record.FitToCurveEnds();
    EXPECT_FLOAT_EQ(record.teeth[0][0].distance, 4.0f);
    EXPECT_FLOAT_EQ(record.teeth[0][1].distance, 12.0f);

    // Number 36 now sits in both jaws, and one call is expected to mark both entries while 13
    // stays unselected.
    record.teeth[1] = {b};
    record.SelectToothPosition(36, false);
    EXPECT_FALSE(record.teeth[0][0].selected);
    EXPECT_TRUE(record.teeth[0][1].selected);
    EXPECT_TRUE(record.teeth[1][0].selected);
    record.SelectToothPosition(36, true);
    record.SelectToothPosition(36, true);
    EXPECT_TRUE(record.teeth[0][1].selected);
    EXPECT_EQ(record.GetSelectedToothPositions().size(), 1u);
    EXPECT_EQ(FindToothPosition(record, 13).toothNumber, 13);
    // A number that is not found gives an entry with toothNumber 0, so callers test that field.
    EXPECT_EQ(FindToothPosition(record, 55).toothNumber, 0);
}
