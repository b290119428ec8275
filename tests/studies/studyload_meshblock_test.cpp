// The packed mesh block of an object chunk is inflated a step at a time into the tails of
// the mesh's arrays and its records made there as they come: every face and vertex must
// equal the stored record, whether the mesh is made at once (small, down to one face) or on
// a thread of its own (a block of a megabyte or more), with records cut by the step ends;
// the box is that of the stored positions; the normals equal a fresh calculation; a block that is damaged, cut short, longer than
// stored, with a bad header or checksum, or names a missing vertex fails the load.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "studies/study.h"
#include "support/testutil.h"

using namespace Mivo;

namespace {

void AppendU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutF32(std::string& out, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    AppendU32(out, v);
}

// A mesh object chunk (current form, version 1) whose header says faces, vertices and
// meshSize and whose packed block is packed as given.
std::string ObjectChunk(const std::string& packed, uint32_t faces, uint32_t vertices, uint32_t meshSize)
{
    std::string p;
    p.push_back(1);
    AppendU32(p, 1);
    AppendU32(p, 0xFFFFFFFF);
    AppendU32(p, 1);
    AppendU32(p, 'j');
    for (int i = 0; i < 16; ++i) {
        const double d = (i % 5 == 0) ? 1.0 : 0.0;
        uint64_t v;
        std::memcpy(&v, &d, 8);
        AppendU32(p, uint32_t(v));
        AppendU32(p, uint32_t(v >> 32));
    }
    for (int i = 0; i < 3; ++i)
        PutF32(p, 0.0f);
    AppendU32(p, 0xFFFFFFFF);
    AppendU32(p, faces);
    AppendU32(p, vertices);
    AppendU32(p, meshSize);
    AppendU32(p, uint32_t(packed.size()));
    p += packed;
    p.push_back(1);
    std::string chunk;
    AppendU32(chunk, 0x311);
    AppendU32(chunk, uint32_t(p.size()));
    return chunk + p;
}

std::string StudyloadMeshblockPack(const std::string& block)
{
    uLongf size = compressBound(uLong(block.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(block.data()),
              uLong(block.size()), 6);
    packed.resize(size);
    return packed;
}

struct Mesh
{
    uint32_t faces = 0;
    uint32_t vertices = 0;
    std::vector<uint32_t> corners;
    std::vector<uint8_t> flags;
    std::vector<float> positions;
    std::string block;
};

// Random corners and flag bytes (both flag bytes vary), random positions; faces / 2 + 3
// vertices unless told.
Mesh RandomMesh(uint32_t faces, unsigned seed, uint32_t vertices = 0)
{
    std::mt19937 random(seed);
    Mesh m;
    m.faces = faces;
    m.vertices = vertices ? vertices : faces / 2 + 3;
    for (uint32_t i = 0; i < faces; ++i) {
        for (int k = 0; k < 3; ++k) {
            m.corners.push_back(random() % m.vertices);
            AppendU32(m.block, m.corners.back());
        }
        for (int k = 0; k < 2; ++k) {
            m.flags.push_back(uint8_t(random()));
            m.block.push_back(char(m.flags.back()));
        }
    }
    for (uint32_t i = 0; i < 3 * m.vertices; ++i)
        m.positions.push_back(float(random() % 100000) * 0.001f - 50.0f);
    // The last vertex, whose record is made apart, bounds the box in x and y.
    m.positions[3 * m.vertices - 3] = -60.0f;
    m.positions[3 * m.vertices - 2] = 60.0f;
    for (float position : m.positions)
        PutF32(m.block, position);
    return m;
}

// The block as a zlib stream of exactly length bytes: its bytes in stored (uncompressed)
// deflate blocks, then empty stored blocks to make up the length, then the checksum. Empty
// when no such stream has that length.
std::string StudyloadMeshblockStored(const std::string& block, size_t length)
{
    const size_t least = (block.size() + 65534) / 65535;
    if (length < 6 + block.size() + 5 * least || (length - 6 - block.size()) % 5 != 0)
        return std::string();
    const size_t blocks = (length - 6 - block.size()) / 5;
    std::string out("\x78\x01", 2);
    size_t at = 0;
    for (size_t k = 0; k < blocks; ++k) {
        const size_t size = std::min<size_t>(65535, block.size() - at);
        out.push_back(char(k + 1 == blocks ? 1 : 0)); // the last block is final
        out.push_back(char(size & 0xFF));
        out.push_back(char(size >> 8));
        out.push_back(char(~size & 0xFF));
        out.push_back(char((~size >> 8) & 0xFF));
        out.append(block, at, size);
        at += size;
    }
    const uLong adler = adler32(1, reinterpret_cast<const Bytef*>(block.data()), uInt(block.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((adler >> shift) & 0xFF));
    return out;
}

class StudyLoadMeshBlock : public ::testing::Test
{
protected:
    // Loads a model file of the chunks; the objects read, or null when the load failed.
    std::shared_ptr<Geometry::Geometry> Load(const std::string& chunks)
    {
        const QString path = dir.filePath("mesh.qel");
        const std::string file = std::string("\x51\x65\x60\x06", 4) + chunks;
        if (!TestUtil::WriteAll(path, QByteArray(file.data(), int(file.size()))))
            return nullptr;
        study.reset(new Studies::Study(false));
        study->fileName = path.toStdWString();
        study->currentGeometry = study->MakeScene();
        return study->LoadStudyFile(false) ? study->currentGeometry : nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study;
};

TEST_F(StudyLoadMeshBlock, RecordsAndNormalsEqualTheStoredMeshMadeAtOnceOrOnAThread)
{
    // One to 3,000 faces are made at once (the last records cover their own raw bytes);
    // 90,000 (1.8 MB) and 300,000 (a packed block of more than 4 MB, as a scanned jaw's) on
    // a thread of their own, twice over so that two meshes are under way together.
    for (uint32_t faces : {1u, 2u, 5u, 3000u, 90000u, 300000u}) {
        SCOPED_TRACE(faces);
        const Mesh m = RandomMesh(faces, faces);
        const std::string packed = StudyloadMeshblockPack(m.block);
        if (faces == 300000u) {
            ASSERT_GT(packed.size(), size_t(4) << 20);
        }
        const std::string chunk = ObjectChunk(packed, m.faces, m.vertices, uint32_t(m.block.size()));
        const std::shared_ptr<Geometry::Geometry> scene = Load(chunk + chunk);
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->objects.size(), 2u);
        for (const Geometry::GeometryObject* o : scene->objects) {
            ASSERT_EQ(o->GetFaceCount(), m.faces);
            ASSERT_EQ(o->GetVertexCount(), m.vertices);
            size_t differing = 0;
            for (uint32_t i = 0; i < m.faces; ++i) {
                const Geometry::Face& f = o->GetFaces()[i];
                differing += f.a != m.corners[3 * i] || f.b != m.corners[3 * i + 1] ||
                             f.c != m.corners[3 * i + 2] || f.flags != m.flags[2 * i] ||
                             f.flags2 != m.flags[2 * i + 1];
            }
            for (uint32_t i = 0; i < m.vertices; ++i) {
                const Geometry::Vertex& v = o->GetVertices()[i];
                differing += std::memcmp(&v.position.x, &m.positions[3 * i], 4) != 0 ||
                             std::memcmp(&v.position.y, &m.positions[3 * i + 1], 4) != 0 ||
                             std::memcmp(&v.position.z, &m.positions[3 * i + 2], 4) != 0 ||
                             v.offset.x != 0.0f || v.offset.y != 0.0f || v.offset.z != 0.0f ||
                             v.color.red != 1.0f || v.color.alpha != 1.0f;
            }
            EXPECT_EQ(differing, 0u);

            // The box is the least and greatest stored coordinate along each axis.
            float low[3] = {m.positions[0], m.positions[1], m.positions[2]};
            float high[3] = {low[0], low[1], low[2]};
            for (uint32_t i = 0; i < 3 * m.vertices; ++i) {
                low[i % 3] = std::min(low[i % 3], m.positions[i]);
                high[i % 3] = std::max(high[i % 3], m.positions[i]);
            }
            const Math::BoundBox box = o->GetBoundBox();
            EXPECT_EQ(box.min.x, low[0]);
            EXPECT_EQ(box.min.y, low[1]);
            EXPECT_EQ(box.min.z, low[2]);
            EXPECT_EQ(box.max.x, high[0]);
            EXPECT_EQ(box.max.y, high[1]);
            EXPECT_EQ(box.max.z, high[2]);

            // The normals as a fresh calculation over the same arrays makes them.
            Geometry::GeometryObject copy(nullptr, false);
            ASSERT_TRUE(copy.CopyMesh(o, 0));
            copy.CalculateNormals();
            for (uint32_t i = 0; i < m.faces; ++i)
                differing += std::memcmp(&copy.GetFaces()[i].normal, &o->GetFaces()[i].normal, 12) != 0;
            for (uint32_t i = 0; i < m.vertices; ++i)
                differing += std::memcmp(&copy.GetVertices()[i].normal, &o->GetVertices()[i].normal, 12) != 0;
            EXPECT_EQ(differing, 0u);
        }
    }
}

TEST_F(StudyLoadMeshBlock, BadBlocksFailTheLoad)
{
    for (uint32_t faces : {3000u, 90000u}) {
        SCOPED_TRACE(faces);
        const Mesh m = RandomMesh(faces, 7);
        const uint32_t size = uint32_t(m.block.size());
        std::string damaged = StudyloadMeshblockPack(m.block);
        damaged[damaged.size() / 2] ^= 0x5A;
        std::string cut = StudyloadMeshblockPack(m.block);
        cut.resize(cut.size() - 9);
        std::string badChecksum = StudyloadMeshblockPack(m.block);
        badChecksum.back() ^= 0x01;
        std::string badHeader = StudyloadMeshblockPack(m.block);
        badHeader[1] ^= 0x01;
        std::string missingVertex = m.block;
        missingVertex[14 * (faces - 1) + 11] = char(0x7F); // the last face's third corner
        // The first corner of a face in the middle names the vertex just past the last.
        std::string middleMissing = m.block;
        for (int k = 0; k < 4; ++k)
            middleMissing[14 * (faces / 2) + k] = char((m.vertices >> (8 * k)) & 0xFF);
        const struct
        {
            const char* what;
            std::string packed;
        } cases[] = {
            {"damaged stream", damaged},
            {"stream cut short", cut},
            {"checksum wrong", badChecksum},
            {"header check wrong", badHeader},
            {"checksum missing", StudyloadMeshblockPack(m.block).substr(0, cut.size() + 5)},
            {"block longer than stored", StudyloadMeshblockPack(m.block + std::string(5, '\0'))},
            {"block shorter than stored", StudyloadMeshblockPack(m.block.substr(0, m.block.size() - 5))},
            {"face names a missing vertex", StudyloadMeshblockPack(missingVertex)},
            {"face in the middle names a missing vertex", StudyloadMeshblockPack(middleMissing)},
        };
        const std::string good = ObjectChunk(StudyloadMeshblockPack(m.block), m.faces, m.vertices, size);
        for (const auto& c : cases) {
            // After a good mesh under way, so that a failed one is found while another runs.
            EXPECT_FALSE(Load(good + ObjectChunk(c.packed, m.faces, m.vertices, size))) << c.what;
        }
        EXPECT_TRUE(Load(good + good));
    }
}

TEST_F(StudyLoadMeshBlock, ChecksumIsReadWhereverTheBlockIsCutForReading)
{
    // A jaw's block is read from the file a quarter megabyte at a time: stored blocks whose
    // stream ends just before, at and just after a multiple of that, so that the checksum
    // lies before, across and after the cut. Each opens; with its checksum's last byte
    // changed it fails.
    const size_t cut = size_t(7) << 18;
    for (int offset = -4; offset <= 4; ++offset) {
        SCOPED_TRACE(offset);
        const size_t length = size_t(int64_t(cut) + offset);
        std::string packed;
        Mesh m;
        for (uint32_t extra = 0; extra < 5 && packed.empty(); ++extra) {
            m = RandomMesh(91600, 11, 91600 / 2 + 3 + extra);
            packed = StudyloadMeshblockStored(m.block, length);
        }
        ASSERT_EQ(packed.size(), length);
        const std::string chunk = ObjectChunk(packed, m.faces, m.vertices, uint32_t(m.block.size()));
        const std::shared_ptr<Geometry::Geometry> scene = Load(chunk);
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->objects.size(), 1u);
        const Geometry::GeometryObject* o = scene->objects[0];
        ASSERT_EQ(o->GetVertexCount(), m.vertices);
        EXPECT_EQ(std::memcmp(&o->GetVertices()[m.vertices - 1].position.x, &m.positions[3 * m.vertices - 3], 12), 0);
        std::string damaged = packed;
        damaged.back() ^= 0x01;
        EXPECT_FALSE(Load(ObjectChunk(damaged, m.faces, m.vertices, uint32_t(m.block.size()))));
    }
}

} // namespace
