// The guide-part export of a surgical-guide order: file names (the base, the tooth, the
// numbering of equal names, unsafe implant names), the guide part's shape, the stop at a
// failed write and at meeting safety zones, and a scene with nothing to export.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshalgorithms/meshfixtures.h"
#include "history/historymanager.h"
#include "implants/guidepartexporter.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "support/scenewithparts.h"

using Mivo::Implants::GuidePartExporter;
using Mivo::Math::Matrix;

namespace {

const QString kId = QStringLiteral("0f0e0d0c-aaaa-bbbb-cccc-123456789abc");

// Fixed, so that file names can be foretold. Month, day, hour, minute and second all have one
// digit, which makes the zero padding visible: 20260307_090504.
QDateTime Now()
{
    return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4));
}

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// A body of 10 mm and radius 2; with sleeveHeights a guiding sleeve at offset -12.
Mivo::Implants::ImplantSettings Type(const wchar_t* name, std::vector<double> sleeveHeights)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    // A height lies between two radii, so a profile of n heights needs n + 1 radii. The sleeve
    // below follows the same rule: heights {4.0, 1.5} get three radii of 1.0, and an empty list
    // gets one radius and no length.
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    Mivo::Implants::ImplantLayer* sleeve = type.GetLayer(Mivo::Implants::ImplantSettings::kGuidingLayer);
    sleeve->SetHeightVector(sleeveHeights);
    sleeve->SetRadiusVector(std::vector<double>(sleeveHeights.size() + 1, 1.0));
    sleeve->offset = -12.0;
    return type;
}

// The zone-layer bytes of a closed cylinder of radius 3 about the z axis, 10 mm down
// from z = 0 (the safety-zone check reads the zone layer's mesh).
std::vector<uint8_t> ZoneBytes()
{
    // Two rings of 24 points and two cap centres make 50 points. Each of the 24 steps round the
    // ring adds four triangles, 96 in all, which closes the surface.
    const int n = 24;
    std::vector<float> points;
    for (int ring = 0; ring < 2; ++ring)
        for (int j = 0; j < n; ++j) {
            const double a = 2.0 * M_PI * j / n;
            points.insert(points.end(),
                          {float(3.0 * std::cos(a)), float(3.0 * std::sin(a)), ring ? -10.0f : 0.0f});
        }
    // The cap centres come after both rings: index 48 at z = 0 and index 49 at z = -10. The faces
    // below reach them as top and top + 1.
    points.insert(points.end(), {0, 0, 0, 0, 0, -10.0f});
    std::vector<uint32_t> faces;
    const uint32_t u = n, top = 2 * n;
    for (uint32_t j = 0; j < u; ++j) {
        // The last step wraps round, so j = 23 joins point 0 and the side has no gap.
        const uint32_t k = (j + 1) % u;
        // Two triangles for the side, one for the upper cap and one for the lower, all wound so
        // that their normals point out of the cylinder.
        faces.insert(faces.end(), {j, u + j, u + k, j, u + k, k, top, j, k, top + 1, u + k, u + j});
    }
    // The layout is a vertex count, the coordinates, a face count and the indices, with 4 bytes
    // for each value. The two counts are the 8 extra bytes: 8 + 50 * 12 + 96 * 12 = 1760.
    std::vector<uint8_t> out(8 + points.size() * 4 + faces.size() * 4);
    const uint32_t v = uint32_t(points.size() / 3), f = uint32_t(faces.size() / 3);
    uint8_t* p = out.data();
    std::memcpy(p, &v, 4);
    std::memcpy(p + 4, points.data(), points.size() * 4);
    std::memcpy(p + 4 + points.size() * 4, &f, 4);
    std::memcpy(p + 8 + points.size() * 4, faces.data(), faces.size() * 4);
    return out;
}

// The limits start inside out, so the first corner read replaces both. A file without triangles
// leaves min above max.
struct BoundingBox
{
    float min[3] = {1e30f, 1e30f, 1e30f};
    float max[3] = {-1e30f, -1e30f, -1e30f};
    uint32_t triangles = 0;
};

// Our own reading of a binary STL file, independent of the writer.
bool ReadBox(const QString& path, BoundingBox& box)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // A binary STL begins with an 80-byte header and a 4-byte triangle count; anything shorter has
    // no count to read.
    if (data.size() < 84)
        return false;
    std::memcpy(&box.triangles, data.constData() + 80, 4);
    // Each triangle takes exactly 50 bytes, so 100 of them make 5084. A cut file or one with extra
    // bytes is refused here, before the loop trusts the count.
    if (data.size() != 84 + int(box.triangles) * 50)
        return false;
    for (uint32_t t = 0; t < box.triangles; ++t)
        for (int v = 0; v < 3; ++v)
            for (int a = 0; a < 3; ++a) {
                float value;
                // Skips the 12 bytes of the normal, then steps 12 bytes per corner and 4 per axis:
                // z of the second corner of the first triangle is at 84 + 12 + 12 + 8 = 116. It is
                // copied out because a float at such an offset need not be aligned.
                std::memcpy(&value, data.constData() + 84 + t * 50 + 12 + v * 12 + a * 4, 4);
                box.min[a] = std::min(box.min[a], value);
                box.max[a] = std::max(box.max[a], value);
            }
    return true;
}

// Gives each test its own scene and its own upload folder within a temporary one. The history is
// one instance shared by the whole process, so it is cleared before the scene is made and again
// after the scene is gone, and no test sees entries of another.
class GuidePartExporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        // The slash at the end matters: the base name is joined straight onto this text, and
        // without it the files would land beside the folder under a longer name.
        upload = (dir.path() + QStringLiteral("/upload/")).toStdWString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(upload)));
        scene.reset(new TestUtil::SceneWithParts(nullptr));
    }
    void TearDown() override
    {
        scene.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // Places an implant on the x axis and hands back the scene's own entry, which the tests borrow
    // and do not delete. A tooth of -1 leaves the tooth out of the file name. Returns null when
    // the scene does not take the implant.
    Mivo::Implants::Implant* Add(const wchar_t* name, std::vector<double> sleeve, float x, int32_t tooth = -1)
    {
        Mivo::Implants::ImplantSettings type = Type(name, std::move(sleeve));
        if (!Mivo::Implants::ItemsOf(scene).CreateImplant(&type, Translation(x, 0.0f, 0.0f)))
            return nullptr;
        Mivo::Implants::Implant* implant = scene->implants.back();
        implant->parameters.tooth = tooth;
        return implant;
    }
    void AddObject(const wchar_t* name, float x)
    {
        Mivo::Geometry::GeometryObject* object = scene->AddGeometryObject(0, name);
        ASSERT_NE(object, nullptr);
        std::vector<Mivo::Math::Point> v;
        std::vector<std::vector<uint32_t>> f;
        // The cubes stand at y = 50, well away from the implants, which all stand at y = 0.
        MeshFixtures::CubeData(v, f, 2.0f, Mivo::Math::Point(x, 50.0f, 0.0f));
        MeshFixtures::SetMesh(*object, v, f);
    }
    QStringList Written() const
    {
        // Lists files only, in name order, so a folder placed in the upload folder on purpose does
        // not count as written.
        QStringList names = QDir(QString::fromStdWString(upload)).entryList(QDir::Files, QDir::Name);
        return names;
    }
    std::wstring Base() const { return GuidePartExporter::BaseName(upload, kId, Now()); }
    // An empty folder leaves just the file-name part of the base, to which the tail is added:
    // Model.stlx becomes the id, then _20260307_090504_Model.stlx.
    QString Name(const QString& tail) const
    {
        return QString::fromStdWString(GuidePartExporter::BaseName(L"", kId, Now())) + tail;
    }

    QTemporaryDir dir;
    std::wstring upload;
    std::unique_ptr<Mivo::Geometry::Geometry> scene;
};

} // namespace

TEST_F(GuidePartExporterTest, NamesTheSceneObjectsAndOneGuidePartPerImplantWithASleeve)
{
    EXPECT_EQ(QString::fromStdWString(Base()),
              QString::fromStdWString(upload) + kId + QStringLiteral("_20260307_090504_"));
    AddObject(L"Model", 0.0f);
    AddObject(L"Set-up", 10.0f);
    // Only the exact names count.
    AddObject(L"model", 20.0f);
    AddObject(L"Model ", 30.0f);
    // All five share the name A. The teeth 36 and 46 tell the first two apart, while the three
    // without a tooth clash and have to be numbered A, A(1) and A(2).
    ASSERT_NE(Add(L"A", {4.0}, 0.0f, 36), nullptr);
    ASSERT_NE(Add(L"A", {4.0}, 30.0f, 46), nullptr);
    ASSERT_NE(Add(L"A", {4.0}, 60.0f), nullptr);
    ASSERT_NE(Add(L"A", {4.0}, 90.0f), nullptr);
    ASSERT_NE(Add(L"A", {4.0}, 120.0f), nullptr);
    // Without a sleeve height nothing is written for it.
    ASSERT_NE(Add(L"B", {}, 150.0f), nullptr);

    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    ASSERT_EQ(result.status, GuidePartExporter::Status::Exported);
    // The order of the result is part of the check: first the scene objects, then the guide parts
    // in the order in which the implants were added.
    const QStringList expected = {
        Name(QStringLiteral("Model.stlx")),    Name(QStringLiteral("Set-up.stlx")),
        Name(QStringLiteral("Atooth36.stlx")), Name(QStringLiteral("Atooth46.stlx")),
        Name(QStringLiteral("A.stlx")),        Name(QStringLiteral("A(1).stlx")),
        Name(QStringLiteral("A(2).stlx"))};
    ASSERT_EQ(result.files.size(), size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(QFileInfo(QString::fromStdWString(result.files[size_t(i)])).fileName(), expected[i]);
    // The folder is listed by name and not in export order, so the expected names are sorted
    // before the comparison.
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(Written(), sorted);

    // The scene objects are replaced by a second export of the same second; the guide parts
    // get the next free numbers.
    const GuidePartExporter::Result again = GuidePartExporter::Export(*scene, upload, kId, Now());
    ASSERT_EQ(again.status, GuidePartExporter::Status::Exported);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(again.files[0])).fileName(), expected[0]);
    // A tooth does not exempt a name from numbering: Atooth36 is already on disk, so this one gets
    // (1). The plain A continues after the (2) of the first export.
    EXPECT_EQ(QFileInfo(QString::fromStdWString(again.files[2])).fileName(),
              Name(QStringLiteral("Atooth36(1).stlx")));
    EXPECT_EQ(QFileInfo(QString::fromStdWString(again.files[4])).fileName(),
              Name(QStringLiteral("A(3).stlx")));
    // Seven files from the first export and five new guide parts. The two scene objects were
    // written over their old files and add nothing.
    EXPECT_EQ(Written().size(), 7 + 5);
}

TEST_F(GuidePartExporterTest, GuidePartIsAFourMillimetreCylinderTopAtTheSleeveOffset)
{
    // The sleeve's two heights differ, so the test can tell their sum, 5.5, from either one alone.
    Mivo::Implants::Implant* implant = Add(L"G", {4.0, 1.5}, 5.0f);
    ASSERT_NE(implant, nullptr);
    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    ASSERT_EQ(result.status, GuidePartExporter::Status::Exported);
    ASSERT_EQ(result.files.size(), 1u);
    const QString path = QString::fromStdWString(result.files[0]);

    BoundingBox box;
    ASSERT_TRUE(ReadBox(path, box));
    EXPECT_GT(box.triangles, 0u);
    // Placed in scene coordinates (the implant stands at x = 5; the STL writer mirrors x).
    // The profile runs down from the depth of the sleeve's offset: its top is at z = 12.
    EXPECT_NEAR(box.min[0], -7.0f, 1e-4);
    EXPECT_NEAR(box.max[0], -3.0f, 1e-4);
    EXPECT_NEAR(box.max[1] - box.min[1], 4.0f, 1e-4);
    EXPECT_NEAR(box.max[2], 12.0f, 1e-4);
    // The top at 12 less the summed heights: 12 - (4.0 + 1.5) = 6.5.
    EXPECT_NEAR(box.min[2], 6.5f, 1e-4);
    // The kind-10 layer keeps its new shape and is not stored with the study.
    const Mivo::Implants::ImplantLayer* part = implant->GetSettings()->GetLayer(10);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsGenerated());
    // The two sleeve heights have become a single section of their total length.
    EXPECT_EQ(part->heightVector, std::vector<double>({5.5}));

    // admesh, an outside reader, sees the same box.
    const QString admesh = QStandardPaths::findExecutable(QStringLiteral("admesh"));
    // Without the tool the test ends here and keeps the result of the checks above; with the
    // variable set, its absence is a failure.
    if (admesh.isEmpty()) {
        if (qEnvironmentVariableIsSet("VELUNDA_CI"))
            FAIL() << "admesh is missing";
        return;
    }
    QProcess process;
    process.start(admesh, {path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Captures the axis letter, the minimum and the maximum. A line such as "Min X = -7.0, Max X =
    // -3.0" gives axis 0 and an extent of 4.
    const QRegularExpression pattern(
        QStringLiteral("Min ([XYZ])\\s*=\\s*(-?[0-9.]+),\\s*Max [XYZ]\\s*=\\s*(-?[0-9.]+)"));
    float extent[3] = {0, 0, 0};
    float top = 0;
    int seen = 0;
    for (auto it = pattern.globalMatch(report); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int axis = m.captured(1).at(0).unicode() - 'X';
        extent[axis] = m.captured(3).toFloat() - m.captured(2).toFloat();
        if (axis == 2)
            top = m.captured(3).toFloat();
        ++seen;
    }
    // If the report's wording did not match, the extents would still be 0, so the count is checked
    // first and the whole report is logged.
    ASSERT_EQ(seen, 3) << report.toStdString();
    EXPECT_NEAR(extent[0], 4.0f, 1e-3);
    EXPECT_NEAR(extent[1], 4.0f, 1e-3);
    EXPECT_NEAR(extent[2], 5.5f, 1e-3);
    EXPECT_NEAR(top, 12.0f, 1e-3);
}

TEST_F(GuidePartExporterTest, UnsafeImplantNamesStayInsideTheUploadFolder)
{
    // Each pair of dots and each separator turns into one underscore: "../../x" has two of both,
    // hence four before the x. A single dot stays, as in "4.1", and so do spaces.
    const struct
    {
        std::wstring name;
        std::wstring safe;
    } cases[] = {{L"../../x", L"____x"},
                 {L"a/b\\c:d", L"a_b_c_d"},
                 {L"tab\tnew\nline", L"tab_new_line"},
                 {L"Straumann BL 4.1", L"Straumann BL 4.1"},
                 {L"..", L"_"}};
    for (const auto& c : cases)
        EXPECT_EQ(GuidePartExporter::SafeFileNamePart(c.name), c.safe);

    ASSERT_NE(Add(L"../../x", {4.0}, 0.0f), nullptr);
    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    ASSERT_EQ(result.status, GuidePartExporter::Status::Exported);
    ASSERT_EQ(result.files.size(), 1u);
    const QFileInfo written(QString::fromStdWString(result.files[0]));
    EXPECT_EQ(written.absolutePath(), QDir(QString::fromStdWString(upload)).absolutePath());
    EXPECT_TRUE(written.exists());
    // Nothing was written beside or above the upload folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("../x.stlx"))));
}

TEST_F(GuidePartExporterTest, AFailedWriteStopsAndLeavesNoPartOfThatFile)
{
    AddObject(L"Model", 0.0f);
    AddObject(L"Set-up", 10.0f);
    ASSERT_NE(Add(L"A", {4.0}, 0.0f, 36), nullptr);
    // A folder where the writer's temporary file would go makes that write fail.
    const QString blocker = QString::fromStdWString(Base()) + QStringLiteral("Set-up.tmpsave");
    // A folder already has the temporary name for Set-up, so the writer cannot create its file
    // there. Model goes before it and succeeds; the guide part would come after it.
    ASSERT_TRUE(QDir().mkpath(blocker));

    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    EXPECT_EQ(result.status, GuidePartExporter::Status::ExportFailed);
    // The path reported is the final name the file would have had, not the temporary one that was
    // blocked.
    EXPECT_EQ(QString::fromStdWString(result.failedPath),
              QString::fromStdWString(Base()) + QStringLiteral("Set-up.stlx"));
    // The file before it stays; nothing of it and nothing after it was written.
    EXPECT_EQ(Written(), QStringList({Name(QStringLiteral("Model.stlx"))}));
}

TEST_F(GuidePartExporterTest, NothingToExportWritesNothing)
{
    // Neither part qualifies: Jaw is not one of the exported object names, and the implant has no
    // sleeve height. The status is still Exported, so a caller that needs files has to look at the
    // list as well.
    AddObject(L"Jaw", 0.0f);
    ASSERT_NE(Add(L"B", {}, 0.0f), nullptr);
    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    EXPECT_EQ(result.status, GuidePartExporter::Status::Exported);
    EXPECT_TRUE(result.files.empty());
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(GuidePartExporterTest, MeetingSafetyZonesStopTheExportWithTheirNames)
{
    AddObject(L"Model", 0.0f);
    Mivo::Implants::Implant* first = Add(L"First", {4.0}, 0.0f);
    // The axes are 1 mm apart and each zone has radius 3, so along x they span -3 to 3 and -2 to 4
    // and clearly overlap.
    Mivo::Implants::Implant* second = Add(L"Second", {4.0}, 1.0f);
    ASSERT_NE(second, nullptr);
    first->GetSettings()->GetLayer(6)->SetFileData(ZoneBytes());
    second->GetSettings()->GetLayer(6)->SetFileData(ZoneBytes());
    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, upload, kId, Now());
    EXPECT_EQ(result.status, GuidePartExporter::Status::SafetyZonesMeet);
    // Searches for the name inside the text instead of comparing the whole, so the exporter may
    // add more to it.
    EXPECT_NE(result.first.find(L"First"), std::wstring::npos);
    EXPECT_NE(result.second.find(L"Second"), std::wstring::npos);
    // Model could have been written without trouble, so its absence shows that the zones are
    // checked before the first file.
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(GuidePartExporterTest, AMissingUploadFolderIsReportedNotASuccess)
{
    AddObject(L"Model", 0.0f);
    const std::wstring missing = (dir.path() + QStringLiteral("/none/")).toStdWString();
    const GuidePartExporter::Result result = GuidePartExporter::Export(*scene, missing, kId, Now());
    EXPECT_EQ(result.status, GuidePartExporter::Status::UploadFolderUnusable);
    EXPECT_TRUE(result.files.empty());
    // The exporter must not create the folder on its own, so the path has to be still missing
    // afterwards.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdWString(missing)));
}
