/*
 * Feeds damaged copies of five small samples through the importers and checks what comes back.
 * Each sample goes through 300 rounds: copy, damage, write to a temporary folder, import, then
 * check time, face indices and texture records. One generator with a fixed seed serves the whole
 * run, so a failure can be repeated. Adding a sample or an extra draw changes the damage in the
 * rounds after it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <random>

#include "geometry/face.h"
#include "importtestsupport.h"
#include "support/testutil.h"

using namespace ImportTest;

// Valid files of every format, cut short and with bytes overwritten at random: each
// import ends (quickly) with either nothing or objects whose faces name existing vertices
// and whose texture records pair with the faces.
TEST(ImporterCorruption, DamagedFilesEndCleanly)
{
    QTemporaryDir dir;
    QByteArray stl = MakeStl({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0}, {});
    const QByteArray obj = "mtllib m.mtl\no a\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\n"
                           "usemtl x\nf 1/1 2/2 3/3 4/1\no b\nv 0 0 1\nv 1 0 1\nv 0 1 1\nf 5 6 7\n";
    const QByteArray plyAscii =
        "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
        "property float z\nelement face 2\nproperty list uchar int vertex_indices\n"
        "property list uchar float texcoord\nend_header\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n"
        "3 0 1 2 6 0 0 1 0 1 1\n4 0 1 2 3 6 0 0 1 0 1 1\n";
    QByteArray plyBinary = "ply\nformat binary_big_endian 1.0\nelement vertex 3\nproperty double x\n"
                           "property float y\nproperty float z\nelement face 1\n"
                           "property list uchar int vertex_indices\nend_header\n";
    // Each vertex takes 16 bytes, a double and two floats, left at zero. Then comes the one-byte
    // corner count 3 and the indices 0, 1 and 2 as big-endian 32-bit integers, matching the header
    // above.
    plyBinary += QByteArray(3 * 16, 0) + QByteArray(1, 3) + QByteArray::fromHex("000000000000000100000002");
    const QByteArray wrl =
        "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"t.png\" } }\n"
        "geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0, 1 1 0 ] }\n"
        "coordIndex [ 0 1 2 -1 1 3 2 -1 ] texCoord TextureCoordinate { point [ 0 0 1 0 0 1 ] }\n"
        "texCoordIndex [ 0 1 2 -1 1 0 2 -1 ] } }\n";
    const std::pair<const char*, QByteArray> samples[] = {
        {"stl", stl}, {"obj", obj}, {"ply", plyAscii}, {"ply", plyBinary}, {"wrl", wrl}};
    const char alphabet[] = "0123456789-+.e []{}#/\n\"ply";

    std::mt19937 random(12345);
    int imported = 0;
    for (const auto& sample : samples) {
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = sample.second;
            const int kind = round % 3;
            if (kind == 0) {
                // The new length is between 0 and size - 1, so at least one byte is lost and the
                // file may end up empty.
                bytes.truncate(int(random() % uint32_t(bytes.size())));
            } else {
                const int changes = 1 + int(random() % 4);
                for (int k = 0; k < changes; ++k) {
                    const int at = int(random() % uint32_t(bytes.size()));
                    // Kind 1 writes any byte value. Kind 2 writes characters the text formats use,
                    // so the damage more often gets past the tokenizer into the number and index
                    // handling. The - 1 leaves out the terminating zero of the literal.
                    bytes[at] =
                        kind == 1 ? char(random() & 0xFF) : alphabet[random() % (sizeof alphabet - 1)];
                }
            }
            const QString path = dir.filePath(QString("damaged%1.%2").arg(round).arg(sample.first));
            ASSERT_TRUE(Write(path, bytes));
            QElapsedTimer timer;
            timer.start();
            // Processor time hardly depends on what else the machine runs, so it carries the tight
            // limit. The wall clock limit is loose and catches an import that waits without
            // computing.
            const double cpuBefore = TestUtil::ProcessCpuMs();
            ImportResult r = Import(path);
            // 9 s of wall clock were seen under the sanitizers at a load of 30.
            EXPECT_LT(TestUtil::ProcessCpuMs() - cpuBefore, 5000.0) << path.toStdString();
            EXPECT_LT(timer.elapsed(), 60000) << path.toStdString();
            for (size_t i = 0; i < r.size(); ++i) {
                GeometryObject& o = r[i];
                for (uint32_t f = 0; f < o.GetFaceCount(); ++f) {
                    const Mivo::Geometry::Face& face = o.GetFaces()[f];
                    ASSERT_LT(std::max({face.a, face.b, face.c}), o.GetVertexCount()) << path.toStdString();
                }
                if (o.GetTextureCoordinateCount() > 0) {
                    ASSERT_EQ(o.GetTextureCoordinateCount(), o.GetFaceCount()) << path.toStdString();
                }
                ++imported;
            }
        }
    }
    // The checks above run only on returned objects, so without this the test would pass if every
    // damaged file were refused.
    EXPECT_GT(imported, 0);
}
