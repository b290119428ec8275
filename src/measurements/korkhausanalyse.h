#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

// The anterior arch length "Lu" that the upper incisor widths predict for each jaw, against
// the measured one.
class KorkhausAnalyse : public Analyse
{
public:
    explicit KorkhausAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    void Calculate();

    float GetUpperIncisorsSum() const { return upperIncisorsSum; }
    float GetMaxillaExpected() const { return maxillaExpected; }
    float GetMandibleExpected() const { return mandibleExpected; }
    float GetMaxillaMeasured() const { return maxillaMeasured; }
    float GetMandibleMeasured() const { return mandibleMeasured; }
    float GetMaxillaDeviation() const { return maxillaDeviation; }
    float GetMandibleDeviation() const { return mandibleDeviation; }

private:
    float upperIncisorsSum;
    float maxillaExpected;
    float mandibleExpected;
    float maxillaMeasured;
    float mandibleMeasured;
    float maxillaDeviation;
    float mandibleDeviation;
};

} // namespace Measurements
} // namespace Mivo
