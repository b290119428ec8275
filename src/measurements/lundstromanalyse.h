#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class LundstromAnalyse : public Analyse
{
public:
    explicit LundstromAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
