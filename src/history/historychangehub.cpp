#include "history/historychangehub.h"

#include "history/historychangelistener.h"

namespace Mivo {
namespace History {

HistoryChangeHub& GetHistoryChangeHub()
{
    static HistoryChangeHub hub;
    return hub;
}

void DeliverHistoryChange(int kind)
{
    HistoryChangeListener* listener = GetHistoryChangeHub().listener;
    if (!listener)
        return;
    switch (kind) {
    case 0:
        listener->UpdateActions();
        break;
    case 1:
        listener->OnObjectsChanged();
        break;
    case 2:
        listener->OnLayersChanged();
        break;
    case 3:
        listener->RepaintVolumeViews();
        break;
    case 4:
        listener->RepaintModelViews();
        break;
    case 5:
        listener->RepaintViews();
        break;
    case 6:
        listener->UpdateLayoutContents();
        break;
    default:
        break;
    }
}

void QueueHistoryChange(int kind)
{
    GetHistoryChangeHub().pending.insert(kind);
}

void FlushHistoryChanges()
{
    HistoryChangeHub& hub = GetHistoryChangeHub();
    // Take the queue first: a callback may raise further kinds, which then wait
    // for the next flush instead of changing the set being walked.
    std::set<int> kinds;
    kinds.swap(hub.pending);
    if (!hub.listener)
        return;
    for (int kind : kinds) {
        if (kind >= 0 && kind <= 6)
            DeliverHistoryChange(kind);
    }
}

void ClearHistoryChanges()
{
    GetHistoryChangeHub().pending.clear();
}

} // namespace History
} // namespace Mivo
