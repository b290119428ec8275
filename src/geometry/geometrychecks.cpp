// Small scene operations that keep the scene consistent: the distances between neighbouring
// teeth and two queries over all objects.
#include "geometry/geometry.h"

#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenetoothrelations.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// A new undo step holding the scene's record as it is now (before the change).
void CommitSnapshot(Geometry* scene)
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

void SceneToothRelations::CalculateTeethDistances()
{
    CommitSnapshot(&Self());
    FindInterproximalContacts(&Self());
    Self().Changed0();
}

bool SceneQueriesMembers::HasAlternativeGeometryObjects() const
{
    for (const GeometryObject* o : Self().objects)
        if (o && o->GetAlternativeObject())
            return true;
    return false;
}

void SceneQueriesMembers::CalculateAllObjectsAxes()
{
    for (GeometryObject* o : Self().objects)
        if (o)
            o->CalculateAxes();
}

} // namespace Geometry
} // namespace Mivo
