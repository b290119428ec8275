// The interview records through the study file: records with every field distinct save
// and reopen equal and save again to the same bytes; older chunk forms made in Python
// read with the defaults of what they lack.
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/sectioncolors.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mivo::Interview;

namespace {

// The tables of member pointers drive both seeding and comparing. A field missing from its table
// is neither given a distinct value nor checked, so a new field has to be added here. Position
// sets the seed: the 60 codes get 1000 to 1059 in record 0 and 2000 to 2059 in record 1.
// Reordering changes the numbers but not the meaning of the test.
const std::vector<int32_t Diagnostic::*> kDiagnosticCodes = {
    &Diagnostic::frontBackClass,
    &Diagnostic::frontBackKind,
    &Diagnostic::crossbiteKind,
    &Diagnostic::overhangKind,
    &Diagnostic::asymmetryKind,
    &Diagnostic::overbiteKind,
    &Diagnostic::openbiteKind,
    &Diagnostic::patient,
    &Diagnostic::defect,
    &Diagnostic::adultAdditionalDisease,
    &Diagnostic::adultDentalTreatment,
    &Diagnostic::adultDentalDevices,
    &Diagnostic::adultDentalTreatmentWithDisease,
    &Diagnostic::adultDentalDevicesWithDisease,
    &Diagnostic::adultSurgery,
    &Diagnostic::adultCamouflageTreatment,
    &Diagnostic::adultCamouflageDevices,
    &Diagnostic::childDentalGrowthEnded,
    &Diagnostic::childGrowthAffectsTreatment,
    &Diagnostic::childGrowthEnded,
    &Diagnostic::childSurgeryAfterGrowth,
    &Diagnostic::childCamouflageAfterGrowth,
    &Diagnostic::childCamouflageDevicesAfterGrowth,
    &Diagnostic::childSurgeryDuringGrowth,
    &Diagnostic::childOrthopedicTreatment,
    &Diagnostic::childGrowthProblem,
    &Diagnostic::childCamouflageWithoutGrowthProblem,
    &Diagnostic::childCamouflageDevicesWithoutGrowthProblem,
    &Diagnostic::childPreTreatmentWithGrowthProblem,
    &Diagnostic::childCamouflageAfterPreTreatment,
    &Diagnostic::childCamouflageDevicesAfterPreTreatment,
    &Diagnostic::childObservationTreatment,
    &Diagnostic::childObservationDevices,
    &Diagnostic::childSurgeryWithoutTreatmentEffect,
    &Diagnostic::childPreTreatmentWithoutTreatmentEffect,
    &Diagnostic::childObservationTreatmentWithoutEffect,
    &Diagnostic::childObservationDevicesWithoutEffect,
    &Diagnostic::childTreatmentAfterPreTreatment,
    &Diagnostic::childDevicesAfterPreTreatment,
    &Diagnostic::childDentalAdditionalDiseases,
    &Diagnostic::childDentalTreatment,
    &Diagnostic::childDentalDevices,
    &Diagnostic::childDentalTreatmentWithDiseases,
    &Diagnostic::childDentalDevicesWithDiseases,
    &Diagnostic::lackOfTeethTreatment,
    &Diagnostic::crowdingTreatment,
    &Diagnostic::skeletalDefectType,
    &Diagnostic::narrowJawOrthopedicEffect,
    &Diagnostic::narrowJawAge,
    &Diagnostic::class3OrthopedicEffect,
    &Diagnostic::class3Jaw,
    &Diagnostic::class3Age,
    &Diagnostic::familyDefect,
    &Diagnostic::class2OrthopedicEffect,
    &Diagnostic::class2DuringPuberty,
    &Diagnostic::class2PubertyWas,
    &Diagnostic::class2CamouflagePossible,
    &Diagnostic::verticalOrthopedicEffect,
    &Diagnostic::verticalPuberty,
    &Diagnostic::verticalCamouflagePossible};
// Seeding goes on counting from the codes above, so the first tick has field number 60 and is
// false in record 0 and true in record 1.
const std::vector<bool Diagnostic::*> kDiagnosticTicks = {&Diagnostic::crossbite,
                                                          &Diagnostic::overhang,
                                                          &Diagnostic::asymmetry,
                                                          &Diagnostic::overbite,
                                                          &Diagnostic::openbite,
                                                          &Diagnostic::lackOfPermanentTeeth,
                                                          &Diagnostic::crowding,
                                                          &Diagnostic::quadHelix,
                                                          &Diagnostic::board,
                                                          &Diagnostic::hyrax,
                                                          &Diagnostic::palatalImplants,
                                                          &Diagnostic::sarpe,
                                                          &Diagnostic::anteriorCrossbiteCorrection,
                                                          &Diagnostic::faceMask,
                                                          &Diagnostic::boardBollard,
                                                          &Diagnostic::observation,
                                                          &Diagnostic::camouflageAfterGrowth,
                                                          &Diagnostic::surgeryAfterGrowth};
// These 15 codes are seeded as 100 to 114 in record 0 and 200 to 214 in record 1.
const std::vector<int32_t DoctorInterview::*> kDoctorCodes = {&DoctorInterview::oralHygiene,
                                                              &DoctorInterview::treatmentNeeded,
                                                              &DoctorInterview::gingivitis,
                                                              &DoctorInterview::periodontitis,
                                                              &DoctorInterview::legacyAnswer,
                                                              &DoctorInterview::mandibleMotion,
                                                              &DoctorInterview::speech,
                                                              &DoctorInterview::faceProportion,
                                                              &DoctorInterview::gingivalSmile,
                                                              &DoctorInterview::lipCoversIncisors,
                                                              &DoctorInterview::blackCorridors,
                                                              &DoctorInterview::teethProportion,
                                                              &DoctorInterview::gingivaConstruction,
                                                              &DoctorInterview::professionalHygienisation,
                                                              &DoctorInterview::otherNotes};
// Field numbers 15 to 20 when seeded, following the codes.
const std::vector<bool DoctorInterview::*> kDoctorTicks = {
    &DoctorInterview::pantomogram, &DoctorInterview::cephalogram,       &DoctorInterview::tmjInClose,
    &DoctorInterview::tmjInOpen,   &DoctorInterview::tomographyMaxilla, &DoctorInterview::tomographyMandible};
// Field numbers 21 to 34. The number is part of the text, so two texts swapped in the file would
// be noticed.
const std::vector<std::wstring DoctorInterview::*> kDoctorTexts = {
    &DoctorInterview::name,
    &DoctorInterview::treatmentDescription,
    &DoctorInterview::gingivitisDescription,
    &DoctorInterview::periodontitisDescription,
    &DoctorInterview::legacyDescription,
    &DoctorInterview::mandibleMotionDescription,
    &DoctorInterview::speechDescription,
    &DoctorInterview::faceProportionDescription,
    &DoctorInterview::gingivalSmileDescription,
    &DoctorInterview::teethProportionDescription,
    &DoctorInterview::gingivaConstructionDescription,
    &DoctorInterview::professionalHygienisationDescription,
    &DoctorInterview::otherNotesText,
    &DoctorInterview::otherRtg};
// Field numbers 35 to 38. Here the number shifts the pattern of marked teeth instead of being
// stored.
const std::vector<DoctorInterview::TeethList DoctorInterview::*> kDoctorTeeth = {
    &DoctorInterview::treatmentTeeth, &DoctorInterview::gingivitisTeeth, &DoctorInterview::periodontitisTeeth,
    &DoctorInterview::teethRtg};
using ScheduleTexts = std::vector<std::wstring TreatmentSchedule::*>;
// Field numbers 0 to 10 of a schedule; its list items go on from 11.
const ScheduleTexts kScheduleTexts = {&TreatmentSchedule::Name,
                                      &TreatmentSchedule::MainProblem,
                                      &TreatmentSchedule::PreTreatmentDescription,
                                      &TreatmentSchedule::TreatmentGoal,
                                      &TreatmentSchedule::TreatmentMainDescription,
                                      &TreatmentSchedule::BracketsDescription,
                                      &TreatmentSchedule::VisitFrequency,
                                      &TreatmentSchedule::TreatmentRecommendations,
                                      &TreatmentSchedule::RetentionRecommendations,
                                      &TreatmentSchedule::OtherNotes,
                                      &TreatmentSchedule::Diagnosis};
using ScheduleList = std::vector<TreatmentScheduleItem*> TreatmentSchedule::*;
// The lists hold plain pointers, so comparing them has to go through the items and not through the
// vectors' own equality, which would compare addresses.
const ScheduleList kScheduleLists[] = {&TreatmentSchedule::Wires, &TreatmentSchedule::Devices,
                                       &TreatmentSchedule::AdditionalTreatments};

// A text unique to record r and field f, with characters outside the Basic Multilingual
// Plane and Cyrillic.
std::wstring TextOf(int r, int f)
{
    // TextOf(1, 3) gives "r1f3" followed by the emoji, and TextOf(1, 4) gives "r1f4" followed by
    // the Cyrillic letter. The emoji takes two units where wchar_t has 16 bits and one where it
    // has 32, so texts of both lengths pass through the file.
    return L"r" + std::to_wstring(r) + L"f" + std::to_wstring(f) + (f % 3 == 0 ? L" \U0001F600" : L" ё");
}

// Ticks alternate, and the second record holds the opposite of the first.
bool TickOf(int r, int f)
{
    // TickOf(0, 1) is true and TickOf(1, 1) is false. Since neighbouring fields differ, a reader
    // that slips by one field gets wrong values, and a tick that stays at a fixed default is wrong
    // in one of the two records.
    return (r + f) % 2 == 1;
}

// Builds a questionnaire on the heap and hands the plain pointer to the caller, which puts it into
// the study. Record 0 is dated 10 March 2020, is superseded and has two questions; record 1 is
// dated 11 April 2021, is not superseded and has three.
Mivo::Interview::Interview* SeedInterview(int r)
{
    auto* record = new Mivo::Interview::Interview;
    record->name = TextOf(r, 0);
    record->day = 10 + r;
    record->month = 3 + r;
    record->year = 2020 + r;
    record->superseded = r == 0;
    for (int q = 0; q < 2 + r; ++q) {
        // Steps of ten keep the questions' texts apart from one another and from the name, which
        // uses number 0: question 0 takes 1, 2 and 3, question 1 takes 11, 12 and 13.
        auto* question = new InterviewQuestion(TextOf(r, 10 * q + 1), TextOf(r, 10 * q + 2));
        question->startingText = TextOf(r, 10 * q + 3);
        record->questions.push_back(question);
    }
    return record;
}

// One running number f passes through all four tables in turn, so the order of the loops settles
// which value a field gets. The returned pointer belongs to the caller.
DoctorInterview* SeedDoctorInterview(int r)
{
    auto* record = new DoctorInterview;
    int f = 0;
    for (auto field : kDoctorCodes)
        record->*field = 100 * (r + 1) + f++;
    for (auto field : kDoctorTicks)
        record->*field = TickOf(r, f++);
    for (auto field : kDoctorTexts)
        record->*field = TextOf(r, f++);
    for (auto field : kDoctorTeeth) {
        // Marks every third tooth, starting at a place that depends on list and record. For the
        // first list f is 35, so record 0 marks teeth 1, 4, 7 and so on, and record 1 marks 2, 5,
        // 8. In a given list the two records never mark the same tooth.
        for (int i = 0; i < 32; ++i)
            (record->*field)[size_t(i)] = (i + f) % 3 == r;
        ++f;
    }
    // The first date differs between the records by month and the second by day, and the two dates
    // of one record lie in different years, so mixing them up shows.
    record->date = QDate(2024, 5 + r, 6);
    record->secondDate = QDate(2025, 7, 8 + r);
    return record;
}

// Fills the texts first and then the lists, with one field number running through both. The caller
// takes the returned pointer and, through it, the items in the lists.
TreatmentSchedule* SeedTreatmentSchedule(int r)
{
    auto* record = new TreatmentSchedule;
    int f = 0;
    for (auto field : kScheduleTexts)
        record->*field = TextOf(r, f++);
    record->Date = QDate(2023, 9, 10 + r);
    // Record 0 gets 1, 3 and 2 in these three fields, so any swap among them changes a value.
    record->PreTreatment = 1 + r;
    record->Brackets = 3 - r;
    record->OtherInfo = 2 - r;
    // Record 0 marks teeth 0, 4, 8 and so on, record 1 marks 3, 7, 11.
    for (int i = 0; i < 32; ++i)
        record->PreTreatmentTeeth[size_t(i)] = (i + r) % 4 == 0;
    // The length of a list follows from f. After the 11 texts f is 11, so the wires get 1 + 11 % 3
    // = 3 items and f ends at 17. In record 0 the devices then get 3 items and the additional
    // treatments 3 more. In record 1 the devices stay empty and f stays at 17, so the additional
    // treatments still get 3.
    for (const ScheduleList list : kScheduleLists) {
        // The second record has an empty device list.
        const int count = r == 1 && list == &TreatmentSchedule::Devices ? 0 : 1 + (f % 3);
        for (int i = 0; i < count; ++i) {
            auto* item = new TreatmentScheduleItem;
            // An item uses f for its name and f + 1 for its description, hence the step of two at
            // the end. The second item of a list has an empty description, which must survive
            // between filled ones. Weeks are 110 for the first wire and 131 for the second.
            item->Name = TextOf(r, f);
            item->Description = i == 1 ? L"" : TextOf(r, f + 1);
            item->Weeks = f * 10 + i;
            (record->*list).push_back(item);
            f += 2;
        }
    }
    return record;
}

// Gives the name and author texts 0 and 1, then starts a separate count for codes, ticks and
// defect types, so a value depends on its place in the tables. The caller takes the pointer.
Diagnostic* SeedDiagnostic(int r)
{
    auto* record = new Diagnostic;
    record->name = TextOf(r, 0);
    record->author = TextOf(r, 1);
    record->date = QDate(2022, 11, 12 + r);
    int f = 0;
    for (auto field : kDiagnosticCodes)
        record->*field = 1000 * (r + 1) + f++;
    for (auto field : kDiagnosticTicks)
        record->*field = TickOf(r, f++);
    // The loop variable has to be a reference, or the ticks would be set on copies. The count
    // arrives here at 78, after 60 codes and 18 ticks.
    for (bool& tick : record->dentalDefectTypes)
        tick = TickOf(r, f++);
    return record;
}

// One overload for each kind of record, chosen by argument type in ExpectListsEqual. Field checks
// don't stop the comparison, so one run reports every field that differs.
void ExpectEqual(const Mivo::Interview::Interview& a, const Mivo::Interview::Interview& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.superseded, b.superseded);
    // A fatal check leaves only this function, which is why the function must return void. It
    // stops here before the loop could index past the shorter list; the calling test carries on.
    ASSERT_EQ(a.questions.size(), b.questions.size());
    for (size_t i = 0; i < a.questions.size(); ++i) {
        EXPECT_EQ(a.questions[i]->question, b.questions[i]->question) << i;
        EXPECT_EQ(a.questions[i]->answer, b.questions[i]->answer) << i;
        EXPECT_EQ(a.questions[i]->startingText, b.questions[i]->startingText) << i;
    }
}

void ExpectEqual(const DoctorInterview& a, const DoctorInterview& b)
{
    // The printed index is the position in the table, which is how a failure is traced back to a
    // field name.
    for (size_t i = 0; i < kDoctorCodes.size(); ++i)
        EXPECT_EQ(a.*kDoctorCodes[i], b.*kDoctorCodes[i]) << "code " << i;
    for (size_t i = 0; i < kDoctorTicks.size(); ++i)
        EXPECT_EQ(a.*kDoctorTicks[i], b.*kDoctorTicks[i]) << "tick " << i;
    for (size_t i = 0; i < kDoctorTexts.size(); ++i)
        EXPECT_EQ(a.*kDoctorTexts[i], b.*kDoctorTexts[i]) << "text " << i;
    // A tooth list is compared as a whole, so a failure names the list and not the tooth.
    for (size_t i = 0; i < kDoctorTeeth.size(); ++i)
        EXPECT_EQ(a.*kDoctorTeeth[i], b.*kDoctorTeeth[i]) << "teeth " << i;
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.secondDate, b.secondDate);
}

void ExpectEqual(const TreatmentSchedule& a, const TreatmentSchedule& b)
{
    for (size_t i = 0; i < kScheduleTexts.size(); ++i)
        EXPECT_EQ(a.*kScheduleTexts[i], b.*kScheduleTexts[i]) << "text " << i;
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.PreTreatment, b.PreTreatment);
    EXPECT_EQ(a.PreTreatmentTeeth, b.PreTreatmentTeeth);
    EXPECT_EQ(a.Brackets, b.Brackets);
    EXPECT_EQ(a.OtherInfo, b.OtherInfo);
    // The outer loop takes the lists in table order. A difference in length ends the whole
    // comparison of this schedule, leaving the later lists unchecked.
    for (const ScheduleList list : kScheduleLists) {
        ASSERT_EQ((a.*list).size(), (b.*list).size());
        for (size_t i = 0; i < (a.*list).size(); ++i) {
            // Items are compared by the text they show and by their description, through the
            // pointers, because the two studies hold separate objects.
            EXPECT_EQ((a.*list)[i]->GetDisplayText(), (b.*list)[i]->GetDisplayText());
            EXPECT_EQ((a.*list)[i]->Description, (b.*list)[i]->Description);
        }
    }
}

void ExpectEqual(const Diagnostic& a, const Diagnostic& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.author, b.author);
    EXPECT_EQ(a.date, b.date);
    for (size_t i = 0; i < kDiagnosticCodes.size(); ++i)
        EXPECT_EQ(a.*kDiagnosticCodes[i], b.*kDiagnosticCodes[i]) << "code " << i;
    for (size_t i = 0; i < kDiagnosticTicks.size(); ++i)
        EXPECT_EQ(a.*kDiagnosticTicks[i], b.*kDiagnosticTicks[i]) << "tick " << i;
    // The defect ticks form a plain array, so the loop is bounded by the enumeration's count
    // instead of a table size.
    for (int i = 0; i < Diagnostic::DentalDefectCount; ++i)
        EXPECT_EQ(a.dentalDefectTypes[i], b.dentalDefectTypes[i]) << "defect " << i;
}

// The overloads above must stay ahead of this template. They live in the unnamed namespace while
// the records belong to Mivo::Interview, so lookup by argument type would not find an overload
// declared later.
template <class Record> void ExpectListsEqual(const std::vector<Record*>& a, const std::vector<Record*>& b)
{
    // With unequal sizes the lists are not walked at all, since an index valid in one could lie
    // past the end of the other.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Adds the record's index to the failures reported inside ExpectEqual, whose own messages
        // name just the field.
        SCOPED_TRACE(i);
        ExpectEqual(*a[i], *b[i]);
    }
}

} // namespace

TEST(InterviewRecordsRoundTrip, SeededRecordsReopenEqualAndSaveTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    // The patient-record family's content first: one record of each kind among the rest
    // of the patient chunks; then two more of each with every field distinct.
    RoundTrip::AddPatientRecord(*study, dir.path());
    // The helpers are written for records 0 and 1: the ticks of the two are opposites, and only
    // record 1 has the empty device list. The seeded records are appended, so whatever the lists
    // held before keeps its place and is compared as well.
    for (int r = 0; r < 2; ++r) {
        study->interviews.push_back(SeedInterview(r));
        study->doctorInterviews.push_back(SeedDoctorInterview(r));
        study->treatmentSchedules.push_back(SeedTreatmentSchedule(r));
        study->diagnostics.push_back(SeedDiagnostic(r));
    }
    std::unique_ptr<Mivo::Studies::Study> reloaded;
    // Comparing saved bytes is not enough by itself. A field that is neither written nor read
    // would leave both files alike, so the reopened records are compared with the seeded ones
    // field by field below.
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    {
        // The trace lasts until the end of its block, so the braces keep this label off the
        // failures of the next lists.
        SCOPED_TRACE("questionnaires");
        ExpectListsEqual(study->interviews, reloaded->interviews);
    }
    {
        SCOPED_TRACE("doctor interviews");
        // Works through pairs at the same index, so a list that came back in another order fails
        // too.
        ExpectListsEqual(study->doctorInterviews, reloaded->doctorInterviews);
    }
    {
        SCOPED_TRACE("treatment schedules");
        ExpectListsEqual(study->treatmentSchedules, reloaded->treatmentSchedules);
    }
    {
        SCOPED_TRACE("diagnoses");
        // Diagnoses have the most fields, and a reader that lost its place would usually show here
        // as a run of codes each off by the same amount.
        ExpectListsEqual(study->diagnostics, reloaded->diagnostics);
    }
}

// Older chunk forms: what they lack keeps the new record's value, and each reader stops
// exactly at the end of its chunk (the chunk after it reads right).
TEST(InterviewRecordsRoundTrip, OlderFormsMadeInPython)
{
    // The directory and everything in it is removed when the test ends, so the generated study
    // must be loaded before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("older.qel"));
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("studies/interview_records_chunks.py")),
         path});
    // Waits up to 30 seconds. The wait gives false if the script did not start or is still
    // running, and then the exit code is not looked at. The script's error output is attached to
    // the failure.
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    Mivo::Studies::Study study(false);
    // Loading has to succeed as a whole before single records are looked at; the later counts are
    // fatal checks because the records are then taken by index.
    ASSERT_TRUE(RoundTrip::LoadInto(study, path));

    ASSERT_EQ(study.interviews.size(), 2u);
    const Mivo::Interview::Interview& old = *study.interviews[0];
    EXPECT_EQ(old.name, L"Ankieta \U0001F600");
    // Day, month and year are separate numbers in the record. Joining them into one date checks
    // all three and prints a readable value on failure.
    EXPECT_EQ(QDate(old.year, old.month, old.day), QDate(2025, 12, 14));
    // This questionnaire comes without the superseded mark and the starting texts, so both must
    // have the values of a new record: false here and empty below.
    EXPECT_FALSE(old.superseded);
    ASSERT_EQ(old.questions.size(), 2u);
    EXPECT_EQ(old.questions[0]->question, L"Жалобы?");
    EXPECT_EQ(old.questions[0]->answer, L"нет");
    EXPECT_EQ(old.questions[1]->answer, L"2 years");
    EXPECT_TRUE(old.questions[0]->startingText.empty() && old.questions[1]->startingText.empty());
    EXPECT_TRUE(study.interviews[1]->superseded); // the newest form, after the others
    // at() throws if there is no question, so an empty list ends in a reported failure and not in
    // a read past the end.
    EXPECT_EQ(study.interviews[1]->questions.at(0)->startingText, L"s");

    ASSERT_EQ(study.doctorInterviews.size(), 1u);
    const DoctorInterview& d = *study.doctorInterviews[0];
    EXPECT_EQ(d.name, L"Wywiad");
    EXPECT_EQ(d.date, QDate(2025, 12, 14));
    EXPECT_EQ(d.treatmentDescription, L"caries");
    // With marks of 0 or 1, a sum of 2 needs both teeth to be marked.
    EXPECT_EQ(d.treatmentTeeth[3] + d.treatmentTeeth[17], 2);
    EXPECT_EQ(d.gingivaConstructionDescription, L"recession");
    // Not in the oldest form: the descriptions of speech and gingival smile, topics 10, 13
    // and 14, the inflammation teeth; the second date is the new record's.
    EXPECT_TRUE(d.speechDescription.empty() && d.gingivalSmileDescription.empty());
    // The section colours are computed by the record from its answers, so these checks show that
    // the absent topics count as unanswered, not merely that some field is zero.
    EXPECT_EQ(d.GetProfessionalHygienisationColor(), EmptySectionColor());
    EXPECT_EQ(d.GetOtherNotesColor(), EmptySectionColor());
    EXPECT_EQ(d.GetRtgColor(), EmptySectionColor());
    // A value-initialised list has no tooth marked.
    EXPECT_EQ(d.gingivitisTeeth, DoctorInterview::TeethList{});
    EXPECT_EQ(d.periodontitisTeeth, DoctorInterview::TeethList{});
    // A new record's second date lies five days after the day it is made, so the expected value is
    // worked out at run time and can't be a constant.
    EXPECT_EQ(d.secondDate, QDate::currentDate().addDays(5));
    // The eleven topics it holds are answered, so the whole interview is partial.
    for (QColor (DoctorInterview::*topic)() const :
         {&DoctorInterview::GetSpeechColor, &DoctorInterview::GetFaceProportionColor,
          &DoctorInterview::GetGingivalSmileColor, &DoctorInterview::GetDuringSmileColor,
          &DoctorInterview::GetBlackCorridorsColor, &DoctorInterview::GetMandibleMotionColor,
          &DoctorInterview::GetTeethProportionColor, &DoctorInterview::GetGingivaConstructionColor,
          &DoctorInterview::GetOralHygieneColor, &DoctorInterview::GetNecessaryTreatmentColor,
          &DoctorInterview::GetInflammationColor})
        EXPECT_EQ((d.*topic)(), CompleteSectionColor());
    // Complete topics beside the empty ones checked above must give the partial colour. Speech and
    // gingival smile count as complete although their descriptions are empty, so a missing
    // description alone does not make a topic unanswered.
    EXPECT_EQ(d.GetInterviewColor(), PartialSectionColor());

    // Exactly one diagnosis is expected; its fields are checked against literal values, since
    // there is no seeded record to compare with.
    ASSERT_EQ(study.diagnostics.size(), 1u);
    const Diagnostic& g = *study.diagnostics[0];
    EXPECT_EQ(g.name, L"Diagnoza");
    EXPECT_TRUE(g.author.empty());
    EXPECT_EQ(g.date, QDate(2024, 4, 3));
    EXPECT_EQ(g.frontBackClass, 3);
    EXPECT_TRUE(g.crossbite);
    // A stored 2 must read as false, so a tick is not simply any value other than zero. Turning
    // the stored number straight into a bool would give true here.
    EXPECT_FALSE(g.overhang); // stored as 2
    EXPECT_EQ(g.openbiteKind, 2);
    EXPECT_EQ(g.patient, 2);
    // The defect ticks are indexed by the enumeration, so this also depends on Diastema keeping
    // its position in the stored order.
    EXPECT_TRUE(g.dentalDefectTypes[Diagnostic::Diastema]);
    EXPECT_TRUE(g.crowding);
    EXPECT_EQ(g.crowdingTreatment, 1);
    EXPECT_TRUE(g.sarpe);
    // This is the last entry of kDiagnosticCodes, and a nonzero value here shows that the vertical
    // group was read and not left at its default.
    EXPECT_EQ(g.verticalCamouflagePossible, 2);
    // These two answers are worked out by the record's methods, so they check that the codes read
    // from the file lead to the right conclusion together, and not just one by one.
    EXPECT_TRUE(g.IsTreatable());
    EXPECT_FALSE(g.NeedsOtherTreatment());
}
