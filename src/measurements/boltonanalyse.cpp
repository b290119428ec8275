#include "measurements/boltonanalyse.h"

#include <QCoreApplication>

namespace Mivo {
namespace Measurements {

BoltonAnalyse::BoltonAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring BoltonAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Bolton").toStdWString();
}

bool BoltonAnalyse::UsesToothMeasurement(int id) const
{
    return id >= 0 && id <= 31;
}

int BoltonAnalyse::GetFirstToothMeasurement() const
{
    return 6;
}

} // namespace Measurements
} // namespace Mivo
