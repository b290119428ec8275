/*
 * Undoes and redoes changes to a group of scene objects, by swapping its parameters or by moving
 * the group into or out of the scene's list. The kind tells both what to do next and where the
 * group is: a move in sets it to 2 and a move out to 1, so the following Swap does the reverse.
 * Release relies on the same value to decide whether the command owns the group.
 */
#include "geometry/historycommandgeometrygroup.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometrygroupparameters.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace History {
namespace Geometry {

namespace {

// Decided at compile time: the scene is returned as an observer if its type derives from that
// class, otherwise null. The branch not taken is not instantiated, so it need not convert.
template <class Scene>::Mivo::Geometry::GeometryGroupObserver* GroupObserverOf(Scene* scene)
{
    if constexpr (std::is_base_of<::Mivo::Geometry::GeometryGroupObserver, Scene>::value)
        return scene;
    else
        return nullptr;
}

} // namespace

HistoryCommandGeometryGroup::HistoryCommandGeometryGroup(
    HistorySet* set, int kind_, ::Mivo::Geometry::Geometry* geometry_,
    ::Mivo::Geometry::GeometryGroup* group_, const ::Mivo::Geometry::GeometryGroupParameters* source)
    : HistoryCommand(set), geometry(geometry_), group(group_), kind(kind_)
{
    // A group held outside the scene must not go on notifying it.
    if (kind == 1 && group)
        group->ClearObservers();
    if (source)
        parameters.reset(new ::Mivo::Geometry::GeometryGroupParameters(*source));
    else if (group)
        parameters.reset(new ::Mivo::Geometry::GeometryGroupParameters(group->GetParameters()));
}

HistoryCommandGeometryGroup::~HistoryCommandGeometryGroup() = default;

void HistoryCommandGeometryGroup::BeforeSwap()
{
    if (kind == 0) {
        if (geometry)
            geometry->Increment();
        else if (group)
            group->Increment();
    } else if (kind >= 1 && kind <= 3 && geometry) {
        // Swap may change the kind, but only among 1, 2 and 3, so AfterSwap still finds the
        // matching count to lower.
        geometry->Increment();
    }
}

// Needs both group and geometry, which Swap checks before calling.
void HistoryCommandGeometryGroup::AddToScene()
{
    group->AddObserver(GroupObserverOf(geometry));
    geometry->groups.push_back(group);
    kind = 2;
}

void HistoryCommandGeometryGroup::RemoveFromScene()
{
    auto& groups = geometry->groups;
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    group->ClearObservers();
    kind = 1;
}

void HistoryCommandGeometryGroup::Swap()
{
    if (!group)
        return;
    switch (kind) {
    case 0:
        if (parameters)
            std::swap(group->GetParameters(), *parameters);
        break;
    case 1:
        if (geometry)
            AddToScene();
        break;
    case 2:
        if (geometry)
            RemoveFromScene();
        break;
    case 3:
        if (geometry) {
            // The members let go of the group's id before the group leaves the list, so none of
            // them still names it.
            for (::Mivo::Geometry::GeometryObject* object : geometry->objects)
                if (object && object->GetGroupId() == group->GetId())
                    object->ClearGroupId();
            RemoveFromScene();
        }
        break;
    default:
        break;
    }
}

void HistoryCommandGeometryGroup::AfterSwap()
{
    // Without a scene the count was raised on the group itself, so it is lowered there before its
    // observers are told.
    if (kind == 0 && !geometry) {
        if (group) {
            group->Decrement();
            group->NotifyChange0();
            group->NotifyChange5();
        }
        return;
    }
    if (!geometry)
        return;
    geometry->Decrement();
    geometry->Changed1();
    geometry->Changed2();
    // A parameter change leaves the list of groups as it was, so kind 0 omits this notification.
    if (kind != 0)
        geometry->Changed0();
}

void HistoryCommandGeometryGroup::Release()
{
    // Kind 1: the group is outside the scene and belongs to this command.
    if (kind == 1) {
        delete group;
        // With the pointer cleared, a later Swap returns at its first test and a second Release
        // deletes nothing.
        group = nullptr;
    }
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
