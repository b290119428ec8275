#pragma once

#include "math/point.h"

namespace Mivo {
namespace Geometry {

class Geometry;

// A working axis of the scene: two points.
struct SceneAxis
{
    explicit SceneAxis(Geometry* scene) : scene(scene) {}

    Math::Point first;
    Math::Point second;
    Geometry* scene;
};

} // namespace Geometry
} // namespace Mivo
