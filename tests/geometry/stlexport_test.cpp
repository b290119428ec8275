// The visible objects written as one binary STL file and as one file per object: what an
// outside reader sees in them, and what stays on disk when a write fails.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;

namespace {

// A closed box of 12 triangles from (-size, 0, 0) to (0, size, size), wound as imported
// meshes are: the STL reader mirrors x, so the file holds it counter-clockwise from outside.
void MakeBox(GeometryObject& object, float size)
{
    // ASSERT_TRUE returns only from this helper, so a failed allocation is recorded as a test
    // failure while the caller carries on. The macro also requires the helper to return void.
    ASSERT_TRUE(object.CreateVertices(8));
    // The three low bits of i pick the corner: bit 0 sets x, bit 1 sets y and bit 2 sets z. With
    // size 2, i = 5 gives (-2, 0, 2).
    for (int i = 0; i < 8; ++i)
        object.GetVertices()[i].position =
            Mivo::Math::Point((i & 1) ? -size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
    // Each pair of triangles covers one side of the box; the first pair, for instance, is the side
    // at z = 0. In scene coordinates the winding points inwards, and mirroring x turns it
    // outwards. Reversing a row would spoil the volume and the admesh counts.
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    ASSERT_TRUE(object.CreateFaces(12));
    for (int i = 0; i < 12; ++i) {
        object.GetFaces()[i].a = f[i][0];
        object.GetFaces()[i].b = f[i][1];
        object.GetFaces()[i].c = f[i][2];
        // A stored normal that points nowhere useful: the file's normals come from the
        // triangles as written.
        object.GetFaces()[i].normal = Mivo::Math::Vector(0.0f, 0.0f, 1.0f);
    }
}

// A tetrahedron: 4 faces, so that files of different objects differ in size.
void MakeTetrahedron(GeometryObject& object)
{
    ASSERT_TRUE(object.CreateVertices(4));
    // The x corner lies on the negative side, as in the box, so the same winding rule holds once x
    // is mirrored.
    const Mivo::Math::Point p[4] = {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        object.GetVertices()[i].position = p[i];
    const uint32_t f[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    ASSERT_TRUE(object.CreateFaces(4));
    for (int i = 0; i < 4; ++i) {
        object.GetFaces()[i].a = f[i][0];
        object.GetFaces()[i].b = f[i][1];
        object.GetFaces()[i].c = f[i][2];
    }
}

// Reads a binary STL with Python's standard library alone: facet count, bounds, whether
// every stored normal is the unit normal of its triangle, and the enclosed volume.
const char* const kPythonReader = R"(
import struct, sys, math
data = open(sys.argv[1], 'rb').read()
n = struct.unpack_from('<I', data, 80)[0]
assert len(data) == 84 + 50 * n, 'size'
lo = [1e30] * 3; hi = [-1e30] * 3; good = 0; volume = 0.0
for i in range(n):
    r = struct.unpack_from('<12fH', data, 84 + 50 * i)
    nv = r[0:3]; a = r[3:6]; b = r[6:9]; c = r[9:12]
    for p in (a, b, c):
        for k in range(3):
            lo[k] = min(lo[k], p[k]); hi[k] = max(hi[k], p[k])
    u = [b[k] - a[k] for k in range(3)]; v = [c[k] - a[k] for k in range(3)]
    x = [u[1]*v[2]-u[2]*v[1], u[2]*v[0]-u[0]*v[2], u[0]*v[1]-u[1]*v[0]]
    l = math.sqrt(sum(t * t for t in x))
    if l > 0 and sum(x[k] / l * nv[k] for k in range(3)) > 0.9999 and r[12] == 0:
        good += 1
    volume += (a[0]*(b[1]*c[2]-b[2]*c[1]) - a[1]*(b[0]*c[2]-b[2]*c[0]) + a[2]*(b[0]*c[1]-b[1]*c[0])) / 6
print(n, *['%g' % t for t in lo + hi], good, '%g' % volume)
)";

// Passes the script with -c and the file as its argument. The result is an empty list when python3
// can't start, runs longer than 30 seconds or exits with an error, which includes the script's own
// size assertion.
QStringList ReadWithPython(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPythonReader), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    // The script prints one line, so after simplified() drops the newline the split gives nine
    // fields: facet count, three minima, three maxima, count of good normals, volume.
    return QString::fromLatin1(python.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
}

// admesh's report as "name: original value"; empty when admesh could not run.
std::map<QString, int> Admesh(const QString& path)
{
    std::map<QString, int> values;
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // Only the way the process ended is checked, not its exit code. A start failure, a timeout or
    // a crash gives the empty map.
    if (!admesh.waitForFinished(30000) || admesh.exitStatus() != QProcess::NormalExit)
        return values;
    for (const QString& line :
         QString::fromLocal8Bit(admesh.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The text before the first colon becomes the key and the first word after it the value,
        // so a line with the columns 24 and 24 yields the original 24. Lines without a colon, or
        // starting with one, are skipped, and a value that is no integer becomes 0.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            values[line.left(colon).simplified()] =
                line.mid(colon + 1).simplified().section(QLatin1Char(' '), 0, 0).toInt();
    }
    return values;
}

// Runs jobs on the calling thread and writes down what they report.
class ExportProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        ranges.push_back(maximum);
    }
    // Repeated values are kept as well, so a test can compare the exact sequence of calls.
    void SetValue(int32_t v) override
    {
        Mivo::Utils::Progress::SetValue(v);
        values.push_back(v);
    }
    std::vector<int32_t> ranges;
    std::vector<int32_t> values;
};

// A new fixture is built for each test, so each starts with an empty folder and its own scene. The
// scene is declared after the folder and is therefore destroyed before the folder is removed.
class StlExport : public ::testing::Test
{
protected:
    // The history is one instance shared by the whole process, so it is cleared on both sides of a
    // test. TearDown runs before the fixture's members are destroyed, so the scene still exists at
    // that point.
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // The object is appended to the scene, and the returned pointer lets a test move or damage it
    // afterwards. The edge of 2 gives each box a volume of 8.
    GeometryObject* AddBox(int code, const std::wstring& name, bool visible = true, int group = -1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        object->GetParameters().name = name;
        object->GetParameters().visible = visible;
        object->AccessParameters().groupId = group;
        MakeBox(*object, 2.0f);
        scene.AppendGeometryObject(object);
        return object;
    }
    QString FilePath(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

// Of the four boxes two may reach the file: one is hidden by its own flag, another is visible
// itself but belongs to a hidden group. Both ways of hiding must keep facets out.
TEST_F(StlExport, VisibleCubesGoOutMirroredAtTheirPlacementAndReadBackClean)
{
    AddBox(0x20001, L"Shown");
    GeometryObject* moved = AddBox(0x20002, L"Moved");
    moved->GetParameters().transform.m[12] = 10.0; // 10 mm along the scene's x
    AddBox(0x20003, L"Hidden", false);
    auto* hiddenGroup = new GeometryGroup(&scene);
    hiddenGroup->SetId(1);
    hiddenGroup->GetParameters().visible = false;
    scene.groups.push_back(hiddenGroup);
    AddBox(0x20004, L"In hidden group", true, 1);

    const QString path = FilePath(QStringLiteral("model.stl"));
    // The target already exists, so the export has to replace a file and not merely create one.
    ASSERT_TRUE(TestUtil::WriteAll(path, "an older export"));
    ExportProgress progress;
    scene.SetProgress(&progress);
    ASSERT_TRUE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    // A binary STL has an 80-byte header, a 4-byte facet count and 50 bytes per facet. Two boxes
    // of 12 triangles make 84 + 50 * 24 = 1284 bytes.
    EXPECT_EQ(QFile(path).size(), 84 + 50 * 24);
    EXPECT_EQ(TestUtil::ReadAll(path).left(80), QByteArray(80, '\0'));
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("model.tmpsave"))));

    // Scene x in [-2, 0] and [8, 10] is written as [0, 2] and [-10, -8].
    const QStringList read = ReadWithPython(path);
    if (read.isEmpty()) {
        SKIP_OR_FAIL("python3 could not read the file");
    }
    // The volume is 8 + 8 = 16, and it is positive only because the triangles face outwards. The
    // second 24 says that all the facets carry the normal of their own triangle, not the (0, 0, 1)
    // stored in the object.
    EXPECT_EQ(read, QStringList({"24", "-10", "0", "0", "2", "2", "2", "24", "16"}));

    const std::map<QString, int> report = Admesh(path);
    if (report.empty()) {
        SKIP_OR_FAIL("admesh is not available");
    }
    EXPECT_EQ(report.at(QStringLiteral("Number of facets")), 24);
    // at() throws for a missing label, so a report with different wording fails the test instead
    // of passing as 0.
    for (const char* error : {"Degenerate facets", "Edges fixed", "Facets removed", "Facets added",
                              "Facets reversed", "Backwards edges", "Normals fixed"})
        EXPECT_EQ(report.at(QString::fromLatin1(error)), 0) << error;
}

// A file of no facets would say nothing was drawn: refused, the old file kept, no
// temporary file left.
TEST_F(StlExport, NothingVisibleIsRefusedAndTheOldFileStays)
{
    AddBox(0x20001, L"Hidden", false);
    const QString path = FilePath(QStringLiteral("empty.stl"));
    ASSERT_TRUE(TestUtil::WriteAll(path, QByteArray(500, 'x')));
    EXPECT_FALSE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    EXPECT_EQ(TestUtil::ReadAll(path), QByteArray(500, 'x'));
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("empty.tmpsave"))));
}

TEST_F(StlExport, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray old("the previous export");
    struct Case
    {
        const char* what;
        std::function<void(const QString& target)> breakIt;
    };
    const Case cases[] = {
        {"a face corner outside its object",
         [&](const QString&) {
             // A box has vertices 0 to 7, so 8 is the first index out of range. It sits in the
             // last of the 12 faces, behind eleven valid ones.
             GeometryObject* broken = AddBox(0x20009, L"Broken");
             broken->GetFaces()[11].c = 8;
         }},
        {"the temporary name is taken by a folder",
         [&](const QString& target) { QDir().mkpath(QString(target).replace(".stl", ".tmpsave")); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Clearing removes the broken box of the case before; otherwise the next export would fail
        // for that reason and not for its own.
        scene.Clear();
        AddBox(0x20001, L"Shown");
        const QString target = FilePath(QStringLiteral("kept%1.stl").arg(n++));
        ASSERT_TRUE(TestUtil::WriteAll(target, old));
        c.breakIt(target);
        EXPECT_FALSE(scene.Files().ExportVisibleObjects(target.toStdWString())) << c.what;
        EXPECT_EQ(TestUtil::ReadAll(target), old) << c.what;
        // isFile() is used because the second case has put a folder under this very name, which a
        // plain existence check would report.
        EXPECT_FALSE(QFileInfo(QString(target).replace(".stl", ".tmpsave")).isFile()) << c.what;
    }
    // No target name, and a folder that does not exist: nothing is written anywhere.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_FALSE(scene.Files().ExportVisibleObjects(std::wstring()));
    EXPECT_FALSE(
        scene.Files().ExportVisibleObjects(FilePath(QStringLiteral("missing/out.stl")).toStdWString()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFile::exists(QStringLiteral(".tmpsave")));
}

TEST_F(StlExport, ProgressCountsThousandsOfFacets)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(0x20001);
    ASSERT_TRUE(object->CreateVertices(3));
    object->GetVertices()[1].position = Mivo::Math::Point(1, 0, 0);
    object->GetVertices()[2].position = Mivo::Math::Point(0, 1, 0);
    ASSERT_TRUE(object->CreateFaces(2500));
    // All 2500 faces use the same three vertices, since only their number matters here.
    for (uint32_t i = 0; i < 2500; ++i) {
        object->GetFaces()[i].b = 1;
        object->GetFaces()[i].c = 2;
    }
    scene.AppendGeometryObject(object);
    ExportProgress progress;
    scene.SetProgress(&progress);
    ASSERT_TRUE(scene.Files().ExportVisibleObjects(FilePath(QStringLiteral("p.stl")).toStdWString()));
    // 2500 facets hold two whole thousands, so the maximum is 2 and the last 500 facets add no
    // step of their own. The repeated 0 and 2 at the ends are part of the expected sequence.
    EXPECT_EQ(progress.ranges, (std::vector<int32_t>{2}));
    EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 0, 1, 2, 2}));
}

TEST_F(StlExport, EachVisibleObjectGetsItsOwnFileInsideTheFolder)
{
    const QString folder = FilePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case
    {
        int code;
        const wchar_t* name;
        bool box;
        const char* file; // null: nothing written
    };
    // The order matters, because a name already taken gets the type code in decimal: 0x0B01 is
    // 2817, and 0x0F00 is 3840. The name ".." ends up as "_", which the empty name took before it,
    // hence "__3840.stl".
    const Case cases[] = {
        {0x0000, L"Maxilla", true, "Maxilla.stl"},
        {0x0B00, L"Tooth 11", true, "Tooth 11.stl"},
        {0x0B01, L"Tooth 11", false, "Tooth 11_2817.stl"},
        {0x0C00, L"../x", false, ".._x.stl"},
        {0x0D00, L"a\\b", false, "a_b.stl"},
        {0x0E00, L"", false, "_.stl"},
        {0x0F00, L"..", false, "__3840.stl"},
        {0x1000, L"Hidden", true, nullptr},
    };
    for (const Case& c : cases) {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(c.code);
        object->GetParameters().name = c.name;
        object->GetParameters().visible = c.file != nullptr;
        if (c.box)
            MakeBox(*object, 1.0f);
        else
            MakeTetrahedron(*object);
        scene.AppendGeometryObject(object);
    }
    scene.Files().ExportVisibleObjectsSeperately((folder + QLatin1Char('/')).toStdWString());

    QStringList expected;
    for (const Case& c : cases) {
        if (!c.file)
            continue;
        // The sizes tell the shapes apart, 684 bytes for a box and 284 for a tetrahedron, so the
        // second "Tooth 11" overwriting the first would show.
        expected << QString::fromUtf8(c.file);
        EXPECT_EQ(QFileInfo(QDir(folder).filePath(QString::fromUtf8(c.file))).size(),
                  84 + 50 * (c.box ? 12 : 4))
            << c.file;
    }
    expected.sort();
    // QDir::Hidden is needed because ".._x.stl" begins with a dot and would otherwise be left out
    // of the listing. The listing comes sorted by name, which is why the expected names are sorted
    // too.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              expected);
    // Nothing outside the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"out"});
    for (GeometryObject* object : scene.GetGeometryObjects())
        EXPECT_EQ(object->GetExportResult(), object->IsVisible());
}
