// Replacing the selected object by a copy without its small separate shells.
#include "geometry/geometry.h"

#include "geometry/geometryjob/geometryjobremovesmallobjects.h"
#include "geometry/geometryobject.h"
#include "history/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

bool Geometry::RemoveSmallObjects(uint32_t faceThreshold)
{
    // A job that cannot be made did no work: that is a failure, not a success.
    std::unique_ptr<GeometryJobRemoveSmallObjects> job(new (std::nothrow)
                                                           GeometryJobRemoveSmallObjects(this));
    if (!job)
        return false;
    GeometryObject* old = GetSelectedGeometryObject();
    job->SetParams(old, faceThreshold);
    job->Run(progress, QCoreApplication::translate("QLabel", "Removing small objects...").toStdWString());
    GeometryObject* fresh = job->TakeResult();
    if (!fresh || !old)
        return false;

    auto slot = std::find(objects.begin(), objects.end(), old);
    if (slot == objects.end()) {
        delete fresh;
        return false;
    }
    objects.erase(slot);
    old->ClearObservers();
    fresh->AddObserver(this);
    objects.push_back(fresh);

    if (History::HistorySet* set = new (std::nothrow) History::HistorySet()) {
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 2, this, fresh, nullptr));
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 1, this, old, nullptr));
        History::HistoryManager::Instance().AddSet(set);
    } else if (old->Release()) {
        // Nothing can hold the old object for an undo.
        delete old;
    }
    OrderObjectsByTypeCode();
    Changed0();
    Changed1();
    return true;
}

} // namespace Geometry
} // namespace Mivo
