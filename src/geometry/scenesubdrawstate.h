#pragma once
#include <cstdint>

namespace Mivo {
namespace Geometry {

// State the scene's drawing keeps between paints; never saved.
struct SceneSubDrawState
{
    int32_t reserved = 0;
};

} // namespace Geometry
} // namespace Mivo
