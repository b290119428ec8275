#pragma once
// A history set that a worker thread records into on its own, so that it needs no lock,
// and whose commands are then handed over to a shared set under the caller's lock.
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

class TransferableHistorySet : public History::HistorySet
{
public:
    // Moves every command, oldest first, to the head of target (so target keeps the
    // newest-first order) and leaves this set empty.
    void MoveCommandsTo(History::HistorySet& target)
    {
        while (!commands.empty()) {
            History::HistoryCommand* command = commands.back();
            commands.pop_back();
            target.Add(command);
        }
        count = 0;
    }
};

} // namespace Geometry
} // namespace Mivo
