#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Zebris {

// One sample of a jaw-motion recording.
struct ZebrisFrame
{
    int32_t time = 0;
    Math::Point points[5];
    int32_t values[3] = {0, 0, 0};
};

} // namespace Zebris
} // namespace Mivo
