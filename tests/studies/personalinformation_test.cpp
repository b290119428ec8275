/*
 * Checks the patient record's defaults, comparison and copying, and how a study reads it from a
 * chunk. The chunk tests write a payload with ChunkWriter, mostly starting from Head, wrap it in a
 * stream and pass it to LoadChunkPersonalInformation with a length and a form id. They then
 * compare the study's own record and, where the load succeeds, often the stream position. Several
 * tests first put other values into the record, because a fresh one could not show whether a field
 * was cleared, replaced or left alone.
 */
#include "studies/personalinformation.h"
#include "studies/study.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Mivo::Studies::Guardian;
using Mivo::Studies::PersonalInformation;
using Mivo::Studies::Study;

namespace {

// Builds chunk payloads the way the study writer lays them out.
class ChunkWriter
{
public:
    // Writes the lowest byte first whatever the host's byte order: 0x1880 becomes 80 18 00 00.
    ChunkWriter& U32(uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // The count is in wchar_t units, not bytes, and each unit takes four bytes, so "7a" fills 12
    // bytes. With a 32-bit wchar_t a character such as 𝄞 counts as one.
    ChunkWriter& Text(const std::wstring& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        for (wchar_t c : text)
            U32(static_cast<uint32_t>(c));
        return *this;
    }
    // Day comes first, the reverse of QDate's constructor: Date(2, 3, 2024) is QDate(2024, 3, 2).
    ChunkWriter& Date(int day, int month, int year)
    {
        return U32(static_cast<uint32_t>(day))
            .U32(static_cast<uint32_t>(month))
            .U32(static_cast<uint32_t>(year));
    }
    // Adds no length of its own; the caller writes the byte count first.
    ChunkWriter& Bytes(const QByteArray& data)
    {
        bytes.append(data.constData(), static_cast<size_t>(data.size()));
        return *this;
    }
    std::string bytes;
};

// PNG is lossless, so a pixel can be compared exactly after decoding.
QByteArray PngOf(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QImage SmallPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    // One pixel unlike the rest lets a test see that the picture was really decoded and not just
    // given the right size.
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

// Describes one chunk layout: the id handed to the reader and the optional groups of fields its
// payload holds.
struct Form
{
    uint32_t id;
    bool address;   // street, house and post code stored
    bool treatment; // treatment dates and completed flag stored
};

// The nine or twelve texts, the birth date and the photo flag.
ChunkWriter Head(const Form& form, uint32_t photoFlag)
{
    // The order of the calls is the layout itself. The address texts sit in two places, street and
    // house before the city and the post code after it, so they cannot be written as one block.
    // The payload stops at the photo flag and the caller appends what follows.
    ChunkWriter w;
    w.Text(L"98010112345").Text(L"Anna").Text(L"Kowalska").Text(L"98010112345").Text(L"Łódź");
    if (form.address)
        w.Text(L"Długa").Text(L"7a");
    w.Text(L"Kraków");
    if (form.address)
        w.Text(L"30-001");
    w.Text(L"+48 600")
        .Text(L"anna@example.org")
        .Text(L"line one\nline 𝄞 two")
        .Date(1, 1, 1998)
        .U32(photoFlag);
    return w;
}

TEST(PersonalInformationTest, NewRecordDefaults)
{
    PersonalInformation record;
    EXPECT_TRUE(record.birthDate.isNull());
    EXPECT_EQ(record.treatmentStart, QDate::currentDate());
    EXPECT_EQ(record.treatmentEnd, QDate::currentDate().addYears(2));
    EXPECT_FALSE(record.treatmentCompleted);
    EXPECT_FALSE(record.HasPhoto());
    EXPECT_TRUE(record.guardians.empty());
    EXPECT_EQ(record.spareNumber, 0);
    EXPECT_EQ(record.administrative.pair[0], -1);
    EXPECT_EQ(record.administrative.date1, QDate::currentDate());

    Guardian guardian;
    EXPECT_EQ(guardian.identifier, 0);
    EXPECT_EQ(guardian.state, 1);
}

TEST(PersonalInformationTest, GuardianComparesOnlyTheTexts)
{
    Guardian a;
    a.firstName = L"Jan";
    a.email = L"jan@example.org";
    Guardian b = a;
    // Identifier and state now differ while the texts still match, so the records must count as
    // the same until a text changes.
    b.identifier = 7;
    b.state = 3;
    EXPECT_TRUE(a.HasSameData(b));
    b.documentType = L"Passport";
    EXPECT_FALSE(a.HasSameData(b));
}

TEST(PersonalInformationTest, CopyIsDeepAndSelfAssignmentKeepsTheRecord)
{
    PersonalInformation source;
    source.firstName = L"Ewa";
    source.SetPhoto(new QImage(SmallPicture()));
    Guardian guardian;
    guardian.lastName = L"Nowak";
    source.guardians.push_back(guardian);

    PersonalInformation copy;
    // Three guardians are there beforehand, so a size of 1 afterwards shows that assignment
    // replaces the list and does not append to it.
    copy.guardians.resize(3);
    copy = source;
    EXPECT_EQ(copy.firstName, L"Ewa");
    ASSERT_EQ(copy.guardians.size(), 1u);
    EXPECT_EQ(copy.guardians.front().lastName, L"Nowak");
    ASSERT_TRUE(copy.HasPhoto());
    // Different pointers with equal pixels prove that the copy has a picture of its own.
    EXPECT_NE(copy.GetPhoto(), source.GetPhoto());
    EXPECT_EQ(*copy.GetPhoto(), *source.GetPhoto());

    // Going through a reference makes this a real self-assignment without the compiler warning
    // that copy = copy can give.
    PersonalInformation& self = copy;
    copy = self;
    EXPECT_EQ(copy.firstName, L"Ewa");
    ASSERT_TRUE(copy.HasPhoto());

    PersonalInformation withoutPhoto;
    // The target still holds a photo here, so assigning a record without one has to clear it.
    copy = withoutPhoto;
    EXPECT_FALSE(copy.HasPhoto());
}

// Each form reads its own fields, leaves the others as they were and stops exactly at
// the end of its payload.
TEST(PersonalInformationTest, ChunkFormsReadTheirFields)
{
    // Three of the four combinations occur: neither group, treatment only, and both.
    const Form forms[] = {{0x1880, false, false}, {0x1881, false, true}, {0x1882, true, true}};
    const QByteArray png = PngOf(SmallPicture());
    for (const Form& form : forms) {
        SCOPED_TRACE(form.id);
        ChunkWriter w = Head(form, 1);
        w.U32(static_cast<uint32_t>(png.size())).Bytes(png);
        if (form.treatment)
            w.Date(2, 3, 2024).Date(4, 5, 2026).U32(1);
        w.U32(0xDEADBEEF); // the next chunk's header must stay unread
        std::istringstream stream(w.bytes);

        Study study(false);
        PersonalInformation& record = *study.GetPersonalInformation();
        // Set beforehand so that the forms without an address can be seen to leave it untouched.
        record.street = L"old street";
        // The length leaves out the four marker bytes, and the stream must stop at that same
        // offset.
        ASSERT_TRUE(study.LoadChunkPersonalInformation(stream, uint32_t(w.bytes.size() - 4), form.id));
        EXPECT_EQ(static_cast<size_t>(stream.tellg()), w.bytes.size() - 4);

        EXPECT_EQ(record.hiddenIdentificationNumber, L"98010112345");
        EXPECT_EQ(record.firstName, L"Anna");
        EXPECT_EQ(record.lastName, L"Kowalska");
        EXPECT_EQ(record.birthPlace, L"Łódź");
        EXPECT_EQ(record.city, L"Kraków");
        EXPECT_EQ(record.phone, L"+48 600");
        EXPECT_EQ(record.email, L"anna@example.org");
        EXPECT_EQ(record.note, L"line one\nline 𝄞 two");
        EXPECT_EQ(record.birthDate, QDate(1998, 1, 1));
        ASSERT_TRUE(record.HasPhoto());
        EXPECT_EQ(record.GetPhoto()->format(), QImage::Format_ARGB32);
        EXPECT_EQ(record.GetPhoto()->pixel(1, 1), qRgb(255, 0, 0));
        if (form.address) {
            EXPECT_EQ(record.street, L"Długa");
            EXPECT_EQ(record.house, L"7a");
            EXPECT_EQ(record.postCode, L"30-001");
        } else {
            EXPECT_EQ(record.street, L"old street");
            EXPECT_TRUE(record.house.empty());
            EXPECT_TRUE(record.postCode.empty());
        }
        if (form.treatment) {
            EXPECT_EQ(record.treatmentStart, QDate(2024, 3, 2));
            EXPECT_EQ(record.treatmentEnd, QDate(2026, 5, 4));
            EXPECT_TRUE(record.treatmentCompleted);
        } else {
            // Without treatment fields in the payload, the values a new record starts with have to
            // remain.
            EXPECT_EQ(record.treatmentStart, QDate::currentDate());
            EXPECT_EQ(record.treatmentEnd, QDate::currentDate().addYears(2));
            EXPECT_FALSE(record.treatmentCompleted);
        }
    }
}

TEST(PersonalInformationTest, PhotoFlagsCompletedFlagAndEmptyDate)
{
    const Form full{0x1882, true, true};
    struct Case
    {
        const char* name;
        uint32_t photoFlag;
        bool zeroCount; // flag 1 with a byte count of 0
    } cases[] = {{"flag 2 means no photo", 2, false}, {"flag 0", 0, false}, {"zero count", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkWriter w;
        // Twelve texts, as the full form needs, with only the first and last names filled; leaving
        // one out would shift every later field.
        w.Text(L"").Text(L"A").Text(L"B").Text(L"").Text(L"").Text(L"").Text(L"").Text(L"").Text(L"");
        w.Text(L"").Text(L"").Text(L"").Date(0, 0, 0).U32(c.photoFlag);
        // A byte count follows only flag 1. With flags 0 and 2 the treatment dates come straight
        // after the flag, so a reader expecting a count there would lose its place.
        if (c.zeroCount)
            w.U32(0);
        w.Date(1, 1, 2020).Date(1, 1, 2021).U32(2);
        std::istringstream stream(w.bytes);
        Study study(false);
        PersonalInformation& record = *study.GetPersonalInformation();
        // The photo and the completed flag start out set, so the checks below show that the load
        // cleared them.
        record.SetPhoto(new QImage(SmallPicture()));
        record.treatmentCompleted = true;
        ASSERT_TRUE(study.LoadChunkPersonalInformation(stream, uint32_t(w.bytes.size()), full.id));
        EXPECT_EQ(static_cast<size_t>(stream.tellg()), w.bytes.size());
        EXPECT_FALSE(record.HasPhoto());
        EXPECT_TRUE(record.birthDate.isNull());
        EXPECT_FALSE(record.treatmentCompleted); // 2 reads as false
        EXPECT_EQ(record.treatmentStart, QDate(2020, 1, 1));
    }
}

TEST(PersonalInformationTest, DamagedPhotoIsRefusedAndUndecodablePhotoIsDropped)
{
    const Form form{0x1880, false, false};
    {
        // The byte count runs past the end of the file: refused before any allocation.
        ChunkWriter w = Head(form, 1);
        // The count claims almost 4 GB while only 16 bytes follow.
        w.U32(0xFFFFFFF0u).Bytes(QByteArray(16, 'x'));
        std::istringstream stream(w.bytes);
        Study study(false);
        EXPECT_FALSE(study.LoadChunkPersonalInformation(stream, uint32_t(w.bytes.size()), form.id));
        // A chunk that fails leaves the record as it was, the fields before the photo too.
        EXPECT_TRUE(study.GetPersonalInformation()->firstName.empty());
    }
    {
        // Bytes present but no picture format: the record ends without a photo.
        ChunkWriter w = Head(form, 1);
        // The count matches the bytes present, so only the decoding can fail, and that does not
        // fail the chunk.
        w.U32(8).Bytes(QByteArray(8, 'x'));
        std::istringstream stream(w.bytes);
        Study study(false);
        EXPECT_TRUE(study.LoadChunkPersonalInformation(stream, uint32_t(w.bytes.size()), form.id));
        EXPECT_FALSE(study.GetPersonalInformation()->HasPhoto());
    }
    {
        // A text whose count runs past the end is refused before anything is reserved, and
        // a text cut short fails the chunk; the record stays as it was, the fields read
        // before it included.
        ChunkWriter w;
        // The first text is complete and the second claims 0x7FFFFFFF characters but has two. An
        // empty hiddenIdentificationNumber afterwards shows that even the text read in full was
        // not kept.
        w.Text(L"ok").U32(0x7FFFFFFF).U32('a').U32('b');
        std::istringstream stream(w.bytes);
        Study study(false);
        EXPECT_FALSE(study.LoadChunkPersonalInformation(stream, uint32_t(w.bytes.size()), form.id));
        EXPECT_TRUE(study.GetPersonalInformation()->hiddenIdentificationNumber.empty());
        EXPECT_TRUE(study.GetPersonalInformation()->firstName.empty());
        EXPECT_TRUE(study.GetPersonalInformation()->birthDate.isNull());
        EXPECT_FALSE(study.GetPersonalInformation()->HasPhoto());
    }
}

} // namespace
