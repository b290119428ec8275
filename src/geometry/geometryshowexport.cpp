// Scene commands of the main window: the move switch of the object modes, showing every
// object again, and the export of the visible models as one STL file.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/geometryjobexport.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

namespace Mivo {
namespace Geometry {

void Geometry::SetMoveFlag(bool value)
{
    parameters.moveEnabled = value;
    Changed0();
}

void Geometry::UpdateStoredVisibility()
{
    // The object keeps the visibility to return to in the first flag of its record.
    for (GeometryObject* object : objects) {
        if (object)
            object->GetParameters().spareFlag = object->GetVisibleFlag();
    }
}

void Geometry::ShowAllObjects()
{
    auto* set = new History::HistorySet();
    for (GeometryGroup* group : groups)
        if (group && !group->GetParameters().visible)
            group->SetVisible(true, set);
    for (GeometryObject* object : objects)
        if (object && !object->IsInGroup() && !object->GetVisibleFlag())
            object->SetVisible(true, set);
    if (set->IsEmpty()) {
        delete set;
    } else {
        History::HistoryManager::Instance().AddSet(set);
        Modified();
        Changed3();
    }
    Changed1();
    Changed0();
}

bool Geometry::ExportVisibleObjects(const std::wstring& file)
{
    GeometryJobExport job(this);
    job.SetParams(file);
    job.Run(progress, QCoreApplication::translate("QLabel", "Exporting model...").toStdWString());
    return job.IsOk();
}

} // namespace Geometry
} // namespace Mivo
