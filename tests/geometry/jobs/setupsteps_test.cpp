// Aligner steps of a set-up: bracketed teeth moved between their initial placement and
// the set-up, divided by the largest movement and turn allowed per step.
#include "arches/setupstepsjob.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include "../placementfixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobCalculateSetupSteps;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// Plane points of every bracket: the first three near the mid points, the fourth far out.
const Point kPlanePoints[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(8, 0, 0)};
const Point kMidPoints[2] = {Point(0, 0, 1), Point(0, 0, 5)};

class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        ranges.push_back(maximum);
    }
    void SetValue(int32_t v) override
    {
        Mivo::Utils::Progress::SetValue(v);
        last = v;
    }
    std::vector<int32_t> ranges;
    int32_t last = -1;
};

class SetupSteps : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A tooth of the index whose bracket has its mid points on the tooth's z axis; the
    // bracket's plane through mid point 0, mid point 1 and plane point 0 is y = 0.
    GeometryObject* AddBracketedTooth(int index)
    {
        GeometryObject* tooth = PlacementTest::AddBox(scene, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(&scene, index, 0);
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = kPlanePoints[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        bracket->GetSettings().SetMidPoint(0, kMidPoints[0]);
        bracket->GetSettings().SetMidPoint(1, kMidPoints[1]);
        bracket->GetSettings().SetMidPointsBuilt(true);
        Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
        return tooth;
    }

    // The present matrices become the initial placement; the set-up is then set directly.
    void FixInitialPositions(int32_t shown = 1000)
    {
        scene.CreateInitialMatrices(nullptr);
        scene.initialNamedMatrix = shown;
        scene.finalNamedMatrix = shown;
    }

    std::vector<int32_t> Run(float deviation, float angle, bool* ok = nullptr)
    {
        GeometryJobCalculateSetupSteps job(&scene);
        job.SetParams(deviation, angle);
        job.Run(nullptr, L"Calculating setup steps...");
        if (ok)
            *ok = job.IsOk();
        return job.steps;
    }

    // The steps the numpy script finds from the teeth's matrices at every position, one
    // list per pair of limits (a single -1 when it finds the limits too small); empty when
    // it cannot run.
    std::vector<std::vector<int32_t>> Reference(const std::vector<int>& indices,
                                                const std::vector<std::pair<float, float>>& limits)
    {
        QByteArray input;
        auto put = [&input](const void* p, size_t n) { input.append(static_cast<const char*>(p), int(n)); };
        const int32_t limitCount = int32_t(limits.size());
        put(&limitCount, 4);
        for (const auto& limit : limits) {
            put(&limit.first, 4);
            put(&limit.second, 4);
        }
        const int32_t count = int32_t(indices.size());
        put(&count, 4);
        const int32_t shown = scene.initialNamedMatrix;
        for (int index : indices) {
            const Bracket* bracket = Mivo::Brackets::ItemsOf(scene).brackets[index];
            const int32_t refs = Bracket::IsAnterior(index) ? 3 : 4;
            const int32_t mid = 1;
            put(&refs, 4);
            put(&mid, 4);
            for (const Point& p : kPlanePoints)
                put(&p, 12);
            for (int i = 0; i < 2; ++i) {
                const Point p = bracket->GetMidPoint(i);
                put(&p, 12);
            }
            const GeometryObject* tooth = scene.GetToothObject(index);
            for (int32_t s = 0; s <= 1000; ++s) {
                scene.initialNamedMatrix = scene.finalNamedMatrix = s;
                const Matrix m = tooth->GetCurrentMatrix();
                put(m.Data(), 16 * sizeof(double));
            }
        }
        scene.initialNamedMatrix = scene.finalNamedMatrix = shown;
        const QString path = dir.filePath("teeth.bin");
        if (!TestUtil::WriteAll(path, input))
            return {};
        QProcess python;
        python.start("/usr/bin/python3",
                     {TestUtil::DataPath("../geometry/jobs/setupsteps_reference.py"), path});
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return {};
        const QByteArray out = python.readAllStandardOutput();
        std::vector<std::vector<int32_t>> lists;
        int at = 0;
        while (at + 4 <= out.size()) {
            int32_t n = 0;
            std::memcpy(&n, out.constData() + at, 4);
            at += 4;
            if (n < 0 || at + 4 * n > out.size())
                return {};
            std::vector<int32_t> steps(static_cast<size_t>(n));
            std::memcpy(steps.data(), out.constData() + at, 4 * size_t(n));
            at += 4 * n;
            lists.push_back(steps);
        }
        return lists;
    }

    // Turns by degrees about the axis through the point.
    static Matrix Turn(const Point& through, double ax, double ay, double az, double degrees)
    {
        const double l = std::sqrt(ax * ax + ay * ay + az * az);
        ax /= l;
        ay /= l;
        az /= l;
        const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees), t = 1 - c;
        Matrix r;
        r.m[0] = t * ax * ax + c;
        r.m[1] = t * ax * ay + s * az;
        r.m[2] = t * ax * az - s * ay;
        r.m[4] = t * ax * ay - s * az;
        r.m[5] = t * ay * ay + c;
        r.m[6] = t * ay * az + s * ax;
        r.m[8] = t * ax * az + s * ay;
        r.m[9] = t * ay * az - s * ax;
        r.m[10] = t * az * az + c;
        Matrix m = PlacementTest::Translation(through.x, through.y, through.z);
        m.Multiply(r);
        m.Multiply(PlacementTest::Translation(-through.x, -through.y, -through.z));
        return m;
    }

    static void ExpectWellFormed(const std::vector<int32_t>& steps)
    {
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps.front(), 0);
        EXPECT_EQ(steps.back(), 1000);
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_LT(steps[i - 1], steps[i]) << i;
    }

    TestUtil::SceneWithParts scene{nullptr};
    QTemporaryDir dir;
};

TEST_F(SetupSteps, StraightMoveIsCutIntoEqualIntervals)
{
    GeometryObject* tooth = AddBracketedTooth(5); // 16
    AddBracketedTooth(21);                        // 36 stays
    FixInitialPositions(700);
    tooth->SetMatrix(PlacementTest::Translation(10, 0, 0));

    RecordingProgress progress;
    GeometryJobCalculateSetupSteps job(&scene);
    job.SetParams(1.0f, 1.4f);
    job.Run(&progress, L"Calculating setup steps...");
    ASSERT_TRUE(job.IsOk());
    const std::vector<int32_t>& steps = job.steps;
    ExpectWellFormed(steps);
    ASSERT_EQ(steps.size(), 11u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] - steps[i - 1], 100, 1) << i;
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{1000});
    EXPECT_EQ(progress.last, 1000);
    // The shown position is back.
    EXPECT_EQ(scene.initialNamedMatrix, 700);
    EXPECT_EQ(scene.finalNamedMatrix, 700);
}

TEST_F(SetupSteps, LimitsTooSmallForOneThousandthFail)
{
    GeometryObject* tooth = AddBracketedTooth(5);
    FixInitialPositions(400);
    tooth->SetMatrix(PlacementTest::Translation(10, 0, 0));
    bool ok = true;
    Run(0.009f, 1.4f, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(scene.initialNamedMatrix, 400);
    EXPECT_EQ(scene.finalNamedMatrix, 400);
    // 0.01 mm per thousandth passes: every position up to 998 is a step; 999 is never
    // taken, as the segment from the last step to 1000 is added without a test.
    const std::vector<int32_t> steps = Run(0.011f, 1.4f, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(steps.size(), 1000u);
    EXPECT_EQ(steps[998], 998);
    EXPECT_EQ(steps[999], 1000);
}

TEST_F(SetupSteps, NothingMeasuredGivesTheWholeMove)
{
    // No brackets at all, and a moved tooth whose bracket map entry has no tooth object.
    GeometryObject* tooth = PlacementTest::AddBox(scene, Geometry::GetToothTypeCode(3));
    FixInitialPositions();
    tooth->SetMatrix(PlacementTest::Translation(10, 0, 0));
    bool ok = false;
    EXPECT_EQ(Run(0.5f, 0.5f, &ok), (std::vector<int32_t>{0, 1000}));
    EXPECT_TRUE(ok);
    Mivo::Brackets::ItemsOf(scene).brackets[9] = new Bracket(&scene, 9, 0);
    EXPECT_EQ(Run(0.5f, 0.5f, &ok), (std::vector<int32_t>{0, 1000}));

    GeometryJobCalculateSetupSteps orphan(nullptr);
    orphan.Run(nullptr, L"");
    EXPECT_FALSE(orphan.IsOk());
    EXPECT_TRUE(orphan.steps.empty());
}

TEST_F(SetupSteps, TurnsAndMovesMatchTheNumpyDivision)
{
    // An incisor turned about the x axis through mid point 0 (an axis in its bracket plane),
    // a molar turned about its mid-point line and shifted, a canine turned a little about
    // an oblique axis: the turn limits some steps, the movement of the far plane point of
    // the molar others (an incisor's fourth point is never measured).
    GeometryObject* incisor = AddBracketedTooth(0); // 11
    GeometryObject* molar = AddBracketedTooth(13);  // 26
    GeometryObject* canine = AddBracketedTooth(18); // 33
    FixInitialPositions();
    incisor->SetMatrix(Turn(kMidPoints[0], 1, 0, 0, 12.0));
    Matrix move = PlacementTest::Translation(1.5f, -0.5f, 0);
    move.Multiply(Turn(kMidPoints[0], 0, 0, 1, 8.0));
    molar->SetMatrix(move);
    canine->SetMatrix(Turn(Point(0.3f, 0.2f, 2), 1, 2, 0.5, 5.0));

    const std::vector<std::pair<float, float>> limits = {
        {0.4f, 1.4f}, {2.0f, 0.7f}, {0.25f, 3.0f}, {5.0f, 1.0f}};
    const std::vector<std::vector<int32_t>> expected = Reference({0, 13, 18}, limits);
    if (expected.empty()) {
        SKIP_OR_FAIL("python3 with numpy is not available");
    }
    ASSERT_EQ(expected.size(), limits.size());
    for (size_t k = 0; k < limits.size(); ++k) {
        bool ok = false;
        const std::vector<int32_t> steps = Run(limits[k].first, limits[k].second, &ok);
        ASSERT_TRUE(ok) << limits[k].first << " " << limits[k].second;
        ExpectWellFormed(steps);
        EXPECT_EQ(steps, expected[k]) << limits[k].first << " " << limits[k].second;
        EXPECT_GT(steps.size(), 3u);
    }

    // Only the incisor's turn: the split falls where the turn first exceeds the limit,
    // arccos x 180 / 3.1415 of the planes' normals; 12 degrees in steps of at most 1.4.
    molar->SetMatrix(Matrix());
    canine->SetMatrix(Matrix());
    const std::vector<int32_t> steps = Run(100.0f, 1.4f);
    EXPECT_EQ(std::vector<std::vector<int32_t>>{steps}, Reference({0, 13, 18}, {{100.0f, 1.4f}}));
    // 12 * k / 1000 * pi / 180 * 180 / 3.1415 <= 1.4 for k up to 116.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[1], 116);
}

} // namespace
