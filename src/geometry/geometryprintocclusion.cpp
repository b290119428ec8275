// The occlusion printout shows the contacts of the jaws whatever colour map the screen
// shows; these two calls bracket it and give the screen back its own map afterwards.
#include "geometry/geometry.h"
#include "geometry/scenefiles.h"

namespace Mivo {
namespace Geometry {

void SceneFiles::BeforePrintOcclusion()
{
    // Only a map that is shown is current: an occlusion map switched off (after a drag
    // moved a jaw) keeps stale colours, so it is computed again as any other mode is.
    if (!Self().IsOcclusionShown())
        Self().UpdateOcclusion();
    printOcclusionSavedColourMapOn = Self().parameters.colourMapOn;
    Self().parameters.colourMapOn = true;
}

void SceneFiles::AfterPrintOcclusion()
{
    // The contacts overwrote the vertex colours that the collision map was drawn in.
    if (Self().parameters.colourMapMode == 2)
        Self().UpdateCollisions();
    Self().parameters.colourMapOn = printOcclusionSavedColourMapOn;
}

} // namespace Geometry
} // namespace Mivo
