#pragma once
#include <cstdint>

namespace Mivo {
namespace Geometry {

// State of the scene's mouse drags and point edits between a press and its release;
// never saved, never undone.
struct SceneMouseState
{
    int32_t dragKind = 0; // what the press grabbed (0 nothing)
};

} // namespace Geometry
} // namespace Mivo
