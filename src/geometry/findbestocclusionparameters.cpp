/*
 * Turns the axis switches and step counts of a best-occlusion search into six per-axis counts and
 * multiplies them into its number of trials.
 */
#include "geometry/findbestocclusionparameters.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

void FindBestOcclusionParameters::GetAxisCounts(int32_t counts[6]) const
{
    const bool translate[3] = {translateX, translateY, translateZ};
    const bool rotate[3] = {rotateX, rotateY, rotateZ};
    for (int k = 0; k < 3; ++k) {
        // With the default parameters the counts come out as 4, 1, 4, 4, 1, 4, which GetTrialCount
        // multiplies to 256.
        counts[k] = useTranslation && translate[k] ? std::max(1, translationSteps) : 1;
        counts[k + 3] = useRotation && rotate[k] ? std::max(1, rotationSteps) : 1;
    }
}

int64_t FindBestOcclusionParameters::GetTrialCount() const
{
    const bool translate[3] = {translateX, translateY, translateZ};
    const bool rotate[3] = {rotateX, rotateY, rotateZ};
    bool any = false;
    for (int k = 0; k < 3; ++k)
        any = any || (useTranslation && translate[k]) || (useRotation && rotate[k]);
    // Without this test six counts of 1 would make one trial out of a search that moves nothing.
    if (!any)
        return 0;
    int32_t counts[6];
    GetAxisCounts(counts);
    int64_t product = 1;
    for (int32_t c : counts) {
        product *= c;
        // Far past the limit already; the product of six int32 counts could overflow.
        if (product > (int64_t(1) << 40))
            return product;
    }
    return product;
}

} // namespace Geometry
} // namespace Mivo
