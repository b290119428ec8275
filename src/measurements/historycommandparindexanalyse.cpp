/*
 * Undoes and redoes a change of the analysis's entries with one exchange. The constructor fills
 * the command's buffer from the given source, or else from the analysis. Swap then trades buffer
 * and live values, so the same call serves both directions, while BeforeSwap and AfterSwap bracket
 * it on the geometry.
 */
#include "measurements/historycommandparindexanalyse.h"

#include <algorithm>
#include <cstring>

#include "geometry/geometry.h"
#include "measurements/parindexanalyse.h"

namespace Mivo {
namespace History {
namespace Measurements {

static_assert(HistoryCommandPARIndexAnalyse::kEntryCount ==
                  ::Mivo::Measurements::PARIndexAnalyse::kValueCount,
              "the command keeps every entry of the analysis");

HistoryCommandPARIndexAnalyse::HistoryCommandPARIndexAnalyse(HistorySet* set,
                                                             ::Mivo::Measurements::PARIndexAnalyse* analysis_,
                                                             const uint8_t* source)
    : HistoryCommand(set), analysis(analysis_), kind(0), entries{}
{
    // With neither a source nor an analysis, the buffer keeps the zeros of the initialiser list.
    if (source)
        std::memcpy(entries, source, sizeof entries);
    else if (analysis)
        std::memcpy(entries, analysis->values, sizeof entries);
}

HistoryCommandPARIndexAnalyse::~HistoryCommandPARIndexAnalyse() = default;

void HistoryCommandPARIndexAnalyse::BeforeSwap()
{
    if (kind == 0 && analysis && analysis->GetGeometry())
        analysis->GetGeometry()->Increment();
}

void HistoryCommandPARIndexAnalyse::Swap()
{
    if (kind == 0 && analysis)
        std::swap_ranges(entries, entries + kEntryCount, analysis->values);
}

void HistoryCommandPARIndexAnalyse::AfterSwap()
{
    if (kind == 0 && analysis && analysis->GetGeometry()) {
        ::Mivo::Geometry::Geometry* geometry = analysis->GetGeometry();
        // Pairs with the Increment in BeforeSwap: both test the same condition, which Swap leaves
        // unchanged.
        geometry->Decrement();
        geometry->Changed1();
        geometry->Changed2();
    }
}

} // namespace Measurements
} // namespace History
} // namespace Mivo
