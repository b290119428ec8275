/*
 * Builds small meshes in memory, exports them as binary STL and checks the bytes that reach the
 * disk, then checks the array makers and the search for the lowest hit directly on the mesh. The
 * export tests share a fixture with a temporary folder, so a folder listing shows whether a failed
 * or finished export left extra files. The cube test also hands its file to admesh and python3,
 * which must be installed for it to pass. Stored meshes are mirrored in x against the file, so
 * expected x values here carry a flipped sign.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "support/testutil.h"
#include "utils/progress.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// The unit cube as a scanner writes it (outward winding in file coordinates), stored the
// way the importers keep meshes: mirrored in x.
void MakeImportedUnitCube(GeometryObject& object)
{
    // Corners 0 to 3 go round the bottom square and 4 to 7 round the top one, so corner i + 4 lies
    // straight above corner i.
    const float v[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Two triangles per side, wound outward. For {0, 2, 1} the edges are (1, 1, 0) and (1, 0, 0),
    // whose cross product is (0, 0, -1), pointing down and out of the bottom.
    const uint32_t f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                               {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    // Fatal assertions need a function returning void, which is why the cube is filled through a
    // reference instead of being returned.
    ASSERT_TRUE(object.CreateVertices(8));
    ASSERT_TRUE(object.CreateFaces(12));
    for (int i = 0; i < 8; ++i)
        object.GetVertices()[i].position = Point(-v[i][0], v[i][1], v[i][2]);
    for (int i = 0; i < 12; ++i) {
        object.GetFaces()[i].a = f[i][0];
        object.GetFaces()[i].b = f[i][1];
        object.GetFaces()[i].c = f[i][2];
        // A flag other than the default 0 lets the cube test show that flags do not reach the two
        // bytes at the end of a facet.
        object.GetFaces()[i].flags = 1;
    }
}

// Puts four little-endian bytes together whatever the byte order of the host, then copies the bits
// into a float. The uint8_t casts keep bytes from 0x80 up from being sign-extended into the higher
// bits. The caller must make sure that offset + 3 is inside the array.
float FloatAt(const QByteArray& bytes, int offset)
{
    uint32_t bits = uint8_t(bytes[offset]) | uint32_t(uint8_t(bytes[offset + 1])) << 8 |
                    uint32_t(uint8_t(bytes[offset + 2])) << 16 | uint32_t(uint8_t(bytes[offset + 3])) << 24;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint32_t UInt32At(const QByteArray& bytes, int offset)
{
    return uint8_t(bytes[offset]) | uint32_t(uint8_t(bytes[offset + 1])) << 8 |
           uint32_t(uint8_t(bytes[offset + 2])) << 16 | uint32_t(uint8_t(bytes[offset + 3])) << 24;
}

// Runs a tool to its end and returns its standard and error output together, so that a failure
// message shows both. If the tool cannot be started or takes longer than 60 seconds, the result is
// a null string and exitCode is left untouched; callers should preset it to a value that means
// failure.
QString RunProcess(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}

// Records the calls a job makes on its progress.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    // Both recorders call the base class first, so the progress still behaves as usual while being
    // watched.
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ranges.push_back({minimum, maximum});
    }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        values.push_back(v);
    }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    int executed = 0;
    void Execute(const std::wstring& title) override
    {
        ++executed;
        Progress::Execute(title);
    }
};

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, which
// QTemporaryDir deletes with its contents at the end.
class RenderableTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(RenderableTest, UnitCubeExportIsAValidClosedBinaryStl)
{
    GeometryObject cube(nullptr, false);
    MakeImportedUnitCube(cube);
    const QString path = Path("cube.stl");
    ASSERT_TRUE(cube.Export(path.toStdWString()));

    const QByteArray bytes = TestUtil::ReadAll(path);
    // 80 header bytes, 4 for the count and 50 for each of 12 facets: 84 + 600 = 684. This has to
    // hold before the fixed offsets below may be read.
    ASSERT_EQ(bytes.size(), 684);
    EXPECT_EQ(bytes.left(80), QByteArray(80, '\0'));
    EXPECT_EQ(UInt32At(bytes, 80), 12u);
    for (int i = 0; i < 12; ++i) {
        // A facet record holds the normal (12 bytes), three corners (36) and two more bytes. Facet
        // 1 starts at 134, so its first corner is at 146.
        const int r = 84 + 50 * i;
        float p[3][3];
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                p[k][c] = FloatAt(bytes, r + 12 + 12 * k + 4 * c);
        // Each facet's normal is the unit normal of the triangle as written.
        const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const double w[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        // Cross product of the two edges leaving corner 0. It is taken from the written corners,
        // so a normal computed before mirroring would show up with the wrong sign.
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(FloatAt(bytes, r + 4 * c), n[c] / length, 1e-6) << "facet " << i;
        // x is mirrored back to the file's coordinates.
        const auto& face = cube.GetFaces()[i];
        // One coordinate from each corner is compared, which also ties the written corner order to
        // a, b, c. Corners at x = 0 are stored as -0, which compares equal to 0.
        EXPECT_EQ(p[0][0], -cube.GetVertices()[face.a].position.x);
        EXPECT_EQ(p[1][1], cube.GetVertices()[face.b].position.y);
        EXPECT_EQ(p[2][2], cube.GetVertices()[face.c].position.z);
        EXPECT_EQ(bytes[r + 48], '\0');
        EXPECT_EQ(bytes[r + 49], '\0');
    }

    // An outside tool sees a closed, consistently oriented unit cube with correct normals.
    const QString report = RunProcess("admesh", {path});
    // Finds the number after "label :" in the report. A missing label gives -1, so the checks for
    // 0 below cannot pass just because a line is absent.
    auto number = [&](const QString& label) {
        const QRegularExpression rx(QRegularExpression::escape(label) + "\\s*:\\s*(-?[0-9.]+)");
        const QRegularExpressionMatch m = rx.match(report);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    // Empty when admesh could not be run, which would otherwise look like a row of wrong numbers.
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(number("Number of facets"), 12.0) << report.toStdString();
    EXPECT_NEAR(number("Volume"), 1.0, 1e-6) << report.toStdString();
    EXPECT_EQ(number("Total disconnected facets"), 0.0) << report.toStdString();
    EXPECT_EQ(number("Edges fixed"), 0.0) << report.toStdString();
    EXPECT_EQ(number("Backwards edges"), 0.0) << report.toStdString();
    EXPECT_EQ(number("Facets reversed"), 0.0) << report.toStdString();
    EXPECT_EQ(number("Normals fixed"), 0.0) << report.toStdString();

    // An independent reader: every written x is the negated stored x.
    QStringList stored;
    // Collects 36 x values in facet and corner order, the order in which the script reads them.
    // Nine significant digits are enough to bring a float back exactly.
    for (uint32_t i = 0; i < 12; ++i) {
        const auto& face = cube.GetFaces()[i];
        for (uint32_t index : {face.a, face.b, face.c})
            stored << QString::number(double(cube.GetVertices()[index].position.x), 'g', 9);
    }
    const QString script =
        "import struct,sys\n"
        "d=open(sys.argv[1],'rb').read()\n"
        "n=struct.unpack_from('<I',d,80)[0]\n"
        "xs=[struct.unpack_from('<f',d,84+50*i+12+12*k)[0] for i in range(n) for k in range(3)]\n"
        "st=[float(v) for v in sys.argv[2].split(',')]\n"
        "print('ok' if len(d)==84+50*n and all(x==-s for x,s in zip(xs,st)) else 'bad')\n";
    // Stays -1 if python3 does not start or finish, so the check for 0 fails then.
    int exitCode = -1;
    const QString out = RunProcess("python3", {"-c", script, path, stored.join(',')}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.toStdString();
    EXPECT_EQ(out.trimmed(), "ok");
}

// The translation sets the two orders apart: vertex 1 at (1, 0, 0) moves to (2, 2, 3) and is
// mirrored to x = -2, while mirroring first would give -1 + 1 = 0.
TEST_F(RenderableTest, ExportAppliesTheExportMatrixBeforeMirroring)
{
    GeometryObject object(nullptr, false);
    ASSERT_TRUE(object.CreateVertices(3));
    ASSERT_TRUE(object.CreateFaces(1));
    object.GetVertices()[0].position = Point(0, 0, 0);
    object.GetVertices()[1].position = Point(1, 0, 0);
    object.GetVertices()[2].position = Point(0, 1, 0);
    // Corner a is left alone because CreateFaces starts it at 0.
    object.GetFaces()[0].b = 1;
    object.GetFaces()[0].c = 2;
    Mivo::Math::Matrix m;
    m.Translate(1, 2, 3);
    object.SetMatrix(m);
    const QString path = Path("one.stl");
    ASSERT_TRUE(object.Export(path.toStdWString()));
    const QByteArray bytes = TestUtil::ReadAll(path);
    ASSERT_EQ(bytes.size(), 134);
    // The edges from the first corner are (-1, 0, 0) and (0, 1, 0), so z of the normal is -1 * 1 =
    // -1.
    const float expected[3][3] = {{-1, 2, 3}, {-2, 2, 3}, {-1, 3, 3}};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(FloatAt(bytes, 84 + 12 + 12 * k + 4 * c), expected[k][c]) << k << "," << c;
    // Mirroring turns the triangle over: its written normal points down.
    EXPECT_FLOAT_EQ(FloatAt(bytes, 84 + 8), -1.0f);
}

// An object without vertices or faces is a valid export and not a failure: 80 header bytes and a
// 4-byte count, here both zero.
TEST_F(RenderableTest, EmptyMeshWritesHeaderAndZeroCount)
{
    GeometryObject object(nullptr, false);
    const QString path = Path("empty.stl");
    ASSERT_TRUE(object.Export(path.toStdWString()));
    const QByteArray bytes = TestUtil::ReadAll(path);
    ASSERT_EQ(bytes.size(), 84);
    EXPECT_EQ(bytes, QByteArray(84, '\0'));
}

TEST_F(RenderableTest, ExportReplacesAnExistingFileAndLeavesNoTemporaryFile)
{
    const QString path = Path("jaw.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, QByteArray("old contents")));
    GeometryObject cube(nullptr, false);
    MakeImportedUnitCube(cube);
    ASSERT_TRUE(cube.Export(path.toStdWString()));
    EXPECT_EQ(QFileInfo(path).size(), 684);
    // The temporary name swaps the extension for "tmpsave" in the same folder. The listing below
    // would also reveal a leftover under another name.
    EXPECT_FALSE(QFile::exists(Path("jaw.tmpsave")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"jaw.stl"});
    EXPECT_EQ(Mivo::Geometry::Renderable::GetTemporaryExportPath(path.toStdWString()),
              Path("jaw.tmpsave").toStdWString());
}

TEST_F(RenderableTest, FailedExportsLeaveTheTargetAndNoFilesBehind)
{
    GeometryObject cube(nullptr, false);
    MakeImportedUnitCube(cube);

    // A folder that does not exist.
    EXPECT_FALSE(cube.Export(Path("missing/jaw.stl").toStdWString()));
    // Export must not create the missing folder on its own.
    EXPECT_FALSE(QDir(Path("missing")).exists());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    // The temporary file cannot be created: the old target stays as it was.
    const QString path = Path("jaw.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, QByteArray("old contents")));
    // A folder that already holds the temporary name keeps a file from being created there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("jaw.tmpsave"));
    EXPECT_FALSE(cube.Export(path.toStdWString()));
    EXPECT_EQ(TestUtil::ReadAll(path), QByteArray("old contents"));
    // Clears the obstacle, so that the next case fails for its own reason.
    ASSERT_TRUE(QDir(dir.path()).rmdir("jaw.tmpsave"));

    // The finished file cannot be moved over the target (a folder of that name): the
    // export reports failure and removes its temporary file.
    const QString folderTarget = Path("folder.stl");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.stl"));
    EXPECT_FALSE(cube.Export(folderTarget.toStdWString()));
    EXPECT_FALSE(QFile::exists(Path("folder.tmpsave")));
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());
}

// Checks the exact calls made on the progress, so a change in how often the export reports will
// show here.
TEST_F(RenderableTest, ExportRunsThroughTheProgressAndEndsAtTheFinalValue)
{
    GeometryObject object(nullptr, false);
    ASSERT_TRUE(object.CreateVertices(3));
    ASSERT_TRUE(object.CreateFaces(2500));
    object.GetVertices()[1].position = Point(1, 0, 0);
    object.GetVertices()[2].position = Point(0, 1, 0);
    // The facets share the same three vertices; only their number matters for the progress.
    for (uint32_t i = 0; i < 2500; ++i) {
        object.GetFaces()[i].b = 1;
        object.GetFaces()[i].c = 2;
    }
    RecordingProgress progress;
    object.SetProgress(L"Exporting", &progress);
    ASSERT_TRUE(object.Export(Path("many.stl").toStdWString()));
    EXPECT_EQ(progress.executed, 1);
    ASSERT_EQ(progress.ranges.size(), 1u);
    EXPECT_EQ(progress.ranges[0], std::make_pair(0, 2));
    // The values fit one step per 1000 faces: faces 0, 1000 and 2000 give 0, 1 and 2, with another
    // 0 ahead and the final 2 repeated. That also matches the range, as 2500 / 1000 is 2 in whole
    // numbers.
    EXPECT_EQ(progress.values, (std::vector<int>{0, 0, 1, 2, 2}));
    EXPECT_EQ(QFileInfo(Path("many.stl")).size(), 84 + 50 * 2500);

    // A failing export (no folder) still leaves nothing behind.
    RecordingProgress failing;
    object.SetProgress(L"Exporting", &failing);
    EXPECT_FALSE(object.Export(Path("missing/many.stl").toStdWString()));
    // The export gives up before it sets a range when the file cannot be opened.
    EXPECT_TRUE(failing.ranges.empty());
}

// Index 7 with three vertices must be refused instead of read past the array, and the file begun
// for it must not stay behind.
TEST_F(RenderableTest, FaceIndicesOutsideTheVertexArrayFailTheExport)
{
    GeometryObject object(nullptr, false);
    ASSERT_TRUE(object.CreateVertices(3));
    ASSERT_TRUE(object.CreateFaces(1));
    object.GetFaces()[0].c = 7;
    EXPECT_FALSE(object.Export(Path("bad.stl").toStdWString()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(Renderable, ArrayMakersReplaceWholeArrays)
{
    GeometryObject object(nullptr, false);
    EXPECT_EQ(object.GetFaces(), nullptr);
    ASSERT_TRUE(object.CreateFaces(4));
    EXPECT_EQ(object.GetFaceCount(), 4u);
    EXPECT_EQ(object.GetFaces()[3].a, 0u);
    EXPECT_EQ(object.GetFaces()[3].flags, 0);
    // A count of 0 succeeds and leaves a null array, so a null pointer means empty here and not a
    // failed call.
    ASSERT_TRUE(object.CreateFaces(0));
    EXPECT_EQ(object.GetFaces(), nullptr);
    EXPECT_EQ(object.GetFaceCount(), 0u);

    ASSERT_TRUE(object.CreateVertices(2));
    // New vertices start opaque with a zero normal, so callers may fill in positions alone.
    EXPECT_EQ(object.GetVertices()[1].color.alpha, 1.0f);
    EXPECT_EQ(object.GetVertices()[1].normal.z, 0.0f);
    ASSERT_TRUE(object.CreateTextureCooridnates(2));
    EXPECT_EQ(object.GetTextureCoordinateCount(), 2u);
    EXPECT_EQ(object.GetTextureCoordinates()[1].uv[2][1], 0.0f);
}

TEST(Renderable, FindLowestHitTakesTheLowestAcceptedFace)
{
    // Two squares, at z = 0 and z = -1, each of two triangles.
    GeometryObject object(nullptr, false);
    ASSERT_TRUE(object.CreateVertices(8));
    ASSERT_TRUE(object.CreateFaces(4));
    for (int level = 0; level < 2; ++level) {
        const float z = -float(level);
        auto* v = object.GetVertices() + 4 * level;
        v[0].position = Point(0, 0, z);
        v[1].position = Point(2, 0, z);
        v[2].position = Point(2, 2, z);
        v[3].position = Point(0, 2, z);
        auto* f = object.GetFaces() + 2 * level;
        // Indices count through the whole vertex array, so the lower square starts at 4 and gets
        // faces 2 and 3. In each square the first triangle covers y <= x and the second y >= x.
        const uint32_t o = 4 * level;
        f[0].a = o, f[0].b = o + 1, f[0].c = o + 2;
        f[1].a = o, f[1].b = o + 2, f[1].c = o + 3;
    }
    const Mivo::Math::Matrix identity;
    Mivo::Math::GeometryObjectPoint hit;
    float best = 100.0f;
    // best goes in as the height to beat and comes out as the height found. At (0.5, 1.5) y is
    // above x, so the second triangle of each square is met, and the lower square wins with face
    // 3.
    EXPECT_TRUE(object.FindLowestHit(0.5f, 1.5f, best, identity, hit, nullptr));
    EXPECT_FLOAT_EQ(best, -1.0f);
    EXPECT_EQ(hit.faceIndex, 3u);
    EXPECT_FLOAT_EQ(hit.point.x, 0.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 1.5f);

    // Outside the mesh: no hit, the best height unchanged.
    best = 100.0f;
    EXPECT_FALSE(object.FindLowestHit(3.0f, 1.0f, best, identity, hit, nullptr));
    EXPECT_EQ(best, 100.0f);

    // The filter decides; a frame moves the line into mesh coordinates and the hit back.
    best = 100.0f;
    auto onlyUpper = [](const Point& p) { return p.z > 4.5f; };
    Mivo::Math::Matrix frame;
    frame.Translate(0, 0, 5);
    // The frame lifts the squares to z = 5 and 4. The filter sees these lifted heights and rejects
    // 4, so the upper square is taken although it is not the lowest. At (1.5, 0.5) that is face 0;
    // best is 5, while hit.point is back in mesh coordinates at z = 0.
    EXPECT_TRUE(object.FindLowestHit(1.5f, 0.5f, best, frame, hit, onlyUpper));
    EXPECT_FLOAT_EQ(best, 5.0f);
    EXPECT_EQ(hit.faceIndex, 0u);
    EXPECT_FLOAT_EQ(hit.point.z, 0.0f);
}

} // namespace
