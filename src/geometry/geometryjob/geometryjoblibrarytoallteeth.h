#pragma once
// What the two apply-a-library-to-all-teeth jobs share: the catalogue choice, the queue of
// tooth indices that their worker threads empty (one thread per processor core) and the
// one history set that collects every tooth's changes.
#include "geometry/geometryjob/geometryjob.h"

#include <QList>
#include <QMutex>

#include <cstdint>
#include <functional>

class QThread;

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class TransferableHistorySet;

class GeometryJobLibraryToAllTeeth : public GeometryJob
{
public:
    explicit GeometryJobLibraryToAllTeeth(Geometry* owner);
    ~GeometryJobLibraryToAllTeeth() override;

    // Without a set the job makes its own and commits it at the end.
    void SetParams(int32_t library, bool upper, bool lower, bool reset, History::HistorySet* set);

    // The worker count used instead of the processor count (0: the processor count);
    // lets tests run the same job on one and on several threads.
    static void SetWorkerCountForTesting(int count);
    static int GetWorkerCount();

    // For the workers, each under the mutex: the next tooth index (-1 when the queue is
    // empty); a tooth's recorded commands joining the run's set, with a progress step when
    // step is set; a progress step alone; the end of a worker.
    int TakeTooth();
    void FinishTooth(TransferableHistorySet& recorded, bool step);
    void Step();
    void WorkerEnded();
    // Runs work with the mutex held.
    void WithLock(const std::function<void()>& work);

    QMutex mutex;
    int32_t library = -1;
    bool upper = false;
    bool lower = false;
    bool reset = false;
    History::HistorySet* historySet = nullptr;
    QList<int> queue;
    int running = 0;
    bool ownsSet = false;

protected:
    // The whole run: the set, the progress range 0..steps, the pending replacements, the
    // queue (fill), the workers (made by makeWorker) and the wait for the last of them;
    // an own set is committed at the end.
    void RunOnWorkers(int32_t steps, const std::function<void()>& fill,
                      const std::function<QThread*()>& makeWorker);
};

} // namespace Geometry
} // namespace Mivo
