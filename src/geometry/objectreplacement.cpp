/*
 * Swaps a scene object for its rebuilt copy and hands both to the undo history. It takes ownership
 * of fresh in either outcome, and old passes from the scene to the history set.
 */
#include "geometry/objectreplacement.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>
#include <new>

namespace Mivo {
namespace Geometry {

bool ReplaceObjectRecorded(Geometry& scene, GeometryObject* old, GeometryObject* fresh)
{
    auto& objects = scene.objects;
    const auto slot = old ? std::find(objects.begin(), objects.end(), old) : objects.end();
    if (slot == objects.end()) {
        delete fresh;
        return false;
    }
    objects.erase(slot);
    // The scene must no longer hear from an object outside its list, even while the history keeps
    // it.
    old->ClearObservers();
    fresh->AddObserver(&scene);
    objects.push_back(fresh);

    if (History::HistorySet* set = new (std::nothrow) History::HistorySet()) {
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, fresh, nullptr));
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 1, &scene, old, nullptr));
        // Added only once both commands are in, so they are undone together.
        History::HistoryManager::Instance().AddSet(set);
    } else if (old->Release()) {
        // Nothing can hold the old object for an undo.
        delete old;
    }
    scene.OrderObjectsByTypeCode();
    scene.Changed0();
    scene.Changed1();
    return true;
}

} // namespace Geometry
} // namespace Mivo
