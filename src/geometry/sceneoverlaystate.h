#pragma once
#include <cstdint>

namespace Mivo {
namespace Geometry {

// State the scene's drawing keeps between paints; never saved.
struct SceneOverlayState
{
    // Not 0 once the tooth distances of the aligner steps have been computed: the set-up
    // callouts then show those distances (the aligner distance rows at the current aligner
    // step, else at each jaw's own step) in place of the movement warnings and the
    // penetration depths.
    int32_t setupReportShown = 0;
};

} // namespace Geometry
} // namespace Mivo
