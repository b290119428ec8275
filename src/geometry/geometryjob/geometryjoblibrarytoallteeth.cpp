/*
 * Works through a queue of teeth on several threads and gathers the recorded history commands in
 * one set. RunOnWorkers fills the queue, starts the threads and waits until the running count
 * drops to zero. In between, workers draw numbers with TakeTooth, hand over results with
 * FinishTooth and sign off with WorkerEnded. Queue, set, progress and count are shared, so these
 * methods reach them under one mutex. SetParams has to come before the run.
 */
#include "geometry/geometryjob/geometryjoblibrarytoallteeth.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <new>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryjob/transferablehistoryset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

namespace Mivo {
namespace Geometry {

namespace {
std::atomic<int> workerCountOverride{0};

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

// Holds the job's mutex for a scope. Qt's own library is not built for the thread
// sanitizer, which therefore cannot see what QMutex orders; the lock tells it.
class JobLock
{
public:
    explicit JobLock(QMutex& m) : mutex(m)
    {
        // The sanitizer is told after locking and before unlocking, so both notes fall while the
        // mutex is held.
        mutex.lock();
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(&mutex);
#endif
    }
    ~JobLock()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(&mutex);
#endif
        mutex.unlock();
    }
    JobLock(const JobLock&) = delete;
    JobLock& operator=(const JobLock&) = delete;

private:
    QMutex& mutex;
};
} // namespace

GeometryJobLibraryToAllTeeth::GeometryJobLibraryToAllTeeth(Geometry* owner_) : GeometryJob(owner_) {}

GeometryJobLibraryToAllTeeth::~GeometryJobLibraryToAllTeeth()
{
    // A set of our own that never reached the history (the run did not start).
    if (ownsSet)
        delete historySet;
}

void GeometryJobLibraryToAllTeeth::SetParams(int32_t library_, bool upper_, bool lower_, bool reset_,
                                             History::HistorySet* set)
{
    library = library_;
    upper = upper_;
    lower = lower_;
    reset = reset_;
    // Null makes RunOnWorkers create a set of its own.
    historySet = set;
}

void GeometryJobLibraryToAllTeeth::SetWorkerCountForTesting(int count)
{
    // Zero or less restores the machine's own thread count.
    workerCountOverride = count;
}

int GeometryJobLibraryToAllTeeth::GetWorkerCount()
{
    const int forced = workerCountOverride.load();
    if (forced > 0)
        return forced;
    const int ideal = QThread::idealThreadCount();
    return ideal > 0 ? ideal : 1;
}

int GeometryJobLibraryToAllTeeth::TakeTooth()
{
    JobLock lock(mutex);
    // -1 means the queue is empty.
    return queue.isEmpty() ? -1 : queue.takeFirst();
}

void GeometryJobLibraryToAllTeeth::FinishTooth(TransferableHistorySet& recorded, bool step)
{
    JobLock lock(mutex);
    // One tooth's commands move in a single locked step, so those of two teeth do not mix.
    if (historySet)
        recorded.MoveCommandsTo(*historySet);
    if (step && progress)
        progress->Step();
}

void GeometryJobLibraryToAllTeeth::Step()
{
    JobLock lock(mutex);
    if (progress)
        progress->Step();
}

void GeometryJobLibraryToAllTeeth::WorkerEnded()
{
    JobLock lock(mutex);
    // Needed once per worker: a missed call would keep RunOnWorkers waiting forever.
    --running;
}

void GeometryJobLibraryToAllTeeth::WithLock(const std::function<void()>& work)
{
    JobLock lock(mutex);
    work();
}

void GeometryJobLibraryToAllTeeth::RunOnWorkers(int32_t steps, const std::function<void()>& fill,
                                                const std::function<QThread*()>& makeWorker)
{
    ownsSet = historySet == nullptr;
    if (ownsSet)
        historySet = new (std::nothrow) History::HistorySet();
    if (!historySet) {
        ok = false;
        return;
    }
    if (progress) {
        progress->SetRange(0, steps);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, steps);
    if (owner)
        owner->ReplaceModifiedGeometryObjects(historySet, true);
    // No lock is needed yet, as no worker has been started.
    queue.clear();
    fill();

    const int n = GetWorkerCount();
    running = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < n; ++i) {
        {
            JobLock lock(mutex);
            // Counted before the start, so a quick worker cannot sign off before it has been
            // counted.
            ++running;
        }
        threads.emplace_back(makeWorker());
        threads.back()->start(QThread::InheritPriority);
    }
    for (;;) {
        {
            JobLock lock(mutex);
            if (running <= 0)
                break;
        }
        // Sleeps outside the lock, leaving it free for the workers.
        QThread::msleep(1000);
    }
    // A worker counts itself out just before it returns: let it end before it goes.
    for (auto& thread : threads)
        thread->wait();

    if (ownsSet) {
        History::HistoryManager::Instance().AddSet(historySet);
        // The history holds the set now; clearing the pointer and flag keeps the destructor from
        // deleting it.
        historySet = nullptr;
        ownsSet = false;
    }
}

} // namespace Geometry
} // namespace Mivo
