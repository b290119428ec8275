// The steps of the segmentation wizard, the active tooth and the standard orientations.
#include "geometry/geometry.h"

#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Callers add this command before they write any parameter, so the undo record is made while the
// old step, tooth or view still stands.
History::Geometry::HistoryCommandGeometry* SegmentationSnapshot(Geometry* scene, History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

} // namespace

// Moves the wizard to a step and leaves one undo step behind. When the caller passes a set,
// everything is recorded there and the caller commits it and sends the notifications. Without one,
// a set is made here and handed to the history at the end. The setters below receive that same
// target, so SetActiveTooth, for one, takes its early return instead of adding a second undo step.
void Geometry::SetSegmentationStep(int step, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(SegmentationSnapshot(this, target));
    parameters.segmentationStep = step;
    mode = 3;
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    const float zoom = 0.7f;
    const Math::Point fromBelow(180.0f, 180.0f, 0.0f); // the upper jaw's teeth
    const Math::Point fromAbove(0.0f, 180.0f, 0.0f);   // the lower jaw's teeth
    const auto upperJaw = [&](int stage) {
        SetSegmentationStage(stage, target);
        SetActiveViewJaws(true, false, target);
        SetActiveViewCamera(centre, fromBelow, zoom, target);
    };
    const auto lowerJaw = [&](int stage) {
        SetSegmentationStage(stage, target);
        SetActiveViewJaws(false, true, target);
        SetActiveViewCamera(centre, fromAbove, zoom, target);
    };
    switch (step) {
    // Steps 1 to 6 come in pairs: odd steps show the upper jaw and start at tooth 0, even ones
    // show the lower jaw and start at tooth 16. Only steps 1 and 2 set the tooth contour mode as
    // well.
    case 1:
        upperJaw(2);
        SetToothContourMode(0, target);
        SetActiveTooth(0, target);
        break;
    case 2:
        lowerJaw(2);
        SetToothContourMode(16, target);
        SetActiveTooth(16, target);
        break;
    case 3:
        upperJaw(2);
        SetActiveTooth(0, target);
        break;
    case 4:
        lowerJaw(2);
        SetActiveTooth(16, target);
        break;
    case 5:
        upperJaw(3);
        SetActiveTooth(0, target);
        break;
    case 6:
        lowerJaw(3);
        SetActiveTooth(16, target);
        break;
    case 7:
        SetSegmentationStage(5, target);
        SetActiveViewJaws(true, true, target);
        SetActiveViewCamera(centre, Math::Point(90.0f, 180.0f, 0.0f), zoom, target);
        break;
    case 8:
        // The set-up starts from the teeth as they are now; the rebuild records its own steps.
        parameters.setupMoveEnabled = true;
        setupMoveEnabled = 1;
        RemoveAllNamedMatrices();
        CreateInitialMatrices(nullptr);
        break;
    default:
        break;
    }
    PrepareContourTeethOrder();
    // A filled order overrides the tooth chosen in the switch: if its front entry is 5, step 1
    // ends on tooth 5 and not on tooth 0. An empty order leaves the choice of the switch in place.
    if (!contourTeethOrder.empty())
        SetActiveTooth(contourTeethOrder.front(), target);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed1();
    Changed0();
}

// Any index is stored, but only 0 to 15 (upper jaw) and 16 to 31 (lower jaw) change which jaw is
// shown. The set follows the same ownership rule as in SetSegmentationStep.
void Geometry::SetActiveTooth(int index, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target) {
        ReplaceModifiedGeometryObjects(target, true);
        target->Add(SegmentationSnapshot(this, target));
    }
    parameters.activeTooth = index;
    // Stage 3 keeps the current tool and picked tooth; from stage 4 on, a change of tooth resets
    // both.
    if (parameters.segmentationStage > 3) {
        parameters.toolMode = 0;
        parameters.pickedTooth = 99999;
    }
    if (index >= 0 && index <= 15)
        SetActiveViewJaws(true, false, target);
    else if (index >= 16 && index <= 31)
        SetActiveViewJaws(false, true, target);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

// The three accepted kinds share the camera and differ only in the z angle. Any other kind returns
// before a set exists, so it records, clears and redraws nothing.
void Geometry::SetOrientation(int kind)
{
    float z = 0.0f;
    switch (kind) {
    case 7:
        z = -90.0f;
        break;
    case 10:
        z = 0.0f;
        break;
    case 11:
        z = 90.0f;
        break;
    default:
        return;
    }
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(SegmentationSnapshot(this, set));
    // Cleared after the snapshot, so that undo can bring the points back. Three or more plane
    // points also keep IsSelectionMoveGuardOpen shut, so clearing them lifts that block on moving
    // the selection.
    parameters.planePoints.clear();
    parameters.pickedPoints.clear();
    parameters.viewLinePoints.clear();
    parameters.toolPoints.clear();
    parameters.toolMode = 0;
    SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, z), 0.6f, set);
    SetActiveViewJaws(true, true, set);
    History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
