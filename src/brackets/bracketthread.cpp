/*
 * Applies the job's library to the teeth one at a time on a worker thread. Each pass takes a tooth
 * index from the job, changes that tooth's bracket while recording into a local set, and hands the
 * set back through FinishTooth. An index of -1 ends the loop, after WorkerEnded has been called.
 */
#include "brackets/bracketthread.h"

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketitems.h"
#include "brackets/bracketlibrarytoallteethjob.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/transferablehistoryset.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

BracketThread::BracketThread(GeometryJobOnSelectedLibraryToAllBrackets* job_) : job(job_) {}

void BracketThread::run()
{
    for (;;) {
        toothIndex = -1;
        toothIndex = job->TakeTooth();
        Utils::Log("Wzieto: %d", int(toothIndex));
        if (toothIndex == -1) {
            Utils::Log("Koncze watek");
            job->WorkerEnded();
            return;
        }
        Geometry* scene = job->GetOwner();
        Brackets::Bracket* bracket =
            scene ? Brackets::ItemsOf(scene).GetToothBracketByIndex(toothIndex) : nullptr;
        // Each tooth records on its own; its commands join the run's set under the lock.
        TransferableHistorySet recorded;
        if (bracket && bracket->IsComplete()) {
            const int library = job->library;
            // With no bracket in this library for the tooth, the bracket is switched off and the
            // tooth is finished with false; the other paths pass true.
            if (!Brackets::IsBracketAvalible(library, toothIndex, 0)) {
                bracket->SetUseBracket(false, &recorded, false);
                job->FinishTooth(recorded, false);
                continue;
            }
            bracket->SetUseBracket(true, &recorded, false);
            // Read before SetLibrary, because the test below needs the library ID the bracket had
            // until now.
            const bool hadLibrary = bracket->GetLibraryID() != -1;
            bracket->GetSettings().SetBracketNr(toothIndex);
            GeometryObject* tooth = scene->GetToothObject(toothIndex);
            bracket->SetLibrary(library, tooth, true, &recorded);
            if (job->reset || !hadLibrary) {
                bracket->ResetAngulation();
                bracket->ResetSectionPosition();
                bracket->RepositionAndGlue(tooth, Brackets::GetDistansToEdge(library, toothIndex, 0), false,
                                           &recorded, false);
                if (bracket->placedInside)
                    job->AddRefusedTooth(toothIndex);
            }
        }
        // Also reached with an empty set when the tooth has no complete bracket, so a taken tooth
        // is still reported.
        job->FinishTooth(recorded, true);
    }
}

} // namespace Geometry
} // namespace Mivo
