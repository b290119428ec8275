// Small questions the views, panels and actions ask the scene before they act, and the
// three study locks.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepicking.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

bool SceneQueriesMembers::IsPickingPlanePoints() const
{
    return Self().parameters.planePoints.size() < 3 && Self().pickingAllowed != 0;
}

bool SceneQueriesMembers::IsToolModeInSecondSet() const
{
    switch (Self().parameters.toolMode) {
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

bool SceneQueriesMembers::IsAnyPickingPanelShown() const
{
    return Self().measurementsTabVisible != 0 || Self().analysisTabVisible != 0 ||
           Self().measurementsTabVisible2 != 0 || Self().setupTabVisible != 0 ||
           Self().notesTabVisible != 0 || pointPickingFlag != 0 || Self().parameters.toolMode == 31;
}

bool SceneQueriesMembers::IsObjectDraggingBlocked() const
{
    if (Self().parameters.planePoints.size() >= 3 || Self().Articulator().articulatorChanged != 0)
        return true;
    if (Self().notesTabVisible != 0 || Self().archesTabVisible != 0)
        return true;
    // Contour editing of the picked tooth owns the drags.
    if (Self().setupTabVisible != 0 && Self().toothContours.count(Self().parameters.pickedTooth) != 0 &&
        Self().parameters.segmentationStage == 3)
        return true;
    if (Self().ipaTabVisible != 0 || Self().cephalometryTabVisible != 0 || pointPickingFlag != 0)
        return true;
    if (Self().parameters.segmentationStage == 5 || Self().Picking().AreObjectMovementsLocked())
        return true;
    return Self().motionTabVisible != 0;
}

bool SceneQueriesMembers::IsSelectedItemVisible() const
{
    if (Self().parameters.selectionIsObject) {
        const GeometryObject* object = Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType);
        return object && !object->IsInGroup() && object->IsVisible();
    }
    const GeometryGroup* group = Self().FindGeometryGroup(Self().parameters.selectedGroupId);
    return group && group->IsVisible();
}

bool SceneQueriesMembers::IsAttachmentVisible(const GeometryObject* object) const
{
    if (!object || !object->IsAttachment())
        return false;
    const int kind = object->GetParameters().attachmentKind;
    return kind >= 1 && kind <= 3 && attachmentDisplayFlags[kind - 1] != 0;
}

bool SceneQueriesMembers::IsFirstObjectIndexOne() const
{
    return !Self().objects.empty() && Self().objects.front() &&
           Self().objects.front()->GetParameters().pivotIndex == 1;
}

bool SceneQueriesMembers::IsPickedCurveValid() const
{
    // At least six points, and the closing segment crosses none of the outline.
    return Self().parameters.drillGuideSettings.CanCloseOutline();
}

void SceneQueriesMembers::GetBasesTransparency(float* lower, float* upper) const
{
    // The jaws without teeth are the gingiva objects (0x10700 and 0x0700).
    Self().Picking().GetGingivaAlphas(lower, upper);
}

bool SceneLocks::IsLockClosed(int lock) const
{
    if (lock < 0 || lock > 2)
        return false;
    const std::string& stored = Self().lockTexts[lock];
    // Texts compare by length and bytes; the digests are compared, never passwords.
    return !stored.empty() && stored != Self().lockTexts[kLockEnteredDigests + lock] &&
           Self().lockTexts[kSharedUnlockDigest] != Self().lockTexts[kLockRunDigests + lock];
}

} // namespace Geometry
} // namespace Mivo
