#pragma once

#include <memory>

#include "geometry/selection.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Geometry {

// Undo record of one step of the face selection: the brush radius, the mode flag and the
// faces the step selected (map A) and deselected (map B). The first exchange takes the
// step back, the next one does it again. The face maps hold references on their objects
// and the selection is reached through its handle, so a step that outlives its objects or
// its scene never touches freed memory.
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
    std::weak_ptr<::Mivo::Geometry::Selection* const> selection;
    // Shared with the selection, which empties it (dropping the references) when it dies.
    std::shared_ptr<::Mivo::Geometry::Selection::State> state;
    bool applied;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
