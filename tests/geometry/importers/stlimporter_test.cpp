/*
 * Checks the binary STL importer with generated strips, scanned sample files and damaged input.
 * StripCorners supplies predictable triangles, so positions, normals and progress can be compared
 * exactly, while FileVolume measures a file's raw bytes without going through the importer. The
 * sample test also needs the admesh program and the resource test needs rcc, both started as
 * separate processes. Refusals are recognised by an empty result, a log line and the final
 * progress value.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QResource>
#include <cmath>

#include "geometry/importers/stlimporter.h"
#include "importtestsupport.h"
#include "math/meshtopology.h"
#include "support/testutil.h"

using namespace Mivo::Geometry::Importers;
using namespace ImportTest;
using Mivo::Geometry::Face;

namespace {

// A strip of n triangles with distinct corners and normals.
std::vector<float> StripCorners(uint32_t n)
{
    // Nine floats per triangle, x y z for three corners, in file coordinates.
    std::vector<float> c;
    for (uint32_t i = 0; i < n; ++i) {
        // Each triangle is shifted by 0.5 in x, so triangle 1 starts at (0.5, 0.25, 1.5). All
        // coordinates are multiples of 1/8 and exact as floats, which allows the tests to compare
        // with == instead of a tolerance.
        const float x = float(i) * 0.5f;
        const float t[9] = {x, 0.25f, 1.5f, x + 1.0f, 0.0f, -2.0f, x + 0.125f, 3.0f, 0.75f};
        c.insert(c.end(), t, t + 9);
    }
    return c;
}

// The bytes must be a complete binary STL: an 80-byte header, a 4-byte little-endian count and 50
// bytes per triangle. The length is not checked here, and area must point to a double.
double FileVolume(const QByteArray& bytes, double* area)
{
    // The casts to uint8_t matter where char is signed: a byte of 0x80 or more would otherwise be
    // widened as a negative number and spoil the higher bits.
    const uint32_t n = uint32_t(uint8_t(bytes[80])) | uint32_t(uint8_t(bytes[81])) << 8 |
                       uint32_t(uint8_t(bytes[82])) << 16 | uint32_t(uint8_t(bytes[83])) << 24;
    double volume = 0.0;
    *area = 0.0;
    for (uint32_t i = 0; i < n; ++i) {
        float v[9];
        // The 12 bytes skipped are the stored normal. The corners are copied out because they are
        // often not aligned for a float: those of triangle 1 start at byte 84 + 50 + 12 = 146.
        std::memcpy(v, bytes.constData() + 84 + 50 * i + 12, 36);
        const double ax = v[0], ay = v[1], az = v[2], bx = v[3], by = v[4], bz = v[5], cx = v[6], cy = v[7],
                     cz = v[8];
        // Adds the signed volume of the tetrahedron between the origin and the triangle; over a
        // closed surface the parts outside cancel. The triangle (1, 0, 0), (0, 1, 0), (0, 0, 1)
        // contributes 1/6.
        volume += (ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx)) / 6.0;
        const double ux = bx - ax, uy = by - ay, uz = bz - az, wx = cx - ax, wy = cy - ay, wz = cz - az;
        const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        *area += 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
    }
    return volume;
}

} // namespace

// Corners are not merged at this stage: triangle i must own vertices 3i to 3i + 2, even where
// positions coincide. The strip of 2500 triangles is long enough for several progress reports.
TEST(STLImporter, TrianglesKeepTheirOwnVerticesAndTheFileNormal)
{
    QTemporaryDir dir;
    const uint32_t n = 2500;
    const std::vector<float> corners = StripCorners(n);
    std::vector<float> normals;
    for (uint32_t i = 0; i < n; ++i)
        normals.insert(normals.end(), {1.0f, 0.0f, float(i)});
    const QString path = dir.filePath("strip.stl");
    ASSERT_TRUE(Write(path, MakeStl(corners, normals)));

    RecordingProgress progress;
    ImportResult r = Import(path, MeshImportSettings(), &progress);
    ASSERT_EQ(r.size(), 1u);
    GeometryObject& o = r[0];
    ASSERT_EQ(o.GetFaceCount(), n);
    ASSERT_EQ(o.GetVertexCount(), 3 * n);
    for (uint32_t i = 0; i < n; ++i) {
        const Face& f = o.GetFaces()[i];
        ASSERT_EQ(f.a, 3 * i);
        ASSERT_EQ(f.b, 3 * i + 1);
        ASSERT_EQ(f.c, 3 * i + 2);
        ASSERT_EQ(f.flags, 1);
        // The normal exactly as read: not mirrored.
        ASSERT_EQ(f.normal.x, 1.0f);
        // The z component carries the triangle's number, so a normal assigned to the wrong face
        // would show.
        ASSERT_EQ(f.normal.z, float(i));
        for (int k = 0; k < 3; ++k) {
            const auto& p = o.GetVertices()[3 * i + k].position;
            ASSERT_EQ(p.x, -corners[9 * i + 3 * k]);
            ASSERT_EQ(p.y, corners[9 * i + 3 * k + 1]);
            ASSERT_EQ(p.z, corners[9 * i + 3 * k + 2]);
        }
    }
    // Untouched by the importer: named, coloured and typed by the scene's import.
    EXPECT_TRUE(o.GetName().empty());
    EXPECT_EQ(o.GetType(), -1);
    ASSERT_NE(o.GetMeshTopology(), nullptr);
    EXPECT_EQ(o.GetMeshTopology()->MeshTopologyGetVertexCount(), int32_t(3 * n));

    // 84 + 50 * 2500 = 125084 bytes; progress is counted in bytes of the file, not in triangles.
    const int32_t size = int32_t(84 + 50 * n);
    ASSERT_EQ(progress.ranges, std::vector<int32_t>{size});
    // 0 first, then after triangles 0, 1000 and 2000, and the final size.
    EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 134, 134 + 50 * 1000, 134 + 50 * 2000, size}));
}

TEST(STLImporter, SampleJawRoundTripsAndMatchesOutsideMeasures)
{
    const QString sample = TestUtil::DataPath("sample_upper_10k.stl");
    const QByteArray original = TestUtil::ReadAll(sample);
    ASSERT_FALSE(original.isEmpty());
    ImportResult first = Import(sample);
    ASSERT_EQ(first.size(), 1u);
    GeometryObject& o = first[0];
    ASSERT_EQ(o.GetFaceCount(), 10018u);

    QTemporaryDir dir;
    const QString exported = dir.filePath("again.stl");
    ASSERT_TRUE(o.Export(exported.toStdWString()));
    ImportResult second = Import(exported);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(second[0].GetVertexCount(), o.GetVertexCount());
    // This comparison has to come before the merge below, which changes the vertex count of the
    // first object. Equal x values also mean that the export turns the mirrored x back.
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i) {
        const auto& p = o.GetVertices()[i].position;
        const auto& q = second[0].GetVertices()[i].position;
        ASSERT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << i;
    }

    // What the scene's import does next: merge and recompute. A closed mesh of F faces
    // has F / 2 + 2 vertices.
    o.MergeDuplicateVertices();
    o.CalculateNormals();
    // From V - E + F = 2 with E = 3F / 2, since each edge belongs to two triangles: 10018 faces
    // and 15027 edges leave 5011 vertices. It holds for one closed piece without handles.
    EXPECT_EQ(o.GetVertexCount(), 10018u / 2 + 2);

    int exitCode = 0;
    const QString report = RunProcess("admesh", {sample}, &exitCode);
    ASSERT_EQ(exitCode, 0) << report.toStdString();
    // The pattern has no place for a minus sign, so a negative volume fails the match.
    const QRegularExpressionMatch m = QRegularExpression("Volume\\s*:\\s*([0-9.]+)").match(report);
    ASSERT_TRUE(m.hasMatch()) << report.toStdString();
    const double admeshVolume = m.captured(1).toDouble();
    EXPECT_NEAR(o.GetVolume(), admeshVolume, admeshVolume * 1e-4);
    // This admesh prints no surface area: the reference is summed in double from the file.
    double area = 0.0;
    const double volume = FileVolume(original, &area);
    // Agreement on the volume shows that FileVolume reads the triangles correctly, before its area
    // is used as the reference in the next line.
    EXPECT_NEAR(volume, admeshVolume, admeshVolume * 1e-5);
    EXPECT_NEAR(o.GetSurfaceArea(), area, area * 1e-4);
}

// Apart from the missing file, each case is refused on its size or count, the valid text STL
// included, since the binary layout is the one expected.
TEST(STLImporter, BadFilesGiveNothing)
{
    QTemporaryDir dir;
    const QByteArray one = MakeStl(StripCorners(1), {});
    QByteArray hugeCount = one;
    hugeCount[80] = 1;
    hugeCount[81] = 0;
    hugeCount[82] = 0;
    // 2147483649 triangles claimed by 134 bytes: 50 * count + 84 wraps round to 134 in
    // 32-bit arithmetic.
    hugeCount[83] = char(0x80);
    // 50 * 2147483648 is a multiple of 2 to the power 32 and drops out, leaving 50 + 84, the exact
    // size of the one-triangle file. A size check must therefore be done in 64 bits to refuse it.
    ASSERT_EQ(uint32_t(2147483649u * 50u + 84u), 134u);
    QByteArray zero(84, 0);
    const char* notValid = "Geometry::LoadSTLFile Not valid STL file";
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // Null where the test asks for no particular message: the files too short to hold the 84
        // bytes of header and count.
        const char* log;
    } cases[] = {
        {"empty", QByteArray(), nullptr},
        {"header only", QByteArray(60, 'x'), nullptr},
        {"count zero", zero, notValid},
        {"one extra byte", one + QByteArray(1, 0), notValid},
        {"truncated", one.left(120), notValid},
        {"huge count", hugeCount, notValid},
        {"ascii",
         QByteArray("solid t\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n"
                    "   vertex 0 1 0\n  endloop\n endfacet\nendsolid t\n"),
         notValid},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("bad_%1.stl").arg(c.name).replace(' ', '_'));
        ASSERT_TRUE(Write(path, c.bytes));
        RecordingProgress progress;
        ImportResult r = Import(path, MeshImportSettings(), &progress);
        EXPECT_TRUE(r.empty()) << c.name;
        if (c.log) {
            EXPECT_TRUE(r.Logged(c.log)) << c.name << ": " << r.AllLog();
        }
        // A refused file still ends at its full size in bytes, which is 0 for the empty one.
        EXPECT_EQ(progress.values.back(), c.bytes.size()) << c.name;
    }
    EXPECT_TRUE(Import(dir.filePath("missing.stl")).empty());
}

// The target starts with one vertex. Six afterwards, not seven, shows that the import replaces the
// contents instead of adding to them.
TEST(STLImporter, ImportIntoFillsAnExistingObject)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two.stl");
    ASSERT_TRUE(Write(path, MakeStl(StripCorners(2), {})));
    MeshImportSettings settings;
    STLImporter importer(path.toStdWString(), nullptr, nullptr, &settings);
    GeometryObject target(nullptr, false);
    ASSERT_TRUE(target.CreateVertices(1));
    importer.ImportInto(&target);
    EXPECT_EQ(target.GetVertexCount(), 6u);
    EXPECT_EQ(target.GetFaceCount(), 2u);
    EXPECT_EQ(target.GetVertices()[3].position.x, -0.5f);

    std::vector<std::string> log;
    // The handler refers to the local log, so the previous one must be put back before this test
    // ends.
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& t) { log.push_back(t); });
    STLImporter again(path.toStdWString(), nullptr, nullptr, &settings);
    again.ImportInto(nullptr);
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_EQ(log, std::vector<std::string>{"Geometry::LoadSTLFile Memory error"});
}

// Built-in meshes are Qt resources: read in place, with no temporary copy on disk.
TEST(STLImporter, ResourcePathsAreReadDirectly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(TestUtil::DataPath("sample_lower_10k.stl"), dir.filePath("jaw.stl")));
    ASSERT_TRUE(Write(dir.filePath("jaw.qrc"), "<RCC><qresource prefix=\"/importtest\"><file>jaw.stl</file>"
                                               "</qresource></RCC>\n"));
    int exitCode = 0;
    const QString output =
        RunProcess("rcc", {"-binary", dir.filePath("jaw.qrc"), "-o", dir.filePath("jaw.rcc")}, &exitCode);
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    ASSERT_TRUE(QResource::registerResource(dir.filePath("jaw.rcc")));
    // Comparing the listing before and after lets the test pass even if a tmp.stl from elsewhere
    // is already lying there.
    const QStringList before = QDir(QDir::tempPath()).entryList({"tmp.stl"});
    ImportResult r = Import(":/importtest/jaw.stl");
    // Done after the import, which needs the resource, but ahead of the checks, so that a failing
    // ASSERT can't leave it registered for later tests.
    QResource::unregisterResource(dir.filePath("jaw.rcc"));
    ASSERT_EQ(r.size(), 1u) << r.AllLog();
    EXPECT_EQ(r[0].GetFaceCount(), 10018u);
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"tmp.stl"}), before);
}
