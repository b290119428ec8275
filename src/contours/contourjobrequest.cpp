/*
 * Carries a request into a contour job and the job's results back into the request, so that
 * callers need not handle the job themselves. A function installed for tests takes the job's place
 * and must fill the result fields, including ok, itself.
 */
#include "contours/contourjobrequest.h"

#include <memory>
#include <new>
#include <utility>

#include "contours/geometryjobcontour.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

namespace {

// Being local to the function, the runner is constructed on first use, whatever the order of
// static initialisation.
ContourJobRequest::Runner& TestRunner()
{
    static ContourJobRequest::Runner runner;
    return runner;
}

} // namespace

void ContourJobRequest::SetRunnerForTests(Runner runner)
{
    TestRunner() = std::move(runner);
}

bool ContourJobRequest::Run(Geometry& scene)
{
    // Results are reset first so that a reused request shows nothing of an earlier run; jawWinding
    // is left alone because it is also an input.
    ok = false;
    errors.clear();
    failedTeeth.clear();
    reasons.clear();
    restFaults.clear();
    if (TestRunner()) {
        TestRunner()(scene, *this);
        return ok;
    }
    std::unique_ptr<GeometryJobContour> job(new (std::nothrow) GeometryJobContour(&scene));
    if (!job)
        return false;
    job->SetParams(searchContours, clipTeeth, addCones, manualContour, checkBrackets, useBrackets,
                   contourAllTeeth, set, commit);
    // The winding must be handed over before Run and read back after it, as the job may replace
    // it.
    job->jawWinding[0] = jawWinding[0];
    job->jawWinding[1] = jawWinding[1];
    job->Run(scene.GetProgress(), title);
    ok = job->IsOk();
    jawWinding[0] = job->jawWinding[0];
    jawWinding[1] = job->jawWinding[1];
    errors = job->errors;
    failedTeeth = job->failedTeeth;
    reasons = job->reasons;
    for (const GeometryJobContour::RestFault& fault : job->restFaults)
        restFaults.emplace_back(fault.jaw, fault.teeth);
    return ok;
}

} // namespace Geometry
} // namespace Mivo
