/*
 * Compares four measured arch widths with the widths expected from the sum of four incisor widths.
 * The results are zero until Calculate has run, and they do not follow later changes to the
 * measurements until it runs again.
 */
#include "measurements/pontanalyse.h"

#include <QCoreApplication>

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

PontAnalyse::PontAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), deviations{}, upperIncisorsSum(0.0f), expectedPremolarWidth(0.0f),
      expectedMolarWidth(0.0f), measured{}
{
}

std::wstring PontAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Pont").toStdWString();
}

bool PontAnalyse::UsesToothMeasurement(int id) const
{
    // The first four ids feed the sum and 48 to 51 are the compared widths; keep both in step with
    // Calculate.
    return IsOneOf(id, {0, 1, 8, 9}) || (id >= 48 && id <= 51);
}

int PontAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

void PontAnalyse::Calculate()
{
    for (int i = 0; i < 4; ++i)
        deviations[i] = measured[i] = 0.0f;
    upperIncisorsSum = expectedPremolarWidth = expectedMolarWidth = 0.0f;
    if (!AreToothMeasurementsComplete({0, 1, 8, 9}))
        return;
    upperIncisorsSum = SumToothMeasurementValues({1, 0, 8, 9});
    // A sum of 34 gives 34 * 100 / 85 = 40 here and about 52.3 for the molars.
    expectedPremolarWidth = static_cast<float>(static_cast<double>(upperIncisorsSum) * 100.0 / 85.0);
    expectedMolarWidth = static_cast<float>(static_cast<double>(upperIncisorsSum) * 100.0 / 65.0);
    // Premolars come before molars in each jaw, as the getters index the results, hence 49 before
    // 48.
    const int ids[4] = {49, 48, 50, 51};
    const float expected[4] = {expectedPremolarWidth, expectedMolarWidth, expectedPremolarWidth,
                               expectedMolarWidth};
    for (int i = 0; i < 4; ++i) {
        // An unmeasured width counts as 0.
        measured[i] = IsToothMeasurementComplete(ids[i]) ? GetToothMeasurementValue(ids[i]) : 0.0f;
        deviations[i] = measured[i] - expected[i];
    }
}

} // namespace Measurements
} // namespace Mivo
