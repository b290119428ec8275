// The scene's tool mode: what a click in the views does.
#include "geometry/geometry.h"

#include "history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

void Geometry::SetToolMode(int value, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    parameters.planePoints.clear();
    parameters.pickedPoints.clear();
    parameters.viewLinePoints.clear();
    parameters.toolPoints.clear();
    parameters.drillGuideSettings.ResetDrillGuideSettings();
    parameters.toolMode = value;
    Modified();
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
