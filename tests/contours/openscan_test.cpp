// Scans without a base, imported as File > Import maxilla / mandible STL imports them and cut
// into teeth: the scans the sample generator writes open (--base open) cut cleanly; a tooth
// whose contour runs out onto the edge of the scan is refused by its number; and on a scan
// whose crowns alone tell how it is wound, the closing of the teeth takes the winding the
// cut found.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contours/geometryjobcontour.h"
#include "contours/meshcheck.h"
#include "contours/meshwinding.h"
#include "contours/segmentationscene.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/jobs/cutscenefixture.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "importedjawsfixture.h"
#include "studies/study.h"
#include "support/binarystl.h"
#include "support/testutil.h"

using namespace ImportedJawsTest;
using Mivo::History::HistoryManager;

namespace {

constexpr int32_t kUpperJaw = 0x0000;
constexpr int32_t kLowerJaw = 0x10000;
constexpr int32_t kUpperRest = 0x0700;
constexpr int32_t kLowerRest = 0x10700;

// The corners of a binary STL file, three per facet; empty when it cannot be read.
std::vector<Point> StlCorners(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return {};
    std::vector<Point> corners;
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 1; k <= 3; ++k)
            corners.emplace_back(f[3 * k], f[3 * k + 1], f[3 * k + 2]);
    }
    return corners;
}

bool WriteStl(const QString& path, const std::vector<Point>& points,
              const std::vector<ContourTest::Triangle>& faces)
{
    QByteArray data(80, '\0');
    const uint32_t count = uint32_t(faces.size());
    data.append(reinterpret_cast<const char*>(&count), 4);
    for (const ContourTest::Triangle& t : faces) {
        const Point &a = points[t[0]], &b = points[t[1]], &c = points[t[2]];
        const float u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, w[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
        float record[12] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const float length = std::sqrt(record[0] * record[0] + record[1] * record[1] + record[2] * record[2]);
        for (int k = 0; k < 3; ++k)
            record[k] = length > 0.0f ? record[k] / length : 0.0f;
        for (int k = 0; k < 3; ++k) {
            const Point& p = points[t[size_t(k)]];
            record[3 + 3 * k] = p.x;
            record[4 + 3 * k] = p.y;
            record[5 + 3 * k] = p.z;
        }
        data.append(reinterpret_cast<const char*>(record), sizeof record);
        data.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A study with the file imported as the maxilla (and the mandible, when given), with the
// import dialog's defaults.
std::unique_ptr<Study> Import(const QString& upper, const QString& lower = QString())
{
    std::unique_ptr<Study> study(new Study(false));
    auto scene = study->MakeScene();
    scene->GetParameters().name = L"New model";
    scene->AddObserver(study.get());
    study->AddGeometry(scene);
    const Study::ImportSettings options;
    study->SetMaxillaImport(upper.toStdWString(), options, nullptr);
    if (!study->Load(nullptr, false, false) || !study->importSucceeded)
        return nullptr;
    if (lower.isEmpty())
        return study;
    study->importSucceeded = 0;
    study->SetMandibleImport(lower.toStdWString(), options, nullptr);
    if (!study->Load(nullptr, false, false) || !study->importSucceeded)
        return nullptr;
    return study;
}

// How the import moved the file's frame: x mirrored, then shifted by the returned vector,
// found from the boxes of the file's corners and of the imported object.
Point ImportShift(const std::vector<Point>& file, const GeometryObject& imported)
{
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const Point& p : file) {
        const float q[3] = {-p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], q[k]);
            hi[k] = std::max(hi[k], q[k]);
        }
    }
    float ilo[3] = {1e30f, 1e30f, 1e30f}, ihi[3] = {-1e30f, -1e30f, -1e30f};
    for (uint32_t i = 0; i < imported.GetVertexCount(); ++i) {
        const Point& p = imported.GetVertices()[i].position;
        const float q[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            ilo[k] = std::min(ilo[k], q[k]);
            ihi[k] = std::max(ihi[k], q[k]);
        }
    }
    return Point(0.5f * (ilo[0] + ihi[0] - lo[0] - hi[0]), 0.5f * (ilo[1] + ihi[1] - lo[1] - hi[1]),
                 0.5f * (ilo[2] + ihi[2] - lo[2] - hi[2]));
}

Point Imported(const QJsonValue& value, const Point& shift)
{
    const QJsonArray a = value.toArray();
    return Point(float(-a[0].toDouble()) + shift.x, float(a[1].toDouble()) + shift.y,
                 float(a[2].toDouble()) + shift.z);
}

} // namespace

// The generator's open scans (--base open: the top surface alone, open along the edge of the
// gum) import as open, inward-wound jaws and cut: a few teeth of each jaw come out closed and
// clean, wound as their jaw, and the rest of each jaw is open where the scan was and nowhere
// else.
TEST(OpenScan, GeneratorsOpenScansImportAndCut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", "both", "--base", "open", "--triangles", "30000",
                                            "--out", dir.filePath("{jaw}.stl"), "--crowns-json",
                                            dir.filePath("{jaw}.json"), "--crown-volumes", "--quiet"});
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        SKIP_OR_FAIL("make-sample-jaws did not run: " + process.readAllStandardError().toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = Import(dir.filePath("upper.stl"), dir.filePath("lower.stl"));
    ASSERT_NE(study, nullptr);
    const Geometry& imported = *study->GetGeometry(0);
    const GeometryObject* upperJaw = imported.GetGeometryObjectOfType(kUpperJaw);
    ASSERT_NE(upperJaw, nullptr);
    const Point shift = ImportShift(StlCorners(dir.filePath("upper.stl")), *upperJaw);

    // Both jaws open along one border only, wound inwards as the import stores them.
    size_t jawBorder[2] = {0, 0};
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const GeometryObject* jaw = imported.GetGeometryObjectOfType(lower ? kLowerJaw : kUpperJaw);
        ASSERT_NE(jaw, nullptr);
        const MeshReport report = Inspect(MeshOf(*jaw));
        EXPECT_GT(report.border, 100u) << report.Describe();
        EXPECT_EQ(report.overused + report.misoriented + report.pinched + report.degenerate, 0u)
            << report.Describe();
        EXPECT_LT(report.volume, 0.0) << report.Describe();
        jawBorder[lower] = report.border;
    }

    // Two teeth of each jaw, a molar and an incisor, from the generator's crown records.
    std::vector<Crown> crowns;
    for (const char* jaw : {"upper", "lower"}) {
        QFile file(dir.filePath(QString::fromLatin1(jaw) + ".json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QJsonValue& value :
             QJsonDocument::fromJson(file.readAll()).object().value("crowns").toArray()) {
            const QJsonObject record = value.toObject();
            const int fdi = record.value("fdi").toInt();
            if (fdi != 16 && fdi != 21 && fdi != 31 && fdi != 46)
                continue;
            Crown crown;
            crown.fdi = fdi;
            crown.tooth = ContourTest::ToothIndexOfFdi(fdi);
            crown.lower = crown.tooth >= 16;
            for (const QJsonValue& p : record.value("outline").toArray())
                crown.outline.push_back(Imported(p, shift));
            crown.centre = Imported(record.value("centre"), shift);
            crown.occlusal = record.value("occlusal").toInt();
            crowns.push_back(crown);
        }
    }
    ASSERT_EQ(crowns.size(), 4u);
    std::vector<const Crown*> picked;
    for (const Crown& crown : crowns)
        picked.push_back(&crown);
    const PanelCut cut = CutByPanel(*study, picked, PickPattern{6, 0.5});
    ASSERT_TRUE(cut.clicksPlaced) << cut.what;
    ASSERT_TRUE(cut.cut) << cut.what << " " << QString::fromStdWString(cut.failure).toStdString();

    const Geometry& g = *study->GetSetupGeometry();
    const std::vector<GeometryObject*> teeth = ToothObjects(g);
    EXPECT_EQ(teeth.size(), 4u);
    for (const GeometryObject* tooth : teeth) {
        SCOPED_TRACE(QString::fromStdWString(tooth->GetParameters().name).toStdString());
        const MeshReport report = Inspect(MeshOf(*tooth));
        EXPECT_TRUE(report.Clean()) << report.Describe();
        EXPECT_LT(report.volume, 0.0) << report.Describe();
    }
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower rest" : "upper rest");
        const GeometryObject* rest = g.GetGeometryObjectOfType(lower ? kLowerRest : kUpperRest);
        ASSERT_NE(rest, nullptr);
        const MeshReport report = Inspect(MeshOf(*rest));
        // Faces shrunk to a line where two fills met add no surface and leave nothing open.
        EXPECT_GT(report.border, 0u);
        EXPECT_LE(report.border, jawBorder[lower]) << report.Describe();
        EXPECT_EQ(report.overused + report.misoriented + report.pinched, 0u) << report.Describe();
        EXPECT_LT(report.volume, 0.0) << report.Describe();
        // The fills run through neither the scan nor each other.
        EXPECT_EQ(Mivo::Contours::MeshCheck::Inspect(*rest, true).crossings, 0u);
    }
}

// A flat scan without base with four tall crowns on it, written wound outwards and imported
// (so stored wound inwards): the whole scan tells its winding by the volume its crowns
// enclose, while the rest of it, once the crowns are cut away, is a flat sheet that does not.
// The closing takes the winding the cut found, whether both run in one job or, as the panel
// runs them, one after the other: every tooth closed and wound inwards as its jaw, holding
// its crown.
TEST(OpenScan, ClosingTakesTheWindingTheCutFoundFromTheWholeScan)
{
    const CutGuard guard;
    // The sheet of the cut scene's crowned jaw: 50 x 50 mm, corners 0.5 apart, crowns of
    // radius 5 and height 5 up from it, faces wound outwards (counter-clockwise from above).
    const std::vector<Point> centres = {Point(-18, 0, 0), Point(-6, 0, 0), Point(6, 0, 0), Point(18, 0, 0)};
    std::vector<Point> points;
    std::vector<ContourTest::Triangle> faces;
    const int n = 100;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double x = i * 0.5 - 25.0, y = j * 0.5 - 25.0;
            points.emplace_back(float(x), float(y), float(ContourTest::CrownHeight(x, y, centres)));
        }
    const auto id = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            faces.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            faces.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("upper.stl");
    ASSERT_TRUE(WriteStl(path, points, faces));

    // The crown's volume over the sheet, by the test's own sum over a 0.02 mm grid.
    double crownVolume = 0.0;
    for (double x = -5.5; x < 5.5; x += 0.02)
        for (double y = -5.5; y < 5.5; y += 0.02)
            crownVolume += ContourTest::CrownHeight(x + 0.01, y + 0.01, {Point(0, 0, 0)}) * 0.02 * 0.02;

    // Cut and closing in one job, and as the panel's segmentation runs them: the cut and the
    // closing as two jobs, the winding handed from one to the other.
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "the panel's two jobs" : "one job");
        std::unique_ptr<Study> study = Import(path);
        ASSERT_NE(study, nullptr);
        Geometry& g = *study->GetGeometry(0);
        GeometryObject* jaw = g.GetGeometryObjectOfType(kUpperJaw);
        ASSERT_NE(jaw, nullptr);
        ASSERT_EQ(Mivo::Contours::MeshWinding::Sign(*jaw), -1);
        const Point shift = ImportShift(StlCorners(path), *jaw);

        const int32_t teeth[] = {1, 0, 8, 9}; // 12, 11, 21, 22 along the sheet
        for (size_t k = 0; k < 4; ++k) {
            const Point at(-centres[k].x + shift.x, centres[k].y + shift.y, 0.0f);
            ContourTest::AddCrownTooth(g, teeth[k], at, shift.z);
        }
        if (panel) {
            std::wstring failure;
            ASSERT_TRUE(Mivo::Contours::ToothSegmentation(g, failure, nullptr))
                << QString::fromStdWString(failure).toStdString();
        } else {
            Mivo::Geometry::GeometryJobContour job(&g);
            job.SetParams(false, true, true, false, false, false, false, nullptr, true);
            job.Run(nullptr, L"Teeth segmentation...");
            ASSERT_TRUE(job.IsOk()) << (job.errors.empty() ? std::string()
                                                           : QString::fromStdWString(job.errors[0]).toStdString());
            EXPECT_EQ(job.jawWinding[1], -1);
        }
        const GeometryObject* rest = g.GetGeometryObjectOfType(kUpperRest);
        ASSERT_NE(rest, nullptr);
        // The rest alone: a flat sheet, which keeps the winding it is stored with.
        EXPECT_EQ(Mivo::Contours::MeshWinding::Sign(*rest), 1);

        const std::vector<GeometryObject*> cut = ToothObjects(g);
        ASSERT_EQ(cut.size(), 4u);
        for (const GeometryObject* tooth : cut) {
            SCOPED_TRACE(QString::fromStdWString(tooth->GetParameters().name).toStdString());
            EXPECT_TRUE(Mivo::Contours::MeshCheck::Inspect(*tooth, false).Closed());
            bool closed = false;
            const double volume = Mivo::Contours::MeshWinding::EnclosedVolume(*tooth, &closed);
            EXPECT_TRUE(closed);
            EXPECT_LT(volume, -0.9 * crownVolume) << "crown " << crownVolume;
        }
        HistoryManager::Instance().Clear();
    }
}

// A tooth whose contour the user draws out to the edge of a scan without base: three of the
// six clicks round the crown of 14 go onto the scan's open edge, 8 mm down the gum from the
// crown. The scan's edge closes the contour where it runs along it, so the cut goes through,
// but what it gives is no tooth of 14: it is refused naming the tooth, with what to mend,
// and rolled back, the clicks given back for picking again.
TEST(OpenScan, ContourOutToTheScansEdgeIsRefusedWithTheToothsNumber)
{
    const GeneratedJaws& jaws = GeneratedJaws::WithoutBase();
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    const CutGuard guard;
    std::unique_ptr<Study> study = ImportBothJaws(jaws);
    ASSERT_NE(study, nullptr);
    Geometry* g = Panel::Show(*study);
    ASSERT_NE(g, nullptr);
    const GeometryObject* jaw = g->GetGeometryObjectOfType(kUpperJaw);
    ASSERT_NE(jaw, nullptr);
    const std::vector<EdgeAt> open = OpenEdges(MeshOf(*jaw));
    ASSERT_FALSE(open.empty());
    const Crown* crown = jaws.ByTooth(3); // 14
    ASSERT_NE(crown, nullptr);
    const auto nearestOpen = [&open](const Point& p) {
        double best = std::numeric_limits<double>::max();
        Point at;
        for (const EdgeAt& e : open) {
            const Point mid(0.5f * (e[0] + e[3]), 0.5f * (e[1] + e[4]), 0.5f * (e[2] + e[5]));
            const double d = std::hypot(mid.x - p.x, mid.y - p.y);
            if (d < best) {
                best = d;
                at = mid;
            }
        }
        return at;
    };
    // The click nearest to the scan's edge and its two neighbours, each moved onto the
    // middle of the open edge nearest to it.
    std::vector<Point> targets = PickTargets(*crown, PickPattern{6, 0.5});
    double nearestEdge = std::numeric_limits<double>::max();
    size_t closest = 0;
    for (size_t k = 0; k < targets.size(); ++k) {
        const Point at = nearestOpen(targets[k]);
        const double d = std::hypot(at.x - targets[k].x, at.y - targets[k].y);
        if (d < nearestEdge) {
            nearestEdge = d;
            closest = k;
        }
    }
    for (size_t k :
         {(closest + targets.size() - 1) % targets.size(), closest, (closest + 1) % targets.size()})
        targets[k] = nearestOpen(targets[k]);

    Panel::StartManualSegmentation(*g);
    Panel::FocusTooth(*g, crown->tooth);
    for (const Point& target : targets)
        ASSERT_TRUE(Panel::ClickOnJaw(*g, kUpperJaw, crown->occlusal, target.x, target.y))
            << target.x << " " << target.y;
    std::wstring failure;
    bool cut = true;
    for (int k = 0; k < 7 && cut && g->Segmentation().GetSegmentationStep() < 7; ++k)
        cut = Panel::Next(*g, &failure);
    EXPECT_FALSE(cut);
    EXPECT_NE(QString::fromStdWString(failure).toStdString().find("Tooth: 14"), std::string::npos)
        << QString::fromStdWString(failure).toStdString();
    EXPECT_TRUE(ToothObjects(*g).empty());
    EXPECT_NE(g->GetGeometryObjectOfType(kUpperJaw), nullptr);
    EXPECT_EQ(g->GetGeometryObjectOfType(kUpperRest), nullptr);
    // Told what to mend, on a line of its own naming the tooth, and the six clicks given
    // back, open, for mending.
    const std::string text = QString::fromStdWString(failure).toStdString();
    const size_t reason = text.find('\n');
    EXPECT_TRUE(reason != std::string::npos && text.find("of 14", reason) != std::string::npos) << text;
    ASSERT_NE(g->GetToothContour(crown->tooth), nullptr);
    EXPECT_EQ(g->GetToothContour(crown->tooth)->points.size(), targets.size());
    EXPECT_FALSE(g->GetToothContour(crown->tooth)->IsFinished());
}
