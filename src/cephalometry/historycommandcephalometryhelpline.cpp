/*
 * Undo step for a help line: the constructor copies the line's record, Swap trades that copy with
 * the live one, and AfterSwap notifies the owner's geometry. Calling Swap a second time therefore
 * puts the first state back.
 */
#include "cephalometry/historycommandcephalometryhelpline.h"

#include <utility>

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Cephalometry {

HistoryCommandCephalometryHelpLine::HistoryCommandCephalometryHelpLine(
    HistorySet* set, int kind_, ::Mivo::Cephalometry::Cephalometry* owner_,
    ::Mivo::Cephalometry::CephalometryHelpLine* helpLine_)
    : HistoryCommand(set), kind(kind_), owner(owner_), helpLine(helpLine_)
{
    if (helpLine)
        record = helpLine->record;
}

HistoryCommandCephalometryHelpLine::~HistoryCommandCephalometryHelpLine() = default;

void HistoryCommandCephalometryHelpLine::BeforeSwap() {}

void HistoryCommandCephalometryHelpLine::Swap()
{
    // A kind other than 0, or a null helpLine, leaves both records as they are.
    if (kind == 0 && helpLine)
        std::swap(record, helpLine->record);
}

void HistoryCommandCephalometryHelpLine::AfterSwap()
{
    if (owner && owner->GetGeometry()) {
        owner->GetGeometry()->Changed1();
        owner->GetGeometry()->Changed2();
    }
}

void HistoryCommandCephalometryHelpLine::Release() {}

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
