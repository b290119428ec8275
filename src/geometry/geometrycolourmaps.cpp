// The occlusion and collision colour maps of the scene.
#include "geometry/geometry.h"

#include "geometry/geometryobserver.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

void SceneSettersMembers::AddOcclusionRefreshCommand(History::HistorySet* set)
{
    // Undo and redo must show the map of the state they bring back: kind 1 recomputes the
    // occlusion, kind 2 redraws the collisions.
    if (!set || !Self().parameters.colourMapOn)
        return;
    if (Self().parameters.colourMapMode != 1 && Self().parameters.colourMapMode != 2)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(
        set, Self().parameters.colourMapMode == 1 ? 1 : 2, &Self(), nullptr));
}

void SceneJobs::CalculateOcclusion(bool on, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (on) {
        Self().UpdateOcclusion();
        // The snapshot holds the state before the switch: undo turns the map off.
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
        if (own)
            History::HistoryManager::Instance().AddSet(own);
        Self().parameters.colourMapOn = true;
        Self().parameters.colourMapMode = 1;
        Self().UpdateVertexBuffers(1);
        if (set)
            return;
    } else {
        Self().AddOcclusionRefreshCommand(target);
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
        if (Self().parameters.colourMapOn) {
            Self().parameters.colourMapOn = false;
            Self().parameters.colourMapMode = 0;
        }
        Self().UpdateVertexBuffers(1);
        if (set)
            return;
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    // Views repaint first, then the menus and actions follow the switch.
    Self().Changed0();
    Self().Changed1();
}

void SceneJobs::AutomaticallyUpdateOcclusion(bool on)
{
    if (Self().parameters.autoUpdateOcclusion == on)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    CalculateOcclusion(on, set);
    Self().parameters.autoUpdateOcclusion = on;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed2();
}

void SceneJobs::CalculateCollisions(bool on)
{
    History::HistorySet* own = new (std::nothrow) History::HistorySet();
    if (on) {
        Self().UpdateCollisions();
        if (own) {
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 2, &Self(), nullptr));
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 0, &Self(), nullptr));
            History::HistoryManager::Instance().AddSet(own);
        }
        Self().parameters.colourMapOn = true;
        Self().parameters.colourMapMode = 2;
    } else {
        Self().AddOcclusionRefreshCommand(own);
        if (own)
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 0, &Self(), nullptr));
        if (Self().parameters.colourMapOn) {
            Self().parameters.colourMapOn = false;
            Self().parameters.colourMapMode = 0;
        }
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    Self().UpdateVertexBuffers(1);
    // Views repaint first, then the menus and actions follow the switch.
    Self().Changed0();
    Self().Changed1();
}

void SceneJobs::ScaleViewValue(int32_t a, int32_t b, float* value)
{
    if (Self().IsUpdating())
        return;
    // An observer may register further observers while being called; index, don't iterate.
    for (size_t i = 0; i < Self().observers.size(); ++i)
        Self().observers[i]->OnScaleViewValue(a, b, value);
}

} // namespace Geometry
} // namespace Mivo
