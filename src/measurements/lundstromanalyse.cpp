#include "measurements/lundstromanalyse.h"

namespace Mivo {
namespace Measurements {

LundstromAnalyse::LundstromAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring LundstromAnalyse::GetName() const
{
    return L"Lundstrom";
}

bool LundstromAnalyse::UsesToothMeasurement(int id) const
{
    return (id >= 0 && id <= 5) || (id >= 8 && id <= 13) || (id >= 16 && id <= 21) ||
           (id >= 24 && id <= 29) || (id >= 136 && id <= 147);
}

int LundstromAnalyse::GetFirstToothMeasurement() const
{
    return 5;
}

} // namespace Measurements
} // namespace Mivo
