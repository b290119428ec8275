// The values behind the tooth-distance menu of the views.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// No tooth-distance list or arch stripping is kept yet, and no target can be picked
// (PickToothDistanceTarget answers "nothing"), so the menu that reads these never opens.
float Geometry::GetToothDistanceValue(int, int, int) const
{
    return 0.0f;
}

void Geometry::SetToothDistanceValue(int, int, int, float) {}

} // namespace Geometry
} // namespace Mivo
