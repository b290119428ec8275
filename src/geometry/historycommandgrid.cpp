/*
 * Undoes and redoes a change of the reference grid by exchanging the live state with the copy held
 * here, so that one Swap takes the change back and the next brings it again. AfterSwap then tells
 * the grid's observer, if there is one.
 */
#include "geometry/historycommandgrid.h"

#include <utility>

#include "geometry/geometryobjectobserver.h"

namespace Mivo {
namespace History {
namespace Geometry {

HistoryCommandGrid::HistoryCommandGrid(HistorySet* set, int kind_, ::Mivo::Geometry::GridSettings* grid_,
                                       const ::Mivo::Geometry::GridSettings::State* source)
    : HistoryCommand(set), grid(grid_), kind(kind_)
{
    if (source)
        state = *source;
    else if (grid)
        state = grid->state;
}

HistoryCommandGrid::~HistoryCommandGrid() = default;

void HistoryCommandGrid::Swap()
{
    if (kind == 0 && grid)
        std::swap(grid->state, state);
}

void HistoryCommandGrid::AfterSwap()
{
    if (kind == 0 && grid && grid->observer) {
        grid->observer->Changed1();
        grid->observer->Changed2();
    }
}

} // namespace Geometry
} // namespace History
} // namespace Mivo
