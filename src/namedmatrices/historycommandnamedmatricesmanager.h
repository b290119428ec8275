#pragma once

#include "history/historycommand.h"
#include "namedmatrices/namedmatricesrecord.h"

namespace Mivo {
namespace NamedMatrices {
class NamedMatricesManager;
}
namespace History {
namespace NamedMatrices {

// Snapshot of the manager's names and ids. The exchange first moves the owners into
// the snapshot's active arrangement (without adding to the history), then swaps.
class HistoryCommandNamedMatricesManager : public HistoryCommand
{
public:
    HistoryCommandNamedMatricesManager(HistorySet* set, int kind,
                                       ::Mivo::NamedMatrices::NamedMatricesManager* manager,
                                       const ::Mivo::NamedMatrices::NamedMatricesRecord* source);
    ~HistoryCommandNamedMatricesManager() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

private:
    int kind;
    ::Mivo::NamedMatrices::NamedMatricesManager* manager;
    ::Mivo::NamedMatrices::NamedMatricesRecord record;
};

} // namespace NamedMatrices
} // namespace History
} // namespace Mivo
