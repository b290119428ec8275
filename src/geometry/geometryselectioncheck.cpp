// Keeping the scene's selection pointing at something that exists.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

// Leaves a selection that still matches an item alone and records nothing for it. Otherwise the
// first visible top-level group is chosen, or, in a scene without groups, the type of the first
// object.
void SceneStudyMembers::CheckSelectedItem(History::HistorySet* set)
{
    GeometryParameters& p = Self().parameters;
    // Has to run before p is written, as it records the old selection; a null set means the caller
    // wants no undo record.
    const auto record = [this, set]() {
        if (set)
            set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    };
    if (Self().objects.empty() && Self().groups.empty()) {
        record();
        p.selectionIsObject = true;
        p.selectedObjectType = -1;
        return;
    }
    if (p.selectionIsObject) {
        // A selected object is known by its type code only, and an object inside a group does not
        // count as a match.
        for (const GeometryObject* object : Self().objects) {
            if (object && object->GetType() == p.selectedObjectType && !object->IsInGroup())
                return;
        }
    } else {
        for (const GeometryGroup* group : Self().groups) {
            if (group && group->GetId() == p.selectedGroupId)
                return;
        }
    }
    record();
    if (!Self().groups.empty()) {
        for (const GeometryGroup* group : Self().groups) {
            if (group && !group->IsInGroup() && group->GetParameters().visible) {
                p.selectionIsObject = false;
                p.selectedGroupId = group->GetId();
                return;
            }
        }
        return;
    }
    const GeometryObject* first = Self().objects.front();
    p.selectionIsObject = true;
    // The front entry may be null; type -1 then stands for no selection, as in the empty scene
    // above.
    p.selectedObjectType = first ? first->GetType() : -1;
}

} // namespace Geometry
} // namespace Mivo
