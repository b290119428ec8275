// Replacing the selected object by a copy without its small separate shells.
#include "geometry/geometry.h"

#include "geometry/geometryjob/geometryjobremovesmallobjects.h"
#include "geometry/geometryobject.h"
#include "geometry/objectreplacement.h"
#include "geometry/scenejobs.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

bool SceneJobs::RemoveSmallObjects(uint32_t faceThreshold)
{
    // A job that cannot be made did no work: that is a failure, not a success.
    std::unique_ptr<GeometryJobRemoveSmallObjects> job(new (std::nothrow)
                                                           GeometryJobRemoveSmallObjects(&Self()));
    if (!job)
        return false;
    GeometryObject* old = Self().GetSelectedGeometryObject();
    job->SetParams(old, faceThreshold);
    job->Run(Self().progress,
             QCoreApplication::translate("QLabel", "Removing small objects...").toStdWString());
    GeometryObject* fresh = job->TakeResult();
    if (!fresh)
        return false;
    return ReplaceObjectRecorded(Self(), old, fresh);
}

} // namespace Geometry
} // namespace Mivo
