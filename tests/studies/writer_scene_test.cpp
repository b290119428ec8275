/*
 * Checks how scenes and their objects are laid out in a saved file, above all the compressed mesh
 * blob inside each object chunk. Meshes come from MakeGridMesh, ExpectedBlob builds the raw bytes
 * they should yield, and zlib or the walker links those bytes to what was stored. Some tests call
 * StudySceneWriter on an in-memory writer to look at one chunk, others save a whole Study and list
 * the chunks of the file. Many offsets are added up by hand from the field sizes, so a change to
 * the object layout has to be repeated in several tests.
 */
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/scenefilestate.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilewriter.h"
#include "studies/studyscenewriter.h"
#include "utils/compression.h"
#include "utils/parallelparts.h"
#include "writer_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include <zlib.h>

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Studies::SceneFileState;
using Mivo::Studies::Study;
using Mivo::Studies::StudyFileWriter;
using Mivo::Studies::StudySceneWriter;
using namespace WriterTest;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

// A grid of quads: (n + 1)^2 vertices, 2 n^2 triangles.
GeometryObject* MakeGridMesh(Mivo::Geometry::Geometry* scene, int code, int n)
{
    // The object is created with new and returned unreleased; the caller passes it on to a scene
    // or to another object.
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    const uint32_t side = uint32_t(n) + 1;
    EXPECT_TRUE(object->CreateVertices(side * side));
    EXPECT_TRUE(object->CreateFaces(2u * uint32_t(n) * uint32_t(n)));
    // Vertices are stored row by row, so the one at column x of row y has index y * side + x. The
    // sine varies the height, so the coordinates are not just a regular pattern.
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            object->GetVertices()[y * side + x].position =
                Mivo::Math::Point(float(x) * 0.5f, float(y) * 0.25f, std::sin(float(x + y)));
    uint32_t f = 0;
    for (uint32_t y = 0; y < uint32_t(n); ++y)
        for (uint32_t x = 0; x < uint32_t(n); ++x) {
            // The lower corner of the quad, which is split along the diagonal from v + 1 to v +
            // side. With n = 2, side is 3 and the quad at x = 1, y = 1 has v = 4, giving the
            // triangles 4, 5, 7 and 5, 8, 7.
            const uint32_t v = y * side + x;
            Mivo::Geometry::Face* faces = object->GetFaces();
            faces[f].a = v;
            faces[f].b = v + 1;
            faces[f].c = v + side;
            // The running face number goes into both flag bytes, low byte first, so swapped or
            // lost bytes are noticed: face 258 gets 2 and 1.
            faces[f].flags = uint8_t(f & 0xff);
            faces[f].flags2 = uint8_t((f >> 8) & 0xff);
            ++f;
            faces[f].a = v + 1;
            faces[f].b = v + side + 1;
            faces[f].c = v + side;
            faces[f].flags = 1;
            ++f;
        }
    return object;
}

// The blob as the file layout gives it, built here without the writer.
QByteArray ExpectedBlob(const GeometryObject& object)
{
    QByteArray out;
    // All faces come before the first vertex. A face takes 14 bytes, three indices and two flag
    // bytes, and a vertex 12. Writing field by field keeps any padding of the structs out of the
    // result.
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& face = object.GetFaces()[i];
        PutU32(out, face.a);
        PutU32(out, face.b);
        PutU32(out, face.c);
        out.append(char(face.flags));
        out.append(char(face.flags2));
    }
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        PutFloat(out, p.x);
        PutFloat(out, p.y);
        PutFloat(out, p.z);
    }
    return out;
}

// Saves under the given name and returns the file's bytes. A failed save is reported but does not
// stop the caller, which then works on whatever could be read.
QByteArray SaveToBytes(Study& study, const QTemporaryDir& dir, const QString& name)
{
    study.SetSaveFile(dir.filePath(name).toStdWString(), nullptr, false);
    EXPECT_TRUE(study.Save());
    return TestUtil::ReadAll(dir.filePath(name));
}

TEST(WriterSceneTest, TenThousandTriangleMeshInflatesToItsFacesAndVertices)
{
    QTemporaryDir dir;
    Study study(false);
    auto scene = study.CreateGeometry();
    GeometryObject* mesh = MakeGridMesh(scene.get(), 0x100, 71); // 10,082 triangles
    ASSERT_GE(mesh->GetFaceCount(), 10000u);
    scene->AppendGeometryObject(mesh);
    const QString path = dir.filePath(QStringLiteral("mesh.qel"));
    SaveToBytes(study, dir, QStringLiteral("mesh.qel"));

    // Given a folder, the walker also unpacks the mesh blobs into it; mesh_0.bin is the one of the
    // first object.
    const WalkResult walk = Walk(path, dir.path());
    ASSERT_EQ(walk.exitCode, 0) << walk.errors.toStdString();
    const QByteArray blob = TestUtil::ReadAll(dir.filePath(QStringLiteral("mesh_0.bin")));
    const QByteArray expected = ExpectedBlob(*mesh);
    // For 10,082 faces and 72 * 72 = 5,184 vertices this is 141,148 + 62,208 = 203,356 bytes.
    EXPECT_EQ(blob.size(), int(14 * mesh->GetFaceCount() + 12 * mesh->GetVertexCount()));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two blobs of this size.
    EXPECT_TRUE(blob == expected);
}

TEST(WriterSceneTest, MeshBlobIsStoredAsTheZlibStreamOfTheWholeBlob)
{
    // Blobs that reach zlib in several slices (a few thousand records each) are stored as
    // the bytes of compressing the whole blob at once at level 1.
    for (int n : {71, 300}) {
        Study study(false);
        auto scene = study.CreateGeometry();
        GeometryObject* mesh = MakeGridMesh(scene.get(), 0x100, n);
        scene->AppendGeometryObject(mesh);
        StudyFileWriter out;
        out.OpenInMemory();
        StudySceneWriter writer(out, nullptr, false);
        ASSERT_TRUE(writer.WriteGeometryObject(Chunks::GEOMETRYOBJECT, *mesh));
        // The four zero bytes take the place of the file header, because ListChunks expects a
        // whole file and the writer was only asked for one chunk.
        const QByteArray file = QByteArray(4, 0) + QByteArray(reinterpret_cast<const char*>(out.Data().data()),
                                                              int(out.Data().size()));
        const QByteArray p = ListChunks(file).at(0).payload;
        // Adds up to 157: visible flag, type code, colour, name length, matrix, point and group
        // id. Face count, vertex count, raw size and packed size follow at 4-byte steps, and the
        // stream starts at counts + 16. A name would shift all of it by 4 bytes per character.
        const int counts = 1 + 4 + 4 + 4 + 128 + 12 + 4; // up to the face count (no name)
        const QByteArray blob = ExpectedBlob(*mesh);
        EXPECT_EQ(U32At(p, counts + 8), uint32_t(blob.size()));
        // Goes in as the room available and comes back from compress2 as the length really used.
        uLongf size = compressBound(uLong(blob.size()));
        std::vector<Bytef> whole(size);
        ASSERT_EQ(compress2(whole.data(), &size, reinterpret_cast<const Bytef*>(blob.constData()), uLong(blob.size()), 1),
                  Z_OK);
        const uint32_t packed = U32At(p, counts + 12);
        EXPECT_EQ(packed, uint32_t(size)) << n;
        // Equal bytes, not just equal content after unpacking, are required, so the slicing must
        // leave no trace in the stream, such as an extra flush.
        EXPECT_TRUE(p.mid(counts + 16, int(packed)) == QByteArray(reinterpret_cast<const char*>(whole.data()), int(size)))
            << n;
    }
}

TEST(WriterSceneTest, MeshBlobsOfAManyMeshSceneAreEachTheirOwnStreamWhateverTheThreads)
{
    // Several megabytes of meshes are compressed side by side while the file is written;
    // each chunk still holds the zlib stream of its own whole blob, in the scene's order
    // (a replacement in its object's place, the auxiliary objects after the scene's
    // records), with one thread or many.
    Study study(false);
    auto scene = study.CreateGeometry();
    std::vector<const GeometryObject*> stored;
    // Large meshes alternate with a tiny and an empty one, so a small blob can be ready before a
    // large one that precedes it in the file. The order in the file must not follow the order of
    // completion.
    const int sides[] = {240, 3, 180, 0, 200};
    for (int i = 0; i < 5; ++i) {
        GeometryObject* mesh = sides[i] > 0 ? MakeGridMesh(scene.get(), 0x100 + i, sides[i])
                                            : new GeometryObject(scene.get(), false);
        // Only the empty object needs this, since MakeGridMesh has already set the same code on
        // the others.
        mesh->SetTypeCode(0x100 + i);
        scene->AppendGeometryObject(mesh);
        stored.push_back(mesh);
    }
    auto* replacement = MakeGridMesh(scene.get(), 0x300, 150);
    // The second object stays in the scene, but its replacement is what gets written, so the
    // expected list is changed at the same position.
    scene->GetGeometryObjects()[1]->SetAlternativeObject(replacement, nullptr);
    stored[1] = replacement;
    for (int i = 0; i < 2; ++i) {
        GeometryObject* extra = MakeGridMesh(scene.get(), 0x400 + i, i == 0 ? 160 : 2);
        scene->AppendExtraObject(extra);
        extra->Release(); // the scene's list holds the only reference
        stored.push_back(extra);
    }

    // The expected streams are made one after the other with plain zlib, independent of the
    // writer's helpers.
    std::vector<QByteArray> expected;
    for (const GeometryObject* object : stored) {
        const QByteArray blob = ExpectedBlob(*object);
        uLongf size = compressBound(uLong(blob.size()));
        std::vector<Bytef> whole(size);
        EXPECT_EQ(compress2(whole.data(), &size, reinterpret_cast<const Bytef*>(blob.constData()),
                            uLong(blob.size()), 1),
                  Z_OK);
        expected.emplace_back(reinterpret_cast<const char*>(whole.data()), int(size));
    }

    QTemporaryDir dir;
    int64_t fileSize = 0;
    for (size_t threads : {size_t(1), size_t(0)}) { // 0: as many as the machine has
        // The limit holds for one pass of the loop and ends with its scope, so the later saves are
        // not bound by it.
        const Mivo::Utils::ScopedPartsLimit limit(threads);
        const QByteArray file = SaveToBytes(study, dir, QStringLiteral("many.qel"));
        fileSize = file.size();
        bool ok = false;
        std::vector<QByteArray> packed;
        for (const Chunk& chunk : ListChunks(file, &ok)) {
            // Scene objects and auxiliary objects share one payload layout, so the same offsets
            // serve both. None of these objects has a name, which the fixed offset relies on.
            if (chunk.id != Chunks::GEOMETRYOBJECT && chunk.id != Chunks::AUX_GEOMETRYOBJECT)
                continue;
            const int counts = 1 + 4 + 4 + 4 + 128 + 12 + 4; // up to the face count (no name)
            const uint32_t size = U32At(chunk.payload, counts + 12);
            packed.push_back(chunk.payload.mid(counts + 16, int(size)));
        }
        ASSERT_TRUE(ok) << threads;
        // Stops here on a wrong number of streams, because the loop below indexes both lists
        // together.
        ASSERT_EQ(packed.size(), expected.size()) << threads;
        for (size_t i = 0; i < packed.size(); ++i)
            EXPECT_TRUE(packed[i] == expected[i]) << "threads " << threads << " object " << i;
    }

    // A disc that fills up while the helpers still compress: the save fails, waits for
    // them and leaves no temporary file; the next save succeeds.
    const QString target = dir.filePath(QStringLiteral("many.qel"));
    // Makes sure that half the file size is more than 500 bytes, so the second limit lies beyond
    // the first.
    ASSERT_GT(fileSize, 1000);
    // 300 bytes run out near the start of the file, half the size in the middle of the mesh data.
    for (int64_t limit : {int64_t(300), fileSize / 2}) {
        study.SetModified();
        StudyFileWriter::SetWriteLimitForTesting(limit);
        EXPECT_FALSE(study.Save()) << limit;
        // Lifted before the next check and the final save, which would otherwise fail as well.
        StudyFileWriter::SetWriteLimitForTesting(-1);
        EXPECT_FALSE(QFile::exists(target + QStringLiteral(".save"))) << limit;
    }
    // Succeeds on the same study, so the failed attempts left no state behind that blocks a new
    // one.
    EXPECT_TRUE(study.Save());
}

TEST(WriterSceneTest, ObjectChunkFieldsAndFaceFlagBytes)
{
    Study study(false);
    auto scene = study.CreateGeometry();
    auto* object = new GeometryObject(scene.get(), false);
    object->SetTypeCode(0x1234);
    object->GetParameters().name = L"Zahn";
    object->GetParameters().groupId = 7;
    object->GetParameters().centerPoints[0] = Mivo::Math::Point(1.0f, 2.0f, 3.0f);
    object->GetParameters().color = Mivo::Geometry::ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(object->CreateVertices(3));
    ASSERT_TRUE(object->CreateFaces(1));
    // Starts from a default face, so index a and the remaining fields have known values before
    // single ones are set.
    object->GetFaces()[0] = Mivo::Geometry::Face();
    object->GetFaces()[0].b = 1;
    object->GetFaces()[0].c = 2;
    object->GetFaces()[0].flags = 0x04;
    object->GetFaces()[0].flags2 = 0x01; // face flags 0x0104
    scene->AppendGeometryObject(object);

    StudyFileWriter out;
    out.OpenInMemory();
    StudySceneWriter writer(out, nullptr, false);
    ASSERT_TRUE(writer.WriteGeometryObject(Chunks::GEOMETRYOBJECT, *object));
    const QByteArray file = QByteArray(4, 0) + QByteArray(reinterpret_cast<const char*>(out.Data().data()),
                                                          int(out.Data().size()));
    const std::vector<Chunk> chunks = ListChunks(file);
    ASSERT_EQ(chunks.size(), 1u);
    const QByteArray& p = chunks[0].payload;
    EXPECT_EQ(uint8_t(p[0]), 1);         // visible
    EXPECT_EQ(U32At(p, 1), 0x1234u);     // type code
    // Red is stored first and is the lowest byte when read as a little-endian number: the bytes ff
    // 00 00 ff read back as 0xff0000ff.
    EXPECT_EQ(U32At(p, 5), 0xff0000ffu); // colour R, G, B, A
    EXPECT_EQ(U32At(p, 9), 4u);          // name length
    // The name starts after its length field and takes 4 characters of 4 bytes, which gives 29,
    // and the matrix then ends at 157.
    const int afterName = 9 + 4 + 16;
    const int afterMatrix = afterName + 128;
    EXPECT_EQ(U32At(p, afterMatrix + 12), 7u);  // group id after the point
    EXPECT_EQ(U32At(p, afterMatrix + 16), 1u);  // faces
    EXPECT_EQ(U32At(p, afterMatrix + 20), 3u);  // vertices
    // The raw size of one face and three vertices, 14 + 3 * 12.
    EXPECT_EQ(U32At(p, afterMatrix + 24), 50u); // 14 + 36
    const uint32_t packed = U32At(p, afterMatrix + 28);
    // The stream starts at afterMatrix + 32 = 189 and the payload is packed + 190 bytes long, so
    // exactly one byte follows the stream.
    EXPECT_EQ(uint32_t(p.size()), 4 + 16 + packed + 170);
    std::vector<uint8_t> raw(50);
    uint32_t rawSize = 50;
    ASSERT_TRUE(Mivo::Utils::Uncompress(
        raw.data(), rawSize, reinterpret_cast<const uint8_t*>(p.constData()) + afterMatrix + 32, packed));
    // The three indices fill bytes 0 to 11 of the first face record, so its flag bytes are 12 and
    // 13, with the low one first.
    EXPECT_EQ(raw[12], 0x04);
    EXPECT_EQ(raw[13], 0x01);
}

TEST(WriterSceneTest, EmptyObjectStoresZeroCountsAndZlibsEmptyStream)
{
    Study study(false);
    auto scene = study.CreateGeometry();
    auto* object = new GeometryObject(scene.get(), false);
    scene->AppendGeometryObject(object);
    StudyFileWriter out;
    out.OpenInMemory();
    StudySceneWriter writer(out, nullptr, false);
    ASSERT_TRUE(writer.WriteGeometryObject(Chunks::GEOMETRYOBJECT, *object));
    const QByteArray file = QByteArray(4, 0) + QByteArray(reinterpret_cast<const char*>(out.Data().data()),
                                                          int(out.Data().size()));
    const QByteArray p = ListChunks(file).at(0).payload;
    // The same sum of 157 as for the other objects without a name.
    const int counts = 1 + 4 + 4 + 4 + 128 + 12 + 4;
    EXPECT_EQ(U32At(p, counts), 0u);
    EXPECT_EQ(U32At(p, counts + 4), 0u);
    EXPECT_EQ(U32At(p, counts + 8), 0u);
    const uint32_t packed = U32At(p, counts + 12);
    // Without input zlib still produces a stream of 8 bytes, so the raw size is 0 while the packed
    // size is not. A reader has to skip these bytes. The blank in the literal is removed before
    // comparing.
    EXPECT_EQ(p.mid(counts + 16, int(packed)).toHex(), QByteArray("78010300000000 01").replace(' ', ""));
}

TEST(WriterSceneTest, SceneBlockOrderSideChunksReplacementAndTheWalker)
{
    QTemporaryDir dir;
    Study study(false);
    auto scene = study.CreateGeometry();
    scene->GetParameters().name = L"Oberkiefer \U0001F600";
    // Read back below as the last value of the scene's FC_NEXTGEOMETRY chunk.
    scene->setupScene = 1;

    // The objects are chosen so that each brings a different side chunk or list entry: a
    // replacement, an attachment that is also a phantom, a curve and a textured mesh.
    GeometryObject* first = MakeGridMesh(scene.get(), 0x100, 2);
    auto* replacement = MakeGridMesh(scene.get(), 0x555, 1);
    replacement->GetParameters().name = L"Ersatz \U0001F600";
    first->SetAlternativeObject(replacement, nullptr);
    scene->AppendGeometryObject(first);

    auto* attachment = MakeGridMesh(scene.get(), -110, 1);
    // The attachment flag leads to the attachment vectors chunk and an entry in ATTACHMENT_TYPES,
    // the phantom flag to the entry in GEOMETRYOBJECT_PHANTOMS.
    attachment->GetParameters().attachment = true;
    attachment->GetParameters().phantom = true;
    scene->AppendGeometryObject(attachment);

    auto* curve = new GeometryObject(scene.get(), true);
    curve->SetTypeCode(0x900);
    // These two points are what the special point chunk of this object must hold.
    curve->GetParameters().curvePoints = {Mivo::Math::Point(1, 2, 3), Mivo::Math::Point(4, 5, 6)};
    scene->AppendGeometryObject(curve);

    auto* textured = MakeGridMesh(scene.get(), 0x901, 1);
    // One record for each face, created before the picture is set; the grid with n = 1 has two
    // faces.
    ASSERT_TRUE(textured->CreateTextureCooridnates(textured->GetFaceCount()));
    QImage texture(4, 4, QImage::Format_RGB32);
    texture.fill(Qt::red);
    textured->SetTextureImage(texture);
    scene->AppendGeometryObject(textured);

    auto* group = new GeometryGroup(scene.get());
    group->SetName(L"Gruppe");
    scene->groups.push_back(group);

    const QString path = dir.filePath(QStringLiteral("scene.qel"));
    const QByteArray file = SaveToBytes(study, dir, QStringLiteral("scene.qel"));
    const WalkResult walk = Walk(path);
    ASSERT_EQ(walk.exitCode, 0) << walk.errors.toStdString();

    bool ok = false;
    const std::vector<Chunk> all = ListChunks(file, &ok);
    ASSERT_TRUE(ok);
    // The eight chunks of the (empty) volume come first; the scene block follows them.
    ASSERT_GT(all.size(), 8u);
    EXPECT_EQ(all[0].id, Chunks::VOXELSIZE);
    EXPECT_EQ(all[7].id, Chunks::LAYER_CONTAINER_FILES);
    // Drops the volume chunks, so the indices used below count from the start of the scene block.
    const std::vector<Chunk> chunks(all.begin() + 8, all.end());
    // The full order of ids is fixed here. Each object is followed at once by its own side chunks,
    // then come the group, the data of the scene and finally the chunks of the study. The fixed
    // indices 1, 2, 3, 13 and 20 used below rely on this list, so a chunk added before them shifts
    // them.
    const std::vector<uint32_t> expected = {
        Chunks::COMPARISON, Chunks::FC_NEXTGEOMETRY,
        // replacement in the first object's place
        Chunks::GEOMETRYOBJECT, Chunks::GEOMETRYOBJECT_SURGERY_SCALE, Chunks::GEOMETRYOBJECT_BEFORETREATMENT,
        Chunks::GEOMETRYOBJECT_NAMEDMATRICES,
        // the attachment
        Chunks::GEOMETRYOBJECT, Chunks::GEOMETRYOBJECT_SURGERY_SCALE,
        Chunks::GEOMETRYOBJECT_ATTACHMENTVECTORS, Chunks::GEOMETRYOBJECT_BEFORETREATMENT,
        Chunks::GEOMETRYOBJECT_NAMEDMATRICES,
        // the curve with its points
        Chunks::GEOMETRYOBJECT, Chunks::GEOMETRYOBJECT_SURGERY_SCALE, Chunks::GEOMETRYOBJECT_SPECIALPOINT,
        Chunks::GEOMETRYOBJECT_BEFORETREATMENT, Chunks::GEOMETRYOBJECT_NAMEDMATRICES,
        // the textured mesh
        Chunks::GEOMETRYOBJECT, Chunks::GEOMETRYOBJECT_SURGERY_SCALE, Chunks::GEOMETRYOBJECT_BEFORETREATMENT,
        Chunks::GEOMETRYOBJECT_NAMEDMATRICES, Chunks::GEOMETRYOBJECT_TEXTURES, Chunks::GEOMETRYGROUP,
        Chunks::GEOMETRY, Chunks::GEOMETRY_PICTURES, Chunks::GEOMETRY_INSERT_PARAMETERS, Chunks::STUDY_LOCKS,
        Chunks::GEOMETRY_NAMEDMATRICES, Chunks::SYMETRY_AXIS_POINTS, Chunks::SYMETRY_UPPERJAW_POINTS,
        Chunks::SYMETRY_LOWERJAW_POINTS, Chunks::PARINDEX, Chunks::MODEL_STATE, Chunks::MAXILLAARCH,
        Chunks::MANDIBLEARCH,
        Chunks::FIORELLIARCH_UPPER, Chunks::FIORELLIARCH_LOWER, Chunks::FIORELLIARCH_POINTS,
        Chunks::FIORELLIARCH_TOOTH_PARAMETERS, Chunks::GRID, Chunks::NOTES_TEXT, Chunks::CHECKSUM,
        Chunks::LAB_MODEL_NAME, Chunks::IPA, Chunks::CUSTOM_VIEW_LAYOUT, Chunks::SEGMENTATION_STEP, Chunks::CONESIZE, Chunks::BRACKETSONWIRE, Chunks::FC_PIVOTPOINTS,
        Chunks::BEFORE_SETUP_LENGTHS, Chunks::ARCH_CURVE_B, Chunks::ARCH_CURVE_A,
        Chunks::GEOMETRYOBJECT_ALIGNERSMATRICES, Chunks::GEOMETRYOBJECT_PHANTOMS,
        Chunks::GEOMETRYOBJECT_ALIGNERS_DISTANCES, Chunks::GEOMETRYOBJECT_SETUP_DISTANCES, Chunks::ATTACHMENT_TYPES,
        Chunks::ATTACHMENT_BRACKETS, Chunks::DSD_ADDITIONAL_ATTACHMENTS, Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD, Chunks::ALIGNERS_PARAMETERS,
        Chunks::SAVE_HISTORY, Chunks::PERSONAL_INFORMATION,
        Chunks::FC_ZEROMODEL};
    EXPECT_EQ(Ids(chunks), expected);

    // FC_NEXTGEOMETRY: the emoji is one code point and the set-up flag is stored.
    const QByteArray& header = chunks[1].payload;
    EXPECT_EQ(U32At(header, 0), 12u);
    // The text starts after its 4-byte count, and the emoji follows the 11 characters of
    // "Oberkiefer " including the blank, so it lies at byte 48.
    EXPECT_EQ(U32At(header, 4 + 11 * 4), 0x1F600u);
    EXPECT_EQ(U32At(header, header.size() - 4), 1u);
    // The replacement's type code and name stand in the first object's place.
    const QByteArray& stored = chunks[2].payload;
    EXPECT_EQ(U32At(stored, 1), 0x555u);
    // Seven characters of "Ersatz " with its blank, plus the emoji as one.
    EXPECT_EQ(U32At(stored, 9), 8u);
    // The side chunk repeats the type code of the replacement, not that of the object it stands
    // for.
    EXPECT_EQ(U32At(chunks[3].payload, 0), 0x555u);
    // Finds the first chunk with the id, which is enough for chunks that occur once; a missing one
    // gives an empty array.
    const auto payloadOf = [&chunks](uint32_t id) {
        for (const Chunk& c : chunks)
            if (c.id == id)
                return c.payload;
        return QByteArray();
    };
    // Pivots for all four objects, one phantom.
    EXPECT_EQ(payloadOf(Chunks::FC_PIVOTPOINTS).size(), 4 * 25);
    EXPECT_EQ(U32At(payloadOf(Chunks::GEOMETRYOBJECT_PHANTOMS), 0), 1u);
    // Type codes can be negative, so the unsigned value is cast back before comparing.
    EXPECT_EQ(int32_t(U32At(payloadOf(Chunks::GEOMETRYOBJECT_PHANTOMS), 4)), -110);
    // The attachment is listed with its kind; kind 0 carries no appliance record.
    EXPECT_EQ(U32At(payloadOf(Chunks::ATTACHMENT_TYPES), 0), 1u);
    EXPECT_EQ(int32_t(U32At(payloadOf(Chunks::ATTACHMENT_TYPES), 4)), -110);
    EXPECT_EQ(U32At(payloadOf(Chunks::ATTACHMENT_BRACKETS), 0), 0u);
    // The special points of the curve.
    EXPECT_EQ(U32At(chunks[13].payload, 9), 2u);
    // 13 bytes lead up to and include the count, then each of the two points takes 12.
    EXPECT_EQ(chunks[13].payload.size(), 13 + 24);
    // Texture coordinates: 24 bytes per record, then a JPEG picture.
    const QByteArray& textures = chunks[20].payload;
    EXPECT_EQ(U32At(textures, 4), textured->GetFaceCount());
    // The size of the coordinates before compression: 2 records give 48 bytes.
    EXPECT_EQ(U32At(textures, 8), 24 * textured->GetFaceCount());
    const uint32_t packed = U32At(textures, 12);
    // The picture's length stands right after the packed coordinates, so its position depends on
    // the packed size just read.
    const uint32_t pictureSize = U32At(textures, 16 + int(packed));
    // A JPEG picture starts with the marker ffd8.
    EXPECT_EQ(textures.mid(20 + int(packed), 2).toHex(), QByteArray("ffd8"));
    // Nothing may follow the picture: 16 bytes of leading fields, the packed coordinates, the
    // 4-byte picture length and the picture make up the whole payload.
    EXPECT_EQ(uint32_t(textures.size()), 20 + packed + pictureSize);
}

TEST(WriterSceneTest, EmptySceneWritesItsGridAndNoSpecialPoints)
{
    QTemporaryDir dir;
    Study study(false);
    study.CreateGeometry();
    const std::vector<uint32_t> ids = Ids(ListChunks(SaveToBytes(study, dir, QStringLiteral("nogrid.qel"))));
    // Every scene owns its grid, so every scene writes one GRID chunk.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Chunks::GRID), 1);
    // Special points are written with a curve object, so a scene without objects has no such
    // chunk.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Chunks::GEOMETRYOBJECT_SPECIALPOINT), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), Chunks::FC_NEXTGEOMETRY), 1);
}

} // namespace
