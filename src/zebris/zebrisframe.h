#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Zebris {

// One sample of a jaw-motion recording: its index and the moving positions of the eight
// tracked points (C1, C2, C3, C7, C8, C4, C5, C6 of the calibration line, in that order),
// then three further values of the sample line.
struct ZebrisFrame
{
    int32_t index = 0;
    Math::Point points[8];
    float values[3] = {0.0f, 0.0f, 0.0f};
};

} // namespace Zebris
} // namespace Mivo
