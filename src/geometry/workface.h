#pragma once

#include <cstdint>

#include "geometry/face.h"

namespace Mivo {
namespace Geometry {

// A face of a cutting or clipping operation: the face record (indices into the work
// vertices), a further value, the kind of the face (for a plane cut 10 above, 11 below,
// 0 not assigned), a removed flag and a link the jobs carry along.
struct WorkFace
{
    Face face;
    int32_t value = 0;
    int32_t kind = 0;
    uint8_t removed = 0;
    int32_t link = 0;
};

} // namespace Geometry
} // namespace Mivo
