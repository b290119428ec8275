/*
 * Moves sets of commands between an undo and a redo list, the newest at the back of each.
 * HistorySet::Toggle serves both directions, so undo and redo differ only in which list gives up
 * its set. A newly added set empties the redo list, whose sets start from a state that is now
 * gone. AddCommand, AddSet and CommitCurrent refuse work while inUndoRedo is set. Sets on the
 * lists are owned here and deleted when dropped.
 */
#include "history/historymanager.h"

#include "history/historycommand.h"
#include "history/historyset.h"
#include "utils/log.h"

namespace Mivo {
namespace History {

namespace {
// Clears a flag on every exit path of an undo or redo.
struct UndoRedoScope
{
    explicit UndoRedoScope(bool& flag) : flag(flag) { flag = true; }
    ~UndoRedoScope() { flag = false; }
    bool& flag;
};
} // namespace

HistoryManager& HistoryManager::Instance()
{
    static HistoryManager instance;
    return instance;
}

HistoryManager::HistoryManager() : inUndoRedo(false), current(new HistorySet) {}

HistoryManager::~HistoryManager()
{
    Clear();
    delete current;
    current = nullptr;
}

void HistoryManager::RefuseRecording()
{
    Utils::Log("ERROR: Adding history during undo/redo");
}

void HistoryManager::AddCommand(HistoryCommand* command)
{
    if (inUndoRedo) {
        RefuseRecording();
        // Refused commands never took part in an exchange, so nothing to release.
        delete command;
        return;
    }
    if (!command)
        return;
    HistorySet* set = new HistorySet;
    set->Add(command);
    undoList.push_back(set);
    ClearRedo();
}

// Takes ownership at once, so the caller must not use the set after the call: it may already be
// deleted.
void HistoryManager::AddSet(HistorySet* set)
{
    if (!set)
        return;
    if (inUndoRedo) {
        RefuseRecording();
        delete set;
        return;
    }
    if (set->IsEmpty()) {
        // An action that changed nothing must not throw away the redo list.
        delete set;
        return;
    }
    undoList.push_back(set);
    ClearRedo();
}

void HistoryManager::AddToCurrentSet(HistoryCommand* command)
{
    current->Add(command);
}

void HistoryManager::CommitCurrent()
{
    if (current->IsEmpty())
        return;
    HistorySet* finished = current;
    current = new HistorySet;
    if (inUndoRedo) {
        RefuseRecording();
        delete finished;
        return;
    }
    undoList.push_back(finished);
    ClearRedo();
}

// The commands go without being swapped, so the changes they describe stay in effect.
void HistoryManager::DiscardCurrent()
{
    HistorySet* dropped = current;
    current = new HistorySet;
    delete dropped;
}

void HistoryManager::RollbackCurrent()
{
    // The rolled-back set is detached first, so commands recorded by AfterSwap
    // steps land in the fresh current set rather than in the one being undone.
    HistorySet* rolledBack = current;
    current = new HistorySet;
    rolledBack->Toggle();
    delete rolledBack;
}

void HistoryManager::Undo()
{
    if (undoList.empty())
        return;
    // Raised before the toggle: a recording made by a swap step would otherwise clear the redo
    // list and delete the very set being toggled.
    UndoRedoScope scope(inUndoRedo);
    HistorySet* set = undoList.back();
    undoList.pop_back();
    redoList.push_back(set);
    set->Toggle();
}

void HistoryManager::Redo()
{
    if (redoList.empty())
        return;
    UndoRedoScope scope(inUndoRedo);
    HistorySet* set = redoList.back();
    redoList.pop_back();
    undoList.push_back(set);
    set->Toggle();
}

// The set is not kept for redo, and sets already on the redo list stay there.
void HistoryManager::UndoAndForget()
{
    if (undoList.empty())
        return;
    UndoRedoScope scope(inUndoRedo);
    HistorySet* set = undoList.back();
    undoList.pop_back();
    set->Toggle();
    delete set;
}

void HistoryManager::Clear()
{
    while (!undoList.empty()) {
        HistorySet* set = undoList.front();
        undoList.pop_front();
        delete set;
    }
    ClearRedo();
}

void HistoryManager::ClearRedo()
{
    while (!redoList.empty()) {
        HistorySet* set = redoList.front();
        redoList.pop_front();
        delete set;
    }
}

HistorySet* HistoryManager::GetTopUndoSet() const
{
    return undoList.empty() ? nullptr : undoList.back();
}

HistorySet* HistoryManager::TakeTopUndoSet()
{
    if (undoList.empty())
        return nullptr;
    HistorySet* set = undoList.back();
    undoList.pop_back();
    return set;
}

// 0 stands for an empty undo list or a pending redo: after an undo, the top set is no longer the
// latest thing that happened.
uint32_t HistoryManager::GetTopUndoCommandId() const
{
    if (undoList.empty() || !redoList.empty())
        return 0;
    return undoList.back()->GetFirstCommandId();
}

bool HistoryManager::TopUndoSetContains(int id) const
{
    if (undoList.empty() || !redoList.empty())
        return false;
    return undoList.back()->ContainsCommand(static_cast<uint32_t>(id));
}

} // namespace History
} // namespace Mivo
