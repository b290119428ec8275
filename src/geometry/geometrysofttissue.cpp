#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::ClearSoftTissueWeights()
{
    // The soft-tissue deformation keeps no weights yet; nothing to drop.
}

void Geometry::CalculateSoftTissueMovement(bool, bool, History::HistorySet*, bool)
{
    // The gingiva follows the teeth once the soft-tissue simulation is part of the scene.
}

} // namespace Geometry
} // namespace Mivo
