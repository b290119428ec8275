// Small questions the views, panels and actions ask the scene before they act, and the
// three study locks.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

#include <algorithm>

namespace Mivo {
namespace Geometry {

bool Geometry::IsPickingPlanePoints() const
{
    return parameters.planePoints.size() < 3 && pickingAllowed != 0;
}

bool Geometry::IsToolModeInSecondSet() const
{
    switch (parameters.toolMode) {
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

bool Geometry::IsAnyPickingPanelShown() const
{
    return measurementsTabVisible != 0 || analysisTabVisible != 0 || measurementsTabVisible2 != 0 ||
           setupTabVisible != 0 || notesTabVisible != 0 || pointPickingFlag != 0 || parameters.toolMode == 31;
}

bool Geometry::IsObjectDraggingBlocked() const
{
    if (parameters.planePoints.size() >= 3 || articulatorChanged != 0)
        return true;
    if (notesTabVisible != 0 || archesTabVisible != 0)
        return true;
    // Contour editing of the picked tooth owns the drags.
    if (setupTabVisible != 0 && toothContours.count(parameters.pickedTooth) != 0 &&
        parameters.segmentationStage == 3)
        return true;
    if (ipaTabVisible != 0 || cephalometryTabVisible != 0 || pointPickingFlag != 0)
        return true;
    if (parameters.segmentationStage == 5 || AreObjectMovementsLocked())
        return true;
    return motionTabVisible != 0;
}

bool Geometry::IsSelectedItemVisible() const
{
    if (parameters.selectionIsObject) {
        const GeometryObject* object = GetGeometryObjectOfType(parameters.selectedObjectType);
        return object && !object->IsInGroup() && object->IsVisible();
    }
    const GeometryGroup* group = FindGeometryGroup(parameters.selectedGroupId);
    return group && group->IsVisible();
}

bool Geometry::IsAttachmentVisible(const GeometryObject* object) const
{
    if (!object || !object->IsAttachment())
        return false;
    const int kind = object->GetParameters().attachmentKind;
    return kind >= 1 && kind <= 3 && attachmentDisplayFlags[kind - 1] != 0;
}

bool Geometry::IsFirstObjectIndexOne() const
{
    return !objects.empty() && objects.front() && objects.front()->GetParameters().pivotIndex == 1;
}

bool Geometry::IsPickedCurveValid() const
{
    // At least six points, and the closing segment crosses none of the outline.
    return parameters.drillGuideSettings.CanCloseOutline();
}

bool Geometry::IsCustomPlaneInScene(const Measurements::CustomPlane* plane) const
{
    return std::find(planes.begin(), planes.end(), plane) != planes.end();
}

bool Geometry::FindCustomPlaneIndex(const Measurements::CustomPlane* plane, int* index) const
{
    const auto found = std::find(planes.begin(), planes.end(), plane);
    const bool inScene = found != planes.end();
    if (index)
        *index = inScene ? static_cast<int>(found - planes.begin()) : -1;
    return inScene;
}

void Geometry::GetBasesTransparency(float* lower, float* upper) const
{
    // The jaws without teeth are the gingiva objects (0x10700 and 0x0700).
    GetGingivaAlphas(lower, upper);
}

bool Geometry::IsLockClosed(int lock) const
{
    if (lock < 0 || lock > 2)
        return false;
    const std::string& stored = lockTexts[lock];
    // Texts compare by length and bytes; the digests are compared, never passwords.
    return !stored.empty() && stored != lockTexts[kLockEnteredDigests + lock] &&
           lockTexts[kSharedUnlockDigest] != lockTexts[kLockRunDigests + lock];
}

} // namespace Geometry
} // namespace Mivo
