/*
 * Holds the figures of an analysis that compares the side segments of both jaws with lengths
 * expected from the lower incisors. Calculate takes no arguments and returns nothing; its outcome
 * is read through the getters. These only hand back stored fields and start no calculation, so
 * Calculate has to run again before they can reflect changed tooth widths.
 */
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

    // From the lower incisor widths: the expected canine-premolar segment lengths of each
    // jaw against the measured ones.
    void Calculate();

    float GetMaxillaRightMeasured() const { return maxillaRightMeasured; }
    float GetMaxillaRightDeviation() const { return maxillaRightDeviation; }
    float GetMaxillaLeftMeasured() const { return maxillaLeftMeasured; }
    float GetMaxillaLeftDeviation() const { return maxillaLeftDeviation; }
    float GetMaxillaExpected() const { return maxillaExpected; }
    float GetMandibleRightMeasured() const { return mandibleRightMeasured; }
    float GetMandibleRightDeviation() const { return mandibleRightDeviation; }
    float GetMandibleLeftMeasured() const { return mandibleLeftMeasured; }
    float GetMandibleLeftDeviation() const { return mandibleLeftDeviation; }
    float GetMandibleExpected() const { return mandibleExpected; }
    float GetLowerIncisorsSum() const { return lowerIncisorsSum; }

private:
    // One expected length serves both sides of a jaw, while the measured length and the deviation
    // are kept for right and left separately.
    float maxillaRightMeasured;
    float maxillaRightDeviation;
    float maxillaLeftMeasured;
    float maxillaLeftDeviation;
    float maxillaExpected;
    float mandibleRightMeasured;
    float mandibleRightDeviation;
    float mandibleLeftMeasured;
    float mandibleLeftDeviation;
    float mandibleExpected;
    float lowerIncisorsSum;
};

} // namespace Measurements
} // namespace Mivo
