/*
 * Forwards commands to the manager's current set and change kinds to the hub's queue, while a
 * static depth shared by all command sets decides when the edit ends.
 */
#include "history/commandsset.h"

#include "history/historychangehub.h"
#include "history/historycommand.h"
#include "history/historymanager.h"

namespace Mivo {
namespace History {

int32_t CommandsSet::nestingDepth = 0;

CommandsSet::CommandsSet(bool record) : record(record)
{
    ++nestingDepth;
}

CommandsSet::~CommandsSet()
{
    // The depth falls before the commit, so code called from there already sees 0. Committing
    // first means listeners are told after the step is closed.
    const int32_t depthBefore = nestingDepth--;
    if (depthBefore == 1) {
        HistoryManager::Instance().CommitCurrent();
        FlushHistoryChanges();
    }
}

int32_t CommandsSet::GetNestingDepth()
{
    return nestingDepth;
}

void CommandsSet::Add(HistoryCommand* command)
{
    // Without recording the command is deleted at once, so callers must not use it after Add.
    if (record)
        HistoryManager::Instance().AddToCurrentSet(command);
    else
        delete command;
}

void CommandsSet::NotifyChange0()
{
    QueueHistoryChange(0);
}
void CommandsSet::NotifyChange1()
{
    QueueHistoryChange(1);
}
void CommandsSet::NotifyChange2()
{
    QueueHistoryChange(2);
}
void CommandsSet::NotifyChange3()
{
    QueueHistoryChange(3);
}
void CommandsSet::NotifyChange4()
{
    QueueHistoryChange(4);
}
void CommandsSet::NotifyChange5()
{
    QueueHistoryChange(5);
}
void CommandsSet::NotifyChange6()
{
    QueueHistoryChange(6);
}

void CommandsSet::Cancel()
{
    HistoryManager::Instance().RollbackCurrent();
}

} // namespace History
} // namespace Mivo
