#include "interview/doctorinterview.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

DoctorInterview::DoctorInterview()
    : date(QDate::currentDate()),
      name(QCoreApplication::translate("QLabel", "Doctor interview").toStdWString()), oralHygiene(0),
      treatmentNeeded(0), treatmentTeeth{}, gingivitis(0), gingivitisTeeth{},
      periodontitis(0), periodontitisTeeth{}, legacyAnswer(0), mandibleMotion(0), speech(0),
      faceProportion(0), gingivalSmile(0), lipCoversIncisors(0), blackCorridors(0), teethProportion(0),
      gingivaConstruction(0), professionalHygienisation(0), otherNotes(0), pantomogram(false),
      cephalogram(false), teethRtg{}, tmjInClose(false), tmjInOpen(false), tomographyMaxilla(false),
      tomographyMandible(false), secondDate(date.addDays(5))
{
}

} // namespace Interview
} // namespace Mivo
