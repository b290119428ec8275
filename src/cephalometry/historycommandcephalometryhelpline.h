/*
 * Declares an undo command that holds one copy of a help line's record next to pointers to the
 * line and its owner.
 */
#pragma once

#include "cephalometry/cephalometryhelpline.h"
#include "history/historycommand.h"

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace History {
namespace Cephalometry {

// Undo record of a help line's record (name included), exchanged whole in kind 0.
class HistoryCommandCephalometryHelpLine : public HistoryCommand
{
public:
    // Both pointers are kept as given and not deleted here, so the objects must still exist at the
    // last swap.
    HistoryCommandCephalometryHelpLine(HistorySet* set, int kind, ::Mivo::Cephalometry::Cephalometry* owner,
                                       ::Mivo::Cephalometry::CephalometryHelpLine* helpLine);
    ~HistoryCommandCephalometryHelpLine() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    // After a swap this is the state just replaced, not the one the help line now has.
    const ::Mivo::Cephalometry::CephalometryHelpLineRecord& GetRecord() const { return record; }

private:
    int kind;
    ::Mivo::Cephalometry::Cephalometry* owner;
    ::Mivo::Cephalometry::CephalometryHelpLine* helpLine;
    ::Mivo::Cephalometry::CephalometryHelpLineRecord record;
};

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
