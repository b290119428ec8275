#pragma once
// Small recording steps shared by the scene's undoable setters.
#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

// Adds a copy of the scene's parameter record as it is now; nothing without a set (a set
// that could not be made leaves the change without undo).
inline void AddSceneSnapshot(Geometry* scene, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
}

// A new set holding a snapshot of the scene; null when it cannot be made.
inline History::HistorySet* NewSetWithSceneSnapshot(Geometry* scene)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    AddSceneSnapshot(scene, set);
    return set;
}

// What every tool-mode starter does before it sets its mode: the picked point lists
// emptied and the drill-guide record back to its start values.
inline void EmptyPickedPointLists(GeometryParameters& p)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings.ResetDrillGuideSettings();
}

} // namespace Geometry
} // namespace Mivo
