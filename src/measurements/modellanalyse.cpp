/*
 * Supplies the model analysis with its values, read through two helpers that check for
 * completeness first. An incomplete measurement gives 0, so a 0 from these getters can also mean
 * that points are still to be set.
 */
#include "measurements/modellanalyse.h"

#include <QCoreApplication>

namespace Mivo {
namespace Measurements {

ModellAnalyse::ModellAnalyse(Geometry::Geometry* geometry) : Analyse(geometry) {}

std::wstring ModellAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Model analysis").toStdWString();
}

bool ModellAnalyse::UsesToothMeasurement(int id) const
{
    return id >= 128 && id <= 134;
}

int ModellAnalyse::GetFirstToothMeasurement() const
{
    return 128;
}

float ModellAnalyse::ValueIfComplete(int id)
{
    return IsToothMeasurementComplete(id) ? GetToothMeasurementValue(id) : 0.0f;
}

// Both must be complete, or a single width would pass for a difference. With 133 at 47 and 129 at
// 45 the result is 2.
float ModellAnalyse::DifferenceIfComplete(int minuend, int subtrahend)
{
    if (!IsToothMeasurementComplete(minuend) || !IsToothMeasurementComplete(subtrahend))
        return 0.0f;
    const float first = GetToothMeasurementValue(minuend);
    return first - GetToothMeasurementValue(subtrahend);
}

float ModellAnalyse::GetValue128()
{
    return ValueIfComplete(128);
}

float ModellAnalyse::GetDifference133And129()
{
    return DifferenceIfComplete(133, 129);
}

float ModellAnalyse::GetValue131()
{
    return ValueIfComplete(131);
}

float ModellAnalyse::GetValue132()
{
    return ValueIfComplete(132);
}

float ModellAnalyse::GetDifference134And130()
{
    return DifferenceIfComplete(134, 130);
}

} // namespace Measurements
} // namespace Mivo
