// Stand-in for the attachment placement until its own file is merged: nothing is placed.
// Weak, so that the real placement replaces it wherever both are linked.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

__attribute__((weak)) bool Geometry::CreateAttachment(GeometryObject*, GeometryObject*)
{
    return false;
}

} // namespace Geometry
} // namespace Mivo
