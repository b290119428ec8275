#pragma once

#include <cstdint>

#include "math/point.h"

namespace Mivo {
namespace Contours {

// One triangle of a working mesh (a jaw copied for cutting and closing).
struct WorkFace
{
    uint32_t a = 0; // vertex indices; the order gives the orientation
    uint32_t b = 0;
    uint32_t c = 0;
    Math::Point normal{0.0f, 0.0f, 0.0f};
    // Bit value 1: updating the face normal also adds it into the normals of its vertices.
    uint16_t flags = 0;
    // Non-zero: connection building passes the face by and marks it removed. Also the
    // component mark of the crown search.
    uint8_t excluded = 0;
    // The piece the face belongs to; objects are built from the faces of one label.
    int32_t label = 0;
    // Non-zero: deleted; dropped when the faces are compacted or an object is built.
    uint8_t removed = 0;
    // Non-zero: made by the hole fills of the closed jaw. The clean-up moves and merges only
    // these; faces copied from the jaw, and the pieces the cut makes of them, carry 0.
    uint8_t created = 0;
};

} // namespace Contours
} // namespace Mivo
