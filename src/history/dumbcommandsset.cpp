/*
 * Discards the current set and the queued changes at depth 1, just before the base destructor's
 * commit and flush run.
 */
#include "history/dumbcommandsset.h"

#include "history/historychangehub.h"
#include "history/historymanager.h"

namespace Mivo {
namespace History {

DumbCommandsSet::DumbCommandsSet() : CommandsSet(true) {}

DumbCommandsSet::~DumbCommandsSet()
{
    if (nestingDepth == 1) {
        HistoryManager::Instance().DiscardCurrent();
        ClearHistoryChanges();
    }
}

} // namespace History
} // namespace Mivo
