#include "brackets/bracket.h"

#include "history/historycommandbracketsettings.h"
#include "history/historyset.h"

namespace Mivo {
namespace Brackets {

// Placeholder until gluing is written.
void Bracket::GlueBracket(Geometry::GeometryObject*, bool) {}

void Bracket::RecordSettings(History::HistorySet* set)
{
    if (set)
        set->Add(new History::Brackets::HistoryCommandBracketSettings(set, 0, this, GetSettings()));
}

} // namespace Brackets
} // namespace Mivo
