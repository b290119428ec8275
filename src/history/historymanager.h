#pragma once

#include <cstdint>
#include <deque>

namespace Mivo {
namespace History {

class HistoryCommand;
class HistorySet;

// The process-wide undo and redo history: the undo list, the redo list and the
// open set into which command sets record.
class HistoryManager
{
public:
    static HistoryManager& Instance();

    void AddCommand(HistoryCommand* command);
    void AddSet(HistorySet* set);
    void AddToCurrentSet(HistoryCommand* command);

    void CommitCurrent();
    void DiscardCurrent();
    void RollbackCurrent();

    void Undo();
    void Redo();
    void UndoAndForget();

    void Clear();
    void ClearRedo();

    HistorySet* GetTopUndoSet() const;
    // Takes the newest set off the undo list (the caller owns it); null when empty.
    HistorySet* TakeTopUndoSet();
    uint32_t GetTopUndoCommandId() const;
    bool TopUndoSetContains(int id) const;

    bool IsInUndoRedo() const { return inUndoRedo; }
    bool CanUndo() const { return !undoList.empty(); }
    bool CanRedo() const { return !redoList.empty(); }
    int GetUndoCount() const { return static_cast<int>(undoList.size()); }
    int GetRedoCount() const { return static_cast<int>(redoList.size()); }
    HistorySet* GetCurrentSet() const { return current; }

    HistoryManager(const HistoryManager&) = delete;
    HistoryManager& operator=(const HistoryManager&) = delete;

private:
    HistoryManager();
    ~HistoryManager();

    void RefuseRecording();

    std::deque<HistorySet*> undoList;
    std::deque<HistorySet*> redoList;
    bool inUndoRedo;
    HistorySet* current;
};

} // namespace History
} // namespace Mivo
