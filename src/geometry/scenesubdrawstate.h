#pragma once
#include <cstdint>

#include "geometry/bigimage.h"

namespace Mivo {
namespace Geometry {

// State the scene's drawing keeps between paints; never saved.
struct SceneSubDrawState
{
    // The pictures shown in the articulator and cephalometry panels: the X-ray and the
    // second picture placed with the model, each in its own tile textures.
    OpenGL::BigImage xRayTexture;
    OpenGL::BigImage secondPictureTexture;
    // The picture list positions the two textures were loaded from (-1 none), so that a
    // picture chosen while nothing marked the textures changed is still loaded.
    int32_t xRayTextureIndex = -1;
    int32_t secondPictureTextureIndex = -1;
    // The picture laid over the set-up, built once from the picture, its scale, its
    // transparency and its outline; built again when marked changed or when any of these
    // differ from what it was built from (the signature).
    OpenGL::BigImage setupPictureTexture;
    uint8_t setupPictureChanged = 1;
    uint64_t setupPictureSignature = 0;
};

} // namespace Geometry
} // namespace Mivo
