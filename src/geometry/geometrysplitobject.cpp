// Splitting an object at a picked point: the piece under the click and the rest become
// objects of their own, and only the clicked piece's top-most item stays shown.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometrygroup.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"

#include <QCoreApplication>

#include <list>
#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

void Record(History::HistorySet* set, History::HistoryCommand* command)
{
    if (set)
        set->Add(command);
    else
        delete command;
}

} // namespace

void SceneMeasurementsMembers::SplitObject(const Math::GeometryObjectPoint& point)
{
    // Without a set the split still happens, only without undo.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();

    std::vector<GeometryObject*> made;
    std::list<GeometryGroup*> madeGroups;
    const std::wstring title = QCoreApplication::translate("Geometry", "Splitting object...").toStdWString();
    for (size_t i = 0; i < Self().objects.size(); ++i) {
        GeometryObject* object = Self().objects[i];
        if (!object || object->GetType() != point.typeCode)
            continue;
        object->SetProgress(title, Self().progress);
        if (!object->Split(point.faceIndex, made, madeGroups))
            continue;
        Self().objects.erase(Self().objects.begin() + std::ptrdiff_t(i));
        if (set) {
            // The removal command keeps the object (and the list's reference) for undo.
            set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 1, &Self(), object, nullptr));
        } else {
            object->ClearObservers();
            if (object->Release())
                delete object;
        }
        break;
    }

    if (!made.empty()) {
        // Everything that was shown is hidden; the new pieces alone are left to look at.
        for (GeometryObject* object : Self().objects) {
            if (!object || object->IsInGroup())
                continue;
            Record(set, set ? new (std::nothrow)
                                  HistoryCommandGeometryObject(set, 0, &Self(), object, nullptr)
                            : nullptr);
            object->GetParameters().visible = false;
        }
        for (GeometryGroup* group : Self().groups) {
            if (!group)
                continue;
            Record(set, set ? new (std::nothrow) HistoryCommandGeometryGroup(set, 0, &Self(), group, nullptr)
                            : nullptr);
            group->GetParameters().visible = false;
        }
        for (GeometryGroup* group : madeGroups) {
            if (!group)
                continue;
            group->ClearObservers();
            group->AddObserver(&Self());
            Self().groups.push_back(group);
            Record(set, set ? new (std::nothrow) HistoryCommandGeometryGroup(set, 2, &Self(), group, nullptr)
                            : nullptr);
        }
        for (GeometryObject* object : made) {
            if (!object)
                continue;
            object->ClearObservers();
            object->AddObserver(&Self());
            Self().AppendGeometryObject(object);
            Record(set, set ? new (std::nothrow)
                                  HistoryCommandGeometryObject(set, 2, &Self(), object, nullptr)
                            : nullptr);
        }
        if (Item3D* shown = Self().GetRootGeometryGroup(made.front()))
            if (Moveable* item = dynamic_cast<Moveable*>(shown))
                item->SetVisible(true, set);
        // The pieces were made without a code: each takes a free one near its source's.
        for (GeometryObject* object : Self().objects)
            if (object && object->GetType() == GeometryObjectTypes::GetNoType())
                object->SetTypeCode(Self().GetFreeGeometryObjectType(object->GetSourceType()));
        Self().OrderObjectsByTypeCode();
    }

    if (set) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    Self().parameters.toolMode = 0;
    Self().NotifyModified();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
}

} // namespace Geometry
} // namespace Mivo
