// The scene side of the views' press / move / release protocol: the hit tests that start
// the scene's drags, the drag steps, the release operations and the click selection.
#include "geometry/geometry.h"
#include "geometry/selection.h"

#include <algorithm>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historycommandgeometry.h"
#include "history/historycommandgeometrygroup.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr int kInteractionLowerGingivaType = 0x10700;
constexpr int kUpperGingivaType = 0x700;

} // namespace

Math::Matrix Geometry::SceneView(const Math::Matrix& view) const
{
    Math::Matrix m = view;
    m.Multiply(parameters.sceneMatrix);
    return m;
}

// ---------------------------------------------------------------- gingiva alphas

void Geometry::GetGingivaAlphas(float* lower, float* upper) const
{
    if (lower) {
        if (const GeometryObject* object = GetGeometryObjectOfType(kInteractionLowerGingivaType))
            *lower = object->GetParameters().color.alpha;
    }
    if (upper) {
        if (const GeometryObject* object = GetGeometryObjectOfType(kUpperGingivaType))
            *upper = object->GetParameters().color.alpha;
    }
}

void Geometry::SetGingivaAlphas(float lower, float upper, bool history)
{
    History::HistorySet* set = nullptr;
    bool changed = false;
    const std::pair<int, float> targets[2] = {{kInteractionLowerGingivaType, lower}, {kUpperGingivaType, upper}};
    for (const auto& target : targets) {
        GeometryObject* object = GetGeometryObjectOfType(target.first);
        if (!object || object->GetParameters().color.alpha == target.second)
            continue;
        if (history) {
            if (!set)
                set = new History::HistorySet;
            object->CreateHistoryCommand(set);
        }
        object->GetParameters().color.alpha = target.second;
        changed = true;
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    if (changed)
        NotifyViewsChanged();
}

// ---------------------------------------------------------------- press tests

Moveable* Geometry::GetManipulatorItem() const
{
    Moveable* item = GetSelectedItem();
    if (!item || !item->IsVisible() || item->IsLocked() || !IsTransformationEnabled() ||
        !IsSelectionMoveable())
        return nullptr;
    return item;
}

bool Geometry::HitRotationHandle(const Math::Matrix& view, float x, float y)
{
    Moveable* item = GetManipulatorItem();
    if (!item)
        return false;
    const int code = item->HitTestManipulator(SceneView(view), Math::Point(x, y, 0.0f), true);
    if ((code & ManipulatorRingMask) == 0)
        return false;
    // The ring grabbed now is the one the drag turns about.
    item->activeHandle = code;
    return true;
}

int Geometry::BeginXRayOverlayDrag(const Math::Matrix&, float, float, bool)
{
    return 0;
}

// ---------------------------------------------------------------- click selection

void Geometry::SelectObject(int code)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    if (parameters.selectionIsObject && parameters.selectedObjectType == code) {
        parameters.selectedObjectType = -1;
    } else {
        parameters.selectionIsObject = true;
        parameters.selectedObjectType = code;
    }
    History::HistoryManager::Instance().AddSet(set);
    NotifyViewsChanged();
    NotifyActionsChanged();
}

GeometryGroup* Geometry::GetTemporarySelectionGroup() const
{
    return FindGeometryGroup(Item3D::GetTemporaryGroupId());
}

void Geometry::RecordSelectionState(int id)
{
    auto* set = new History::HistorySet;
    set->Add(new History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    if (GeometryGroup* group = FindGeometryGroup(id)) {
        group->CreateHistoryCommand(set);
        for (GeometryObject* object : objects)
            if (object && object->GetGroupId() == id)
                object->CreateHistoryCommand(set);
    } else if (GeometryObject* object = GetGeometryObjectOfType(id)) {
        object->CreateHistoryCommand(set);
    }
    History::HistoryManager::Instance().AddSet(set);
}

// ---------------------------------------------------------------- drag steps

void Geometry::RotateXRayOverlay(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool) {}

void Geometry::TranslateXRayOverlay(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool) {}

void Geometry::MoveXRayOverlayPivot(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool) {}

// ---------------------------------------------------------------- release

void Geometry::FinishXRayOverlayRotation() {}

} // namespace Geometry
} // namespace Mivo
