#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::DetectCollisionsOfGroup(GeometryGroup*)
{
    // Collision colouring comes with the collision detection of the scene's job.
}

void Geometry::DetectCollisionsOfObject(GeometryObject*) {}

void Geometry::CalculatePenetrationDepth(GeometryObject*) {}

} // namespace Geometry
} // namespace Mivo
