/*
 * Supplies the symmetry analysis's translated title and answers both tooth measurement queries
 * with constants.
 */
#include "measurements/symetryanalyse.h"

#include <QCoreApplication>

namespace Mivo {
namespace Measurements {

SymetryAnalyse::SymetryAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring SymetryAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Symetry").toStdWString();
}

bool SymetryAnalyse::UsesToothMeasurement(int id) const
{
    (void)id;
    // No id is claimed, so the 0 returned below selects nothing here.
    return false;
}

int SymetryAnalyse::GetFirstToothMeasurement() const
{
    return 0;
}

} // namespace Measurements
} // namespace Mivo
