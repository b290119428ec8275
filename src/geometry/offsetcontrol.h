#pragma once

#include "math/point.h"

namespace Mivo {
namespace Geometry {

// One displacement control spread onto nearby vertices: a centre (or displacement) and a
// radius (or second value), as its user states.
struct OffsetControl
{
    Math::Point point{0.0f, 0.0f, 0.0f};
    float value = 0.0f;
};

} // namespace Geometry
} // namespace Mivo
