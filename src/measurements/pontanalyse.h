#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class PontAnalyse : public Analyse
{
public:
    explicit PontAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
