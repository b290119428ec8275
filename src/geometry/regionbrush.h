#pragma once

#include <map>

#include "geometry/geometry.h"

namespace Mivo {
namespace History {
class HistorySet;
namespace Geometry {
class HistoryCommandGeometryObject;
}
} // namespace History

namespace Geometry {

// The painting drag of a note region: the undo set that collects it and, per painted
// object, the record of the faces it marked.
struct SceneMeasurementsMembers::RegionBrush
{
    History::HistorySet* set = nullptr;
    std::map<GeometryObject*, History::Geometry::HistoryCommandGeometryObject*> faces;
};

} // namespace Geometry
} // namespace Mivo
