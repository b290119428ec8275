// Putting objects back: the uncut objects of sections, the other side of a section, the
// section planes, positions and placed pictures; hiding sides, bases and everything.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenesections.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

using History::HistoryManager;
using History::HistorySet;
using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

// Puts the scene's present state into the set, so it must be called before the parameters are
// changed. A null set records nothing.
void AddSnapshot(Geometry* scene, HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, scene, nullptr));
}

} // namespace

// Puts the uncut object back in place of every piece that has one. With `record` false nothing is
// recorded, even if a set is given, and the pieces are released. With `record` true the commands
// go to the given set, or to an own set that becomes one undo step.
void SceneSettersMembers::ReplaceModifiedGeometryObjects(History::HistorySet* set, bool record)
{
    HistorySet* own = record && !set ? new (std::nothrow) HistorySet() : nullptr;
    HistorySet* target = record ? (set ? set : own) : nullptr;
    // The slot is taken by reference, so the uncut object gets the piece's position in the list
    // and the loop never changes the list's length.
    for (GeometryObject*& slot : Self().objects) {
        GeometryObject* piece = slot;
        GeometryObject* uncut = piece ? piece->GetUncutObject() : nullptr;
        if (!uncut)
            continue;
        if (target) {
            // The two commands belong together: one for the uncut object that returns, one for the
            // piece that leaves and has to stay alive for the undo.
            target->Add(new (std::nothrow) HistoryCommandGeometryObject(target, 7, &Self(), uncut, nullptr));
            target->Add(new (std::nothrow) HistoryCommandGeometryObject(target, 1, &Self(), piece, nullptr));
        }
        slot = uncut;
        // Old observers are dropped first, so the scene is registered exactly once.
        uncut->ClearObservers();
        uncut->AddObserver(&Self());
        if (!target) {
            // Nothing holds the piece for an undo: the list's reference goes with it (and
            // with it the other side it keeps as its alternative).
            piece->ClearObservers();
            if (piece->Release())
                delete piece;
        }
    }
    // Without an own set no change is signalled from here; that is left to the caller.
    if (!own)
        return;
    if (own->IsEmpty()) {
        delete own;
        return;
    }
    HistoryManager::Instance().AddSet(own);
    Self().Changed0();
    Self().Changed1();
}

// Exchanges each shown object with the other side it keeps. Afterwards the newly shown side points
// to the old one and the old one points to nothing, so a second call swaps them back.
void SceneSettersMembers::SwapAlternativeGeometryObjects(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    HistorySet* target = set ? set : own;
    for (GeometryObject*& slot : Self().objects) {
        GeometryObject* object = slot;
        GeometryObject* alternative = object ? object->GetAlternativeObject() : nullptr;
        if (!alternative)
            continue;
        slot = alternative;
        // The link always runs from the object in the list to the hidden one. Each call passes the
        // object's own back reference again, so only the link changes.
        alternative->SetAlternativeObject(object, alternative->GetAlternativeBackReference());
        object->SetAlternativeObject(nullptr, object->GetAlternativeBackReference());
        if (target)
            target->Add(new (std::nothrow)
                            HistoryCommandGeometryObject(target, 4, &Self(), alternative, nullptr));
    }
    if (!own)
        return;
    HistoryManager::Instance().AddSet(own);
    Self().Changed0();
    Self().Changed1();
}

// Flips the plane added last and leaves the others alone. The snapshot comes first so that it
// holds the old direction.
void SceneSections::InverseSection(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshot(&Self(), set ? set : own);
    if (!Self().parameters.sectionPlanes.empty())
        Self().parameters.sectionPlanes.back().inverse = !Self().parameters.sectionPlanes.back().inverse;
    if (own)
        HistoryManager::Instance().AddSet(own);
}

// `set` counts only when `record` is true. Planes and clippers are emptied together so that no
// clipper outlasts its plane.
void SceneSections::ResetPlanes(History::HistorySet* set, bool record)
{
    HistorySet* own = record && !set ? new (std::nothrow) HistorySet() : nullptr;
    if (record)
        AddSnapshot(&Self(), set ? set : own);
    Self().parameters.sectionPlanes.clear();
    Self().parameters.sectionClippers.clear();
    if (own)
        HistoryManager::Instance().AddSet(own);
}

bool SceneSettersMembers::ResetGeometryGroupPosition(GeometryGroup* group)
{
    if (!group)
        return false;
    HistorySet* set = new (std::nothrow) HistorySet();
    for (GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        Item3D* root = Self().GetRootGeometryGroup(object);
        // The root need not be a group; the cast then gives null and the object's own group id
        // decides. An object in group 7 whose root is group 5 matches a reset of group 5, not of
        // group 7.
        const GeometryGroup* top = dynamic_cast<GeometryGroup*>(root);
        const int id = top ? top->GetId() : object->GetGroupId();
        if (id == group->GetId())
            object->ResetTransformation(set);
    }
    HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed2();
    return true;
}

// Moves the object by the difference between its present matrix and its resting place. With plain
// shifts along x, an object at 5 and a lower jaw at 2 give 2 - 5 = -3, which brings the object to
// 2.
bool SceneSettersMembers::ResetGeometryObjectPosition(GeometryObject* object)
{
    if (!object)
        return false;
    HistorySet* set = new (std::nothrow) HistorySet();
    Math::Matrix r = object->GetMatrix();
    // A matrix that cannot be inverted counts as identity, so the calculation goes on without its
    // share.
    if (!r.Invert())
        r.SetIdentity();
    // The inverse scene matrix is the resting place of objects outside the lower jaw, the same
    // placement ReplaceGeometryObjects gives to models it takes over.
    Math::Matrix s = Self().parameters.sceneMatrix;
    if (!s.Invert())
        s.SetIdentity();
    const int code = object->GetType();
    // The lower jaw and its base are the reference for the other lower-jaw objects, so they are
    // reset directly and not relative to themselves.
    if (GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code)) {
        object->ResetTransformation(set);
    } else {
        // A lower-jaw object goes back to its place relative to the lower jaw.
        Math::Matrix m = s;
        if (GeometryObjectTypes::IsLowerJawObject(code)) {
            for (const GeometryObject* other : Self().objects) {
                if (other && (GeometryObjectTypes::IsMandible(other->GetType()) ||
                              GeometryObjectTypes::IsMandibleBase(other->GetType()))) {
                    // The first mandible or mandible base in the list decides. If there is none,
                    // the inverse scene matrix stays in use.
                    m = other->GetMatrix();
                    break;
                }
            }
        }
        m.Multiply(r);
        object->ApplyMatrix(m, set);
    }
    HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed2();
    return true;
}

// Empties the four picture places, where -1 means no picture. When all are empty already, only the
// shown state is set: no undo step and no change signal. `set` matters only together with
// `record`.
void SceneSettersMembers::ResetPlacedPictures(bool record, bool flag, History::HistorySet* set)
{
    int32_t* indices = Self().parameters.pictureIndices;
    if (indices[0] == -1 && indices[1] == -1 && indices[2] == -1 && indices[3] == -1) {
        placedPicturesShown = flag ? 1 : 0;
        return;
    }
    if (record) {
        if (set) {
            AddSnapshot(&Self(), set);
        } else {
            HistorySet* own = new (std::nothrow) HistorySet();
            AddSnapshot(&Self(), own);
            HistoryManager::Instance().AddSet(own);
        }
    }
    for (int i = 0; i < 4; ++i)
        indices[i] = -1;
    placedPicturesShown = flag ? 1 : 0;
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

// Works only on a selected object, not on a group, and records no history command here.
void SceneSettersMembers::ReverseSelectedGeometryObject()
{
    if (!Self().parameters.selectionIsObject)
        return;
    if (GeometryObject* object = Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType))
        object->Reverse();
}

void SceneSections::SetHiddenSide(int side)
{
    // An unchanged value returns early, so that it does not leave an undo step without effect.
    if (Self().parameters.hiddenSide == side)
        return;
    // A single command without a set, made before the assignment so that it holds the old side.
    // SetHideBases works the same way.
    HistoryManager::Instance().AddCommand(new (std::nothrow)
                                              HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.hiddenSide = side;
    Self().Changed1();
    Self().Changed2();
}

void SceneSections::SetHideBases(bool value)
{
    if (Self().parameters.hideBases == value)
        return;
    HistoryManager::Instance().AddCommand(new (std::nothrow)
                                              HistoryCommandGeometry(nullptr, 0, &Self(), nullptr));
    Self().parameters.hideBases = value;
    Self().Changed1();
    Self().Changed2();
}

// Hides groups as a whole and hides singly only the objects outside groups. Grouped objects keep
// their own visible flag, so the earlier mix returns when the group is shown again. If no set can
// be made nothing is hidden, since it could not be undone.
void SceneVisibility::HideAll()
{
    HistorySet* set = new (std::nothrow) HistorySet();
    if (!set)
        return;
    for (GeometryGroup* group : Self().groups) {
        if (!group)
            continue;
        // Recorded before the flag is cleared, so that the command sees the visibility the group
        // had.
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryGroup(set, 0, &Self(), group, nullptr));
        group->GetParameters().visible = false;
    }
    for (GeometryObject* object : Self().objects) {
        if (!object || object->IsInGroup())
            continue;
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 0, &Self(), object, nullptr));
        object->GetParameters().visible = false;
    }
    // A scene without groups and objects gives no undo step and no change signals.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

} // namespace Geometry
} // namespace Mivo
