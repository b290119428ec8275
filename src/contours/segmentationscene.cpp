// Where the cutting of the jaws into teeth stands, and the order in which teeth are visited.
#include "contours/segmentationscene.h"

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Contours {

// Keeps the scene's segmentation stage, works out from stage and step which teeth are to be
// visited, and puts one tooth into contour editing. All state lives in the scene, so the visiting
// order is only as fresh as its last rebuild and must be prepared again after the stage, the step
// or the contours change. Undo records are added before the parameters are written, so that
// undoing returns to the earlier values. A null set here changes the stage without any record.
int SetSegmentationStage(Geometry::Geometry& scene, int stage, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    scene.GetParameters().segmentationStage = stage;
    return stage;
}

void PrepareContourTeethOrder(Geometry::Geometry& scene)
{
    std::vector<int32_t>& order = scene.contourTeethOrder;
    order.clear();
    const int stage = scene.GetParameters().segmentationStage;
    const int step = scene.GetParameters().segmentationStep;
    // Per jaw: 0 no tooth, -1 every tooth, n > 0 the teeth whose contour has n points.
    int upper = 0;
    int lower = 0;
    // Stage 2 with step 3 lists the upper teeth whose contours have at least four points. Stages
    // outside 0, 2, 3 and 4 leave both needs at 0, so the list ends up empty and callers must
    // check for that.
    if (stage == 0 || stage == 2) {
        switch (step) {
        case 1:
            upper = -1;
            break;
        case 2:
            lower = -1;
            break;
        case 3:
            upper = 4;
            break;
        case 4:
            lower = 4;
            break;
        default:
            upper = lower = -1;
            break;
        }
    } else if (stage == 3 || stage == 4) {
        upper = step == 6 ? 0 : 1;
        lower = step == 5 ? 0 : 1;
    }
    const auto take = [&scene, &order](int tooth, int need) {
        if (need == 0)
            return;
        // A need of -1 skips this test, so teeth without a contour are listed too.
        if (need > 0) {
            const ToothContour* contour = scene.GetToothContour(tooth);
            if (!contour || contour->points.size() < static_cast<size_t>(need))
                return;
        }
        order.push_back(tooth);
    };
    // Arch order: 18 ... 11, 21 ... 28, then 38 ... 31, 41 ... 48.
    for (int tooth = 7; tooth >= 0; --tooth)
        take(tooth, upper);
    for (int tooth = 8; tooth <= 15; ++tooth)
        take(tooth, upper);
    for (int tooth = 23; tooth >= 16; --tooth)
        take(tooth, lower);
    for (int tooth = 24; tooth <= 31; ++tooth)
        take(tooth, lower);
}

void SetToothContourMode(Geometry::Geometry& scene, int tooth, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target) {
        scene.ReplaceModifiedGeometryObjects(target, true);
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, &scene, nullptr));
    }
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    const ToothContour* contour = scene.GetToothContour(tooth);
    // A tooth without a contour counts as unfinished and also gets mode 23.
    parameters.toolMode = contour && contour->IsFinished() ? 0 : 23;
    parameters.pickedTooth = 99999;
    parameters.activeTooth = tooth;
    if (tooth >= 0 && tooth <= 15)
        scene.SetActiveViewJaws(true, false, target);
    else if (tooth >= 16 && tooth <= 31)
        scene.SetActiveViewJaws(false, true, target);
    // With a caller's set, committing it and notifying the windows stay with the caller.
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    scene.Changed2();
    scene.Changed1();
}

} // namespace Contours
} // namespace Mivo
