// Changes of one setting of a bracket.
#include "brackets/bracket.h"

namespace Mivo {
namespace Brackets {

void Bracket::AssignLastLibrary(History::HistorySet* set)
{
    RecordSettings(set);
    if (settings.GetLibraryID() != -1)
        return;
    settings.SetLibraryID(BracketSettings::GetLastUsedLibraryID());
    settings.SetTorkIndex(0);
}

} // namespace Brackets
} // namespace Mivo
