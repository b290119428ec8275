// Objects and groups entering the scene: plain insertions for the readers, curve objects,
// grouping the visible objects, the temporary group of a control-click, objects taken over
// from another scene and placements baked into the vertices.
#include "geometry/geometry.h"

#include <algorithm>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenepicking.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/colorcycle.h"

namespace Mivo {
namespace Geometry {

namespace {

using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

// Moves the object's whole placement into its vertices: afterwards the scene matrix times
// its transform is the identity and it is drawn where it was. The scale is part of the
// placement that was baked, so it is always reset; keeping it would scale the object twice.
void BakeObject(Geometry& scene, GeometryObject* object, HistorySet* set)
{
    // The full placement as drawn, taken before the object's matrix is replaced below.
    Math::Matrix m = scene.parameters.sceneMatrix;
    m.Multiply(object->GetCurrentMatrix());
    // Built before the vertex loop, because the positions to keep are those from before the bake.
    // Without a set the bake is not recorded.
    if (set) {
        if (auto* command = new (std::nothrow) HistoryCommandGeometryObject(set, &scene, object, nullptr, m)) {
            // Undo puts back the exact positions instead of transforming back.
            command->KeepVertexPositions();
            set->Add(command);
        }
    }
    if (Vertex* vertices = object->GetVertices())
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i)
            vertices[i].position = vertices[i].position.Transform(m);
    // With only the inverse scene matrix left, the two cancel when drawn. If the scene moves by 10
    // along x and the object by 5, a vertex at 1 becomes 16, the object's matrix becomes -10, and
    // the vertex is still drawn at 10 - 10 + 16 = 16.
    Math::Matrix inverse = scene.parameters.sceneMatrix;
    inverse.Invert();
    object->GetParameters().scaleMatrix.SetIdentity();
    object->SetMatrix(inverse);
    object->RefreshMesh();
}

// The temporary group taken apart within the given set: its members leave it and the
// group leaves the scene (undo brings both back).
void DissolveTemporaryGroup(Geometry& scene, HistorySet* set)
{
    // The set must not be null: it is used without a check as soon as a temporary group is found.
    GeometryGroup* group = scene.FindGeometryGroup(Item3D::GetTemporaryGroupId());
    if (!group)
        return;
    const int id = group->GetId();
    set->Add(new HistoryCommandGeometryGroup(set, 1, &scene, group, nullptr));
    for (GeometryObject* object : scene.objects) {
        if (!object || object->GetGroupId() != id)
            continue;
        // The snapshot has to precede ClearGroupId, otherwise undo would restore an object that is
        // already out of the group.
        object->CreateHistoryCommand(set);
        object->ClearGroupId();
    }
    // Groups can be direct members too. They leave as a whole and keep their own objects, whose
    // group id is the subgroup's and not the temporary one.
    for (GeometryGroup* member : scene.groups) {
        if (!member || member == group || member->GetGroupId() != id)
            continue;
        member->CreateHistoryCommand(set);
        member->ClearGroupId();
    }
    auto& groups = scene.groups;
    // Only the list entry goes. The group is not deleted here, as the command in the set still
    // points to it and undo needs it.
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    group->ClearObservers();
    scene.objectListRefresh = 1;
}

// The colour's name becomes the group's name, so the caller need not supply one. Each call moves
// the shared colour cycle on by one.
void SetCycleColour(GeometryGroup* group)
{
    std::wstring colourName;
    group->GetParameters().color.SetColorFromRGB(Utils::GetNextColor(colourName));
    group->GetParameters().name = colourName;
    group->GetParameters().secondColor = group->GetParameters().color;
}

// With both flags set everything passes, whatever its code and whether or not its jaw is shown.
// With one flag the object must belong to that jaw and the jaw must be visible. With neither flag
// nothing passes.
bool PassesJawFilter(const Geometry& scene, const GeometryObject* object, bool upper, bool lower)
{
    if (upper && lower)
        return true;
    const int code = object->GetType();
    // A scene in comparison tests the codes of the compared jaws instead of the ordinary ones.
    const bool compared = scene.comparisonFlag != 0;
    if (upper)
        return scene.IsUpperVisible() && (compared ? GeometryObjectTypes::IsComparedMaxilla(code)
                                                   : GeometryObjectTypes::IsUpperJawObject(code));
    return lower && scene.IsLowerVisible() &&
           (compared ? GeometryObjectTypes::IsComparedMandible(code) : GeometryObjectTypes::IsLowerJawObject(code));
}

} // namespace

// ---------------------------------------------------------------- plain insertion

GeometryObject* SceneSettersMembers::AddSavedGeometryObject(int32_t typeCode, const std::wstring& name)
{
    // Nothing is recorded in the history. The object goes into extraObjects, so code that walks
    // the objects list, such as grouping and baking here, does not meet it. The result is null
    // when memory runs out.
    GeometryObject* object = new (std::nothrow) GeometryObject(&Self(), false);
    if (!object)
        return nullptr;
    object->SetTypeCode(typeCode);
    object->GetParameters().name = name;
    object->AddObserver(&Self());
    // The list keeps the object's first reference.
    Self().extraObjects.push_back(object);
    return object;
}

// Inserts a bare group without a history entry; id, name, colour and members are left to the
// caller. Returns null when memory runs out.
GeometryGroup* SceneSettersMembers::AddGeometryGroup()
{
    GeometryGroup* group = new (std::nothrow) GeometryGroup(&Self());
    if (!group)
        return nullptr;
    group->AddObserver(&Self());
    Self().groups.push_back(group);
    return group;
}

// Has to be called before the object is changed, since it records the state undo goes back to.
// With a set the record becomes part of that undo step; without one it goes to the history manager
// as a command of its own. A null object is ignored.
void SceneSettersMembers::AddObjectSnapshot(GeometryObject* object, HistorySet* set)
{
    if (!object)
        return;
    auto* command = new (std::nothrow) HistoryCommandGeometryObject(set, 0, &Self(), object, nullptr);
    if (!command)
        return;
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// ---------------------------------------------------------------- curve objects

GeometryObject* SceneSettersMembers::AddSpline(const std::wstring& name)
{
    GeometryObject* object = new (std::nothrow) GeometryObject(&Self(), true);
    if (!object)
        return nullptr;
    object->SetTypeCode(Self().GetNewGeometryObjectType());
    object->GetParameters().name = name;
    // Only receives the name that comes with the colour; unlike a group, the curve keeps the name
    // it was given.
    std::wstring colourName;
    object->GetParameters().color.SetColorFromRGB(Utils::GetNextColor(colourName));
    // The inverse cancels the scene matrix, so the curve's own coordinates are the ones it is
    // displayed in, however the scene is turned at this moment.
    Math::Matrix inverse = Self().parameters.sceneMatrix;
    inverse.Invert();
    object->SetMatrix(inverse);
    object->AddObserver(&Self());
    Self().AppendGeometryObject(object);

    // The snapshot comes before the selection changes, so undo gives the old tool back.
    auto* set = new HistorySet;
    // The object and the scene state share one set, so a single undo removes the curve and
    // restores the selection.
    set->Add(new HistoryCommandGeometryObject(set, 2, &Self(), object, nullptr));
    set->Add(new HistoryCommandGeometry(set, 0, &Self(), nullptr));
    History::HistoryManager::Instance().AddSet(set);

    // The new curve becomes both the selection and the target of the tool. The points collected so
    // far are dropped, so that none of them ends up in the new curve's work.
    Self().parameters.selectionIsObject = true;
    Self().parameters.selectedObjectType = object->GetType();
    Self().parameters.toolTargetType = object->GetType();
    Self().parameters.planePoints.clear();
    Self().parameters.pickedPoints.clear();
    Self().parameters.viewLinePoints.clear();
    Self().parameters.toolPoints.clear();
    Self().parameters.drillGuideSettings.ResetDrillGuideSettings();
    Self().parameters.toolMode = 27;
    Self().Changed2();
    Self().Changed1();
    return object;
}

// ---------------------------------------------------------------- grouping

void SceneSettersMembers::AddGroupOfVisibleObjects(bool bake, bool upper, bool lower)
{
    History::CommandsSet set(true);
    // Undo gives the previous selection back.
    set.Add(new HistoryCommandGeometry(&set, 0, &Self(), nullptr));
    // Done before collecting, so that the members it sets free count as ungrouped and can join the
    // new group.
    DissolveTemporaryGroup(Self(), &set);

    const int temporary = Item3D::GetTemporaryGroupId();
    std::vector<GeometryObject*> members;
    // Objects already in a group are passed over here; they come along with their group in the
    // next loop.
    for (GeometryObject* object : Self().objects)
        if (object && object->IsVisible() && !object->IsInGroup() &&
            PassesJawFilter(Self(), object, upper, lower))
            members.push_back(object);
    std::vector<GeometryGroup*> subgroups;
    // The jaw filter is not applied to groups: a visible top-level group joins whatever upper and
    // lower say.
    for (GeometryGroup* group : Self().groups)
        if (group && group->IsVisible() && !group->IsInGroup() && group->GetId() != temporary)
            subgroups.push_back(group);
    // Nothing that passes the jaw filter: no group (an empty one could not be placed).
    if (members.empty() && subgroups.empty()) {
        Self().CheckSelectedItem(&set);
        Self().Changed2();
        Self().Changed1();
        return;
    }

    // At least one object or subgroup is certain from here on, which the centre calculation below
    // relies on.
    GeometryGroup* group = new GeometryGroup(&Self());
    const int id = Self().GetNewGeometryGroupId();
    group->SetId(id);
    Math::Point sums[2] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    int count = 0;
    bool allMovable = true;
    bool anyLocked = false;
    for (GeometryObject* object : members) {
        if (bake)
            BakeObject(Self(), object, &set);
        // Taken before the id is written, so undo takes the object out of the group again.
        object->CreateHistoryCommand(&set);
        object->AccessParameters().groupId = id;
        ++count;
        for (int i = 0; i < 2; ++i)
            sums[i] += object->GetParameters().centerPoints[i];
        // One locked object locks the whole group, and one that is not manipulable makes the group
        // so. Subgroups have no say in either flag.
        anyLocked = anyLocked || object->IsLocked();
        allMovable = allMovable && object->GetParameters().manipulable;
    }
    for (GeometryGroup* member : subgroups) {
        if (bake) {
            member->CreateHistoryCommand(&set);
            // A subgroup has no vertices of its own, so the bake goes to the objects the scene
            // lists for it.
            for (GeometryObject* object : Self().GetGeometryObjectsOfGroup(member->GetId()))
                BakeObject(Self(), object, &set);
        }
        member->CreateHistoryCommand(&set);
        member->AccessParameters().groupId = id;
        ++count;
        for (int i = 0; i < 2; ++i)
            sums[i] += member->GetParameters().centerPoints[i];
    }
    // The plain mean of the members' centres, with a subgroup counting once however many objects
    // it holds. An object at x = 0 and a subgroup of ten objects centred at x = 6 give 3. The
    // count cannot be zero, because the case without members returned above.
    for (int i = 0; i < 2; ++i)
        group->GetParameters().centerPoints[i] = sums[i] * (1.0f / static_cast<float>(count));
    SetCycleColour(group);
    group->GetParameters().manipulable = allMovable;
    group->AddObserver(&Self());
    Self().groups.push_back(group);
    // Passes the value on to every member.
    group->SetLocked(anyLocked);

    // The selection moves to the new group only now, after the command at the top has recorded the
    // previous one.
    Self().parameters.selectedGroupId = id;
    Self().parameters.selectionIsObject = false;
    set.Add(new HistoryCommandGeometryGroup(&set, 2, &Self(), group, nullptr));
    Self().objectListRefresh = 1;
    Self().CheckSelectedItem(&set);
    Self().NotifyModified();
    set.NotifyChange0();
    set.NotifyChange5();
}

// Joins the two objects, or the groups they belong to, under the fixed temporary group id and
// selects the result. A null pointer or the same object twice changes nothing.
void ScenePicking::AddToTemporaryGroup(GeometryObject* clicked, GeometryObject* other)
{
    if (!clicked || !other || clicked == other)
        return;
    History::CommandsSet set(true);
    // Undo gives the previous selection back.
    set.Add(new HistoryCommandGeometry(&set, 0, &Self(), nullptr));
    const int temporary = Item3D::GetTemporaryGroupId();
    auto* group = new GeometryGroup(&Self());
    // These commands are created before each object's id changes but added to the set only after
    // the group's command. Creation fixes the state they hold, addition fixes their place in the
    // undo order.
    std::vector<HistoryCommandGeometryObject*> joined;
    Math::Point sums[2] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    int count = 0;
    bool movable = true;
    for (GeometryObject* object : {clicked, other}) {
        if (!object->IsInGroup()) {
            // Recorded after the group (below), so that undo restores the id after the group
            // has cleared it and redo puts the object back into the group.
            joined.push_back(new HistoryCommandGeometryObject(&set, 0, &Self(), object, nullptr));
            object->AccessParameters().groupId = temporary;
            for (int i = 0; i < 2; ++i)
                sums[i] += object->GetParameters().centerPoints[i];
            ++count;
            movable = movable && object->GetParameters().manipulable;
            continue;
        }
        // A grouped object brings its top-level group along.
        for (GeometryGroup* member : Self().groups) {
            // Once a group has joined, it is itself in a group and fails this test. Two objects of
            // the same group therefore bring it along, and count it, only once.
            if (!member || member == group || !member->IsVisible() || member->IsInGroup() ||
                member->GetId() != object->GetGroupId())
                continue;
            member->CreateHistoryCommand(&set);
            member->AccessParameters().groupId = temporary;
            for (int i = 0; i < 2; ++i)
                sums[i] += member->GetParameters().centerPoints[i];
            ++count;
        }
    }
    // The count stays 0 when both objects sit in groups that are hidden or nested; the centre is
    // then left alone instead of dividing by zero.
    if (count > 0)
        for (int i = 0; i < 2; ++i)
            group->GetParameters().centerPoints[i] = sums[i] * (1.0f / static_cast<float>(count));
    SetCycleColour(group);
    // The temporary group itself stands at the top level, in no other group.
    group->AccessParameters().groupId = -1;
    group->GetParameters().manipulable = movable;
    // DissolveTemporaryGroup finds the group again by this id.
    group->SetId(temporary);
    group->AddObserver(&Self());
    Self().groups.push_back(group);

    Self().parameters.selectedGroupId = temporary;
    Self().parameters.selectionIsObject = false;
    // Undo takes the group out and its direct members back out of it.
    set.Add(new HistoryCommandGeometryGroup(&set, 3, &Self(), group, nullptr));
    for (HistoryCommandGeometryObject* command : joined)
        set.Add(command);
    Self().CheckSelectedItem(&set);
    Self().NotifyModified();
    set.NotifyChange0();
    set.NotifyChange5();
}

// ---------------------------------------------------------------- other scenes

void SceneSettersMembers::AppendGeometryObjects(Geometry* other)
{
    // Taking over from itself would never end, since each object removed from the front would be
    // appended to the same list again.
    if (!other || other == this)
        return;
    auto* set = new HistorySet;
    // Empties the other scene's list from the front, which keeps the objects in their order. Null
    // entries are dropped on the way.
    while (!other->objects.empty()) {
        GeometryObject* object = other->objects.front();
        other->objects.erase(other->objects.begin());
        if (!object)
            continue;
        // The old observers go first, so that the scene giving the object up no longer hears of
        // its changes.
        object->ClearObservers();
        object->AddObserver(&Self());
        object->SetGeometry(&Self());
        Self().objects.push_back(object);
        set->Add(new HistoryCommandGeometryObject(set, 2, &Self(), object, nullptr));
    }
    // A source without objects must not leave an undo step that does nothing.
    if (set->IsEmpty())
        delete set;
    else
        History::HistoryManager::Instance().AddSet(set);
    // The newcomers were appended at the end of the list, so the order by type code has to be
    // restored.
    Self().OrderObjectsByTypeCode();
}

// ---------------------------------------------------------------- baking

namespace {

// Bakes all the chosen objects as one undo step, shared by the selection command and the
// whole-scene command below.
void BakeTransformations(Geometry& scene, const std::vector<GeometryObject*>& chosen)
{
    auto* set = new HistorySet;
    scene.AddOcclusionRefreshCommand(set);
    for (GeometryObject* object : chosen)
        BakeObject(scene, object, set);
    // Recorded while the colour map is still on, so that undo switches it back on together with
    // the old placements.
    set->Add(new HistoryCommandGeometry(set, 0, &scene, nullptr));
    if (scene.parameters.colourMapOn) {
        scene.parameters.colourMapOn = false;
        scene.parameters.colourMapMode = 0;
    }
    if (set->IsEmpty()) {
        delete set;
    } else {
        History::HistoryManager::Instance().AddSet(set);
        scene.NotifyModified();
    }
    scene.Changed2();
    scene.Changed1();
}

} // namespace

// A selected object is looked up by its type code; a selected group is resolved to its objects
// first.
void SceneSettersMembers::ApplySelectionTransformation()
{
    std::vector<GeometryObject*> chosen;
    if (Self().parameters.selectionIsObject) {
        if (GeometryObject* object = Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType))
            chosen.push_back(object);
    } else {
        const int id = Self().parameters.selectedGroupId;
        for (GeometryObject* object : Self().objects) {
            if (!object)
                continue;
            // Nested groups count through their topmost one. An object in group 3, which lies in
            // group 7, is chosen when 7 is selected but not when 3 is. The object's own group id
            // decides only when no root group is found.
            auto* root = dynamic_cast<GeometryGroup*>(Self().GetRootGeometryGroup(object));
            if (root ? root->GetId() == id : object->GetGroupId() == id)
                chosen.push_back(object);
        }
    }
    BakeTransformations(Self(), chosen);
}

// Takes every object in the list, including hidden and locked ones, whatever is selected.
void SceneSettersMembers::ApplyAllTransformations()
{
    std::vector<GeometryObject*> chosen;
    for (GeometryObject* object : Self().objects)
        if (object)
            chosen.push_back(object);
    BakeTransformations(Self(), chosen);
}

// ---------------------------------------------------------------- queries

void SceneSettersMembers::GetJawPresence(bool& upper, bool& lower) const
{
    // Cleared first, so that values the caller passed in do not survive in a scene without jaw
    // objects.
    upper = false;
    lower = false;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        // Hidden objects count as well, and codes belonging to neither jaw change nothing.
        if (GeometryObjectTypes::IsUpperJawObject(object->GetType()))
            upper = true;
        else if (GeometryObjectTypes::IsLowerJawObject(object->GetType()))
            lower = true;
    }
}

bool SceneSettersMembers::HasSplines() const
{
    return std::any_of(Self().objects.begin(), Self().objects.end(),
                       [](const GeometryObject* object) { return object && object->IsCurveObject(); });
}

// Also true for a scene without any curve; HasSplines tells the two cases apart.
bool SceneSettersMembers::AreAllSplinesVisible() const
{
    return std::all_of(Self().objects.begin(), Self().objects.end(), [](const GeometryObject* object) {
        return !object || !object->IsCurveObject() || object->IsVisible();
    });
}

} // namespace Geometry
} // namespace Mivo
