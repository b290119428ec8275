/*
 * Checks the bracket settings record on its own, without a scene, a tooth mesh or a real
 * catalogue. The tests cover what a new record holds, how setters and getters keep values and
 * indices in range, how mid points and the axis line are derived from picked points, and what a
 * copy carries over. FillDistinct and ExpectSameSettings work as a pair: one writes a full record,
 * the other reads it back, so a new field has to be added to both. Most tests use only local
 * records, but the last used library and the catalogue's function table are shared by the whole
 * process, so the last test resets both before and after its work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "brackets/bracketcatalog.h"
#include "brackets/bracketsettings.h"

using Mivo::Brackets::BracketSettings;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Builds a picked point together with its references, the type code and face index. Left at 0,
// they also serve as the expected value where a setter is meant to drop the references.
GeometryObjectPoint PickedWithType(float x, float y, float z, int32_t type = 0, uint32_t face = 0)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = type;
    p.faceIndex = face;
    return p;
}

// Compares positions only, within 1e-5, because many of the expected values are the result of
// float arithmetic such as averaging or normalising a direction.
void ExpectStoredPoint(const Point& p, float x, float y, float z, const char* what = "")
{
    EXPECT_NEAR(p.x, x, 1e-5) << what;
    EXPECT_NEAR(p.y, y, 1e-5) << what;
    EXPECT_NEAR(p.z, z, 1e-5) << what;
}

// Compares exactly and includes the references. It suits points that are stored and handed back,
// where even a rounding difference would mean that the value had been recomputed on the way.
void ExpectSamePoint(const GeometryObjectPoint& a, const GeometryObjectPoint& b, const char* what)
{
    EXPECT_EQ(a.point.x, b.point.x) << what;
    EXPECT_EQ(a.point.y, b.point.y) << what;
    EXPECT_EQ(a.point.z, b.point.z) << what;
    EXPECT_EQ(a.typeCode, b.typeCode) << what;
    EXPECT_EQ(a.faceIndex, b.faceIndex) << what;
}

// Pins the state of a record nobody has written to. Code that tells an untouched record from an
// edited one depends on these values, so a changed default has to be changed here on purpose.
TEST(BracketSettingsRecord, NewRecordDefaults)
{
    const BracketSettings s;
    // -1 stands for no library chosen; a new record does not take over the last used one.
    EXPECT_EQ(s.GetLibraryID(), -1);
    EXPECT_FALSE(s.IsComplete());
    EXPECT_FALSE(s.GetAccept());
    EXPECT_FALSE(s.GetAfterMode());
    EXPECT_TRUE(s.GetXAxis());
    EXPECT_TRUE(s.GetYAxis());
    EXPECT_TRUE(s.GetZAxis());
    EXPECT_TRUE(s.GetArmHandle());
    EXPECT_FALSE(s.GetSagittalHandle());
    EXPECT_FALSE(s.GetAxialHandle());
    EXPECT_FALSE(s.GetUseBracket());
    EXPECT_FALSE(s.GetGluedFlag());
    EXPECT_FALSE(s.IsOnWire());
    EXPECT_FALSE(s.IsExtraFlag());
    EXPECT_FALSE(s.IsAxisLineReversed());
    EXPECT_FALSE(s.GetExtraSwitch());
    EXPECT_FALSE(s.AreMidPointsBuilt());
    // Follows from the positions: both mid points start at the origin, which counts as not
    // defined.
    EXPECT_FALSE(s.IsMidPointDefined());

    // The names go into the failure message, since one loop checks the whole table. The wire value
    // is the odd one out with -1, so a record that was merely zeroed would fail here.
    const struct
    {
        const char* name;
        float value;
        float expected;
    } floats[] = {
        {"angulation", s.GetAngulation(), 0.0f},
        {"plain angulation", s.GetPlainAngulation(), 0.0f},
        {"refined angulation", s.GetRefinedAngulation(), 0.0f},
        {"vertical position", s.GetVerticalPosition(), 0.0f},
        {"horizontal position", s.GetHorizontalPosition(), 0.0f},
        {"arc position", s.GetArcPosition(), 0.0f},
        {"around axial", s.GetValueAroundAxial(), 0.0f},
        {"around sagittal", s.GetValueAroundSagittal(), 0.0f},
        {"offset", s.GetOffset(), 0.0f},
        {"second offset", s.GetSecondOffset(), 0.0f},
        {"third offset", s.GetThirdOffset(), 0.0f},
        {"wire value", s.GetWireValue(), -1.0f},
        {"arch value", s.GetArchValue(), 0.0f},
        {"extra value", s.GetExtraValue(), 0.0f},
    };
    for (const auto& f : floats)
        EXPECT_EQ(f.value, f.expected) << f.name;

    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_FALSE(s.IsToothPointSet(i)) << i;
        EXPECT_FALSE(s.IsPlanePointSet(i)) << i;
        ExpectSamePoint(s.GetToothObjectPoint(i), GeometryObjectPoint(), "tooth point");
        ExpectSamePoint(s.GetBasePoint(i), GeometryObjectPoint(), "base point");
        ExpectSamePoint(s.GetObjectPoint(i), GeometryObjectPoint(), "object point");
        ExpectSamePoint(s.GetMidPointPair(i), GeometryObjectPoint(), "pair point");
    }
    // There are three handle points, against four in the groups above, hence the separate loop.
    for (unsigned i = 0; i < 3; ++i)
        ExpectStoredPoint(s.GetHandlePoint(i), 0, 0, 0, "handle point");
    ExpectSamePoint(s.GetArchPoint(), GeometryObjectPoint(), "arch point");
    EXPECT_TRUE(s.GetExtraText().empty());
    EXPECT_TRUE(s.GetExtraInfoText().empty());
}

// The vertical position is held within 0.01 to 0.99, while the arc position has a lower limit of 1
// and keeps larger values: 7.25 is stored as 0.99 and as 7.25. NaN ends at the lower limit in
// both. That needs care in the setters, because comparisons with NaN are false and a simple "less
// than the minimum" test would let it through.
TEST(BracketSettingsRecord, ClampingSetters)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float given;
        float vertical;
        float arc;
    } cases[] = {
        {0.0f, 0.01f, 1.0f},  {2.0f, 0.99f, 2.0f},   {0.5f, 0.5f, 1.0f},
        {-1.0f, 0.01f, 1.0f}, {0.01f, 0.01f, 1.0f},  {0.99f, 0.99f, 1.0f},
        {1.0f, 0.99f, 1.0f},  {7.25f, 0.99f, 7.25f}, {nan, 0.01f, 1.0f},
    };
    for (const auto& c : cases) {
        // A new record for each case, so that no result can be left over from the case before.
        BracketSettings s;
        s.SetVerticalPosition(c.given);
        s.SetArcPosition(c.given);
        s.SetHorizontalPosition(c.given);
        EXPECT_FLOAT_EQ(s.GetVerticalPosition(), c.vertical) << c.given;
        // The section position reads the same clamped value as the vertical position, and the edge
        // distance below the same one as the arc position.
        EXPECT_FLOAT_EQ(s.GetSectionPosition(), c.vertical) << c.given;
        EXPECT_FLOAT_EQ(s.GetArcPosition(), c.arc) << c.given;
        EXPECT_FLOAT_EQ(s.GetEdgeDistance(), c.arc) << c.given;
        // The horizontal position is stored as given.
        if (!std::isnan(c.given)) {
            // NaN is left out because it never equals itself, so this comparison would fail even
            // if the value had been stored correctly.
            EXPECT_EQ(s.GetHorizontalPosition(), c.given);
        }
    }
}

// Angles are brought into -180 to 180 by whole turns, and both ends belong to the range: 180 stays
// 180 and -180 stays -180. So 190 - 360 gives -170, 3780 takes ten turns to reach 180, and -3790
// takes eleven to reach 170. An infinite angle cannot be reduced by turns at all and is expected
// as -180, whichever its sign.
TEST(BracketSettingsRecord, AnglesAreNormalised)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float given;
        float expected;
    } cases[] = {
        {0.0f, 0.0f},       {180.0f, 180.0f},   {-180.0f, -180.0f}, {190.0f, -170.0f},
        {-540.0f, -180.0f}, {540.0f, 180.0f},   {370.0f, 10.0f},    {-190.0f, 170.0f},
        {3780.0f, 180.0f},  {-3790.0f, 170.0f}, {inf, -180.0f},     {-inf, -180.0f},
    };
    for (const auto& c : cases) {
        BracketSettings s;
        s.SetValueAroundAxial(c.given);
        s.SetValueAroundSagittal(c.given);
        s.SetAngulation(c.given);
        EXPECT_FLOAT_EQ(s.GetValueAroundAxial(), c.expected) << c.given;
        EXPECT_FLOAT_EQ(s.GetValueAroundSagittal(), c.expected) << c.given;
        EXPECT_FLOAT_EQ(s.GetAngulation(), c.expected) << c.given;
    }
    // Far beyond the range the steps of 360 cannot change a float: the result must still
    // come back, and within the range.
    BracketSettings s;
    // Neighbouring floats near 1e30 lie far more than 360 apart, so subtracting a turn gives the
    // same number again and a loop waiting for the range would never end. Only the range is
    // checked, as no particular angle would be meaningful.
    s.SetValueAroundAxial(1e30f);
    EXPECT_GE(s.GetValueAroundAxial(), -180.0f);
    EXPECT_LE(s.GetValueAroundAxial(), 180.0f);
}

// The record keeps two angulations, and the after mode selects which of them SetAngulation and
// GetAngulation work on. Switching the mode must neither copy nor reset the other value.
TEST(BracketSettingsRecord, AngulationBelongsToTheCurrentMode)
{
    BracketSettings s;
    s.SetAngulation(370.0f);
    EXPECT_FLOAT_EQ(s.GetPlainAngulation(), 10.0f);
    EXPECT_FLOAT_EQ(s.GetRefinedAngulation(), 0.0f);
    s.SetAfterMode(true);
    // The plain value of 10 must not show through here; the refined one has not been written yet.
    EXPECT_FLOAT_EQ(s.GetAngulation(), 0.0f);
    s.SetAngulation(-190.0f);
    EXPECT_FLOAT_EQ(s.GetRefinedAngulation(), 170.0f);
    EXPECT_FLOAT_EQ(s.GetPlainAngulation(), 10.0f);
    s.SetAfterMode(false);
    EXPECT_FLOAT_EQ(s.GetAngulation(), 10.0f);
    // A stored value outside the range is normalised on reading.
    s.SetPlainAngulation(400.0f);
    // SetPlainAngulation bypasses the normalising of SetAngulation, so the getter does it: 400 -
    // 360 = 40.
    EXPECT_FLOAT_EQ(s.GetAngulation(), 40.0f);
}

// An index outside the range must neither write into a neighbouring field nor read past an array.
// Depending on the accessor it is ignored, answered with an empty point, or taken as the last
// slot.
TEST(BracketSettingsRecord, IndexedAccessorsKeepToTheirRange)
{
    BracketSettings s;
    // Tooth points 2 and 3 are never set directly.
    for (int slot : {-1, 2, 3, 4})
        s.SetToothPoint(PickedWithType(1, 2, 3), slot);
    // The four refused writes must leave no trace, neither a flag nor a position. Points 2 and 3
    // are filled by the build methods or by RestoreToothPoint instead.
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_FALSE(s.IsToothPointSet(i)) << i;
        ExpectStoredPoint(s.GetToothPoint(i), 0, 0, 0);
    }
    // An accepted slot takes the whole pick, including type code 7 and face index 9.
    s.SetToothPoint(PickedWithType(1, 2, 3, 7, 9), 1);
    EXPECT_TRUE(s.IsToothPointSet(1));
    ExpectSamePoint(s.GetToothObjectPoint(1), PickedWithType(1, 2, 3, 7, 9), "tooth point 1");
    ExpectStoredPoint(s.GetToothPoint(4), 0, 0, 0);

    // Plane points may be set directly in slots 0 to 3, so only 4 and -1 fall outside.
    s.SetPlanePoint(PickedWithType(5, 5, 5), 4);
    s.SetPlanePoint(PickedWithType(5, 5, 5), -1);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_FALSE(s.IsPlanePointSet(i)) << i;

    // Mid points and axis ends: any index above 1 is the second one.
    s.SetMidPoint(5, Point(1, 1, 1));
    ExpectStoredPoint(s.GetMidPoint(1), 1, 1, 1);
    // Reading a mid point is stricter than writing one: index 2 gives the origin, although
    // SetMidPoint(5) above went to slot 1. The axis line below takes high indices as slot 1 in
    // both directions.
    ExpectStoredPoint(s.GetMidPoint(2), 0, 0, 0);
    ExpectStoredPoint(s.GetMidPoint(-1), 0, 0, 0);
    s.SetAxisLinePoint(7, Point(2, 2, 2));
    ExpectStoredPoint(s.GetAxisLinePoint(1), 2, 2, 2);
    ExpectStoredPoint(s.GetAxisLinePoint(9), 2, 2, 2);

    // Index 3 is just past the last handle point. The write is dropped, not redirected to slot 2,
    // which the loop below would show.
    s.SetHandlePoint(3, Point(4, 4, 4));
    ExpectStoredPoint(s.GetHandlePoint(3), 0, 0, 0);
    for (unsigned i = 0; i < 3; ++i)
        ExpectStoredPoint(s.GetHandlePoint(i), 0, 0, 0);
    s.SetBasePoint(4, PickedWithType(1, 1, 1));
    s.SetObjectPoint(4, PickedWithType(1, 1, 1));
    ExpectSamePoint(s.GetBasePoint(4), GeometryObjectPoint(), "base point 4");
    ExpectSamePoint(s.GetObjectPoint(4), GeometryObjectPoint(), "object point 4");

    // Only the position of the arch point is taken.
    s.SetArchPoint(PickedWithType(3, 4, 5, 11, 12));
    // The expected point has type code and face index 0, so the 11 and 12 given above must be
    // gone.
    ExpectSamePoint(s.GetArchPoint(), PickedWithType(3, 4, 5), "arch point");
}

// Plane points 0 and 2 are the two sides and point 1 gives the direction. Mid point 0 is the
// middle of (0,0,0) and (2,0,0), so (1,0,0); from there the direction to (1,30,0) is +y, and 15
// along it gives (1,15,0). The axis line receives the same two points.
TEST(BracketSettingsRecord, ThreePlanePointsBuildTheFrontToothGeometry)
{
    BracketSettings s;
    s.SetPlanePoint(PickedWithType(0, 0, 0, 3, 30), 0);
    s.SetPlanePoint(PickedWithType(1, 30, 0), 1);
    s.SetMidPoint(0, Point(9, 9, 9));
    s.RestoreMidPoint(1, Point(8, 8, 8), true);
    // Set by hand so that the failed build below has something to clear.
    s.SetMidPointsBuilt(true);
    // Plane point 2 missing: flags cleared, points left alone.
    EXPECT_FALSE(s.BuildMidPointsFromThreePlanePoints());
    EXPECT_FALSE(s.AreMidPointsBuilt());
    EXPECT_FALSE(s.IsMidPointSet(0));
    EXPECT_FALSE(s.IsMidPointSet(1));
    // A failed build withdraws the flags but not the positions, so callers have to look at the
    // flags or the return value and not at the coordinates.
    ExpectStoredPoint(s.GetMidPoint(0), 9, 9, 9);
    ExpectStoredPoint(s.GetMidPoint(1), 8, 8, 8);
    EXPECT_FALSE(s.IsToothPointSet(2));

    s.SetPlanePoint(PickedWithType(2, 0, 0, 3, 32), 2);
    ASSERT_TRUE(s.BuildMidPointsFromThreePlanePoints());
    ExpectStoredPoint(s.GetMidPoint(0), 1, 0, 0);
    ExpectStoredPoint(s.GetMidPoint(1), 1, 15, 0); // 15 from mid point 0 towards plane point 1
    ExpectStoredPoint(s.GetAxisLinePoint(0), 1, 0, 0);
    ExpectStoredPoint(s.GetAxisLinePoint(1), 1, 15, 0);
    // The two side points also become tooth points 2 and 3, with their references, so that they
    // can still be traced to the picked faces.
    ExpectSamePoint(s.GetToothObjectPoint(2), PickedWithType(0, 0, 0, 3, 30), "tooth point 2");
    ExpectSamePoint(s.GetToothObjectPoint(3), PickedWithType(2, 0, 0, 3, 32), "tooth point 3");
    EXPECT_TRUE(s.IsToothPointSet(2));
    EXPECT_TRUE(s.IsToothPointSet(3));
    EXPECT_TRUE(s.IsMidPointSet(0));
    EXPECT_TRUE(s.IsMidPointSet(1));
    EXPECT_TRUE(s.IsMidPointDefined());
    EXPECT_FALSE(s.IsComplete()); // points 0 and 1 are the user's
}

// With four plane points the start is the middle of points 0 and 3, (2,0,0), and the direction
// goes to the middle of points 1 and 2, (2,40,0). Those middles are 40 apart, yet mid point 1
// lands at y = 15: the length is fixed and not a share of the distance.
TEST(BracketSettingsRecord, FourPlanePointsBuildTheBackToothGeometry)
{
    BracketSettings s;
    s.SetPlanePoint(PickedWithType(0, 0, 0), 0);
    s.SetPlanePoint(PickedWithType(0, 40, 0), 1);
    s.SetPlanePoint(PickedWithType(4, 40, 0), 2);
    // Only mid point 0 gets its flag, so that the checks below can tell flags left alone from
    // flags set or cleared together.
    s.RestoreMidPoint(0, Point(0, 0, 0), true);
    s.SetMidPointsBuilt(true);
    // Three of four: only the built flag goes.
    EXPECT_FALSE(s.BuildMidPointsFromFourPlanePoints());
    EXPECT_FALSE(s.AreMidPointsBuilt());
    // Unlike the build from three points, a failure here keeps the mid-point flags.
    EXPECT_TRUE(s.IsMidPointSet(0));

    s.SetPlanePoint(PickedWithType(4, 0, 0, 5, 50), 3);
    ASSERT_TRUE(s.BuildMidPointsFromFourPlanePoints());
    ExpectStoredPoint(s.GetMidPoint(0), 2, 0, 0);
    ExpectStoredPoint(s.GetMidPoint(1), 2, 15, 0);
    ExpectStoredPoint(s.GetAxisLinePoint(1), 2, 15, 0);
    // The last plane point becomes tooth point 3 under the same index, whereas the build from
    // three points moves plane point 2 there.
    ExpectSamePoint(s.GetToothObjectPoint(3), PickedWithType(4, 0, 0, 5, 50), "tooth point 3");
    EXPECT_TRUE(s.IsToothPointSet(3));
    // The mid-point flags are left as they were.
    EXPECT_TRUE(s.IsMidPointSet(0));
    EXPECT_FALSE(s.IsMidPointSet(1));
    EXPECT_TRUE(s.IsMidPointDefined());
}

// Pairs 0 and 1 average to mid point 0, pairs 2 and 3 to mid point 1: (0,4,0) and (2,4,2) give
// (1,4,1). No fixed length is applied here, the second mid point stays where the average puts it.
TEST(BracketSettingsRecord, MidPointsFromPairsNeedAllToothPoints)
{
    BracketSettings s;
    s.SetMidPointPair(0, PickedWithType(0, 0, 0));
    s.SetMidPointPair(1, PickedWithType(2, 0, 0));
    s.SetMidPointPair(2, PickedWithType(0, 4, 0));
    s.SetMidPointPair(3, PickedWithType(2, 4, 2));
    s.SetMidPointsBuilt(true);
    // The four pairs are there, but no tooth point is set, and that alone stops the build.
    EXPECT_FALSE(s.BuildMidPointsFromPairs());
    EXPECT_FALSE(s.AreMidPointsBuilt());

    for (unsigned i = 0; i < 4; ++i)
        s.RestoreToothPoint(i, PickedWithType(1, 1, float(i + 1)), true);
    // The tooth points only open the way; their own coordinates do not enter the result.
    ASSERT_TRUE(s.BuildMidPointsFromPairs());
    ExpectStoredPoint(s.GetMidPoint(0), 1, 0, 0);
    ExpectStoredPoint(s.GetMidPoint(1), 1, 4, 1);
    ExpectStoredPoint(s.GetAxisLinePoint(0), 1, 0, 0);
    ExpectStoredPoint(s.GetAxisLinePoint(1), 1, 4, 1);
    EXPECT_TRUE(s.IsMidPointDefined());

    // Either mid point at the origin means not defined.
    s.SetMidPoint(1, Point(0, 0, 0));
    // Whether the mid points are defined is judged by position and not by a flag, so the origin is
    // reserved as the empty value.
    EXPECT_FALSE(s.IsMidPointDefined());
    // Put back first, so that the next check fails only because of mid point 0.
    s.SetMidPoint(1, Point(1, 4, 1));
    s.SetMidPoint(0, Point(0, 0, 0));
    EXPECT_FALSE(s.IsMidPointDefined());
}

// The first two tooth points are sorted by their signed distance from a plane through points 2 and
// 3. On different sides the one above comes first, or the one below if the flag is set. On the
// same side the flag has no effect and the larger signed distance loses when above but also when
// below: above, 1 comes before 3; below, -3 comes before -1.
TEST(BracketSettingsRecord, OrderingOfTheFirstTwoToothPoints)
{
    // Points 2 and 3 along +y: the plane's normal ((0,1,1) x (0,1,0)) points to -x, so
    // negative x is above the plane.
    const struct
    {
        const char* name;
        Point p0, p1;
        bool flag;
        Point first;
    } cases[] = {
        {"sides, already above first", Point(-1, 0, 0), Point(1, 0, 0), false, Point(-1, 0, 0)},
        {"sides, above second", Point(1, 0, 0), Point(-1, 0, 0), false, Point(-1, 0, 0)},
        {"sides with flag: below first", Point(-1, 0, 0), Point(1, 0, 0), true, Point(1, 0, 0)},
        {"sides with flag, already below", Point(1, 0, 0), Point(-1, 0, 0), true, Point(1, 0, 0)},
        {"both above: nearer first", Point(-3, 0, 0), Point(-1, 0, 0), false, Point(-1, 0, 0)},
        {"both above, flag plays no part", Point(-3, 0, 0), Point(-1, 0, 0), true, Point(-1, 0, 0)},
        {"both above, already ordered", Point(-1, 0, 0), Point(-3, 0, 0), false, Point(-1, 0, 0)},
        {"both below: farther first", Point(1, 0, 0), Point(3, 0, 0), false, Point(3, 0, 0)},
        {"both below, already ordered", Point(3, 0, 0), Point(1, 0, 0), true, Point(3, 0, 0)},
        {"equal distances keep the order", Point(-2, 0, 1), Point(-2, 0, 2), false, Point(-2, 0, 1)},
        {"on the plane counts as above", Point(0, 5, 0), Point(1, 0, 0), false, Point(0, 5, 0)},
    };
    for (const auto& c : cases) {
        BracketSettings s;
        s.RestoreToothPoint(0, PickedWithType(c.p0.x, c.p0.y, c.p0.z), true);
        s.RestoreToothPoint(1, PickedWithType(c.p1.x, c.p1.y, c.p1.z), true);
        s.RestoreToothPoint(2, PickedWithType(0, 0, 0), true);
        s.RestoreToothPoint(3, PickedWithType(0, 1, 0), true);
        // The point not expected first has to turn up second, so a result that returned the same
        // point twice would fail. Exact comparison works because both sides come from the same
        // literals.
        const Point other = (c.first.x == c.p0.x && c.first.y == c.p0.y && c.first.z == c.p0.z) ? c.p1 : c.p0;
        ExpectStoredPoint(s.GetOrderedToothPoint(0, c.flag), c.first.x, c.first.y, c.first.z, c.name);
        ExpectStoredPoint(s.GetOrderedToothPoint(1, c.flag), other.x, other.y, other.z, c.name);
        // Only indices 0 and 1 are subject to the ordering. Index 3 returns its stored point and
        // index 4, out of range, the origin.
        ExpectStoredPoint(s.GetOrderedToothPoint(3, c.flag), 0, 1, 0, c.name);
        ExpectStoredPoint(s.GetOrderedToothPoint(4, c.flag), 0, 0, 0, c.name);
        // The record is never changed.
        ExpectStoredPoint(s.GetToothPoint(0), c.p0.x, c.p0.y, c.p0.z, c.name);
        ExpectStoredPoint(s.GetToothPoint(1), c.p1.x, c.p1.y, c.p1.z, c.name);
    }
}

// The vector runs from the first end to the second, (0,0,-1), and the reversed flag turns it when
// it is read, without exchanging the stored ends.
TEST(BracketSettingsRecord, AxisLine)
{
    BracketSettings s;
    s.SetAxisLine(PickedWithType(0, 0, 0, 4, 1), PickedWithType(0, 0, -1, 4, 2));
    ExpectStoredPoint(s.GetAxisLineVector(), 0, 0, -1);
    s.SetAxisLineReversed(true);
    ExpectStoredPoint(s.GetAxisLineVector(), 0, 0, 1);
    s.ExtendAxisLine();
    // The line grows past both ends by different amounts: from z = 0 and -1 to z = 12 and -10. The
    // ends keep their slots although the line is marked as reversed.
    ExpectStoredPoint(s.GetAxisLinePoint(0), 0, 0, 12);
    ExpectStoredPoint(s.GetAxisLinePoint(1), 0, 0, -10);
    // Moving an end keeps the reference to its picked face.
    EXPECT_EQ(s.GetAxisLineObjectPoint(1).faceIndex, 2u);

    // Shorter than 0.001: unchanged.
    BracketSettings tiny;
    // The ends are 0.0005 apart. Extending needs a direction, and one taken from so short a line
    // would be mostly rounding error.
    tiny.SetAxisLinePoint(0, Point(1, 1, 1));
    tiny.SetAxisLinePoint(1, Point(1, 1, 1.0005f));
    tiny.ExtendAxisLine();
    ExpectStoredPoint(tiny.GetAxisLinePoint(0), 1, 1, 1);
    ExpectStoredPoint(tiny.GetAxisLinePoint(1), 1, 1, 1.0005f);
}

TEST(BracketSettingsRecord, ToothPointResets)
{
    BracketSettings s;
    for (unsigned i = 0; i < 4; ++i)
        s.RestoreToothPoint(i, PickedWithType(float(i + 1), 2, 3, 6, i + 10), true);
    // The x values are 1 to 4, so 2.5 rules out a mean of points 0 and 1 alone (1.5) or of points
    // 2 and 3 alone (3.5).
    ExpectStoredPoint(s.GetSidePointsCenter(), 2.5f, 2, 3);
    // With four points set the reset has to do nothing; the swap below still finds the original
    // coordinates.
    s.ResetToothPointsIfIncomplete();
    EXPECT_TRUE(s.IsComplete());

    s.SwapFirstToothPoints();
    ExpectStoredPoint(s.GetToothPoint(0), 2, 2, 3);
    ExpectStoredPoint(s.GetToothPoint(1), 1, 2, 3);

    // Point 1 loses its flag before the swap, which shows that the flag travels with the point:
    // afterwards slot 0 is unset and slot 1 is set.
    s.RestoreToothPoint(1, PickedWithType(0, 0, 0, 6, 99), false);
    s.SwapFirstToothPoints();
    EXPECT_FALSE(s.IsToothPointSet(0));
    EXPECT_TRUE(s.IsToothPointSet(1));

    s.RestoreToothPoint(3, PickedWithType(1e-8f, 0, 0, 6, 13), true);
    // Slot 0 is unset since the swap, and one missing point is enough to clear the flags and
    // positions of all four.
    s.ResetToothPointsIfIncomplete();
    EXPECT_FALSE(s.IsComplete());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_FALSE(s.IsToothPointSet(i)) << i;
        ExpectStoredPoint(s.GetToothPoint(i), 0, 0, 0);
        EXPECT_EQ(s.GetToothObjectPoint(i).typeCode, 6) << i; // the references stay
    }
    EXPECT_EQ(s.GetToothObjectPoint(3).faceIndex, 13u);
}

// Sets every field to a value of its own, none equal to a default.
void FillDistinct(BracketSettings& s)
{
    // Setting the library also records it as the last used one, a side effect that outlives this
    // record.
    s.SetLibraryID(41);
    s.SetToothIndex(13);
    s.SetBracketNr(12);
    s.SetTork(2);
    s.SetAccept(true);
    s.SetXAxis(false);
    s.SetYAxis(false);
    s.SetZAxis(false);
    s.SetArmHandle(false);
    s.SetSagittalHandle(true);
    s.SetAxialHandle(true);
    for (unsigned i = 0; i < 4; ++i) {
        // One flag in each group stays false, here at index 2 and for the plane points at index 1,
        // so that a copy that mixes up flags or slots is noticed.
        s.RestoreToothPoint(i, PickedWithType(1.0f + i, 2.0f, 3.0f, 100 + int(i), 200 + i), i != 2);
        s.RestorePlanePoint(i, Point(4.0f + i, 5.0f, 6.0f), i != 1);
        s.SetBasePoint(i, PickedWithType(7.0f + i, 8.0f, 9.0f, 300 + int(i), 400 + i));
        s.SetObjectPoint(i, PickedWithType(10.0f + i, 11.0f, 12.0f, 500 + int(i), 600 + i));
        s.SetMidPointPair(i, PickedWithType(13.0f + i, 14.0f, 15.0f, 700 + int(i), 800 + i));
    }
    s.RestoreMidPoint(0, Point(16, 17, 18), true);
    s.RestoreMidPoint(1, Point(19, 20, 21), false);
    s.SetMidPointsBuilt(true);
    // The positions and angles here lie inside the limits of their setters; a clamped value could
    // end up equal to another field or to a default.
    s.SetVerticalPosition(0.25f);
    s.SetHorizontalPosition(0.75f);
    s.SetArcPosition(3.5f);
    // Each angulation has its own setter here, so neither depends on the after mode, which is
    // switched on only at the end.
    s.SetPlainAngulation(11.0f);
    s.SetRefinedAngulation(-12.0f);
    s.SetValueAroundAxial(13.0f);
    s.SetValueAroundSagittal(-14.0f);
    s.SetOffset(0.1f);
    s.SetSecondOffset(0.2f);
    s.SetThirdOffset(0.3f);
    s.SetUseBracket(true);
    s.SetGlued(true);
    s.SetOnWire(true);
    s.SetExtraFlag(true);
    s.SetWireValue(6.5f);
    s.SetArchValue(271.0f);
    s.SetArchPoint(Point(22, 23, 24));
    s.SetHandlePoint(0, Point(25, 26, 27));
    s.SetHandlePoint(1, Point(28, 29, 30));
    s.SetHandlePoint(2, Point(31, 32, 33));
    s.SetAxisLine(PickedWithType(34, 35, 36, 900, 901), PickedWithType(37, 38, 39, 902, 903));
    s.SetAxisLineReversed(true);
    s.SetExtraValue(4.75f);
    s.SetExtraSwitch(true);
    s.SetExtraIndex(77);
    // The character lies beyond the 8-bit range, so a copy that went through narrow text would
    // show up.
    s.SetExtraText(L"first \x263a");
    s.SetExtraInfoText(L"second");
    s.SetMotionVariant(5);
    s.SetRightSide(true);
    s.SetUpperJaw(true);
    s.SetArmAngleZ(33.0f);
    s.SetArmAngleX(-44.0f);
    s.SetAfterMode(true);
}

// Reads field by field through the getters, so a failure names the field that differs. A field
// missing here could be lost in a copy without any test noticing.
void ExpectSameSettings(const BracketSettings& a, const BracketSettings& b)
{
    EXPECT_EQ(a.GetLibraryID(), b.GetLibraryID());
    EXPECT_EQ(a.GetToothIndex(), b.GetToothIndex());
    EXPECT_EQ(a.GetBracketNr(), b.GetBracketNr());
    EXPECT_EQ(a.GetTork(), b.GetTork());
    EXPECT_EQ(a.GetAccept(), b.GetAccept());
    EXPECT_EQ(a.GetAfterMode(), b.GetAfterMode());
    EXPECT_EQ(a.GetXAxis(), b.GetXAxis());
    EXPECT_EQ(a.GetYAxis(), b.GetYAxis());
    EXPECT_EQ(a.GetZAxis(), b.GetZAxis());
    EXPECT_EQ(a.GetArmHandle(), b.GetArmHandle());
    EXPECT_EQ(a.GetSagittalHandle(), b.GetSagittalHandle());
    EXPECT_EQ(a.GetAxialHandle(), b.GetAxialHandle());
    for (unsigned i = 0; i < 4; ++i) {
        ExpectSamePoint(a.GetToothObjectPoint(i), b.GetToothObjectPoint(i), "tooth point");
        EXPECT_EQ(a.IsToothPointSet(i), b.IsToothPointSet(i)) << i;
        ExpectSamePoint(a.GetPlaneObjectPoint(i), b.GetPlaneObjectPoint(i), "plane point");
        EXPECT_EQ(a.IsPlanePointSet(i), b.IsPlanePointSet(i)) << i;
        ExpectSamePoint(a.GetBasePoint(i), b.GetBasePoint(i), "base point");
        ExpectSamePoint(a.GetObjectPoint(i), b.GetObjectPoint(i), "object point");
        ExpectSamePoint(a.GetMidPointPair(i), b.GetMidPointPair(i), "pair point");
    }
    for (int i = 0; i < 2; ++i) {
        // Mid points and handle points come back as bare positions and are compared with the
        // tolerance; picked points are compared exactly with their references.
        ExpectStoredPoint(a.GetMidPoint(i), b.GetMidPoint(i).x, b.GetMidPoint(i).y, b.GetMidPoint(i).z,
                          "mid point");
        EXPECT_EQ(a.IsMidPointSet(i), b.IsMidPointSet(i)) << i;
        ExpectSamePoint(a.GetAxisLineObjectPoint(i), b.GetAxisLineObjectPoint(i), "axis line");
    }
    for (unsigned i = 0; i < 3; ++i) {
        const Point p = b.GetHandlePoint(i);
        ExpectStoredPoint(a.GetHandlePoint(i), p.x, p.y, p.z, "handle point");
    }
    EXPECT_EQ(a.AreMidPointsBuilt(), b.AreMidPointsBuilt());
    EXPECT_EQ(a.GetVerticalPosition(), b.GetVerticalPosition());
    EXPECT_EQ(a.GetHorizontalPosition(), b.GetHorizontalPosition());
    EXPECT_EQ(a.GetArcPosition(), b.GetArcPosition());
    // Both stored angulations are read separately, because GetAngulation would show only the one
    // of the current mode.
    EXPECT_EQ(a.GetPlainAngulation(), b.GetPlainAngulation());
    EXPECT_EQ(a.GetRefinedAngulation(), b.GetRefinedAngulation());
    EXPECT_EQ(a.GetValueAroundAxial(), b.GetValueAroundAxial());
    EXPECT_EQ(a.GetValueAroundSagittal(), b.GetValueAroundSagittal());
    EXPECT_EQ(a.GetOffset(), b.GetOffset());
    EXPECT_EQ(a.GetSecondOffset(), b.GetSecondOffset());
    EXPECT_EQ(a.GetThirdOffset(), b.GetThirdOffset());
    EXPECT_EQ(a.GetUseBracket(), b.GetUseBracket());
    EXPECT_EQ(a.GetGluedFlag(), b.GetGluedFlag());
    EXPECT_EQ(a.IsOnWire(), b.IsOnWire());
    EXPECT_EQ(a.IsExtraFlag(), b.IsExtraFlag());
    EXPECT_EQ(a.GetWireValue(), b.GetWireValue());
    EXPECT_EQ(a.GetArchValue(), b.GetArchValue());
    ExpectSamePoint(a.GetArchPoint(), b.GetArchPoint(), "arch point");
    EXPECT_EQ(a.IsAxisLineReversed(), b.IsAxisLineReversed());
    EXPECT_EQ(a.GetExtraValue(), b.GetExtraValue());
    EXPECT_EQ(a.GetExtraSwitch(), b.GetExtraSwitch());
    EXPECT_EQ(a.GetExtraIndex(), b.GetExtraIndex());
    EXPECT_EQ(a.GetExtraText(), b.GetExtraText());
    EXPECT_EQ(a.GetExtraInfoText(), b.GetExtraInfoText());
    EXPECT_EQ(a.GetMotionVariant(), b.GetMotionVariant());
    EXPECT_EQ(a.IsRightSide(), b.IsRightSide());
    EXPECT_EQ(a.IsUpperJaw(), b.IsUpperJaw());
    EXPECT_EQ(a.GetArmAngleZ(), b.GetArmAngleZ());
    EXPECT_EQ(a.GetArmAngleX(), b.GetArmAngleX());
}

// Construction and assignment are separate paths and are checked separately. The assigned record
// starts with defaults, so a field skipped by the assignment keeps its default and differs from
// the source.
TEST(BracketSettingsRecord, CopiesCarryEveryField)
{
    BracketSettings source;
    FillDistinct(source);
    // The filled record differs from a new one in every field the comparison reads.
    const BracketSettings fresh;
    // Confirms that the source was really filled, 6.5 against -1 and false against true; two
    // default records would compare equal and prove nothing.
    EXPECT_NE(source.GetWireValue(), fresh.GetWireValue());
    EXPECT_NE(source.GetArmHandle(), fresh.GetArmHandle());

    const BracketSettings copied(source);
    ExpectSameSettings(copied, source);
    BracketSettings assigned;
    assigned = source;
    ExpectSameSettings(assigned, source);
    // The texts are owned by each copy.
    source.SetExtraText(L"changed");
    EXPECT_EQ(assigned.GetExtraText(), L"first \x263a");
}

// Reports two libraries, in step with the two IDs LibraryAt can return. Both are free functions
// because the catalogue table is filled with their addresses.
int OneLibrary()
{
    return 2;
}
int LibraryAt(int index)
{
    return index == 0 ? 42 : 43;
}

// The last used library is static, shared by all records. Until one is chosen, the answer comes
// from the catalogue: its first library, or -1 without a catalogue.
TEST(BracketSettingsRecord, LastUsedLibrary)
{
    // Earlier tests may have left a chosen library behind, so both shared states are emptied
    // before anything is checked.
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    BracketSettings::ForgetLastUsedLibraryID();
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), -1); // no catalogue

    Mivo::Brackets::BracketCatalogFunctions table;
    table.GetNumberOfLibrary = &OneLibrary;
    table.GetLibraryID = &LibraryAt;
    Mivo::Brackets::SetBracketCatalog(table);
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 42); // the catalogue's first

    BracketSettings a;
    // The setter alone makes 43 the last used library, even though it is not the catalogue's
    // first.
    a.SetLibraryID(43);
    BracketSettings b;
    EXPECT_EQ(b.GetLibraryID(), -1); // the record itself starts without one
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 43);
    b.SetLibraryID(-1);
    // Choosing -1 counts as a choice too: the answer is -1 and not the catalogue's 42. Only
    // ForgetLastUsedLibraryID brings the catalogue back in.
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), -1);

    // A copy does not count as a choice.
    BracketSettings::ForgetLastUsedLibraryID();
    BracketSettings c(a);
    c = a;
    // Record a holds 43, so an answer of 43 here would mean that copying it had gone through the
    // recording setter.
    EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 42);

    // Without this, tests run later in the same process would still find the two libraries of this
    // table.
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    BracketSettings::ForgetLastUsedLibraryID();
}

} // namespace
