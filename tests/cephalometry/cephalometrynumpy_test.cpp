// Our definitions traced at the landmark positions of the synthetic cephalogram: every
// landmark and function against an independent computation with numpy and shapely
// (tests/cephalometry/ceph_check.py), and the invalid fixtures, which must compute
// without a crash or a hang and report their broken values as missing.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Math::Point;

QString CephDataPath(const QString& name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + name);
}

// Places every landmark of the positions file as a click would: (0, s px, -s py).
void TraceByPositions(Cephalometry& t, const QJsonObject& positions)
{
    // Image rows grow downward while z grows upward, so the row is negated. At 0.1 mm per pixel,
    // pixel (100, 50) becomes (0, 10, -5).
    const double scale = positions.value(QStringLiteral("mm_per_pixel")).toDouble();
    const QJsonObject placed = positions.value(QStringLiteral("landmarks")).toObject();
    // Selecting -1 puts the walk before the first landmark, so the step that follows stops at the
    // first one needing a click, even when that is index 0.
    t.SelectPoint(-1, nullptr, false);
    t.NextStep(nullptr, false);
    // An index equal to the number of landmarks means the walk is complete. Constructed landmarks
    // are passed over by the step, so positions are looked up for the others only.
    while (t.GetCurrentPointIndex() >= 0 && t.GetCurrentPointIndex() < int(t.landmarks.size())) {
        const int index = t.GetCurrentPointIndex();
        // The file is keyed by landmark id, not by index. A landmark it does not list gives an
        // empty array, whose elements read as 0, and so lands at the origin.
        const QJsonArray pixel = placed.value(QString::number(t.landmarks[size_t(index)]->id)).toArray();
        t.SetPointPosition(
            index, Point(0.0f, float(scale * pixel.at(0).toDouble()), float(-scale * pixel.at(1).toDouble())),
            nullptr, false);
        t.NextStep(nullptr, false);
    }
}

// Returns true only with a non-empty JSON object in out. A missing interpreter or a non-zero exit
// fills error; output that is empty or does not parse also returns false but leaves error as it
// was.
bool RunChecker(const QString& definition, const QString& positions, QJsonObject* out, QString* error)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        *error = QStringLiteral("python3 is not installed");
        return false;
    }
    QProcess process;
    // The arguments go to the process as a list without a shell, so paths with spaces need no
    // quoting.
    process.start(
        QStringLiteral("/usr/bin/python3"),
        {TestUtil::DataPath(QStringLiteral("../cephalometry/ceph_check.py")), definition, positions});
    process.waitForFinished(60000);
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    *out = QJsonDocument::fromJson(output).object();
    return !out->isEmpty();
}

// The parameter is one string, "definition:positions", both names relative to the ceph data
// folder.
class CephalometryAgainstNumpy : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // The three corners span a square of 100 by 100 in the plane y = 0.
        scene.Placement().xRayPictureCorners[0] = Point(100, 0, 100);
        scene.Placement().xRayPictureCorners[1] = Point(0, 0, 100);
        scene.Placement().xRayPictureCorners[2] = Point(100, 0, 0);
    }
    // A member, because the tracing in the test body keeps the address of the scene and must not
    // outlive it.
    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_P(CephalometryAgainstNumpy, EveryLandmarkAndFunction)
{
    const QString name = QString::fromLatin1(GetParam());
    const QStringList parts = name.split(QLatin1Char(':'));
    const QString definition = CephDataPath(parts[0]);
    const QString positions = CephDataPath(parts[1]);
    QJsonObject expected;
    QString error;
    // The checker supplies every expected value, so without it there is nothing to compare.
    if (!RunChecker(definition, positions, &expected, &error)) {
        SKIP_OR_FAIL(("the numpy check did not run: " + error).toStdString());
    }
    Cephalometry t(&scene);
    t.LoadDefinition(definition.toStdWString());
    // With no functions loaded the comparison loop below would run zero times and prove nothing.
    ASSERT_FALSE(t.functions.empty());
    TraceByPositions(t, QJsonDocument::fromJson(TestUtil::ReadAll(positions)).object());
    EXPECT_EQ(t.GetCurrentPointIndex(), int(t.landmarks.size())) << "the walk ends complete";

    const QJsonObject landmarks = expected.value(QStringLiteral("landmarks")).toObject();
    for (const auto* landmark : t.landmarks) {
        const QJsonValue value = landmarks.value(QString::number(landmark->id));
        // JSON null is the checker's word for "no position". A key that is absent is undefined
        // instead, not null, so it does not excuse a landmark.
        EXPECT_EQ(value.isNull(), !t.HasPointPosition(landmark->id)) << "landmark " << landmark->id;
        if (value.isNull())
            continue;
        const Point p = t.GetPointPosition(landmark->id);
        EXPECT_NEAR(p.y, value.toArray().at(1).toDouble(), 1e-4) << "landmark " << landmark->id;
        EXPECT_NEAR(p.z, value.toArray().at(2).toDouble(), 1e-4) << "landmark " << landmark->id;
    }
    const QJsonObject values = expected.value(QStringLiteral("functions")).toObject();
    // The results are keyed by function id, so two functions with the same id would collapse into
    // one entry and fail here.
    ASSERT_EQ(values.size(), int(t.functions.size()));
    for (size_t i = 0; i < t.functions.size(); ++i) {
        const auto* f = t.functions[i];
        const QJsonValue value = values.value(QString::number(f->id));
        float computed = 0.0f;
        const bool found = t.TryComputeFunctionByIndex(int(i), &computed);
        EXPECT_EQ(found, !value.isNull()) << "function " << f->id << " kind " << f->task;
        // Both sides must have a value. If only one has, the mismatch is already reported and
        // comparing with a default 0 would add noise.
        if (found && !value.isNull()) {
            EXPECT_NEAR(computed, value.toDouble(), 1e-4) << "function " << f->id << " kind " << f->task;
        }
        // The same function is computed again from its bare arguments. This path has no success
        // flag: it reports a missing value as NaN, which equals nothing and needs isnan.
        if (found)
            EXPECT_NEAR(t.ComputeFunction(f->task, f->arg1, f->arg2, f->arg3, f->arg4, f->angle, false),
                        computed, 1e-4);
        else
            EXPECT_TRUE(
                std::isnan(t.ComputeFunction(f->task, f->arg1, f->arg2, f->arg3, f->arg4, f->angle, false)));
    }
}

// The three broken definitions run through the same comparison as the good ones, so their missing
// values must match the checker's nulls one by one.
INSTANTIATE_TEST_SUITE_P(Definitions, CephalometryAgainstNumpy,
                         ::testing::Values("lateral.xml:cephalogram.json", "every-kind.xml:every-kind.json",
                                           "sum-self.xml:every-kind.json",
                                           "construction-cycle.xml:every-kind.json",
                                           "task8-missing-args.xml:every-kind.json"));

// Read and computed under the sanitizers too: nothing may crash or hang.
TEST(CephalometryInvalidFixtures, LoadAndCompute)
{
    // A definition that loads nothing leaves both lists empty, and the first two loops then do no
    // work; the bare calls at the end run regardless.
    for (const char* name : {"sum-self.xml", "construction-cycle.xml", "task8-missing-args.xml",
                             "external-entity.xml", "unparsable.xml", "swip.xml"}) {
        TestUtil::SceneWithParts scene(nullptr);
        Cephalometry t(&scene);
        t.LoadDefinition(CephDataPath(QString::fromLatin1(name)).toStdWString());
        for (size_t i = 0; i < t.landmarks.size(); ++i) {
            // Constructed landmarks get a position too. The remainder keeps z from 0 to 6 and the
            // figure irregular: index 4 gives (0, 4, 2).
            t.SetPointPosition(int(i), Point(0.0f, float(i), float(i * i % 7)), nullptr, false);
            // This look-up takes an id and the next one an index. Passing i to both also asks for
            // ids the definition may not have.
            t.GetPointPosition(int(i));
            t.GetPointPositionByIndex(int(i));
        }
        for (size_t i = 0; i < t.functions.size(); ++i) {
            float value = 0.0f;
            t.TryComputeFunctionByIndex(int(i), &value);
        }
        // Kinds from -1 to 14 with seven base values make 112 calls. The arguments reach from -6
        // to 2^30 + 1, which still fits an int, so the test itself does not overflow.
        for (int task = -1; task <= 14; ++task)
            for (int a : {-5, -1, 0, 1, 2, 40, 1 << 30})
                t.ComputeFunction(task, a, a + 1, a - 1, a, true, false);
        // No result is asserted above: getting here is the outcome.
        SUCCEED() << name;
    }
}
