#pragma once
// Switches every complete bracket of the chosen jaws to one catalogue library and glues
// it again. The teeth are shared out to one worker thread per processor core; all changes
// go into one history set, so the whole run is one undo step.
#include "geometry/geometryjob/geometryjob.h"

#include <QList>
#include <QMutex>

#include <cstdint>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class BracketThread;
class TransferableHistorySet;

class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJob
{
public:
    explicit GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner);
    ~GeometryJobOnSelectedLibraryToAllBrackets() override;

    // Without a set the job makes its own and commits it at the end.
    void SetParams(int32_t library, bool upper, bool lower, bool reset, History::HistorySet* set);
    void DoThreadJob() override;

    // The worker count used instead of the processor count (0: the processor count);
    // lets tests run the same job on one and on several threads.
    static void SetWorkerCountForTesting(int count);
    static int GetWorkerCount();

    QMutex mutex;
    int32_t library = -1;
    bool upper = false;
    bool lower = false;
    bool reset = false;
    History::HistorySet* historySet = nullptr;
    QList<int> queue;
    int running = 0;
    bool ownsSet = false;

private:
    friend class BracketThread;
    // Under the mutex: the next tooth index, -1 when the queue is empty.
    int TakeTooth();
    // Under the mutex: the worker's recorded commands join the run's set; one progress step
    // when step is set.
    void FinishTooth(TransferableHistorySet& recorded, bool step);
    void WorkerEnded();
};

} // namespace Geometry
} // namespace Mivo
