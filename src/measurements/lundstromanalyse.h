#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

// Six arch segments per jaw, each against the two teeth standing on it, and the
// discrepancy of each jaw between the whole arch and the summed tooth widths. Both jaws
// are numbered from the patient's right: maxilla S1 over 16/15, mandible S1 over 45/46.
class LundstromAnalyse : public Analyse
{
public:
    explicit LundstromAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // Each result whose own inputs are finished; the others stay 0.
    void Calculate();

    // Segment n (1 to 6) of the upper and the lower jaw; 0 outside.
    float GetMaxillaSegment(int n) const { return n >= 1 && n <= 6 ? maxillaSegments[n - 1] : 0.0f; }
    float GetMandibleSegment(int n) const { return n >= 1 && n <= 6 ? mandibleSegments[n - 1] : 0.0f; }
    float GetMaxillaDiscrepancy() const { return maxillaDiscrepancy; }
    float GetMandibleDiscrepancy() const { return mandibleDiscrepancy; }
    float GetMaxillaSum123() const;
    float GetMaxillaSum456() const;
    float GetMandibleSum123() const;
    float GetMandibleSum456() const;

private:
    float maxillaSegments[6];
    float mandibleSegments[6];
    float maxillaDiscrepancy;
    float mandibleDiscrepancy;
};

} // namespace Measurements
} // namespace Mivo
