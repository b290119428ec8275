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

    // From the upper incisor widths (SI): the expected widths between the first premolars
    // and between the first molars, against the measured ones.
    void Calculate();

    float GetMaxillaPremolarDeviation() const { return deviations[0]; }
    float GetMaxillaMolarDeviation() const { return deviations[1]; }
    float GetMandiblePremolarDeviation() const { return deviations[2]; }
    float GetMandibleMolarDeviation() const { return deviations[3]; }
    float GetUpperIncisorsSum() const { return upperIncisorsSum; }
    float GetExpectedPremolarWidth() const { return expectedPremolarWidth; }
    float GetExpectedMolarWidth() const { return expectedMolarWidth; }
    float GetMaxillaPremolarMeasured() const { return measured[0]; }
    float GetMaxillaMolarMeasured() const { return measured[1]; }
    float GetMandiblePremolarMeasured() const { return measured[2]; }
    float GetMandibleMolarMeasured() const { return measured[3]; }

private:
    // Upper premolars, upper molars, lower premolars, lower molars.
    float deviations[4];
    float upperIncisorsSum;
    float expectedPremolarWidth;
    float expectedMolarWidth;
    float measured[4];
};

} // namespace Measurements
} // namespace Mivo
