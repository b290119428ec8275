#include "geometry/geometry.h"

#include "history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

void Geometry::SelectArch(Arches::Arch* arch, History::HistorySet* set)
{
    if (parameters.currentArch == arch)
        return;
    auto* command = new History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    parameters.currentArch = arch;
}

void Geometry::ShowArchesTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (archesTabVisible == value)
        return;
    archesTabVisible = value;
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
