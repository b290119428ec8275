#pragma once

namespace Mivo {
namespace Geometry {

// Texture coordinates of one textured face: a (u, v) pair per corner.
struct TextureCoordinate
{
    float uv[3][2] = {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
};

} // namespace Geometry
} // namespace Mivo
