/*
 * Predicts an arch length for each jaw from the summed widths of four teeth and compares it with
 * the measured length. Calculate must run before the getters give results, and again after the
 * inputs change, because the values are stored.
 */
#include "measurements/korkhausanalyse.h"

#include <QCoreApplication>

#include <initializer_list>

namespace Mivo {
namespace Measurements {

namespace {
bool IsAnyOf(int id, std::initializer_list<int> ids)
{
    for (int value : ids)
        if (value == id)
            return true;
    return false;
}
} // namespace

KorkhausAnalyse::KorkhausAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), upperIncisorsSum(0.0f), maxillaExpected(0.0f), mandibleExpected(0.0f),
      maxillaMeasured(0.0f), mandibleMeasured(0.0f), maxillaDeviation(0.0f), mandibleDeviation(0.0f)
{
}

std::wstring KorkhausAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Korkhaus").toStdWString();
}

bool KorkhausAnalyse::UsesToothMeasurement(int id) const
{
    // Wider than what Calculate reads: 49 and 50 are claimed here but do not enter the result.
    return IsAnyOf(id, {0, 1, 8, 9, 49, 50, 52, 53});
}

int KorkhausAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

void KorkhausAnalyse::Calculate()
{
    // Cleared first, so that missing widths leave zeros and not the results of an earlier run.
    upperIncisorsSum = maxillaExpected = mandibleExpected = 0.0f;
    maxillaMeasured = mandibleMeasured = maxillaDeviation = mandibleDeviation = 0.0f;
    if (!AreToothMeasurementsComplete({0, 1, 8, 9}))
        return;
    upperIncisorsSum = SumToothMeasurementValues({1, 0, 8, 9});
    // A sum of 34 gives 34 * 100 / 85 * 0.5 = 20 for the maxilla and 18 for the mandible; a
    // measured maxilla of 19 then deviates by -1.
    const double expected = static_cast<double>(upperIncisorsSum) * 100.0 / 85.0 * 0.5;
    maxillaExpected = static_cast<float>(expected);
    mandibleExpected = static_cast<float>(expected - 2.0);
    // An unmeasured length counts as 0, so its deviation is minus the expected length.
    if (IsToothMeasurementComplete(53))
        maxillaMeasured = GetToothMeasurementValue(53);
    if (IsToothMeasurementComplete(52))
        mandibleMeasured = GetToothMeasurementValue(52);
    maxillaDeviation = maxillaMeasured - maxillaExpected;
    mandibleDeviation = mandibleMeasured - mandibleExpected;
}

} // namespace Measurements
} // namespace Mivo
