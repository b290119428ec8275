#pragma once
// One recording rule for the measurement records' undo commands.
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Measurements {

// Adds the command to set or, without one, to the history as a step of its own; a command
// that could not be made (null) records nothing.
inline void RecordCommand(History::HistorySet* set, History::HistoryCommand* command)
{
    if (!command)
        return;
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

} // namespace Measurements
} // namespace Mivo
