/*
 * Checks the OBJ reader on files the tests write themselves: object splitting, index conversion,
 * texture pairs, material libraries and bad references. Each test writes the model, and any
 * library or image it needs, into a temporary folder before calling Import, because the reader
 * looks for side files while it reads. Missing side files cost only the texture and leave a log
 * entry, whereas a face naming an invalid vertex refuses the whole model. One test also compares
 * the mesh sizes with those the assimp program reports.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "importtestsupport.h"

using namespace ImportTest;
using Mivo::Geometry::Face;

TEST(ObjImporter, TwoObjectsHaveLocalIndicesAndMatchAssimp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two.obj");
    // OBJ numbers vertices from 1 through the whole file, while each imported object counts its
    // own from 0. B's face 5 6 7 follows A's four vertices and so becomes 0, 1, 2.
    ASSERT_TRUE(Write(path, "# two objects\n"
                            "o A\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\ns off\nf 1 2 3\nf 1 3 4\n"
                            "o B\nv 0 0 1\nv 1 0 1\nv 0 1 1\ng part\nf 5 6 7\n"));
    ImportResult r = Import(path);
    ASSERT_EQ(r.size(), 2u) << r.AllLog();
    EXPECT_EQ(r[0].GetName(), L"A");
    EXPECT_EQ(r[1].GetName(), L"B");
    EXPECT_EQ(r[0].GetVertexCount(), 4u);
    EXPECT_EQ(r[0].GetFaceCount(), 2u);
    EXPECT_EQ(Corners(r[0], 1), (std::vector<uint32_t>{0, 2, 3}));
    ASSERT_EQ(r[1].GetVertexCount(), 3u);
    ASSERT_EQ(r[1].GetFaceCount(), 1u);
    EXPECT_EQ(Corners(r[1], 0), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(r[1].GetVertices()[0].position.z, 1.0f);
    // With no texture coordinates in the file there are no records at all, rather than records of
    // zeros.
    EXPECT_EQ(r[0].GetTextureCoordinateCount(), 0u);

    // The outside reader sees the same meshes: "[vertices / bones / faces | ...]".
    int exitCode = 0;
    // Needs the assimp command on the search path; if it cannot be started, the exit code is -1
    // and the next check fails.
    const QString info = RunProcess("assimp", {"info", path}, &exitCode);
    ASSERT_EQ(exitCode, 0) << info.toStdString();
    // The groups are the mesh number, its name, the vertex count and the face count. Only the
    // third and fourth are used.
    QRegularExpression line("\\n\\s*(\\d+) \\(([^)]*)\\): \\[(\\d+) / \\d+ / (\\d+) \\|");
    auto it = line.globalMatch(info);
    std::vector<std::pair<uint32_t, uint32_t>> meshes;
    while (it.hasNext()) {
        const auto m = it.next();
        meshes.emplace_back(m.captured(3).toUInt(), m.captured(4).toUInt());
    }
    ASSERT_EQ(meshes.size(), 2u) << info.toStdString();
    // Both lists are sorted, so the order in which assimp prints the meshes does not matter.
    std::sort(meshes.begin(), meshes.end());
    std::vector<std::pair<uint32_t, uint32_t>> ours = {{r[0].GetVertexCount(), r[0].GetFaceCount()},
                                                       {r[1].GetVertexCount(), r[1].GetFaceCount()}};
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(meshes, ours);
}

TEST(ObjImporter, TextureCoordinatesPerCornerAndQuads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tex.obj");
    // The quad is split as a fan from its first corner, into 1 2 3 and 1 3 4, which with the
    // second face line makes three triangles. That second line has normals but an empty texture
    // field. The last vt has one number and no face uses it.
    ASSERT_TRUE(Write(path, "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                            "vt 0.25 0.75\nvt 0.5 0.0\nvt 1.0 0.5\nvt 0.0 1.0\nvt 9\n"
                            "f 1/1 2/2 3/3 4/4\nf 1//1 2//1 3//1\n"));
    for (bool invert : {false, true}) {
        MeshImportSettings settings;
        settings.invert = invert;
        ImportResult r = Import(path, settings);
        ASSERT_EQ(r.size(), 1u);
        GeometryObject& o = r[0];
        EXPECT_TRUE(o.GetName().empty());
        ASSERT_EQ(o.GetFaceCount(), 3u);
        // One record per face, paired by index; the untextured face gets zeros.
        ASSERT_EQ(o.GetTextureCoordinateCount(), 3u);
        const auto* t = o.GetTextureCoordinates();
        if (!invert) {
            EXPECT_EQ(Corners(o, 0), (std::vector<uint32_t>{0, 1, 2}));
            EXPECT_EQ(Corners(o, 1), (std::vector<uint32_t>{0, 2, 3}));
            // vt 0.25 0.75 is stored as (0.25, 0.25).
            EXPECT_FLOAT_EQ(t[0].uv[0][0], 0.25f);
            // The second coordinate is stored as 1 minus the file's value: 0.75 becomes 0.25.
            EXPECT_FLOAT_EQ(t[0].uv[0][1], 0.25f);
            // The second triangle's middle pair is the third corner's.
            EXPECT_FLOAT_EQ(t[1].uv[1][0], 1.0f);
            EXPECT_FLOAT_EQ(t[1].uv[1][1], 0.5f);
            EXPECT_FLOAT_EQ(t[1].uv[2][0], 0.0f);
            // This pair comes from the fourth corner, vt 0.0 1.0, and the flip turns its 1.0 into
            // 0.
            EXPECT_FLOAT_EQ(t[1].uv[2][1], 0.0f);
        } else {
            // Inversion must reverse the texture pairs along with the corners, or the image would
            // be attached to the wrong vertices. The first corner's 0.25 therefore moves from slot
            // 0 to slot 2, and the second triangle reads fourth, third, first corner.
            EXPECT_EQ(Corners(o, 0), (std::vector<uint32_t>{2, 1, 0}));
            EXPECT_EQ(Corners(o, 1), (std::vector<uint32_t>{3, 2, 0}));
            EXPECT_FLOAT_EQ(t[0].uv[2][0], 0.25f);
            EXPECT_FLOAT_EQ(t[1].uv[0][0], 0.0f);
            EXPECT_FLOAT_EQ(t[1].uv[1][0], 1.0f);
            EXPECT_FLOAT_EQ(t[1].uv[2][0], 0.25f);
        }
        EXPECT_EQ(t[2].uv[0][0], 0.0f);
        // The second coordinate is a plain 0 too: the flip is not applied to a missing pair, which
        // would have given 1.
        EXPECT_EQ(t[2].uv[1][1], 0.0f);
    }
}

TEST(ObjImporter, MaterialsTexturesAndLeadingEmptyObjects)
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("skin.png")));
    // The map belongs to the newmtl line before it. The nameless newmtl in the middle checks that
    // such a line does not spoil the material already read.
    ASSERT_TRUE(Write(dir.filePath("m.mtl"), "# lib\nnewmtl skin\nKd 1 1 1\nmap_Kd skin.png\nnewmtl\n"
                                             "newmtl plain\n"));
    // "first" has neither vertices nor faces and is left out, so the result starts with "second".
    // "third" asks for a material the library does not have; it is still imported, without a
    // texture and with a log entry.
    ASSERT_TRUE(Write(dir.filePath("m.obj"), "mtllib m.mtl\no first\no second\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                             "usemtl skin\nf 1 2 3\no third\nv 0 0 1\nv 1 0 1\nv 0 1 1\n"
                                             "usemtl nothere\nf 4 5 6\n"));
    ImportResult r = Import(dir.filePath("m.obj"));
    ASSERT_EQ(r.size(), 2u) << r.AllLog();
    EXPECT_EQ(r[0].GetName(), L"second");
    EXPECT_EQ(r[0].GetTextureImage().width(), 4);
    EXPECT_EQ(r[1].GetName(), L"third");
    EXPECT_TRUE(r[1].GetTextureImage().isNull());
    EXPECT_TRUE(r.Logged("Material not found in mtl file"));

    // A library that cannot be opened does not stop the import, as the model's geometry does not
    // depend on it.
    ASSERT_TRUE(Write(dir.filePath("nolib.obj"), "mtllib absent.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
    ImportResult noLib = Import(dir.filePath("nolib.obj"));
    ASSERT_EQ(noLib.size(), 1u);
    EXPECT_TRUE(noLib.Logged("Can't open material file"));
}

// Names in a model cannot reach files outside its folder: only their last part counts.
TEST(ObjImporter, SideFilesStayInTheModelsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("model"));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("outside.png")));
    ASSERT_TRUE(image.save(dir.filePath("model/inside.png")));
    // This library exists one folder above the model, so opening the name as written would succeed
    // and load the texture.
    ASSERT_TRUE(Write(dir.filePath("evil.mtl"), "newmtl m\nmap_Kd outside.png\n"));
    // Material m points to an image that exists only outside, so its last part, outside.png, is
    // not found in the model's folder. Material n works the other way round: ../inside.png does
    // not exist as written, but inside.png lies beside the model.
    ASSERT_TRUE(Write(dir.filePath("model/good.mtl"), "newmtl m\nmap_Kd ../model/../outside.png\n"
                                                      "newmtl n\nmap_Kd ../inside.png\n"));
    const QString body = "v 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl %1\nf 1 2 3\n";
    ASSERT_TRUE(Write(dir.filePath("model/a.obj"), ("mtllib ../evil.mtl\n" + body.arg("m")).toUtf8()));
    ImportResult a = Import(dir.filePath("model/a.obj"));
    ASSERT_EQ(a.size(), 1u);
    // "../evil.mtl" is looked up as evil.mtl in the model's folder, where there is none.
    EXPECT_TRUE(a.Logged("Can't open material file"));
    EXPECT_TRUE(a[0].GetTextureImage().isNull());

    ASSERT_TRUE(Write(dir.filePath("model/b.obj"), ("mtllib good.mtl\n" + body.arg("m")).toUtf8()));
    ImportResult b = Import(dir.filePath("model/b.obj"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(b[0].GetTextureImage().isNull());

    ASSERT_TRUE(Write(dir.filePath("model/c.obj"), ("mtllib good.mtl\n" + body.arg("n")).toUtf8()));
    ImportResult c = Import(dir.filePath("model/c.obj"));
    ASSERT_EQ(c.size(), 1u);
    // The 2 pixel wide image is found, which shows that the folder part is dropped and the name is
    // not simply refused.
    EXPECT_EQ(c[0].GetTextureImage().width(), 2);
}

TEST(ObjImporter, BadFilesNeverReachOutsideTheLists)
{
    QTemporaryDir dir;
    // Vertex and texture indices are treated differently: 1/7 and 3/0 with a single vt still
    // import, while a vertex index out of range refuses the file. In "earlier object", b names
    // vertices of a, which exist in the file but not in b. In "short lines", the incomplete v
    // lines still count as vertices, as the later faces need all three, and the face with two
    // corners is skipped, leaving two faces.
    struct Case
    {
        const char* name;
        const char* text;
        size_t objects; // 0: refused
        uint32_t faces; // of the last object
        bool badIndex;  // refused for a face that names no vertex
    } cases[] = {
        {"empty", "", 0, 0, false},
        {"only comments", "# nothing\n", 0, 0, false},
        // A face naming no vertex of its object refuses the whole file: dropping the face
        // would add the object with a hole.
        {"index beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\nf 1 2 3\n", 0, 0, true},
        {"index 99 of 8",
         "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf 1 2 3\nf 1 3 99\n", 0, 0,
         true},
        {"index zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", 0, 0, true},
        {"quad fourth beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 1 2 4 5\n", 0, 0, true},
        {"relative beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -4 -2 -1\n", 0, 0, true},
        {"earlier object", "o a\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\no b\nv 0 0 1\nf 1 2 4\n", 0, 0, true},
        {"no number", "v a b c\nv 1 0 0\nv 0 1 0\nf x y z\nf 1 2 3\n", 0, 0, true},
        {"huge number", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 99999999999999999999 2 3\n", 0, 0, true},
        // Negative numbers count back from the last vertex read.
        {"relative", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n", 1, 1, false},
        {"texture beyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/7 2/1 3/0\n", 1, 1, false},
        {"short lines", "v 1\nv 0 1\nv 0 1 0\nf 1 2\nf 1 2 3\nvt\nf 1/ 2/ 3/\n", 1, 2, false},
        {"map before material", "v 0 0 0\n", 1, 0, false},
    };
    // A map before any material, a material without a name and a map without a file name: none of
    // them may stop the import.
    ASSERT_TRUE(Write(dir.filePath("early.mtl"), "map_Kd x.png\nnewmtl\nmap_Kd\n"));
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString(c.name).replace(' ', '_') + ".obj");
        QByteArray text = c.text;
        // Only this case reads the library. Its model is a single vertex, which still counts as an
        // object, with no faces.
        if (QByteArray(c.name) == "map before material")
            text.prepend("mtllib early.mtl\n");
        ASSERT_TRUE(Write(path, text));
        ImportResult r = Import(path);
        ASSERT_EQ(r.size(), c.objects) << c.name;
        // An empty or comment-only file is refused as well, but not for this reason, so the
        // message must be absent there.
        EXPECT_EQ(r.Logged("Vertex index out of range"), c.badIndex) << c.name << ": " << r.AllLog();
        if (c.objects > 0) {
            GeometryObject& o = r[c.objects - 1];
            EXPECT_EQ(o.GetFaceCount(), c.faces) << c.name;
            for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
                const Face& f = o.GetFaces()[i];
                EXPECT_LT(std::max({f.a, f.b, f.c}), o.GetVertexCount()) << c.name;
            }
        }
    }
    // Reads the file the loop wrote for the case "relative". With three vertices read, -3, -2 and
    // -1 become 0, 1 and 2.
    ImportResult relative = Import(dir.filePath("relative.obj"));
    ASSERT_EQ(relative.size(), 1u);
    EXPECT_EQ(Corners(relative[0], 0), (std::vector<uint32_t>{0, 1, 2}));
    // No case has this name, so the file does not exist; the import gives an empty result and a
    // log entry.
    ImportResult missing = Import(dir.filePath("missing.obj"));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(missing.Logged("Can't open file"));
}
