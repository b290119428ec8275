// The mesh arrays of an object chunk are made record by record from the inflated block:
// every field comes from the file or has its default, and a face that names a missing
// vertex fails the load without leaving a half-made object in the scene.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <string>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "studies/study.h"
#include "utils/log.h"

using namespace Mivo;

namespace {

void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutF32(std::string& out, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

// A model file with one object chunk of the given faces (14-byte records) and vertices.
std::string ModelFile(const std::vector<uint32_t>& corners, const std::vector<uint8_t>& flags,
                      const std::vector<float>& positions)
{
    const uint32_t faces = uint32_t(flags.size() / 2), vertices = uint32_t(positions.size() / 3);
    std::string block;
    for (uint32_t f = 0; f < faces; ++f) {
        for (int k = 0; k < 3; ++k)
            PutU32(block, corners[f * 3 + k]);
        block.push_back(char(flags[f * 2]));
        block.push_back(char(flags[f * 2 + 1]));
    }
    for (float p : positions)
        PutF32(block, p);
    uLongf size = compressBound(uLong(block.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(block.data()),
              uLong(block.size()), 1);
    packed.resize(size);

    std::string p;
    p.push_back(1);
    PutU32(p, 0); // upper jaw
    PutU32(p, 0xFFFFFFFF);
    PutU32(p, 3);
    for (char32_t c : std::u32string(U"jaw"))
        PutU32(p, uint32_t(c));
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
    PutU32(p, uint32_t(block.size()));
    PutU32(p, uint32_t(packed.size()));
    p += packed;
    p.push_back(1);
    std::string file("\x51\x65\x60\x06", 4);
    PutU32(file, 0x311);
    PutU32(file, uint32_t(p.size()));
    return file + p;
}

bool LoadModel(Studies::Study& study, const QString& path, const std::string& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    out.close();
    study.fileName = path.toStdWString();
    study.currentGeometry = std::make_shared<Geometry::Geometry>(&study);
    return study.LoadStudyFile(false);
}

TEST(StudyMeshArrays, EveryRecordComesFromTheBlockOrItsDefault)
{
    QTemporaryDir dir;
    const std::vector<float> positions = {0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0, 10, -2.5f, 1e-30f, 3e7f};
    const std::vector<uint32_t> corners = {0, 1, 2, 0, 3, 1, 4, 2, 3};
    const std::vector<uint8_t> flags = {1, 0, 5, 2, 0, 255};
    Studies::Study study(false);
    ASSERT_TRUE(LoadModel(study, dir.filePath("model.qel"), ModelFile(corners, flags, positions)));
    ASSERT_EQ(study.currentGeometry->objects.size(), 1u);
    const Geometry::GeometryObject* object = study.currentGeometry->objects.front();
    ASSERT_EQ(object->GetVertexCount(), 5u);
    ASSERT_EQ(object->GetFaceCount(), 3u);
    const Geometry::Vertex fresh;
    for (uint32_t i = 0; i < 5; ++i) {
        const Geometry::Vertex& v = object->GetVertices()[i];
        EXPECT_EQ(v.position.x, positions[i * 3]);
        EXPECT_EQ(v.position.y, positions[i * 3 + 1]);
        EXPECT_EQ(v.position.z, positions[i * 3 + 2]);
        EXPECT_EQ(v.offset.x, fresh.offset.x);
        EXPECT_EQ(v.offset.z, fresh.offset.z);
        EXPECT_EQ(v.color.red, fresh.color.red);
        EXPECT_EQ(v.color.alpha, fresh.color.alpha);
    }
    for (uint32_t f = 0; f < 3; ++f) {
        const Geometry::Face& face = object->GetFaces()[f];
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
    const Case cases[] = {{"first face", {0, 1, 3, 0, 1, 2}}, {"last face", {0, 1, 2, 2, 1, 0xFFFFFFFF}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        const auto previous = Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
        Studies::Study study(false);
        EXPECT_FALSE(LoadModel(study, dir.filePath("bad.qel"), ModelFile(c.corners, {1, 0, 1, 0}, positions)));
        Utils::SetLogHandler(previous);
        EXPECT_TRUE(study.currentGeometry->objects.empty());
        bool reported = false;
        for (const std::string& line : log)
            reported = reported || line.find("face index error") != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

} // namespace
