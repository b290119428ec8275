#include "measurements/pontanalyse.h"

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

PontAnalyse::PontAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring PontAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Pont").toStdWString();
}

bool PontAnalyse::UsesToothMeasurement(int id) const
{
    return IsOneOf(id, {0, 1, 8, 9}) || (id >= 48 && id <= 51);
}

int PontAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

} // namespace Measurements
} // namespace Mivo
