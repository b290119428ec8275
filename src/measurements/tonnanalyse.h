/*
 * Declares an Analyse subclass that keeps the results of its last calculation. Calculate fills the
 * fields and the getters only read them, so it must run again after a measurement changes.
 */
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

    // The lower against the upper incisor widths, with the norm 74.
    void Calculate();

    float GetExpectedIndex() const { return expectedIndex; }
    float GetUpperIncisorsSum() const { return upperIncisorsSum; }
    float GetLowerIncisorsSum() const { return lowerIncisorsSum; }
    float GetMeasuredIndex() const { return measuredIndex; }
    float GetUpperExpected() const { return upperExpected; }
    float GetLowerExpected() const { return lowerExpected; }

private:
    // A percentage set by the constructor; Calculate divides by it, so it must not be zero.
    float expectedIndex;
    float upperIncisorsSum;
    float lowerIncisorsSum;
    float measuredIndex;
    float upperExpected;
    float lowerExpected;
};

} // namespace Measurements
} // namespace Mivo
