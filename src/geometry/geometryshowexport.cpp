// Scene commands of the main window: the move switch of the object modes, showing every
// object again, and the export of the visible models as one STL file.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/geometryjobexport.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenevisibility.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

namespace Mivo {
namespace Geometry {

void SceneStudyMembers::SetMoveFlag(bool value)
{
    Self().parameters.moveEnabled = value;
    Self().Changed0();
}

void SceneVisibility::UpdateStoredVisibility()
{
    // The object keeps the visibility to return to in the first flag of its record.
    for (GeometryObject* object : Self().objects) {
        if (object)
            object->GetParameters().spareFlag = object->GetVisibleFlag();
    }
}

void SceneVisibility::ShowAllObjects()
{
    auto* set = new History::HistorySet();
    for (GeometryGroup* group : Self().groups)
        if (group && !group->GetParameters().visible)
            group->SetVisible(true, set);
    for (GeometryObject* object : Self().objects)
        if (object && !object->IsInGroup() && !object->GetVisibleFlag())
            object->SetVisible(true, set);
    if (set->IsEmpty()) {
        delete set;
    } else {
        History::HistoryManager::Instance().AddSet(set);
        Self().Modified();
        Self().Changed3();
    }
    Self().Changed1();
    Self().Changed0();
}

bool SceneFiles::ExportVisibleObjects(const std::wstring& file)
{
    GeometryJobExport job(&Self());
    job.SetParams(file);
    job.Run(Self().progress, QCoreApplication::translate("QLabel", "Exporting model...").toStdWString());
    return job.IsOk();
}

} // namespace Geometry
} // namespace Mivo
