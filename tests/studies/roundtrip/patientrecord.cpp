// The patient-record family's part of the round-trip study: the personal information with
// an ImageMagick photo and guardians, a medical card on each scene, the study text record
// and one record of each questionnaire kind.
#include "studies/roundtrip/roundtripstudy.h"

#include "geometry/geometry.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/caseinformation.h"
#include "studies/patient_content.h"
#include "studies/patient_support.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include <QImage>

using namespace Mivo;

namespace PatientTest {

// Guardians, interviews, schedules and diagnostics are appended, while the cards and the text
// record replace what was there, so a second call on the same study would double the lists.
// Without withTextRecord the study's caseInformation is left as it was. The study must have its
// personal information, which is dereferenced at once.
void AddPatientContent(Studies::Study& study, const QString& workDir, bool withTextRecord)
{
    Studies::PersonalInformation& record = *study.GetPersonalInformation();
    record.hiddenIdentificationNumber = L"85010112345";
    record.firstName = L"Zofia \U0001F600";
    record.lastName = L"Wąsowicz";
    record.identificationNumber = L"85010112345";
    record.birthDate = QDate(1985, 1, 1);
    record.birthPlace = L"Łódź";
    record.city = L"Kraków";
    record.street = L"Floriańska";
    record.house = L"12/3";
    record.postCode = L"31-019";
    record.phone = L"+48 600 100 200";
    record.email = L"zofia@example.org";
    // The note joins a line break with a character outside the Basic Multilingual Plane, which
    // takes two units in UTF-16 and four bytes in UTF-8, so a length counted in the wrong unit
    // would cut the text.
    record.note = L"first line\nsecond line \U0001D11E";
    record.treatmentStart = QDate(2025, 3, 1);
    record.treatmentEnd = QDate(2027, 3, 1);
    record.treatmentCompleted = true;
    const QByteArray photo =
        MakeJpeg(workDir, QStringLiteral("patient.jpg"), 32, 40, QStringLiteral("purple"));
    // The decoded image is handed over together with the JPEG bytes it came from. Encoding the
    // image again would not be sure to give the same bytes, and the round trip compares payloads
    // exactly.
    record.SetStoredPhoto(new QImage(QImage::fromData(photo)), photo);
    const wchar_t* names[] = {L"Jan", L"Maria \U0001F600", L"Piotr", L"Ewa"};
    for (int i = 0; i < 4; ++i) {
        Studies::Guardian guardian;
        guardian.identifier = 100 + i;
        guardian.firstName = names[i];
        guardian.lastName = L"Wąsowicz";
        // The appended digit makes each number different, from 60010112340 to 60010112343, so
        // guardians that change places can be told apart.
        guardian.identificationNumber = L"6001011234" + std::to_wstring(i);
        // The last guardian alone has a document type with Polish letters.
        guardian.documentType = i == 3 ? L"Różny" : L"Passport";
        guardian.documentNumber = L"AB" + std::to_wstring(1000 + i);
        guardian.phone = L"+48 500 00" + std::to_wstring(i);
        guardian.email = L"g" + std::to_wstring(i) + L"@example.org";
        guardian.state = i + 1; // every edit state, 4 (left out of the dialog's list) too
        record.guardians.push_back(guardian);
    }

    // A different card on each scene.
    for (int index = 0; index < study.GetGeometryCount() && index < 2; ++index) {
        Geometry::Geometry* scene = study.GetGeometry(index);
        // The scene holds its card through a raw pointer, so the old card is deleted before the
        // pointer is overwritten; deleting a null pointer does nothing.
        delete scene->rusianCardData;
        scene->rusianCardData = new Studies::RusianCardData;
        // The second argument is 1 for the first scene and 2 for the second, which is what sets
        // the two cards apart.
        FillCard(*scene->rusianCardData, static_cast<uint32_t>(index + 1), workDir);
    }

    if (withTextRecord) {
        // The old record is released first for the same reason as the cards above.
        delete study.caseInformation;
        study.caseInformation = new Studies::CaseInformation;
        // The texts are numbered from 1 while the array counts from 0, so texts[2] holds "case
        // text 3" and is the one with the emoji added.
        for (int i = 0; i < 6; ++i)
            study.caseInformation->texts[i] =
                L"case text " + std::to_wstring(i + 1) + (i == 2 ? L" \U0001F600" : L"");
        study.caseInformation->dateTime = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15));
    }

    auto* interview = new Interview::Interview;
    interview->name = L"Ankieta \U0001F600";
    interview->day = 4;
    interview->month = 5;
    interview->year = 2026;
    interview->superseded = true;
    for (int i = 0; i < 3; ++i) {
        // The question, its answer and its starting text are three separate strings; the first and
        // third carry the index, so their order in the list can be checked.
        auto* question = new Interview::InterviewQuestion(L"Question " + std::to_wstring(i), L"Answer");
        question->startingText = L"Template " + std::to_wstring(i);
        interview->questions.push_back(question);
    }
    study.interviews.push_back(interview);

    auto* doctor = new Interview::DoctorInterview;
    doctor->name = L"Badanie";
    doctor->date = QDate(2026, 1, 2);
    doctor->secondDate = QDate(2026, 1, 9);
    // One counter runs through both loops below: the 15 codes get 1 to 15 and the 13 texts get
    // "text 16" to "text 28". No value repeats, so two swapped fields would show. A field added to
    // either list shifts the values after it.
    int32_t n = 1;
    for (int32_t* code :
         {&doctor->oralHygiene, &doctor->treatmentNeeded, &doctor->gingivitis, &doctor->periodontitis,
          &doctor->legacyAnswer, &doctor->mandibleMotion, &doctor->speech, &doctor->faceProportion,
          &doctor->gingivalSmile, &doctor->lipCoversIncisors, &doctor->blackCorridors,
          &doctor->teethProportion, &doctor->gingivaConstruction, &doctor->professionalHygienisation,
          &doctor->otherNotes})
        *code = n++;
    for (std::wstring* text :
         {&doctor->treatmentDescription, &doctor->gingivitisDescription, &doctor->periodontitisDescription,
          &doctor->legacyDescription, &doctor->mandibleMotionDescription, &doctor->speechDescription,
          &doctor->faceProportionDescription, &doctor->gingivalSmileDescription,
          &doctor->teethProportionDescription, &doctor->gingivaConstructionDescription,
          &doctor->professionalHygienisationDescription, &doctor->otherNotesText, &doctor->otherRtg})
        *text = L"text " + std::to_wstring(n++);
    doctor->pantomogram = true;
    doctor->tmjInOpen = true;
    doctor->tomographyMandible = true;
    // Each array follows its own pattern: odd indices, then multiples of 3, 5 and 7. Index 15 is
    // set in the first three and clear in teethRtg, so arrays read in the wrong order would not
    // match.
    for (int i = 0; i < 32; ++i) {
        doctor->treatmentTeeth[i] = i % 2;
        doctor->gingivitisTeeth[i] = i % 3 == 0;
        doctor->periodontitisTeeth[i] = i % 5 == 0;
        doctor->teethRtg[i] = i % 7 == 0;
    }
    study.doctorInterviews.push_back(doctor);

    auto* schedule = new Interview::TreatmentSchedule;
    schedule->Date = QDate(2026, 2, 3);
    schedule->MainProblem = L"Crowding \U0001F600";
    schedule->PreTreatment = 2;
    schedule->PreTreatmentDescription = L"pre";
    // A single tooth is marked, away from both ends of the array, so a shift by one place would be
    // noticed.
    schedule->PreTreatmentTeeth[5] = 1;
    schedule->TreatmentGoal = L"goal";
    schedule->TreatmentMainDescription = L"main";
    schedule->Brackets = 3;
    schedule->BracketsDescription = L"brackets";
    schedule->VisitFrequency = L"every 6 weeks";
    schedule->TreatmentRecommendations = L"treatment";
    schedule->RetentionRecommendations = L"retention";
    schedule->OtherInfo = 1;
    schedule->OtherNotes = L"notes";
    schedule->Diagnosis = L"Class II";
    // The counter carries on over the three lists, giving wires 1 and 2, devices 3 and 4,
    // additional treatments 5 and 6.
    int weeks = 1;
    for (auto* list : {&schedule->Wires, &schedule->Devices, &schedule->AdditionalTreatments}) {
        for (int i = 0; i < 2; ++i) {
            auto* item = new Interview::TreatmentScheduleItem;
            // The name has to be built before weeks++ below, so that "item 3" also has Weeks equal
            // to 3.
            item->Name = L"item " + std::to_wstring(weeks);
            // The first item of each list has an empty description, which covers a zero-length
            // string beside a filled one.
            item->Description = i == 0 ? L"" : L"opis";
            item->Weeks = weeks++;
            list->push_back(item);
        }
    }
    study.treatmentSchedules.push_back(schedule);

    // A few fields are set, a mix of numbers, flags and one array entry; the others keep what the
    // constructor gave them.
    auto* diagnostic = new Interview::Diagnostic;
    diagnostic->date = QDate(2026, 3, 4);
    diagnostic->author = L"Dr \U0001F600";
    diagnostic->frontBackClass = 2;
    diagnostic->crossbite = true;
    diagnostic->childDentalDevicesWithDiseases = 2;
    diagnostic->dentalDefectTypes[7] = true;
    diagnostic->crowding = true;
    diagnostic->crowdingTreatment = 1;
    diagnostic->sarpe = true;
    diagnostic->verticalCamouflagePossible = 1;
    study.diagnostics.push_back(diagnostic);
}

} // namespace PatientTest

namespace RoundTrip {

// Passing true means the round-trip study gets a fresh text record in place of any it had.
void AddPatientRecord(Mivo::Studies::Study& study, const QString& workDir)
{
    PatientTest::AddPatientContent(study, workDir, true);
}

} // namespace RoundTrip
