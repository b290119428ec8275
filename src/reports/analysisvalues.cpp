/*
 * Answers whether the tooth measurements behind a Lundstrom value are finished; the segment and
 * jaw checks hand their ids to MeasurementsComplete, which asks the analysis about them one by
 * one.
 */
#include "reports/analysisvalues.h"

#include "measurements/lundstromanalyse.h"

namespace Mivo {
namespace Reports {

const LundstromSegment kLundstromMaxilla[6] = {{136, 5, 4}, {137, 3, 2},   {138, 1, 0},
                                               {139, 8, 9}, {140, 10, 11}, {141, 12, 13}};
// The ids fall from S1 to S6 here but rise in the maxilla, so no shared offset turns a segment
// number into an id.
const LundstromSegment kLundstromMandible[6] = {{147, 28, 29}, {146, 26, 27}, {145, 24, 25},
                                                {144, 17, 16}, {143, 19, 18}, {142, 21, 20}};

bool MeasurementsComplete(Measurements::Analyse& analysis, std::initializer_list<int> ids)
{
    // The first unfinished id ends the search; an empty list counts as complete.
    for (int id : ids)
        if (!analysis.IsToothMeasurementComplete(id))
            return false;
    return true;
}

bool LundstromSegmentComplete(Measurements::LundstromAnalyse& analysis, const LundstromSegment& segment)
{
    return MeasurementsComplete(analysis, {segment.segment, segment.firstTooth, segment.secondTooth});
}

bool LundstromMaxillaDiscrepancyComplete(Measurements::LundstromAnalyse& analysis)
{
    return MeasurementsComplete(analysis,
                                {136, 137, 138, 139, 140, 141, 5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8});
}

bool LundstromMandibleDiscrepancyComplete(Measurements::LundstromAnalyse& analysis)
{
    return MeasurementsComplete(
        analysis, {142, 143, 144, 145, 146, 147, 21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24});
}

} // namespace Reports
} // namespace Mivo
