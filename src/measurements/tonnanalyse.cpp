/*
 * Compares the summed widths of the lower and upper incisors as a percentage. Calculate reads
 * eight tooth measurements through the base class and stores the sums, the measured ratio and the
 * widths expected from the norm. The id list in UsesToothMeasurement must match the one Calculate
 * checks and sums.
 */
#include "measurements/tonnanalyse.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>

namespace Mivo {
namespace Measurements {

namespace {
bool TonnIsOneOf(int id, std::initializer_list<int> ids)
{
    for (int value : ids)
        if (value == id)
            return true;
    return false;
}
} // namespace

TonnAnalyse::TonnAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), expectedIndex(74.0f), upperIncisorsSum(0.0f), lowerIncisorsSum(0.0f),
      measuredIndex(0.0f), upperExpected(0.0f), lowerExpected(0.0f)
{
}

std::wstring TonnAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Tonn").toStdWString();
}

bool TonnAnalyse::UsesToothMeasurement(int id) const
{
    return TonnIsOneOf(id, {0, 1, 8, 9, 16, 17, 24, 25});
}

int TonnAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

void TonnAnalyse::Calculate()
{
    // Reset first, so an incomplete set leaves zeros instead of the previous results.
    upperIncisorsSum = lowerIncisorsSum = measuredIndex = upperExpected = lowerExpected = 0.0f;
    if (!AreToothMeasurementsComplete({0, 1, 8, 9, 16, 17, 24, 25}))
        return;
    upperIncisorsSum = SumToothMeasurementValues({1, 0, 8, 9});
    lowerIncisorsSum = SumToothMeasurementValues({17, 16, 24, 25});
    const double upper = upperIncisorsSum;
    const double lower = lowerIncisorsSum;
    // A near-zero upper sum would make the division meaningless; the index then stays 0.
    if (std::fabs(upper) > 0.000001)
        measuredIndex = static_cast<float>(lower * 100.0 / upper);
    // Sums of 48 upper and 37 lower give a measured index of about 77.08, an expected upper sum of
    // 50 and an expected lower sum of 35.52.
    upperExpected = static_cast<float>(lower * 100.0 / expectedIndex);
    lowerExpected = static_cast<float>(static_cast<double>(expectedIndex) * upper / 100.0);
}

} // namespace Measurements
} // namespace Mivo
