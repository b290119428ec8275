// The occlusion and collision colour maps of the scene.
#include "geometry/geometry.h"

#include "history/historycommandgeometry.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

void Geometry::AddOcclusionRefreshCommand(History::HistorySet* set)
{
    // Undo and redo must show the map of the state they bring back: kind 1 recomputes the
    // occlusion, kind 2 redraws the collisions.
    if (!set || !parameters.colourMapOn)
        return;
    if (parameters.colourMapMode != 1 && parameters.colourMapMode != 2)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(
        set, parameters.colourMapMode == 1 ? 1 : 2, this, nullptr));
}

} // namespace Geometry
} // namespace Mivo
