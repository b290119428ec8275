#include "measurements/korkhausanalyse.h"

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

KorkhausAnalyse::KorkhausAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring KorkhausAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Korkhaus").toStdWString();
}

bool KorkhausAnalyse::UsesToothMeasurement(int id) const
{
    return IsOneOf(id, {0, 1, 8, 9, 49, 50, 52, 53});
}

int KorkhausAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

} // namespace Measurements
} // namespace Mivo
