// The brackets' picks in the views: the active bracket's next reference point, the bracket
// whose tooth a click selects, and the motion appliance a click takes or lets go of.
#include "brackets/bracketscenepart.h"

#include <functional>

#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Brackets {

namespace {

using Geometry::GeometryObject;
using Geometry::GeometryObjectIndirectMatrix;

// Best depth a pick starts from; any hit inside the view lies nearer.
constexpr float kFarthestAppliancePick = 10000.0f;
// The current motion tooth when no appliance is chosen.
constexpr int32_t kNoMotionTooth = 99999;

// The frame a tooth's bracket or appliance is drawn in: view x placement x scene x tooth.
Math::Matrix ApplianceFrame(const Geometry::Geometry& scene, const GeometryObjectIndirectMatrix& indirect,
                            const Math::Matrix& view, GeometryObject* tooth)
{
    Math::Matrix frame = view;
    frame.Multiply(indirect.GetObjectMatrix(tooth));
    frame.Multiply(scene.GetSceneMatrix());
    frame.Multiply(tooth->GetCurrentMatrix());
    return frame;
}

} // namespace

bool BracketScenePart::PlaceCurrentBracket(float x, float y, const Math::Matrix& view)
{
    if (!scene.bracketToothMeasurementFlag || scene.GetMode() != 1)
        return false;
    Bracket* bracket = GetToothBracket(scene.parameters.activeBracketTooth);
    if (!bracket)
        return false;
    float best = kFarthestAppliancePick;
    Math::GeometryObjectPoint hit;
    if (!scene.Picking().PickNearestMesh(x, y, view, &best, &hit))
        return false;
    // The picked point (with its object and face) becomes the bracket's next reference
    // point, one undo step.
    auto* set = new History::HistorySet;
    bracket->InsertPlanePoint(hit, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.NotifyViewsChanged();
    scene.NotifyActionsChanged();
    return true;
}

bool BracketScenePart::PickBracketAt(float x, float y, const Math::Matrix& view,
                                     Math::GeometryObjectPoint* out)
{
    if (!scene.ipaTabVisible && !scene.bracketsShown)
        return false;
    const std::function<bool(const Math::Point&)> filter = scene.Picking().GetSectionPickFilter(view);
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (const auto& entry : brackets) {
        Bracket* bracket = entry.second;
        GeometryObject* tooth = scene.GetToothObject(entry.first);
        if (!bracket || !tooth || !tooth->IsVisible())
            continue;
        float best = kFarthestAppliancePick;
        Math::GeometryObjectPoint hit;
        if (bracket->PickPoint(x, y, &best, ApplianceFrame(scene, indirect, view, tooth), hit, filter)) {
            // The tooth index goes into the hit's object field.
            hit.typeCode = entry.first;
            if (out)
                *out = hit;
            return true;
        }
    }
    return false;
}

bool BracketScenePart::PickWireAt(const Math::Matrix& view, float x, float y)
{
    if (!scene.motionTabVisible)
        return false;
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (const auto& entry : motions) {
        Motion* appliance = entry.second;
        GeometryObject* tooth = scene.GetToothObject(entry.first);
        if (!appliance || !tooth || !tooth->IsVisible())
            continue;
        const Math::Matrix frame = ApplianceFrame(scene, indirect, view, tooth);
        float best = kFarthestAppliancePick;
        Math::GeometryObjectPoint hit;
        if (!appliance->PickHead(x, y, &best, &frame, hit))
            continue;
        if (entry.first == scene.parameters.activeMotion) {
            // Clicking the current appliance again lets go of it, undoably.
            History::HistoryManager::Instance().AddCommand(
                new History::Geometry::HistoryCommandGeometry(nullptr, 0, &scene, nullptr));
            scene.parameters.activeMotion = kNoMotionTooth;
        } else {
            scene.parameters.activeMotion = entry.first;
        }
        scene.NotifyViewsChanged();
        scene.NotifyActionsChanged();
        return true;
    }
    return false;
}

} // namespace Brackets
} // namespace Mivo
