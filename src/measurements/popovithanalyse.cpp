#include "measurements/popovithanalyse.h"

#include <QCoreApplication>

#include <initializer_list>

namespace Mivo {
namespace Measurements {

namespace {
bool IsOneOf(int id, std::initializer_list<int> ids)
{
    for (int value : ids)
        if (value == id)
            return true;
    return false;
}
} // namespace

PopovithAnalyse::PopovithAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring PopovithAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Popovich").toStdWString();
}

bool PopovithAnalyse::UsesToothMeasurement(int id) const
{
    return IsOneOf(id, {16, 17, 24, 25}) || (id >= 44 && id <= 47);
}

int PopovithAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

} // namespace Measurements
} // namespace Mivo
