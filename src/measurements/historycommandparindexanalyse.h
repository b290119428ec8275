#pragma once

#include <cstdint>

#include "history/historycommand.h"

namespace Mivo {
namespace Measurements {
class PARIndexAnalyse;
}
namespace History {
namespace Measurements {

// Undo record of the thirteen entries of the PAR index analysis (kind 0 only).
class HistoryCommandPARIndexAnalyse : public HistoryCommand
{
public:
    static const int kEntryCount = 13;

    // entries null copies the analysis's entries as they are now.
    HistoryCommandPARIndexAnalyse(HistorySet* set, ::Mivo::Measurements::PARIndexAnalyse* analysis,
                                  const uint8_t* entries);
    ~HistoryCommandPARIndexAnalyse() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

private:
    ::Mivo::Measurements::PARIndexAnalyse* analysis;
    int kind;
    uint8_t entries[kEntryCount];
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
