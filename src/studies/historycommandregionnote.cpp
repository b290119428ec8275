/*
 * Tells the study of a scene that its custom layout has to refill, and does nothing for a null
 * scene or one without a study.
 */
#include "studies/historycommandregionnote.h"

#include "geometry/geometry.h"
#include "studies/study.h"

namespace Mivo {
namespace History {
namespace Measurements {

void RefreshRegionNoteCells(::Mivo::Geometry::Geometry* geometry)
{
    if (geometry && geometry->GetStudy())
        geometry->GetStudy()->NotifyCustomLayoutChanged();
}

HistoryCommandRegionNote::~HistoryCommandRegionNote() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
