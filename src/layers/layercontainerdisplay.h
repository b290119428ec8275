#pragma once

#include <cstdint>
#include <vector>

#include "layers/volumeaxis.h"
#include "math/point.h"

namespace Mivo {
namespace Layers {

// The display state of the volume that its undo command copies whole: display ranges
// (image window low and high, volume window low and high, each a 16-bit value), slice-view
// values, the two planning sets, the reference points and the three view frames.
struct LayerContainerDisplay
{
    struct Marker
    {
        Math::Point point;
        bool selected = false;
    };

    int16_t displayRange[4] = {0, 4095, 0, 4095};
    float sliceView[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t slicesMode = 0;
    std::vector<Math::Point> planningCurves[2];
    std::vector<Marker> planningMarkers[2];
    Math::Point points[8];
    int32_t values[5] = {0, 0, 0, 0, 0};
    int32_t moreValues[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Frames 0 and 1 follow the two jaws, frame 2 is the free frame of the implant tools.
    VolumeAxis axes[3];
};

} // namespace Layers
} // namespace Mivo
