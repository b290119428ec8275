#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class AnterioAnalyse : public Analyse
{
public:
    explicit AnterioAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
