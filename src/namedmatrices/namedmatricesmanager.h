#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/matrix.h"
#include "namedmatrices/namedmatricesrecord.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace NamedMatrices {

class NamedMatricesOwner;

// Keeps the ids and names of the scene's arrangements and works on all owners at once.
// Operations that take a set record into it and leave notifying to the caller; with a
// null set they record into a set of their own, hand it to the history and notify.
class NamedMatricesManager
{
public:
    NamedMatricesManager();
    virtual ~NamedMatricesManager();

    // Every owner of the scene in scene order (null entries are skipped).
    virtual std::vector<NamedMatricesOwner*> GetNamedMatricesOwners() = 0;
    virtual void NotifyActionsChanged() = 0;
    virtual void NotifyViewChanged() = 0;
    virtual void NotifyModified() = 0;
    virtual void SetInitialId(uint32_t id, History::HistorySet* set);
    // Moves the owners into the arrangement id without undo record and notifications.
    virtual void ShowNamedMatrices(uint32_t id);
    virtual void SetActiveId(uint32_t id, History::HistorySet* set);
    // Stores every owner's live transform under the active id.
    virtual void StoreCurrentMatrices();
    // True when some arrangement differs from the initial one for some owner.
    virtual bool HasMovedObjects();
    virtual uint32_t GetInitialId() const { return record.initialId; }
    virtual uint32_t GetActiveId() const { return record.activeId; }

    uint32_t CreateNamedMatrix(const std::wstring& name, History::HistorySet* set);
    bool SetOwnerMatrix(NamedMatricesOwner* owner, uint32_t id, const Math::Matrix& m,
                        History::HistorySet* set);
    bool DuplicateNamedMatrix(uint32_t from, const std::wstring& name, History::HistorySet* set);
    // Creates "Initial position" and "Manual setup" on the first call; later calls give
    // only owners without matrices their two entries. Not undoable without a set.
    void CreateInitialMatrices(History::HistorySet* set);
    // Empties everything; not undoable, no notification.
    void RemoveAllNamedMatrices();
    bool RemoveNamedMatrix(uint32_t id, History::HistorySet* set);
    bool RenameNamedMatrix(uint32_t id, const std::wstring& name, History::HistorySet* set);
    bool SwapNamedMatrices(uint32_t a, uint32_t b, bool initialSide, History::HistorySet* set);

    const std::map<uint32_t, std::wstring>& GetNames() const { return record.names; }
    std::wstring GetName(uint32_t id) const;
    // The record the manager's undo command exchanges.
    NamedMatricesRecord& GetNamedMatricesRecord() { return record; }
    const NamedMatricesRecord& GetNamedMatricesRecord() const { return record; }

protected:
    // Adds a snapshot of the record to set.
    void RecordManager(History::HistorySet* set);
    // Hands an own set to the history and notifies (nothing when set was given).
    void FinishOwnSet(History::HistorySet* ownSet, bool notify);

    NamedMatricesRecord record;
};

} // namespace NamedMatrices
} // namespace Mivo
