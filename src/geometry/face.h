#pragma once

#include <cstdint>

#include "math/vector.h"

namespace Mivo {
namespace Geometry {

// One triangle: three vertex indices (a, b, c is the winding), its normal and two flag
// bytes.
struct Face
{
    // Value of the flags byte for an ordinary smooth face; bit value 4 marks a selected face.
    static constexpr uint8_t SmoothFlag = 1;
    static constexpr uint8_t SelectedFlag = 4;

    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    Math::Vector normal{0.0f, 0.0f, 0.0f};
    // 1 = smooth (drawn with vertex normals); any other value = flat; bit value 4 = selected.
    uint8_t flags = 0;
    // Further per-face state, saved and restored together with the flags.
    uint8_t flags2 = 0;
};

} // namespace Geometry
} // namespace Mivo
