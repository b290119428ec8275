#pragma once

#include <memory>

#include "arches/arch.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Arches {

// Undo record of an arch's parameter record (form, scale, position, rotation); only kind 0
// exchanges anything.
class HistoryCommandArch : public HistoryCommand
{
public:
    // parameters null copies the arch's record as it is now.
    HistoryCommandArch(HistorySet* set, int kind, ::Mivo::Arches::Arch* arch,
                       const ::Mivo::Arches::Arch::Parameters* parameters);
    ~HistoryCommandArch() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

private:
    ::Mivo::Arches::Arch* arch;
    int kind;
    ::Mivo::Arches::Arch::Parameters parameters;
};

} // namespace Arches
} // namespace History
} // namespace Mivo
