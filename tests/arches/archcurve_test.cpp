// The arch curve of one jaw: its sampling, the teeth laid along it, the control points made
// from the measured teeth and dragged, and its stripping and space values with undo.
#include "arches/arch_fakecatalog.h"
#include "arches/archcurve.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"
#include "utils/modifierkeysstate.h"

#include "geometry/scenetoothrelations.h"
#include "support/testutil.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Mivo;
using ArchTest::FakeWidth;
using Math::Point;

namespace {

History::HistoryManager& CurveHistory()
{
    return History::HistoryManager::Instance();
}

std::vector<Point> Samples(const std::vector<Point>& points, bool backward = false)
{
    std::vector<Point> samples;
    const auto collect = [&samples](const Point* s) {
        samples.push_back(s[0]);
        return true;
    };
    if (backward)
        Arches::ArchCurve::WalkBackward(points, collect);
    else
        Arches::ArchCurve::WalkForward(points, collect);
    return samples;
}

void ExpectNear(const Point& a, const Point& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class ArchCurveTest : public ::testing::Test
{
protected:
    void SetUp() override { CurveHistory().Clear(); }
    void TearDown() override
    {
        CurveHistory().Clear();
        Utils::SetModifierKeyPressed(Qt::Key_Shift, false);
    }

    void PutWidth(int tooth, float width)
    {
        delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth];
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth] = new FakeWidth(width);
    }
    // A measured tooth whose two points lie at x +- 1 around (x, y).
    void PutTooth(int tooth, float x, float y)
    {
        delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth];
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth] =
            new FakeWidth(8.0f, Point(x - 1, y, 0), Point(x + 1, y, 0));
    }

    TestSupport::RecordingGeometryObserver observer;
    TestUtil::SceneWithParts scene{nullptr};
    Arches::ArchCurve& upper = *scene.GetUpperArchRecord();
};

TEST_F(ArchCurveTest, SegmentsAreSampledByLengthWithTwentyAtLeast)
{
    const struct
    {
        float length;
        size_t samples; // passed on: one less than the segment's own samples
    } cases[] = {{80.0f, 19}, {99.0f, 19}, {150.0f, 29}, {0.0f, 19}};
    for (const auto& c : cases) {
        const std::vector<Point> samples = Samples({Point(0, 0, 0), Point(c.length, 0, 0)});
        ASSERT_EQ(samples.size(), c.samples) << c.length;
        // A straight segment: every sample on it, the last one at its end.
        for (const Point& s : samples)
            EXPECT_NEAR(s.y, 0.0f, 1e-6f);
        ExpectNear(samples.back(), Point(c.length, 0, 0));
    }
    EXPECT_TRUE(Samples({Point(1, 2, 3)}).empty());
    EXPECT_TRUE(Samples({}).empty());

    // The walk stops when the predicate says so, in the middle of a segment.
    int calls = 0;
    Arches::ArchCurve::WalkForward({Point(0, 0, 0), Point(80, 0, 0), Point(80, 80, 0)},
                                   [&calls](const Point*) { return ++calls < 5; });
    EXPECT_EQ(calls, 5);

    // Backwards: the same walk from the last point.
    const std::vector<Point> back = Samples({Point(0, 0, 0), Point(80, 0, 0)}, true);
    ExpectNear(back.back(), Point(0, 0, 0));
    upper.m_vPoints = {Point(0, 0, 0), Point(30, 40, 0)};
    EXPECT_NEAR(upper.GetLength(), 50.0f, 1e-3f);
}

TEST_F(ArchCurveTest, SamplesMatchAnIndependentEvaluationOfTheSegments)
{
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        SKIP_OR_FAIL("python3 is not installed");
    }
    // An arch-like curve of six points with uneven spacing and a bend out of plane, in
    // the millimetres of a dental arch.
    const std::vector<Point> points = {Point(-25, -10, 1),  Point(-18, 12, 0),  Point(0, 22, -2),
                                       Point(3, 22.5f, -2), Point(24, 9, 0.5f), Point(27, -11, 3)};
    QByteArray input = QByteArray::number(int(points.size())) + "\n";
    const auto line = [](const Point& p) {
        return QByteArray::number(p.x, 'g', 9) + " " + QByteArray::number(p.y, 'g', 9) + " " +
               QByteArray::number(p.z, 'g', 9) + "\n";
    };
    for (const Point& p : points)
        input += line(p);
    for (const Point& s : Samples(points))
        input += line(s);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(python, {TestUtil::DataPath(QStringLiteral("../arches/archcurve_bezier.py"))});
    ASSERT_TRUE(process.waitForStarted(10000));
    process.write(input);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray output = process.readAll();
    if (output.contains("No module named 'numpy'")) {
        SKIP_OR_FAIL("python3-numpy is not installed");
    }
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
}

TEST_F(ArchCurveTest, TeethAreLaidFromTheMiddleByWidthsStrippingsAndSpaces)
{
    // From the patient's right end (x = -50) to the left end (x = 50): the middle is x = 0.
    upper.m_vPoints = {Point(-50, 0, 0), Point(50, 0, 0)};
    PutWidth(0, 8.0f);  // 11, right quadrant
    PutWidth(1, 6.0f);  // 12
    PutWidth(8, 8.0f);  // 21, left quadrant
    PutWidth(10, 7.0f); // 23; 22 is not measured and is passed over
    upper.SetStripping(Geometry::Geometry::GetToothTypeCode(8), 1, -0.2f, nullptr);
    upper.SetStripping(Geometry::Geometry::GetToothTypeCode(8), 2, -0.3f, nullptr);
    upper.SetSpace(8, 1.0f, nullptr);
    upper.SetSpace(10, 0.5f, nullptr);
    upper.SetSpace(0, 4.0f, nullptr); // the right side's first space is not used
    upper.SetSpace(1, 2.0f, nullptr);

    Arches::TeethPositions positions;
    upper.GetTeethPositions(positions);
    ASSERT_EQ(positions.size(), 4u);
    // Left side forwards: (end, start); 21 after its own space, 7.5 long.
    ExpectNear(positions.at(8).second, Point(1.0f, 0, 0));
    ExpectNear(positions.at(8).first, Point(8.5f, 0, 0));
    ExpectNear(positions.at(10).second, Point(9.0f, 0, 0));
    ExpectNear(positions.at(10).first, Point(16.0f, 0, 0));
    // Right side backwards: (start, end); 11 starts exactly at the middle.
    ExpectNear(positions.at(0).first, Point(0, 0, 0));
    ExpectNear(positions.at(0).second, Point(-8.0f, 0, 0));
    ExpectNear(positions.at(1).first, Point(-10.0f, 0, 0));
    ExpectNear(positions.at(1).second, Point(-16.0f, 0, 0));

    // A tooth that would end beyond the curve gets no entry and ends its side.
    PutWidth(11, 40.0f);
    PutWidth(12, 5.0f);
    upper.GetTeethPositions(positions);
    EXPECT_EQ(positions.count(11), 0u);
    EXPECT_EQ(positions.count(12), 0u);
    EXPECT_EQ(positions.count(10), 1u);

    // Without a curve the map stays empty.
    upper.m_vPoints.resize(1);
    EXPECT_TRUE(upper.GetTeethPositions(positions).empty());
}

TEST_F(ArchCurveTest, MeasuredTeethAreFoundWithinTheirQuadrant)
{
    PutWidth(2, 7.0f);
    PutWidth(5, 7.0f);
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[3] =
        new FakeWidth(7.0f, true, true); // missing tooth
    int32_t index = 0;
    ASSERT_NE(upper.FindFirstMeasuredTooth(index), nullptr);
    EXPECT_EQ(index, 2);
    ASSERT_NE(upper.FindNextMeasuredTooth(index), nullptr);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(upper.FindNextMeasuredTooth(index), nullptr); // 6 and 7 unmeasured; 8 is the next quadrant
    index = 7;
    EXPECT_EQ(upper.FindNextMeasuredTooth(index), nullptr);
    EXPECT_EQ(index, 7);
    index = 40;
    EXPECT_EQ(upper.FindFirstMeasuredTooth(index), nullptr);
}

TEST_F(ArchCurveTest, DefaultPointsComeFromThreeMeasuredTeethPerQuadrant)
{
    // Right quadrant 11, 12, 13 at x = -5, -15, -25; left 21, 22, 23 at 5, 15, 25.
    for (int i = 0; i < 3; ++i) {
        PutTooth(i, -5.0f - 10.0f * i, 10.0f - 5.0f * i);
        PutTooth(8 + i, 5.0f + 10.0f * i, 10.0f - 5.0f * i);
    }
    upper.CreateDefaultPoints();
    ASSERT_EQ(upper.m_vPoints.size(), 5u);
    // Middle of 3 teeth: m = 1, the tooth Rq[1] alone; the front point joins 11 and 21.
    const Point p3(15, 5, 0), p4raw(25, 0, 0);
    const Point p1(-15, 5, 0), p0raw(-25, 0, 0);
    ExpectNear(upper.m_vPoints[1], p1);
    ExpectNear(upper.m_vPoints[2], Point(0, 10, 0));
    ExpectNear(upper.m_vPoints[3], p3);
    // Both ends pushed 0.3 of their last segment outwards.
    ExpectNear(upper.m_vPoints[4], p4raw + (p4raw - p3) * 0.3f);
    ExpectNear(upper.m_vPoints[0], p0raw + (p0raw - p1) * 0.3f);

    // Points already there stay.
    upper.m_vPoints = {Point(1, 1, 1)};
    upper.CreateDefaultPoints();
    EXPECT_EQ(upper.m_vPoints.size(), 1u);

    // Two measured teeth in a quadrant: no curve.
    Arches::ArchCurve& lower = *scene.GetLowerArchRecord();
    for (int i = 0; i < 3; ++i)
        PutTooth(16 + i, 5.0f + i, 0);
    for (int i = 0; i < 2; ++i)
        PutTooth(24 + i, -5.0f - i, 0);
    lower.CreateDefaultPoints();
    EXPECT_TRUE(lower.m_vPoints.empty());
}

TEST_F(ArchCurveTest, ShiftDragMirrorsThePartnerPointAndUndoes)
{
    const std::vector<Point> start = {Point(-20, 0, 0), Point(-10, 10, 0), Point(0, 15, 0), Point(10, 10, 0),
                                      Point(20, 0, 0)};
    upper.m_vPoints = start;
    scene.AddObserver(&observer);

    Utils::SetModifierKeyPressed(Qt::Key_Shift, true);
    upper.MovePoint(0, 1, Point(1, 2, 3), true);
    ExpectNear(upper.m_vPoints[1], Point(-9, 12, 3));
    ExpectNear(upper.m_vPoints[3], Point(9, 12, 3));
    ExpectNear(upper.m_vPoints[0], start[0]);
    upper.MovePoint(0, 2, Point(0, 1, 0), false); // the middle has no partner
    ExpectNear(upper.m_vPoints[2], Point(0, 16, 0));
    ExpectNear(upper.m_vPoints[1], Point(-9, 12, 3));
    upper.MovePoint(0, 5, Point(1, 1, 1), true); // beyond the last point: nothing
    EXPECT_EQ(CurveHistory().GetUndoCount(), 1);
    // The recorded drag rebuilds the actions, every step repaints.
    EXPECT_NE(std::count(observer.calls.begin(), observer.calls.end(), 2), 0);
    EXPECT_NE(std::count(observer.calls.begin(), observer.calls.end(), 1), 0);

    Utils::SetModifierKeyPressed(Qt::Key_Shift, false);
    upper.MovePoint(0, 4, Point(-1, 0, 0), false);
    ExpectNear(upper.m_vPoints[0], start[0]);
    ExpectNear(upper.m_vPoints[4], Point(19, 0, 0));

    // One recorded drag: undo puts every point back as it was before it.
    CurveHistory().Undo();
    for (size_t i = 0; i < start.size(); ++i)
        ExpectNear(upper.m_vPoints[i], start[i]);
}

TEST_F(ArchCurveTest, StrippingAndSpaceEditsInASetUndoAndRedoTogether)
{
    upper.m_vPoints = {Point(0, 0, 0), Point(10, 0, 0)};
    const int32_t code12 = Geometry::Geometry::GetToothTypeCode(1);
    auto* set = new History::HistorySet();
    upper.SetStripping(code12, 1, -0.2f, set);
    upper.SetStripping(code12, 2, -0.3f, set);
    upper.SetSpace(9, 0.75f, set);
    upper.m_vPoints.push_back(Point(20, 5, 0));
    CurveHistory().AddSet(set);

    EXPECT_FLOAT_EQ(upper.GetStripping(code12, 1), -0.2f);
    EXPECT_FLOAT_EQ(upper.GetStripping1(1), -0.2f);
    EXPECT_FLOAT_EQ(upper.GetStripping2(1), -0.3f);
    EXPECT_FLOAT_EQ(upper.GetStripping(code12, 2), -0.3f);
    EXPECT_EQ(upper.GetStripping(code12, 3), 0.0f);
    upper.SetStripping(code12, 3, 5.0f, nullptr); // stores nothing
    EXPECT_FLOAT_EQ(upper.GetStripping1(1), -0.2f);

    CurveHistory().Undo();
    EXPECT_EQ(upper.GetStripping1(1), 0.0f);
    EXPECT_EQ(upper.GetStripping2(1), 0.0f);
    EXPECT_EQ(upper.GetSpace(9), 0.0f);
    EXPECT_EQ(upper.m_vPoints.size(), 2u);
    CurveHistory().Redo();
    EXPECT_FLOAT_EQ(upper.GetStripping1(1), -0.2f);
    EXPECT_FLOAT_EQ(upper.GetStripping2(1), -0.3f);
    EXPECT_FLOAT_EQ(upper.GetSpace(9), 0.75f);
    EXPECT_EQ(upper.m_vPoints.size(), 3u);
    // The scene's tooth value of the curve is its stripping.
    EXPECT_FLOAT_EQ(scene.ToothRelations().GetToothArchValue(code12, 2, 2), -0.3f);
}

TEST_F(ArchCurveTest, ControlPointsArePickedWithinOneHundredth)
{
    const std::vector<Point> points = {Point(0.5f, 0.5f, 3), Point(0.2f, 0.1f, -1), Point(0.2f, 0.1f, 0)};
    Math::Matrix view;
    EXPECT_EQ(Arches::ArchCurve::PickControlPoint(points, 0.205f, 0.1f, view), 1); // the first of two
    EXPECT_EQ(Arches::ArchCurve::PickControlPoint(points, 0.5f, 0.511f, view), -1);
    EXPECT_EQ(Arches::ArchCurve::PickControlPoint(points, 0.5f, 0.509f, view), 0);
    view.Scale(2.0f, 2.0f, 2.0f);
    EXPECT_EQ(Arches::ArchCurve::PickControlPoint(points, 1.0f, 1.0f, view), 0);
}

} // namespace
