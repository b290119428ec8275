// The upper and lower arch chunks of the study file: written byte for byte from the arch's
// parameter block, read back into the arches of the scene being loaded.
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "writer_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Mivo;
using namespace WriterTest;
namespace Chunks = Studies::StudyFileChunks;

namespace {

// The bits go through an integer and memcpy instead of a pointer cast, so offsets that aren't
// multiples of four, such as 5 or 13, are fine here.
float FloatAt(const QByteArray& bytes, int offset)
{
    const uint32_t bits = U32At(bytes, offset);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

using RoundTrip::LoadInto;

// Offset of the payload of the first chunk with that id; -1 when there is none.
int PayloadOffset(const QByteArray& file, uint32_t id)
{
    // Four bytes precede the first chunk. A chunk is an id, a payload length and the payload, so
    // the loop needs eight readable bytes for a header and steps by 8 plus the length: a payload
    // of 122 bytes moves pos by 130.
    int pos = 4;
    while (pos + 8 <= file.size()) {
        const uint32_t length = U32At(file, pos + 4);
        if (U32At(file, pos) == id)
            return pos + 8;
        pos += 8 + int(length);
    }
    return -1;
}

// Saves one scene with known arch values before each test and keeps both the live study and the
// saved bytes. A test compares a loaded study with the live one, or writes changed bytes over path
// and loads those.
class StudyArchChunks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        std::shared_ptr<Geometry::Geometry> scene = study.CreateGeometry();
        Arches::ArchMaxilla& upper = *scene->GetArchMaxilla();
        upper.m_pCurrentShape = upper.m_vShapes[2];
        upper.m_bLocked = true;
        upper.m_fBeginClipping = 1.5f;
        upper.m_fEndClipping = 2.5f;
        upper.m_ptScale = {1.1f, 1.2f, 1.3f};
        upper.m_ptPosition = {4, -18, 3.5f};
        upper.m_ptRotation = {5, 6, 7};
        upper.m_bShowBolton = true;
        upper.m_fMiddlePointOffset = -0.75f;
        upper.m_nBoltonMode = 2;
        // Sixteen different values from 0.25 to 4.0, all exact as floats, so a shifted or swapped
        // offset shows up as a wrong number.
        for (int i = 0; i < 16; ++i)
            upper.m_fToothOffsets[i] = 0.25f * float(i + 1);
        Arches::ArchMandible& lower = *scene->GetArchMandible();
        lower.m_ptPosition = {0, -21, -1};
        lower.m_fToothOffsets[15] = 9.5f;

        path = dir.filePath("arches.qel");
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
        file = TestUtil::ReadAll(path);
    }

    // Declared before the study, so it is built first and destroyed last.
    ArchTest::FakeWireCatalog catalog;
    QTemporaryDir dir;
    Studies::Study study{false};
    QString path;
    QByteArray file;
};

TEST_F(StudyArchChunks, LayoutOfTheUpperArchChunk)
{
    const std::vector<Chunk> chunks = ListChunks(file);
    std::vector<uint32_t> ids = Ids(chunks);
    auto upper = std::find(ids.begin(), ids.end(), Chunks::MAXILLAARCH);
    ASSERT_NE(upper, ids.end());
    ASSERT_NE(upper + 1, ids.end());
    EXPECT_EQ(*(upper + 1), Chunks::MANDIBLEARCH);

    const QByteArray& p = chunks[size_t(upper - ids.begin())].payload;
    // 4 for the form, 1 for the lock, 8 for clipping, 36 for the three vectors, 1 + 4 + 4 for the
    // Bolton view, middle point and Bolton mode, and 64 for the tooth offsets. The fields are
    // packed without padding, hence floats at odd offsets.
    ASSERT_EQ(p.size(), 122);
    EXPECT_EQ(U32At(p, 0), 2u);     // the current form's position
    EXPECT_EQ(uint8_t(p[4]), 1);    // locked
    EXPECT_EQ(FloatAt(p, 5), 1.5f); // begin and end clipping
    EXPECT_EQ(FloatAt(p, 9), 2.5f);
    EXPECT_EQ(FloatAt(p, 13), 1.1f); // scale, position, rotation
    EXPECT_EQ(FloatAt(p, 21), 1.3f);
    EXPECT_EQ(FloatAt(p, 29), -18.0f);
    EXPECT_EQ(FloatAt(p, 45), 7.0f);
    EXPECT_EQ(uint8_t(p[49]), 1);      // Bolton view
    EXPECT_EQ(FloatAt(p, 50), -0.75f); // middle point offset
    EXPECT_EQ(U32At(p, 54), 2u);       // Bolton mode
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(FloatAt(p, 58 + 4 * i), 0.25f * float(i + 1)) << i;
}

TEST_F(StudyArchChunks, BothArchesReadBack)
{
    Studies::Study loaded(false);
    ASSERT_TRUE(LoadInto(loaded, path));
    Geometry::Geometry& source = *study.GetGeometry(0);
    Geometry::Geometry& target = *loaded.GetGeometry(0);
    const struct
    {
        Arches::Arch* written;
        Arches::Arch* read;
    } pairs[] = {{source.GetArchMaxilla(), target.GetArchMaxilla()},
                 {source.GetArchMandible(), target.GetArchMandible()}};
    for (const auto& pair : pairs) {
        const Arches::Arch& a = *pair.written;
        const Arches::Arch& b = *pair.read;
        EXPECT_EQ(b.GetCurrentShapeIndex(), a.GetCurrentShapeIndex());
        EXPECT_EQ(b.m_bLocked, a.m_bLocked);
        EXPECT_EQ(b.m_fBeginClipping, a.m_fBeginClipping);
        EXPECT_EQ(b.m_fEndClipping, a.m_fEndClipping);
        EXPECT_TRUE(b.m_ptScale == a.m_ptScale);
        EXPECT_TRUE(b.m_ptPosition == a.m_ptPosition);
        EXPECT_TRUE(b.m_ptRotation == a.m_ptRotation);
        EXPECT_EQ(b.m_bShowBolton, a.m_bShowBolton);
        EXPECT_EQ(b.m_fMiddlePointOffset, a.m_fMiddlePointOffset);
        EXPECT_EQ(b.m_nBoltonMode, a.m_nBoltonMode);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(b.m_fToothOffsets[i], a.m_fToothOffsets[i]) << i;
    }
    // A fixed number besides the comparison with the source: position 2 in the upper forms must
    // lead to this wire, not merely to the same one in both studies.
    EXPECT_EQ(target.GetArchMaxilla()->GetCurrentWireID(), 103);
}

TEST_F(StudyArchChunks, FormIndexOutOfRangeKeepsTheFormAndReadsTheRest)
{
    const int at = PayloadOffset(file, Chunks::MAXILLAARCH);
    ASSERT_GT(at, 0);
    QByteArray patched = file;
    // The low byte of the form index comes first, so this turns 2 into 3, one past the last valid
    // position.
    patched[at] = 3; // the number of the upper forms
    ASSERT_TRUE(TestUtil::WriteAll(path, patched));
    Studies::Study loaded(false);
    ASSERT_TRUE(LoadInto(loaded, path));
    const Arches::ArchMaxilla& upper = *loaded.GetGeometry(0)->GetArchMaxilla();
    EXPECT_EQ(upper.GetCurrentWireID(), 101);
    EXPECT_TRUE(upper.m_bLocked);
    // 0.25 * 16, the last field of the chunk: the rejected index must not stop or shift the
    // reading of what follows.
    EXPECT_EQ(upper.m_fToothOffsets[15], 4.0f);
}

TEST_F(StudyArchChunks, ACutOffArchChunkFailsTheLoad)
{
    const int at = PayloadOffset(file, Chunks::MANDIBLEARCH);
    ASSERT_GT(at, 0);
    // Payload bytes left of the lower arch: none, part of the form index, the index alone, a cut
    // inside the first tooth offset (bytes 58 to 61), and all but the last byte of 122.
    for (int kept : {0, 3, 4, 60, 121}) {
        ASSERT_TRUE(TestUtil::WriteAll(path, file.left(at + kept)));
        Studies::Study loaded(false);
        EXPECT_FALSE(LoadInto(loaded, path)) << kept;
    }
}

} // namespace
