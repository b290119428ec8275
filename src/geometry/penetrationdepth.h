#pragma once
// How deep two placed mesh objects reach into each other, measured on the graphics card.

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Mesh {

// Along the direction from b's centre to a's centre: the largest overlap of the two
// objects as a negative number, or the smallest gap as a positive one (model units).
// A result near 1000000 means the objects do not face each other. NaN when the shaders
// cannot be built or no OpenGL context is current. Needs the caller's current OpenGL
// context; every state it changes is restored before it returns.
float CalculatePenetrationDept(Geometry::GeometryObject* a, Geometry::GeometryObject* b);

} // namespace Mesh
} // namespace Mivo
