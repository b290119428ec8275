#pragma once

#include <cstdint>

#include "math/doublepoint.h"

namespace Mivo {
namespace Contours {

// One vertex of a working mesh, in double precision.
struct WorkVertex
{
    // Scratch value of the running operation: visited flag, border marker (-1), side of a
    // clip plane or the new index when an object is built.
    int32_t mark = 0;
    uint8_t used = 0; // scratch flag of the object builder
    Math::DoublePoint position;
    Math::DoublePoint normal;
};

// Mark 0, used false, position and normal (0, 0, 0).
inline void InitPointPairRecord(WorkVertex& vertex)
{
    vertex.mark = 0;
    vertex.used = 0;
    vertex.position = Math::InitDoublePoint(0.0, 0.0, 0.0);
    vertex.normal = Math::InitDoublePoint(0.0, 0.0, 0.0);
}

} // namespace Contours
} // namespace Mivo
