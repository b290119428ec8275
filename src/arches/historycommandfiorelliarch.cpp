/*
 * Trades the spacing entries of both jaws with stored ones and lays the arch out again. The stored
 * entries come from the given records or else from the arch itself; with neither, they stay as a
 * new record has them.
 */
#include "arches/historycommandfiorelliarch.h"

#include "arches/fiorelliarch.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Arches {

HistoryCommandFiorelliArch::HistoryCommandFiorelliArch(HistorySet* set, int kind_,
                                                       ::Mivo::Arches::FiorelliArch* arch_,
                                                       const Records* source)
    : HistoryCommand(set), arch(arch_), kind(kind_)
{
    if (source) {
        records.upper.CopyEntries(source->upper);
        records.lower.CopyEntries(source->lower);
    } else if (arch) {
        records.upper.CopyEntries(arch->m_UpperParameters);
        records.lower.CopyEntries(arch->m_LowerParameters);
    }
}

HistoryCommandFiorelliArch::~HistoryCommandFiorelliArch() = default;

void HistoryCommandFiorelliArch::Swap()
{
    if (kind != 0 || !arch)
        return;
    // Only the entries change places; each record keeps its quadrant starts.
    std::swap(arch->m_UpperParameters.m_aEntries, records.upper.m_aEntries);
    std::swap(arch->m_LowerParameters.m_aEntries, records.lower.m_aEntries);
    // The laid-out points depend on the entries of both jaws, so this has to follow both
    // exchanges.
    arch->Calculate();
}

} // namespace Arches
} // namespace History
} // namespace Mivo
