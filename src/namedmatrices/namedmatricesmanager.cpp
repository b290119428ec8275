/*
 * Keeps names, the initial id and the active id in one record, while the matrices stay with the
 * owners. A typical change picks a target set, snapshots the record, alters record and owners,
 * then closes the set if it opened one. Nested operations receive the same target, so one call
 * ends as one undo step. Owners read the active id back from here while they switch, which fixes
 * the order of those steps.
 */
#include "namedmatrices/namedmatricesmanager.h"

#include <QCoreApplication>
#include <memory>

#include "namedmatrices/historycommandnamedmatricesmanager.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatricesowner.h"

namespace Mivo {
namespace NamedMatrices {

NamedMatricesManager::NamedMatricesManager() = default;

NamedMatricesManager::~NamedMatricesManager() = default;

std::wstring NamedMatricesManager::GetName(uint32_t id) const
{
    const auto it = record.names.find(id);
    return it == record.names.end() ? std::wstring() : it->second;
}

// Callers run this before they touch the record, so that the snapshot holds the state to return
// to.
void NamedMatricesManager::RecordManager(History::HistorySet* set)
{
    if (set)
        set->Add(new History::NamedMatrices::HistoryCommandNamedMatricesManager(set, 0, this, &record));
}

void NamedMatricesManager::FinishOwnSet(History::HistorySet* ownSet, bool notify)
{
    if (!ownSet)
        return;
    History::HistoryManager::Instance().AddSet(ownSet);
    if (notify) {
        NotifyModified();
        NotifyViewChanged();
        NotifyActionsChanged();
    }
}

uint32_t NamedMatricesManager::CreateNamedMatrix(const std::wstring& name, History::HistorySet* set)
{
    // target is never null. ownSet stays null when the caller gave a set, which turns FinishOwnSet
    // into a no-op and leaves committing to the caller.
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    // The map is sorted, so this is one above the largest key: names 1, 2 and 5 give 6. Gaps are
    // not refilled, but removing the largest id makes it available again.
    const uint32_t id = record.names.empty() ? 1u : record.names.rbegin()->first + 1u;
    record.names[id] = name;
    FinishOwnSet(ownSet, true);
    return id;
}

bool NamedMatricesManager::SetOwnerMatrix(NamedMatricesOwner* owner, uint32_t id, const Math::Matrix& m,
                                          History::HistorySet* set)
{
    if (!owner)
        return false;
    // A null set is passed through: the owner then writes without an undo record, and nothing is
    // notified.
    return owner->SetNamedMatrix(id, m, set);
}

bool NamedMatricesManager::DuplicateNamedMatrix(uint32_t from, const std::wstring& name,
                                                History::HistorySet* set)
{
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    const std::vector<NamedMatricesOwner*> owners = GetNamedMatricesOwners();
    if (from == record.activeId) {
        // The live transforms are the newest state of the active arrangement.
        for (NamedMatricesOwner* owner : owners) {
            if (!owner)
                continue;
            Math::Matrix live;
            owner->GetCurrentMatrix(live);
            // Must precede the copy below, or the duplicate would get the older stored matrix.
            // Owners without an entry for the active id are left unchanged.
            owner->ReplaceNamedMatrix(record.activeId, live, target);
        }
    }
    const uint32_t id = CreateNamedMatrix(name, target);
    for (NamedMatricesOwner* owner : owners)
        if (owner)
            owner->CopyNamedMatrix(from, id, target);
    FinishOwnSet(ownSet, true);
    return true;
}

void NamedMatricesManager::CreateInitialMatrices(History::HistorySet* set)
{
    // Without a set the changes go into a set that is discarded: not undoable.
    std::unique_ptr<History::HistorySet> ownSet(set ? nullptr : new History::HistorySet());
    History::HistorySet* target = set ? set : ownSet.get();
    const std::vector<NamedMatricesOwner*> owners = GetNamedMatricesOwners();
    const bool first =
        record.initialId == NamedMatricesRecord::NoId && record.activeId == NamedMatricesRecord::NoId;
    if (first) {
        const std::wstring initialName =
            QCoreApplication::translate("QLabel", "Initial position").toStdWString();
        const std::wstring manualName = QCoreApplication::translate("QLabel", "Manual setup").toStdWString();
        // On an empty record the two calls give ids 1 and 2. Passing target keeps them from
        // committing sets of their own.
        const uint32_t initialId = CreateNamedMatrix(initialName, target);
        record.initialId = initialId;
        const uint32_t activeId = CreateNamedMatrix(manualName, target);
        record.activeId = activeId;
    }
    for (NamedMatricesOwner* owner : owners) {
        if (!owner)
            continue;
        // The first call fills every owner, even one that already holds matrices; afterwards an
        // owner with any entry is left alone.
        if (!first && !owner->GetNamedMatrices().empty())
            continue;
        Math::Matrix live;
        owner->GetCurrentMatrix(live);
        owner->SetNamedMatrix(record.initialId, Math::Matrix(), target);
        owner->SetNamedMatrix(record.activeId, live, target);
    }
}

void NamedMatricesManager::RemoveAllNamedMatrices()
{
    History::HistorySet discarded;
    const std::vector<NamedMatricesOwner*> owners = GetNamedMatricesOwners();
    // Owners are cleared through the ids in names, so names must be emptied after this loop. Live
    // transforms stay as they are.
    for (const auto& entry : record.names)
        for (NamedMatricesOwner* owner : owners)
            if (owner)
                owner->RemoveNamedMatrix(entry.first, &discarded);
    record.names.clear();
    record.initialId = NamedMatricesRecord::NoId;
    record.activeId = NamedMatricesRecord::NoId;
}

bool NamedMatricesManager::RemoveNamedMatrix(uint32_t id, History::HistorySet* set)
{
    if (record.names.size() < 2)
        return false;
    uint32_t firstOther = NamedMatricesRecord::NoId;
    // The smallest remaining id takes over: with names 1, 2 and 3, removing 1 gives 2 and removing
    // 3 gives 1.
    for (const auto& entry : record.names) {
        if (entry.first != id) {
            firstOther = entry.first;
            break;
        }
    }
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    if (id == record.initialId)
        record.initialId = firstOther;
    // Switch before removing: owners still see the old active id, save their live transform there
    // and move to firstOther. Then that entry can go.
    if (id == record.activeId)
        SetActiveId(firstOther, target);
    record.names.erase(id);
    for (NamedMatricesOwner* owner : GetNamedMatricesOwners())
        if (owner)
            owner->RemoveNamedMatrix(id, target);
    FinishOwnSet(ownSet, true);
    return true;
}

bool NamedMatricesManager::RenameNamedMatrix(uint32_t id, const std::wstring& name, History::HistorySet* set)
{
    const auto it = record.names.find(id);
    if (it == record.names.end())
        return true;
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    record.names[id] = name;
    FinishOwnSet(ownSet, true);
    return true;
}

// Exchanges the matrices under a and b and moves the initial or active role to b, so the role
// keeps its matrix under a new id. This relies on a being the id that holds the role.
bool NamedMatricesManager::SwapNamedMatrices(uint32_t a, uint32_t b, bool initialSide,
                                             History::HistorySet* set)
{
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    for (NamedMatricesOwner* owner : GetNamedMatricesOwners())
        if (owner)
            owner->SwapNamedMatrices(a, b, target);
    if (record.initialId == record.activeId) {
        record.initialId = b;
        record.activeId = b;
    } else if (initialSide) {
        // With initial 1 and active 2, swapping 1 and 3 gives initial 3, active 2; swapping 1 and
        // 2 gives initial 2, active 1.
        record.initialId = b;
        if (record.activeId == b)
            record.activeId = a;
    } else {
        if (record.initialId == b)
            record.initialId = a;
        record.activeId = b;
    }
    FinishOwnSet(ownSet, false);
    return true;
}

void NamedMatricesManager::SetInitialId(uint32_t id, History::HistorySet* set)
{
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    record.initialId = id;
    FinishOwnSet(ownSet, true);
}

void NamedMatricesManager::ShowNamedMatrices(uint32_t id)
{
    for (NamedMatricesOwner* owner : GetNamedMatricesOwners())
        if (owner)
            owner->ActivateNamedMatrix(id, nullptr);
    // Set after the loop, because ActivateNamedMatrix asks the manager for the active id to learn
    // where the outgoing live transform belongs.
    record.activeId = id;
}

void NamedMatricesManager::SetActiveId(uint32_t id, History::HistorySet* set)
{
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    RecordManager(target);
    for (NamedMatricesOwner* owner : GetNamedMatricesOwners())
        if (owner)
            owner->ActivateNamedMatrix(id, target);
    record.activeId = id;
    FinishOwnSet(ownSet, true);
}

void NamedMatricesManager::StoreCurrentMatrices()
{
    for (NamedMatricesOwner* owner : GetNamedMatricesOwners()) {
        if (!owner)
            continue;
        Math::Matrix live;
        owner->GetCurrentMatrix(live);
        owner->SetNamedMatrix(record.activeId, live, nullptr);
    }
}

bool NamedMatricesManager::HasMovedObjects()
{
    if (record.names.size() < 2)
        return false;
    for (const auto& entry : record.names) {
        if (entry.first == record.initialId)
            continue;
        for (NamedMatricesOwner* owner : GetNamedMatricesOwners()) {
            if (!owner)
                continue;
            // Compares stored matrices, so movement in the active arrangement counts once
            // StoreCurrentMatrices has run. A missing entry compares as the identity.
            if (owner->GetNamedMatrix(entry.first) != owner->GetNamedMatrix(record.initialId))
                return true;
        }
    }
    return false;
}

} // namespace NamedMatrices
} // namespace Mivo
