#include "interview/treatmentscheduleitem.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

QString TreatmentScheduleItem::GetDisplayText() const
{
    // The count of weeks takes the language's plural form.
    return QString::fromStdWString(Name) + QStringLiteral(" | ") + QString::fromStdWString(Description) +
           QStringLiteral(" - ") + QCoreApplication::translate("QObject", "%n weeks", nullptr, int(Weeks));
}

} // namespace Interview
} // namespace Mivo
