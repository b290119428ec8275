#pragma once

#include "measurements/analyse.h"

#include <string>

namespace Mivo {
namespace Measurements {

// The model measurements of the Russian medical card: the segment lengths and the arch
// widths that the card records. Not among a scene's ten analyses; the analysis panel shows
// its page when a scene's current analysis is one.
class RusianAnalyse : public Analyse
{
public:
    explicit RusianAnalyse(Geometry::Geometry* geometry);
    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // The card's ten measurements in the card's order.
    static const int kMeasurementCount = 10;
    static const int kMeasurements[kMeasurementCount];
};

} // namespace Measurements
} // namespace Mivo
