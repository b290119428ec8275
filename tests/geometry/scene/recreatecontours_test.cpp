// Contours rebuilt from the brackets of a generated upper jaw with the real contour job.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourfixtures.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ContourTest;
using Mivo::History::HistoryManager;

namespace {

// The generated jaw with a bracket on every crown whose four tooth points are the
// generator's, each put on the nearest corner of the jaw's occlusal side.
struct BracketedJaw
{
    QTemporaryDir dir;
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* jaw = nullptr;
    std::vector<Point> points;
    std::vector<Triangle> faces;
    std::vector<int> teeth;

    bool Prepare()
    {
        const QString stl = dir.filePath("upper.stl"), json = dir.filePath("upper.json");
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", "upper", "--triangles", "30000", "--out", stl,
                                                "--crowns-json", json, "--quiet"});
        if (!process.waitForFinished(120000) || process.exitCode() != 0 || !ReadStl(stl, points, faces))
            return false;
        jaw = AddMesh(scene, 0, points, faces);
        QFile file(json);
        if (!jaw || !file.open(QIODevice::ReadOnly))
            return false;
        std::vector<uint32_t> faceOf(points.size(), UINT32_MAX);
        for (uint32_t f = 0; f < faces.size(); ++f)
            if (jaw->GetFaces()[f].normal.z < -0.3f)
                for (int k = 0; k < 3; ++k)
                    if (faceOf[faces[f][k]] == UINT32_MAX)
                        faceOf[faces[f][k]] = f;
        const auto onJaw = [&](const QJsonValue& v) {
            const QJsonArray a = v.toArray();
            const Point q(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
            uint32_t best = 0;
            double bestDistance = 1e9;
            for (uint32_t i = 0; i < points.size(); ++i) {
                if (faceOf[i] == UINT32_MAX)
                    continue;
                const double d =
                    std::hypot(std::hypot(points[i].x - q.x, points[i].y - q.y), points[i].z - q.z);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            GeometryObjectPoint p;
            p.point = points[best];
            p.typeCode = jaw->GetType();
            p.faceIndex = faceOf[best];
            return p;
        };
        const QJsonArray records = QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray();
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            const int fdi = record.value("fdi").toInt();
            const int tooth = fdi / 10 == 1 ? fdi % 10 - 1 : 8 + fdi % 10 - 1;
            auto* bracket = new Mivo::Brackets::Bracket(&scene, tooth, 0);
            Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
            const QJsonArray toothPoints = record.value("tooth_points").toArray();
            Point mean(0, 0, 0);
            for (unsigned i = 0; i < 4; ++i) {
                const GeometryObjectPoint p = onJaw(toothPoints[int(i)]);
                bracket->GetSettings().RestoreToothPoint(i, p, true);
                mean = Point(mean.x + p.point.x / 4, mean.y + p.point.y / 4, mean.z + p.point.z / 4);
            }
            GeometryObjectPoint e0, e1;
            e0.point = mean;
            e1.point = Point(mean.x, mean.y, mean.z + 10.0f);
            bracket->GetSettings().SetAxisLine(e0, e1);
            teeth.push_back(tooth);
        }
        return teeth.size() == 14;
    }
};

} // namespace

TEST(RecreateToothContours, EveryBracketedToothGetsAContourAsOneUndoStep)
{
    HistoryManager::Instance().Clear();
    BracketedJaw s;
    if (!s.Prepare()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    s.scene.GetParameters().segmentationStage = 1;

    EXPECT_TRUE(Mivo::Contours::PartOf(s.scene).RecreateToothContours(nullptr, true));
    EXPECT_EQ(s.scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(s.scene.Segmentation().GetSegmentationStep(), 3);
    int finished = 0;
    for (int tooth : s.teeth) {
        const Mivo::Contours::ToothContour* contour = s.scene.GetToothContour(tooth);
        ASSERT_NE(contour, nullptr) << tooth;
        if (!contour->IsFinished())
            continue;
        ++finished;
        EXPECT_GE(contour->points.size(), 6u) << tooth;
        for (const GeometryObjectPoint& p : contour->points)
            ASSERT_LT(p.faceIndex, s.jaw->GetFaceCount()) << tooth;
    }
    EXPECT_EQ(finished, int(s.teeth.size()));
    // The wizard visits the upper teeth whose contours are complete.
    EXPECT_EQ(s.scene.contourTeethOrder.size(), size_t(finished));

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(s.scene.Segmentation().GetSegmentationStage(), 1);
    for (int tooth : s.teeth) {
        const Mivo::Contours::ToothContour* contour = s.scene.GetToothContour(tooth);
        EXPECT_TRUE(!contour || !contour->IsFinished()) << tooth;
    }
    HistoryManager::Instance().Clear();
}

namespace {

// Fixes the random spots that the projection gives the contour points it cannot place, for
// every contour without a seed of its own, while it lives.
struct FallbackSeed
{
    explicit FallbackSeed(uint32_t seed) { Mivo::Contours::ToothContour::SetDefaultRandomSeed(seed); }
    ~FallbackSeed() { Mivo::Contours::ToothContour::SetDefaultRandomSeed(0); }
};

// The whole semi-automatic set-up on the bracketed jaw: contours from the brackets, the jaw
// cut into teeth closed with cones, the brackets placed on the wires.
void ExpectSemiAutomaticSetup(uint32_t seed)
{
    SCOPED_TRACE(testing::Message() << "fallback seed " << seed);
    HistoryManager::Instance().Clear();
    const FallbackSeed fallback(seed);
    BracketedJaw s;
    if (!s.Prepare()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    Mivo::Contours::PartOf(s.scene).SetSegmentationStep(1, nullptr);
    Mivo::Contours::PartOf(s.scene).StartSemiAutomaticSetup(1, 1);

    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(s.scene.Segmentation().GetSegmentationStage(), 5);
    EXPECT_EQ(s.scene.Segmentation().GetSegmentationStep(), 8);
    EXPECT_EQ(s.scene.GetGeometryObjectOfType(0x0000), nullptr) << "the jaw model gave way to its pieces";
    const GeometryObject* remainder = s.scene.GetGeometryObjectOfType(0x0700);
    ASSERT_NE(remainder, nullptr);
    EXPECT_FALSE(remainder->GetVisibleFlag());
    for (int tooth : s.teeth) {
        const GeometryObject* object = s.scene.GetToothObject(tooth);
        ASSERT_NE(object, nullptr) << tooth;
        EXPECT_EQ(object->GetType(), Geometry::GetToothTypeCode(tooth)) << tooth;
        EXPECT_TRUE(object->GetVisibleFlag()) << tooth;
    }
    EXPECT_TRUE(s.scene.AreBracketsShownOnWires());
    EXPECT_TRUE(s.scene.Picking().IsSegmentationFinished());
}

} // namespace

TEST(RecreateToothContours, SemiAutomaticSetupCutsTheBracketedJawIntoClosedTeeth)
{
    ExpectSemiAutomaticSetup(1);
}

// Where the projection puts a point at a random spot, the contour changes from run to run,
// and so must not decide whether the jaw comes apart. With the first seed the contour of
// tooth 27 runs almost in the clip planes around its first point: the second edge's plane
// crossed the first edge's cut twice, joined it at the crossing away from their shared point
// and cut the first line short of that point, and the last edge then found no line to close
// on. With the second, spots drawn on the jaw's large wall faces lay up to three millimetres
// from their points, and the contour of tooth 22 made a spike that no plane could follow.
// VELUNDA_CONTOUR_SEED_SWEEP=1 runs forty more seeds.
TEST(RecreateToothContours, SemiAutomaticSetupCutsTheJawWhereverThePointsWithoutFaceGo)
{
    std::vector<uint32_t> seeds{1989864, 837839};
    if (qEnvironmentVariableIsSet("VELUNDA_CONTOUR_SEED_SWEEP"))
        for (uint32_t k = 1; k <= 40; ++k)
            seeds.push_back(k * 104729u + 7u);
    for (uint32_t seed : seeds) {
        ExpectSemiAutomaticSetup(seed);
        if (IsSkipped())
            return;
    }
}
