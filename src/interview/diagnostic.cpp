#include "interview/diagnostic.h"

#include <QCoreApplication>

namespace Mivo {
namespace Interview {

Diagnostic::Diagnostic()
    : date(QDate::currentDate()), name(QCoreApplication::translate("QLabel", "Diagnostic").toStdWString())
{
}

} // namespace Interview
} // namespace Mivo
