/*
 * Compares lower with upper tooth widths and the space in each jaw segment with the width of the
 * teeth that must fit there. Calculate resets every result, stops if any of its 28 inputs is
 * unfinished, and otherwise derives the fields in order: sums and spaces first, then the leeways
 * and corrections built from them. All inputs are read through the base class by measurement id.
 */
#include "measurements/anterioanalyse.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>

namespace Mivo {
namespace Measurements {

namespace {
bool IsOneOf(int id, std::initializer_list<int> ids)
{
    for (int value : ids)
        if (value == id)
            return true;
    return false;
}
} // namespace

AnterioAnalyse::AnterioAnalyse(Geometry::Geometry* geometry) : Analyse(geometry)
{
    Reset();
}

std::wstring AnterioAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Anterio").toStdWString();
}

// Accepts exactly the ids that Calculate requires; a change to one list has to be made in the
// other.
bool AnterioAnalyse::UsesToothMeasurement(int id) const
{
    return (id >= 0 && id <= 4) || (id >= 8 && id <= 12) || (id >= 16 && id <= 20) ||
           (id >= 24 && id <= 28) || IsOneOf(id, {34, 35, 40, 41}) || (id >= 44 && id <= 47);
}

int AnterioAnalyse::GetFirstToothMeasurement() const
{
    return 4;
}

// The fields have no initializers of their own, so the constructor depends on this as much as
// Calculate does. A new result field must be added here too.
void AnterioAnalyse::Reset()
{
    anteriorRatio = 0.0f;
    maxillaSpacePC = maxillaSpaceI = maxillaSpaceCP = maxillaSpaceTotal = 0.0f;
    maxillaLeewayPC = maxillaLeewayI = maxillaLeewayCP = maxillaLeewayTotal = 0.0f;
    maxillaBuildUpStripping = 0.0f;
    mandibleSpacePC = mandibleSpaceI = mandibleSpaceCP = mandibleSpaceTotal = 0.0f;
    mandibleLeewayPC = mandibleLeewayI = mandibleLeewayCP = mandibleLeewayTotal = 0.0f;
    mandibleBuildUpStripping = 0.0f;
    upperCaninePremolarSum = lowerCaninePremolarSum = 0.0f;
    maxillaTeethWidthPC = maxillaTeethWidthI = maxillaTeethWidthCP = 0.0f;
    mandibleTeethWidthPC = mandibleTeethWidthI = mandibleTeethWidthCP = 0.0f;
}

void AnterioAnalyse::Calculate()
{
    Reset();
    if (!AreToothMeasurementsComplete({0,  1,  2,  3,  4,  8,  9,  10, 11, 12, 16, 17, 18, 19,
                                       20, 24, 25, 26, 27, 28, 44, 45, 46, 47, 34, 35, 40, 41}))
        return;

    // Six front teeth missing leave nothing to divide by: the ratio stays 0, as in the
    // Bolton and Tonn indices, instead of becoming NaN in the panel, report and export.
    const float lowerSix = SumToothMeasurementValues({17, 16, 18, 24, 25, 26});
    // With 36 for the lower six and 48 for the upper six the ratio is 36 * 100 / 48 = 75.
    const float upperSix = SumToothMeasurementValues({1, 0, 2, 8, 9, 10});
    if (std::fabs(static_cast<double>(upperSix)) > 0.000001)
        anteriorRatio = lowerSix * 100.0f / upperSix;

    upperCaninePremolarSum = SumToothMeasurementValues({3, 2, 4, 10, 11, 12});
    lowerCaninePremolarSum = SumToothMeasurementValues({19, 18, 20, 26, 27, 28});

    maxillaSpacePC = GetToothMeasurementValue(44);
    maxillaSpaceI = GetToothMeasurementValue(35) + GetToothMeasurementValue(34);
    maxillaSpaceCP = GetToothMeasurementValue(45);
    maxillaSpaceTotal = maxillaSpaceI + maxillaSpacePC + maxillaSpaceCP;
    mandibleSpacePC = GetToothMeasurementValue(47);
    mandibleSpaceI = GetToothMeasurementValue(41) + GetToothMeasurementValue(40);
    mandibleSpaceCP = GetToothMeasurementValue(46);
    mandibleSpaceTotal = mandibleSpacePC + mandibleSpaceI + mandibleSpaceCP;

    // Ids 2, 10, 18 and 26 count with the canine-premolar segments here, although they are also
    // among the front six of the ratio above.
    maxillaTeethWidthPC = SumToothMeasurementValues({3, 2, 4});
    maxillaTeethWidthI = SumToothMeasurementValues({1, 0, 8, 9});
    maxillaTeethWidthCP = SumToothMeasurementValues({11, 10, 12});
    // In the lower jaw PC takes the higher ids and CP the lower ones, the reverse of the upper
    // jaw. The widths must stay paired with spaces 47 and 46.
    mandibleTeethWidthPC = SumToothMeasurementValues({27, 26, 28});
    mandibleTeethWidthI = SumToothMeasurementValues({17, 16, 24, 25});
    mandibleTeethWidthCP = SumToothMeasurementValues({19, 18, 20});

    // Space minus tooth width: 21 available for 22.5 of teeth gives -1.5, a shortage, while a
    // positive leeway is spare room.
    maxillaLeewayPC = maxillaSpacePC - maxillaTeethWidthPC;
    maxillaLeewayI = maxillaSpaceI - maxillaTeethWidthI;
    maxillaLeewayCP = maxillaSpaceCP - maxillaTeethWidthCP;
    maxillaLeewayTotal = maxillaLeewayI + maxillaLeewayPC + maxillaLeewayCP;
    mandibleLeewayPC = mandibleSpacePC - mandibleTeethWidthPC;
    mandibleLeewayI = mandibleSpaceI - mandibleTeethWidthI;
    mandibleLeewayCP = mandibleSpaceCP - mandibleTeethWidthCP;
    mandibleLeewayTotal = mandibleLeewayI + mandibleLeewayPC + mandibleLeewayCP;

    // Both corrections compare the same two sums, so their signs are opposite. With upper 42 and
    // lower 33 the maxilla gets 42 * 0.772 - 33 = -0.576 and the mandible 33 / 0.772 - 42 = about
    // 0.746.
    maxillaBuildUpStripping =
        static_cast<float>(static_cast<double>(upperCaninePremolarSum) * 0.772 - lowerCaninePremolarSum);
    mandibleBuildUpStripping =
        static_cast<float>(static_cast<double>(lowerCaninePremolarSum) / 0.772 - upperCaninePremolarSum);
}

} // namespace Measurements
} // namespace Mivo
