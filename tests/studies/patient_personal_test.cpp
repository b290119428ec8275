// The personal information, its photo and the guardians in the study file, and what an
// upload (omit-patient-data) leaves out.
#include "geometry/geometry.h"
#include "studies/caseinformation.h"
#include "studies/patient_content.h"
#include "studies/patient_support.h"
#include "studies/personalinformation.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Mivo;

namespace {

constexpr uint32_t kPersonalInformation = 0x1882;
constexpr uint32_t kGuardians = 0x2800;

uint32_t PayloadU32At(const QByteArray& bytes, int at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

// The photo bytes of a PERSONAL_INFORMATION payload with twelve texts.
QByteArray PhotoOf(const QByteArray& payload)
{
    int at = 0;
    for (int i = 0; i < 12; ++i)
        at += 4 + 4 * int(PayloadU32At(payload, at));
    at += 12;
    if (PayloadU32At(payload, at) != 1)
        return QByteArray();
    const int size = int(PayloadU32At(payload, at + 4));
    return payload.mid(at + 8, size);
}

} // namespace

// An ImageMagick JPEG keeps its bytes through two save and load cycles, byte for byte.
TEST(PatientPersonal, PhotoBytesSurviveTwoCycles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = PatientTest::MakeJpeg(dir.path(), "photo.jpg", 40, 30, "navy");
    ASSERT_FALSE(jpeg.isEmpty()) << "ImageMagick made no photo";
    Studies::Study study(true);
    study.GetPersonalInformation()->firstName = L"Ala";
    study.GetPersonalInformation()->SetStoredPhoto(new QImage(QImage::fromData(jpeg)), jpeg);

    std::unique_ptr<Studies::Study> first, second;
    ASSERT_TRUE(PatientTest::SaveAndLoad(study, dir.filePath("a.qel"), first));
    ASSERT_TRUE(first->GetPersonalInformation()->HasPhoto());
    EXPECT_EQ(first->GetPersonalInformation()->GetPhoto()->format(), QImage::Format_ARGB32);
    ASSERT_TRUE(PatientTest::SaveAndLoad(*first, dir.filePath("b.qel"), second));
    ASSERT_TRUE(RoundTrip::SaveTo(*second, dir.filePath("c.qel")));

    const QByteArray stored =
        PhotoOf(PatientTest::ChunkPayload(TestUtil::ReadAll(dir.filePath("c.qel")), kPersonalInformation));
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("stored.jpg"), stored));
    EXPECT_EQ(QProcess::execute("cmp", {dir.filePath("photo.jpg"), dir.filePath("stored.jpg")}), 0);
}

// A photo set from pixels is encoded once; the next saves write the same bytes.
TEST(PatientPersonal, PhotoFromPixelsIsEncodedOnce)
{
    QTemporaryDir dir;
    Studies::Study study(true);
    QImage picture(16, 12, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 90));
    study.GetPersonalInformation()->SetPhoto(new QImage(picture));
    EXPECT_TRUE(study.GetPersonalInformation()->GetPhotoData().isEmpty());
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("a.qel")));
    const QByteArray bytes = study.GetPersonalInformation()->GetPhotoData();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    std::unique_ptr<Studies::Study> loaded;
    ASSERT_TRUE(PatientTest::SaveAndLoad(study, dir.filePath("b.qel"), loaded));
    ASSERT_TRUE(RoundTrip::SaveTo(*loaded, dir.filePath("c.qel")));
    for (const char* name : {"a.qel", "b.qel", "c.qel"})
        EXPECT_EQ(
            PhotoOf(PatientTest::ChunkPayload(TestUtil::ReadAll(dir.filePath(name)), kPersonalInformation)),
            bytes)
            << name;
}

TEST(PatientPersonal, EmptyRecordIs92BytesAndNoGuardianChunk)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("e.qel")));
    const QByteArray file = TestUtil::ReadAll(dir.filePath("e.qel"));
    EXPECT_EQ(PatientTest::ChunkPayload(file, kPersonalInformation).size(), 92);
    const std::vector<uint32_t> ids = PatientTest::ChunkIds(file);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kGuardians), 0);
    // The order after the history: personal information, then the zero-model flag.
    const auto at = std::find(ids.begin(), ids.end(), kPersonalInformation);
    ASSERT_NE(at, ids.end());
    ASSERT_NE(at + 1, ids.end());
    EXPECT_EQ(*(at + 1), 0x1890u);
}

// The personal-information chunk cut inside a text or inside the photo fails the load;
// so does a guardian chunk whose count the file cannot hold.
TEST(PatientPersonal, CutChunksFailTheLoad)
{
    QTemporaryDir dir;
    const QByteArray jpeg = PatientTest::MakeJpeg(dir.path(), "photo.jpg", 20, 20, "red");
    ASSERT_FALSE(jpeg.isEmpty());
    Studies::Study study(true);
    study.GetPersonalInformation()->firstName = L"Bartłomiej";
    study.GetPersonalInformation()->SetStoredPhoto(new QImage(QImage::fromData(jpeg)), jpeg);
    study.GetPersonalInformation()->guardians.resize(2);
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("p.qel")));
    const QByteArray file = TestUtil::ReadAll(dir.filePath("p.qel"));
    const QByteArray payload = PatientTest::ChunkPayload(file, kPersonalInformation);
    const int start = file.indexOf(payload);
    const int photo = payload.indexOf(jpeg);
    ASSERT_GT(photo, 0);

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray badGuardians = file;
    const int guardians = file.indexOf(PatientTest::ChunkPayload(file, kGuardians));
    const uint32_t huge = 0x10000000u;
    std::memcpy(badGuardians.data() + guardians, &huge, 4);
    const Case cases[] = {
        {"inside the second text", file.left(start + 4 + 4 + 8)},
        {"inside the photo", file.left(start + photo + jpeg.size() / 2)},
        {"after the photo", file.left(start + photo + jpeg.size() + 4)},
        {"guardian count beyond the file", badGuardians},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("cut.qel"), c.bytes));
        Studies::Study reread(false);
        EXPECT_FALSE(RoundTrip::LoadInto(reread, dir.filePath("cut.qel")));
    }
}

// With the omit-patient-data flag none of the patient's chunks is written; the rest of
// the study is.
TEST(PatientPersonal, OmitPatientDataLeavesEveryPatientChunkOut)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = PatientTest::MakeTwoSceneStudy();
    ASSERT_TRUE(study);
    PatientTest::AddPatientContent(*study, dir.path(), true);
    ASSERT_TRUE(RoundTrip::SaveTo(*study, dir.filePath("full.qel")));
    study->GetOmitPatientData() = 1;
    ASSERT_TRUE(RoundTrip::SaveTo(*study, dir.filePath("upload.qel")));

    const uint32_t patientKinds[] = {0x1882, 0x2800, 0x1b13, 0x1b70, 0x1b32, 0x1b53, 0x1c51, 0x1d51};
    const std::vector<uint32_t> full = PatientTest::ChunkIds(TestUtil::ReadAll(dir.filePath("full.qel")));
    const std::vector<uint32_t> upload = PatientTest::ChunkIds(TestUtil::ReadAll(dir.filePath("upload.qel")));
    for (uint32_t id : patientKinds) {
        EXPECT_NE(std::find(full.begin(), full.end(), id), full.end()) << std::hex << id;
        EXPECT_EQ(std::find(upload.begin(), upload.end(), id), upload.end()) << std::hex << id;
    }
    EXPECT_NE(std::find(upload.begin(), upload.end(), 0x1890u), upload.end());
    EXPECT_NE(std::find(upload.begin(), upload.end(), 0x311u), upload.end());
}

// A guardian chunk stands where older readers skip it; a frame walker that knows nothing
// of an id it meets walks the file to its end all the same.
TEST(PatientPersonal, UnknownIdsAreWalkedOver)
{
    QTemporaryDir dir;
    Studies::Study study(true);
    study.GetPersonalInformation()->guardians.resize(3);
    study.GetPersonalInformation()->guardians[1].firstName = L"\U0001F600";
    const QString path = dir.filePath("g.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(study, path));
    QByteArray file = TestUtil::ReadAll(path);
    // An id of no kind, with a payload, in front of the personal information.
    const QByteArray payload = PatientTest::ChunkPayload(file, kPersonalInformation);
    QByteArray unknown("\x77\x77\x00\x00\x05\x00\x00\x00hello", 13);
    file.insert(file.indexOf(payload) - 8, unknown);
    ASSERT_TRUE(TestUtil::WriteAll(path, file));
    bool ok = false;
    const QString walk = PatientTest::RunPython("patient_chunks.py", {"walk", path}, ok);
    EXPECT_TRUE(ok) << walk.toStdString();
    EXPECT_TRUE(walk.contains("7777 5"));
    EXPECT_TRUE(walk.contains("2800 "));
    Studies::Study reread(false);
    ASSERT_TRUE(RoundTrip::LoadInto(reread, path));
    ASSERT_EQ(reread.GetPersonalInformation()->guardians.size(), 3u);
    EXPECT_EQ(reread.GetPersonalInformation()->guardians[1].firstName, L"\U0001F600");
}

namespace {

// Where the frame (id and length) of the first chunk with id starts; -1 when absent.
int PersonalFrameAt(const QByteArray& file, uint32_t id)
{
    int at = 4;
    while (at + 8 <= file.size()) {
        if (PayloadU32At(file, at) == id)
            return at;
        at += 8 + int(PayloadU32At(file, at + 4));
    }
    return -1;
}

void SetPersonalLength(QByteArray& file, int frame, uint32_t length)
{
    std::memcpy(file.data() + frame + 4, &length, 4);
}

} // namespace

// The personal information is read within its declared length. A longer chunk (fields a
// newer version wrote after ours) is read to its end and the chunks after it follow; a
// shorter one fails the load and leaves the patient record as it was.
TEST(PatientPersonal, DeclaredLengthBoundsTheRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Studies::Study study(true);
    Studies::PersonalInformation& person = *study.GetPersonalInformation();
    person.firstName = L"Ala";
    person.lastName = L"Kowalska";
    person.phone = L"+48 600 100 200";
    person.birthDate = QDate(1990, 3, 4);
    person.treatmentStart = QDate(2020, 1, 2);
    person.treatmentEnd = QDate(2021, 2, 3);
    person.treatmentCompleted = true;
    person.guardians.resize(1);
    person.guardians[0].firstName = L"Jan";
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("p.qel")));
    const QByteArray file = TestUtil::ReadAll(dir.filePath("p.qel"));
    const int frame = PersonalFrameAt(file, kPersonalInformation);
    ASSERT_GT(frame, 0);
    const uint32_t length = PayloadU32At(file, frame + 4);
    // The guardians follow the record directly: they show where the next chunk was found.
    ASSERT_EQ(PayloadU32At(file, frame + 8 + int(length)), kGuardians);

    {
        SCOPED_TRACE("longer");
        // Taken for a chunk frame, the extra bytes would announce a chunk beyond the file.
        const QByteArray extra(12, '\xFF');
        QByteArray longer = file;
        longer.insert(frame + 8 + int(length), extra);
        SetPersonalLength(longer, frame, length + uint32_t(extra.size()));
        ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("longer.qel"), longer));
        Studies::Study reread(false);
        ASSERT_TRUE(RoundTrip::LoadInto(reread, dir.filePath("longer.qel")));
        const Studies::PersonalInformation& read = *reread.GetPersonalInformation();
        EXPECT_EQ(read.firstName, L"Ala");
        EXPECT_EQ(read.lastName, L"Kowalska");
        EXPECT_EQ(read.phone, L"+48 600 100 200");
        EXPECT_EQ(read.birthDate, QDate(1990, 3, 4));
        EXPECT_EQ(read.treatmentEnd, QDate(2021, 2, 3));
        EXPECT_TRUE(read.treatmentCompleted);
        ASSERT_EQ(read.guardians.size(), 1u);
        EXPECT_EQ(read.guardians[0].firstName, L"Jan");
    }

    struct Case
    {
        const char* name;
        uint32_t declared;
    };
    // The record ends with two 12-byte dates and a 4-byte flag.
    const Case shorter[] = {
        {"ends inside the completed flag", length - 1},
        {"ends inside the treatment end", length - 4 - 6},
        {"ends inside the first text", 2},
        {"empty", 0},
    };
    for (const Case& c : shorter) {
        SCOPED_TRACE(c.name);
        QByteArray cut = file;
        SetPersonalLength(cut, frame, c.declared);
        ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("shorter.qel"), cut));
        Studies::Study reread(true);
        Studies::PersonalInformation& before = *reread.GetPersonalInformation();
        before.firstName = L"Zofia";
        before.birthDate = QDate(1970, 1, 1);
        EXPECT_FALSE(RoundTrip::LoadInto(reread, dir.filePath("shorter.qel")));
        const Studies::PersonalInformation& after = *reread.GetPersonalInformation();
        EXPECT_EQ(after.firstName, L"Zofia");
        EXPECT_TRUE(after.lastName.empty());
        EXPECT_EQ(after.birthDate, QDate(1970, 1, 1));
        EXPECT_EQ(after.treatmentStart, Studies::PersonalInformation().treatmentStart);
        EXPECT_FALSE(after.treatmentCompleted);
        EXPECT_TRUE(after.guardians.empty());
    }
}
