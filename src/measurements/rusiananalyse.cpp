#include "measurements/rusiananalyse.h"

#include <QCoreApplication>

namespace Mivo {
namespace Measurements {

// Upper right, upper left, lower left and lower right segment lengths; the upper molar,
// upper premolar, lower premolar and lower molar widths; the upper and lower anterior
// arch lengths.
const int RusianAnalyse::kMeasurements[RusianAnalyse::kMeasurementCount] = {44, 45, 46, 47, 48,
                                                                            49, 50, 51, 53, 52};

int RusianAnalyse::CardArchSizeRow(int code)
{
    switch (code) {
    case 48: // upper first molars
        return 2;
    case 53: // upper anterior length
        return 3;
    case 52: // lower anterior length
        return 8;
    case 51: // lower first molars
        return 9;
    default:
        return -1;
    }
}

RusianAnalyse::RusianAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring RusianAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Russian analysis").toStdWString();
}

bool RusianAnalyse::UsesToothMeasurement(int id) const
{
    for (int code : kMeasurements)
        if (code == id)
            return true;
    return false;
}

int RusianAnalyse::GetFirstToothMeasurement() const
{
    return kMeasurements[0];
}

} // namespace Measurements
} // namespace Mivo
