#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Layers {

// One tooth laid out along a jaw's panoramic curve.
struct ToothPosition
{
    Math::Point point{0.0f, 0.0f, 0.0f};
    Math::Point direction{0.0f, 0.0f, 0.0f}; // across the arch
    int32_t toothNumber = 0;                 // FDI
    float halfWidth = 0.0f;
    float distance = 0.0f; // from the curve's first point, along the curve
    bool selected = false;
};

} // namespace Layers
} // namespace Mivo
