#pragma once

#include "arches/arch.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Arches {

// Undo record of an arch's parameter block (current form, lock, clippings, scale, position,
// rotation, Bolton view, middle point offset and tooth offsets); only kind 0 exchanges.
class HistoryCommandArch : public HistoryCommand
{
public:
    // parameters null: the default block (a new arch's values, no current form).
    HistoryCommandArch(HistorySet* set, int kind, ::Mivo::Arches::Arch* arch,
                       const ::Mivo::Arches::Arch::Parameters* parameters);
    ~HistoryCommandArch() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    const ::Mivo::Arches::Arch::Parameters& GetParameters() const { return parameters; }

private:
    ::Mivo::Arches::Arch* arch;
    int kind;
    ::Mivo::Arches::Arch::Parameters parameters;
};

} // namespace Arches
} // namespace History
} // namespace Mivo
