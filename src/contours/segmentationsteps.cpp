// The steps of the segmentation wizard, the active tooth and the standard orientations.
#include "contours/segmentationscene.h"

#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <new>

namespace Mivo {
namespace Contours {

namespace {

// Moves the segmentation wizard from step to step, changes the active tooth and turns the active
// view to standard orientations. A step stores its number, sets the matching stage, jaws and
// camera, then rebuilds the visiting order from these and activates its first tooth. Each change
// is preceded by a snapshot in a history set; given a caller's set, the step and tooth functions
// only record into it, otherwise they make, commit and announce one of their own.
History::Geometry::HistoryCommandGeometry* SegmentationSnapshot(Geometry::Geometry& scene,
                                                                History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr);
}

} // namespace

void SetSegmentationStep(Geometry::Geometry& scene, int step, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    // The nested calls below get target, not set: a null set would make each of them commit an
    // undo step of its own.
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(SegmentationSnapshot(scene, target));
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    // Stored before the order is prepared at the end, which reads both step and stage.
    parameters.segmentationStep = step;
    scene.mode = 3;
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    const float zoom = 0.7f;
    const Math::Point fromBelow(180.0f, 180.0f, 0.0f); // the upper jaw's teeth
    const Math::Point fromAbove(0.0f, 180.0f, 0.0f);   // the lower jaw's teeth
    const auto upperJaw = [&](int stage) {
        SetSegmentationStage(scene, stage, target);
        scene.SetActiveViewJaws(true, false, target);
        scene.SetActiveViewCamera(centre, fromBelow, zoom, target);
    };
    const auto lowerJaw = [&](int stage) {
        SetSegmentationStage(scene, stage, target);
        scene.SetActiveViewJaws(false, true, target);
        scene.SetActiveViewCamera(centre, fromAbove, zoom, target);
    };
    switch (step) {
    case 1:
        upperJaw(2);
        // The tool mode chosen here survives the next call, because SetActiveTooth resets it only
        // above stage 3.
        SetToothContourMode(scene, 0, target);
        SetActiveTooth(scene, 0, target);
        break;
    case 2:
        lowerJaw(2);
        SetToothContourMode(scene, 16, target);
        SetActiveTooth(scene, 16, target);
        break;
    case 3:
        upperJaw(2);
        SetActiveTooth(scene, 0, target);
        break;
    case 4:
        lowerJaw(2);
        SetActiveTooth(scene, 16, target);
        break;
    case 5:
        upperJaw(3);
        SetActiveTooth(scene, 0, target);
        break;
    case 6:
        lowerJaw(3);
        SetActiveTooth(scene, 16, target);
        break;
    case 7:
        // Stage 5 gives an empty visiting order, so no tooth is activated below and both jaws stay
        // in view.
        SetSegmentationStage(scene, 5, target);
        scene.SetActiveViewJaws(true, true, target);
        scene.SetActiveViewCamera(centre, Math::Point(90.0f, 180.0f, 0.0f), zoom, target);
        break;
    // The stage is left as it was, so whether a tooth is activated afterwards depends on where the
    // scene came from.
    case 8:
        // The set-up starts from the teeth as they are now; the rebuild records its own steps.
        parameters.setupMoveEnabled = true;
        scene.Placement().setupMoveEnabled = 1;
        scene.RemoveAllNamedMatrices();
        scene.CreateInitialMatrices(nullptr);
        break;
    default:
        break;
    }
    PrepareContourTeethOrder(scene);
    // This overrides the tooth set in the switch: step 1 activates 0 there, but its order begins
    // with 7, so 7 ends up active. In step 3 tooth 0 stays active if no upper contour has four
    // points.
    if (!scene.contourTeethOrder.empty())
        SetActiveTooth(scene, scene.contourTeethOrder.front(), target);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    scene.Changed1();
    scene.Changed0();
}

void SetActiveTooth(Geometry::Geometry& scene, int index, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target) {
        scene.ReplaceModifiedGeometryObjects(target, true);
        target->Add(SegmentationSnapshot(scene, target));
    }
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    parameters.activeTooth = index;
    // Up to stage 3 the tool is kept, so contour editing goes on when the tooth changes.
    if (parameters.segmentationStage > 3) {
        parameters.toolMode = 0;
        parameters.pickedTooth = 99999;
    }
    // An index outside 0 to 31 still becomes the active tooth but leaves the jaws in view
    // unchanged.
    if (index >= 0 && index <= 15)
        scene.SetActiveViewJaws(true, false, target);
    else if (index >= 16 && index <= 31)
        scene.SetActiveViewJaws(false, true, target);
    if (set)
        return;
    History::HistoryManager::Instance().AddSet(own);
    scene.Changed2();
    scene.Changed1();
}

void SetOrientation(Geometry::Geometry& scene, int kind)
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
        // An unknown kind leaves before anything is recorded or any picked point is dropped.
        return;
    }
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Recorded before the point lists are emptied and the tool is switched off, so the snapshot
    // precedes both.
    if (set)
        set->Add(SegmentationSnapshot(scene, set));
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    parameters.planePoints.clear();
    parameters.pickedPoints.clear();
    parameters.viewLinePoints.clear();
    parameters.toolPoints.clear();
    parameters.toolMode = 0;
    // Kind 10 gives the angles 90, 180, 0, the same as wizard step 7 but at zoom 0.6 instead of
    // 0.7; kinds 7 and 11 turn that view by 90 degrees either way.
    scene.SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, z), 0.6f, set);
    scene.SetActiveViewJaws(true, true, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed2();
    scene.Changed1();
}

} // namespace Contours
} // namespace Mivo
