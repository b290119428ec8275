/*
 * Compares the space along each jaw with the widths of the teeth in it, in total and for six
 * segments of two teeth each. Calculate stores the differences, segment length minus tooth widths,
 * so a negative value means that the teeth need more room than there is. The sum getters only add
 * up stored segments and need Calculate to have run.
 */
#include "measurements/lundstromanalyse.h"

namespace Mivo {
namespace Measurements {

namespace {
// A sum that could not be formed because one of its inputs is open.
const float kIncomplete = -999.0f;

// Ids of one segment's length measurement and of the two teeth whose widths are taken from it.
struct Segment
{
    int segment;
    int firstTooth;
    int secondTooth;
};

const Segment kMaxillaSegments[6] = {{136, 5, 4}, {137, 3, 2},   {138, 1, 0},
                                     {139, 8, 9}, {140, 10, 11}, {141, 12, 13}};
// The ids run downwards here: index 0 is 147 and index 5 is 142. The order decides which segments
// the 123 and 456 sums cover.
const Segment kMandibleSegments[6] = {{147, 28, 29}, {146, 26, 27}, {145, 24, 25},
                                      {144, 17, 16}, {143, 19, 18}, {142, 21, 20}};
} // namespace

LundstromAnalyse::LundstromAnalyse(Geometry::Geometry* geometry)
    : Analyse(geometry), maxillaSegments{}, mandibleSegments{}, maxillaDiscrepancy(0.0f),
      mandibleDiscrepancy(0.0f)
{
}

std::wstring LundstromAnalyse::GetName() const
{
    return L"Lundstrom";
}

bool LundstromAnalyse::UsesToothMeasurement(int id) const
{
    return (id >= 0 && id <= 5) || (id >= 8 && id <= 13) || (id >= 16 && id <= 21) ||
           (id >= 24 && id <= 29) || (id >= 136 && id <= 147);
}

int LundstromAnalyse::GetFirstToothMeasurement() const
{
    return 5;
}

void LundstromAnalyse::Calculate()
{
    for (int i = 0; i < 6; ++i)
        maxillaSegments[i] = mandibleSegments[i] = 0.0f;
    maxillaDiscrepancy = mandibleDiscrepancy = 0.0f;

    // Each total needs all of its inputs; one open measurement marks the whole sum as incomplete.
    const float upperSegments = AreToothMeasurementsComplete({136, 137, 138, 139, 140, 141})
                                    ? SumToothMeasurementValues({136, 137, 138, 139, 140, 141})
                                    : kIncomplete;
    const float lowerSegments = AreToothMeasurementsComplete({142, 143, 144, 145, 146, 147})
                                    ? SumToothMeasurementValues({142, 143, 144, 145, 146, 147})
                                    : kIncomplete;
    const float upperTeeth = AreToothMeasurementsComplete({5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8})
                                 ? SumToothMeasurementValues({5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8})
                                 : kIncomplete;
    const float lowerTeeth = AreToothMeasurementsComplete({21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24})
                                 ? SumToothMeasurementValues({21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24})
                                 : kIncomplete;
    // The exact comparison works because the marker is assigned unchanged. A jaw with either sum
    // open keeps the discrepancy of 0 set above, and the other jaw is still worked out.
    if (lowerSegments != kIncomplete && lowerTeeth != kIncomplete)
        mandibleDiscrepancy = lowerSegments - lowerTeeth;
    if (upperSegments != kIncomplete && upperTeeth != kIncomplete)
        maxillaDiscrepancy = upperSegments - upperTeeth;

    // A segment of 16 with teeth of 8 and 7.5 gives 0.5. An incomplete segment gives 0, the same
    // value as an exact fit.
    auto segmentValue = [this](const Segment& s) {
        if (!AreToothMeasurementsComplete({s.segment, s.firstTooth, s.secondTooth}))
            return 0.0f;
        return GetToothMeasurementValue(s.segment) - GetToothMeasurementValue(s.firstTooth) -
               GetToothMeasurementValue(s.secondTooth);
    };
    for (int i = 0; i < 6; ++i) {
        maxillaSegments[i] = segmentValue(kMaxillaSegments[i]);
        mandibleSegments[i] = segmentValue(kMandibleSegments[i]);
    }
}

float LundstromAnalyse::GetMaxillaSum123() const
{
    // Adds indices 0 to 2. Incomplete segments count as 0, so this can be a partial sum even where
    // the jaw's discrepancy was not formed.
    return maxillaSegments[1] + maxillaSegments[0] + maxillaSegments[2];
}

float LundstromAnalyse::GetMaxillaSum456() const
{
    return maxillaSegments[4] + maxillaSegments[3] + maxillaSegments[5];
}

float LundstromAnalyse::GetMandibleSum123() const
{
    // Covers segments 147, 146 and 145, the first three of the mandible table.
    return mandibleSegments[1] + mandibleSegments[0] + mandibleSegments[2];
}

float LundstromAnalyse::GetMandibleSum456() const
{
    return mandibleSegments[4] + mandibleSegments[3] + mandibleSegments[5];
}

} // namespace Measurements
} // namespace Mivo
