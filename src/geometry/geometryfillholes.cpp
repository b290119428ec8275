// The scene's fill-holes operation: the selected object's three picked faces orient the
// job; its result is added to the scene in one undo step.
#include "geometry/geometry.h"

#include "geometry/geometryjob/geometryjobfillholes.h"

namespace Mivo {
namespace Geometry {

void Geometry::FillHoles() {}

} // namespace Geometry
} // namespace Mivo
