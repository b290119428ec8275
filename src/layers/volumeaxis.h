#pragma once

#include "math/point.h"

namespace Mivo {
namespace Layers {

// One view frame of the volume: a first point kept but not interpreted, the position (model
// coordinates), the angles (degrees about X, Y and Z, applied Z, Y, X) and the in-plane view
// rotations (degrees, one per dominant view direction x, y, z).
struct VolumeAxis
{
    Math::Point first{0.0f, 0.0f, 0.0f};
    Math::Point position{0.0f, 0.0f, 0.0f};
    Math::Point angles{0.0f, 0.0f, 0.0f};
    Math::Point viewRotations{0.0f, 0.0f, 0.0f};
};

} // namespace Layers
} // namespace Mivo
