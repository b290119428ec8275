// The occlusion and collision colour maps of the scene.
#include "geometry/geometry.h"

#include "geometry/geometryobserver.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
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

void Geometry::CalculateOcclusion(bool on, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (on) {
        UpdateOcclusion();
        // The snapshot holds the state before the switch: undo turns the map off.
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
        if (own)
            History::HistoryManager::Instance().AddSet(own);
        parameters.colourMapOn = true;
        parameters.colourMapMode = 1;
        UpdateVertexBuffers(1);
        if (set)
            return;
    } else {
        AddOcclusionRefreshCommand(target);
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
        if (parameters.colourMapOn) {
            parameters.colourMapOn = false;
            parameters.colourMapMode = 0;
        }
        UpdateVertexBuffers(1);
        if (set)
            return;
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    // Views repaint first, then the menus and actions follow the switch.
    Changed0();
    Changed1();
}

void Geometry::AutomaticallyUpdateOcclusion(bool on)
{
    if (parameters.autoUpdateOcclusion == on)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    CalculateOcclusion(on, set);
    parameters.autoUpdateOcclusion = on;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
}

void Geometry::CalculateCollisions(bool on)
{
    History::HistorySet* own = new (std::nothrow) History::HistorySet();
    if (on) {
        UpdateCollisions();
        if (own) {
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 2, this, nullptr));
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 0, this, nullptr));
            History::HistoryManager::Instance().AddSet(own);
        }
        parameters.colourMapOn = true;
        parameters.colourMapMode = 2;
    } else {
        AddOcclusionRefreshCommand(own);
        if (own)
            own->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(own, 0, this, nullptr));
        if (parameters.colourMapOn) {
            parameters.colourMapOn = false;
            parameters.colourMapMode = 0;
        }
        if (own)
            History::HistoryManager::Instance().AddSet(own);
    }
    UpdateVertexBuffers(1);
    // Views repaint first, then the menus and actions follow the switch.
    Changed0();
    Changed1();
}

void Geometry::ScaleViewValue(int32_t a, int32_t b, float* value)
{
    if (IsUpdating())
        return;
    // An observer may register further observers while being called; index, don't iterate.
    for (size_t i = 0; i < observers.size(); ++i)
        observers[i]->OnScaleViewValue(a, b, value);
}

} // namespace Geometry
} // namespace Mivo
