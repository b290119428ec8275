// Moving and turning the selected object or group from the 3D view (drags, wheel, keys)
// and from the 3D objects panel. The scene checks that the selection may move, lets the
// item's own Moveable operations do the geometry, records the undo step and then updates
// what depends on tooth positions.
#include "geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesetterrecords.h"
#include "geometry/scenetoothrelations.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/removalquestion.h"
#include "math/point.h"
#include "math/vector.h"

#include <QCoreApplication>

namespace Mivo {
namespace Geometry {

using History::HistoryManager;
using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;

namespace {

Math::Vector PointAsVector(const Math::Point& p)
{
    return Math::Vector(p.x, p.y, p.z);
}

// The item's current reference point: its pivot centre point.
Math::Point ReferencePoint(const Moveable& item)
{
    const MoveableParameters& p = item.GetParameters();
    // Any pivotIndex other than 1 falls back to the first centre point, so the index stays within
    // the two entries used here.
    return p.centerPoints[p.pivotIndex == 1 ? 1 : 0];
}

bool IsJawAsWhole(int code)
{
    return GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code);
}

// Attachments pass the type test together with teeth, so they have to be excluded separately. The
// object must not be null.
bool IsTooth(const GeometryObject* object)
{
    return GeometryObjectTypes::IsToothOrAttachment(object->GetType()) && !object->IsAttachment();
}

// Hands a set to the history, or drops it when it holds nothing.
void CommitOrDiscard(HistorySet* set)
{
    // Takes over the set in both outcomes, so a caller must not use or delete it afterwards. Null
    // is accepted and ignored.
    if (!set)
        return;
    if (set->IsEmpty())
        delete set;
    else
        HistoryManager::Instance().AddSet(set);
}


// Starts a drag of the selected object. A recorded drag starts only when the press is on
// one of its handles (ring handles when rotating) and gets an undo set that refreshes the
// occlusion of what the object touches; a later step only while the object is being moved.
// False when there is no drag.
bool BeginObjectDrag(Geometry& scene, GeometryObject* object, const Math::Matrix& m, const Math::Point& a,
                     bool rotate, bool record, HistorySet** set)
{
    *set = nullptr;
    if (record) {
        // A press that hits no handle leaves here with *set still null, so the caller can return
        // without freeing anything.
        if (object->Move(m, a, rotate) == 0)
            return false;
        scene.Placement().dragStarted = 1;
        *set = new (std::nothrow) HistorySet();
        scene.AddOcclusionRefreshCommand(*set);
        // These are the contacts before the move. EndSelectionDrag adds the contacts found at
        // release, so the refresh covers both the neighbours the object left and those it reached.
        scene.occlusionContacts =
            scene.Placement().GetTouchingTypeCodes(scene.GetParameters().selectedObjectType);
        return true;
    }
    // Later steps depend on the state left by the press. They leave *set null, which is why a
    // whole drag gives one undo step however many mouse events it has.
    if (!object->IsMovedOrRotated())
        return false;
    scene.Placement().dragStarted = 1;
    return true;
}

} // namespace

// ---------------------------------------------------------------- guards and helpers

bool Geometry::IsSelectionMoveGuardOpen(bool needsEnableSwitch) const
{
    // Common gate for the selection moves: fewer than three plane points, picking allowed,
    // movements not locked and a moveable selection. MoveSelectionByKey makes its own, different
    // checks.
    if (parameters.planePoints.size() >= 3 || !pickingAllowed)
        return false;
    if (Locks().IsObjectMovementsLockClosed() || !IsSelectionMoveable())
        return false;
    // One of the three switches is enough. Callers that pass false, such as the mouse rotation,
    // work with all of them off.
    if (needsEnableSwitch && !Placement().implantsMoveEnabled && !Placement().objectsMoveEnabled &&
        !Placement().setupMoveEnabled)
        return false;
    return true;
}

// Together with FindSelectedObjectForMove this splits the selection: selectionIsObject makes one
// of the two return null, so callers can test them in turn without treating an item twice.
GeometryGroup* Geometry::FindSelectedGroupForMove() const
{
    return parameters.selectionIsObject ? nullptr : FindGeometryGroup(parameters.selectedGroupId);
}

GeometryObject* Geometry::FindSelectedObjectForMove() const
{
    // The selection holds a type code and not a pointer, so this is the first object of that type
    // and may be null when none is left.
    return parameters.selectionIsObject ? FindFirstObjectOfType(parameters.selectedObjectType) : nullptr;
}

std::set<int32_t> ScenePlacement::GetTouchingTypeCodes(int code) const
{
    return Self().ToothRelations().GetContactingObjects(code);
}

void ScenePlacement::GetJawsOfObjects(bool* upper, bool* lower) const
{
    // Both results can be true at once, and either output pointer may be null when the caller does
    // not need it. An empty scene gives false for both.
    bool u = false;
    bool l = false;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        u = u || GeometryObjectTypes::IsUpperJawObject(object->GetType());
        l = l || GeometryObjectTypes::IsLowerJawObject(object->GetType());
    }
    if (upper)
        *upper = u;
    if (lower)
        *lower = l;
}

void ScenePlacement::UpdateOcclusionOfContacts()
{
    // The occlusion job limits its work to the codes in occlusionContacts.
    Self().UpdateOcclusion();
}

// After an object step, a map in mode 1 would show contacts from before the move unless occlusion
// is updated automatically, so it is switched off. Maps in other modes stay, unlike in
// SwitchContactMapOff.
void Geometry::ApplyContactMapRuleAfterObjectStep()
{
    if (parameters.colourMapOn && parameters.colourMapMode == 1 && !parameters.autoUpdateOcclusion) {
        parameters.colourMapOn = false;
        parameters.colourMapMode = 0;
    }
}

// Used after group moves, where the map goes off whatever its mode and even when automatic
// updating is on.
void Geometry::SwitchContactMapOff()
{
    if (parameters.colourMapOn) {
        parameters.colourMapOn = false;
        parameters.colourMapMode = 0;
    }
}

// ---------------------------------------------------------------- press

void ScenePlacement::RecordItemPositions(int id)
{
    // The id is compared with object types as well as group ids, so the caller may pass either.
    // Members of the temporary group, and that group itself, are recorded whatever the id is.
    const int temporary = Item3D::GetTemporaryGroupId();
    HistorySet* set = new (std::nothrow) HistorySet();
    if (!set)
        return;
    for (GeometryObject* object : Self().objects) {
        if (object &&
            (object->GetType() == id || object->GetGroupId() == id || object->GetGroupId() == temporary))
            object->CreateHistoryCommand(set);
    }
    for (GeometryGroup* group : Self().groups) {
        if (group &&
            (group->GetId() == id || group->GetId() == temporary || group->GetGroupId() == temporary))
            group->CreateHistoryCommand(set);
    }
    HistoryManager::Instance().AddSet(set);
}

// ---------------------------------------------------------------- drags

void ScenePlacement::MoveSelectionWithMouse(const Math::Matrix& view, const Math::Point& a,
                                            const Math::Point& b, bool record)
{
    if (!Self().IsSelectionMoveGuardOpen(true))
        return;
    const Math::Matrix m = Self().Picking().SceneView(view);
    const Math::Vector step = PointAsVector(b);
    if (Self().parameters.selectionIsObject) {
        GeometryObject* object = Self().FindSelectedObjectForMove();
        if (!object || !object->IsVisible())
            return;
        HistorySet* set = nullptr;
        if (!BeginObjectDrag(Self(), object, m, a, false, record, &set))
            return;
        const int code = object->GetType();
        // A whole jaw skips the bone limit and the collision test, and its soft tissue weights are
        // cleared instead of being used to calculate a movement.
        if (IsJawAsWhole(code)) {
            // The jaw moves as a whole; its own soft tissue no longer fits.
            if (record && set)
                object->CreateHistoryCommand(set);
            object->DragTranslateJaw(m, a, step, record, set);
            ClearSoftTissueWeights();
        } else {
            // An attachment is moved without the bone limit, the collision test or the soft tissue
            // update that the other objects get below.
            if (object->IsAttachment()) {
                object->DragTranslate(m, a, step, record, set, true);
            } else {
                const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
                const bool lower = GeometryObjectTypes::IsLowerJawObject(code);
                // A refused step leaves the object where it is, but the rest of the method still
                // runs, so a recorded press keeps its undo set and the views are notified.
                if (Self().MayMoveWithinBone(*object, step, upper, lower)) {
                    object->DragTranslate(m, a, step, record, set, false);
                    Self().Picking().DetectCollisionsOfObject(object);
                }
                CalculateSoftTissueMovement(upper, lower, set, record);
            }
        }
        AddSceneSnapshot(&Self(), set);
        Self().ApplyContactMapRuleAfterObjectStep();
        // The set exists only on the recorded first step; the following steps change the geometry
        // without adding to the history.
        if (set)
            HistoryManager::Instance().AddSet(set);
        ClearInterproximalContacts(&Self());
        Self().Changed1();
        Self().Changed2();
    } else {
        // Created before the group is looked up, so the early return below has to delete it.
        // Unlike an object drag, a group drag is not tested for a hit on a handle here.
        HistorySet* set = record ? new (std::nothrow) HistorySet() : nullptr;
        GeometryGroup* group = Self().FindSelectedGroupForMove();
        if (!group || !group->IsVisible()) {
            delete set;
            return;
        }
        group->DragTranslate(m, a, step, record, set, false);
        Self().Picking().DetectCollisionsOfGroup(group);
        bool upper = false;
        bool lower = false;
        // The jaws are taken from all objects in the scene and not just from the members of the
        // group, so soft tissue may be recalculated for a jaw the group does not belong to.
        GetJawsOfObjects(&upper, &lower);
        CalculateSoftTissueMovement(upper, lower, set, record);
        if (set)
            AddSceneSnapshot(&Self(), set);
        Self().SwitchContactMapOff();
        CommitOrDiscard(set);
        ClearInterproximalContacts(&Self());
        Self().Changed2();
        Self().Changed1();
    }
    Self().Modified();
}

// Allows a step only if the moved reference point ends closer to a bone point than the bone
// thickness. With the reference at (10, 0, 0), a step of (1, 0, 0) and the nearest bone point at
// (11, 2, 0), the distance is 2: a thickness of 3 allows the step, a thickness of 2 refuses it
// because the comparison is strict. No restriction, or fewer than two points for the object's jaw,
// allows any step.
bool Geometry::MayMoveWithinBone(const GeometryObject& object, const Math::Vector& step, bool upper,
                                 bool lower) const
{
    if (!movementRestriction)
        return true;
    const std::vector<Math::Point>* bone = nullptr;
    if (upper && Placement().upperBonePoints.size() >= 2)
        bone = &Placement().upperBonePoints;
    else if (lower && Placement().lowerBonePoints.size() >= 2)
        bone = &Placement().lowerBonePoints;
    if (!bone)
        return true;
    const float thickness = ApplicationSettings::ApplicationSettings::Instance().GetBoneThickness();
    const Math::Point target = ReferencePoint(object) + step;
    float nearest = std::numeric_limits<float>::max();
    for (const Math::Point& point : *bone) {
        nearest = std::min(nearest, static_cast<float>((point - target).Length()));
        // One point within reach decides the answer, since nearest can only get smaller; the rest
        // of the bone need not be searched.
        if (thickness > nearest)
            break;
    }
    return thickness > nearest;
}

// Follows the same course as MoveSelectionWithMouse, but needs ring handles for an object, asks
// for no enable switch and does not apply the bone limit.
void ScenePlacement::RotateSelectionWithMouse(const Math::Matrix& view, const Math::Point& a,
                                              const Math::Point& c, const Math::Point& d, bool record)
{
    if (!Self().IsSelectionMoveGuardOpen(false))
        return;
    const Math::Matrix m = Self().Picking().SceneView(view);
    const Math::Vector step = PointAsVector(d);
    // The first step takes the start angle where the ring was grabbed (a); every step then
    // turns to the pointer (c).
    auto turn = [&](Moveable* item, HistorySet* set, bool attached) {
        if (record)
            item->DragRotate(m, a, 0, step, true, set, attached);
        // Also runs on the first step, so the press already turns the item from a to c. It passes
        // no set, because the call above has done the recording for this drag.
        item->DragRotate(m, c, 0, step, false, nullptr, attached);
        item->rotating = true;
    };
    if (Self().parameters.selectionIsObject) {
        GeometryObject* object = Self().FindSelectedObjectForMove();
        if (!object || !object->IsVisible())
            return;
        HistorySet* set = nullptr;
        if (!BeginObjectDrag(Self(), object, m, a, true, record, &set))
            return;
        const int code = object->GetType();
        if (IsJawAsWhole(code)) {
            if (record && set)
                object->CreateHistoryCommand(set);
            // Same pair of calls as in turn, but through the jaw's own operation: first the start
            // angle at a, then the turn to c.
            if (record)
                object->DragRotateJaw(m, a, 0, step, true, set);
            object->DragRotateJaw(m, c, 0, step, false, nullptr);
            object->rotating = true;
            ClearSoftTissueWeights();
        } else {
            turn(object, set, object->IsAttachment());
            Self().Picking().DetectCollisionsOfObject(object);
            if (!object->IsAttachment())
                CalculateSoftTissueMovement(GeometryObjectTypes::IsUpperJawObject(code),
                                            GeometryObjectTypes::IsLowerJawObject(code), set, record);
        }
        AddSceneSnapshot(&Self(), set);
        Self().ApplyContactMapRuleAfterObjectStep();
        if (set)
            HistoryManager::Instance().AddSet(set);
        ClearInterproximalContacts(&Self());
        Self().Changed1();
        Self().Changed2();
    } else {
        HistorySet* set = record ? new (std::nothrow) HistorySet() : nullptr;
        GeometryGroup* group = Self().FindSelectedGroupForMove();
        if (!group || !group->IsVisible()) {
            delete set;
            return;
        }
        turn(group, set, false);
        Self().Picking().DetectCollisionsOfGroup(group);
        bool upper = false;
        bool lower = false;
        GetJawsOfObjects(&upper, &lower);
        CalculateSoftTissueMovement(upper, lower, set, record);
        if (set)
            AddSceneSnapshot(&Self(), set);
        Self().SwitchContactMapOff();
        CommitOrDiscard(set);
        ClearInterproximalContacts(&Self());
        Self().Changed2();
        Self().Changed1();
    }
    Self().Modified();
}

// An object follows its own DragTranslate, while for a group only the reference point and
// dragDistance are changed here.
void ScenePlacement::MoveSelectionAlongAxis(const Math::Matrix& view, const Math::Point& a,
                                            const Math::Point& b, bool record)
{
    if (!Self().IsSelectionMoveGuardOpen(false))
        return;
    const Math::Matrix m = Self().Picking().SceneView(view);
    const Math::Vector step = PointAsVector(b);
    if (Self().parameters.selectionIsObject) {
        GeometryObject* object = Self().FindSelectedObjectForMove();
        if (!object)
            return;
        // The first step records the object and picks the axis under the pointer; the drag
        // then follows that axis only.
        if (record && object->Move(m, a, false) == 0)
            return;
        object->DragTranslate(m, a, step, record, nullptr, object->IsAttachment());
        return;
    }
    GeometryGroup* group = Self().FindSelectedGroupForMove();
    if (!group)
        return;
    HistorySet* set = nullptr;
    if (record) {
        set = new (std::nothrow) HistorySet();
        // The bits are kept in a member because later steps arrive with record false and must stay
        // on the axis picked at the press. The mask drops every other handle bit.
        axisDragBits = group->Move(m, a, false) & ManipulatorAxisMask;
        // Has to come before the reference point changes below, so that the command is made from
        // the group's old position.
        if (set)
            group->CreateHistoryCommand(set);
        group->translating = true;
        group->dragDistance = 0.0f;
    }
    MoveableParameters& p = group->GetParameters();
    Math::Point& reference = p.centerPoints[p.pivotIndex == 1 ? 1 : 0];
    // Only one axis is followed, and x wins over y and y over z if several bits are set. With bit
    // 1 and b = (0.5, 0.2, 0), reference.x grows by 0.5, dragDistance falls by 0.5 and the 0.2 is
    // ignored. Along z, dragDistance grows with the step instead. With no bit set the group stays
    // put.
    if (axisDragBits & 1) {
        reference.x += b.x;
        group->dragDistance -= b.x;
    } else if (axisDragBits & 2) {
        reference.y += b.y;
        group->dragDistance -= b.y;
    } else if (axisDragBits & 4) {
        reference.z += b.z;
        group->dragDistance += b.z;
    }
    CommitOrDiscard(set);
    Self().Changed2();
    Self().Modified();
}

void ScenePlacement::ManipulateSelection(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                                         bool record)
{
    if (!Self().IsSelectionMoveGuardOpen(true))
        return;
    History::CommandsSet commands(record);
    Moveable* item = Self().GetSelectedItem();
    if (!item || !item->IsVisible() || !item->IsManipulable())
        return;
    dragStarted = 1;
    if (record) {
        Self().AddOcclusionRefreshCommand(&commands);
        Self().occlusionContacts = GetTouchingTypeCodes(Self().parameters.selectedObjectType);
    }
    const Math::Matrix m = Self().Picking().SceneView(view);
    // The press must hit a handle; later steps need an item that is already being moved. This is
    // the rule of BeginObjectDrag, applied here to objects and groups alike.
    const bool goesOn = record ? item->Move(m, a, false) != 0 : item->IsMovedOrRotated();
    if (!goesOn)
        return;
    // Stays null for a group, which then counts as no attachment and gets the group collision test
    // below.
    GeometryObject* object =
        Self().parameters.selectionIsObject ? dynamic_cast<GeometryObject*>(item) : nullptr;
    const bool attachment = object && object->IsAttachment();
    item->DragScale(m, a, PointAsVector(b), record, &commands, attachment);
    item->translating = true;
    if (object)
        Self().Picking().DetectCollisionsOfObject(object);
    else
        Self().Picking().DetectCollisionsOfGroup(dynamic_cast<GeometryGroup*>(item));
    // Without automatic updating, the occlusion shown would belong to the old size of the item.
    if (Self().IsOcclusionShown() && !Self().parameters.autoUpdateOcclusion)
        Self().SwitchContactMapOff();
    ClearInterproximalContacts(&Self());
    commands.NotifyChange5();
}

// ---------------------------------------------------------------- release

void ScenePlacement::EndSelectionDrag()
{
    if (!Self().IsSelectionMoveGuardOpen(false))
        return;
    // The scene parts are asked first, and the first one that returns true ends the release: later
    // parts, the move flags and the occlusion are then left alone.
    for (const auto& part : Self().sceneParts)
        if (part->EndSelectionMove())
            return;
    if (!Self().parameters.selectionIsObject) {
        if (GeometryGroup* group = Self().FindSelectedGroupForMove())
            group->ClearMoveFlags();
        Self().Changed0();
    } else {
        GeometryObject* object = Self().FindSelectedObjectForMove();
        if (!object || !object->IsVisible())
            return;
        // The flags are read before they are cleared, so a plain click skips this block. The setup
        // question comes last in the condition and is therefore asked for teeth only, and the
        // penetration depth is calculated only when it is confirmed.
        if (object->IsMovedOrRotated()) {
            object->ClearMoveFlags();
            if (IsTooth(object) && ConfirmSetupChange(Self()))
                Self().Picking().CalculatePenetrationDepth(object);
        }
    }
    // Set by the press or a later drag step and reset here, so a release without a drag does not
    // start an occlusion update.
    if (dragStarted) {
        dragStarted = 0;
        if (Self().parameters.colourMapOn && Self().parameters.colourMapMode == 1 &&
            Self().parameters.autoUpdateOcclusion) {
            const std::set<int32_t> touching = GetTouchingTypeCodes(Self().parameters.selectedObjectType);
            // The result is a union: if the object touched codes 11 and 12 at the press and
            // touches 12 and 13 now, the update covers 11, 12 and 13. Overwriting the set would
            // leave stale contacts on 11.
            Self().occlusionContacts.insert(touching.begin(), touching.end());
            UpdateOcclusionOfContacts();
            return;
        }
    }
    Self().Changed0();
}

// Counterpart of MoveSelectionAlongAxis: it clears the move flags and notifies, without the
// penetration depth and occlusion work of EndSelectionDrag.
void ScenePlacement::EndSelectionAxisDrag()
{
    if (!Self().IsSelectionMoveGuardOpen(false))
        return;
    for (const auto& part : Self().sceneParts)
        if (part->EndSelectionMove())
            return;
    if (Self().parameters.selectionIsObject) {
        GeometryObject* object = Self().FindSelectedObjectForMove();
        if (!object || !object->IsVisible())
            return;
        object->ClearMoveFlags();
    } else {
        for (GeometryGroup* group : Self().groups)
            if (group && group->GetId() == Self().parameters.selectedGroupId)
                group->ClearMoveFlags();
    }
    Self().Changed0();
}

// ---------------------------------------------------------------- wheel

void ScenePlacement::MoveSelectionByWheel(int axis, int amount)
{
    if (!Self().IsSelectionMoveGuardOpen(true))
        return;
    // Brings the axis to unit length and scales it by -0.02 per wheel unit, so the distance does
    // not depend on the length of the stored axis. For an amount of 5 and an axis of length 2,
    // scale is -0.05 and the step is 0.1 long, against the axis.
    auto stepOf = [&](const Moveable& item) {
        Math::Vector v = item.GetAxis(axis);
        const double length = v.Length();
        // Written as a negated comparison so that NaN is caught as well as zero; either gives a
        // zero step instead of a division that would spoil the position.
        if (!(length > 0.0))
            return Math::Vector(0.0f, 0.0f, 0.0f);
        const float scale = static_cast<float>(amount * -0.02 / length);
        return Math::Vector(v.x * scale, v.y * scale, v.z * scale);
    };
    if (GeometryObject* object = Self().FindSelectedObjectForMove()) {
        // No set is passed, so wheel steps do not appear in the undo list.
        object->Translate(stepOf(*object), false, nullptr, object->IsAttachment());
        Self().Picking().DetectCollisionsOfObject(object);
        // Each wheel step is complete in itself, so the flags are cleared at once instead of at a
        // mouse release.
        object->ClearMoveFlags();
        Self().Picking().CalculatePenetrationDepth(object);
    } else if (GeometryGroup* group = Self().FindSelectedGroupForMove()) {
        group->Translate(stepOf(*group), false, nullptr, false);
        Self().Picking().DetectCollisionsOfGroup(group);
    }
}

void ScenePlacement::RotateSelectionByWheel(int axis, int amount)
{
    // The axis is a handle bit here, not an index; a value without a ring bit is refused before
    // anything is changed.
    if (!Self().IsSelectionMoveGuardOpen(true) || (axis & ManipulatorRingMask) == 0)
        return;
    // The angle grows linearly with the wheel: an amount of 10 gives 0.5, and a negative amount
    // turns the other way.
    const float angle = static_cast<float>(amount) * 0.05f;
    // The item's turn records into a set that is thrown away: nothing goes on the list.
    auto turn = [&](Moveable* item, bool attached) {
        HistorySet scratch;
        // RotateByHandle is given only an angle, so the ring to turn about has to be stored in the
        // item before the call.
        item->activeHandle = axis;
        item->RotateByHandle(angle, &scratch, attached);
    };
    if (GeometryObject* object = Self().FindSelectedObjectForMove()) {
        turn(object, object->IsAttachment());
        Self().Picking().DetectCollisionsOfObject(object);
        object->ClearMoveFlags();
        Self().Picking().CalculatePenetrationDepth(object);
    } else if (GeometryGroup* group = Self().FindSelectedGroupForMove()) {
        turn(group, false);
        Self().Picking().DetectCollisionsOfGroup(group);
    }
}

// ---------------------------------------------------------------- keys and panel values

void Geometry::ApplyToLowerJaw(const Math::Matrix& m, History::HistorySet* set)
{
    for (GeometryObject* object : objects)
        if (object && GeometryObjectTypes::IsLowerJawObject(object->GetType()))
            object->ApplyMatrix(m, set);
}

// Collects direct members and also objects in nested groups whose root is this group, so moving an
// outer group takes the inner ones along. An object that meets both conditions is added once. The
// group must not be null.
std::vector<GeometryObject*> Geometry::GetObjectsUnderGroup(const GeometryGroup* group)
{
    std::vector<GeometryObject*> members;
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        if (object->GetGroupId() == group->GetId() || GetRootGeometryGroup(object) == group)
            members.push_back(object);
    }
    return members;
}

void ScenePlacement::MoveSelectionByKey(const Math::Matrix& t, bool record)
{
    GeometryObject* object = Self().FindSelectedObjectForMove();
    GeometryGroup* group = Self().FindSelectedGroupForMove();
    // Both pointers are null when the selection no longer exists, and item is then null too. The
    // casts give the two branches a common type.
    Moveable* item = object ? static_cast<Moveable*>(object) : static_cast<Moveable*>(group);
    if (item && !item->IsLocked() && Self().parameters.planePoints.size() < 3 && Self().pickingAllowed) {
        // The key's matrix t is meant in the turned scene, so it is wrapped as inverse, t,
        // sceneMatrix to act on model coordinates. If sceneMatrix turns x into y, a key step of
        // (1, 0, 0) moves the object by (0, -1, 0) in the model, which appears as a step along x.
        // A matrix that cannot be inverted is replaced by the identity in the first place.
        Math::Matrix inverse = Self().parameters.sceneMatrix;
        if (!inverse.Invert())
            inverse.SetIdentity();
        Math::Matrix m = inverse;
        m.Multiply(t);
        m.Multiply(Self().parameters.sceneMatrix);
        HistorySet* set = new (std::nothrow) HistorySet();
        if (object) {
            // Moving the mandible must take the teeth and other lower jaw objects with it, so the
            // matrix goes to all of them and not just to the selected object.
            if (IsJawAsWhole(object->GetType()))
                Self().ApplyToLowerJaw(m, set);
            else
                object->ApplyMatrix(m, set);
        } else {
            for (GeometryObject* member : Self().GetObjectsUnderGroup(group))
                member->ApplyMatrix(m, set);
            if (set)
                group->CreateHistoryCommand(set);
            // The members have moved, but the group keeps a reference point of its own. It is
            // transformed by the same matrix, after the command above was made, or the next turn
            // would use the old pivot.
            MoveableParameters& p = group->GetParameters();
            Math::Point& reference = p.centerPoints[p.pivotIndex == 1 ? 1 : 0];
            reference = reference.Transform(m);
        }
        // The record flag decides only about the history; the move has been applied either way. An
        // uncommitted set is deleted here because nobody else holds it.
        if (record) {
            AddSceneSnapshot(&Self(), set);
            if (set)
                HistoryManager::Instance().AddSet(set);
        } else {
            delete set;
        }
    }
    ClearInterproximalContacts(&Self());
    Self().Changed1();
    Self().Changed2();
}

// Applies typed values to the selection, either relative to its pivot or as an absolute placement.
// The matrices are built per object or once per group and then go through ApplyMatrix, which
// receives the set for undo.
void ScenePlacement::TransformSelection(const Math::Vector& angles, const Math::Vector& t, bool aroundPivot,
                                        bool record)
{
    HistorySet* set = new (std::nothrow) HistorySet();
    // The order Z, Y, X is part of the meaning of the angles: turns about different axes do not
    // commute, so another order would place the item differently for the same values.
    auto rotation = [&]() {
        Math::Matrix r;
        r.RotateZ(angles.z);
        r.RotateY(angles.y);
        r.RotateX(angles.x);
        return r;
    };
    // Places an object absolutely: the translation and turn become its whole placement.
    auto absolute = [&](const GeometryObject& object) {
        Math::Matrix m;
        m.Translate(t.x, t.y, t.z);
        m.Multiply(rotation());
        Math::Matrix scene = Self().parameters.sceneMatrix;
        if (scene.Invert())
            m.Multiply(scene);
        // The inverse of the object's matrix cancels its present placement. With an identity scene
        // matrix, no turn, an object at (5, 0, 0) and t = (2, 0, 0), m is a shift by -3 and the
        // object ends at 2, not at 7.
        Math::Matrix own = object.GetMatrix();
        if (own.Invert())
            m.Multiply(own);
        return m;
    };
    if (GeometryObject* object = Self().FindSelectedObjectForMove()) {
        Math::Matrix m;
        if (aroundPivot) {
            Math::Matrix f;
            // The frame is built from the object's own axes, so in this mode the shift and the
            // angles follow the object and not the model.
            f.SetFromAxes(object->GetCoronalAxis(), object->GetAxialAxis());
            Math::Matrix fInverse = f;
            if (!fInverse.Invert())
                fInverse.SetIdentity();
            const Math::Point p = ReferencePoint(*object);
            // The factors act from the last to the first: the pivot goes to the origin, the
            // object's axes are lined up, the turn and shift are applied, and then both
            // preparations are undone. Without the outer translations the object would swing
            // around the model origin.
            m.Translate(p.x, p.y, p.z);
            m.Multiply(fInverse);
            m.Translate(t.x, t.y, t.z);
            m.Multiply(rotation());
            m.Multiply(f);
            m.Translate(-p.x, -p.y, -p.z);
        } else {
            m = absolute(*object);
        }
        const int code = object->GetType();
        if (IsJawAsWhole(code))
            Self().ApplyToLowerJaw(m, set);
        else
            object->ApplyMatrix(m, set);
        CalculateSoftTissueMovement(GeometryObjectTypes::IsUpperJawObject(code),
                                    GeometryObjectTypes::IsLowerJawObject(code), set, record);
    } else if (GeometryGroup* group = Self().FindSelectedGroupForMove()) {
        const std::vector<GeometryObject*> members = Self().GetObjectsUnderGroup(group);
        if (aroundPivot) {
            const Math::Point p = ReferencePoint(*group);
            // The group has no axis frame here, so shift and turn follow the model axes. One
            // matrix serves all members, which keeps their relative positions. With the pivot at
            // (10, 0, 0) and t = (1, 0, 0), a point on the pivot goes to (11, 0, 0) whatever the
            // angles.
            Math::Matrix m;
            m.Translate(p.x, p.y, p.z);
            m.Translate(t.x, t.y, t.z);
            m.Multiply(rotation());
            m.Translate(-p.x, -p.y, -p.z);
            for (GeometryObject* member : members)
                member->ApplyMatrix(m, set);
        } else {
            // The matrix is worked out anew for each member, because it contains the inverse of
            // that member's own placement.
            for (GeometryObject* member : members)
                member->ApplyMatrix(absolute(*member), set);
        }
        bool upper = false;
        bool lower = false;
        GetJawsOfObjects(&upper, &lower);
        CalculateSoftTissueMovement(upper, lower, set, record);
    }
    // As in MoveSelectionByKey, the objects have already changed; this only keeps or drops the
    // undo record.
    if (record) {
        AddSceneSnapshot(&Self(), set);
        if (set)
            HistoryManager::Instance().AddSet(set);
    } else {
        delete set;
    }
    ClearInterproximalContacts(&Self());
    Self().Changed1();
    Self().Changed2();
}

} // namespace Geometry
} // namespace Mivo
