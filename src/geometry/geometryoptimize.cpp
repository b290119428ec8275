// Replacing the selected object by an optimised copy (fewer, better shaped triangles).
#include "geometry/geometry.h"

#include "geometry/geometryjob/geometryjobremovesmallobjects.h"
#include "geometry/geometryobject.h"
#include "geometry/objectreplacement.h"
#include "geometry/scenejobs.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

std::atomic<bool> optimizeJobUnavailable{false};

} // namespace

void SceneJobs::SetOptimizeJobUnavailableForTests(bool value)
{
    optimizeJobUnavailable = value;
}

bool SceneJobs::OptimizeObject(int faceThreshold, double minAngle, double minEdge)
{
    // A job that cannot be made did no work: that is a failure, not a success.
    std::unique_ptr<GeometryJobRemoveSmallObjects> job(
        optimizeJobUnavailable ? nullptr : new (std::nothrow) GeometryJobRemoveSmallObjects(&Self()));
    if (!job)
        return false;
    bool isObject = false;
    int selected = 0;
    Self().GetSelection(&isObject, &selected);
    GeometryObject* source = isObject ? Self().FindFirstObjectOfType(selected) : nullptr;
    job->SetParams(source, uint32_t(std::max(faceThreshold, 0)), minAngle, minEdge);
    job->Run(Self().progress, QCoreApplication::translate("QLabel", "Optimizing...").toStdWString());
    GeometryObject* fresh = job->TakeResult();
    if (!fresh)
        return false;
    if (source) {
        fresh->SetNameWithoutHistory(source->GetName());
        fresh->GetParameters().color = source->GetParameters().color;
    }
    return ReplaceObjectRecorded(Self(), source, fresh);
}

} // namespace Geometry
} // namespace Mivo
