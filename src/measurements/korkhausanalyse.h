#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class KorkhausAnalyse : public Analyse
{
public:
    explicit KorkhausAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
