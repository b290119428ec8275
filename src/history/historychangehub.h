#pragma once

#include <set>

namespace Mivo {
namespace History {

class HistoryChangeListener;

// Collects the change kinds 0..6 raised inside command sets and hands them to the
// main window once the outermost set has ended.
class HistoryChangeHub
{
public:
    HistoryChangeListener* listener = nullptr;
    std::set<int> pending;

    void SetListener(HistoryChangeListener* observer) { listener = observer; }
    HistoryChangeListener* GetListener() const { return listener; }
};

HistoryChangeHub& GetHistoryChangeHub();
// Delivers every pending kind once, ascending, then empties the queue.
void FlushHistoryChanges();
// Drops the pending kinds undelivered.
void ClearHistoryChanges();
// Queues one kind for the next flush.
void QueueHistoryChange(int kind);
// Calls the listener's callback for the kind at once (no-op without a listener).
void DeliverHistoryChange(int kind);

} // namespace History
} // namespace Mivo
