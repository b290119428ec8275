#pragma once

#include <cstdint>
#include <deque>

namespace Mivo {
namespace History {

class HistoryCommand;

// The record of one user action: its commands, newest first until the first toggle.
class HistorySet
{
public:
    HistorySet();
    virtual ~HistorySet();

    // Takes ownership; the command goes to the head of the list. Null is ignored.
    virtual void Add(HistoryCommand* command);

    // Change notifications of kinds 0..6. A plain set delivers them at once to the
    // change hub's listener; a command set queues them until the outermost set ends.
    virtual void NotifyChange0();
    virtual void NotifyChange1();
    virtual void NotifyChange2();
    virtual void NotifyChange3();
    virtual void NotifyChange4();
    virtual void NotifyChange5();
    virtual void NotifyChange6();

    // Undoes or redoes the whole set.
    void Toggle();
    void SetSilent(bool value) { silent = value; }
    bool IsSilent() const { return silent; }
    uint32_t GetFirstCommandId() const;
    bool ContainsCommand(uint32_t commandId) const;
    int32_t GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }
    const std::deque<HistoryCommand*>& GetCommands() const { return commands; }

    HistorySet(const HistorySet&) = delete;
    HistorySet& operator=(const HistorySet&) = delete;

protected:
    std::deque<HistoryCommand*> commands;
    int32_t count;
    bool silent;
};

} // namespace History
} // namespace Mivo
