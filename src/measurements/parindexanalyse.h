#pragma once

#include "measurements/analyse.h"

#include <cstdint>

namespace Mivo {
namespace Measurements {

class PARIndexAnalyse : public Analyse
{
public:
    explicit PARIndexAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // The thirteen one-byte inputs, numbered 1 to 13 in the order the study file stores them.
    static const int kValueCount = 13;
    uint8_t values[kValueCount];
};

} // namespace Measurements
} // namespace Mivo
