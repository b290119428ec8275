#pragma once
// A contour job runner for tests and benches that want the crowns as the cut leaves them:
// every run but the one that adds the closing cones goes to the real job, and that one is
// skipped and reported done. Install it with ContourJobRequest::SetRunnerForTests.
#include "contours/contourjobrequest.h"
#include "contours/geometryjobcontour.h"
#include "geometry/geometry.h"

namespace TestSupport {

inline void RunContourJobWithoutCones(Mivo::Geometry::Geometry& on, Mivo::Geometry::ContourJobRequest& request)
{
    request.ok = true;
    if (request.addCones)
        return;
    Mivo::Geometry::GeometryJobContour job(&on);
    job.SetParams(request.searchContours, request.clipTeeth, request.addCones, request.manualContour,
                  request.checkBrackets, request.useBrackets, request.contourAllTeeth, request.set, request.commit);
    job.Run(nullptr, request.title);
    request.ok = job.IsOk();
    request.errors = job.errors;
    request.failedTeeth = job.failedTeeth;
}

} // namespace TestSupport
