// Moving the pivot of the selected object or group: the point the item turns about and
// where its manipulator sits. Only the pivot moves; one drag is one undo step.
#include "geometry/geometry.h"

#include "geometry/moveable.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

void ScenePicking::MoveSelectionPivot(const Math::Matrix&, const Math::Point&, const Math::Vector& modelDrag,
                                      bool recordFirst)
{
    Moveable* item = Self().GetManipulatorItem();
    if (!item)
        return;
    if (recordFirst) {
        // The item's state before the drag; undo puts the pivot back in one step.
        auto* set = new History::HistorySet();
        item->CreateHistoryCommand(set);
        History::HistoryManager::Instance().AddSet(set);
        Self().Modified();
    }
    Math::Vector step = modelDrag;
    const int axis = item->activeHandle & ManipulatorAxisMask;
    if (axis != 0) {
        // Along the grabbed arrow only.
        Math::Vector direction = item->GetAxis(axis);
        if (direction.Length() > 0.0f) {
            direction.Normalize();
            step = direction * item->ProjectOnAxis(direction, modelDrag);
        }
    }
    MoveableParameters& parameters = item->GetParameters();
    Math::Point& pivot = parameters.centerPoints[parameters.pivotIndex == 1 ? 1 : 0];
    pivot += step;
    item->translating = true;
    Self().Changed2();
}

void ScenePicking::FinishPivotMove()
{
    if (Moveable* item = Self().GetSelectedItem())
        item->translating = false;
    Self().Changed0();
}

} // namespace Geometry
} // namespace Mivo
