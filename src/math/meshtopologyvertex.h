#pragma once

#include "math/meshtopologyfaceset.h"
#include "math/point.h"
#include "math/vector.h"

#include <cstdint>

namespace Mivo {
namespace Math {

// One vertex of a MeshTopology. Adding a vertex sets only its position; the builder
// copies the normal and the colour from the mesh vertex.
struct MeshTopologyVertex
{
    Point position;
    Vector normal;
    // Red, green, blue, alpha.
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Indices of the faces using this vertex, removed faces included until compaction.
    MeshTopologyFaceSet faces;
    uint8_t removed = 0;
};

} // namespace Math
} // namespace Mivo
