/*
 * Gives the analysis its translated title and claims one contiguous run of tooth measurement ids.
 */
#include "measurements/teethheightsanalyse.h"

#include <QCoreApplication>

namespace Mivo {
namespace Measurements {

TeethHeightsAnalyse::TeethHeightsAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring TeethHeightsAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Teeth heights").toStdWString();
}

bool TeethHeightsAnalyse::UsesToothMeasurement(int id) const
{
    // Both ends belong: 76 and 107 pass, 75 and 108 do not.
    return id >= 76 && id <= 107;
}

int TeethHeightsAnalyse::GetFirstToothMeasurement() const
{
    // Lies inside the claimed range, not at its lower end.
    return 82;
}

} // namespace Measurements
} // namespace Mivo
