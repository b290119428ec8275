// Putting objects back: the uncut objects of sections, the other side of a section, the
// section planes, positions and placed pictures; hiding sides, bases and everything.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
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

void AddSnapshot(Geometry* scene, HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, scene, nullptr));
}

} // namespace

void Geometry::ReplaceModifiedGeometryObjects(History::HistorySet* set, bool record)
{
    HistorySet* own = record && !set ? new (std::nothrow) HistorySet() : nullptr;
    HistorySet* target = record ? (set ? set : own) : nullptr;
    for (GeometryObject*& slot : objects) {
        GeometryObject* piece = slot;
        GeometryObject* uncut = piece ? piece->GetUncutObject() : nullptr;
        if (!uncut)
            continue;
        if (target) {
            target->Add(new (std::nothrow) HistoryCommandGeometryObject(target, 7, this, uncut, nullptr));
            target->Add(new (std::nothrow) HistoryCommandGeometryObject(target, 1, this, piece, nullptr));
        }
        slot = uncut;
        uncut->ClearObservers();
        uncut->AddObserver(this);
        if (!target) {
            // Nothing holds the piece for an undo: the list's reference goes with it (and
            // with it the other side it keeps as its alternative).
            piece->ClearObservers();
            if (piece->Release())
                delete piece;
        }
    }
    if (!own)
        return;
    if (own->IsEmpty()) {
        delete own;
        return;
    }
    HistoryManager::Instance().AddSet(own);
    Changed0();
    Changed1();
}

void Geometry::SwapAlternativeGeometryObjects(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    HistorySet* target = set ? set : own;
    for (GeometryObject*& slot : objects) {
        GeometryObject* object = slot;
        GeometryObject* alternative = object ? object->GetAlternativeObject() : nullptr;
        if (!alternative)
            continue;
        slot = alternative;
        alternative->SetAlternativeObject(object, alternative->GetAlternativeBackReference());
        object->SetAlternativeObject(nullptr, object->GetAlternativeBackReference());
        if (target)
            target->Add(new (std::nothrow)
                            HistoryCommandGeometryObject(target, 4, this, alternative, nullptr));
    }
    if (!own)
        return;
    HistoryManager::Instance().AddSet(own);
    Changed0();
    Changed1();
}

void Geometry::InverseSection(History::HistorySet* set)
{
    HistorySet* own = set ? nullptr : new (std::nothrow) HistorySet();
    AddSnapshot(this, set ? set : own);
    if (!parameters.sectionPlanes.empty())
        parameters.sectionPlanes.back().inverse = !parameters.sectionPlanes.back().inverse;
    if (own)
        HistoryManager::Instance().AddSet(own);
}

void Geometry::ResetPlanes(History::HistorySet* set, bool record)
{
    HistorySet* own = record && !set ? new (std::nothrow) HistorySet() : nullptr;
    if (record)
        AddSnapshot(this, set ? set : own);
    parameters.sectionPlanes.clear();
    parameters.sectionClippers.clear();
    if (own)
        HistoryManager::Instance().AddSet(own);
}

bool Geometry::ResetGeometryGroupPosition(GeometryGroup* group)
{
    if (!group)
        return false;
    HistorySet* set = new (std::nothrow) HistorySet();
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        Item3D* root = GetRootGeometryGroup(object);
        const GeometryGroup* top = dynamic_cast<GeometryGroup*>(root);
        const int id = top ? top->GetId() : object->GetGroupId();
        if (id == group->GetId())
            object->ResetTransformation(set);
    }
    HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
    return true;
}

bool Geometry::ResetGeometryObjectPosition(GeometryObject* object)
{
    if (!object)
        return false;
    HistorySet* set = new (std::nothrow) HistorySet();
    Math::Matrix r = object->GetMatrix();
    if (!r.Invert())
        r.SetIdentity();
    Math::Matrix s = parameters.sceneMatrix;
    if (!s.Invert())
        s.SetIdentity();
    const int code = object->GetType();
    if (GeometryObjectTypes::IsMandible(code) || GeometryObjectTypes::IsMandibleBase(code)) {
        object->ResetTransformation(set);
    } else {
        // A lower-jaw object goes back to its place relative to the lower jaw.
        Math::Matrix m = s;
        if (GeometryObjectTypes::IsLowerJawObject(code)) {
            for (const GeometryObject* other : objects) {
                if (other && (GeometryObjectTypes::IsMandible(other->GetType()) ||
                              GeometryObjectTypes::IsMandibleBase(other->GetType()))) {
                    m = other->GetMatrix();
                    break;
                }
            }
        }
        m.Multiply(r);
        object->ApplyMatrix(m, set);
    }
    HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
    return true;
}

void Geometry::ResetPlacedPictures(bool record, bool flag, History::HistorySet* set)
{
    int32_t* indices = parameters.pictureIndices;
    if (indices[0] == -1 && indices[1] == -1 && indices[2] == -1 && indices[3] == -1) {
        placedPicturesShown = flag ? 1 : 0;
        return;
    }
    if (record) {
        if (set) {
            AddSnapshot(this, set);
        } else {
            HistorySet* own = new (std::nothrow) HistorySet();
            AddSnapshot(this, own);
            HistoryManager::Instance().AddSet(own);
        }
    }
    for (int i = 0; i < 4; ++i)
        indices[i] = -1;
    placedPicturesShown = flag ? 1 : 0;
    Modified();
    Changed1();
    Changed2();
}

void Geometry::ReverseSelectedGeometryObject()
{
    if (!parameters.selectionIsObject)
        return;
    if (GeometryObject* object = GetGeometryObjectOfType(parameters.selectedObjectType))
        object->Reverse();
}

void Geometry::SetHiddenSide(int side)
{
    if (parameters.hiddenSide == side)
        return;
    HistoryManager::Instance().AddCommand(new (std::nothrow)
                                              HistoryCommandGeometry(nullptr, 0, this, nullptr));
    parameters.hiddenSide = side;
    Changed1();
    Changed2();
}

void Geometry::SetHideBases(bool value)
{
    if (parameters.hideBases == value)
        return;
    HistoryManager::Instance().AddCommand(new (std::nothrow)
                                              HistoryCommandGeometry(nullptr, 0, this, nullptr));
    parameters.hideBases = value;
    Changed1();
    Changed2();
}

void Geometry::HideAll()
{
    HistorySet* set = new (std::nothrow) HistorySet();
    if (!set)
        return;
    for (GeometryGroup* group : groups) {
        if (!group)
            continue;
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryGroup(set, 0, this, group, nullptr));
        group->GetParameters().visible = false;
    }
    for (GeometryObject* object : objects) {
        if (!object || object->IsInGroup())
            continue;
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 0, this, object, nullptr));
        object->GetParameters().visible = false;
    }
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    HistoryManager::Instance().AddSet(set);
    Modified();
    Changed1();
    Changed2();
}

} // namespace Geometry
} // namespace Mivo
