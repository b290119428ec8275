#pragma once

#include "math/point.h"

namespace Mivo {
namespace Geometry {
namespace Importers {

// Options of one mesh import. Callers that do not ask the user build it with these
// defaults.
struct MeshImportSettings
{
    // Added to every vertex position after scaling.
    Math::Point offset{0.0f, 0.0f, 0.0f};
    // "Center 3D geometry": applied by the code that asks for the options, not by the
    // importers.
    bool center = true;
    // "Invert 3D geometry": every triangle is stored as (c, b, a).
    bool invert = false;
    // Multiplies every coordinate.
    float scale = 1.0f;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
