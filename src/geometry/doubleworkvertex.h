#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

// A vertex of the clipping jobs, kept in double precision: the new-index slot, the used
// flag, the position and a value the jobs carry along.
struct DoubleWorkVertex
{
    int32_t slot = 0;
    uint8_t used = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int32_t value = 0;
};

} // namespace Geometry
} // namespace Mivo
