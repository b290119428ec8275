/*
 * Worker loop that applies the job's library to one first molar after another. Each round takes a
 * tooth index from the job, measures from that molar to the canine of its quadrant, lets
 * ChooseLength turn the distance into a length from the list for that jaw and side, and passes it
 * to the tooth's motion. The job is the state shared between workers.
 */
#include "brackets/motionthread.h"

#include <QCoreApplication>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "brackets/motionlibrarytoallteethjob.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// The job is kept as a plain pointer and not deleted here, so it must outlive run().
MotionThread::MotionThread(GeometryJobOnSelectedLibraryToAllMotion* job_) : job(job_) {}

void MotionThread::run()
{
    for (;;) {
        toothIndex = -1;
        toothIndex = job->TakeTooth();
        // An index of -1 means the queue is empty; WorkerEnded is reported before the thread
        // returns.
        if (toothIndex == -1) {
            job->WorkerEnded();
            return;
        }
        Geometry* scene = job->GetOwner();
        // The first molar and the canine of its quadrant.
        Brackets::Bracket* molar =
            scene ? Brackets::ItemsOf(scene).GetToothBracketByIndex(toothIndex) : nullptr;
        // The canine sits three indices before the molar: for index 5 it is looked up at 2.
        Brackets::Bracket* canine =
            scene ? Brackets::ItemsOf(scene).GetToothBracketByIndex(toothIndex - 3) : nullptr;
        // A null scene leaves both brackets null and ends here too, so scene can be used unchecked
        // further down.
        if (!molar || !canine) {
            job->AppendError(L"Missing tooth algorithm will not work\n");
            job->Step();
            continue;
        }
        if (!molar->IsComplete() || !canine->IsComplete()) {
            job->AppendError(
                QCoreApplication::translate("Mivo::Geometry::GeometryJobOnSelectedLibraryToAllMotion",
                                            "Missing tooth or tooth does not have all the "
                                            "measurements cause the algorithm will NOT work")
                    .toStdWString());
            job->Step();
            continue;
        }
        const double distance = canine->GetPlanePoint(1).DistanceTo(molar->GetPlanePoint(1));
        const bool lowerJaw = molar->IsMandibleBracket();
        const bool rightSide = molar->IsRightQuadrant();
        const std::vector<int32_t>& lengths =
            lowerJaw ? (rightSide ? job->lowerRightLengths : job->lowerLeftLengths)
                     : (rightSide ? job->upperRightLengths : job->upperLeftLengths);
        int32_t length = 0;
        if (!GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(lengths, distance, length))
            continue;
        if (Brackets::Motion* motion = Brackets::ItemsOf(scene).GetMotion(toothIndex)) {
            Brackets::BracketSettings& settings = motion->GetSettings();
            settings.SetAccept(false);
            settings.SetVerticalPosition(0.5f);
            settings.SetAngulation(0.0f);
            settings.SetXAxis(true);
            settings.SetYAxis(true);
            settings.SetZAxis(true);
            motion->ApplyLibrary(toothIndex, job->library, length, 0, rightSide,
                                 toothIndex >= 0 && toothIndex <= 15, scene->GetToothObject(toothIndex));
        }
        job->Step();
    }
}

} // namespace Geometry
} // namespace Mivo
