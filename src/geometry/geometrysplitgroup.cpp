// The group that an object split off from a grouped object goes into.
#include "geometry/geometry.h"

#include <algorithm>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Geometry {

std::list<GeometryGroup*> Geometry::MakeGroupForSplitObject(int groupId)
{
    std::list<GeometryGroup*> made;
    auto* group = new (std::nothrow) GeometryGroup(this);
    if (!group)
        return made;
    // A free id: above every id the scene's groups and objects use.
    int32_t freeId = 1;
    for (const GeometryGroup* g : groups)
        if (g)
            freeId = std::max(freeId, std::max(g->GetId(), g->GetGroupId()) + 1);
    for (const GeometryObject* o : objects)
        if (o)
            freeId = std::max(freeId, o->GetGroupId() + 1);
    if (const GeometryGroup* source = FindGeometryGroup(groupId)) {
        group->GetParameters() = source->GetParameters();
    }
    group->SetId(freeId);
    group->AddObserver(this);
    made.push_back(group);
    return made;
}

} // namespace Geometry
} // namespace Mivo
