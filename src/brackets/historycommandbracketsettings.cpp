/*
 * Undoes and redoes a change of bracket settings by exchanging the stored record with the live
 * one, so the same command serves both directions. BeforeSwap calls Increment on the bracket's
 * geometry, and AfterSwap pairs it with Decrement and then sends the change notifications.
 */
#include "brackets/historycommandbracketsettings.h"

#include <utility>

#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/scenepart.h"

namespace Mivo {
namespace History {
namespace Brackets {

HistoryCommandBracketSettings::HistoryCommandBracketSettings(
    HistorySet* set, int kind_, ::Mivo::Brackets::Bracket* bracket_,
    const ::Mivo::Brackets::BracketSettings& settings_)
    : HistoryCommand(set), bracket(bracket_), kind(kind_), settings(settings_)
{
}

HistoryCommandBracketSettings::HistoryCommandBracketSettings(
    HistorySet* set, int kind_, ::Mivo::Geometry::GeometryObject* tooth_, ::Mivo::Brackets::Bracket* bracket_,
    const ::Mivo::Brackets::BracketSettings& settings_, int)
    : HistoryCommand(set), bracket(bracket_), tooth(tooth_), kind(kind_), settings(settings_)
{
}

HistoryCommandBracketSettings::~HistoryCommandBracketSettings() = default;

void HistoryCommandBracketSettings::BeforeSwap()
{
    if (bracket && bracket->GetGeometry())
        bracket->GetGeometry()->Increment();
}

void HistoryCommandBracketSettings::Swap()
{
    if (!bracket)
        return;
    // With angulation 5 live and 3 stored, one Swap leaves 3 live and 5 stored, and the next
    // brings 5 back. Kind 1 without a tooth exchanges nothing.
    if (kind == 0) {
        std::swap(bracket->GetSettings(), settings);
    } else if (kind == 1 && tooth) {
        // The restored settings describe where the bracket sits on its tooth: seat it again.
        std::swap(bracket->GetSettings(), settings);
        bracket->GlueBracket(tooth.Get(), false);
    }
}

void HistoryCommandBracketSettings::AfterSwap()
{
    if (!bracket || !bracket->GetGeometry())
        return;
    ::Mivo::Geometry::Geometry* geometry = bracket->GetGeometry();
    // The exchanged settings can move a bracket off its wire, so the brackets are laid again
    // before Decrement and the notifications.
    if (geometry->GetParameters().wirePlacementFlag)
        ::Mivo::Geometry::LayBracketsOnWires(*geometry, false, false, nullptr);
    geometry->Decrement();
    geometry->Changed1();
    geometry->Changed2();
}

} // namespace Brackets
} // namespace History
} // namespace Mivo
