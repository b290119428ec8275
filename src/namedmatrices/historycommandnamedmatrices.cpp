/*
 * Keeps a copy of a named matrix map and exchanges it with the live one, so the same Swap serves
 * undo and redo.
 */
#include "namedmatrices/historycommandnamedmatrices.h"

#include <utility>

namespace Mivo {
namespace History {
namespace NamedMatrices {

HistoryCommandNamedMatrices::HistoryCommandNamedMatrices(HistorySet* set, int kind_,
                                                         ::Mivo::NamedMatrices::NamedMatrixMap* target_,
                                                         const ::Mivo::NamedMatrices::NamedMatrixMap* source)
    : HistoryCommand(set), kind(kind_), target(target_)
{
    // Without a source the snapshot stays default-constructed, and the first Swap puts that into
    // the target.
    if (source)
        matrices = *source;
}

HistoryCommandNamedMatrices::~HistoryCommandNamedMatrices() = default;

void HistoryCommandNamedMatrices::BeforeSwap() {}

void HistoryCommandNamedMatrices::Swap()
{
    // The target is not owned and must outlive this command.
    if (kind != 0 || !target)
        return;
    std::swap(*target, matrices);
}

void HistoryCommandNamedMatrices::AfterSwap() {}

void HistoryCommandNamedMatrices::Release() {}

} // namespace NamedMatrices
} // namespace History
} // namespace Mivo
