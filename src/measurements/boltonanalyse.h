#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class BoltonAnalyse : public Analyse
{
public:
    explicit BoltonAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
