#include "measurements/anterioanalyse.h"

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

AnterioAnalyse::AnterioAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring AnterioAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Anterio").toStdWString();
}

bool AnterioAnalyse::UsesToothMeasurement(int id) const
{
    return (id >= 0 && id <= 4) || (id >= 8 && id <= 12) || (id >= 16 && id <= 20) ||
           (id >= 24 && id <= 28) || IsOneOf(id, {34, 35, 40, 41}) || (id >= 44 && id <= 47);
}

int AnterioAnalyse::GetFirstToothMeasurement() const
{
    return 4;
}

} // namespace Measurements
} // namespace Mivo
