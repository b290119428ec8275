#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archshape.h"
#include "arches/contactpicks.h"
#include "arches/curveangle.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/historycommandbracketsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// A tooth measurement that reports a fixed width.
class WidthMeasurement : public Mivo::Measurements::Measurement
{
public:
    WidthMeasurement(Geometry* scene, float widthIn) : Measurement(scene), width(widthIn) {}
    float GetValue() const override { return width; }
    float width;
};

// A Progress that runs the job on the calling thread and keeps what it was told.
class CollisionCheckProgress : public Mivo::Utils::Progress
{
public:
    void Execute(const std::wstring& title) override
    {
        titles.push_back(title);
        Progress::Execute(title);
    }
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ranges.emplace_back(minimum, maximum);
    }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        values.push_back(v);
    }
    std::vector<std::wstring> titles;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::vector<int32_t> values;
};

// Replaces the object's mesh by an axis-aligned box centred at the origin.
void MakeCentredBox(GeometryObject* object, float sx, float sy, float sz)
{
    ASSERT_TRUE(object->CreateVertices(8));
    ASSERT_TRUE(object->CreateFaces(12));
    Mivo::Geometry::Vertex* v = object->GetVertices();
    for (int i = 0; i < 8; ++i) {
        v[i].position = Point((i & 1) ? sx * 0.5f : -sx * 0.5f, (i & 2) ? sy * 0.5f : -sy * 0.5f,
                              (i & 4) ? sz * 0.5f : -sz * 0.5f);
    }
    static const uint32_t faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                          {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    Mivo::Geometry::Face* f = object->GetFaces();
    for (int i = 0; i < 12; ++i) {
        f[i].a = faces[i][0];
        f[i].b = faces[i][1];
        f[i].c = faces[i][2];
    }
    object->UpdateBoundBox();
}

// The arch forms of these tests: straight wires along x in the arch's XY plane, from
// x = -50 (first point) to x = +50 (last point), with a point every 10 mm, so the middle
// is x = 0 and an arc length along the wire is a difference in x.
std::vector<Point> StraightWire()
{
    std::vector<Point> points;
    for (int x = -50; x <= 50; x += 10)
        points.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    return points;
}

// Counts the occlusion updates that the wire display asks for.
class OcclusionCountingScene : public TestUtil::SceneWithParts
{
public:
    using SceneWithParts::SceneWithParts;
    void UpdateOcclusionNow() override { ++occlusionUpdates; }
    int occlusionUpdates = 0;
};

class BracketsOnArchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        SetWire(scene.GetArchMaxilla(), StraightWire());
        SetWire(scene.GetArchMandible(), StraightWire());
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static void SetWire(Mivo::Arches::Arch* arch, const std::vector<Point>& points)
    {
        auto* shape = new Mivo::Arches::ArchShape();
        shape->m_vPoints = points;
        arch->m_vShapes.push_back(shape);
        arch->m_pCurrentShape = shape;
    }

    // A used, glued, on-wire bracket on a present tooth (width <= 0: not measured).
    Bracket* AddTooth(int index, float width, float storedSpacing = -1.0f)
    {
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(index));
        scene.AppendGeometryObject(tooth);
        teeth[index] = tooth;
        Bracket* bracket = AddBracket(index, storedSpacing);
        if (width > 0.0f)
            Mivo::Measurements::ItemsOf(scene).toothMeasurements[index] = new WidthMeasurement(&scene, width);
        return bracket;
    }
    // A bracket alone: its tooth is missing.
    Bracket* AddBracket(int index, float storedSpacing = -1.0f)
    {
        auto* bracket = new Bracket(&scene, index, 0);
        bracket->GetSettings().SetUsed(true);
        bracket->GetSettings().SetGlued(true);
        bracket->GetSettings().SetOnWire(true);
        bracket->GetSettings().SetWireValue(storedSpacing);
        bracket->SetWirePosition(Point(999.0f, 999.0f, 999.0f));
        Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
        return bracket;
    }
    Bracket* At(int index) { return Mivo::Brackets::ItemsOf(scene).brackets.at(index); }
    float X(int index) { return At(index)->GetWirePosition().x; }
    float Spacing(int index) { return At(index)->GetSettings().GetWireValue(); }

    OcclusionCountingScene scene{nullptr};
    std::map<int, GeometryObject*> teeth;
};

// ---------------------------------------------------------------------------------
// Direction of the wire

TEST(CurveAngleTest, StraightSegmentsGiveTheirDirectionFromTheReference)
{
    const Point up(0.0f, 1.0f, 0.0f);
    struct Case
    {
        Point end;
        float degrees;
    } cases[] = {
        {Point(0.0f, 10.0f, 0.0f), 0.0f},    {Point(-10.0f, 0.0f, 0.0f), 90.0f},
        {Point(0.0f, -10.0f, 0.0f), 180.0f}, {Point(10.0f, 0.0f, 0.0f), 270.0f},
        {Point(-10.0f, 10.0f, 0.0f), 45.0f}, {Point(10.0f, 10.0f, 5.0f), 315.0f}, // z plays no part
    };
    const Point start(0.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        // The curve's end points stand in for missing neighbours; mid-segment is unblended
        // in any case.
        for (float fraction : {0.0f, 0.5f, 1.0f}) {
            EXPECT_NEAR(Mivo::Arches::GetCurveAngle(start, start, c.end, c.end, fraction, up), c.degrees,
                        1e-3)
                << c.end.x << " " << c.end.y << " at " << fraction;
        }
    }
    // Measured from another reference direction.
    EXPECT_NEAR(
        Mivo::Arches::GetCurveAngle(start, start, Point(0, 10, 0), Point(0, 10, 0), 0.5f, Point(1, 0, 0)),
        90.0f, 1e-3);
    // Nothing to measure: no direction at all.
    EXPECT_EQ(Mivo::Arches::GetCurveAngle(start, start, start, start, 0.5f, up), 0.0f);
}

TEST(CurveAngleTest, BlendsWithTheNeighbourNearTheJointAndRunsOnAcrossIt)
{
    const Point up(0.0f, 1.0f, 0.0f);
    // A right-angle corner at (0, 10): first along +y (0 degrees), then along -x (90).
    const Point a(0.0f, 0.0f, 0.0f);
    const Point b(0.0f, 10.0f, 0.0f);
    const Point c(-10.0f, 10.0f, 0.0f);
    const Point d(-10.0f, 20.0f, 0.0f);
    // At the joint both segments give the mean direction.
    const float endOfFirst = Mivo::Arches::GetCurveAngle(a, a, b, c, 1.0f, up);
    const float startOfSecond = Mivo::Arches::GetCurveAngle(a, b, c, d, 0.0f, up);
    EXPECT_NEAR(endOfFirst, 45.0f, 1e-3);
    EXPECT_NEAR(startOfSecond, 45.0f, 1e-3);
    // 0.725 mm before the joint, in whole units 14 of 30: the neighbour weighs 16/60.
    const double w = 16.0 / 60.0;
    const float blended = static_cast<float>(std::atan2(w, 1.0 - w) * 180.0 / M_PI);
    EXPECT_NEAR(Mivo::Arches::GetCurveAngle(a, a, b, c, 0.9275f, up), blended, 1e-2);
    // Beyond 1.5 mm from the joint: the segment's own direction.
    EXPECT_NEAR(Mivo::Arches::GetCurveAngle(a, a, b, c, 0.8f, up), 0.0f, 1e-3);
    EXPECT_NEAR(Mivo::Arches::GetCurveAngle(a, b, c, d, 0.5f, up), 90.0f, 1e-3);
    // Along the corner the angle moves by small steps (whole units may skip by one), never
    // by the 90 degrees of the bare corner.
    float previous = Mivo::Arches::GetCurveAngle(a, a, b, c, 0.5f, up);
    for (int i = 1; i <= 200; ++i) {
        const float t = static_cast<float>(i) / 200.0f;
        const float angle = t <= 0.5f ? Mivo::Arches::GetCurveAngle(a, a, b, c, 0.5f + t, up)
                                      : Mivo::Arches::GetCurveAngle(a, b, c, d, t - 0.5f, up);
        EXPECT_LT(std::fabs(angle - previous), 5.0f) << t;
        previous = angle;
    }
    // A short segment (0.4 mm) blends over at most half of it from each end.
    const Point e(0.0f, 10.4f, 0.0f);
    EXPECT_NEAR(Mivo::Arches::GetCurveAngle(a, b, e, e, 0.5f, up), 0.0f, 1e-3);
    // At its start it is blended half and half with the segment before it (along -x).
    EXPECT_NEAR(Mivo::Arches::GetCurveAngle(Point(10.0f, 10.0f, 0.0f), b, e, e, 0.0f, up), 45.0f, 1e-3);
    // Angles wrap into 0..360: just below the reference on the other side.
    const float wrapped =
        Mivo::Arches::GetCurveAngle(a, a, Point(0.01f, 10.0f, 0.0f), Point(0.01f, 10.0f, 0.0f), 0.5f, up);
    EXPECT_GT(wrapped, 359.0f);
    EXPECT_LT(wrapped, 360.0f);
}

// ---------------------------------------------------------------------------------
// Layout without collision checks

TEST_F(BracketsOnArchTest, LaysOutFromTheMiddleByToothWidths)
{
    AddTooth(0, 8.5f);  // 11: first of the upper first side
    AddTooth(1, 6.5f);  // 12
    AddTooth(2, 0.0f);  // 13: not measured
    AddTooth(3, 7.0f);  // 14: follows an unmeasured tooth (counts 2.0 wide)
    AddTooth(8, 8.4f);  // 21: first of the second side, measured from 11
    AddBracket(9);      // 22: no tooth object, skipped
    AddTooth(10, 7.9f); // 23: measured from 21 with 21's width
    AddTooth(4, 7.2f);  // 15: bracket not used
    At(4)->GetSettings().SetUsed(false);
    AddTooth(5, 10.0f, 3.0f); // 16: keeps its stored spacing

    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);

    struct Expect
    {
        int index;
        float x;
        float spacing; // stored afterwards
    } expected[] = {
        {0, -5.95f, 5.95f},           // 0.7 x 8.5 towards the first point
        {1, -5.95f - 10.5f, 10.5f},   // 0.7 x (6.5 + 8.5)
        {2, -16.45f - 1.4f, -1.0f},   // default 1.4, not stored
        {3, -17.85f - 6.3f, 6.3f},    // 0.7 x (7.0 + 2.0)
        {5, -24.15f - 3.0f, 3.0f},    // stored spacing kept, 15 skipped
        {8, -5.95f + 11.83f, 11.83f}, // 0.7 x (8.4 + 8.5) from 11
        {10, 5.88f + 11.41f, 11.41f}, // 0.7 x (7.9 + 8.4) from 21, 22 skipped
    };
    for (const Expect& e : expected) {
        EXPECT_NEAR(X(e.index), e.x, 1e-3) << e.index;
        EXPECT_NEAR(At(e.index)->GetWirePosition().y, 0.0f, 1e-5) << e.index;
        EXPECT_NEAR(Spacing(e.index), e.spacing, 1e-4) << e.index;
    }
    // The wire runs along +x: 270 degrees from the up direction.
    EXPECT_NEAR(At(0)->GetWireAngle(), 270.0f, 1e-3);
    EXPECT_NEAR(At(10)->GetWireAngle(), 270.0f, 1e-3);
    // Brackets that do not take part keep their settings.
    EXPECT_EQ(X(4), 999.0f);
    EXPECT_EQ(X(9), 999.0f);
    EXPECT_EQ(Spacing(9), -1.0f);
    // Nothing recorded, nothing reported.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The widths the layout reads are the scene's own tooth measurements, made from two points
// picked on each tooth's contact faces: the spacing follows the distances of those points.
TEST_F(BracketsOnArchTest, LaysOutByWidthsMeasuredOnTheTeethsContactFaces)
{
    scene.analysisTabVisible = 1;
    struct Tooth
    {
        int index;
        float width, tip, x;
        float mesialY, mesialZ, distalY, distalZ; // where the rays meet the contact faces
    } teethMade[] = {
        {0, 8.2f, 12.0f, -10.0f, 0.5f, 1.0f, -1.0f, -0.5f},  // 11
        {1, 6.6f, -18.0f, -30.0f, -1.5f, 2.0f, 1.0f, -2.0f}, // 12
        {8, 8.0f, 5.0f, 10.0f, 0.0f, -1.0f, 1.5f, 2.5f},     // 21
    };
    std::map<int, float> widths;
    for (const Tooth& t : teethMade) {
        AddBracket(t.index);
        auto* tooth = new GeometryObject(&scene, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(t.index));
        ASSERT_TRUE(ContactPicks::MakeToothBox(tooth, t.width, 7.0f, 9.0f));
        Mivo::Math::Matrix matrix;
        matrix.Translate(t.x, 20.0f, 3.0f);
        matrix.RotateX(t.tip);
        tooth->SetMatrix(matrix);
        scene.AppendGeometryObject(tooth);
        teeth[t.index] = tooth;
        Mivo::Math::GeometryObjectPoint mesial, distal;
        ASSERT_TRUE(
            ContactPicks::PickContact(scene, t.index, true, 20.0f + t.mesialY, 3.0f + t.mesialZ, &mesial));
        ASSERT_TRUE(
            ContactPicks::PickContact(scene, t.index, false, 20.0f + t.distalY, 3.0f + t.distalZ, &distal));
        // The teeth are only moved and turned: the distance is that of the local points.
        const Point d = mesial.point - distal.point;
        widths[t.index] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        EXPECT_NEAR(d.x, t.width, 1e-4) << t.index;
        auto* measured = dynamic_cast<Mivo::Measurements::PointToPointMeasurement*>(
            Mivo::Measurements::ItemsOf(scene).toothMeasurements[t.index]);
        ASSERT_NE(measured, nullptr);
        EXPECT_NEAR(measured->GetValue(), widths[t.index], 1e-4) << t.index;
    }
    ASSERT_GT(widths[0], 8.2f) << "the points lie off the tooth's centre line";

    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);

    const float x11 = -0.7f * widths[0];
    const float spacing12 = 0.7f * (widths[1] + widths[0]);
    const float spacing21 = 0.7f * (widths[8] + widths[0]);
    EXPECT_NEAR(X(0), x11, 1e-3);
    EXPECT_NEAR(Spacing(0), -x11, 1e-4);
    EXPECT_NEAR(X(1), x11 - spacing12, 1e-3);
    EXPECT_NEAR(Spacing(1), spacing12, 1e-4);
    EXPECT_NEAR(X(8), x11 + spacing21, 1e-3);
    EXPECT_NEAR(Spacing(8), spacing21, 1e-4);
}

// Undo and redo of a bracket's settings lay the brackets out again while they are shown on
// the wires, and only then.
TEST_F(BracketsOnArchTest, UndoOfBracketSettingsPlacesAgainOnlyWhileShownOnTheWires)
{
    Bracket* bracket = AddTooth(0, 8.5f);
    for (bool onWires : {false, true}) {
        scene.GetParameters().wirePlacementFlag = onWires;
        bracket->SetWirePosition(Point(999.0f, 999.0f, 999.0f));
        bracket->GetSettings().SetWireValue(-1.0f);
        // The earlier record: the same bracket with a stale wire position.
        Mivo::Brackets::BracketSettings before = bracket->GetSettings();
        auto* set = new Mivo::History::HistorySet();
        set->Add(new Mivo::History::Brackets::HistoryCommandBracketSettings(set, 0, bracket, before));
        set->Toggle();
        if (onWires)
            EXPECT_NEAR(X(0), -5.95f, 1e-3);
        else
            EXPECT_EQ(X(0), 999.0f);
        delete set;
    }
}

TEST_F(BracketsOnArchTest, LowerJawWalksTheOtherWayRound)
{
    AddTooth(16, 6.0f); // 31 towards the last point
    AddTooth(17, 0.0f); // 32 unmeasured
    AddTooth(24, 5.0f); // 41 towards the first point, from 31
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_NEAR(X(16), 4.2f, 1e-4);
    EXPECT_NEAR(X(17), 5.6f, 1e-4);
    EXPECT_NEAR(X(24), 4.2f - 7.7f, 1e-4);
    EXPECT_NEAR(At(24)->GetWireAngle(), 270.0f, 1e-3);
}

TEST_F(BracketsOnArchTest, NewlyUsedBracketBetweenStoredSpacingsReadsThePreviousWidth)
{
    AddTooth(0, 8.5f, 6.0f);
    AddTooth(1, 6.5f); // just put into use
    AddTooth(2, 7.5f, 9.0f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_NEAR(Spacing(0), 6.0f, 1e-5);
    EXPECT_NEAR(Spacing(1), 10.5f, 1e-4); // 0.7 x (6.5 + 8.5): 11 kept its spacing, its width counts
    EXPECT_NEAR(Spacing(2), 9.0f, 1e-5);
    EXPECT_NEAR(X(2), -6.0f - 10.5f - 9.0f, 1e-3);
}

TEST_F(BracketsOnArchTest, ResetSpacingsNeedsTheCollisionCheck)
{
    AddTooth(0, 8.5f, 6.0f);
    AddTooth(1, 6.5f, 8.0f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, true, nullptr);
    EXPECT_NEAR(Spacing(1), 8.0f, 1e-5);
    EXPECT_NEAR(X(1), -14.0f, 1e-4);
}

TEST_F(BracketsOnArchTest, ArchShiftMovesEveryBracketAlongTheWire)
{
    AddTooth(0, 8.5f);
    AddTooth(1, 6.5f);
    AddTooth(8, 8.4f);
    AddTooth(16, 6.0f);
    AddTooth(24, 5.0f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    std::map<int, float> before;
    for (int index : {0, 1, 8, 16, 24})
        before[index] = X(index);
    scene.GetArchMaxilla()->m_fMiddlePointOffset = 3.0f;
    scene.GetArchMandible()->m_fMiddlePointOffset = -2.0f;
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    for (int index : {0, 1, 8})
        EXPECT_NEAR(X(index) - before[index], 3.0f, 1e-4) << index;
    for (int index : {16, 24})
        EXPECT_NEAR(X(index) - before[index], -2.0f, 1e-4) << index;
}

TEST_F(BracketsOnArchTest, BracketsBeyondTheEndOfTheWireStay)
{
    AddTooth(0, 8.5f);
    AddTooth(1, 6.5f, 60.0f); // beyond the first point
    AddTooth(2, 7.0f);        // the rest of the side stays too
    AddTooth(8, 8.0f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_NEAR(X(0), -5.95f, 1e-4);
    EXPECT_EQ(X(1), 999.0f);
    EXPECT_EQ(X(2), 999.0f);
    EXPECT_EQ(Spacing(2), -1.0f);
    EXPECT_NEAR(X(8), -5.95f + 11.55f, 1e-3); // the other side is laid out as usual

    // A shift past the end starts from the end: the side that runs beyond it stays.
    At(1)->GetSettings().SetWireValue(3.0f);
    scene.GetArchMaxilla()->m_fMiddlePointOffset = 80.0f;
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_NEAR(X(0), 50.0f - 5.95f, 1e-3);
    EXPECT_NEAR(X(1), 50.0f - 8.95f, 1e-3);
    EXPECT_NEAR(X(8), -5.95f + 11.55f, 1e-3); // 50 - 5.95 + 11.55 is off the wire: kept
}

TEST_F(BracketsOnArchTest, WireFormIsScaledBeforeTheLayout)
{
    // A form from x = -50 to 30 has its middle at -10; doubled along x, at -20.
    std::vector<Point> form;
    for (int x = -50; x <= 30; x += 10)
        form.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    scene.GetArchMaxilla()->m_pCurrentShape->m_vPoints = form;
    scene.GetArchMaxilla()->m_ptScale = Point(2.0f, 1.0f, 1.0f);
    AddTooth(0, 8.5f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_NEAR(X(0), -20.0f - 5.95f, 1e-3);
}

TEST_F(BracketsOnArchTest, SceneJobRunsOnlyThePlacementCode)
{
    AddTooth(0, 8.5f);
    for (int code : {0, 1, 2, 3, 4, 6, -1}) {
        scene.pendingOperation = code;
        scene.DoThreadJob();
        EXPECT_EQ(X(0), 999.0f) << code;
    }
    scene.pendingOperation = 5;
    scene.DoThreadJob();
    EXPECT_NEAR(X(0), -5.95f, 1e-4);
}

TEST_F(BracketsOnArchTest, JawWithoutArchFormIsSkipped)
{
    AddTooth(0, 8.5f);
    scene.GetArchMaxilla()->m_pCurrentShape = nullptr;
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_EQ(X(0), 999.0f);
    EXPECT_EQ(Spacing(0), -1.0f);
}

// ---------------------------------------------------------------------------------
// Collision resolution: teeth are boxes that follow their brackets onto the wire. Their
// local y axis runs along the wire, so two neighbours intersect while the distance of
// their brackets is below the mean of their lengths. Neighbours alternate their cross
// sections so that their faces cross instead of lying in one plane.

class BracketsOnArchCollisionTest : public BracketsOnArchTest
{
protected:
    void SetUp() override
    {
        BracketsOnArchTest::SetUp();
        scene.GetParameters().wirePlacementFlag = true;
    }
    Bracket* AddBoxTooth(int index, float width, float length, float storedSpacing = -1.0f)
    {
        Bracket* bracket = AddTooth(index, width, storedSpacing);
        // 11 and 21 are neighbours too, so the second side starts with the other section.
        const bool wide = ((index % 8) % 2 == 0) != ((index % 16) >= 8);
        if (wide)
            MakeCentredBox(teeth[index], 5.0f, length, 5.0f);
        else
            MakeCentredBox(teeth[index], 4.0f, length, 6.0f);
        return bracket;
    }
};

TEST_F(BracketsOnArchCollisionTest, RestartedSpacingGrowsCoarseThenFineOutOfTheNeighbour)
{
    AddBoxTooth(0, 8.5f, 8.0f);        // 11
    AddBoxTooth(1, 6.5f, 6.12f);       // 12: free from 11 at a distance of 7.06
    AddBoxTooth(8, 8.5f, 0.86f);       // 21: free from 11 at 4.43
    AddBoxTooth(9, 6.0f, 5.94f, 2.0f); // 22: restarted too; free from 21 at 3.4
    scene.SetProgressAndTitle(nullptr, L"");
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, true, nullptr);

    // 11 is the first from the middle: restarting leaves its spacing, 0.7 x 8.5.
    EXPECT_NEAR(Spacing(0), 5.95f, 1e-4);
    EXPECT_NEAR(X(0), -5.95f, 1e-4);
    // 12 starts at 3.15 and collides up to 6.95 in 0.2 mm steps; 7.15 is free, so the
    // search returns to 6.95 and goes on by 0.025 mm: 7.05 still collides, 7.075 is free.
    EXPECT_NEAR(Spacing(1), 7.075f, 1e-3);
    EXPECT_NEAR(X(1), -5.95f - 7.075f, 1e-3);
    // 21 is measured from 11: 0.3 x 0.7 x 17 = 3.57, then 4.37 still collides, 4.57 is free;
    // fine from 4.37: 4.42 collides, 4.445 is free.
    EXPECT_NEAR(Spacing(8), 4.445f, 1e-3);
    EXPECT_NEAR(X(8), -5.95f + 4.445f, 1e-3);
    // 22: 0.3 x 0.7 x (6 + 8.5) = 3.045; 3.245 collides, 3.445 is free; fine from 3.245:
    // 3.395 collides, 3.42 is free.
    EXPECT_NEAR(Spacing(9), 3.42f, 1e-3);
    // One undo step holding every bracket's settings.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 4);
}

TEST_F(BracketsOnArchCollisionTest, StoredSpacingsAreTheStartWithoutReset)
{
    AddBoxTooth(0, 8.5f, 8.0f, 5.0f);
    AddBoxTooth(1, 6.5f, 6.12f, 7.3f); // already free: kept
    AddBoxTooth(2, 7.0f, 4.0f, 4.0f);  // collides below 5.06: 4.2 .. 5.0, 5.2 free, back, 5.075
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, false, nullptr);
    EXPECT_NEAR(Spacing(0), 5.0f, 1e-5);
    EXPECT_NEAR(Spacing(1), 7.3f, 1e-5);
    EXPECT_NEAR(Spacing(2), 5.075f, 1e-3);
    EXPECT_NEAR(X(2), -5.0f - 7.3f - 5.075f, 1e-3);
}

TEST_F(BracketsOnArchCollisionTest, UnmeasuredTeethStoreOnlyAGrownSpacing)
{
    AddBoxTooth(0, 8.5f, 0.3f);
    AddBoxTooth(1, 0.0f, 0.3f, 5.0f); // restarted; 0.42 from 11 is free (the boxes need 0.3)
    AddBoxTooth(2, 0.0f, 0.3f);       // 0.42 from 12: free
    AddBoxTooth(3, 0.0f, 2.0f);       // 0.42 from 13: collides below 1.15
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, true, nullptr);
    // With reset an unmeasured tooth starts at 0.3 x 1.4 = 0.42.
    EXPECT_NEAR(X(1) - X(0), -0.42f, 1e-4);
    EXPECT_EQ(Spacing(1), 5.0f); // the default is used but not stored
    EXPECT_EQ(Spacing(2), -1.0f);
    EXPECT_NEAR(X(2) - X(1), -0.42f, 1e-4);
    // 0.62, 0.82, 1.02 collide, 1.22 is free; back to 1.02, then 1.045 .. 1.145 collide.
    EXPECT_NEAR(Spacing(3), 1.17f, 1e-3);
    EXPECT_NEAR(X(3) - X(2), -1.17f, 1e-3);
}

TEST_F(BracketsOnArchCollisionTest, SearchThatNeverFreesStopsAtTheEndOfTheWire)
{
    // 12 overlaps 11 wherever it goes: it is longer than the wire.
    AddBoxTooth(0, 8.5f, 8.0f);
    AddBoxTooth(1, 6.5f, 500.0f);
    AddBoxTooth(2, 6.5f, 1.0f);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, false, nullptr);
    EXPECT_GE(X(1), -50.0f);
    EXPECT_LT(X(1), -49.7f);      // the last position on the wire
    EXPECT_EQ(X(2), 999.0f);      // the rest of the side stays
    EXPECT_GT(Spacing(1), 10.5f); // grown from 0.7 x 15
}

TEST_F(BracketsOnArchCollisionTest, RunsAsTheScenesJobBehindItsProgress)
{
    AddBoxTooth(0, 8.5f, 1.0f);
    AddBoxTooth(1, 6.5f, 1.0f);
    AddBracket(2); // missing tooth: recorded, not placed
    CollisionCheckProgress progress;
    const std::wstring title = L"Checking collisions between teeth";
    scene.SetProgressAndTitle(&progress, title);
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, false, nullptr);
    EXPECT_EQ(scene.pendingOperation, 5);
    ASSERT_EQ(progress.titles.size(), 1u);
    EXPECT_EQ(progress.titles[0], title);
    ASSERT_EQ(progress.ranges.size(), 1u);
    EXPECT_EQ(progress.ranges[0], std::make_pair(0, 4)); // three brackets + 1
    EXPECT_EQ(progress.values, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 3);

    // Into a given set: recorded there, nothing added to the history.
    Mivo::History::HistorySet set;
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(true, false, &set);
    EXPECT_EQ(set.GetCount(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Without collision checks nothing is reported.
    progress.ranges.clear();
    Mivo::Arches::PartOf(scene).PlaceBracketsOnArch(false, false, nullptr);
    EXPECT_TRUE(progress.ranges.empty());
    EXPECT_EQ(progress.titles.size(), 2u);
}

TEST_F(BracketsOnArchCollisionTest, WireDisplaySwitchResolvesPendingCollisionsOnceAndUndoes)
{
    scene.GetParameters().wirePlacementFlag = false;
    AddBoxTooth(0, 8.5f, 8.0f);
    AddBoxTooth(1, 6.5f, 6.12f, 12.0f);
    ASSERT_TRUE(scene.IsWireCollisionCheckPending());

    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_TRUE(scene.AreBracketsShownOnWires());
    EXPECT_FALSE(scene.IsWireCollisionCheckPending());
    EXPECT_EQ(scene.GetTitle(), L"Checking collisions\nbetween teeth");
    EXPECT_NEAR(Spacing(1), 7.075f, 1e-3); // restarted from 3.15 despite the stored 12
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 3); // scene + 2 brackets

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.AreBracketsShownOnWires());
    EXPECT_TRUE(scene.IsWireCollisionCheckPending());
    EXPECT_EQ(Spacing(0), -1.0f);
    EXPECT_EQ(Spacing(1), 12.0f);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.AreBracketsShownOnWires());
    EXPECT_NEAR(Spacing(1), 7.075f, 1e-3);

    // Switching off and on again places directly from the stored spacings.
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(false, nullptr);
    At(1)->GetSettings().SetWireValue(9.0f);
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_NEAR(Spacing(1), 9.0f, 1e-5);
    EXPECT_NEAR(X(1), -5.95f - 9.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 1); // the scene record only

    // The same value again does nothing at all.
    const int steps = HistoryManager::Instance().GetUndoCount();
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_EQ(scene.occlusionUpdates, 0) << "the automatic occlusion update is off";

    // With it on, each switch updates the occlusion exactly once, after the placement.
    scene.GetParameters().autoUpdateOcclusion = true;
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(false, nullptr);
    EXPECT_EQ(scene.occlusionUpdates, 1);
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_EQ(scene.occlusionUpdates, 2);
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_EQ(scene.occlusionUpdates, 2);
}

TEST_F(BracketsOnArchCollisionTest, WireDisplayWithoutFrontBracketsPlacesDirectly)
{
    scene.GetParameters().wirePlacementFlag = false;
    AddBoxTooth(7, 8.5f, 30.0f); // 18: outside 11..17
    AddBoxTooth(8, 8.5f, 30.0f); // 21
    AddBoxTooth(0, 8.5f, 30.0f); // 11 with a bracket not on the wire... not used
    At(0)->GetSettings().SetUsed(false);
    Mivo::Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
    EXPECT_TRUE(scene.IsWireCollisionCheckPending()); // still waiting for a front bracket
    // 18 is the first of its side; 21 follows it at 0.7 x 17, overlapping, but no search.
    EXPECT_NEAR(X(7), -5.95f, 1e-4);
    EXPECT_NEAR(Spacing(8), 11.9f, 1e-4);
    EXPECT_NEAR(X(8), 5.95f, 1e-4);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet()->GetCount(), 1); // no bracket settings
}

} // namespace
