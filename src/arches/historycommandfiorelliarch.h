#pragma once

#include "arches/archtoothparameters.h"
#include "history/historycommand.h"

namespace Mivo {
namespace Arches {
class FiorelliArch;
}
namespace History {
namespace Arches {

// Undo record of the 3D arch's spacing values (both jaws' records); an exchange lays the
// arch out again. Only kind 0 exchanges anything; nothing is notified.
class HistoryCommandFiorelliArch : public HistoryCommand
{
public:
    struct Records
    {
        ::Mivo::Arches::ArchToothParameters upper{8, 0};
        ::Mivo::Arches::ArchToothParameters lower{16, 24};
    };

    // records null copies the arch's entries as they are now.
    HistoryCommandFiorelliArch(HistorySet* set, int kind, ::Mivo::Arches::FiorelliArch* arch,
                               const Records* records);
    ~HistoryCommandFiorelliArch() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override {}
    void Release() override {}

private:
    ::Mivo::Arches::FiorelliArch* arch;
    int kind;
    Records records;
};

} // namespace Arches
} // namespace History
} // namespace Mivo
