#pragma once

#include "math/doublepoint.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

// One corner of a polygon being triangulated in its plane.
struct TriangulationNode
{
    Math::DoublePoint position;
    int32_t vertex = 0;
    // Larger is a sharper convex corner: 1 at 0 degrees, -1 straight, -3 a full turn.
    double angle = 0.0;
    TriangulationNode* previous = nullptr;
    TriangulationNode* next = nullptr;
};

} // namespace Geometry
} // namespace Mivo
