#pragma once

#include <cstdint>

namespace Mivo {
namespace History {

class HistorySet;

// One undoable change of one object. A command keeps a full copy of its target's
// earlier state and exchanges it with the live object, so the same Swap serves
// both undo and redo.
class HistoryCommand
{
public:
    explicit HistoryCommand(HistorySet* set);
    virtual ~HistoryCommand();

    // Prepares the target for the exchange (as a rule: raises its update counter
    // so its own notifications stay quiet).
    virtual void BeforeSwap() = 0;
    // Exchanges the snapshot with the target's live state.
    virtual void Swap() = 0;
    // Lowers the counter again and sends the notifications for the new state.
    virtual void AfterSwap() = 0;
    // Frees what the command owns just before it is destroyed with its set.
    virtual void Release() = 0;

    HistorySet* GetSet() const { return set; }
    uint32_t GetId() const { return id; }

    // Value the next constructed command will take (ids start at 1).
    static uint32_t PeekNextId();

    HistoryCommand(const HistoryCommand&) = delete;
    HistoryCommand& operator=(const HistoryCommand&) = delete;

protected:
    HistorySet* set;
    uint32_t id;
};

} // namespace History
} // namespace Mivo
