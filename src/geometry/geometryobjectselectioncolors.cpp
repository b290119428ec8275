// Colour-only update of a GeometryObject's vertex buffer for selected faces.
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Geometry {

void GeometryObject::RefreshSelectionColors()
{
    // The object keeps no client-side vertex arrays between drawings, so the selection
    // colours cannot be patched in place: the next drawing refills the whole buffer.
    buffersOutOfDate = true;
}

} // namespace Geometry
} // namespace Mivo
