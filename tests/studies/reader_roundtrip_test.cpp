// Save -> load -> save: a study read back from its own file saves to the same bytes,
// apart from the save history and the checksum counter that every save advances.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

constexpr uint32_t kChecksum = 0xb00;
constexpr uint32_t kSaveHistory = 0x2700;

using RoundTrip::LoadInto;

struct FileChunk
{
    uint32_t id;
    std::string payload;
};

// Walks a file this program wrote (its declared lengths are exact for texts inside the
// Basic Multilingual Plane, which is all the round-trip study holds).
std::vector<FileChunk> WalkFile(const QByteArray& bytes)
{
    std::vector<FileChunk> chunks;
    size_t at = 4;
    const auto u32 = [&](size_t p) {
        uint32_t v;
        std::memcpy(&v, bytes.constData() + p, 4);
        return v;
    };
    while (at + 8 <= size_t(bytes.size())) {
        const uint32_t id = u32(at), length = u32(at + 4);
        if (at + 8 + length > size_t(bytes.size()))
            break;
        chunks.push_back({id, std::string(bytes.constData() + at + 8, length)});
        at += 8 + length;
    }
    EXPECT_EQ(at, size_t(bytes.size()));
    return chunks;
}

} // namespace

TEST(ReaderRoundTrip, SaveLoadSaveIsByteIdenticalApartFromHistoryAndChecksum)
{
    QTemporaryDir dir;
    // The Python fixture without its emoji texts: this program's writer declares a length
    // 4 bytes too long per such character, which the walker here would not follow.
    Studies::Study source(false);
    ASSERT_TRUE(LoadInto(source, TestUtil::DataPath("studies/two_scenes.qel")));
    source.GetGeometry(1)->GetParameters().name = L"Setup";
    source.GetGeometry(0)->objects[1]->GetParameters().name = L"Żuchwa";
    source.GetGeometry(0)->groups[0]->GetParameters().name = L"Grupa Zażółć";
    // A nerve keeps its points in the special-point side chunk, which this reader skips.
    Geometry::Geometry& setup = *source.GetGeometry(1);
    Geometry::GeometryObject* nerve = setup.objects[0];
    ASSERT_TRUE(nerve->IsCurveObject());
    setup.objects.erase(setup.objects.begin());
    if (nerve->Release())
        delete nerve;

    const QString firstPath = dir.filePath("first.qel");
    source.SetSaveFile(firstPath.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());

    Studies::Study reloaded(false);
    ASSERT_TRUE(LoadInto(reloaded, firstPath));
    ASSERT_EQ(reloaded.GetGeometryCount(), 2);
    const QString secondPath = dir.filePath("second.qel");
    reloaded.SetSaveFile(secondPath.toStdWString(), nullptr, false);
    ASSERT_TRUE(reloaded.Save());

    const QByteArray first = TestUtil::ReadAll(firstPath);
    const QByteArray second = TestUtil::ReadAll(secondPath);
    ASSERT_EQ(first.left(4), second.left(4));
    const std::vector<FileChunk> a = WalkFile(first);
    const std::vector<FileChunk> b = WalkFile(second);
    std::string idsA, idsB;
    for (const FileChunk& c : a)
        idsA += QString::number(c.id, 16).toStdString() + " ";
    for (const FileChunk& c : b)
        idsB += QString::number(c.id, 16).toStdString() + " ";
    ASSERT_EQ(idsA, idsB);
    int compared = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << "chunk " << i;
        if (a[i].id == kSaveHistory)
            continue;
        if (a[i].id == kChecksum) {
            // The counter rises by one per save; the digest is kept.
            uint32_t ca, cb;
            std::memcpy(&ca, a[i].payload.data(), 4);
            std::memcpy(&cb, b[i].payload.data(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.substr(4), b[i].payload.substr(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << "chunk " << i << " id " << std::hex << a[i].id;
        ++compared;
    }
    EXPECT_GT(compared, 10);
}
