/*
 * Stores a scene and a candidate record, then runs one search step on them in the started thread,
 * or nothing if either is null.
 */
#include "geometry/geometryjob/singlestepfindbestocclusionthread.h"

#include "geometry/geometry.h"
#include "geometry/scenejobs.h"

namespace Mivo {
namespace Geometry {

void SingleStepFindBestOcclusionThread::Init(Geometry* owner, BestOcclusionCandidate* candidate)
{
    scene = owner;
    record = candidate;
}

void SingleStepFindBestOcclusionThread::run()
{
    if (scene && record)
        scene->Jobs().SingleStepFindBestOcclusion(record);
}

} // namespace Geometry
} // namespace Mivo
