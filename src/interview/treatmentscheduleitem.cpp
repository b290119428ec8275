#include "interview/treatmentscheduleitem.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

QString TreatmentScheduleItem::GetDisplayText() const
{
    // The translated word starts with its own blank.
    return QString::fromStdWString(Name) + QStringLiteral(" | ") + QString::fromStdWString(Description) +
           QStringLiteral(" - ") + QString::number(Weeks) + QCoreApplication::translate("QObject", " weeks");
}

} // namespace Interview
} // namespace Mivo
