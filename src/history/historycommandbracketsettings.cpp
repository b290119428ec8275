#include "history/historycommandbracketsettings.h"

#include <utility>

#include "brackets/bracket.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Brackets {

HistoryCommandBracketSettings::HistoryCommandBracketSettings(
    HistorySet* set, int kind_, ::Mivo::Brackets::Bracket* bracket_,
    const ::Mivo::Brackets::BracketSettings& settings_)
    : HistoryCommand(set), bracket(bracket_), tooth(nullptr), kind(kind_), settings(settings_)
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
    if (kind == 0) {
        std::swap(bracket->GetSettings(), settings);
    } else if (kind == 1 && tooth) {
        // Gluing the bracket on its tooth again belongs to the bracket's glue operation,
        // which this build does not have yet; the settings are exchanged as for kind 0.
        std::swap(bracket->GetSettings(), settings);
    }
}

void HistoryCommandBracketSettings::AfterSwap()
{
    if (!bracket || !bracket->GetGeometry())
        return;
    ::Mivo::Geometry::Geometry* geometry = bracket->GetGeometry();
    geometry->Decrement();
    geometry->Changed1();
    geometry->Changed2();
}

} // namespace Brackets
} // namespace History
} // namespace Mivo
