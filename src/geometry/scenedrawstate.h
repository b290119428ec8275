#pragma once
#include <cstdint>

namespace Mivo {
namespace Geometry {

// State the scene's drawing keeps between paints; never saved.
struct SceneDrawState
{
    int32_t reserved = 0;
    // Whether the vertex buffers were last filled with the region-note colours of marked
    // faces (the notes panel was open): the buffers are refilled when that changes.
    bool noteColoursDrawn = false;
};

} // namespace Geometry
} // namespace Mivo
