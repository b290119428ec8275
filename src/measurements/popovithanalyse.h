#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

class PopovithAnalyse : public Analyse
{
public:
    explicit PopovithAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;
};

} // namespace Measurements
} // namespace Mivo
