// Placing the motion appliance by a straight distance from the reference extreme point of
// its tooth's cross-section.
#include "brackets/motion.h"

#include <cmath>

#include "math/vector.h"

namespace Mivo {
namespace Brackets {

// Refreshes the frame, then walks the section from the start extreme to the first segment whose
// ends enclose the distance, and stores that point as an arc position. The arc position is what
// counts afterwards, since PlaceOnSection walks to it.
void Motion::PlaceAtDistance(Geometry::GeometryObject* tooth, double distance, bool, History::HistorySet*,
                             bool passOn)
{
    if (!settings.IsComplete() || !tooth)
        return;
    settings.SetAfterMode(false);
    settings.SetSagittalHandle(false);
    settings.SetAxialHandle(false);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    if (settings.IsMidPointDefined())
        CalculatePositionFromMidPoints(tooth, true);
    else
        CalculatePosition(tooth, true, false);

    if (!SectionChain.empty()) {
        const Math::Point p = ExtremePoints[StartExtreme == 1 ? 1 : 0];
        const auto V = [this](int32_t i) { return SectionVertices[static_cast<size_t>(i)]; };
        double acc = 0.0;
        bool started = false;
        const auto visit = [&](const Segment& s) -> bool {
            const Math::Point n = walkForward ? V(s.first) : V(s.second);
            const Math::Point e = walkForward ? V(s.second) : V(s.first);
            const int32_t far = walkForward ? s.second : s.first;
            if (started) {
                const double dN = n.DistanceTo(p);
                const double dE = e.DistanceTo(p);
                // The straight distance is taken to change linearly along the segment. With
                // distance 4, dN 3.5, dE 4.5, a segment of length 1.2 and acc 3.6, t is 0.5 and
                // the arc position 4.2. SectionHeight gets the measured distance of the point,
                // which can differ a little from the one asked for.
                if ((dN <= distance && distance <= dE) || (dE <= distance && distance <= dN)) {
                    // Both ends at the distance: the near end is the point.
                    const double t = dE == dN ? 0.0 : (distance - dN) / (dE - dN);
                    const Math::Point along = (e - n) * static_cast<float>(t);
                    const Math::Point x = n + along;
                    settings.SetArcPosition(static_cast<float>(acc + Math::Vector(along).Length()));
                    PlacementPoint = x;
                    SectionHeight = x.DistanceTo(p);
                    return true;
                }
                acc += e.DistanceTo(n);
            }
            // Tested after the measurement, so the segment that ends at the start vertex is not
            // counted and the next one begins with acc at 0.
            if (far == walkStartVertex)
                started = true;
            return false;
        };
        if (walkForward) {
            for (auto it = SectionChain.begin(); it != SectionChain.end(); ++it)
                if (visit(*it))
                    break;
        } else {
            for (auto it = SectionChain.rbegin(); it != SectionChain.rend(); ++it)
                if (visit(*it))
                    break;
        }
    }
    // When no segment encloses the distance, the arc position is still the earlier one and the
    // appliance is glued with it.
    GlueBracket(tooth, false, passOn);
}

} // namespace Brackets
} // namespace Mivo
