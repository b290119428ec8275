// The mesh arrays of an object chunk are made record by record from the inflated block:
// every field comes from the file or has its default, and a face that names a missing
// vertex fails the load without leaving a half-made object in the scene.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "studies/study.h"
#include "utils/log.h"

namespace {

// Writes the lowest byte first whatever the byte order of the machine, so 0x311 becomes 11 03 00
// 00 in hexadecimal.
void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The bits are copied rather than converted, so a loaded value can be compared for exact equality
// with the one written.
void PutF32(std::string& out, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

// One object chunk (frame included) of the given faces (14-byte records) and vertices.
std::string ObjectChunk(const std::vector<uint32_t>& corners, const std::vector<uint8_t>& flags,
                        const std::vector<float>& positions, uint32_t typeCode = 0)
{
    // The counts come from the array lengths: two flags per face and three floats per vertex, so 6
    // flags mean 3 faces. The corners must hold three entries per face, which is not checked here.
    const uint32_t faces = uint32_t(flags.size() / 2), vertices = uint32_t(positions.size() / 3);
    // Before compression the block holds all the faces and then all the vertices. A face takes 3 *
    // 4 + 2 = 14 bytes, a vertex 12.
    std::string block;
    for (uint32_t f = 0; f < faces; ++f) {
        for (int k = 0; k < 3; ++k)
            PutU32(block, corners[f * 3 + k]);
        block.push_back(char(flags[f * 2]));
        block.push_back(char(flags[f * 2 + 1]));
    }
    for (float p : positions)
        PutF32(block, p);
    // compressBound gives the largest size the result can have. compress2 then replaces it with
    // the real length, and the string is cut to that, so no padding gets into the chunk.
    uLongf size = compressBound(uLong(block.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(block.data()),
              uLong(block.size()), 1);
    packed.resize(size);

    std::string p;
    p.push_back(1);
    PutU32(p, typeCode); // 0: upper jaw
    PutU32(p, 0xFFFFFFFF);
    // The name is stored as its number of characters followed by four bytes for each of them.
    PutU32(p, 3);
    for (char32_t c : std::u32string(U"jaw"))
        PutU32(p, uint32_t(c));
    // Indices 0, 5, 10 and 15 are the diagonal, so this is an identity matrix of 16 doubles. Each
    // double goes out as two 32-bit halves, the low half first.
    for (int i = 0; i < 16; ++i) {
        const double d = (i % 5 == 0) ? 1.0 : 0.0;
        uint64_t v;
        std::memcpy(&v, &d, 8);
        PutU32(p, uint32_t(v));
        PutU32(p, uint32_t(v >> 32));
    }
    for (int i = 0; i < 3; ++i)
        PutF32(p, 0.0f);
    PutU32(p, 0xFFFFFFFF);
    PutU32(p, faces);
    PutU32(p, vertices);
    // The inflated size comes first, then the packed one, and both stand ahead of the packed
    // bytes.
    PutU32(p, uint32_t(block.size()));
    PutU32(p, uint32_t(packed.size()));
    p += packed;
    p.push_back(1);
    std::string chunk;
    // The frame holds the chunk's number and the payload length, so it can be written only once
    // the payload is complete. The length does not count these 8 bytes.
    PutU32(chunk, 0x311);
    PutU32(chunk, uint32_t(p.size()));
    return chunk + p;
}

const std::string kFileTag("\x51\x65\x60\x06", 4);

// A model file with one object chunk.
std::string ModelFile(const std::vector<uint32_t>& corners, const std::vector<uint8_t>& flags,
                      const std::vector<float>& positions)
{
    return kFileTag + ObjectChunk(corners, flags, positions);
}

// Writes the bytes to disk and loads them into a new scene of the study. The result is false for a
// file that could not be written as well as for a failed load. The caller keeps the study, so it
// can look at what a failed load left in the scene.
bool LoadModel(Mivo::Studies::Study& study, const QString& path, const std::string& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    // The file must be closed before loading, so that buffered bytes are on disk when the study
    // reads it.
    out.close();
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    return study.LoadStudyFile(false);
}

TEST(StudyMeshArrays, EveryRecordComesFromTheBlockOrItsDefault)
{
    QTemporaryDir dir;
    // Five vertices; the last one has a negative, a very small and a very large coordinate, which
    // must come back exactly.
    const std::vector<float> positions = {0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0, 10, -2.5f, 1e-30f, 3e7f};
    const std::vector<uint32_t> corners = {0, 1, 2, 0, 3, 1, 4, 2, 3};
    // Two flags per face. The 255 shows that the second flag is read as a full unsigned byte.
    const std::vector<uint8_t> flags = {1, 0, 5, 2, 0, 255};
    Mivo::Studies::Study study(false);
    ASSERT_TRUE(LoadModel(study, dir.filePath("model.qel"), ModelFile(corners, flags, positions)));
    ASSERT_EQ(study.currentGeometry->objects.size(), 1u);
    const Mivo::Geometry::GeometryObject* object = study.currentGeometry->objects.front();
    ASSERT_EQ(object->GetVertexCount(), 5u);
    ASSERT_EQ(object->GetFaceCount(), 3u);
    // A default-constructed vertex supplies the expected values of the fields the file does not
    // hold, so the test follows any change of those defaults.
    const Mivo::Geometry::Vertex fresh;
    for (uint32_t i = 0; i < 5; ++i) {
        const Mivo::Geometry::Vertex& v = object->GetVertices()[i];
        EXPECT_EQ(v.position.x, positions[i * 3]);
        EXPECT_EQ(v.position.y, positions[i * 3 + 1]);
        EXPECT_EQ(v.position.z, positions[i * 3 + 2]);
        EXPECT_EQ(v.offset.x, fresh.offset.x);
        EXPECT_EQ(v.offset.z, fresh.offset.z);
        EXPECT_EQ(v.color.red, fresh.color.red);
        EXPECT_EQ(v.color.alpha, fresh.color.alpha);
    }
    for (uint32_t f = 0; f < 3; ++f) {
        const Mivo::Geometry::Face& face = object->GetFaces()[f];
        EXPECT_EQ(face.a, corners[f * 3]);
        EXPECT_EQ(face.b, corners[f * 3 + 1]);
        EXPECT_EQ(face.c, corners[f * 3 + 2]);
        EXPECT_EQ(face.flags, flags[f * 2]);
        EXPECT_EQ(face.flags2, flags[f * 2 + 1]);
    }
}

TEST(StudyMeshArrays, AFaceNamingAMissingVertexFailsTheLoad)
{
    QTemporaryDir dir;
    const std::vector<float> positions = {0, 0, 0, 10, 0, 0, 0, 10, 0};
    struct Case
    {
        const char* what;
        std::vector<uint32_t> corners;
    };
    // With three vertices the valid corners are 0 to 2. The first case uses 3, just past the end,
    // and the second the largest 32-bit value, which would turn into -1 in a signed comparison.
    const Case cases[] = {{"first face", {0, 1, 3, 0, 1, 2}}, {"last face", {0, 1, 2, 2, 1, 0xFFFFFFFF}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        // The handler refers to the local log, so the previous one has to be put back before the
        // log goes out of scope. The check in between is an EXPECT because a failing ASSERT would
        // return without restoring it.
        const auto previous =
            Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
        Mivo::Studies::Study study(false);
        EXPECT_FALSE(
            LoadModel(study, dir.filePath("bad.qel"), ModelFile(c.corners, {1, 0, 1, 0}, positions)));
        Mivo::Utils::SetLogHandler(previous);
        EXPECT_TRUE(study.currentGeometry->objects.empty());
        bool reported = false;
        for (const std::string& line : log)
            reported = reported || line.find("face index error") != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

// A mesh large enough to be made on several threads: every record still comes from its
// place in the block, and a bad corner anywhere fails the whole load.
TEST(StudyMeshArrays, ALargeMeshIsMadeWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const uint32_t vertexCount = 70000, faceCount = 100000;
    // A fixed seed gives the same mesh on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<float> positions(size_t(vertexCount) * 3);
    for (float& p : positions)
        p = std::uniform_real_distribution<float>(-40.0f, 40.0f)(random);
    std::vector<uint32_t> corners(size_t(faceCount) * 3);
    // The remainder keeps each corner below vertexCount, so this mesh is valid until a corner is
    // changed on purpose further down.
    for (uint32_t& c : corners)
        c = random() % vertexCount;
    std::vector<uint8_t> flags(size_t(faceCount) * 2);
    for (uint8_t& f : flags)
        f = uint8_t(random());
    {
        Mivo::Studies::Study study(false);
        ASSERT_TRUE(LoadModel(study, dir.filePath("large.qel"), ModelFile(corners, flags, positions)));
        ASSERT_EQ(study.currentGeometry->objects.size(), 1u);
        const Mivo::Geometry::GeometryObject* object = study.currentGeometry->objects.front();
        ASSERT_EQ(object->GetVertexCount(), vertexCount);
        ASSERT_EQ(object->GetFaceCount(), faceCount);
        // Mismatches are counted and checked once, so a broken load gives one failure instead of
        // one for each of 170000 records.
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < vertexCount; ++i) {
            const Mivo::Math::Point& p = object->GetVertices()[i].position;
            // Compares the 12 bytes of x, y and z directly, so even a difference in the last bit
            // counts.
            wrong += std::memcmp(&p, &positions[size_t(i) * 3], 12) != 0 ? 1 : 0;
        }
        for (uint32_t f = 0; f < faceCount; ++f) {
            const Mivo::Geometry::Face& face = object->GetFaces()[f];
            wrong += face.a != corners[f * 3] || face.b != corners[f * 3 + 1] ||
                             face.c != corners[f * 3 + 2] || face.flags != flags[f * 2] ||
                             face.flags2 != flags[f * 2 + 1]
                         ? 1
                         : 0;
        }
        EXPECT_EQ(wrong, 0u);
    }
    // Of the 300000 corners, entry 150000 is the first corner of face 50000, in the middle of the
    // mesh, and entry 299999 is the last corner of the last face. Both get the value 70000, the
    // first index without a vertex.
    for (const size_t at : {size_t(faceCount) * 3 / 2, size_t(faceCount) * 3 - 1}) {
        SCOPED_TRACE(at);
        std::vector<uint32_t> bad = corners;
        bad[at] = vertexCount;
        Mivo::Studies::Study study(false);
        EXPECT_FALSE(LoadModel(study, dir.filePath("bad.qel"), ModelFile(bad, flags, positions)));
        EXPECT_TRUE(study.currentGeometry->objects.empty());
    }
}

// The flags chunk that may follow an object while its mesh is still being made.
std::string BeforeTreatmentChunk(uint32_t typeCode, bool before, bool after)
{
    std::string chunk;
    PutU32(chunk, 0xe31);
    // The payload is 6 bytes: four for the type code and one for each of the two flags. The type
    // code names the object they belong to.
    PutU32(chunk, 6);
    PutU32(chunk, typeCode);
    chunk.push_back(before ? 1 : 0);
    chunk.push_back(after ? 1 : 0);
    return chunk;
}

// Laid out as ObjectChunk takes it: three floats per vertex, and three corners and two flags per
// face.
struct RandomMesh
{
    std::vector<float> positions;
    std::vector<uint32_t> corners;
    std::vector<uint8_t> flags;
};

// The same seed and sizes give the same mesh. vertexCount must not be 0, because the corners are
// taken as a remainder by it.
RandomMesh MakeRandomMesh(uint32_t vertexCount, uint32_t faceCount, unsigned seed)
{
    RandomMesh mesh;
    std::mt19937 random(seed);
    mesh.positions.resize(size_t(vertexCount) * 3);
    for (float& p : mesh.positions)
        p = std::uniform_real_distribution<float>(-40.0f, 40.0f)(random);
    mesh.corners.resize(size_t(faceCount) * 3);
    for (uint32_t& c : mesh.corners)
        c = random() % vertexCount;
    mesh.flags.resize(size_t(faceCount) * 2);
    // Even entries are a face's first flag and stay within 0 to 2; odd entries are the second flag
    // and may be any byte.
    for (size_t i = 0; i < mesh.flags.size(); ++i)
        mesh.flags[i] = i % 2 == 0 ? uint8_t(random() % 3) : uint8_t(random());
    return mesh;
}

// The two jaws of a model file are large enough to be made side by side while the reader
// goes on: each ends exactly as made alone (records, normals, box), in file order, with the
// parameters of the chunks that followed it; a bad second jaw fails the load and leaves.
TEST(StudyMeshArrays, TwoLargeJawsAreMadeSideBySide)
{
    QTemporaryDir dir;
    // The jaws differ in seed and in size, so records that end up in the wrong object cannot go
    // unnoticed.
    const RandomMesh upper = MakeRandomMesh(40000, 75000, 3), lower = MakeRandomMesh(38000, 72000, 4);
    const std::string file = kFileTag + ObjectChunk(upper.corners, upper.flags, upper.positions, 0) +
                             BeforeTreatmentChunk(0, true, false) +
                             ObjectChunk(lower.corners, lower.flags, lower.positions, 0x10000) +
                             BeforeTreatmentChunk(0x10000, false, true);
    Mivo::Studies::Study study(false);
    ASSERT_TRUE(LoadModel(study, dir.filePath("jaws.qel"), file));
    ASSERT_EQ(study.currentGeometry->objects.size(), 2u);
    const RandomMesh* meshes[2] = {&upper, &lower};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Mivo::Geometry::GeometryObject* object = study.currentGeometry->objects[size_t(k)];
        const RandomMesh& mesh = *meshes[k];
        EXPECT_EQ(object->GetType(), k == 0 ? 0 : 0x10000);
        // The two flag chunks carry opposite values, so flags applied to the wrong jaw, or to
        // both, fail here.
        EXPECT_EQ(object->GetParameters().beforeTreatment, k == 0);
        EXPECT_EQ(object->GetParameters().afterTreatment, k == 1);
        if (k == 1) {
            EXPECT_TRUE(object->GetParameters().followsBaseMatrix);
        }
        ASSERT_EQ(object->GetVertexCount(), uint32_t(mesh.positions.size() / 3));
        ASSERT_EQ(object->GetFaceCount(), uint32_t(mesh.corners.size() / 3));
        // The same mesh made on this thread, for its normals and box.
        Mivo::Geometry::GeometryObject alone(nullptr, false);
        ASSERT_TRUE(alone.CreateVertices(object->GetVertexCount()));
        ASSERT_TRUE(alone.CreateFaces(object->GetFaceCount()));
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            alone.GetVertices()[i].position =
                Mivo::Math::Point(mesh.positions[size_t(i) * 3], mesh.positions[size_t(i) * 3 + 1],
                                  mesh.positions[size_t(i) * 3 + 2]);
            // The loaded object is checked against the input arrays, not against the second
            // object, which is filled from the same arrays only to work out normals and box.
            wrong += std::memcmp(&object->GetVertices()[i].position, &mesh.positions[size_t(i) * 3], 12) != 0;
        }
        for (uint32_t f = 0; f < object->GetFaceCount(); ++f) {
            Mivo::Geometry::Face& face = alone.GetFaces()[f];
            face.a = mesh.corners[size_t(f) * 3];
            face.b = mesh.corners[size_t(f) * 3 + 1];
            face.c = mesh.corners[size_t(f) * 3 + 2];
            face.flags = mesh.flags[size_t(f) * 2];
            face.flags2 = mesh.flags[size_t(f) * 2 + 1];
            const Mivo::Geometry::Face& loaded = object->GetFaces()[f];
            wrong += loaded.a != face.a || loaded.b != face.b || loaded.c != face.c ||
                     loaded.flags != face.flags || loaded.flags2 != face.flags2;
        }
        // Normals and box depend on the positions and corners, so they are calculated only after
        // both loops have filled them in. The comparison below is by bytes, with no tolerance for
        // a different order of summation.
        alone.CalculateNormals();
        alone.UpdateBoundBox();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            wrong += std::memcmp(&object->GetVertices()[i].normal, &alone.GetVertices()[i].normal, 12) != 0;
        for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
            wrong += std::memcmp(&object->GetFaces()[f].normal, &alone.GetFaces()[f].normal, 12) != 0;
        EXPECT_EQ(wrong, 0u);
        const Mivo::Math::BoundBox box = object->GetBoundBox(), expected = alone.GetBoundBox();
        EXPECT_EQ(std::memcmp(&box.min, &expected.min, 12), 0);
        EXPECT_EQ(std::memcmp(&box.max, &expected.max, 12), 0);
    }

    std::vector<uint32_t> bad = lower.corners;
    // Entry 108000 is the first corner of face 36000. The value 38000 is just past the lower jaw's
    // vertices but would be valid among the upper jaw's 40000, so the check has to use the count
    // of the object itself.
    bad[bad.size() / 2] = 38000;
    const std::string badFile = kFileTag + ObjectChunk(upper.corners, upper.flags, upper.positions, 0) +
                                BeforeTreatmentChunk(0, true, false) +
                                ObjectChunk(bad, lower.flags, lower.positions, 0x10000);
    Mivo::Studies::Study failed(false);
    EXPECT_FALSE(LoadModel(failed, dir.filePath("bad.qel"), badFile));
    // The upper jaw, which comes first in the file, stays in the scene with all its faces although
    // the load as a whole fails; only the bad jaw is absent.
    ASSERT_EQ(failed.currentGeometry->objects.size(), 1u);
    EXPECT_EQ(failed.currentGeometry->objects.front()->GetType(), 0);
    EXPECT_EQ(failed.currentGeometry->objects.front()->GetFaceCount(), 75000u);
}

} // namespace
