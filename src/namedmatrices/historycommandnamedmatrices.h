#pragma once

#include <cstdint>

#include "history/historycommand.h"
#include "namedmatrices/namedmatricesowner.h"

namespace Mivo {
namespace History {
namespace NamedMatrices {

// Snapshot of one owner's named matrices; the exchange swaps the live map with it.
class HistoryCommandNamedMatrices : public HistoryCommand
{
public:
    // source may be the target itself: the copy is the state before the change.
    HistoryCommandNamedMatrices(HistorySet* set, int kind, ::Mivo::NamedMatrices::NamedMatrixMap* target,
                                const ::Mivo::NamedMatrices::NamedMatrixMap* source);
    ~HistoryCommandNamedMatrices() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

private:
    int kind;
    ::Mivo::NamedMatrices::NamedMatrixMap* target;
    ::Mivo::NamedMatrices::NamedMatrixMap matrices;
};

} // namespace NamedMatrices
} // namespace History
} // namespace Mivo
