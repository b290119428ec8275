// The cut-study fixture's jaws lie in the frame File > Import gives the same files: the same
// mirrored, centred mesh with the same corner order, and the crowns' records (outlines, tooth
// points) moved with it onto the imported surface.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

#include "brackets/bracketitems.h"
#include "history/historymanager.h"
#include "importedjawsfixture.h"
#include "jawclipfixture.h"
#include "studies/study.h"
#include "support/binarystl.h"
#include "support/scenewithparts.h"

using namespace ContourTest;

namespace {

// The importer's frame computed apart from it: x mirrored, then the pair moved so that the
// upper file's mirrored bounding box is centred on the origin.
Point CentringShiftOfFile(const QString& stl)
{
    QFile file(stl);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    EXPECT_TRUE(TestUtil::StlFaceCount(data, count));
    float low[3], high[3];
    for (int a = 0; a < 3; ++a) {
        low[a] = std::numeric_limits<float>::max();
        high[a] = -std::numeric_limits<float>::max();
    }
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 0; k < 3; ++k) {
            const float c[3] = {-f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]};
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], c[a]);
                high[a] = std::max(high[a], c[a]);
            }
        }
    }
    return Point(-(low[0] + high[0]) * 0.5f, -(low[1] + high[1]) * 0.5f, -(low[2] + high[2]) * 0.5f);
}

double NearestVertexDistance(const GeometryObject& object, const Point& p)
{
    double best = 1e9;
    for (uint32_t v = 0; v < object.GetVertexCount(); ++v) {
        const Point& q = object.GetVertices()[v].position;
        best = std::min(best, std::sqrt(double(q.x - p.x) * (q.x - p.x) + double(q.y - p.y) * (q.y - p.y) +
                                        double(q.z - p.z) * (q.z - p.z)));
    }
    return best;
}

} // namespace

TEST(JawClipFrame, FixtureJawsAndRecordsLieInTheImportedFrame)
{
    TestUtil::SceneWithParts scene(nullptr);
    JawClip upper, lower;
    ASSERT_TRUE(upper.Prepare(20000, &scene, false));
    ASSERT_TRUE(lower.Prepare(20000, &scene, true));

    // The same files through File > Import maxilla, then mandible (the dialog's defaults).
    ImportedJawsTest::GeneratedJaws files;
    files.upperStl = upper.dir.filePath("upper.stl");
    files.lowerStl = lower.dir.filePath("lower.stl");
    const std::unique_ptr<Mivo::Studies::Study> imported = ImportedJawsTest::ImportBothJaws(files);
    ASSERT_TRUE(imported);
    const Mivo::Geometry::Geometry* importedScene = imported->GetSetupGeometry();
    ASSERT_NE(importedScene, nullptr);

    const Point shift = CentringShiftOfFile(files.upperStl);
    for (const JawClip* clip : {&upper, &lower}) {
        SCOPED_TRACE(clip->lower ? "lower jaw" : "upper jaw");
        const GeometryObject* mine = clip->jaw;
        const GeometryObject* theirs = importedScene->GetGeometryObjectOfType(clip->JawCode());
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        // One mesh, corner for corner: the same mirror, shift and winding.
        ASSERT_EQ(mine->GetVertexCount(), theirs->GetVertexCount());
        ASSERT_EQ(mine->GetFaceCount(), theirs->GetFaceCount());
        for (uint32_t v = 0; v < mine->GetVertexCount(); ++v) {
            const Point& a = mine->GetVertices()[v].position;
            const Point& b = theirs->GetVertices()[v].position;
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "vertex " << v;
        }
        for (uint32_t f = 0; f < mine->GetFaceCount(); ++f) {
            const auto& a = mine->GetFaces()[f];
            const auto& b = theirs->GetFaces()[f];
            ASSERT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c) << "face " << f;
        }
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(mine->GetCurrentMatrix().m[k], theirs->GetCurrentMatrix().m[k]) << k;

        // Each crown's tooth points, read from the generator's records and moved into the
        // import's frame here, are the fixture's and lie on the imported jaw's surface (within
        // the spacing of this coarse mesh's corners).
        QFile json(clip->dir.filePath(clip->lower ? "lower.json" : "upper.json"));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly));
        const QJsonArray crowns = QJsonDocument::fromJson(json.readAll()).object().value("crowns").toArray();
        ASSERT_EQ(crowns.size(), 14);
        for (const QJsonValue& value : crowns) {
            const QJsonObject crown = value.toObject();
            const int32_t tooth = ToothIndexOfFdi(crown.value("fdi").toInt());
            const auto* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(tooth);
            ASSERT_NE(bracket, nullptr) << tooth;
            const QJsonArray points = crown.value("tooth_points").toArray();
            for (unsigned i = 0; i < 4; ++i) {
                const QJsonArray a = points[int(i)].toArray();
                const Point expected(-float(a[0].toDouble()) + shift.x, float(a[1].toDouble()) + shift.y,
                                     float(a[2].toDouble()) + shift.z);
                const Point got = bracket->GetSettings().GetToothObjectPoint(i).point;
                EXPECT_NEAR(got.x, expected.x, 1e-4) << "tooth " << tooth << " point " << i;
                EXPECT_NEAR(got.y, expected.y, 1e-4) << "tooth " << tooth << " point " << i;
                EXPECT_NEAR(got.z, expected.z, 1e-4) << "tooth " << tooth << " point " << i;
                EXPECT_LT(NearestVertexDistance(*theirs, expected), 1.5) << "tooth " << tooth << " point " << i;
            }
        }
        // The patient's right (teeth 1x and 4x) lies at x > 0 once the importer mirrored x.
        const Point right = Mivo::Brackets::ItemsOf(scene)
                                .GetToothBracket(clip->lower ? 29 : 5)
                                ->GetSettings()
                                .GetToothObjectPoint(0)
                                .point;
        const Point left = Mivo::Brackets::ItemsOf(scene)
                               .GetToothBracket(clip->lower ? 21 : 13)
                               ->GetSettings()
                               .GetToothObjectPoint(0)
                               .point;
        EXPECT_GT(right.x, 0.0f);
        EXPECT_LT(left.x, 0.0f);
    }
    Mivo::History::HistoryManager::Instance().Clear();
}
