// The questionnaire chunks and the study text record: Python-made older and newest forms
// load by their tables, the newest forms round-trip byte for byte with their lengths.
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/caseinformation.h"
#include "studies/patient_content.h"
#include "studies/patient_support.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace Mivo;
using Mivo::Interview::DoctorInterview;
using Mivo::Interview::TreatmentSchedule;

namespace {

// The numbered fields the Python fixtures write (field n of a record's table).
std::wstring Text(int n)
{
    // Text(5) is "r5". Each row has its own text, so a value that lands in the wrong field is
    // noticed.
    return L"r" + std::to_wstring(n);
}
// The remainders keep the month within 1 to 12 and the day within 1 to 28, so every row gives a
// valid date. Row 39 gives 12 April 2039.
QDate DateOf(int n)
{
    return QDate(2000 + n, n % 12 + 1, n % 28 + 1);
}
// A reader that took any nonzero number for true would fail on the even rows, such as 32.
bool FlagOf(int n)
{
    return n % 2 == 1; // the even rows store 2, which reads false
}
// Alternating zeros and ones over the 32 teeth. An even n starts with 0 and an odd n with 1, so
// rows 6 and 40 expect the same list, as do rows 33 and 41.
DoctorInterview::TeethList TeethOf(int n)
{
    DoctorInterview::TeethList teeth;
    for (int i = 0; i < 32; ++i)
        teeth[size_t(i)] = (n + i) % 2;
    return teeth;
}

// Has the Python script write a fixture file of the given kind and loads it into study. Callers
// wrap it in ASSERT_TRUE because they index into the loaded records straight afterwards.
bool LoadFixture(const char* kind, QTemporaryDir& dir, Studies::Study& study)
{
    const QString path = dir.filePath(QString::fromLatin1(kind) + ".qel");
    bool ok = false;
    const QString output = PatientTest::RunPython("patient_chunks.py", {"fixture", kind, path}, ok);
    EXPECT_TRUE(ok) << output.toStdString();
    // The load is skipped when the script failed, so the script's own output is the failure that
    // gets reported.
    return ok && RoundTrip::LoadInto(study, path);
}

// Reads four bytes in the machine's byte order. The caller must make sure that at + 4 lies within
// bytes, as nothing is checked here.
uint32_t ReadU32(const QByteArray& bytes, int at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

// The bytes a text takes up in the file, asked from the writer itself. The length checks below
// therefore test which fields are written and the fixed part around them, not the text encoding.
uint32_t W(const std::wstring& text)
{
    return Studies::StudyFileWriter::WStringSize(text);
}

} // namespace

// Three records in file order: one that gives no superseded mark and no starting texts, one that
// has both, and one without questions.
TEST(PatientQuestionnaire, InterviewForms)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(LoadFixture("interviews", dir, study));
    ASSERT_EQ(study.interviews.size(), 3u);
    const Interview::Interview& old = *study.interviews[0];
    EXPECT_EQ(old.name, L"r1");
    EXPECT_EQ(old.day, 2);
    EXPECT_EQ(old.month, 3);
    EXPECT_EQ(old.year, 4);
    EXPECT_FALSE(old.superseded);
    ASSERT_EQ(old.questions.size(), 2u);
    // The emoji lies outside the 16-bit range, so a reader that cut code points short would fail
    // here.
    EXPECT_EQ(old.questions[1]->question, L"q2 \U0001F600");
    EXPECT_EQ(old.questions[1]->answer, L"a2");
    EXPECT_TRUE(old.questions[0]->startingText.empty());
    const Interview::Interview& answered = *study.interviews[1];
    EXPECT_TRUE(answered.superseded);
    ASSERT_EQ(answered.questions.size(), 1u);
    EXPECT_EQ(answered.questions[0]->startingText, L"s");
    EXPECT_TRUE(study.interviews[2]->questions.empty());
}

// Each form reads its rows of the doctor-interview table; what it lacks keeps the new
// record's value.
TEST(PatientQuestionnaire, DoctorInterviewForms)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(LoadFixture("doctor", dir, study));
    ASSERT_EQ(study.doctorInterviews.size(), 4u);
    // An untouched record supplies the expected text wherever a form lacks the row.
    const DoctorInterview fresh;
    // Pairs a row number with a pointer to the member it fills, so that one loop can check the
    // same fields in all four forms. The three tables after it do the same for numbers, flags and
    // teeth lists.
    struct TextRow
    {
        int row;
        std::wstring DoctorInterview::*field;
    } texts[] = {{1, &DoctorInterview::name},
                 {5, &DoctorInterview::treatmentDescription},
                 {8, &DoctorInterview::gingivitisDescription},
                 {10, &DoctorInterview::periodontitisDescription},
                 {12, &DoctorInterview::legacyDescription},
                 {14, &DoctorInterview::mandibleMotionDescription},
                 {17, &DoctorInterview::faceProportionDescription},
                 {22, &DoctorInterview::teethProportionDescription},
                 {24, &DoctorInterview::gingivaConstructionDescription},
                 {25, &DoctorInterview::speechDescription},
                 {26, &DoctorInterview::gingivalSmileDescription},
                 {28, &DoctorInterview::professionalHygienisationDescription},
                 {30, &DoctorInterview::otherNotesText},
                 {38, &DoctorInterview::otherRtg}};
    struct NumberRow
    {
        int row;
        int32_t DoctorInterview::*field;
    } numbers[] = {{3, &DoctorInterview::oralHygiene},
                   {4, &DoctorInterview::treatmentNeeded},
                   {7, &DoctorInterview::gingivitis},
                   {9, &DoctorInterview::periodontitis},
                   {11, &DoctorInterview::legacyAnswer},
                   {13, &DoctorInterview::mandibleMotion},
                   {15, &DoctorInterview::speech},
                   {16, &DoctorInterview::faceProportion},
                   {18, &DoctorInterview::gingivalSmile},
                   {19, &DoctorInterview::lipCoversIncisors},
                   {20, &DoctorInterview::blackCorridors},
                   {21, &DoctorInterview::teethProportion},
                   {23, &DoctorInterview::gingivaConstruction},
                   {27, &DoctorInterview::professionalHygienisation},
                   {29, &DoctorInterview::otherNotes}};
    struct FlagRow
    {
        int row;
        bool DoctorInterview::*field;
    } flags[] = {{31, &DoctorInterview::pantomogram},       {32, &DoctorInterview::cephalogram},
                 {34, &DoctorInterview::tmjInClose},        {35, &DoctorInterview::tmjInOpen},
                 {36, &DoctorInterview::tomographyMaxilla}, {37, &DoctorInterview::tomographyMandible}};
    struct TeethRow
    {
        int row;
        DoctorInterview::TeethList DoctorInterview::*field;
    } teeth[] = {{6, &DoctorInterview::treatmentTeeth},
                 {33, &DoctorInterview::teethRtg},
                 {40, &DoctorInterview::gingivitisTeeth},
                 {41, &DoctorInterview::periodontitisTeeth}};
    // The last row each form holds.
    const int lastRow[] = {24, 26, 39, 41};
    // The form number picks both the record in file order and its entry in lastRow.
    for (int form = 0; form < 4; ++form) {
        SCOPED_TRACE(form);
        const DoctorInterview& r = *study.doctorInterviews[size_t(form)];
        // A form holds all rows up to its last one. Row 25 is missing from form 0, which ends at
        // 24, and present in form 1, which ends at 26. The teeth lists of rows 40 and 41 are in
        // form 3 alone.
        const auto has = [&](int row) { return row <= lastRow[form]; };
        for (const TextRow& t : texts)
            EXPECT_EQ(r.*t.field, has(t.row) ? Text(t.row) : fresh.*t.field) << t.row;
        // The stored number is the row number itself, and a missing row must read 0.
        for (const NumberRow& n : numbers)
            EXPECT_EQ(r.*n.field, has(n.row) ? n.row : 0) << n.row;
        for (const FlagRow& f : flags)
            EXPECT_EQ(r.*f.field, has(f.row) && FlagOf(f.row)) << f.row;
        for (const TeethRow& t : teeth)
            EXPECT_EQ(r.*t.field, has(t.row) ? TeethOf(t.row) : DoctorInterview::TeethList{}) << t.row;
        EXPECT_EQ(r.date, DateOf(2));
        // Forms 0 and 1 end before row 39 and keep the new record's date, five days from today, so
        // the expected value has to be worked out at run time.
        EXPECT_EQ(r.secondDate, has(39) ? DateOf(39) : QDate::currentDate().addDays(5));
    }
}

// The first schedule mixes filled and empty lists among its numbered fields; the second has no
// list items at all.
TEST(PatientQuestionnaire, TreatmentScheduleWithThreeLists)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(LoadFixture("schedule", dir, study));
    ASSERT_EQ(study.treatmentSchedules.size(), 2u);
    const TreatmentSchedule& s = *study.treatmentSchedules[0];
    EXPECT_EQ(s.Name, Text(1));
    EXPECT_EQ(s.Date, DateOf(2));
    EXPECT_EQ(s.MainProblem, Text(3));
    EXPECT_EQ(s.PreTreatment, 4);
    EXPECT_EQ(s.PreTreatmentDescription, Text(5));
    EXPECT_EQ(s.PreTreatmentTeeth, TeethOf(6));
    EXPECT_EQ(s.TreatmentGoal, Text(7));
    EXPECT_EQ(s.TreatmentMainDescription, Text(8));
    EXPECT_EQ(s.Brackets, 9);
    EXPECT_EQ(s.BracketsDescription, Text(10));
    EXPECT_EQ(s.VisitFrequency, Text(13));
    EXPECT_EQ(s.TreatmentRecommendations, Text(15));
    EXPECT_EQ(s.RetentionRecommendations, Text(16));
    EXPECT_EQ(s.OtherInfo, 17);
    EXPECT_EQ(s.OtherNotes, Text(18));
    EXPECT_EQ(s.Diagnosis, Text(19));
    struct List
    {
        int row;
        const std::vector<Interview::TreatmentScheduleItem*>* items;
    } lists[] = {{11, &s.Wires}, {12, &s.Devices}, {14, &s.AdditionalTreatments}};
    for (const List& list : lists) {
        // The row number also decides the list's size: 11 % 4 gives three wires, 12 % 4 no devices
        // and 14 % 4 two additional treatments. An empty list thus stands between two filled ones.
        ASSERT_EQ(list.items->size(), size_t(list.row % 4)) << list.row;
        for (size_t i = 0; i < list.items->size(); ++i) {
            const Interview::TreatmentScheduleItem& item = *(*list.items)[i];
            EXPECT_EQ(item.Name, L"e" + std::to_wstring(list.row) + L"." + std::to_wstring(i));
            EXPECT_EQ(item.Description, L"d" + std::to_wstring(list.row) + L"." + std::to_wstring(i));
            // The wires of row 11 hold 110, 111 and 112 weeks, so both the list and the position
            // of an item can be told from the number.
            EXPECT_EQ(item.Weeks, list.row * 10 + int(i));
        }
    }
    const TreatmentSchedule& empty = *study.treatmentSchedules[1];
    EXPECT_TRUE(empty.Wires.empty() && empty.Devices.empty() && empty.AdditionalTreatments.empty());
    // Diagnosis is the last row, after all three lists. It reads correctly only if each empty list
    // was passed over with the right number of bytes.
    EXPECT_EQ(empty.Diagnosis, Text(19));
}

TEST(PatientQuestionnaire, DiagnosticsForms)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(LoadFixture("diagnostics", dir, study));
    ASSERT_EQ(study.diagnostics.size(), 3u); // three chunks, in file order
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Interview::Diagnostic& d = *study.diagnostics[i];
        EXPECT_EQ(d.name, Text(1));
        // The first form has no author. Its date on the next line must still be right, which shows
        // that no bytes were taken for the missing field.
        EXPECT_EQ(d.author, i == 0 ? L"" : Text(2));
        EXPECT_EQ(d.date, DateOf(3));
        // Answer k (0-based) holds 100 + k; flags hold true on odd numbers.
        EXPECT_EQ(d.frontBackClass, 100);
        EXPECT_EQ(d.frontBackKind, 101);
        EXPECT_EQ(d.crossbite, FlagOf(102));
        EXPECT_EQ(d.crossbiteKind, 103);
        EXPECT_EQ(d.overhang, FlagOf(104));
        EXPECT_EQ(d.openbite, FlagOf(110));
        EXPECT_EQ(d.openbiteKind, 111);
        EXPECT_EQ(d.childDentalDevicesWithDiseases, 148);
        EXPECT_EQ(d.dentalDefectTypes[0], FlagOf(149));
        // The array covers answers 149 to 159, so this checks the last of its eleven elements.
        EXPECT_EQ(d.dentalDefectTypes[10], FlagOf(159));
        EXPECT_EQ(d.crowding, FlagOf(161));
        EXPECT_EQ(d.lackOfTeethTreatment, 162);
        EXPECT_EQ(d.narrowJawAge, 166);
        EXPECT_EQ(d.quadHelix, FlagOf(167));
        EXPECT_EQ(d.sarpe, FlagOf(171));
        EXPECT_EQ(d.class3OrthopedicEffect, 172);
        EXPECT_EQ(d.anteriorCrossbiteCorrection, FlagOf(173));
        EXPECT_EQ(d.class3Age, 175);
        EXPECT_EQ(d.observation, FlagOf(178));
        EXPECT_EQ(d.familyDefect, 179);
        EXPECT_EQ(d.surgeryAfterGrowth, FlagOf(181));
        EXPECT_EQ(d.class2OrthopedicEffect, 182);
        // The highest answer number, 188. A field skipped or read twice anywhere before it would
        // shift this value.
        EXPECT_EQ(d.verticalCamouflagePossible, 188);
    }
}

// The newest forms: lengths as the tables give them, and a save, load and save gives the
// same bytes. The study text record stores its date year first.
TEST(PatientQuestionnaire, NewestFormsRoundTripWithTheirLengths)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = PatientTest::MakeTwoSceneStudy();
    ASSERT_TRUE(study);
    PatientTest::AddPatientContent(*study, dir.path(), true);
    ASSERT_TRUE(RoundTrip::SaveTo(*study, dir.filePath("q.qel")));
    const QByteArray file = TestUtil::ReadAll(dir.filePath("q.qel"));

    const Interview::Interview& interview = *study->interviews[0];
    // The 20 fixed bytes are five 4-byte numbers: day, month, year, the superseded mark and the
    // question count. Each question adds its three texts.
    uint32_t length = 20 + W(interview.name);
    for (const auto* q : interview.questions)
        length += W(q->question) + W(q->answer) + W(q->startingText);
    EXPECT_EQ(uint32_t(PatientTest::ChunkPayload(file, 0x1b32).size()), length);

    const DoctorInterview& d = *study->doctorInterviews[0];
    // The part without texts: four teeth lists of 128 bytes make 512, fifteen numbers 60, two
    // 12-byte dates 24 and six flags 24, together 620. The fourteen texts come on top, so a new
    // field must be added here as well.
    length = 620;
    for (const std::wstring* t :
         {&d.name, &d.treatmentDescription, &d.gingivitisDescription, &d.periodontitisDescription,
          &d.legacyDescription, &d.mandibleMotionDescription, &d.faceProportionDescription,
          &d.teethProportionDescription, &d.gingivaConstructionDescription, &d.speechDescription,
          &d.gingivalSmileDescription, &d.professionalHygienisationDescription, &d.otherNotesText,
          &d.otherRtg})
        length += W(*t);
    EXPECT_EQ(uint32_t(PatientTest::ChunkPayload(file, 0x1b53).size()), length);

    const TreatmentSchedule& s = *study->treatmentSchedules[0];
    // One teeth list of 128 bytes, a 12-byte date, three numbers and three list counts of 4 bytes
    // each: 128 + 12 + 12 + 12 = 164.
    length = 164;
    for (const std::wstring* t :
         {&s.Name, &s.MainProblem, &s.PreTreatmentDescription, &s.TreatmentGoal, &s.TreatmentMainDescription,
          &s.BracketsDescription, &s.VisitFrequency, &s.TreatmentRecommendations, &s.RetentionRecommendations,
          &s.OtherNotes, &s.Diagnosis})
        length += W(*t);
    // Each list item adds its two texts and 4 bytes for Weeks.
    for (const auto* list : {&s.Wires, &s.Devices, &s.AdditionalTreatments})
        for (const auto* item : *list)
            length += W(item->Name) + W(item->Description) + 4;
    EXPECT_EQ(uint32_t(PatientTest::ChunkPayload(file, 0x1c51).size()), length);

    const Interview::Diagnostic& g = *study->diagnostics[0];
    // The date takes 12 bytes and the 89 answers, numbered 100 to 188 in the test above, take 4
    // bytes each: 12 + 356 = 368.
    EXPECT_EQ(uint32_t(PatientTest::ChunkPayload(file, 0x1d51).size()), 368 + W(g.name) + W(g.author));

    const QByteArray text = PatientTest::ChunkPayload(file, 0x1b70);
    // Six 4-byte numbers for the date and time, which stand after the texts.
    length = 24;
    for (const std::wstring& t : study->caseInformation->texts)
        length += W(t);
    // Has to stop the test on a mismatch, because the offset of the date is counted back from the
    // end of the payload.
    ASSERT_EQ(uint32_t(text.size()), length);
    const int tail = text.size() - 24;
    // Year, month, day, hour, minute, second: 13 December 2026, 9:30:15.
    const uint32_t expected[] = {2026, 12, 13, 9, 30, 15};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ReadU32(text, tail + 4 * i), expected[i]) << i;

    // Byte for byte through a load (the text record's reader belongs to the case record),
    // on the fixture study and on the round-trip study's base.
    std::unique_ptr<Studies::Study> base = PatientTest::MakeTwoSceneStudy();
    PatientTest::AddPatientContent(*base, dir.path(), false);
    EXPECT_EQ(RoundTrip::SaveLoadSave(*base, dir.path()), "");
    std::unique_ptr<Studies::Study> roundTrip = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(roundTrip);
    PatientTest::AddPatientContent(*roundTrip, dir.path(), false);
    EXPECT_EQ(RoundTrip::SaveLoadSave(*roundTrip, dir.path()), "");
}

// With a case record the payload would hold at least the 24 bytes of its date and time. A study
// without one must give nothing under this id.
TEST(PatientQuestionnaire, NoTextRecordWithoutTheRecord)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("n.qel")));
    EXPECT_TRUE(PatientTest::ChunkPayload(TestUtil::ReadAll(dir.filePath("n.qel")), 0x1b70).isEmpty());
}

// Every questionnaire chunk cut short fails the load; nothing half-read is appended.
TEST(PatientQuestionnaire, CutChunksFailTheLoad)
{
    QTemporaryDir dir;
    Studies::Study study(false);
    PatientTest::AddPatientContent(study, dir.path(), false);
    ASSERT_TRUE(RoundTrip::SaveTo(study, dir.filePath("q.qel")));
    const QByteArray file = TestUtil::ReadAll(dir.filePath("q.qel"));
    // The four questionnaire kinds and the guardians, each cut in turn from the same saved file.
    for (uint32_t id : {0x1b32u, 0x1b53u, 0x1c51u, 0x1d51u, 0x2800u}) {
        const QByteArray payload = PatientTest::ChunkPayload(file, id);
        ASSERT_FALSE(payload.isEmpty()) << std::hex << id;
        // Finds the payload by its content. The chunk's id and length stay in front of the cut, so
        // the file announces more bytes than it has left.
        const int start = file.indexOf(payload);
        // The cuts fall inside the first 4-byte number, shortly after it, halfway through, and one
        // byte before the end, where only the last field is incomplete.
        for (int cut : {3, 6, payload.size() / 2, payload.size() - 1}) {
            SCOPED_TRACE(std::to_string(id) + " " + std::to_string(cut));
            ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("cut.qel"), file.left(start + cut)));
            // A new study for each cut, so the count below holds only what this load appended.
            Studies::Study reread(false);
            EXPECT_FALSE(RoundTrip::LoadInto(reread, dir.filePath("cut.qel")));
            // The chunks stand in the file in the order 0x1b32, 0x1b53, 0x1c51, 0x1d51 with one
            // record each, so those before the cut are loaded and the cut one is not. A cut in
            // 0x1c51 leaves one interview and one doctor interview, which makes 2. The guardians
            // come before all four, so a cut there leaves 0.
            EXPECT_EQ(reread.interviews.size() + reread.doctorInterviews.size() +
                          reread.treatmentSchedules.size() + reread.diagnostics.size(),
                      size_t(id == 0x1b32u   ? 0
                             : id == 0x1b53u ? 1
                             : id == 0x1c51u ? 2
                             : id == 0x1d51u ? 3
                                             : 0));
        }
    }
}
