/*
 * Pins down the bytes that StudyFileWriter produces and the chunk ids that StudyFileChunks
 * accepts. Writers are opened in memory, fed through their Write calls and read back through
 * Data(), so the layout is compared without a file. The chunk tests put fields between BeginChunk
 * and EndChunk, where the length declared at the start has to equal the bytes written before the
 * end. A failure is remembered by the writer, while the bytes accepted before it stay readable.
 */
#include "math/matrix.h"
#include "math/point.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilewriter.h"
#include "utils/colorrgba.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Mivo::Studies::StudyFileWriter;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

// Takes ints so that hex values and characters such as 'A' can share one braced list; each value
// is cut to its low byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

TEST(WriterContainerTest, FieldEncodingsAreFixedWidthLittleEndian)
{
    struct Case
    {
        const char* name;
        std::function<void(StudyFileWriter&)> write;
        std::vector<uint8_t> expected;
    };
    Mivo::Math::Matrix translation;
    // Element 12 starts at byte 12 * 8 = 96. A double of 1.0 has 0x3f as its top byte, which
    // little-endian order puts last, hence the checks of bytes 7 and 103 below.
    translation[12] = 1.0;
    const std::vector<Case> cases = {
        {"uint32", [](StudyFileWriter& w) { w.WriteU32(0x06606551u); }, Bytes({0x51, 0x65, 0x60, 0x06})},
        {"int32 -1", [](StudyFileWriter& w) { w.WriteI32(-1); }, Bytes({0xff, 0xff, 0xff, 0xff})},
        {"float 1.5", [](StudyFileWriter& w) { w.WriteFloat(1.5f); }, Bytes({0, 0, 0xc0, 0x3f})},
        {"double -2", [](StudyFileWriter& w) { w.WriteDouble(-2.0); }, Bytes({0, 0, 0, 0, 0, 0, 0, 0xc0})},
        {"flag",
         [](StudyFileWriter& w) {
             w.WriteFlag(true);
             w.WriteFlag(false);
         },
         Bytes({1, 0})},
        {"colour RGBA",
         [](StudyFileWriter& w) { w.WriteColour(Mivo::Geometry::ColorRGBA(1.0f, 0.0f, 0.2f, 1.0f)); },
         Bytes({0xff, 0x00, 0x33, 0xff})},
        {"W-string BMP", [](StudyFileWriter& w) { w.WriteWString(L"\u017c"); },
         Bytes({1, 0, 0, 0, 0x7c, 0x01, 0, 0})},
        {"W-string emoji is one code point",
         [](StudyFileWriter& w) { w.WriteWString(std::wstring(1, wchar_t(0x1F600)) + L"a"); },
         Bytes({2, 0, 0, 0, 0x00, 0xf6, 0x01, 0x00, 0x61, 0, 0, 0})},
        {"A-string", [](StudyFileWriter& w) { w.WriteAString("AB"); }, Bytes({2, 0, 0, 0, 'A', 'B'})},
    };
    for (const Case& c : cases) {
        // A new writer for each case keeps the bytes of earlier cases out of Data().
        StudyFileWriter writer;
        writer.OpenInMemory();
        c.write(writer);
        EXPECT_FALSE(writer.Failed()) << c.name;
        EXPECT_EQ(writer.Data(), c.expected) << c.name;
    }

    StudyFileWriter writer;
    writer.OpenInMemory();
    writer.WriteMatrix(translation);
    ASSERT_EQ(writer.Data().size(), 128u);
    EXPECT_EQ(writer.Data()[7], 0x3f); // element 0 = 1.0, column-major
    EXPECT_EQ(writer.Data()[12 * 8 + 7], 0x3f);
}

TEST(WriterContainerTest, WStringSizeCountsCodePointsAsWritten)
{
    const std::wstring texts[] = {L"", L"Za\u017c\u00f3\u0142\u0107",
                                  std::wstring(3, wchar_t(0x1F600)) + L"x"};
    for (const std::wstring& text : texts) {
        StudyFileWriter writer;
        writer.OpenInMemory();
        // The length must be known before the text is written: 4 bytes for the count and 4 for
        // each code point, so 4, 28 and 20 for these texts. The 8 extra bytes in the size check
        // are the chunk's id and length.
        writer.BeginChunk(0x1234, StudyFileWriter::WStringSize(text));
        writer.WriteWString(text);
        EXPECT_TRUE(writer.EndChunk());
        EXPECT_EQ(writer.Data().size(), 8u + StudyFileWriter::WStringSize(text));
    }
    EXPECT_EQ(StudyFileWriter::WStringSize(std::wstring(1, wchar_t(0x1F600))), 8u);
}

TEST(WriterContainerTest, ChunkWhoseFieldsDisagreeWithItsLengthFailsTheWriter)
{
    // The single field takes 4 bytes, so 3 covers a payload that is too long and 5 one that is too
    // short.
    for (uint32_t declared : {3u, 5u}) {
        StudyFileWriter writer;
        writer.OpenInMemory();
        writer.BeginChunk(0x960, declared);
        writer.WriteU32(7);
        EXPECT_FALSE(writer.EndChunk()) << declared;
        EXPECT_TRUE(writer.Failed());
        writer.WriteU32(1); // later writes do nothing
        // 8 bytes of chunk header plus the 4 of the first value; the write after the failure adds
        // nothing.
        EXPECT_EQ(writer.Data().size(), 12u);
    }
    StudyFileWriter open;
    open.OpenInMemory();
    // A declared length of 0 agrees with the empty payload, so the missing EndChunk is the only
    // reason for Close to fail.
    open.BeginChunk(1, 0);
    EXPECT_FALSE(open.Close()); // a chunk left open is a failure too
}

TEST(WriterContainerTest, WriteLimitSimulatesAFullDisc)
{
    StudyFileWriter::SetWriteLimitForTesting(6);
    StudyFileWriter writer;
    writer.OpenInMemory();
    // The open writer keeps its limit of 6 although the global setting is reset here, and writers
    // opened by later tests are not limited.
    StudyFileWriter::SetWriteLimitForTesting(-1);
    writer.WriteU32(1);
    EXPECT_FALSE(writer.Failed());
    // This value would end at byte 8, past the limit of 6. It is refused whole, so the size stays
    // 4 instead of growing to 6.
    writer.WriteU32(2);
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(writer.Data().size(), 4u);
}

TEST(WriterContainerTest, HeaderAndCatalogue)
{
    EXPECT_EQ(Chunks::MakeHeader(Chunks::kModelFileKind), 0x06606551u);
    EXPECT_EQ(Chunks::MakeHeader(Chunks::kStudyFileKind) & Chunks::kFileKindMask, 0x53564Du);

    // Every id of every versioned range, and a sample of single ids, is known.
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {0x302, 0x303},   {0x310, 0x312},   {0x320, 0x324},   {0x510, 0x511},   {0x600, 0x604},
        {0x620, 0x623},   {0x958, 0x95a},   {0xe30, 0xe31},   {0xf01, 0xf09},   {0x1010, 0x1011},
        {0x1020, 0x1021}, {0x1100, 0x1101}, {0x1200, 0x1202}, {0x1300, 0x1301}, {0x1400, 0x1401},
        {0x1550, 0x1551}, {0x1870, 0x1872}, {0x1880, 0x1882}, {0x1b40, 0x1b41}, {0x1b50, 0x1b53},
        {0x1c50, 0x1c51}, {0x1d50, 0x1d51}, {0x2510, 0x2511}, {0x2505, 0x2506}};
    // Both ends of a range belong to it: {0x310, 0x312} checks three ids.
    for (const auto& range : ranges)
        for (uint32_t id = range.first; id <= range.second; ++id)
            EXPECT_TRUE(Chunks::IsKnownChunk(id)) << std::hex << id;
    for (uint32_t id : {0x100u, 0x209u, 0x331u, 0x4d0u, 0xb00u, 0x1b13u, 0x1b30u, 0x1d60u, 0x2502u, 0x2503u,
                        0x2504u, 0x2700u})
        EXPECT_TRUE(Chunks::IsKnownChunk(id)) << std::hex << id;
    // Several of these sit right beside a known id, such as 0x313 after 0x312 and 0x1b12 before
    // 0x1b13, so a range that is one too wide shows up.
    for (uint32_t id :
         {0x0u, 0x101u, 0x305u, 0x313u, 0x325u, 0x1b12u, 0x1b31u, 0x2512u, 0x2701u, 0xffffffffu})
        EXPECT_FALSE(Chunks::IsKnownChunk(id)) << std::hex << id;
}

} // namespace
