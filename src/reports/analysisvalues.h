#pragma once
// What the analysis reports read alike from the scene's analyses: whether the measurements
// a value is made from are finished, the first analysis of a kind, and the tooth
// measurements each Lundstrom segment value is made from.
#include <initializer_list>
#include <vector>

#include "geometry/geometry.h"
#include "measurements/analyse.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Measurements {
class LundstromAnalyse;
}
namespace Reports {

// True when every listed tooth measurement of the analysis is finished.
bool MeasurementsComplete(Measurements::Analyse& analysis, std::initializer_list<int> ids);

// The scene's first analysis of kind T; null without a scene or one.
template <class T> T* FindAnalyse(Geometry::Geometry* scene)
{
    if (!scene)
        return nullptr;
    // A copy: calculating must not be disturbed by a scene that changes its list.
    const std::vector<Measurements::Analyse*> analyses = Measurements::ItemsOf(scene).GetAnalyses();
    for (Measurements::Analyse* analysis : analyses)
        if (auto* found = dynamic_cast<T*>(analysis))
            return found;
    return nullptr;
}

// A Lundstrom segment value needs its segment and its two teeth, as the analysis computes it.
struct LundstromSegment
{
    int segment, firstTooth, secondTooth;
};
// Segments S1 ... S6 of the maxilla and of the mandible.
extern const LundstromSegment kLundstromMaxilla[6];
extern const LundstromSegment kLundstromMandible[6];
bool LundstromSegmentComplete(Measurements::LundstromAnalyse& analysis, const LundstromSegment& segment);
// The discrepancy of a jaw needs its six segments and the teeth they span.
bool LundstromMaxillaDiscrepancyComplete(Measurements::LundstromAnalyse& analysis);
bool LundstromMandibleDiscrepancyComplete(Measurements::LundstromAnalyse& analysis);

} // namespace Reports
} // namespace Mivo
