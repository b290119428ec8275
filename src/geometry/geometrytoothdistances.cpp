// The values behind the tooth-distance menu of the views.
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace Geometry {

// No tooth-distance list or arch stripping is kept yet, and no target can be picked
// (PickToothDistanceTarget answers "nothing"), so the menu that reads these never opens.
float Geometry::GetToothDistanceValue(int, int, int) const
{
    return 0.0f;
}

void Geometry::SetToothDistanceValue(int, int, int, float) {}

void Geometry::PickToothDistanceTarget(int* code, int* kind, float, float, const Math::Matrix&)
{
    // No tooth-distance markers exist yet: the answer is "nothing" in every state.
    if (code)
        *code = GeometryObjectTypes::GetNoType();
    if (kind)
        *kind = 0;
}

} // namespace Geometry
} // namespace Mivo
