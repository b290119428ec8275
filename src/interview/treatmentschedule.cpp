#include "interview/treatmentschedule.h"

#include "interview/treatmentscheduleitem.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

TreatmentSchedule::TreatmentSchedule()
    : Name(QCoreApplication::translate("QLabel", "Doctor interview").toStdWString()),
      Date(QDate::currentDate()), PreTreatment(0), PreTreatmentTeeth{}, Brackets(0), OtherInfo(0)
{
}

TreatmentSchedule::~TreatmentSchedule()
{
    for (auto* list : {&Wires, &Devices, &AdditionalTreatments})
        for (TreatmentScheduleItem* item : *list)
            delete item;
}

} // namespace Interview
} // namespace Mivo
