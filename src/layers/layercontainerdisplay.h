#pragma once

#include <cstdint>
#include <vector>

#include "math/point.h"

namespace Mivo {
namespace Layers {

// The display state of the volume that its undo command copies whole: display ranges,
// slice-view values, the two planning sets and the reference points.
struct LayerContainerDisplay
{
    struct Marker
    {
        Math::Point point;
        bool selected = false;
    };

    int16_t displayRange[4] = {0, 0, 0, 0};
    float sliceView[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t slicesMode = 0;
    std::vector<Math::Point> planningCurves[2];
    std::vector<Marker> planningMarkers[2];
    Math::Point points[8];
    int32_t values[5] = {0, 0, 0, 0, 0};
    int32_t moreValues[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace Layers
} // namespace Mivo
