#pragma once

#include <cstdint>

namespace Mivo {
namespace Measurements {

// The settings of the symmetry analysis; its undo command copies them whole.
struct SymetryParameters
{
    // 0 the upper jaw, 1 the lower jaw.
    int32_t jaw = 0;
    // Index of the pair shown or edited.
    int32_t currentPair = 0;
    // Draw every pair, not only the current one.
    uint8_t showAll = 0;
    // 1 pairs picked by hand, 0 pairs taken from the tooth-width measurements.
    uint8_t pointsMode = 1;
    // The panel lists the pairs in the frame of the axis instead of scene coordinates.
    uint8_t alongGrid = 0;
};

} // namespace Measurements
} // namespace Mivo
