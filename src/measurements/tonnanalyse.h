#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class TonnAnalyse : public Analyse
{
public:
    explicit TonnAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
