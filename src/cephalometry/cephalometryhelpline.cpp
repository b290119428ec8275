#include "cephalometry/cephalometryhelpline.h"

#include <QCoreApplication>

#include <atomic>

namespace Mivo {
namespace Cephalometry {

namespace {
std::atomic<int> helpLineCounter{1};
}

CephalometryHelpLine::CephalometryHelpLine(Cephalometry* owner) : owner(owner)
{
    const int number = helpLineCounter.fetch_add(1);
    record.name = QStringLiteral("%1 %2")
                      .arg(QCoreApplication::translate("QLabel", "Line"))
                      .arg(number)
                      .toStdWString();
}

} // namespace Cephalometry
} // namespace Mivo
