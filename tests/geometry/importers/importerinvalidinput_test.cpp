// Input the mesh readers refuse: coordinates that are not finite numbers (in the file or
// after the scale), and text lines longer than the readers accept.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/stlimporter.h"
#include "importtestsupport.h"

using namespace ImportTest;
using Mivo::Geometry::Importers::kMaxTextLineLength;

namespace {

// Both values reach the binary files bit for bit through PutFloat; the text samples spell them as
// "nan" and "inf".
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Two triangles; one corner coordinate replaced by value.
QByteArray StlWith(float value)
{
    std::vector<float> corners = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    // Index 13 is the y of the second triangle's second corner: 9 floats for the first triangle, 3
    // for the first corner, then x. The first triangle stays valid, so a refusal shows that one
    // bad corner rejects the whole file.
    corners[13] = value;
    return MakeStl(corners, {});
}

QByteArray BinaryPlyWith(float value)
{
    QByteArray out = "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\n"
                     "property float y\nproperty float z\nelement face 1\n"
                     "property list uchar int vertex_indices\nend_header\n";
    // The value becomes the z of the third vertex, so the reader meets it after two good vertices.
    const float points[9] = {0, 0, 0, 1, 0, 0, 0, 1, value};
    for (float f : points)
        PutFloat(out, f);
    // The list length is a single byte, as the header's uchar says, followed by three 32-bit
    // indices.
    out.append(char(3));
    for (uint32_t i = 0; i < 3; ++i)
        PutUInt32(out, i);
    return out;
}

// The points are inserted as text. At least three are needed, because the face names points 0, 1
// and 2.
QByteArray Vrml(const QByteArray& points)
{
    return "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ " + points +
           " ] } coordIndex [ 0 1 2 -1 ] } }\n";
}

TEST(ImporterInvalidInput, CoordinatesThatAreNoFiniteNumbersAreRefused)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        float scale;
        bool refused;
    };
    // Each format has an accepted file beside the refused ones, so a reader that refused
    // everything would fail too. In inf.obj the first object is sound and the second holds the
    // infinity; the empty result expected shows that no part of the file is kept. In huge.stl,
    // 3e38 times 10 exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"ok.stl", StlWith(0.5f), 1.0f, false},
        {"nan.stl", StlWith(kNaN), 1.0f, true},
        {"inf.stl", StlWith(-kInf), 1.0f, true},
        // Finite in the file, infinite once scaled.
        {"huge.stl", StlWith(3e38f), 10.0f, true},
        {"ok.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 1.0f, false},
        {"nan.obj", "v 0 0 0\nv 1 nan 0\nv 0 1 0\nf 1 2 3\n", 1.0f, true},
        {"inf.obj", "o a\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\no b\nv 0 0 inf\nv 1 0 0\nv 0 1 0\nf 4 5 6\n",
         1.0f, true},
        {"ok.ply", BinaryPlyWith(2.0f), 1.0f, false},
        {"nan.ply", BinaryPlyWith(kNaN), 1.0f, true},
        {"inf_ascii.ply",
         "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
         "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 -inf\n"
         "3 0 1 2\n",
         1.0f, true},
        {"ok.wrl", Vrml("0 0 0, 1 0 0, 0 1 0"), 1.0f, false},
        {"nan.wrl", Vrml("0 0 0, 1 0 0, 0 nan 0"), 1.0f, true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(Write(path, c.bytes));
        MeshImportSettings settings;
        settings.scale = c.scale;
        const ImportResult r = Import(path, settings);
        EXPECT_EQ(r.empty(), c.refused) << r.AllLog();
        // Compared in both directions: a refused file must give this reason, and an accepted one
        // must not log it.
        EXPECT_EQ(r.Logged("Invalid coordinates in file"), c.refused) << r.AllLog();
    }
}

TEST(ImporterInvalidInput, StlImportIntoEmptiesTheTargetRatherThanKeepingABrokenMesh)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nan.stl");
    ASSERT_TRUE(Write(path, StlWith(kNaN)));
    MeshImportSettings settings;
    Mivo::Geometry::Importers::STLImporter importer(path.toStdWString(), nullptr, nullptr, &settings);
    GeometryObject target(nullptr, false);
    // The target starts with three vertices, so a count of 0 afterwards shows that the import
    // removed them, not merely that it added nothing.
    ASSERT_TRUE(target.CreateVertices(3));
    importer.ImportInto(&target);
    EXPECT_EQ(target.GetVertexCount(), 0u);
    EXPECT_EQ(target.GetFaceCount(), 0u);
}

TEST(ImporterInvalidInput, OverLongTextLinesAreRefused)
{
    // A few megabytes without a line break, past the bound; and the same bytes cut into
    // ordinary lines, which read as usual.
    const int length = int(kMaxTextLineLength) + 1024 * 1024;
    // The comment has no line break of its own. Used last in a file it ends at the end of the
    // data, used first it gets a line break from the case, so both ways of ending a line are
    // covered.
    const QByteArray longComment = "# " + QByteArray(length, 'x');
    QByteArray cutComment;
    for (int i = 0; i < length; i += 1000)
        cutComment += "# " + QByteArray(1000, 'x') + "\n";
    const QByteArray triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    // The three points are complete before the padding starts, so length is the only thing wrong
    // with this text.
    const QByteArray longPoints = "0 0 0, 1 0 0, 0 1 0" + QByteArray(length, ' ');

    struct Case
    {
        const char* name;
        QByteArray bytes;
        QByteArray material; // written as m.mtl beside the model
        bool refused;
    };
    // cut.obj holds more bytes than the bound and is still accepted, which shows that the limit
    // applies to a line and not to the file. In material.obj the long line is in the side file,
    // and the model is refused with it.
    const Case cases[] = {
        {"cut.obj", triangle + cutComment, QByteArray(), false},
        {"last_line.obj", triangle + longComment, QByteArray(), true},
        {"first_line.obj", longComment + "\n" + triangle, QByteArray(), true},
        {"material.obj", "mtllib m.mtl\n" + triangle, "newmtl a\n" + longComment, true},
        {"short.wrl", Vrml("0 0 0, 1 0 0, 0 1 0"), QByteArray(), false},
        {"long.wrl", Vrml(longPoints), QByteArray(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the m.mtl of one case away from the others.
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(Write(path, c.bytes));
        if (!c.material.isEmpty()) {
            ASSERT_TRUE(Write(dir.filePath("m.mtl"), c.material));
        }
        const ImportResult r = Import(path);
        EXPECT_EQ(r.empty(), c.refused) << r.AllLog().substr(0, 500);
        // Searches for part of the text, unlike Logged, which needs a whole entry to match.
        const bool logged = r.AllLog().find("Line too long in file") != std::string::npos;
        EXPECT_EQ(logged, c.refused);
    }
}

} // namespace
