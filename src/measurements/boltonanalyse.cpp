/*
 * Relates the summed widths of the lower teeth to those of the upper teeth, once for twelve teeth
 * per jaw and once for the front six. Calculate must succeed first: it stores the two indices and
 * sets the calculated flag that every result getter tests. The indices and deviations come from
 * that stored state, whereas sums, expected widths and excesses are added up again at each call. A
 * width edited after Calculate therefore shows in the second group before it shows in the first.
 */
#include "measurements/boltonanalyse.h"

#include <QCoreApplication>

#include <cmath>

namespace Mivo {
namespace Measurements {

namespace {
// The norms are percentages and the factors below are the same ratios as fractions, so each pair
// has to be changed together.
const double kEntireNorm = 91.3;
const double kPartialNorm = 77.2;
const float kEntireFactor = 0.913f;
const float kPartialFactor = 0.772f;

// A lower sum of 45 against an upper sum of 50 gives 90. The negated comparison also turns a NaN
// upper sum into 0.
float Index(float lower, float upper)
{
    if (!(std::fabs(static_cast<double>(upper)) > 0.000001))
        return 0.0f;
    return static_cast<float>(static_cast<double>(lower / upper) * 100.0);
}
} // namespace

BoltonAnalyse::BoltonAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), entireIndex(0.0f), partialIndex(0.0f), calculated(false)
{
}

std::wstring BoltonAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Bolton").toStdWString();
}

// Wider than the list in Calculate, which does not wait for ids 6, 7, 14, 15, 22, 23, 30 and 31.
bool BoltonAnalyse::UsesToothMeasurement(int id) const
{
    return id >= 0 && id <= 31;
}

int BoltonAnalyse::GetFirstToothMeasurement() const
{
    return 6;
}

float BoltonAnalyse::LowerSixSum()
{
    return SumToothMeasurementValues({17, 16, 18, 24, 25, 26});
}

// Begins with the ids of LowerSixSum and adds three more from each side.
float BoltonAnalyse::LowerTwelveSum()
{
    return SumToothMeasurementValues({17, 16, 18, 24, 25, 26, 19, 20, 21, 27, 28, 29});
}

float BoltonAnalyse::UpperSixSum()
{
    return SumToothMeasurementValues({1, 0, 2, 8, 9, 10});
}

float BoltonAnalyse::UpperTwelveSum()
{
    return SumToothMeasurementValues({1, 0, 2, 8, 9, 10, 3, 4, 5, 11, 12, 13});
}

void BoltonAnalyse::Calculate()
{
    // Cleared before the completeness test, so a failed run hides earlier results instead of
    // leaving them on show.
    entireIndex = 0.0f;
    partialIndex = 0.0f;
    calculated = false;
    // The second molars are not part of either sum, so their widths may still be open.
    if (!AreToothMeasurementsComplete(
            {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29}))
        return;
    entireIndex = Index(LowerTwelveSum(), UpperTwelveSum());
    partialIndex = Index(LowerSixSum(), UpperSixSum());
    calculated = true;
}

float BoltonAnalyse::GetEntireIndex()
{
    return calculated ? entireIndex : 0.0f;
}

float BoltonAnalyse::GetEntireExpectedIndex()
{
    return calculated ? static_cast<float>(kEntireNorm) : 0.0f;
}

// Positive when the lower teeth are wide in relation to the upper ones: an index of 93.3 gives 2.
float BoltonAnalyse::GetEntireDeviation()
{
    return calculated ? static_cast<float>(static_cast<double>(entireIndex) - kEntireNorm) : 0.0f;
}

float BoltonAnalyse::GetEntireMaxillaSum()
{
    return calculated ? UpperTwelveSum() : 0.0f;
}

float BoltonAnalyse::GetEntireMandibleSum()
{
    return calculated ? LowerTwelveSum() : 0.0f;
}

// The upper width that would match the present lower teeth: 91.3 / 0.913 = 100.
float BoltonAnalyse::GetEntireMaxillaExpected()
{
    return calculated ? LowerTwelveSum() / kEntireFactor : 0.0f;
}

float BoltonAnalyse::GetEntireMandibleExpected()
{
    return calculated ? UpperTwelveSum() * kEntireFactor : 0.0f;
}

// Actual less expected width: upper 102 with lower 91.3 gives an excess of 2.
float BoltonAnalyse::GetEntireMaxillaExcess()
{
    return calculated ? UpperTwelveSum() - LowerTwelveSum() / kEntireFactor : 0.0f;
}

// Measured against the upper teeth, so its sign is opposite to the maxilla excess: for 102 and
// 91.3 it is 91.3 - 93.126 = -1.826.
float BoltonAnalyse::GetEntireMandibleExcess()
{
    return calculated ? LowerTwelveSum() - UpperTwelveSum() * kEntireFactor : 0.0f;
}

float BoltonAnalyse::GetPartialIndex()
{
    return calculated ? partialIndex : 0.0f;
}

float BoltonAnalyse::GetPartialExpectedIndex()
{
    return calculated ? static_cast<float>(kPartialNorm) : 0.0f;
}

float BoltonAnalyse::GetPartialDeviation()
{
    return calculated ? static_cast<float>(static_cast<double>(partialIndex) - kPartialNorm) : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaSum()
{
    return calculated ? UpperSixSum() : 0.0f;
}

float BoltonAnalyse::GetPartialMandibleSum()
{
    return calculated ? LowerSixSum() : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaExpected()
{
    return calculated ? LowerSixSum() / kPartialFactor : 0.0f;
}

float BoltonAnalyse::GetPartialMandibleExpected()
{
    return calculated ? UpperSixSum() * kPartialFactor : 0.0f;
}

// With upper 51 and lower 38.6 the expected upper width is 38.6 / 0.772 = 50, an excess of 1.
float BoltonAnalyse::GetPartialMaxillaExcess()
{
    return calculated ? UpperSixSum() - LowerSixSum() / kPartialFactor : 0.0f;
}

float BoltonAnalyse::GetPartialMandibleExcess()
{
    return calculated ? LowerSixSum() - UpperSixSum() * kPartialFactor : 0.0f;
}

} // namespace Measurements
} // namespace Mivo
