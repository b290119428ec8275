#include "measurements/parindexanalyse.h"

#include <QCoreApplication>

#include <algorithm>

namespace Mivo {
namespace Measurements {

PARIndexAnalyse::PARIndexAnalyse(Geometry::Geometry* geometry) : Analyse(geometry)
{
    std::fill(values, values + kValueCount, uint8_t(0));
}

std::wstring PARIndexAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "PAR Index").toStdWString();
}

bool PARIndexAnalyse::UsesToothMeasurement(int id) const
{
    return id >= 54 && id <= 75;
}

int PARIndexAnalyse::GetFirstToothMeasurement() const
{
    return 54;
}

} // namespace Measurements
} // namespace Mivo
