// A study written by a newer version holds chunks this program does not know. Loading and
// saving it here writes each of them back byte for byte, in its order and within the block
// (before the scenes, or the scene) it was read in; everything else loads and saves as if
// they were not there.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/writer_support.h"

#include "support/testutil.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Mivo;

namespace {

constexpr uint32_t kComparison = 0x202;
constexpr uint32_t kNextScene = 0x1872;
// The small fixture file the base study is read from holds one chunk of an unknown kind
// in its first scene.
constexpr uint32_t kFixtureUnknown = 0x7777;

// A chunk in the file, with the block it stands in: -1 before the first scene, else the
// scene's index.
struct PlacedChunk
{
    uint32_t id;
    QByteArray payload;
    int block;
};

QByteArray Frame(uint32_t id, const QByteArray& payload)
{
    QByteArray bytes;
    WriterTest::PutU32(bytes, id);
    WriterTest::PutU32(bytes, static_cast<uint32_t>(payload.size()));
    return bytes + payload;
}

std::vector<PlacedChunk> Placed(const QByteArray& file, bool& complete)
{
    std::vector<PlacedChunk> placed;
    int block = -1;
    for (const WriterTest::Chunk& chunk : WriterTest::ListChunks(file, &complete)) {
        if (chunk.id == kNextScene)
            ++block;
        placed.push_back({chunk.id, chunk.payload, block});
    }
    return placed;
}

std::vector<PlacedChunk> Only(const std::vector<PlacedChunk>& chunks, const std::set<uint32_t>& ids, bool keep)
{
    std::vector<PlacedChunk> result;
    for (const PlacedChunk& chunk : chunks)
        if ((ids.count(chunk.id) != 0) == keep)
            result.push_back(chunk);
    return result;
}

QByteArray Join(const QByteArray& header, const std::vector<PlacedChunk>& chunks)
{
    QByteArray file = header;
    for (const PlacedChunk& chunk : chunks)
        file += Frame(chunk.id, chunk.payload);
    return file;
}

QByteArray Pattern(int size, uint32_t seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes.append(char(seed >> 16));
    }
    return bytes;
}

std::string Describe(const std::vector<PlacedChunk>& chunks)
{
    std::string text;
    for (const PlacedChunk& chunk : chunks)
        text += QString::number(chunk.id, 16).toStdString() + " (" + std::to_string(chunk.payload.size()) +
                " bytes) in block " + std::to_string(chunk.block) + "; ";
    return text;
}

bool SamePlaces(const std::vector<PlacedChunk>& a, const std::vector<PlacedChunk>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].payload != b[i].payload || a[i].block != b[i].block)
            return false;
    return true;
}

// The two-scene study saved by the program, with chunks of unknown kinds spliced in as a
// newer version would write them: one before the scenes, two in the first scene (the first
// empty), two in the second (the last after the patient's records at the end of the file).
struct NewerFile
{
    QByteArray programSave; // as this program wrote it
    QByteArray bytes;       // with the spliced chunks
    std::vector<PlacedChunk> unknown;
    std::set<uint32_t> splicedIds{0x7A10, 0x7A11, 0x7A12, 0x7A13, 0x7A14};
};

bool MakeNewerFile(const QString& dir, NewerFile& newer)
{
    std::unique_ptr<Studies::Study> base = RoundTrip::MakeBaseStudy();
    const QString path = dir + "/program.qel";
    if (!base || !RoundTrip::SaveTo(*base, path))
        return false;
    newer.programSave = TestUtil::ReadAll(path);
    bool complete = false;
    const std::vector<PlacedChunk> chunks = Placed(newer.programSave, complete);
    if (!complete)
        return false;
    std::vector<PlacedChunk> spliced;
    int scenesSeen = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const PlacedChunk& chunk = chunks[i];
        if (chunk.id == kNextScene && scenesSeen++ == 1)
            spliced.push_back({0x7A12, Pattern(300, 12), 0});
        spliced.push_back(chunk);
        if (chunk.id == kComparison)
            spliced.push_back({0x7A10, QByteArray("lead\0\x01\xFF", 7), -1});
        if (chunk.id == kNextScene && scenesSeen == 1)
            spliced.push_back({0x7A11, QByteArray(), 0});
        if (chunk.id == kNextScene && scenesSeen == 2)
            spliced.push_back({0x7A13, Pattern(33, 13), 1});
    }
    spliced.push_back({0x7A14, Pattern(5, 14), 1});
    if (scenesSeen != 2)
        return false;
    newer.bytes = Join(newer.programSave.left(4), spliced);
    std::set<uint32_t> all = newer.splicedIds;
    all.insert(kFixtureUnknown);
    newer.unknown = Only(spliced, all, true);
    return true;
}

} // namespace

TEST(UnknownChunks, LoadAndSaveWriteThemBackInTheirBlocks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NewerFile newer;
    ASSERT_TRUE(MakeNewerFile(dir.path(), newer));
    // The fixture's own unknown chunk already went through one load and save.
    ASSERT_EQ(newer.unknown.size(), 6u) << Describe(newer.unknown);
    EXPECT_EQ(newer.unknown[2].id, kFixtureUnknown);
    EXPECT_EQ(newer.unknown[2].payload, QByteArray("\x01\x02\x03\x04\x05", 5));
    EXPECT_EQ(newer.unknown[2].block, 0);

    const QString newerPath = dir.filePath("newer.qel");
    ASSERT_TRUE(TestUtil::WriteAll(newerPath, newer.bytes));
    Studies::Study study(false);
    ASSERT_TRUE(RoundTrip::LoadInto(study, newerPath));
    ASSERT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetGeometry(1)->GetName(), L"Setup \U0001F600");
    EXPECT_EQ(study.GetGeometry(0)->objects.size(), 2u);

    const QString savedPath = dir.filePath("saved.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(study, savedPath));
    const QByteArray saved = TestUtil::ReadAll(savedPath);
    bool complete = false;
    const std::vector<PlacedChunk> savedChunks = Placed(saved, complete);
    ASSERT_TRUE(complete);
    std::set<uint32_t> unknownIds = newer.splicedIds;
    unknownIds.insert(kFixtureUnknown);
    const std::vector<PlacedChunk> kept = Only(savedChunks, unknownIds, true);
    EXPECT_TRUE(SamePlaces(kept, newer.unknown)) << "kept: " << Describe(kept) << "\nread: " << Describe(newer.unknown);

    // Without the spliced chunks the save is the program's own save of the same study.
    EXPECT_EQ(RoundTrip::CompareSaves(newer.programSave,
                                      Join(saved.left(4), Only(savedChunks, newer.splicedIds, false))),
              "");

    // Another load and save changes nothing more: no chunk doubled or moved.
    Studies::Study again(false);
    ASSERT_TRUE(RoundTrip::LoadInto(again, savedPath));
    ASSERT_TRUE(RoundTrip::SaveTo(again, dir.filePath("again.qel")));
    EXPECT_EQ(RoundTrip::CompareSaves(saved, TestUtil::ReadAll(dir.filePath("again.qel"))), "");
}

// An upload leaves out what it cannot vouch for: nothing tells whether a chunk of an
// unknown kind holds the patient's data.
TEST(UnknownChunks, UploadSaveLeavesThemOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NewerFile newer;
    ASSERT_TRUE(MakeNewerFile(dir.path(), newer));
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("newer.qel"), newer.bytes));
    Studies::Study study(false);
    ASSERT_TRUE(RoundTrip::LoadInto(study, dir.filePath("newer.qel")));
    study.GetOmitPatientData() = 1;
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("upload.qel")));
    bool complete = false;
    const std::vector<PlacedChunk> chunks = Placed(TestUtil::ReadAll(dir.filePath("upload.qel")), complete);
    ASSERT_TRUE(complete);
    std::set<uint32_t> unknownIds = newer.splicedIds;
    unknownIds.insert(kFixtureUnknown);
    EXPECT_EQ(Describe(Only(chunks, unknownIds, true)), "");
    EXPECT_EQ(Only(chunks, {kNextScene}, true).size(), 2u);
}
