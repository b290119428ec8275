/*
 * Starts a group visible and opaque; secondColor is copied last to share that alpha.
 */
#include "geometry/geometrygroupparameters.h"

namespace Mivo {
namespace Geometry {

GeometryGroupParameters::GeometryGroupParameters()
{
    visible = true;
    color.alpha = 1.0f;
    followsBaseMatrix = false;
    secondColor = color;
}

} // namespace Geometry
} // namespace Mivo
