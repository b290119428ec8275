/*
 * Checks the VRML importer with scenes written as text into a temporary folder. A well-formed
 * scene covers finding shapes at different depths, number formats, textures, progress and
 * inversion; two more cover files without shapes and shapes without geometry. The malformed files
 * are put together from a common beginning and end around one faulty piece, and each must give no
 * object and its own logged message. As in the other importers, x is mirrored.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "importtestsupport.h"

using namespace ImportTest;

// The scene has one shape nested in a Transform and one at the top level, and both must be found,
// in file order. The first mixes in fields that add no mesh data, such as ccw, creaseAngle and
// solid, placed between the arrays to show that their order and presence don't matter.
TEST(VRMLImporter, ShapesFoundAnywhereWithTheirTextures)
{
    QTemporaryDir dir;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(dir.filePath("skin.png")));
    const QByteArray text = R"(#VRML V2.0 utf8
# a comment line
Transform {
  translation 10 0 0
  children [
    Shape {
      appearance Appearance {
        material Material { diffuseColor 1 0 0 }
        texture ImageTexture { url "skin.png" }
      }
      geometry IndexedFaceSet {
        ccw TRUE
        creaseAngle 0.5
        coord DEF C Coordinate { point [ 1.5e-1 0 0, .5 1 0, -1E+1 0 2,
                                         0 0 -2.5e0 ] }
        solid FALSE
        coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ]
        normalPerVertex TRUE
        texCoord TextureCoordinate { point [ 0 0, 1 0, 0.5 1 ] }
        texCoordIndex [ 0 1 2 -1 2 1 0 -1 ]
      }
    }
  ]
}
Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 1 0 0 0 1 0 ] } coordIndex [ 0 1 2 -1 ] } }
)";
    // The texture is named in the scene without a folder, so scene and image must lie in the same
    // one.
    const QString path = dir.filePath("scene.wrl");
    ASSERT_TRUE(Write(path, text));
    RecordingProgress progress;
    ImportResult r = Import(path, MeshImportSettings(), &progress);
    ASSERT_EQ(r.size(), 2u) << r.AllLog();
    GeometryObject& o = r[0];
    ASSERT_EQ(o.GetVertexCount(), 4u);
    // Exponents and leading points are one number each; the transform is not applied.
    EXPECT_FLOAT_EQ(o.GetVertices()[0].position.x, -0.15f);
    // The translation of 10 in x would give -10.5 here. Commas count as blanks, and ".5" and
    // "-1E+1" must not be split, or all later coordinates would shift.
    EXPECT_FLOAT_EQ(o.GetVertices()[1].position.x, -0.5f);
    EXPECT_FLOAT_EQ(o.GetVertices()[1].position.y, 1.0f);
    EXPECT_FLOAT_EQ(o.GetVertices()[2].position.x, 10.0f);
    EXPECT_FLOAT_EQ(o.GetVertices()[2].position.z, 2.0f);
    EXPECT_FLOAT_EQ(o.GetVertices()[3].position.z, -2.5f);
    ASSERT_EQ(o.GetFaceCount(), 2u);
    // The -1 entries end a face and are not stored: 0, 1, 2, -1, 0, 2, 3, -1 makes two triangles.
    EXPECT_EQ(Corners(o, 1), (std::vector<uint32_t>{0, 2, 3}));
    EXPECT_EQ(o.GetTextureImage().width(), 4);
    ASSERT_EQ(o.GetTextureCoordinateCount(), 2u);
    // The first face uses texture points 0, 1, 2, so its third corner is (0.5, 1) and v turns over
    // to 1 - 1 = 0. The second face lists them as 2, 1, 0, so its first corner gets that v of 0
    // and its last, from (0, 0), gets 1.
    EXPECT_FLOAT_EQ(o.GetTextureCoordinates()[0].uv[2][0], 0.5f);
    EXPECT_FLOAT_EQ(o.GetTextureCoordinates()[0].uv[2][1], 0.0f);
    EXPECT_FLOAT_EQ(o.GetTextureCoordinates()[1].uv[0][1], 0.0f);
    EXPECT_FLOAT_EQ(o.GetTextureCoordinates()[1].uv[2][1], 1.0f);
    EXPECT_EQ(r[1].GetVertexCount(), 3u);
    EXPECT_EQ(r[1].GetFaceCount(), 1u);
    // The texture belongs to the first shape alone and must not carry over to the next.
    EXPECT_TRUE(r[1].GetTextureImage().isNull());
    ASSERT_EQ(progress.ranges.size(), 1u);
    // The range is set once for the whole file, not per shape, and reading has to end exactly on
    // it.
    EXPECT_EQ(progress.values.back(), progress.ranges[0]);

    MeshImportSettings inverted;
    inverted.invert = true;
    ImportResult inv = Import(path, inverted);
    ASSERT_EQ(inv.size(), 2u);
    // Face 1 was (0, 2, 3); inverting exchanges its first and last corner.
    EXPECT_EQ(Corners(inv[0], 1), (std::vector<uint32_t>{3, 2, 0}));
    // Texture triples keep the file's corner order.
    EXPECT_FLOAT_EQ(inv[0].GetTextureCoordinates()[0].uv[2][0], 0.5f);
}

// Two kinds of file that are valid but hold no mesh. Neither may be treated as malformed.
TEST(VRMLImporter, ShapesWithoutGeometryAndFilesWithoutShapes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Write(dir.filePath("none.wrl"), "#VRML V2.0 utf8\nTransform { children [ ] }\n"));
    ImportResult none = Import(dir.filePath("none.wrl"));
    EXPECT_TRUE(none.empty());
    // Finding no shape is not an error, so nothing at all may be logged, in contrast to the
    // malformed files below.
    EXPECT_TRUE(none.log.empty());

    ASSERT_TRUE(Write(dir.filePath("bare.wrl"), "#VRML V2.0 utf8\nShape { appearance Appearance { } }\n"));
    ImportResult bare = Import(dir.filePath("bare.wrl"));
    // A Shape gives an object even without geometry, so callers can receive one with no vertices.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].GetVertexCount(), 0u);
}

TEST(VRMLImporter, MalformedFilesGiveTheirMessage)
{
    QTemporaryDir dir;
    // The beginning leaves two braces open, Shape and IndexedFaceSet, and the end closes both.
    // Cases without the end stop in the middle of the text, to check that running out of input is
    // noticed too.
    const QByteArray head = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { ";
    const QByteArray points = "coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } ";
    const QByteArray tail = " } }\n";
    // Each entry breaks one rule. With three points the largest valid index is 2, so 3 is refused.
    // Two texture triples for a single face fail on the count, and texture index 5 fails because
    // there is just one texture point.
    struct Case
    {
        const char* name;
        QByteArray text;
        // The "quad" message names position 2, the second group of indices counted from one. Four
        // corners are an error in this format, whereas the PLY importer splits them into two
        // triangles.
        const char* message;
    } cases[] = {
        {"wrong type", "#X3D V3.0\n", "Wrong file type"},
        {"empty", "", "Wrong file type"},
        {"no point", head + "coord Coordinate { vector [ 0 0 0 ] }" + tail, "Malformed coordinate data"},
        {"no bracket", head + "coord Coordinate { point 0 0 0 }" + tail, "Malformed vertex array"},
        {"comment in points", head + "coord Coordinate { point [ 0 0 0 # here\n 1 0 0 ] }" + tail,
         "Malformed end of vertex array"},
        {"points not in threes", head + "coord Coordinate { point [ 0 0 0 1 0 ] }" + tail,
         "Malformed end of vertex array"},
        {"points end early", head + "coord Coordinate { point [ 0 0 0", "Malformed end of vertex array"},
        {"coord not closed", head + "coord Coordinate { point [ 0 0 0 ] ]" + tail,
         "Malformed end of coordinate data"},
        {"coord at end", head + "coord Coordinate", "Malformed coordinate data"},
        {"index no bracket", head + points + "coordIndex 0 1 2 -1" + tail,
         "Malformed coord index array array"},
        {"quad", head + points + "coordIndex [ 0 1 2 -1 0 1 2 0 -1 ]" + tail,
         "Malformed coord index array at position: 2"},
        {"index not closed", head + points + "coordIndex [ 0 1 2 -1", "Malformed end of coord index array"},
        {"index beyond", head + points + "coordIndex [ 0 1 3 -1 ]" + tail, "Coordinate index out of range"},
        // A negative index other than the face end names no vertex (it once read as vertex 0).
        {"index negative", head + points + "coordIndex [ 0 1 -3 -1 ]" + tail,
         "Coordinate index out of range"},
        {"tex no point", head + points + "texCoord TextureCoordinate { uv [ 0 0 ] }" + tail,
         "Malformed texture coordinate data"},
        {"tex no bracket", head + points + "texCoord TextureCoordinate { point 0 0 }" + tail,
         "Malformed texture coordinate array"},
        {"tex odd", head + points + "texCoord TextureCoordinate { point [ 0 0 1 ] }" + tail,
         "Malformed end of texture coordinate array"},
        {"tex not closed", head + points + "texCoord TextureCoordinate { point [ 0 0 ] ]" + tail,
         "Malformed end of texture coordinate data"},
        {"tex at end", head + points + "texCoord", "Malformed texture coordinate data"},
        {"texindex no bracket", head + points + "texCoordIndex 0 0 0 -1" + tail,
         "Malformed texture coordinate index array"},
        {"texindex not closed", head + points + "texCoordIndex [ 0 0 0 -1",
         "Malformed end of texture coordinate index array"},
        {"texindex count",
         head + points +
             "coordIndex [ 0 1 2 -1 ] texCoord TextureCoordinate { point [ 0 0 ] } "
             "texCoordIndex [ 0 0 0 -1 0 0 0 -1 ]" +
             tail,
         "Number of texture coordinate indexes doesn't match number of faces"},
        {"texindex beyond",
         head + points +
             "coordIndex [ 0 1 2 -1 ] texCoord TextureCoordinate { point [ 0 0 ] } "
             "texCoordIndex [ 0 0 5 -1 ]" +
             tail,
         "Texture coordinate index out of range"},
    };
    // Names with blanks become file names with underscores, and that path is part of the expected
    // message, so it is built from the same variable.
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString(c.name).replace(' ', '_') + ".wrl");
        ASSERT_TRUE(Write(path, c.text));
        RecordingProgress progress;
        ImportResult r = Import(path, MeshImportSettings(), &progress);
        EXPECT_TRUE(r.empty()) << c.name;
        const std::string expected =
            std::string("Exception \"") + c.message + "\" while reading file: " + path.toStdString();
        EXPECT_TRUE(r.Logged(expected)) << c.name << ": " << r.AllLog();
        ASSERT_FALSE(progress.values.empty()) << c.name;
        // An earlier range may have been set before the fault was reached; the last one must be 1
        // with the value 1, so progress is closed after an error as well.
        EXPECT_EQ(progress.ranges.back(), 1) << c.name;
        EXPECT_EQ(progress.values.back(), 1) << c.name;
    }
    // For a file that doesn't exist this asks only that no object comes back.
    ImportResult missing = Import(dir.filePath("missing.wrl"));
    EXPECT_TRUE(missing.empty());
}
