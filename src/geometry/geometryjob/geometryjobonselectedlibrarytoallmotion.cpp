/*
 * Queues up to four molar indices, looks up which appliance lengths the library offers for each
 * side of each jaw, and lets worker threads empty the queue. DoThreadJob prepares the history set,
 * the queue and the length lists before the first worker starts, then blocks until the running
 * count is back at zero. The mutex covers the queue, progress, error text and count. ChooseLength
 * needs none of this state and can be called on its own.
 */
#include "geometry/geometryjob/geometryjobonselectedlibrarytoallmotion.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "brackets/motioncatalog.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/motionthread.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

namespace Mivo {
namespace Geometry {

namespace {
std::atomic<int> workerCountOverride{0};
}

GeometryJobOnSelectedLibraryToAllMotion::GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner_)
    : GeometryJob(owner_)
{
}

GeometryJobOnSelectedLibraryToAllMotion::~GeometryJobOnSelectedLibraryToAllMotion()
{
    // A caller's set is never freed here, and a committed one has already been cleared from the
    // pointer.
    if (ownsSet)
        delete historySet;
}

void GeometryJobOnSelectedLibraryToAllMotion::SetParams(int32_t library_, bool upper_, bool lower_,
                                                        bool reset_, History::HistorySet* set)
{
    library = library_;
    upper = upper_;
    lower = lower_;
    reset = reset_;
    historySet = set;
}

void GeometryJobOnSelectedLibraryToAllMotion::SetWorkerCountForTesting(int count)
{
    workerCountOverride = count;
}

int GeometryJobOnSelectedLibraryToAllMotion::GetWorkerCount()
{
    const int forced = workerCountOverride.load();
    if (forced > 0)
        return forced;
    const int ideal = QThread::idealThreadCount();
    return ideal > 0 ? ideal : 1;
}

// Searches outwards from the truncated distance, trying the longer side first. With lengths 14,
// 18, 22 and distance 19.8 it starts at 19, misses 19 and 20, and takes 18. With 20.3 it starts at
// 20, where 18 and 22 are equally far, and takes 22. On failure length is left as it was.
bool GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(const std::vector<int32_t>& lengths,
                                                           double distance, int32_t& length)
{
    // The magnitude limit keeps the cast to int32_t defined and leaves room for the additions and
    // subtractions below.
    if (lengths.empty() || !std::isfinite(distance) || std::fabs(distance) > 1.0e6)
        return false;
    const int32_t x = static_cast<int32_t>(distance); // truncated towards zero
    // Far enough to reach every offered length from x.
    int32_t reach = 0;
    // For lengths 14, 18, 22 and x = 19 the reach is 5, so the loop is bounded yet certain to meet
    // an offered length.
    for (int32_t l : lengths)
        reach = std::max(reach, std::abs(l - x));
    auto offered = [&lengths](int32_t value) {
        return std::find(lengths.begin(), lengths.end(), value) != lengths.end();
    };
    for (int32_t k = 0; k <= reach; ++k) {
        if (offered(x + k)) {
            length = x + k;
            return true;
        }
        if (k > 0 && offered(x - k)) {
            length = x - k;
            return true;
        }
    }
    return false;
}

int GeometryJobOnSelectedLibraryToAllMotion::TakeTooth()
{
    QMutexLocker lock(&mutex);
    return queue.isEmpty() ? -1 : queue.takeFirst();
}

void GeometryJobOnSelectedLibraryToAllMotion::Step()
{
    QMutexLocker lock(&mutex);
    if (progress)
        progress->Step();
}

void GeometryJobOnSelectedLibraryToAllMotion::AppendError(const std::wstring& text)
{
    QMutexLocker lock(&mutex);
    // Texts are joined in the order the workers deliver them, with no separator added.
    errorText += text;
}

void GeometryJobOnSelectedLibraryToAllMotion::WorkerEnded()
{
    QMutexLocker lock(&mutex);
    --running;
}

void GeometryJobOnSelectedLibraryToAllMotion::DoThreadJob()
{
    errorText.clear();
    ownsSet = historySet == nullptr;
    if (ownsSet)
        historySet = new (std::nothrow) History::HistorySet();
    // A failed allocation ends the run before any progress is shown or thread started.
    if (!historySet) {
        ok = false;
        return;
    }
    if (progress) {
        progress->SetRange(0, 4);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, 4);
    if (owner)
        owner->ReplaceModifiedGeometryObjects(historySet, true);

    // The first molars.
    queue.clear();
    // With both jaws four indices are queued, so at most four workers can get a tooth, however
    // many are started.
    if (upper) {
        queue.append(5);
        queue.append(13);
    }
    if (lower) {
        queue.append(21);
        queue.append(29);
    }

    // The lists are only appended to below, so a second run would otherwise keep the previous
    // library's lengths.
    upperRightLengths.clear();
    upperLeftLengths.clear();
    lowerRightLengths.clear();
    lowerLeftLengths.clear();
    // Tests 23 lengths, 12 to 34 inclusive, so each list comes out ascending and without
    // duplicates. All four are filled whichever jaws were chosen.
    for (int32_t length = 12; length <= 34; ++length) {
        if (Brackets::GetAvalibleMotion(library, length, 0, 1, 1))
            upperRightLengths.push_back(length);
        if (Brackets::GetAvalibleMotion(library, length, 0, 0, 1))
            upperLeftLengths.push_back(length);
        if (Brackets::GetAvalibleMotion(library, length, 0, 1, 0))
            lowerRightLengths.push_back(length);
        if (Brackets::GetAvalibleMotion(library, length, 0, 0, 0))
            lowerLeftLengths.push_back(length);
    }

    const int n = GetWorkerCount();
    running = 0;
    std::vector<std::unique_ptr<MotionThread>> threads;
    for (int i = 0; i < n; ++i) {
        {
            QMutexLocker lock(&mutex);
            // Raised before start(), so that a worker ending immediately still finds itself
            // counted.
            ++running;
        }
        threads.emplace_back(new MotionThread(this));
        threads.back()->start(QThread::InheritPriority);
    }
    for (;;) {
        {
            QMutexLocker lock(&mutex);
            if (running <= 0)
                break;
        }
        QThread::msleep(1000);
    }
    // A worker lowers the count while its thread is still running, and destroying a running
    // QThread aborts the program.
    for (auto& thread : threads)
        thread->wait();

    if (ownsSet) {
        History::HistoryManager::Instance().AddSet(historySet);
        // Once handed to the history the set is no longer the job's to delete; a later run without
        // a caller's set makes a new one.
        historySet = nullptr;
        ownsSet = false;
    }
}

} // namespace Geometry
} // namespace Mivo
