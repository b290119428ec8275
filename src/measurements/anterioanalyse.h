/*
 * Holds the results of one tooth-width and space calculation as plain floats. Calculate fills them
 * from the scene's tooth measurements, and the getters return the stored numbers without reading
 * anything again. After a measurement changes, the getters therefore keep the former results until
 * Calculate runs once more.
 */
#pragma once

#include "measurements/analyse.h"

namespace Mivo {
namespace Measurements {

// The anterior tooth-size ratio and the space analysis of each jaw in three segments: the
// right canine-premolar segment (PC), the incisors (I) and the left one (CP).
class AnterioAnalyse : public Analyse
{
public:
    explicit AnterioAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // Every field 0 unless all inputs are finished.
    void Calculate();

    // Lower front six as a percentage of the upper front six; it also stays 0 when the upper sum
    // is practically zero.
    float GetAnteriorRatio() const { return anteriorRatio; }
    float GetMaxillaSpacePC() const { return maxillaSpacePC; }
    float GetMaxillaSpaceI() const { return maxillaSpaceI; }
    float GetMaxillaSpaceCP() const { return maxillaSpaceCP; }
    // The sum of the three segment spaces of this jaw.
    float GetMaxillaSpaceTotal() const { return maxillaSpaceTotal; }
    // Segment space less the width of its teeth, so it is negative when the teeth need more room
    // than there is.
    float GetMaxillaLeewayPC() const { return maxillaLeewayPC; }
    float GetMaxillaLeewayI() const { return maxillaLeewayI; }
    float GetMaxillaLeewayCP() const { return maxillaLeewayCP; }
    float GetMaxillaLeewayTotal() const { return maxillaLeewayTotal; }
    // Upper canine-premolar sum times 0.772, less the lower sum; negative when the lower sum is
    // larger than that share.
    float GetMaxillaBuildUpStripping() const { return maxillaBuildUpStripping; }
    float GetMandibleSpacePC() const { return mandibleSpacePC; }
    float GetMandibleSpaceI() const { return mandibleSpaceI; }
    float GetMandibleSpaceCP() const { return mandibleSpaceCP; }
    float GetMandibleSpaceTotal() const { return mandibleSpaceTotal; }
    float GetMandibleLeewayPC() const { return mandibleLeewayPC; }
    float GetMandibleLeewayI() const { return mandibleLeewayI; }
    float GetMandibleLeewayCP() const { return mandibleLeewayCP; }
    float GetMandibleLeewayTotal() const { return mandibleLeewayTotal; }
    // Lower canine-premolar sum divided by 0.772, less the upper sum, so its sign is opposite to
    // that of the maxilla value.
    float GetMandibleBuildUpStripping() const { return mandibleBuildUpStripping; }
    float GetUpperCaninePremolarSum() const { return upperCaninePremolarSum; }
    float GetLowerCaninePremolarSum() const { return lowerCaninePremolarSum; }
    float GetMaxillaTeethWidthPC() const { return maxillaTeethWidthPC; }
    float GetMaxillaTeethWidthI() const { return maxillaTeethWidthI; }
    float GetMaxillaTeethWidthCP() const { return maxillaTeethWidthCP; }
    float GetMandibleTeethWidthPC() const { return mandibleTeethWidthPC; }
    float GetMandibleTeethWidthI() const { return mandibleTeethWidthI; }
    float GetMandibleTeethWidthCP() const { return mandibleTeethWidthCP; }

private:
    // Sets every field below to 0; the constructor relies on it because none has an initializer.
    void Reset();

    float anteriorRatio;
    float maxillaSpacePC;
    float maxillaSpaceI;
    float maxillaSpaceCP;
    float maxillaSpaceTotal;
    float maxillaLeewayPC;
    float maxillaLeewayI;
    float maxillaLeewayCP;
    float maxillaLeewayTotal;
    float maxillaBuildUpStripping;
    float mandibleSpacePC;
    float mandibleSpaceI;
    float mandibleSpaceCP;
    float mandibleSpaceTotal;
    float mandibleLeewayPC;
    float mandibleLeewayI;
    float mandibleLeewayCP;
    float mandibleLeewayTotal;
    float mandibleBuildUpStripping;
    // Each sum covers both sides of its jaw, and both feed the two build-up and stripping values.
    float upperCaninePremolarSum;
    float lowerCaninePremolarSum;
    // Tooth widths per segment, the amounts subtracted from the spaces to give the leeways.
    float maxillaTeethWidthPC;
    float maxillaTeethWidthI;
    float maxillaTeethWidthCP;
    float mandibleTeethWidthPC;
    float mandibleTeethWidthI;
    float mandibleTeethWidthCP;
};

} // namespace Measurements
} // namespace Mivo
