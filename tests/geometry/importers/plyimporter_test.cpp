/*
 * Writes small PLY files into a temporary folder, imports them and checks the resulting vertices,
 * faces, texture data, log and progress. Header, Ascii and Binary turn one PlyMesh into text,
 * either byte order or double coordinates, and ExpectSameArrays then compares the imports with
 * each other. Refused files come from a table that joins header fragments with the message
 * expected for them. Expected positions carry a negated x, since the importer mirrors the file on
 * that axis.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>

#include "importtestsupport.h"
#include "support/testutil.h"

using namespace ImportTest;
using Mivo::Geometry::Face;

namespace {

// Coordinates are in file space, before the importer mirrors x. The number of floats must be a
// multiple of three, since Header derives the vertex count as points.size() / 3.
struct PlyMesh
{
    std::vector<float> points; // x y z per vertex
    // Indices count vertices, not floats: 4 in the pyramid stands for points[12] to points[14]. A
    // face can have at most 255 corners, because Binary stores their number in one byte.
    std::vector<std::vector<uint32_t>> faces;
};

// A small closed mesh with a quadrilateral among its faces: a square pyramid.
PlyMesh Pyramid()
{
    PlyMesh m;
    // Vertices 0 to 3 are the square in the plane z = 0 and vertex 4 is the apex. The values have
    // short decimal forms, so the text file loses nothing and its import can match the binary ones
    // bit for bit.
    m.points = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 1, 1, 1.5f};
    // The base runs clockwise seen from above so that it faces down, outwards like the sides. Once
    // the quadrilateral is split, these five faces make 2 + 4 = 6 triangles.
    m.faces = {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    return m;
}

// The body written after this must follow the declared order and types: all vertices first, then
// per face a corner count and its indices. The extra text goes in after the face list, so it can
// add further face properties or another element.
QByteArray Header(const char* format, const PlyMesh& m, const char* coordinateType, const char* indexType,
                  const char* extra = "")
{
    QByteArray h = "ply\nformat ";
    h += format;
    // These two lines carry no mesh data; the importer has to pass over them without losing its
    // place in the header.
    h += " 1.0\ncomment made by the test\nobj_info nothing\n";
    h += "element vertex " + QByteArray::number(int(m.points.size() / 3)) + "\n";
    for (const char* axis : {"x", "y", "z"})
        h += QByteArray("property ") + coordinateType + " " + axis + "\n";
    h += "element face " + QByteArray::number(int(m.faces.size())) + "\n";
    h += QByteArray("property list uchar ") + indexType + " vertex_indices\n";
    h += extra;
    h += "end_header\n";
    return h;
}

// Takes the bytes in memory order or from the last to the first, which matches the flag's name on
// a little-endian host. There an int 3 lies in memory as 03 00 00 00 and is written as 00 00 00 03
// for big endian.
void PutBytes(QByteArray& out, const void* p, int n, bool bigEndian)
{
    const char* c = static_cast<const char*>(p);
    for (int i = 0; i < n; ++i)
        out.append(c[bigEndian ? n - 1 - i : i]);
}

// Only the coordinates become doubles; indices stay 4-byte ints. For the pyramid the body is 5 *
// 12 = 60 bytes of floats (120 as doubles), then 1 + 16 bytes for the quadrilateral and 4 * (1 +
// 12) for the triangles.
QByteArray Binary(const PlyMesh& m, bool bigEndian, bool doubles)
{
    QByteArray out = Header(bigEndian ? "binary_big_endian" : "binary_little_endian", m,
                            doubles ? "double" : "float", "int");
    for (float f : m.points) {
        if (doubles) {
            // Widening a float to double is exact, so narrowing it again on import gives back the
            // same bits. The bitwise comparison with the float files depends on this.
            const double d = f;
            PutBytes(out, &d, 8, bigEndian);
        } else {
            PutBytes(out, &f, 4, bigEndian);
        }
    }
    for (const auto& face : m.faces) {
        // A single byte has no byte order, so the corner count does not go through PutBytes.
        out.append(char(face.size()));
        for (uint32_t v : face) {
            // The bit pattern is kept, so an index of 0xFFFFFFFF reaches the file as -1. The
            // negative index case below relies on that.
            const int32_t i = int32_t(v);
            PutBytes(out, &i, 4, bigEndian);
        }
    }
    return out;
}

// QByteArray::number prints six significant digits by default, so a coordinate needing more would
// come back changed. The coordinate type alters the header alone: with "int" the apex is still
// written as "1 1 1.5".
QByteArray Ascii(const PlyMesh& m, const char* coordinateType = "float")
{
    QByteArray out = Header("ascii", m, coordinateType, "int");
    for (size_t i = 0; i < m.points.size(); i += 3)
        out += QByteArray::number(m.points[i]) + " " + QByteArray::number(m.points[i + 1]) + " " +
               QByteArray::number(m.points[i + 2]) + "\n";
    for (const auto& face : m.faces) {
        out += QByteArray::number(int(face.size()));
        for (uint32_t v : face)
            out += " " + QByteArray::number(v);
        out += "\n";
    }
    return out;
}

// Positions are compared as 12 raw bytes, three floats, so 0 and -0 count as different. The count
// checks keep the loops from reading past the shorter array, but a failed ASSERT leaves just this
// function and the calling test goes on.
void ExpectSameArrays(GeometryObject& a, GeometryObject& b, const char* what)
{
    ASSERT_EQ(a.GetVertexCount(), b.GetVertexCount()) << what;
    ASSERT_EQ(a.GetFaceCount(), b.GetFaceCount()) << what;
    for (uint32_t i = 0; i < a.GetVertexCount(); ++i)
        EXPECT_EQ(std::memcmp(&a.GetVertices()[i].position, &b.GetVertices()[i].position, 12), 0)
            << what << i;
    for (uint32_t i = 0; i < a.GetFaceCount(); ++i) {
        const Face& f = a.GetFaces()[i];
        const Face& g = b.GetFaces()[i];
        // Corners and flags are compared, face normals are not.
        EXPECT_TRUE(f.a == g.a && f.b == g.b && f.c == g.c && f.flags == g.flags) << what << i;
    }
}

} // namespace

// The text import is checked against values worked out by hand and then serves as the reference
// for the other four files. An error common to all encodings would therefore show in the first
// half.
TEST(PlyImporter, AsciiAndBothByteOrdersGiveTheSameArrays)
{
    QTemporaryDir dir;
    const PlyMesh m = Pyramid();
    const QString ascii = dir.filePath("a.ply"), le = dir.filePath("le.ply"), be = dir.filePath("be.ply"),
                  dbl = dir.filePath("d.ply"), intAscii = dir.filePath("i.ply");
    ASSERT_TRUE(Write(ascii, Ascii(m)));
    ASSERT_TRUE(Write(le, Binary(m, false, false)));
    ASSERT_TRUE(Write(be, Binary(m, true, false)));
    ASSERT_TRUE(Write(dbl, Binary(m, false, true)));
    ASSERT_TRUE(Write(intAscii, Ascii(m, "int")));

    RecordingProgress progress;
    ImportResult a = Import(ascii, MeshImportSettings(), &progress);
    ASSERT_EQ(a.size(), 1u) << a.AllLog();
    GeometryObject& o = a[0];
    ASSERT_EQ(o.GetVertexCount(), 5u);
    // The quadrilateral (a, b, c, d) gives (a, b, c) and (a, c, d).
    ASSERT_EQ(o.GetFaceCount(), 6u);
    // The base 0, 3, 2, 1 is split from its first corner, giving (0, 3, 2) here and (0, 2, 1)
    // next. Mirroring x leaves the corner order as it is in the file.
    EXPECT_EQ((std::vector<uint32_t>{o.GetFaces()[0].a, o.GetFaces()[0].b, o.GetFaces()[0].c}),
              (std::vector<uint32_t>{0, 3, 2}));
    EXPECT_EQ((std::vector<uint32_t>{o.GetFaces()[1].a, o.GetFaces()[1].b, o.GetFaces()[1].c}),
              (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_EQ(o.GetVertices()[1].position.x, -2.0f);
    EXPECT_EQ(o.GetVertices()[4].position.z, 1.5f);
    EXPECT_EQ(o.GetFaces()[0].flags, 0);
    // Five vertices and five faces give 5 / 255 + 5 / 255 = 0 steps by the formula of the jaw test
    // below, yet the range has to be 1, so that a small file still ends at a full bar.
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{1});
    EXPECT_EQ(progress.values.back(), 1);

    // The "int" text file is in this list too: its apex must come back with z = 1.5, so the
    // declared type must not cut off the fraction in text files.
    for (const QString& path : {le, be, dbl, intAscii}) {
        ImportResult b = Import(path);
        ASSERT_EQ(b.size(), 1u) << path.toStdString() << b.AllLog();
        ExpectSameArrays(o, b[0], path.toStdString().c_str());
    }

    MeshImportSettings inverted;
    inverted.invert = true;
    ImportResult inv = Import(be, inverted);
    ASSERT_EQ(inv.size(), 1u);
    // Inverting swaps the outer corners and keeps the middle one: the second triangle (0, 2, 1)
    // becomes (1, 2, 0).
    EXPECT_EQ((std::vector<uint32_t>{inv[0].GetFaces()[1].a, inv[0].GetFaces()[1].b, inv[0].GetFaces()[1].c}),
              (std::vector<uint32_t>{1, 2, 0}));
}

// The STL import is the reference here. It gives every triangle its own three vertices, so the PLY
// files hold 3 * 10018 = 30054 vertices, enough to pass through many progress steps.
TEST(PlyImporter, SampleJawAsPlyMatchesTheStlImport)
{
    ImportResult stl = Import(TestUtil::DataPath("sample_lower_10k.stl"));
    ASSERT_EQ(stl.size(), 1u);
    GeometryObject& s = stl[0];
    // The file as a PLY: positions back in file coordinates, one triangle per face.
    PlyMesh m;
    for (uint32_t i = 0; i < s.GetVertexCount(); ++i) {
        const auto& p = s.GetVertices()[i].position;
        // Negating x undoes the mirroring of the STL import, and the PLY import negates it again.
        // Two negations restore the exact bits, even of a zero, which the memcmp below needs.
        m.points.insert(m.points.end(), {-p.x, p.y, p.z});
    }
    for (uint32_t i = 0; i < s.GetFaceCount(); ++i)
        m.faces.push_back({s.GetFaces()[i].a, s.GetFaces()[i].b, s.GetFaces()[i].c});
    QTemporaryDir dir;
    ASSERT_TRUE(Write(dir.filePath("le.ply"), Binary(m, false, false)));
    ASSERT_TRUE(Write(dir.filePath("be.ply"), Binary(m, true, false)));
    RecordingProgress progress;
    ImportResult le = Import(dir.filePath("le.ply"), MeshImportSettings(), &progress);
    ImportResult be = Import(dir.filePath("be.ply"));
    ASSERT_EQ(le.size(), 1u);
    ASSERT_EQ(be.size(), 1u);
    ExpectSameArrays(le[0], be[0], "le/be");
    for (uint32_t i = 0; i < s.GetVertexCount(); ++i)
        ASSERT_EQ(std::memcmp(&s.GetVertices()[i].position, &le[0].GetVertices()[i].position, 12), 0) << i;
    // Vertices and faces are each divided by 255 and rounded down before adding: 30054 / 255 = 117
    // and 10018 / 255 = 39 give 156. Dividing the sum of 40072 would give 157.
    const int32_t steps = int32_t(m.points.size() / 3 / 255 + m.faces.size() / 255);
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{steps});
    EXPECT_EQ(progress.values.back(), steps);
}

TEST(PlyImporter, TextureCommentAndTexCoordLists)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("model"));
    QDir dir(root.filePath("model"));
    QImage image(8, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(dir.filePath("tex.png")));
    // This image has to exist outside the model's folder: if it were missing, the null texture
    // expected at the end would prove nothing about the path.
    ASSERT_TRUE(image.save(root.filePath("outside_tex.png")));
    // Values follow the order of the properties, so each vertex row has five numbers, the last two
    // for nx and texture_u. The face row is 3 and its indices, then 6 and three u v pairs: (0.25,
    // 0.75), (1, 0) and (0, 1).
    const QByteArray body = "element vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                            "property float nx\nproperty float texture_u\n"
                            "element face 1\nproperty list uchar int vertex_indices\n"
                            "property list uchar float texcoord\nend_header\n"
                            "0 0 0 9 9\n1 0 0 9 9\n0 1 0 9 9\n3 0 1 2 6 0.25 0.75 1 0 0 1\n";
    ASSERT_TRUE(Write(dir.filePath("t.ply"), "ply\nformat ascii 1.0\ncomment TextureFile tex.png\n" + body));
    ImportResult r = Import(dir.filePath("t.ply"));
    ASSERT_EQ(r.size(), 1u) << r.AllLog();
    EXPECT_EQ(r[0].GetTextureImage().width(), 8);
    ASSERT_EQ(r[0].GetTextureCoordinateCount(), 1u);
    // u is kept and v is turned over: 0.75 in the file becomes 1 - 0.75 = 0.25, and the third
    // corner's 1 becomes 0.
    EXPECT_FLOAT_EQ(r[0].GetTextureCoordinates()[0].uv[0][0], 0.25f);
    EXPECT_FLOAT_EQ(r[0].GetTextureCoordinates()[0].uv[0][1], 0.25f);
    EXPECT_FLOAT_EQ(r[0].GetTextureCoordinates()[0].uv[2][1], 0.0f);
    // The normal and texture components are read and dropped.
    EXPECT_EQ(r[0].GetVertices()[1].position.x, -1.0f);

    // A texture name leading out of the model's folder is cut to its file part.
    ASSERT_TRUE(Write(dir.filePath("u.ply"),
                      "ply\nformat ascii 1.0\ncomment TextureFile ../outside_tex.png\n" + body));
    // The name is reduced to outside_tex.png, which the model's folder does not contain. A texture
    // that can't be found does not refuse the mesh.
    ImportResult u = Import(dir.filePath("u.ply"));
    ASSERT_EQ(u.size(), 1u);
    EXPECT_TRUE(u[0].GetTextureImage().isNull());
}

TEST(PlyImporter, RefusedFilesGiveTheirMessageAndNothingElse)
{
    QTemporaryDir dir;
    const QByteArray start = "ply\nformat ascii 1.0\n";
    const QByteArray vertex = "element vertex 3\nproperty float x\nproperty float y\nproperty float z\n";
    const QByteArray face = "element face 1\nproperty list uchar int vertex_indices\n";
    const QByteArray data = "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";
    QByteArray binaryUint = "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\n"
                            "property float y\nproperty float z\nelement face 1\n"
                            "property list uchar uint vertex_indices\nend_header\n";
    // The body is complete, 3 * 12 bytes of vertices, a corner count of 3 and 12 bytes of indices,
    // so the refusal can't come from a short file.
    binaryUint += QByteArray(36, 0) + QByteArray(1, 3) + QByteArray(12, 0);
    QByteArray binaryShort = binaryUint;
    binaryShort.replace("property float z", "property short z");
    QByteArray truncated = Binary(Pyramid(), false, false);
    // The last triangle takes 1 + 3 * 4 = 13 bytes. Without the final five, its last index is gone
    // and the one before lacks a byte.
    truncated.chop(5);
    // The sixteen bytes hold four x values for 4294967295 claimed vertices. The expected answer is
    // the ordinary end of file message, not a failed attempt to get memory for them all.
    QByteArray hugeCount =
        "ply\nformat binary_little_endian 1.0\nelement vertex 4294967295\nproperty float x\n"
        "end_header\n" +
        QByteArray(16, 0);
    // Some limits the cases mark: faces have three or four corners, so five are refused; a
    // triangle needs 3 * 2 = 6 texture values, so four are refused; and with three vertices the
    // index 3 is already one too far.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // The text between the quotes of the logged exception. For the "vertex list" case it names
        // uchar, because the third word of a vertex property line is taken as the component name
        // even after "list".
        const char* message;
    } cases[] = {
        {"colours",
         start + vertex + "property uchar red\nproperty uchar green\nproperty uchar blue\n" + face + data,
         "Unknown component name: red"},
        {"float32", start + "element vertex 3\nproperty float32 x\n" + face + data, "Unknown type: float32"},
        {"vertex list", start + "element vertex 3\nproperty list uchar int x\n" + face + data,
         "Unknown component name: uchar"},
        {"binary uint", binaryUint, "Unsupported type"},
        {"binary short", binaryShort, "Unsupported type"},
        {"no ply", "plx\nformat ascii 1.0\nend_header\n", "Wrong file header"},
        {"empty", QByteArray(), "Wrong file header"},
        {"format alone", "ply\nformat\nend_header\n", "Not enough format tokens"},
        {"format unknown", "ply\nformat binary 1.0\nend_header\n", "Unknown file format"},
        {"short property", start + "element vertex 3\nproperty float\n" + face + data,
         "Invalid property description"},
        {"short list", start + vertex + "element face 1\nproperty list uchar int\n" + data,
         "Invalid property description"},
        {"short element", start + "element vertex\n" + data, "Invalid element description"},
        {"indices not list", start + vertex + "element face 1\nproperty int vertex_indices\n" + data,
         "Vertex indices of face must be list"},
        {"texcoord not list", start + vertex + face + "property float texcoord\n" + data,
         "Texture coordinates must be list"},
        {"pentagon", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1 0\n5 0 1 2 0 1\n",
         "Unsupported number of face indexes"},
        {"texcoord count",
         start + vertex + face + "property list uchar float texcoord\n" +
             "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 4 0 0 1 1\n",
         "Unsupported number of texture coordinates"},
        {"index beyond", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n",
         "Vertex index out of range"},
        {"ascii negative index", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 -3\n",
         "Vertex index out of range"},
        {"ascii word as index", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 x 2\n",
         "Vertex index out of range"},
        {"ascii negative count", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1 0\n-3 0 1 2\n",
         "Unsupported number of face indexes"},
        {"negative index", Binary(PlyMesh{{0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 0xFFFFFFFFu}}}, false, false),
         "Vertex index out of range"},
        {"ascii truncated", start + vertex + face + "end_header\n0 0 0\n1 0 0\n0 1\n",
         "Unexpected end of file"},
        {"binary truncated", truncated, "Unexpected end of file"},
        {"count beyond file", hugeCount, "Unexpected end of file"},
        {"no end_header", start + vertex, "Unexpected end of file"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString(c.name).replace(' ', '_') + ".ply");
        ASSERT_TRUE(Write(path, c.bytes));
        RecordingProgress progress;
        ImportResult r = Import(path, MeshImportSettings(), &progress);
        EXPECT_TRUE(r.empty()) << c.name;
        const std::string expected =
            std::string("Exception \"") + c.message + "\" while reading file: " + path.toStdString();
        EXPECT_TRUE(r.Logged(expected)) << c.name << ": " << r.AllLog();
        ASSERT_FALSE(progress.ranges.empty()) << c.name;
        // A range may already have been set before the error is met, so the last one counts. After
        // a failure progress must stand at 1 of 1, which closes the bar as a success would.
        EXPECT_EQ(progress.ranges.back(), 1) << c.name;
        EXPECT_EQ(progress.values.back(), 1) << c.name;
    }
    ImportResult missing = Import(dir.filePath("missing.ply"));
    EXPECT_TRUE(missing.Logged("Exception \"Can't open file\" while reading file: " +
                               dir.filePath("missing.ply").toStdString()));
}

TEST(PlyImporter, EmptyMeshAndLenientHeaderSpacing)
{
    QTemporaryDir dir;
    RecordingProgress progress;
    ASSERT_TRUE(Write(dir.filePath("e.ply"),
                      "ply\nformat ascii 1.0\nelement vertex 0\nelement face 0\nend_header\n"));
    ImportResult e = Import(dir.filePath("e.ply"), MeshImportSettings(), &progress);
    // Zero counts are no error: the result is one object without vertices, not an empty result.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].GetVertexCount(), 0u);
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{1});

    // Double blanks and an end line with trailing blanks (and CR LF line ends) are read.
    ASSERT_TRUE(Write(dir.filePath("s.ply"),
                      "ply\r\nformat  ascii 1.0\r\nelement vertex 3\r\nproperty float x\r\n"
                      "property float y\r\nproperty float z\r\nelement face 1\r\n"
                      "property list uchar int vertex_index\r\nend_header  \r\n"
                      "0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2\r\n"));
    // This file also uses the singular vertex_index, which must be taken as the same face list as
    // vertex_indices.
    ImportResult s = Import(dir.filePath("s.ply"));
    ASSERT_EQ(s.size(), 1u) << s.AllLog();
    EXPECT_EQ(s[0].GetFaceCount(), 1u);

    // A face element without properties holds no data, whatever its count.
    ASSERT_TRUE(Write(dir.filePath("f.ply"), "ply\nformat binary_little_endian 1.0\nelement vertex 0\n"
                                             "element face 4294967295\nend_header\n"));
    // With no properties a face takes 0 bytes, so the huge count needs no data and must not lead
    // to an end of file error as in the refused cases. No faces are made from it.
    ImportResult f = Import(dir.filePath("f.ply"));
    ASSERT_EQ(f.size(), 1u) << f.AllLog();
    EXPECT_EQ(f[0].GetFaceCount(), 0u);
}
