#pragma once

#include "geometry/selection.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Geometry {

// Undo record of one step of the face selection: the brush radius, the mode flag and the
// faces the step selected (map A) and deselected (map B). The first exchange takes the
// step back, the next one does it again.
class HistoryCommandSelection : public HistoryCommand
{
public:
    // state null: the selection's state as it is now.
    HistoryCommandSelection(HistorySet* set, ::Mivo::Geometry::Selection* selection,
                            const ::Mivo::Geometry::Selection::State* state);
    ~HistoryCommandSelection() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override {}
    void Release() override {}

    bool IsApplied() const { return applied; }

private:
    ::Mivo::Geometry::Selection* selection;
    ::Mivo::Geometry::Selection::State state;
    bool applied;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
