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
    // The row of the card's arch sizes (item 21.3.1) that a measurement of the list fills: the
    // first molar widths (Pont) and the anterior lengths (Korkhaus) of both jaws; -1 for the
    // segment lengths and premolar widths, which the card has no row for.
    static int CardArchSizeRow(int code);
};

} // namespace Measurements
} // namespace Mivo
