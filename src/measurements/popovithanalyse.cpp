/*
 * Compares the measured length of four side segments with a length expected for each jaw, worked
 * out from the sum of four lower incisor widths. Calculate clears the results, then fills them
 * only when all four incisors are complete, so an incomplete set leaves zeros and no older
 * figures. The getters' values are as old as the last call.
 */
#include "measurements/popovithanalyse.h"

#include <QCoreApplication>

#include <initializer_list>

namespace Mivo {
namespace Measurements {

namespace {
bool MatchesAnyOf(int id, std::initializer_list<int> ids)
{
    for (int value : ids)
        if (value == id)
            return true;
    return false;
}
} // namespace

PopovithAnalyse::PopovithAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), maxillaRightMeasured(0.0f), maxillaRightDeviation(0.0f), maxillaLeftMeasured(0.0f),
      maxillaLeftDeviation(0.0f), maxillaExpected(0.0f), mandibleRightMeasured(0.0f),
      mandibleRightDeviation(0.0f), mandibleLeftMeasured(0.0f), mandibleLeftDeviation(0.0f),
      mandibleExpected(0.0f), lowerIncisorsSum(0.0f)
{
}

std::wstring PopovithAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Popovich").toStdWString();
}

bool PopovithAnalyse::UsesToothMeasurement(int id) const
{
    // The first four ids give the sum and 44 to 47 are the segments, the same ids that Calculate
    // reads.
    return MatchesAnyOf(id, {16, 17, 24, 25}) || (id >= 44 && id <= 47);
}

int PopovithAnalyse::GetFirstToothMeasurement() const
{
    return 1;
}

void PopovithAnalyse::Calculate()
{
    maxillaRightMeasured = maxillaRightDeviation = maxillaLeftMeasured = maxillaLeftDeviation = 0.0f;
    maxillaExpected = 0.0f;
    mandibleRightMeasured = mandibleRightDeviation = mandibleLeftMeasured = mandibleLeftDeviation = 0.0f;
    mandibleExpected = lowerIncisorsSum = 0.0f;
    if (!AreToothMeasurementsComplete({16, 17, 24, 25}))
        return;
    lowerIncisorsSum = SumToothMeasurementValues({17, 16, 24, 25});
    // A sum of 22 gives 22 * 0.5 + 11 = 22 for the upper jaw and 21 for the lower.
    maxillaExpected = static_cast<float>(static_cast<double>(lowerIncisorsSum) * 0.5 + 11.0);
    mandibleExpected = static_cast<float>(static_cast<double>(lowerIncisorsSum) * 0.5 + 10.0);
    // The segments are read as they are: an open one has the value 0.
    maxillaRightMeasured = GetToothMeasurementValue(44);
    maxillaLeftMeasured = GetToothMeasurementValue(45);
    // In the lower jaw the right side has the higher id, the reverse of the upper jaw.
    mandibleRightMeasured = GetToothMeasurementValue(47);
    mandibleLeftMeasured = GetToothMeasurementValue(46);
    // Positive when the segment is longer than expected. An open segment gives the whole expected
    // length as a negative, such as -22.
    maxillaRightDeviation = maxillaRightMeasured - maxillaExpected;
    maxillaLeftDeviation = maxillaLeftMeasured - maxillaExpected;
    mandibleRightDeviation = mandibleRightMeasured - mandibleExpected;
    mandibleLeftDeviation = mandibleLeftMeasured - mandibleExpected;
}

} // namespace Measurements
} // namespace Mivo
