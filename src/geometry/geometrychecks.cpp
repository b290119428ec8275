// Small scene operations that run a job or keep the scene consistent: the aligner steps of
// the set-up, the distances between neighbouring teeth and two queries over all objects.
#include "geometry/geometry.h"

#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryjob/geometryjobsetupsteps.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

std::wstring Title(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// A new undo step holding the scene's record as it is now (before the change).
void CommitSnapshot(Geometry* scene)
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

bool Geometry::CalculateSetupSteps()
{
    std::unique_ptr<GeometryJobCalculateSetupSteps> job(new (std::nothrow)
                                                            GeometryJobCalculateSetupSteps(this));
    if (!job)
        return false;
    // The job takes the scene's step limits: the largest move (mm) and turn (degrees) per step.
    job->SetParams(parameters.displayValues2[0], parameters.displayValues2[1]);
    job->Run(progress, Title(QT_TRANSLATE_NOOP("Geometry", "Calculating setup steps...")));
    if (!job->IsOk())
        return false;
    CommitSnapshot(this);
    parameters.setupSteps = job->GetSteps();
    Modified();
    Changed0();
    Changed1();
    return true;
}

void Geometry::CalculateTeethDistances()
{
    CommitSnapshot(this);
    FindInterproximalContacts(this);
    Changed0();
}

bool Geometry::HasAlternativeGeometryObjects() const
{
    for (const GeometryObject* o : objects)
        if (o && o->GetAlternativeObject())
            return true;
    return false;
}

void Geometry::CalculateAllObjectsAxes()
{
    for (GeometryObject* o : objects)
        if (o)
            o->CalculateAxes();
}

} // namespace Geometry
} // namespace Mivo
