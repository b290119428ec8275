/*
 * Shares tooth indices out to worker threads and gathers their recorded changes in one history
 * set. DoThreadJob settles which set is used, fills the queue, starts the workers and blocks until
 * each has counted itself out. One mutex guards the queue, the set, the progress steps and the
 * running count while workers are alive. SetParams has to come before the run, because the choices
 * are read without a lock.
 */
#include "geometry/geometryjob/geometryjobonselectedlibrarytoallbrackets.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <new>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryjob/bracketthread.h"
#include "geometry/geometryjob/transferablehistoryset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

namespace Mivo {
namespace Geometry {

namespace {
// Shared by all jobs of this class; zero or less means no override.
std::atomic<int> workerCountOverride{0};
}

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner_)
    : GeometryJob(owner_)
{
}

GeometryJobOnSelectedLibraryToAllBrackets::~GeometryJobOnSelectedLibraryToAllBrackets()
{
    // A set of our own that never reached the history (the run did not start).
    if (ownsSet)
        delete historySet;
}

void GeometryJobOnSelectedLibraryToAllBrackets::SetParams(int32_t library_, bool upper_, bool lower_,
                                                          bool reset_, History::HistorySet* set)
{
    library = library_;
    upper = upper_;
    lower = lower_;
    reset = reset_;
    historySet = set;
}

void GeometryJobOnSelectedLibraryToAllBrackets::SetWorkerCountForTesting(int count)
{
    workerCountOverride = count;
}

int GeometryJobOnSelectedLibraryToAllBrackets::GetWorkerCount()
{
    const int forced = workerCountOverride.load();
    if (forced > 0)
        return forced;
    const int ideal = QThread::idealThreadCount();
    // At least one worker is needed: with none, the wait in DoThreadJob would end at once and
    // leave the queue full.
    return ideal > 0 ? ideal : 1;
}

int GeometryJobOnSelectedLibraryToAllBrackets::TakeTooth()
{
    QMutexLocker lock(&mutex);
    return queue.isEmpty() ? -1 : queue.takeFirst();
}

void GeometryJobOnSelectedLibraryToAllBrackets::FinishTooth(TransferableHistorySet& recorded, bool step)
{
    QMutexLocker lock(&mutex);
    if (historySet)
        recorded.MoveCommandsTo(*historySet);
    if (step && progress)
        progress->Step();
}

void GeometryJobOnSelectedLibraryToAllBrackets::WorkerEnded()
{
    QMutexLocker lock(&mutex);
    --running;
}

void GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob()
{
    // Remembers who must dispose of the set: the destructor frees it only while this flag is still
    // up.
    ownsSet = historySet == nullptr;
    if (ownsSet)
        historySet = new (std::nothrow) History::HistorySet();
    if (!historySet) {
        ok = false;
        return;
    }
    if (progress) {
        progress->SetRange(0, 32);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, 32);
    if (owner)
        owner->ReplaceModifiedGeometryObjects(historySet, true);

    queue.clear();
    // Third molars (7, 15, 23, 31) never get a bracket from the set.
    if (upper) {
        // Both jaws together queue 28 indices: 0 to 14 without 7, and 16 to 30 without 23.
        for (int i = 0; i <= 14; ++i)
            if (i != 7)
                queue.append(i);
    }
    if (lower) {
        for (int i = 16; i <= 30; ++i)
            if (i != 23)
                queue.append(i);
    }

    const int n = GetWorkerCount();
    running = 0;
    std::vector<std::unique_ptr<BracketThread>> threads;
    for (int i = 0; i < n; ++i) {
        {
            QMutexLocker lock(&mutex);
            // Counted before start(), so a worker that finishes at once cannot take the count
            // below zero.
            ++running;
        }
        threads.emplace_back(new BracketThread(this));
        threads.back()->start(QThread::InheritPriority);
    }
    for (;;) {
        {
            QMutexLocker lock(&mutex);
            if (running <= 0)
                break;
        }
        // The count is polled, so the run can end up to about a second after the last worker.
        QThread::msleep(1000);
    }
    // A worker has counted itself out just before it returns: let it end before it goes.
    for (auto& thread : threads)
        thread->wait();

    if (ownsSet) {
        // From here the history holds the set; clearing the pointer and flag keeps the destructor
        // from deleting it. A caller's set is left uncommitted.
        History::HistoryManager::Instance().AddSet(historySet);
        historySet = nullptr;
        ownsSet = false;
    }
}

} // namespace Geometry
} // namespace Mivo
