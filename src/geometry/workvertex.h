#pragma once

#include <cstdint>

#include "geometry/vertex.h"

namespace Mivo {
namespace Geometry {

// A vertex of a cutting or clipping operation: an integer slot (the side of the cut plane
// while cutting, the new index when a part is built from the work records), a used flag
// and the whole vertex record.
struct WorkVertex
{
    int32_t slot = 0;
    uint8_t used = 0;
    Vertex vertex;
};

} // namespace Geometry
} // namespace Mivo
