#pragma once
// The patient-record chunks of the study file: the personal information with its photo and
// the guardians, the study text record, a scene's Russian medical card and the four kinds
// of questionnaire. Each writer computes its chunk length by walking the same fields it
// then writes, so the declared length is always the payload's; each reader walks the same
// fields through the bounded file reader and fails on the first field the file cannot
// hold, texts and photos included.
#include <cstdint>
#include <memory>

namespace Mivo {
namespace Interview {
class Diagnostic;
class DoctorInterview;
class Interview;
class TreatmentSchedule;
} // namespace Interview

namespace Studies {

class PersonalInformation;
class RusianCardData;
class StudyFileReader;
class StudyFileWriter;
struct CaseInformation;

namespace PatientChunks {

// --- Writers (false when the chunk could not be written). ---
// PERSONAL_INFORMATION in its newest form. A photo keeps the bytes it was read from; a
// photo set from pixels is encoded once, as JPEG at quality 100, and keeps those bytes.
bool WritePersonalInformation(StudyFileWriter& out, PersonalInformation& record);
// GUARDIANS; writes nothing when the record has no guardians.
bool WriteGuardians(StudyFileWriter& out, const PersonalInformation& record);
// STUDY_TEXT_RECORD: six texts, then the date and time year first.
bool WriteStudyTextRecord(StudyFileWriter& out, const CaseInformation& record);
// RUSIAN_DATA in its newest form; the photographs as the personal photo.
bool WriteRusianData(StudyFileWriter& out, RusianCardData& card);
bool WriteInterview(StudyFileWriter& out, const Interview::Interview& record);
bool WriteDoctorInterview(StudyFileWriter& out, Interview::DoctorInterview& record);
bool WriteTreatmentSchedule(StudyFileWriter& out, const Interview::TreatmentSchedule& record);
bool WriteDiagnostic(StudyFileWriter& out, Interview::Diagnostic& record);

// --- Readers (id selects the form). ---
// Fields read before a failure stay in the record.
bool ReadPersonalInformation(StudyFileReader& in, PersonalInformation& record, uint32_t id);
// Replaces the guardian list only when the whole chunk was read.
bool ReadGuardians(StudyFileReader& in, PersonalInformation& record);
bool ReadRusianData(StudyFileReader& in, RusianCardData& card, uint32_t id);
// Null when the chunk is damaged.
std::unique_ptr<Interview::Interview> ReadInterview(StudyFileReader& in, uint32_t id);
std::unique_ptr<Interview::DoctorInterview> ReadDoctorInterview(StudyFileReader& in, uint32_t id);
std::unique_ptr<Interview::TreatmentSchedule> ReadTreatmentSchedule(StudyFileReader& in);
std::unique_ptr<Interview::Diagnostic> ReadDiagnostic(StudyFileReader& in, uint32_t id);

} // namespace PatientChunks
} // namespace Studies
} // namespace Mivo
