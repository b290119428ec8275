// The 3D arch's four chunks: what the writer stores, what the reader makes of it.
#include "arches/architems.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "writer_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Mivo::Arches::FiorelliArch;
using Mivo::Math::Point;
using Mivo::Studies::Study;
using namespace WriterTest;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

// Copies the bits U32At assembles from four bytes into a float. The memcpy keeps the exact bit
// pattern without breaking the aliasing rules, so callers can compare with EXPECT_EQ and need no
// tolerance.
float ReadFloat(const QByteArray& bytes, int offset)
{
    const uint32_t bits = U32At(bytes, offset);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// Low byte first, whatever the machine's own order: 384 is 0x180 and becomes 80 01 00 00.
QByteArray U32Bytes(uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// Only the first four bytes of header are used, so a whole file may be passed. Each size field is
// taken from the payload at hand, which keeps the chunks after a replaced payload in step.
QByteArray Rebuild(const QByteArray& header, const std::vector<Chunk>& chunks)
{
    QByteArray file = header.left(4);
    for (const Chunk& chunk : chunks)
        file += U32Bytes(chunk.id) + U32Bytes(uint32_t(chunk.payload.size())) + chunk.payload;
    return file;
}

// Gives the first match, as a pointer into the caller's vector. It is good only while that vector
// lives and does not grow.
Chunk* Find(std::vector<Chunk>& chunks, uint32_t id)
{
    for (Chunk& chunk : chunks)
        if (chunk.id == id)
            return &chunk;
    return nullptr;
}

// Loads a study file into a study of its own; the first scene is returned.
std::shared_ptr<Mivo::Geometry::Geometry> Load(Study& study, const QString& path, bool* ok)
{
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    // The state LoadStudyFile works on is set up by hand: a current scene that the study observes
    // and that is still marked as pending.
    study.currentGeometry->AddObserver(&study);
    study.firstGeometryPending = 1;
    *ok = study.LoadStudyFile(false);
    // A flag still set after a successful read leaves the scene to be listed here. The scene is
    // returned after a failed read too, so callers check ok first.
    if (*ok && study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return study.currentGeometry;
}

// Fills an arch with data in which a swapped list, entry or jaw shows up. The measured points lie
// on the same parabolas as the curves: z is 2 for the upper jaw and -2 for the lower.
void FillArch(FiorelliArch& arch)
{
    // Nine points per curve, x from -40 to 40. The last upper one is (40, -32, 2), as -0.02 * 1600
    // is -32.
    for (int x = -40; x <= 40; x += 10) {
        arch.m_vUpperCurve.emplace_back(float(x), -0.02f * float(x * x), 2.0f);
        arch.m_vLowerCurve.emplace_back(float(x), -0.018f * float(x * x), -2.0f);
    }
    const float widths[7] = {8.5f, 6.5f, 7.5f, 7.0f, 6.8f, 10.0f, 9.0f};
    // Even lists run towards negative x, odd ones towards positive. Each width adds a start and an
    // end point, so a list gets 14, and one tooth ends where the next begins: list 0 goes 0.5, -8,
    // -8, -14.5 and so on.
    for (int list = 0; list < 4; ++list) {
        const float side = list % 2 == 0 ? -1.0f : 1.0f;
        const float z = list < 2 ? 2.0f : -2.0f;
        const float k = list < 2 ? -0.02f : -0.018f;
        float x = list % 2 == 0 ? 0.5f : -0.5f;
        for (float width : widths) {
            arch.m_vToothPoints[list].emplace_back(x, k * x * x, z);
            x += side * width;
            arch.m_vToothPoints[list].emplace_back(x, k * x * x, z);
        }
    }
    // It makes this list 15 long, so neither writer nor reader can count on points coming in
    // pairs.
    arch.m_vToothPoints[FiorelliArch::kLowerLeft].emplace_back(33.0f, -20.0f, -2.0f); // a lone point
    for (int e = 0; e < 16; ++e) {
        arch.m_UpperParameters.m_aEntries[e] = {0.1f * float(e), -0.05f * float(e), 0.25f + 0.01f * float(e)};
        arch.m_LowerParameters.m_aEntries[e] = {-0.1f * float(e), 0.05f * float(e), 0.5f - 0.01f * float(e)};
    }
    // Comes last because the layout is worked out from the curves, points and values filled in
    // above.
    arch.Calculate();
}

// Compares without tolerance, since floats stored bit for bit must come back equal. The size
// checks are ASSERTs because the loops index both sides; a failing one leaves this helper only,
// not the calling test.
void ExpectSameArch(const FiorelliArch& actual, const FiorelliArch& expected)
{
    ASSERT_EQ(actual.m_vUpperCurve.size(), expected.m_vUpperCurve.size());
    ASSERT_EQ(actual.m_vLowerCurve.size(), expected.m_vLowerCurve.size());
    // One index serves both curves, which relies on them being equally long, as FillArch makes
    // them.
    for (size_t i = 0; i < actual.m_vUpperCurve.size(); ++i) {
        EXPECT_EQ(actual.m_vUpperCurve[i].DistanceTo(expected.m_vUpperCurve[i]), 0.0f);
        EXPECT_EQ(actual.m_vLowerCurve[i].DistanceTo(expected.m_vLowerCurve[i]), 0.0f);
    }
    for (int list = 0; list < 4; ++list) {
        ASSERT_EQ(actual.m_vToothPoints[list].size(), expected.m_vToothPoints[list].size()) << list;
        for (size_t i = 0; i < actual.m_vToothPoints[list].size(); ++i)
            EXPECT_EQ(actual.m_vToothPoints[list][i].DistanceTo(expected.m_vToothPoints[list][i]), 0.0f);
        // The arch points are in none of the four chunks, so a match here means the loaded study
        // worked them out again from what it read.
        ASSERT_EQ(actual.m_vArchPoints[list].size(), expected.m_vArchPoints[list].size()) << list;
        for (size_t i = 0; i < actual.m_vArchPoints[list].size(); ++i)
            EXPECT_EQ(actual.m_vArchPoints[list][i].DistanceTo(expected.m_vArchPoints[list][i]), 0.0f)
                << list << " " << i;
    }
    for (int e = 0; e < 16; ++e) {
        for (const auto& pair : {std::make_pair(&actual.m_UpperParameters, &expected.m_UpperParameters),
                                 std::make_pair(&actual.m_LowerParameters, &expected.m_LowerParameters)}) {
            EXPECT_EQ(pair.first->m_aEntries[e].fStripping1, pair.second->m_aEntries[e].fStripping1) << e;
            EXPECT_EQ(pair.first->m_aEntries[e].fStripping2, pair.second->m_aEntries[e].fStripping2) << e;
            EXPECT_EQ(pair.first->m_aEntries[e].fSpace, pair.second->m_aEntries[e].fSpace) << e;
        }
    }
}

class StudyFiorelliArchTest : public ::testing::Test
{
protected:
    // Fills a new scene's arch, saves the study and returns the file's bytes. It uses EXPECT
    // because a gtest ASSERT cannot stand in a function that returns a value.
    QByteArray Save(const std::function<void(FiorelliArch&)>& fill)
    {
        auto scene = study.CreateGeometry();
        fill(Mivo::Arches::ItemsOf(scene).fiorelliArch);
        source = &Mivo::Arches::ItemsOf(scene).fiorelliArch;
        path = dir.filePath(QStringLiteral("arch.qel"));
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        EXPECT_TRUE(study.Save());
        return TestUtil::ReadAll(path);
    }

    QTemporaryDir dir;
    Study study{false};
    // Points into a scene of the study member, so it serves as the reference for as long as the
    // fixture lives.
    FiorelliArch* source = nullptr;
    QString path;
};

TEST_F(StudyFiorelliArchTest, ChunksHoldCurvesPointsAndValuesAndReadBackWhole)
{
    const QByteArray file = Save(FillArch);
    bool ok = false;
    std::vector<Chunk> chunks = ListChunks(file, &ok);
    ASSERT_TRUE(ok);

    // All four pointers go into the same vector, so their differences below count chunks. The null
    // check has to come before that subtraction.
    const Chunk* upper = Find(chunks, Chunks::FIORELLIARCH_UPPER);
    const Chunk* lower = Find(chunks, Chunks::FIORELLIARCH_LOWER);
    const Chunk* points = Find(chunks, Chunks::FIORELLIARCH_POINTS);
    const Chunk* values = Find(chunks, Chunks::FIORELLIARCH_TOOTH_PARAMETERS);
    ASSERT_TRUE(upper && lower && points && values);
    // In this order, right after each other.
    EXPECT_EQ(lower - upper, 1);
    EXPECT_EQ(points - lower, 1);
    EXPECT_EQ(values - points, 1);

    // A point is three floats, 12 bytes, so the ninth starts at byte 96. Offset 8 in the lower
    // curve is the z of its first point.
    ASSERT_EQ(upper->payload.size(), 9 * 12);
    EXPECT_EQ(ReadFloat(upper->payload, 12 * 8), 40.0f);
    EXPECT_EQ(ReadFloat(upper->payload, 12 * 8 + 4), -32.0f);
    EXPECT_EQ(ReadFloat(upper->payload, 12 * 8 + 8), 2.0f);
    EXPECT_EQ(ReadFloat(lower->payload, 8), -2.0f);

    // One kind byte and a point per measured point, list 0 first.
    ASSERT_EQ(points->payload.size(), (14 + 14 + 14 + 15) * 13);
    // A record is 13 bytes with its list number in front. Record 14, at byte 182, is the first of
    // list 1.
    for (int record = 0; record < 57; ++record)
        EXPECT_EQ(int(uint8_t(points->payload[record * 13])), record < 14   ? 0
                                                              : record < 28 ? 1
                                                              : record < 42 ? 2
                                                                            : 3);
    // The lone point is the last record: it starts at byte 728, and its x follows the kind byte at
    // 729.
    EXPECT_EQ(ReadFloat(points->payload, 56 * 13 + 1), 33.0f);

    // 2 x 16 triples, each stored as first stripping, space, second stripping.
    ASSERT_EQ(values->payload.size(), 384);
    // Upper entry 3 starts at byte 36. The lower jaw follows the 16 upper triples, so its entry 9
    // is triple 25 at byte 300, with the space at 304.
    EXPECT_EQ(ReadFloat(values->payload, 3 * 12 + 0), source->m_UpperParameters.m_aEntries[3].fStripping1);
    EXPECT_EQ(ReadFloat(values->payload, 3 * 12 + 4), source->m_UpperParameters.m_aEntries[3].fSpace);
    EXPECT_EQ(ReadFloat(values->payload, 3 * 12 + 8), source->m_UpperParameters.m_aEntries[3].fStripping2);
    EXPECT_EQ(ReadFloat(values->payload, (16 + 9) * 12 + 4), source->m_LowerParameters.m_aEntries[9].fSpace);

    Study reloaded(false);
    auto scene = Load(reloaded, path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(Mivo::Arches::ItemsOf(scene).fiorelliArch.IsValid());
    // The laid-out points are those of the stored values, not of zero spacing.
    ExpectSameArch(Mivo::Arches::ItemsOf(scene).fiorelliArch, *source);
}

// Clearing one list after FillArch makes the arch invalid while its calculated points stay in the
// source. The three geometry chunks are still written, but empty, and the reloaded arch must have
// no calculated points.
TEST_F(StudyFiorelliArchTest, AnArchNotBuiltStoresOnlyItsValues)
{
    const QByteArray file = Save([](FiorelliArch& arch) {
        FillArch(arch);
        arch.m_vToothPoints[FiorelliArch::kUpperLeft].clear();
    });
    std::vector<Chunk> chunks = ListChunks(file);
    for (uint32_t id :
         {Chunks::FIORELLIARCH_UPPER, Chunks::FIORELLIARCH_LOWER, Chunks::FIORELLIARCH_POINTS}) {
        ASSERT_TRUE(Find(chunks, id)) << std::hex << id;
        EXPECT_EQ(Find(chunks, id)->payload.size(), 0) << std::hex << id;
    }
    ASSERT_TRUE(Find(chunks, Chunks::FIORELLIARCH_TOOTH_PARAMETERS));
    EXPECT_EQ(Find(chunks, Chunks::FIORELLIARCH_TOOTH_PARAMETERS)->payload.size(), 384);

    Study reloaded(false);
    bool ok = false;
    auto scene = Load(reloaded, path, &ok);
    ASSERT_TRUE(ok);
    const FiorelliArch& arch = Mivo::Arches::ItemsOf(scene).fiorelliArch;
    EXPECT_FALSE(arch.IsValid());
    EXPECT_TRUE(arch.m_vUpperCurve.empty());
    EXPECT_EQ(arch.m_UpperParameters.m_aEntries[5].fSpace, source->m_UpperParameters.m_aEntries[5].fSpace);
    for (const std::vector<Point>& list : arch.m_vArchPoints)
        EXPECT_TRUE(list.empty());
}

TEST_F(StudyFiorelliArchTest, ReaderToleratesOddChunksAndFailsOnACutFile)
{
    const QByteArray file = Save(FillArch);
    const std::vector<Chunk> original = ListChunks(file);

    struct Case
    {
        const char* name;
        uint32_t id;
        QByteArray payload; // replaces the chunk's payload
        int valuesRead;     // floats of the spacing values taken from the chunk
    };
    // Find takes a non-const vector, hence the copy.
    std::vector<Chunk> copy = original;
    const QByteArray values = Find(copy, Chunks::FIORELLIARCH_TOOTH_PARAMETERS)->payload;
    const QByteArray points = Find(copy, Chunks::FIORELLIARCH_POINTS)->payload;
    // A record whose kind byte, 4, names none of the lists 0 to 3; the rest is zero.
    QByteArray kind4(13, '\0');
    kind4[0] = 4;
    // A full chunk holds 2 * 16 * 3 = 96 floats. Only whole floats count: six bytes give one value
    // and the two left over are dropped. Bytes past 384 are skipped.
    const Case cases[] = {
        {"whole", Chunks::FIORELLIARCH_TOOTH_PARAMETERS, values, 96},
        {"five values", Chunks::FIORELLIARCH_TOOTH_PARAMETERS, values.left(20), 5},
        {"six bytes", Chunks::FIORELLIARCH_TOOTH_PARAMETERS, values.left(6), 1},
        {"empty", Chunks::FIORELLIARCH_TOOTH_PARAMETERS, QByteArray(), 0},
        {"longer", Chunks::FIORELLIARCH_TOOTH_PARAMETERS, values + QByteArray(7, 'x'), 96},
        {"kind 4 records", Chunks::FIORELLIARCH_POINTS, points + kind4 + kind4, 96},
    };
    for (const Case& c : cases) {
        // Each case starts from the unchanged chunks, so replacements do not add up.
        std::vector<Chunk> chunks = original;
        Find(chunks, c.id)->payload = c.payload;
        const QString mutated = dir.filePath(QStringLiteral("mutated.qel"));
        ASSERT_TRUE(TestUtil::WriteAll(mutated, Rebuild(file, chunks)));

        Study reloaded(false);
        bool ok = false;
        auto scene = Load(reloaded, mutated, &ok);
        ASSERT_TRUE(ok) << c.name;
        const FiorelliArch& arch = Mivo::Arches::ItemsOf(scene).fiorelliArch;
        // Values not in the chunk keep their defaults.
        for (int i = 0; i < 96; ++i) {
            // Maps the running float number to jaw, entry and field in file order. Value 52 is in
            // the lower jaw, entry 17 % 16 = 1, field 52 % 3 = 1, the space. With five values
            // read, entry 1 has its space but a zero second stripping.
            const int e = (i / 3) % 16;
            const auto& loaded =
                i < 48 ? arch.m_UpperParameters.m_aEntries[e] : arch.m_LowerParameters.m_aEntries[e];
            const auto& saved =
                i < 48 ? source->m_UpperParameters.m_aEntries[e] : source->m_LowerParameters.m_aEntries[e];
            const float stored[3] = {saved.fStripping1, saved.fSpace, saved.fStripping2};
            const float read[3] = {loaded.fStripping1, loaded.fSpace, loaded.fStripping2};
            EXPECT_EQ(read[i % 3], i < c.valuesRead ? stored[i % 3] : 0.0f) << c.name << " value " << i;
        }
        // The chunks after it are still found: the arch's points are all there.
        EXPECT_EQ(arch.m_vToothPoints[FiorelliArch::kLowerLeft].size(), 15u) << c.name;
        // These counts also show that the two kind 4 records went into neither of the lists
        // checked here.
        EXPECT_EQ(arch.m_vToothPoints[0].size(), 14u) << c.name;
    }

    // A file that ends inside the chunk fails to load, and nothing crashes.
    const int at = file.indexOf(U32Bytes(Chunks::FIORELLIARCH_TOOTH_PARAMETERS) + U32Bytes(384));
    ASSERT_GT(at, 0);
    const QString cut = dir.filePath(QStringLiteral("cut.qel"));
    // Keeps the 8 header bytes and 100 of the 384 promised. ok starts as true below, so the false
    // must come from the load.
    ASSERT_TRUE(TestUtil::WriteAll(cut, file.left(at + 8 + 100)));
    Study reloaded(false);
    bool ok = true;
    Load(reloaded, cut, &ok);
    EXPECT_FALSE(ok);
}

} // namespace
