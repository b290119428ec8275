// Implants and the jaw-motion recording in the study file: the newest form written and
// read back, two older forms written by a Python script, and damaged chunks.
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "support/testutil.h"
#include "writer_support.h"
#include "zebris/zebris.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Mivo;
namespace Chunks = Studies::StudyFileChunks;

namespace {

// Runs the script with the folder as its one argument and waits until it ends. The result is the
// script's exit code, so 0 means the older study files were written to the folder.
int RunFixtureScript(const QString& folder)
{
    return QProcess::execute(
        QStringLiteral("python3"),
        {TestUtil::DataPath(QStringLiteral("../studies/measurements_fixture.py")), folder});
}

} // namespace

TEST(ImplantChunks, ImplantsAndRecordingSurviveSaveLoadSave)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    RoundTrip::AddMeasurementsCephImplants(*study, dir.path());
    // The mesh bytes are copied from the first implant before saving, so the reloaded layer can be
    // compared byte for byte. The implants come from the call above, so this cannot be moved
    // before it.
    const std::vector<uint8_t> mesh =
        study->GetGeometry(0)->implants[0]->settings->GetLayer(0)->GetFileData();
    std::unique_ptr<Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);

    Geometry::Geometry& scene = *reloaded->GetGeometry(0);
    ASSERT_EQ(scene.implants.size(), 2u);
    const Implants::Implant& implant = *scene.implants[0];
    // The last character lies outside the basic plane: it takes two units in UTF-16 but one
    // wchar_t where that is 32 bits wide. A length counted in the wrong unit would damage the name
    // or what follows it.
    EXPECT_EQ(implant.parameters.name, L"Implant \U0001F600");
    EXPECT_TRUE(implant.parameters.locked);
    EXPECT_TRUE(implant.parameters.leading);
    EXPECT_EQ(implant.parameters.mandibular, 1);
    EXPECT_EQ(implant.parameters.tooth, 36);
    EXPECT_DOUBLE_EQ(implant.parameters.transform.m[12], 12.5);
    EXPECT_FLOAT_EQ(implant.GetCurrentPoint().z, 3.0f);
    const Implants::ImplantSettings& s = *implant.settings;
    EXPECT_EQ(s.producer, L"Producent Ż");
    EXPECT_EQ(s.line, L"Line \U0001F600");
    EXPECT_EQ(s.name, L"Body 4.1");
    EXPECT_DOUBLE_EQ(s.boneLevelOffset, 0.75);

    // Slots 0, 2 and 9 were stored, the derived slot 1 was not; the kinds an implant
    // derives (3 to 8) are made again by the build.
    std::vector<uint32_t> kinds;
    // The kinds are collected in the order GetLayers gives them, and the expected list is
    // ascending. Comparing whole lists also shows that nothing else was made, such as kind 1.
    for (const auto& entry : s.GetLayers())
        kinds.push_back(entry.first);
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The generated mark tells the layers made by the build from those read out of the file.
    for (uint32_t kind = 3; kind <= 8; ++kind)
        EXPECT_TRUE(s.GetLayer(kind)->IsGenerated()) << kind;
    const Implants::ImplantLayer& body = *s.GetLayer(0);
    EXPECT_EQ(body.GetFileData(), mesh);
    EXPECT_EQ(body.fileName, L"body.stl");
    EXPECT_EQ(body.radiusVector, (std::vector<double>{2.0, 2.05, 1.5}));
    EXPECT_EQ(body.heightVector, (std::vector<double>{5.0, 6.5}));
    EXPECT_DOUBLE_EQ(body.topSegmentAngle, 15.0);
    EXPECT_DOUBLE_EQ(body.rotation, 30.0);
    EXPECT_TRUE(body.hasOuterRadius);
    EXPECT_DOUBLE_EQ(body.outerRadius, 2.5);
    // Kind 9 has to come back as a GuidingLayer. If the loader made a plain ImplantLayer the cast
    // would give null, and the ASSERT stops before the sleeve's fields are read.
    auto* sleeve = dynamic_cast<const Implants::GuidingLayer*>(s.GetLayer(9));
    ASSERT_TRUE(sleeve);
    EXPECT_TRUE(sleeve->guidingType);
    EXPECT_FLOAT_EQ(sleeve->cylinderDistance, 17.5f);
    EXPECT_TRUE(sleeve->GetFileData().empty());
    // The last visible implant read is the selected one.
    EXPECT_EQ(scene.GetSelectedImplant(), scene.implants[0]);
    // The second implant is read later but is hidden, which is why the selection above is the
    // first one.
    EXPECT_FALSE(scene.implants[1]->IsVisible());

    // Only the second scene holds a recording.
    EXPECT_EQ(scene.zebrisData, nullptr);
    const Zebris::Zebris* recording = reloaded->GetGeometry(1)->zebrisData;
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->headers[0], L"Pacjent \U0001F600");
    EXPECT_FLOAT_EQ(recording->referencePoints[10].x, 10.0f);
    EXPECT_FLOAT_EQ(recording->referencePoints[3].x, 0.0f); // not stored
    ASSERT_EQ(recording->records.size(), 3u);
    // An empty record keeps its place in the list; if it were dropped, the four frames checked
    // next would move from index 2 to 1.
    EXPECT_TRUE(recording->records[1].empty());
    ASSERT_EQ(recording->records[2].size(), 4u);
    EXPECT_EQ(recording->records[2][3].index, 3);
    EXPECT_FLOAT_EQ(recording->records[2][3].points[4].y, 4.0f);
    EXPECT_FLOAT_EQ(recording->records[2][3].values[2], 0.75f);
}

// The first scene block has the implants and no recording; the second the recording.
TEST(ImplantChunks, RecordingIsWrittenInItsOwnSceneBlockOnly)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    RoundTrip::AddMeasurementsCephImplants(*study, dir.path());
    const QString file = dir.filePath("study.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, file));
    // The ids are listed in file order, which is what lets the loop below assign each chunk to the
    // scene block it follows.
    const std::vector<uint32_t> ids = WriterTest::Ids(WriterTest::ListChunks(TestUtil::ReadAll(file)));
    std::vector<int> blockOfRecording, blockOfImplant;
    // Starts at -1 so that the first scene marker makes it 0. An implant or recording chunk before
    // any marker would be noted as block -1 and fail the comparison.
    int block = -1;
    for (uint32_t id : ids) {
        if (id == Chunks::FC_NEXTGEOMETRY)
            ++block;
        if (id == Chunks::ZEBRIS_DATA)
            blockOfRecording.push_back(block);
        if (id == Chunks::IMPLANT)
            blockOfImplant.push_back(block);
    }
    // Comparing the whole lists checks the number of chunks as well as their place: one recording
    // in block 1, two implants in block 0.
    EXPECT_EQ(blockOfRecording, std::vector<int>{1});
    EXPECT_EQ(blockOfImplant, (std::vector<int>{0, 0}));
}

TEST(ImplantChunks, OlderFormsLoad)
{
    QTemporaryDir dir;
    // The older files exist only once the script has written them, so without python3 there is
    // nothing to load and the test stops here.
    if (!TestUtil::HaveProgram(QStringLiteral("python3"))) {
        SKIP_OR_FAIL("python3 is missing");
    }
    const int rc = RunFixtureScript(dir.path());
    // Below zero: python3 did not start, or the script crashed.
    ASSERT_EQ(rc, 0) << "the fixture script failed";

    {
        // The study starts without a scene, so the scene examined below comes from the file. Each
        // older form has its own block and study, so nothing carries over between them.
        Studies::Study study(false);
        ASSERT_TRUE(RoundTrip::LoadInto(study, dir.filePath("implant_v2.qel")));
        Geometry::Geometry& scene = *study.GetGeometry(0);
        ASSERT_EQ(scene.implants.size(), 1u);
        const Implants::Implant& implant = *scene.implants[0];
        EXPECT_EQ(implant.parameters.name, L"Old implant");
        EXPECT_DOUBLE_EQ(implant.parameters.transform.m[12], 4.0);
        EXPECT_FLOAT_EQ(implant.GetCurrentPoint().y, 2.0f);
        EXPECT_EQ(implant.settings->producer, L"Producer");
        EXPECT_EQ(implant.settings->name, L"Model");
        EXPECT_FLOAT_EQ(implant.settings->colour.red, 1.0f);
        EXPECT_FLOAT_EQ(implant.settings->colour.alpha, 1.0f);
        ASSERT_TRUE(implant.settings->GetLayer(0));
        EXPECT_EQ(implant.settings->GetLayer(0)->heightVector, std::vector<double>{10.0});
        EXPECT_TRUE(implant.settings->GetLayer(0)->GetFileData().empty());
        // The two stored kinds and the six derived ones.
        EXPECT_EQ(implant.settings->GetLayers().size(), 8u);
        EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 4);
    }
    {
        Studies::Study study(false);
        ASSERT_TRUE(RoundTrip::LoadInto(study, dir.filePath("implant_v7.qel")));
        Geometry::Geometry& scene = *study.GetGeometry(0);
        ASSERT_EQ(scene.implants.size(), 1u);
        const Implants::Implant& implant = *scene.implants[0];
        EXPECT_FALSE(implant.IsVisible());
        EXPECT_TRUE(implant.parameters.leading);
        EXPECT_EQ(implant.parameters.mandibular, 1);
        EXPECT_TRUE(implant.parameters.locked);
        const Implants::ImplantLayer& body = *implant.settings->GetLayer(0);
        // The has-value flag 0 consumes the value and leaves the layer without one.
        EXPECT_FALSE(body.hasOuterRadius);
        EXPECT_DOUBLE_EQ(body.outerRadius, 0.0);
        EXPECT_DOUBLE_EQ(body.rotation, 45.0);
        // The expected mesh is a simple ramp in which byte i holds the value i, from 0 to 99, so a
        // lost or shifted byte shows at once.
        std::vector<uint8_t> expected(100);
        for (int i = 0; i < 100; ++i)
            expected[i] = uint8_t(i);
        EXPECT_EQ(body.GetFileData(), expected);
        auto* sleeve = dynamic_cast<const Implants::GuidingLayer*>(implant.settings->GetLayer(9));
        ASSERT_TRUE(sleeve);
        // The sleeve does have an outer radius while the body of the same implant has none, so the
        // flag is read for each layer separately.
        EXPECT_TRUE(sleeve->hasOuterRadius);
        EXPECT_FLOAT_EQ(sleeve->cylinderDistance, 17.5f);
        EXPECT_TRUE(sleeve->guidingType);
        // A kind the settings did not know becomes a layer of its own.
        ASSERT_TRUE(implant.settings->GetLayer(14));
        EXPECT_DOUBLE_EQ(implant.settings->GetLayer(14)->offset, 2.0);
        EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 4);
    }
}

// An implant or recording chunk whose declared length is one byte short, or which the end
// of the file cuts, fails the load cleanly; so does a frame count beyond the chunk.
TEST(ImplantChunks, DamagedChunksFailTheLoad)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    RoundTrip::AddMeasurementsCephImplants(*study, dir.path());
    const QString file = dir.filePath("study.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, file));
    const QByteArray bytes = TestUtil::ReadAll(file);

    // Remembers which kinds were damaged already. The file holds two implant chunks, and insert
    // reports true only for the first, so each kind is tried once.
    std::set<uint32_t> seen;
    // The walk skips the first four bytes and then steps from chunk to chunk: a 4-byte id, a
    // 4-byte length, then the data. A chunk of length 27, for instance, moves the position by 35.
    int pos = 4;
    while (pos + 8 <= bytes.size()) {
        const uint32_t id = WriterTest::U32At(bytes, pos);
        const uint32_t length = WriterTest::U32At(bytes, pos + 4);
        if ((id == Chunks::IMPLANT || id == Chunks::ZEBRIS_DATA) && seen.insert(id).second) {
            QByteArray shorter = bytes;
            // Only the declared length changes; the data stays in the file. The reader therefore
            // meets the end of the chunk one byte before the end of its content. The subtraction
            // needs a length of at least 1.
            const uint32_t less = length - 1;
            shorter.replace(pos + 4, 4, QByteArray(reinterpret_cast<const char*>(&less), 4));
            ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("short.qel"), shorter));
            Studies::Study a(false);
            EXPECT_FALSE(RoundTrip::LoadInto(a, dir.filePath("short.qel"))) << std::hex << id;

            // Here the declared length stays right and the file itself ends one byte early, so the
            // chunk promises more than can be read.
            ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("cut.qel"), bytes.left(pos + 8 + int(length) - 1)));
            Studies::Study b(false);
            EXPECT_FALSE(RoundTrip::LoadInto(b, dir.filePath("cut.qel"))) << std::hex << id;
        }
        if (id == Chunks::ZEBRIS_DATA) {
            // The record count of the recording raised beyond what the chunk holds.
            int at = pos + 8;
            // Steps over eight entries of varying size, each a 4-byte count followed by that many
            // 4-byte units. An entry with count 5 takes 4 + 20 = 24 bytes.
            for (int i = 0; i < 8; ++i)
                at += 4 + 4 * int(WriterTest::U32At(bytes, at));
            // The record count lies a fixed 108 bytes after those entries. If the layout of the
            // recording changes, this distance has to change with it, or the wrong field is
            // overwritten.
            at += 108;
            QByteArray huge = bytes;
            // This is 268,435,456 records, where the recording holds three. The chunk keeps its
            // true length, so the count alone has to make the load fail.
            const uint32_t many = 0x10000000u;
            huge.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&many), 4));
            ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("huge.qel"), huge));
            Studies::Study c(false);
            EXPECT_FALSE(RoundTrip::LoadInto(c, dir.filePath("huge.qel")));
        }
        // The step uses the length from the undamaged bytes; the changes were made in copies, so
        // the walk stays in line with the chunks.
        pos += 8 + int(length);
    }
    // Both kinds must have been met, otherwise the loop could end without damaging anything and
    // the test would pass for no reason.
    EXPECT_EQ(seen.size(), 2u);
}
