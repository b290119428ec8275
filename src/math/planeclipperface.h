#pragma once

#include <cstdint>

namespace Mivo {
namespace Math {

// Kinds of the faces of a plane cut: the piece on or above the plane and the one below.
constexpr int32_t kPlaneClipperKindAbove = 10;
constexpr int32_t kPlaneClipperKindBelow = 11;

// A cap face made by the plane clipper: three work-vertex indices in winding order and
// the piece it closes. The mesh cut copies them into its own work faces.
struct PlaneClipperFace
{
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t kind = 0;
};

} // namespace Math
} // namespace Mivo
