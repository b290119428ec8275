// Showing and hiding the scene's objects as a whole: by type range, all but the
// selection, all of them, and the jaw models with their bases.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Callers run this just before they change the object's visibility. With a null set nothing is
// recorded, and the caller's change still goes ahead.
void RecordObject(Geometry& scene, GeometryObject* object, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 0, &scene, object, nullptr));
}

bool IsJawModelOrBase(int32_t code)
{
    return GeometryObjectTypes::IsMaxilla(code) || GeometryObjectTypes::IsMandible(code) ||
           GeometryObjectTypes::IsMaxillaBase(code) || GeometryObjectTypes::IsMandibleBase(code);
}

} // namespace

// Decides the visibility of each ungrouped object afresh: those outside the range are hidden, not
// left as they were. A range with from above to hides them all.
void SceneVisibility::ShowObjectsOfTypeRange(uint32_t from, uint32_t to)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    bool recorded = false;
    for (GeometryObject* object : Self().objects) {
        if (!object || object->IsInGroup())
            continue;
        // Compared as unsigned codes: the attachments' negative codes lie above all others.
        const uint32_t code = static_cast<uint32_t>(object->GetType());
        RecordObject(Self(), object, set);
        recorded = true;
        // Both ends count: for 0x1000 to 0x1AFF, code 0x1A00 is shown, while -1, read as
        // 0xFFFFFFFF, is hidden.
        object->GetParameters().visible = code >= from && code <= to;
    }
    History::HistoryManager::Instance().AddSet(set);
    if (!recorded)
        return;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// With show true, saves each object's visibility in spareFlag and hides all but the selection;
// with show false, copies the saved flags back. HideAllObjects uses the same flag, so a restore
// returns to whichever of the two saved last.
void SceneVisibility::ShowOnlySelectedObject(bool show, bool undoable, History::HistorySet* set)
{
    History::HistorySet* own = undoable && !set ? new (std::nothrow) History::HistorySet() : nullptr;
    // Without undoable, a set passed in is ignored. With it, the caller's set is preferred over a
    // new one.
    History::HistorySet* target = undoable ? (set ? set : own) : nullptr;
    const GeometryObject* selected = Self().GetSelectedGeometryObject();
    for (GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        RecordObject(Self(), object, target);
        GeometryObjectParameters& p = object->GetParameters();
        if (show) {
            // The first switch of the record keeps the visibility to return to.
            p.spareFlag = p.visible;
            // The selected object keeps its visibility and is not forced to show; with a null
            // selection every object is hidden.
            if (object != selected)
                p.visible = false;
        } else {
            p.visible = p.spareFlag;
        }
    }
    // Only a set made here is handed to the history and followed by notifications; otherwise both
    // are left to the caller.
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Self().Changed2();
    Self().Changed1();
}

void SceneVisibility::HideAllObjects(bool hide)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    for (GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        RecordObject(Self(), object, set);
        GeometryObjectParameters& p = object->GetParameters();
        if (hide) {
            p.spareFlag = p.visible;
            p.visible = false;
        } else {
            p.visible = p.spareFlag;
        }
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed2();
    Self().Changed1();
}

// Objects already in the wanted state are skipped, so the set holds only real changes. Without
// undoable the flags still change, but no notification follows.
void SceneDisplay::SetShowGingiva(bool visible, bool undoable)
{
    History::HistorySet* set = undoable ? new (std::nothrow) History::HistorySet() : nullptr;
    for (GeometryObject* object : Self().objects) {
        if (!object || !IsJawModelOrBase(object->GetType()) || object->GetVisibleFlag() == visible)
            continue;
        RecordObject(Self(), object, set);
        object->GetParameters().visible = visible;
    }
    if (!set)
        return;
    // Nothing needed changing: the set never reaches the history, so it is freed here.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
