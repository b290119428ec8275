/*
 * Exchanges the manager's record with a stored one, so that repeated swaps go back and forth
 * between two states. Swap changes the arrangement and the record, and AfterSwap then tells the
 * manager to notify about both views and actions.
 */
#include "namedmatrices/historycommandnamedmatricesmanager.h"

#include "history/historyset.h"
#include "namedmatrices/namedmatricesmanager.h"

namespace Mivo {
namespace History {
namespace NamedMatrices {

HistoryCommandNamedMatricesManager::HistoryCommandNamedMatricesManager(
    HistorySet* set, int kind_, ::Mivo::NamedMatrices::NamedMatricesManager* manager_,
    const ::Mivo::NamedMatrices::NamedMatricesRecord* source)
    : HistoryCommand(set), kind(kind_), manager(manager_)
{
    // An explicit source takes precedence; otherwise the manager's present record is the snapshot.
    if (source)
        record = *source;
    else if (manager)
        record = manager->GetNamedMatricesRecord();
}

HistoryCommandNamedMatricesManager::~HistoryCommandNamedMatricesManager() = default;

void HistoryCommandNamedMatricesManager::BeforeSwap() {}

void HistoryCommandNamedMatricesManager::Swap()
{
    if (kind != 0 || !manager)
        return;
    // A copy taken before SetActiveId runs, so the state kept for the next swap still has the
    // earlier active id.
    const ::Mivo::NamedMatrices::NamedMatricesRecord live = manager->GetNamedMatricesRecord();
    if (live.activeId != record.activeId) {
        // The objects take the snapshot's arrangement; the moves are not recorded again.
        HistorySet discarded;
        manager->SetActiveId(record.activeId, &discarded);
    }
    manager->GetNamedMatricesRecord() = record;
    record = live;
}

void HistoryCommandNamedMatricesManager::AfterSwap()
{
    // Same condition as in Swap: a command that exchanges nothing notifies nobody.
    if (kind != 0 || !manager)
        return;
    manager->NotifyViewChanged();
    manager->NotifyActionsChanged();
}

void HistoryCommandNamedMatricesManager::Release() {}

} // namespace NamedMatrices
} // namespace History
} // namespace Mivo
