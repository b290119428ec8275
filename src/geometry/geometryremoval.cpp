// Taking objects, groups, guide lines, pictures and notes out of the scene (the active
// tooth's contour goes with the contours, contours/toothcontourscene.cpp). Every removal
// is one undo step: the removed thing goes to a removal command, which keeps it alive
// until the history forgets the step.
#include "geometry/geometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>

#include "geometry/face.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/sceneowner.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/removalquestion.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"

namespace Mivo {
namespace Geometry {

using History::HistoryManager;
using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

namespace {

// Drops the scene's reference of an object that no command holds.
void DestroyObject(GeometryObject* object)
{
    // Release() tells whether the last reference went with this call; an object that is still held
    // elsewhere must not be deleted here.
    if (object && object->Release())
        delete object;
}

} // namespace

// Goes through the list in its order and skips empty slots. When several objects share a code the
// earliest one is returned, and null when there is none.
GeometryObject* SceneSettersMembers::FindFirstObjectOfType(int code) const
{
    for (GeometryObject* object : Self().objects)
        if (object && object->GetType() == code)
            return object;
    return nullptr;
}

// Reads the object's name without a check, so the caller must pass an existing object. A true
// answer means the removal may go on.
bool Geometry::AskObjectRemoval(const GeometryObject* object) const
{
    const QString title = QCoreApplication::translate("Geometry", "Removing object");
    const QString text = QCoreApplication::translate("Geometry", "Do you really want remove %1 ?")
                             .arg(QString::fromStdWString(object->GetName()));
    return History::RemovalQuestion::Ask(title, text);
}

// With `silent` false the question is asked for a tooth or attachment code whose object is not
// itself an attachment; objects of other codes go without one. The clearing of the tooth's records
// sits in that same branch. A set passed in collects the commands and stays the caller's to put
// into the history.
void SceneSettersMembers::RemoveGeometryObjectOfType(int code, History::HistorySet* set, bool silent)
{
    Self().RemoveGeometryObjectOfTypeWith(code, set, silent, true);
}

void SceneSettersMembers::RemoveGeometryObjectOfTypeWithoutAttachmets(int code, History::HistorySet* set,
                                                                      bool silent)
{
    Self().RemoveGeometryObjectOfTypeWith(code, set, silent, false);
}

void Geometry::RemoveGeometryObjectOfTypeWith(int code, History::HistorySet* given, bool silent,
                                              bool withAttachments)
{
    // The set is made only once there is something to remove, so that a declined question
    // or a missing code leaves the history untouched.
    HistorySet* own = nullptr;
    auto target = [&]() -> HistorySet* {
        if (given)
            return given;
        if (!own)
            own = new (std::nothrow) HistorySet();
        return own;
    };
    if (!silent) {
        GeometryObject* object = FindFirstObjectOfType(code);
        if (!object)
            return;
        if (GeometryObjectTypes::IsToothOrAttachment(code) && !object->IsAttachment()) {
            if (!AskObjectRemoval(object))
                return;
            const int key = Placement().GetToothMapKey(code);
            // The parts' records of the tooth (its measurement, its bracket) are cleared with it.
            for (const auto& part : sceneParts)
                if (part->HasToothRecords(key))
                    part->ClearToothRecords(key, target());
        }
    }
    // Looked up again instead of reusing the pointer from the question, because the parts have run
    // their own clearing code in between.
    GeometryObject* object = FindFirstObjectOfType(code);
    if (!object) {
        delete own;
        return;
    }
    // Null only when no set was given and none could be allocated. The removal still goes on then,
    // but the objects are released below instead of being kept for undo.
    HistorySet* set = target();
    std::vector<GeometryObject*> taken;
    if (withAttachments) {
        // Matched by address: an attachment already out of the scene may have been released
        // with the history, so the list's entries are not read.
        for (GeometryObject* attachment : object->GetAttachments()) {
            const auto it = std::find(objects.begin(), objects.end(), attachment);
            if (!attachment || it == objects.end())
                continue;
            // Attachments leave the list before the object that carries them and are noted in the
            // same order, so their commands come first in the set and the object's own command
            // last.
            objects.erase(it);
            taken.push_back(attachment);
        }
    }
    taken.push_back(object);
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    for (GeometryObject* removed : taken) {
        removed->ClearObservers();
        // The command takes over the reference the list held. Without a set nobody would hold it,
        // so it has to be dropped here.
        if (set)
            set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 1, this, removed, nullptr));
        else
            DestroyObject(removed);
    }
    // Must run after the objects have left the list and before the set enters the history, so that
    // a change of the selection belongs to the same undo step.
    CheckSelectedItem(set);
    // Only a set made here is added; adding a given one would put the caller's unfinished step
    // into the history.
    if (own)
        HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void SceneSettersMembers::RemoveSelectedGeometryObject()
{
    if (Self().parameters.selectionIsObject)
        RemoveGeometryObjectOfType(Self().parameters.selectedObjectType, nullptr, false);
}

// Removes the group but keeps its members in the scene. Only direct members are freed: if group 5
// holds object A and group 7, and group 7 holds object B, then A and group 7 become free while B
// stays in group 7. The group must not be null.
bool Geometry::DissolveGroup(GeometryGroup* group, bool refreshObjectList)
{
    const int id = group->GetId();
    HistorySet* set = new (std::nothrow) HistorySet();
    // Undo puts the group back; the command owns it meanwhile.
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometryGroup(set, 1, this, group, nullptr));
    for (GeometryObject* object : objects) {
        if (!object || object->GetGroupId() != id)
            continue;
        // The command has to be made while the object still carries the group's id; after
        // ClearGroupId() there would be no membership left to record.
        if (set)
            object->CreateHistoryCommand(set);
        object->ClearGroupId();
    }
    for (GeometryGroup* member : groups) {
        if (!member || member == group || member->GetGroupId() != id)
            continue;
        if (set)
            member->CreateHistoryCommand(set);
        member->ClearGroupId();
    }
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    group->ClearObservers();
    // With a set, the command owns the group and deleting it would leave the undo step with a
    // dangling pointer.
    if (!set)
        delete group;
    CheckSelectedItem(set);
    HistoryManager::Instance().AddSet(set);
    if (refreshObjectList)
        objectListRefresh = 1;
    Changed2();
    Changed1();
    return true;
}

void SceneSettersMembers::RemoveSelectedGeometryGroup()
{
    // The selection is either an object or a group, and selectedGroupId is used only in the second
    // case. This is the counterpart of RemoveSelectedGeometryObject.
    if (Self().parameters.selectionIsObject)
        return;
    if (GeometryGroup* group = Self().FindGeometryGroup(Self().parameters.selectedGroupId))
        Self().DissolveGroup(group, false);
}

void SceneSettersMembers::RemoveSelectionGroups()
{
    // Only the first temporary group: there is never more than one.
    if (GeometryGroup* group = Self().FindGeometryGroup(Item3D::GetTemporaryGroupId()))
        Self().DissolveGroup(group, true);
}

// Takes the picture at `index` out of the list and corrects the stored indices that point into it.
// The order matters: layout and history commands first, while picture and indices are unchanged,
// then the indices, then the list itself.
void SceneSettersMembers::RemoveInternalImage(int index, SceneOwner* owner)
{
    if (index < 0 || static_cast<size_t>(index) >= Self().internalImages.size() ||
        !Self().internalImages[size_t(index)])
        return;
    Images::InternalImage* picture = Self().internalImages[size_t(index)];
    HistorySet* set = new (std::nothrow) HistorySet();
    if (owner)
        owner->RemovePictureFromLayout(picture->number, set);
    if (set) {
        set->Add(new (std::nothrow)
                     History::Images::HistoryCommandInternalImage(set, 1, &Self(), picture, index));
        // Snapshot of the scene for the indices changed below; made after the renumbering, it
        // would hold the new values and undo could not bring the old ones back.
        set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &Self(), nullptr));
    }
    HistoryManager::Instance().AddSet(set);

    // Returns whether the value changed. Removing index 2 turns 4 into 3 and 2 into -1 (no
    // picture), while 1 and -1 stay as they are.
    const auto renumber = [index](int32_t& value) {
        if (value == -1 || value < index)
            return false;
        if (value == index)
            value = -1;
        else
            --value;
        return true;
    };
    bool xRayChanged = renumber(Self().parameters.xRayIndex);
    // The call stands on the left of || on purpose: the other way round, a changed first index
    // would skip the renumbering of the second. The loop over the placed pictures does the same.
    xRayChanged = renumber(Self().parameters.secondPictureIndex) || xRayChanged;
    if (xRayChanged)
        Self().xRayShown = 1;
    bool placedChanged = false;
    for (int32_t& placed : Self().parameters.pictureIndices)
        placedChanged = renumber(placed) || placedChanged;
    if (placedChanged)
        Self().placedPicturesShown = 1;

    // The later pictures move down by one here, which is what the decremented indices already
    // expect.
    Self().internalImages.erase(Self().internalImages.begin() + index);
    if (!set)
        delete picture;
    Self().Changed1();
    Self().OnImageContentsChanged();
    Self().Changed2();
    Self().Modified();
}

} // namespace Geometry
} // namespace Mivo
