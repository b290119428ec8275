#pragma once
// The patient-record content of the round-trip study, with the study text record left out
// on request: that record's reader belongs to the case-record chunks.
#include <QString>

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

namespace PatientTest {

void AddPatientContent(Mivo::Studies::Study& study, const QString& workDir, bool withTextRecord);

} // namespace PatientTest
