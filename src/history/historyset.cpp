#include "history/historyset.h"

#include "history/historychangehub.h"
#include "history/historycommand.h"

#include <algorithm>

namespace Mivo {
namespace History {

HistorySet::HistorySet() : count(0), silent(false) {}

HistorySet::~HistorySet()
{
    for (HistoryCommand* command : commands) {
        command->Release();
        delete command;
    }
    commands.clear();
    count = 0;
}

void HistorySet::Add(HistoryCommand* command)
{
    if (!command)
        return;
    commands.push_front(command);
    ++count;
}

void HistorySet::NotifyChange0()
{
    DeliverHistoryChange(0);
}
void HistorySet::NotifyChange1()
{
    DeliverHistoryChange(1);
}
void HistorySet::NotifyChange2()
{
    DeliverHistoryChange(2);
}
void HistorySet::NotifyChange3()
{
    DeliverHistoryChange(3);
}
void HistorySet::NotifyChange4()
{
    DeliverHistoryChange(4);
}
void HistorySet::NotifyChange5()
{
    DeliverHistoryChange(5);
}
void HistorySet::NotifyChange6()
{
    DeliverHistoryChange(6);
}

void HistorySet::Toggle()
{
    // Every target is prepared before any exchange and notified only after all
    // exchanges, so observers never see a half-restored state.
    if (!silent) {
        for (HistoryCommand* command : commands)
            command->BeforeSwap();
    }
    for (HistoryCommand* command : commands)
        command->Swap();
    if (!silent) {
        for (HistoryCommand* command : commands)
            command->AfterSwap();
    }
    // Newest first on undo, oldest first on redo: with several snapshots of one
    // object the oldest one wins on undo and the newest one on redo.
    std::reverse(commands.begin(), commands.end());
}

uint32_t HistorySet::GetFirstCommandId() const
{
    return commands.empty() ? 0u : commands.front()->GetId();
}

bool HistorySet::ContainsCommand(uint32_t commandId) const
{
    return std::any_of(commands.begin(), commands.end(),
                       [commandId](const HistoryCommand* c) { return c->GetId() == commandId; });
}

} // namespace History
} // namespace Mivo
