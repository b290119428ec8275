#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

// Lower against upper tooth widths, first molar to first molar (entire) and the six front
// teeth (partial), as percentages with their norms.
class BoltonAnalyse : public Analyse
{
public:
    explicit BoltonAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    void Calculate();
    bool IsCalculated() const { return calculated; }

    // Every getter gives 0 until a Calculate with all inputs finished; the sums are read
    // again from the tooth measurements at each call.
    float GetEntireIndex();
    float GetEntireExpectedIndex();
    float GetEntireDeviation();
    float GetEntireMaxillaSum();
    float GetEntireMandibleSum();
    float GetEntireMaxillaExpected();
    float GetEntireMandibleExpected();
    float GetEntireMaxillaExcess();
    float GetEntireMandibleExcess();
    float GetPartialIndex();
    float GetPartialExpectedIndex();
    float GetPartialDeviation();
    float GetPartialMaxillaSum();
    float GetPartialMandibleSum();
    float GetPartialMaxillaExpected();
    float GetPartialMandibleExpected();
    float GetPartialMaxillaExcess();
    float GetPartialMandibleExcess();

private:
    float LowerSixSum();
    float LowerTwelveSum();
    float UpperSixSum();
    float UpperTwelveSum();

    float entireIndex;
    float partialIndex;
    bool calculated;
};

} // namespace Measurements
} // namespace Mivo
