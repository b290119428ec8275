// The occlusion printout shows the contacts of the jaws whatever colour map the screen
// shows; these two calls bracket it and give the screen back its own map afterwards.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::BeforePrintOcclusion()
{
    // Only a map that is shown is current: an occlusion map switched off (after a drag
    // moved a jaw) keeps stale colours, so it is computed again as any other mode is.
    if (!IsOcclusionShown())
        UpdateOcclusion();
    printOcclusionSavedColourMapOn = parameters.colourMapOn;
    parameters.colourMapOn = true;
}

void Geometry::AfterPrintOcclusion()
{
    // The contacts overwrote the vertex colours that the collision map was drawn in.
    if (parameters.colourMapMode == 2)
        UpdateCollisions();
    parameters.colourMapOn = printOcclusionSavedColourMapOn;
}

} // namespace Geometry
} // namespace Mivo
