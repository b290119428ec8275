#pragma once

#include "math/point.h"
#include "math/vector.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

// One mesh vertex: position, displacement from the offset controls, normal and colour.
struct Vertex
{
    Math::Point position{0.0f, 0.0f, 0.0f};
    Math::Vector offset{0.0f, 0.0f, 0.0f};
    Math::Vector normal{0.0f, 0.0f, 0.0f};
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Geometry
} // namespace Mivo
