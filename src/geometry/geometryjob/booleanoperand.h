#pragma once

#include "math/doubleboundbox.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

// One operand of the mesh boolean: the root of its box tree and its ranges in the joint
// vertex, face and edge arrays.
struct BooleanOperand
{
    Math::DoubleBoundBox root;
    int32_t firstVertex = 0;
    int32_t vertexCount = 0;
    int32_t firstFace = 0;
    int32_t faceCount = 0;
    int32_t firstEdge = 0;
    int32_t edgeCount = 0;
};

} // namespace Geometry
} // namespace Mivo
