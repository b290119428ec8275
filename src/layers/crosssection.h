#pragma once

#include <cstdint>

#include "math/point.h"

namespace Mivo {
namespace Layers {

// One cross-section slice standing across the panoramic curve.
struct CrossSection
{
    // Unit direction across the curve in the slice plane (after the slice rotation): the
    // picture's horizontal axis.
    Math::Point across;
    // The jaw plane's normal: the picture's vertical axis.
    Math::Point up;
    // Centre of the slice in volume coordinates.
    Math::Point centre;
    // The picture offset passed in (pixels), zero when no picture is made.
    Math::Point offset;
    // The slice's tile in the picture (pixels), zero when no picture is made.
    int32_t tileX = 0;
    int32_t tileY = 0;
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
};

} // namespace Layers
} // namespace Mivo
