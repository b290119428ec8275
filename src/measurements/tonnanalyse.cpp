#include "measurements/tonnanalyse.h"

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

TonnAnalyse::TonnAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring TonnAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Tonn").toStdWString();
}

bool TonnAnalyse::UsesToothMeasurement(int id) const
{
    return IsOneOf(id, {0, 1, 8, 9, 16, 17, 24, 25});
}

int TonnAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

} // namespace Measurements
} // namespace Mivo
