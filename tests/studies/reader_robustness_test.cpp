// Study file reading of damaged and unusual files: every prefix of a valid file, seeded
// byte flips, and hand-made chunks whose counts and sizes the file cannot hold.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "layers/layercontainer.h"
#include "studies/study.h"
#include "utils/log.h"

#include "geometry/scenesegmentation.h"
#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

// Bytes of a file under construction, little-endian.
struct Bytes
{
    std::string data;
    Bytes& U8(uint8_t v)
    {
        data.push_back(char(v));
        return *this;
    }
    Bytes& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& F32(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    Bytes& Raw(const std::string& s)
    {
        data += s;
        return *this;
    }
    Bytes& WString(const std::u32string& s)
    {
        U32(uint32_t(s.size()));
        for (char32_t c : s)
            U32(uint32_t(c));
        return *this;
    }
    Bytes& Identity()
    {
        for (int i = 0; i < 16; ++i) {
            const double d = (i % 5 == 0) ? 1.0 : 0.0;
            uint64_t v;
            std::memcpy(&v, &d, 8);
            U32(uint32_t(v));
            U32(uint32_t(v >> 32));
        }
        return *this;
    }
    Bytes& Chunk(uint32_t id, const Bytes& payload)
    {
        U32(id).U32(uint32_t(payload.data.size()));
        data += payload.data;
        return *this;
    }
};

Bytes Header()
{
    Bytes b;
    b.U8(0x51).U8(0x65).U8(0x60).U8(0x06);
    return b;
}

std::string Pack(const std::string& block)
{
    uLongf size = compressBound(uLong(block.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(block.data()),
              uLong(block.size()), 1);
    out.resize(size);
    return out;
}

// A version-1 mesh object chunk payload with the given faces over three vertices.
Bytes ObjectPayload(const std::vector<uint32_t>& indices, int32_t typeCode = 1, int64_t meshSizeDelta = 0)
{
    Bytes block;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        block.U32(indices[i]).U32(indices[i + 1]).U32(indices[i + 2]).U8(1).U8(0);
    const uint32_t faces = uint32_t(indices.size() / 3);
    for (int v = 0; v < 3; ++v)
        block.F32(float(v)).F32(float(v * v)).F32(1.0f);
    const std::string packed = Pack(block.data);
    Bytes p;
    p.U8(1)
        .U32(uint32_t(typeCode))
        .U32(0xFFFFFFFF)
        .WString(U"obiekt")
        .Identity()
        .F32(0)
        .F32(0)
        .F32(0)
        .U32(0xFFFFFFFF);
    p.U32(faces)
        .U32(3)
        .U32(uint32_t(int64_t(block.data.size()) + meshSizeDelta))
        .U32(uint32_t(packed.size()));
    p.Raw(packed).U8(1);
    return p;
}

class ReaderRobustness : public ::testing::Test
{
protected:
    bool Load(const std::string& bytes, Studies::Study& study)
    {
        const QString path = dir.filePath("study.qel");
        if (!TestUtil::WriteAll(path, QByteArray(bytes.data(), int(bytes.size()))))
            return false;
        study.fileName = path.toStdWString();
        study.currentGeometry = study.MakeScene();
        study.currentGeometry->AddObserver(&study);
        study.firstGeometryPending = 1;
        const bool ok = study.LoadStudyFile(false);
        if (ok && study.firstGeometryPending)
            study.geometries.push_back(study.currentGeometry);
        return ok;
    }
    bool Load(const std::string& bytes)
    {
        Studies::Study study(false);
        return Load(bytes, study);
    }
    QTemporaryDir dir;
};

std::string Fixture()
{
    const QByteArray bytes = TestUtil::ReadAll(TestUtil::DataPath("studies/two_scenes.qel"));
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Every prefix either loads (it ends exactly between chunks) or fails; a cut-off chunk is
// never taken for the end of the file. The fixture holds 13 chunks, so 14 prefixes (the
// bare header included) load.
TEST_F(ReaderRobustness, EveryPrefixLoadsOrFailsCleanly)
{
    const std::string file = Fixture();
    ASSERT_GT(file.size(), 100u);
    int loaded = 0;
    for (size_t n = 0; n <= file.size(); ++n) {
        if (Load(file.substr(0, n)))
            ++loaded;
    }
    EXPECT_EQ(loaded, 14);
    EXPECT_FALSE(Load(file.substr(0, 3)));
    EXPECT_TRUE(Load(file.substr(0, 4)));
}

// A digest of what a study holds: scenes, their objects (type, name, counts, every vertex
// and face, placement) and groups. Two equal digests mean nothing was changed.
std::string Digest(const Studies::Study& study)
{
    std::string out;
    auto add = [&out](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    const uint32_t scenes = uint32_t(study.geometries.size());
    add(&scenes, 4);
    for (const std::shared_ptr<Geometry::Geometry>& scene : study.geometries) {
        if (!scene)
            continue;
        for (const Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
            const int32_t type = object->GetType();
            const uint32_t counts[2] = {object->GetVertexCount(), object->GetFaceCount()};
            const std::wstring name = object->GetName();
            add(&type, 4);
            add(counts, 8);
            add(name.data(), name.size() * sizeof(wchar_t));
            for (uint32_t i = 0; i < counts[0]; ++i)
                add(&object->GetVertices()[i].position, sizeof(Math::Point));
            for (uint32_t i = 0; i < counts[1]; ++i) {
                const Geometry::Face& f = object->GetFaces()[i];
                const uint32_t corners[3] = {f.a, f.b, f.c};
                add(corners, 12);
            }
            add(object->GetMatrix().m, sizeof(object->GetMatrix().m));
        }
        for (const Geometry::GeometryGroup* group : scene->GetGeometryGroups()) {
            const std::wstring& name = group->GetName();
            add(name.data(), name.size() * sizeof(wchar_t));
        }
    }
    return out;
}

} // namespace

// Every damaged file goes through the load that the program runs (a new study is loaded
// and installed only on success): either it fails, or what it holds is within what the
// file can hold; and the open study stays exactly as it was.
TEST_F(ReaderRobustness, SeededByteFlipsLoadWithinTheFileOrFailAndLeaveTheOpenStudy)
{
    const std::string file = Fixture();
    const QString openPath = dir.filePath("open.qel");
    ASSERT_TRUE(TestUtil::WriteAll(openPath, QByteArray(file.data(), int(file.size()))));
    Studies::Study open(false);
    open.SetReadOnly(true);
    open.SetStudyFile(openPath.toStdWString(), nullptr);
    ASSERT_TRUE(open.Load(nullptr, false, false));
    const std::string before = Digest(open);
    ASSERT_GT(before.size(), 100u);

    // zlib inflates at most 1032 bytes from one packed byte; a mesh record is at least
    // 12 bytes (a vertex) or 14 (a face); every object needs its own 8-byte chunk header.
    const uint64_t meshBytesBound = 1032ull * file.size();
    const size_t objectBound = file.size() / 8;
    const QString path = dir.filePath("damaged.qel");
    std::mt19937 random(20261213);
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        std::string damaged = file;
        const int flips = 1 + int(random() % 3);
        for (int i = 0; i < flips; ++i)
            damaged[random() % damaged.size()] ^= char(1u << (random() % 8));
        ASSERT_TRUE(TestUtil::WriteAll(path, QByteArray(damaged.data(), int(damaged.size()))));

        std::unique_ptr<Studies::Study> candidate(new Studies::Study(false));
        candidate->SetReadOnly(true);
        candidate->SetStudyFile(path.toStdWString(), nullptr);
        if (candidate->Load(nullptr, false, false)) {
            ++loaded;
            size_t objects = 0;
            for (const std::shared_ptr<Geometry::Geometry>& scene : candidate->geometries) {
                ASSERT_TRUE(scene);
                for (const Geometry::GeometryObject* object : scene->GetGeometryObjects()) {
                    ++objects;
                    const uint32_t vertices = object->GetVertexCount();
                    const uint32_t faces = object->GetFaceCount();
                    ASSERT_LE(12ull * vertices + 14ull * faces, meshBytesBound);
                    for (uint32_t i = 0; i < faces; ++i) {
                        const Geometry::Face& f = object->GetFaces()[i];
                        ASSERT_TRUE(f.a < vertices && f.b < vertices && f.c < vertices) << "face " << i;
                    }
                }
            }
            ASSERT_LE(objects, objectBound);
            ASSERT_LE(candidate->geometries.size(), objectBound);
        }
        candidate.reset();
        ASSERT_EQ(Digest(open), before) << "the open study changed";
    }
    // Flips inside coordinates and colours load; flips in counts and lengths fail.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, 1500);
}

TEST_F(ReaderRobustness, HeaderKinds)
{
    struct Case
    {
        std::vector<uint8_t> header;
        bool loads;
    } cases[] = {
        {{0x51, 0x65, 0x60, 0x06}, true},
        {{0x51, 0x65, 0x60, 0x99}, true}, // the generation byte is not checked
        {{0x4D, 0x56, 0x53, 0x00}, true},
        {{0x51, 0x65, 0x05, 0x06}, true},
        {{0x51, 0x65, 0x61, 0x06}, false},
        {{0x00, 0x00, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) {
        Bytes b;
        for (uint8_t v : c.header)
            b.U8(v);
        EXPECT_EQ(Load(b.data), c.loads) << int(c.header[0]) << " " << int(c.header[2]);
    }
    Studies::Study study(false);
    study.fileName = dir.filePath("missing.qel").toStdWString();
    EXPECT_FALSE(study.LoadStudyFile(false));
    study.fileName.clear();
    EXPECT_FALSE(study.LoadStudyFile(false));
}

// Counts and sizes that the file cannot hold fail the load before anything is allocated.
TEST_F(ReaderRobustness, CountsBeyondTheFileFail)
{
    struct Case
    {
        const char* what;
        Bytes file;
    };
    std::vector<Case> cases;
    {
        Bytes p;
        p.U32(0x7FFFFFFF);
        cases.push_back({"file-name count", Header().Chunk(0x1c10, p)});
    }
    {
        Bytes p;
        p.U8(1).U32(1).U32(0).U32(0x40000000);
        cases.push_back({"name count", Header().Chunk(0x311, p)});
    }
    cases.push_back({"face index beyond the vertices", Header().Chunk(0x311, ObjectPayload({0, 1, 3}))});
    cases.push_back(
        {"mesh size not the records' size", Header().Chunk(0x311, ObjectPayload({0, 1, 2}, 1, 1))});
    {
        // A mesh size zlib could not inflate from the packed bytes.
        Bytes p;
        p.U8(1).U32(1).U32(0).WString(U"x").Identity().F32(0).F32(0).F32(0).U32(0xFFFFFFFF);
        p.U32(0x10000000).U32(0).U32(0xE0000000).U32(4).U32(0).U8(1);
        cases.push_back({"inflated size", Header().Chunk(0x311, p)});
    }
    {
        Bytes p;
        p.U32(0x20000000);
        cases.push_back({"phantom count", Header().Chunk(0x2400, p)});
    }
    {
        Bytes p;
        p.U32(8);
        cases.push_back({"skipped chunk longer than the file", Header().U32(0x7777).U32(100).Raw("abc")});
    }
    for (Case& c : cases)
        EXPECT_FALSE(Load(c.file.data)) << c.what;
}

TEST_F(ReaderRobustness, MeshObjectChunk)
{
    Studies::Study study(false);
    ASSERT_TRUE(Load(Header().Chunk(0x311, ObjectPayload({0, 1, 2, 2, 1, 0})).data, study));
    ASSERT_EQ(study.GetGeometryCount(), 1);
    Geometry::Geometry& scene = *study.GetGeometry(0);
    ASSERT_EQ(scene.objects.size(), 1u);
    EXPECT_EQ(scene.objects[0]->GetFaceCount(), 2u);
    EXPECT_EQ(scene.objects[0]->GetParameters().name, L"obiekt");
    EXPECT_EQ(scene.objects[0]->GetParameters().groupId, -1);

    // Objects with no mesh at all: counts 0, zlib's empty stream.
    Studies::Study empty(false);
    ASSERT_TRUE(Load(Header().Chunk(0x311, ObjectPayload({})).data, empty));
    EXPECT_EQ(empty.GetGeometry(0)->objects[0]->GetVertexCount(), 3u);
}

TEST_F(ReaderRobustness, GroupChunkOfAnOlderWriterStopsAfterTheName)
{
    Bytes p;
    p.U8(1).U32(0xFF0000FF).WString(U"krótka");
    Studies::Study study(false);
    ASSERT_TRUE(Load(Header().Chunk(0x322, p).Chunk(0x7777, Bytes()).data, study));
    Geometry::GeometryGroup& group = *study.GetGeometry(0)->groups.at(0);
    EXPECT_EQ(group.GetName(), L"krótka");
    EXPECT_EQ(group.GetParameters().ownId, 0);
    EXPECT_EQ(group.GetParameters().groupId, -1);

    // A longer chunk of a newer writer: the extra bytes are skipped.
    Bytes longer;
    longer.U8(1)
        .U32(0)
        .WString(U"g")
        .F32(0)
        .F32(0)
        .F32(0)
        .U32(3)
        .U8(1)
        .U8(1)
        .U8(1)
        .U32(0xFFFFFFFF)
        .U8(0)
        .U8(1);
    longer.Raw("extra");
    Studies::Study second(false);
    ASSERT_TRUE(Load(Header().Chunk(0x324, longer).Chunk(0xe10, Bytes().U32(4)).data, second));
    EXPECT_EQ(second.GetGeometry(0)->groups.at(0)->GetParameters().ownId, 3);
}

TEST_F(ReaderRobustness, InlineChunks)
{
    {
        Studies::Study study(false);
        ASSERT_TRUE(Load(Header().Chunk(0x201, Bytes().U8(10).U8(0).U8(200).U8(0)).data, study));
        EXPECT_EQ(study.imageRange[0], 10);
        EXPECT_EQ(study.imageRange[1], 200);
        EXPECT_EQ(study.imageRange[2], 10);
        EXPECT_EQ(study.imageRange[3], 200);
    }
    {
        Studies::Study study(false);
        study.comparison = 1;
        ASSERT_TRUE(Load(Header().Chunk(0x202, Bytes().U32(0)).data, study));
        EXPECT_EQ(study.comparison, 0);
        EXPECT_EQ(study.GetGeometry(0)->comparisonScene, 0);
    }
    {
        // Phantom flags with count 0 and length 12 skip the rest and read on.
        Studies::Study study(false);
        Bytes p;
        p.U32(0).U32(0xAAAAAAAA).U32(0xBBBBBBBB);
        ASSERT_TRUE(Load(Header().Chunk(0x2400, p).Chunk(0x1850, Bytes().U32(9)).data, study));
        EXPECT_EQ(study.GetGeometry(0)->Segmentation().GetConeSize(), 9);
    }
    {
        // A before-treatment chunk for an object that is not there fails the load.
        EXPECT_FALSE(Load(Header().Chunk(0xe31, Bytes().U32(5).U8(1).U8(1)).data));
    }
    {
        Studies::Study study(false);
        ASSERT_TRUE(Load(Header().Chunk(0x203, Bytes().Raw(std::string("Jan\0xx", 6))).data, study));
        EXPECT_EQ(study.layers.patientFirstName, L"Jan");
    }
    {
        // A model-set chunk of the oldest form: no notes, not a set-up.
        Studies::Study study(false);
        ASSERT_TRUE(Load(
            Header().Chunk(0x1870, Bytes().WString(U"A")).Chunk(0x1870, Bytes().WString(U"B")).data, study));
        ASSERT_EQ(study.GetGeometryCount(), 2);
        EXPECT_EQ(study.GetGeometry(1)->GetName(), L"B");
        EXPECT_TRUE(study.GetGeometry(1)->notes.empty());
        EXPECT_EQ(study.GetGeometry(1)->setupScene, 0);
    }
}
