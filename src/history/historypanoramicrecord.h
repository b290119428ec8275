#pragma once

#include <cstdint>

namespace Mivo {
namespace History {
namespace Components {

// The state record of the panoramic views: 16, 8 and 4 bytes.
struct PanoramicViewRecord
{
    double pan[2] = {0.0, 0.0};
    double zoom = 1.0;
    int32_t slice = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
