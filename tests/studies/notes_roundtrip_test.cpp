// Notes, pictures, attached files, texts, the custom layout and the volume through save
// and reopen; older and damaged chunk forms made by a Python fixture writer.
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/attachedfile.h"
#include "studies/geometryattachementfile.h"
#include "studies/regionnote.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"
#include "utils/log.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

using namespace Mivo;

namespace RoundTrip {
// Declared by hand, so the signature must stay equal to the definition's or the program no longer
// links.
uint16_t VolumeSample(int z, int y, int x);
}

namespace {

QString Script()
{
    return QDir(TestUtil::DataPath("..")).filePath("studies/notes_chunks.py");
}

// Runs the Python helper; its standard output, or a failure of the test.
QString RunPython(const QStringList& arguments)
{
    // The function returns a value, so it cannot use ASSERT macros. A helper that does not start,
    // crashes or runs over 120000 ms (two minutes) adds a failure and gives an empty string. A
    // nonzero exit code also fails the test, but the output is still returned for the caller's
    // messages.
    QProcess process;
    process.start("python3", QStringList{Script()} + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "python3 did not run";
        return QString();
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return out;
}

// Walks the frames after the four-byte file header: id, length, then the payload. A chunk at 4
// with a length of 10 puts the next one at 4 + 8 + 10 = 22. Being a set, the result tells whether
// an id occurs, not how often.
std::set<uint32_t> ChunkIds(const QByteArray& bytes)
{
    std::set<uint32_t> ids;
    int at = 4;
    while (at + 8 <= bytes.size()) {
        uint32_t id, length;
        // Copied rather than read through a pointer, since payloads of any length leave the frames
        // unaligned.
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&length, bytes.constData() + at + 4, 4);
        ids.insert(id);
        at += 8 + int(length);
    }
    return ids;
}

// The work directory must stay until the test ends, because photo.jpg and xray.png are read back
// from it for comparison. The result is null when the base study could not be made, so callers
// assert it first.
std::unique_ptr<Studies::Study> MakeStudy(const QString& workDir)
{
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    if (study)
        RoundTrip::AddNotesPicturesVolume(*study, workDir);
    return study;
}

TEST(NotesPicturesVolumeRoundTrip, SaveLoadSaveKeepsEveryChunk)
{
    if (qEnvironmentVariableIsSet("NOTES_DEBUG_LOG"))
        Utils::SetLogHandler([](const std::string& s) { std::fprintf(stderr, "%s\n", s.c_str()); });
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = MakeStudy(dir.path());
    ASSERT_TRUE(study);
    std::unique_ptr<Studies::Study> reloaded;
    // An empty string means that the two saves agree; otherwise the text describes the difference.
    // The checks below then look at the reloaded values themselves, since two saves could agree
    // and both lack the same field.
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    // The save left the container's current jaw as it was.
    EXPECT_EQ(study->layers.parameters.toothPositions.currentJaw, 1);

    // Notes with their header, text and date.
    Geometry::Geometry& first = *reloaded->GetGeometry(0);
    Geometry::Geometry& second = *reloaded->GetGeometry(1);
    // An assertion, because the at() calls below would throw for a missing note.
    ASSERT_EQ(first.regionNotes.size(), 2u);
    const Studies::RegionNote& note = *first.regionNotes.at(4);
    EXPECT_EQ(note.header, L"Próchnica \U0001F600");
    EXPECT_EQ(note.text, L"16 distal\nzęby \U0001F600 do kontroli");
    EXPECT_EQ(note.day, 2);
    EXPECT_EQ(note.second, 15);
    EXPECT_FALSE(first.regionNotes.at(9)->visible);
    ASSERT_EQ(first.consultationNotes.size(), 1u);
    EXPECT_EQ(first.consultationNotes.at(1)->header, L"Konsultacja \U0001F600");
    EXPECT_EQ(second.regionNotes.size(), 1u);

    // Pictures keep their bytes, numbers and flags.
    ASSERT_EQ(first.internalImages.size(), 2u);
    ASSERT_EQ(second.internalImages.size(), 1u);
    const Images::InternalImage& photo = *first.internalImages[0];
    const QByteArray source = TestUtil::ReadAll(QDir(dir.path()).filePath("photo.jpg"));
    // Without this an unreadable photo would compare equal to a picture that had lost its bytes.
    ASSERT_FALSE(source.isEmpty());
    // GetBuffer is not const, so it is called through the scene's pointer and not through the
    // const reference.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(
                             photo.GetBufferSize() ? first.internalImages[0]->GetBuffer() : nullptr),
                         int(photo.GetBufferSize())),
              source);
    EXPECT_EQ(photo.number, 3);
    EXPECT_TRUE(photo.calibrated);
    EXPECT_TRUE(photo.thirdPicture);
    EXPECT_FALSE(photo.noseDirectionRight);
    EXPECT_EQ(photo.GetDate(), QDate(2026, 12, 3));
    EXPECT_EQ(first.internalImages[1]->number, 8);
    EXPECT_EQ(second.internalImages[0]->number, 7);
    // A picture without bytes is still kept, with its number.
    EXPECT_EQ(second.internalImages[0]->GetBufferSize(), 0u);
    // The lookup goes by the picture's number, not its position: number 8 is at index 1.
    EXPECT_EQ(reloaded->GetPictureByNumber(8), first.internalImages[1]);

    // Placed pictures, files, texts and the layout.
    EXPECT_EQ(first.GetParameters().pictureIndices[3], -1);
    EXPECT_DOUBLE_EQ(first.placedPictures[2].matrix[12], 20.0);
    ASSERT_EQ(first.attachedFiles.size(), 1u);
    EXPECT_EQ(first.attachedFiles[0]->buffer, (std::vector<uint8_t>{0x00, 0xFF, 0x7F}));
    ASSERT_EQ(first.noteAttachments.size(), 1u);
    EXPECT_TRUE(first.noteAttachments[0]->bytes.startsWith("%PDF"));
    EXPECT_EQ(first.notes, L"Notatki \U0001F600\nline two");
    EXPECT_EQ(first.comment, L"Lab model 17");
    EXPECT_EQ(reloaded->customViewLayout, study->customViewLayout);
    EXPECT_EQ(reloaded->customViewLayout.pictureIds[2], 8);
    EXPECT_EQ(reloaded->customViewLayout.noteIds[5], 254);

    // The volume.
    const Layers::LayerContainer& layers = reloaded->layers;
    ASSERT_EQ(layers.GetLayers().size(), 20u);
    for (int z = 0; z < 20; ++z) {
        const Layers::Layer* layer = layers.GetLayer(size_t(z));
        ASSERT_EQ(layer->GetWidth(), 64);
        ASSERT_EQ(layer->GetHeight(), 48);
        EXPECT_EQ(layer->GetBits(), 12);
        // The last sample of the slice: 47 * 64 + 63 = 3071 of 64 * 48 = 3072. A slice that is
        // shifted or cut short shows up here.
        EXPECT_EQ(layer->GetSamples()[47 * 64 + 63], RoundTrip::VolumeSample(z, 47, 63));
    }
    EXPECT_FLOAT_EQ(layers.voxelSize[0], 0.25f);
    EXPECT_EQ(reloaded->imageRange[3], 4000);
    EXPECT_EQ(layers.GetImageWindowLow(), 10);
    EXPECT_EQ(layers.GetVolumeWindowHigh(), 4000);
    EXPECT_EQ(layers.parameters.slicesMode, 2);
    // The values are compared as bit patterns. 0x3F800000 is 1.0f, so these lie only a few steps
    // above it, and a conversion that loses the lowest bits would be noticed.
    uint32_t sliceValues[9];
    layers.parameters.GetSliceValues(sliceValues);
    EXPECT_EQ(sliceValues[8], 0x3F800008u);
    EXPECT_EQ(sliceValues[3], 0x3F800003u);
    EXPECT_EQ(layers.parameters.toothPositions.curves[1].size(), 4u);
    ASSERT_EQ(layers.parameters.toothPositions.teeth[1].size(), 2u);
    EXPECT_EQ(layers.parameters.toothPositions.teeth[1][1].toothNumber, 32);
    EXPECT_FLOAT_EQ(layers.parameters.toothPositions.teeth[1][1].distance, 12.5f);
    EXPECT_FLOAT_EQ(layers.parameters.toothPositions.furtherPoints[7].z, -3.5f);
    // The file has no place for the current jaw: a reopened study starts on the upper jaw.
    EXPECT_EQ(layers.parameters.toothPositions.currentJaw, 0);
    EXPECT_EQ(layers.patientLastName, L"Kowalski");
    EXPECT_EQ(layers.scanSecondDate, "2026.12.02");
    EXPECT_EQ(layers.sourceFiles.back(), L"C:\\Badania\\CT\\slice002.dcm");
}

// Each save starts from what the previous load produced, so a loss that shows only after a second
// pass is found as well.
TEST(NotesPicturesVolumeRoundTrip, TwoCyclesKeepPictureBytesAndGrowTheHistory)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = MakeStudy(dir.path());
    ASSERT_TRUE(study);
    const QString first = dir.filePath("a.qel"), second = dir.filePath("b.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, first));
    Studies::Study loaded(false);
    ASSERT_TRUE(RoundTrip::LoadInto(loaded, first));
    ASSERT_TRUE(RoundTrip::SaveTo(loaded, second));
    Studies::Study again(false);
    ASSERT_TRUE(RoundTrip::LoadInto(again, second));
    // The second file has one more history stamp, as checked below, so the comparison has to
    // accept that difference and no other content may differ.
    EXPECT_EQ(RoundTrip::CompareSaves(TestUtil::ReadAll(first), TestUtil::ReadAll(second)), "");

    // In the order of the scene's pictures: index 0 is the photo, index 1 the X-ray.
    const QString sources[] = {dir.filePath("photo.jpg"), dir.filePath("xray.png")};
    for (int i = 0; i < 2; ++i) {
        const Images::InternalImage& picture = *again.GetGeometry(0)->internalImages[size_t(i)];
        // The cast is needed because GetBuffer is not const; the bytes are only copied here.
        const QByteArray bytes(
            reinterpret_cast<const char*>(const_cast<Images::InternalImage&>(picture).GetBuffer()),
            int(picture.GetBufferSize()));
        EXPECT_EQ(bytes, TestUtil::ReadAll(sources[i])) << i;
    }
    // The second file's history is the first's and one stamp more.
    ASSERT_EQ(again.saveHistory.size(), study->saveHistory.size() + 1);
    EXPECT_TRUE(std::equal(study->saveHistory.begin(), study->saveHistory.end(), again.saveHistory.begin()));

    // The Python reader finds every declared length used exactly and the slices' pattern.
    const QString report = RunPython({"check", second});
    // The line break belongs to the match: without it "slices 20" would also be found in "slices
    // 200".
    EXPECT_TRUE(report.contains("slices 20\n")) << report.toStdString();
    // Picture 7 has no bytes, hence the 0 after its number.
    EXPECT_TRUE(report.contains("picture 7 0 \n")) << report.toStdString();
    // The three attached bytes 0x00, 0xFF and 0x7F in hexadecimal; a zero byte must not end the
    // content.
    EXPECT_TRUE(report.contains("file 00ff7f\n")) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("history %1\n").arg(again.saveHistory.size())))
        << report.toStdString();
}

TEST(NotesPicturesVolumeRoundTrip, OmittingPatientDataLeavesOutNotesPicturesAndNames)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = MakeStudy(dir.path());
    ASSERT_TRUE(study);
    const QString full = dir.filePath("full.qel"), stripped = dir.filePath("stripped.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, full));
    // The getter returns a reference, so this sets the flag. The same study is saved before and
    // after, which leaves the flag as the cause of the missing chunks.
    study->GetOmitPatientData() = 1;
    ASSERT_TRUE(RoundTrip::SaveTo(*study, stripped));
    const std::set<uint32_t> withData = ChunkIds(TestUtil::ReadAll(full));
    const std::set<uint32_t> without = ChunkIds(TestUtil::ReadAll(stripped));
    // Each id must be in the full file first; otherwise its absence from the stripped one would
    // prove nothing.
    for (uint32_t id : {0x623u, 0x629u, 0x604u, 0x203u, 0x204u, 0x205u}) {
        EXPECT_EQ(withData.count(id), 1u) << std::hex << id;
        EXPECT_EQ(without.count(id), 0u) << std::hex << id;
    }
    // The other half of the rule: these chunks must stay, so that leaving out patient data does
    // not remove the rest of the study.
    for (uint32_t id : {0x610u, 0x1900u, 0xa10u, 0xe00u, 0x1011u, 0x100u, 0x209u, 0x1c10u})
        EXPECT_EQ(without.count(id), 1u) << std::hex << id;
}

TEST(NotesPicturesVolumeRoundTrip, FamilyContentAloneSavesLoadsAndSavesTheSame)
{
    QTemporaryDir dir;
    Studies::Study study(true);
    // The helper's content goes on two scenes, and a new study has only one.
    study.CreateGeometry();
    RoundTrip::AddNotesPicturesVolume(study, dir.path());
    std::unique_ptr<Studies::Study> reloaded;
    // Unlike the tests above, this one does not start from the base study, so nothing in that
    // study can hide a chunk that depends on it.
    EXPECT_EQ(RoundTrip::SaveLoadSave(study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GetGeometry(0)->internalImages.size(), 2u);
    EXPECT_EQ(reloaded->layers.GetLayers().size(), 20u);
}

TEST(NotesPicturesVolumeRoundTrip, EveryPrefixLoadsOrFailsCleanly)
{
    // A small study of the family's content only, so that every prefix can be tried.
    QTemporaryDir dir;
    Studies::Study study(true);
    study.CreateGeometry();
    RoundTrip::AddNotesPicturesVolume(study, dir.path());
    const QString path = dir.filePath("whole.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(study, path));
    const QByteArray whole = TestUtil::ReadAll(path);
    // A nearly empty file would leave few cuts to try, and the test would pass without testing
    // much.
    ASSERT_GT(whole.size(), 1000);
    const QString cut = dir.filePath("cut.qel");
    // Every cut near a chunk frame (header, length, payload start and end) is tried; inside
    // the long payloads (picture bytes, compressed blocks) every 61st. The frames are walked
    // here as (id, length, payload) from the four-byte header on.
    std::vector<bool> tried(size_t(whole.size()), false);
    // Starts at 4 so that the file header is always whole; the full size is left out because the
    // complete file is not a prefix to test.
    for (int size = 4; size < whole.size(); size += 61)
        tried[size_t(size)] = true;
    // 64-bit positions, so that adding a 32-bit length does not overflow. From 16 bytes before the
    // frame to 24 after its start covers the 8 bytes of id and length and the first 17 positions
    // of the payload.
    for (qint64 at = 4; at + 8 <= whole.size();) {
        uint32_t length = 0;
        std::memcpy(&length, whole.constData() + at + 4, 4);
        for (qint64 near = at - 16; near <= at + 24; ++near)
            if (near >= 4 && near < whole.size())
                tried[size_t(near)] = true;
        at += 8 + qint64(length);
        // The position has moved on to the end of the payload, so this marks the cuts within its
        // last 16 bytes and the one exactly between two chunks.
        for (qint64 near = at - 16; near <= at; ++near)
            if (near >= 4 && near < whole.size())
                tried[size_t(near)] = true;
    }
    int loaded = 0;
    for (int size = 4; size < whole.size(); ++size) {
        if (!tried[size_t(size)])
            continue;
        ASSERT_TRUE(TestUtil::WriteAll(cut, whole.left(size)));
        // A new study for each cut, so that nothing from an earlier partial load carries over.
        Studies::Study partial(false);
        // Both outcomes are allowed and only counted; what each cut must not do is crash the
        // loader.
        loaded += RoundTrip::LoadInto(partial, cut) ? 1 : 0;
    }
    // Only the prefixes that end between two chunks load.
    EXPECT_GT(loaded, 10);
    // The upper bound would be passed by a loader that accepted files cut inside a chunk.
    EXPECT_LT(loaded, 200);
}

// Python writes all the fixture files once, before the first test of the suite. The tests share
// the directory and only read from it, so they can run in any order.
class NotesFixtures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        directory = new QTemporaryDir;
        RunPython({"fixtures", directory->path()});
    }
    // Deleting the object also removes the directory and its files from the disk.
    static void TearDownTestSuite()
    {
        delete directory;
        directory = nullptr;
    }
    // Gives the loader's own result without an assertion, because the damaged files are expected
    // to fail.
    static bool Load(Studies::Study& study, const char* name)
    {
        return RoundTrip::LoadInto(study, directory->filePath(name));
    }
    // A pointer, so that the directory is made in SetUpTestSuite and removed in TearDownTestSuite
    // instead of living as long as the program.
    static QTemporaryDir* directory;
};
QTemporaryDir* NotesFixtures::directory = nullptr;

TEST_F(NotesFixtures, OlderPictureForms)
{
    Studies::Study study(false);
    ASSERT_TRUE(Load(study, "pictures.qel"));
    const std::vector<Images::InternalImage*>& pictures = study.GetGeometry(0)->internalImages;
    ASSERT_EQ(pictures.size(), 5u);
    struct Case
    {
        const wchar_t* name;
        int32_t number;
        uint32_t size;
        bool calibrated, third, nose;
    };
    // A picture whose form has no number gets -1. The calibration and third-picture flags start as
    // false and the nose direction as true, as the name-only picture shows; v2 and v3 differ from
    // that where they carry their own values.
    const Case cases[] = {
        {L"v0", -1, 4, false, false, true},        {L"v1", 12, 4, false, false, true},
        {L"v2", 13, 4, true, true, true},          {L"v3", -1, 0, false, false, false},
        {L"name only", -1, 0, false, false, true},
    };
    for (size_t i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(pictures[i]->GetName(), c.name);
        EXPECT_EQ(pictures[i]->number, c.number) << i;
        EXPECT_EQ(pictures[i]->GetBufferSize(), c.size) << i;
        EXPECT_EQ(pictures[i]->calibrated, c.calibrated) << i;
        EXPECT_EQ(pictures[i]->thirdPicture, c.third) << i;
        EXPECT_EQ(pictures[i]->noseDirectionRight, c.nose) << i;
        // Without a stored date GetDate falls back to today, and hasDate stays false, which tells
        // the two cases apart.
        EXPECT_EQ(pictures[i]->GetDate(), QDate::currentDate()) << i;
        EXPECT_FALSE(pictures[i]->hasDate);
    }
    EXPECT_EQ(pictures[1]->GetDescription(), L"d1");
}

TEST_F(NotesFixtures, FirstNoteFormLayoutWithoutModelsAndContainerOldForms)
{
    Studies::Study notes(false);
    ASSERT_TRUE(Load(notes, "note0.qel"));
    const Studies::RegionNote& note = *notes.GetGeometry(0)->regionNotes.at(5);
    EXPECT_EQ(note.text, L"old text");
    EXPECT_TRUE(note.header.empty());
    // This form has no date, so the note takes the current year.
    EXPECT_EQ(note.year, QDate::currentDate().year());
    // The empty header still takes the first line, hence the leading break.
    EXPECT_EQ(note.GetDisplayText(), L"\nold text");
    EXPECT_EQ(note.colour.PackColorRGBA(), 0xFF0000FFu);

    Studies::Study layout(false);
    ASSERT_TRUE(Load(layout, "layout0.qel"));
    EXPECT_EQ(layout.customViewLayout.kinds[1], 2);
    EXPECT_EQ(layout.customViewLayout.noteIds[1], 254);
    EXPECT_EQ(layout.customViewLayout.pictureIds[0], 8);
    EXPECT_EQ(layout.customViewLayout.viewDirections[5], 5);
    EXPECT_EQ(layout.customViewLayout.modelIndices[3], 0); // not stored: as after a reset

    Studies::Study container(false);
    ASSERT_TRUE(Load(container, "container_old.qel"));
    const Layers::LayerContainer& layers = container.layers;
    EXPECT_FLOAT_EQ(layers.parameters.axisPoints[3].x, 3.0f);
    ASSERT_EQ(layers.parameters.toothPositions.curves[0].size(), 2u);
    EXPECT_FLOAT_EQ(layers.parameters.toothPositions.referencePoints[1][0].x, 8.0f); // the mandible form's own
    // GetSliceValues fills all nine entries, so the array must not be smaller.
    uint32_t sliceValues[9];
    layers.parameters.GetSliceValues(sliceValues);
    EXPECT_EQ(sliceValues[8], 9u);
    EXPECT_EQ(layers.parameters.slicesMode, 3);
    ASSERT_EQ(layers.parameters.toothPositions.curves[1].size(), 1u);
    ASSERT_EQ(layers.parameters.toothPositions.teeth[1].size(), 1u);
    EXPECT_EQ(layers.parameters.toothPositions.teeth[1][0].toothNumber, 31);
    // As in the newer form, the current jaw is not read from the file and stays at 0.
    EXPECT_EQ(layers.parameters.toothPositions.currentJaw, 0);
}

TEST_F(NotesFixtures, SmileDesignOutlinesNameThePictureByNumber)
{
    Studies::Study study(false);
    ASSERT_TRUE(Load(study, "dsd.qel"));
    const Geometry::Geometry& scene = *study.GetGeometry(0);
    // The outlines must end up on the picture itself, since they are read from its own points and
    // not from the scene.
    const std::vector<QPointF>& points = scene.internalImages.at(0)->GetPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].x(), 3.5);
    EXPECT_DOUBLE_EQ(points[1].y(), 4.5);
    // True, false, true: flags read one place too early or too late would not give this pattern.
    EXPECT_TRUE(scene.GetParameters().displayFlags[3]);
    EXPECT_FALSE(scene.GetParameters().displayFlags[4]);
    EXPECT_TRUE(scene.GetParameters().displayFlags[5]);
    EXPECT_EQ(scene.GetParameters().secondPictureIndex, 5);
    EXPECT_EQ(scene.GetParameters().pictureCount, 100);
    EXPECT_TRUE(scene.GetParameters().tiltFlag);
}

TEST_F(NotesFixtures, SaveHistoriesAppend)
{
    Studies::Study study(false);
    ASSERT_TRUE(Load(study, "history.qel"));
    // The stamps are expected in this order; a loader that started the list again at each history
    // would lose the earlier ones.
    EXPECT_EQ(study.saveHistory, (std::vector<std::wstring>{L"first", L"second", L"third"}));
}

TEST_F(NotesFixtures, DamagedSlicesFailWithoutALayer)
{
    struct Case
    {
        const char* name;
        bool loads;
    };
    // The intact slice is the control: it shows that the fixture's frame is readable, so the other
    // three fail because of their damage.
    const Case cases[] = {{"slice_ok.qel", true},
                          {"slice_bits7.qel", false},
                          {"slice_short.qel", false},
                          {"slice_huge.qel", false}};
    for (const Case& c : cases) {
        Studies::Study study(false);
        EXPECT_EQ(Load(study, c.name), c.loads) << c.name;
        // A failed load must leave no layer behind, not even a partly filled one.
        EXPECT_EQ(study.layers.GetLayers().size(), c.loads ? 1u : 0u) << c.name;
    }
}

} // namespace
