#pragma once

#include "geometry/gridsettings.h"
#include "history/historycommand.h"

namespace Mivo {
namespace History {
namespace Geometry {

// Undo record of the reference grid (kind 0 only): position, rotation and plane flags.
class HistoryCommandGrid : public HistoryCommand
{
public:
    // state null copies the grid's state as it is now.
    HistoryCommandGrid(HistorySet* set, int kind, ::Mivo::Geometry::GridSettings* grid,
                       const ::Mivo::Geometry::GridSettings::State* state);
    ~HistoryCommandGrid() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

private:
    ::Mivo::Geometry::GridSettings* grid;
    int kind;
    ::Mivo::Geometry::GridSettings::State state;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
