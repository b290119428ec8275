// Distance and penetration callouts of the set-up.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::OGLRenderDistanceLabels() {}

} // namespace Geometry
} // namespace Mivo
