/*
 * Trades an arch's whole parameter block with a stored copy, so a second swap brings the first
 * values back; AfterSwap then notifies the arch's scene.
 */
#include "arches/historycommandarch.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Arches {

HistoryCommandArch::HistoryCommandArch(HistorySet* set, int kind_, ::Mivo::Arches::Arch* arch_,
                                       const ::Mivo::Arches::Arch::Parameters* source)
    : HistoryCommand(set), arch(arch_), kind(kind_)
{
    if (source)
        parameters = *source;
}

HistoryCommandArch::~HistoryCommandArch() = default;

void HistoryCommandArch::Swap()
{
    if (kind != 0 || !arch)
        return;
    // This is a copy by value, so SetParameters cannot alter it before it goes into the record.
    const ::Mivo::Arches::Arch::Parameters live = arch->GetParameters();
    arch->SetParameters(parameters);
    parameters = live;
}

void HistoryCommandArch::AfterSwap()
{
    if (kind == 0 && arch && arch->GetGeometry()) {
        arch->GetGeometry()->Changed1();
        arch->GetGeometry()->Changed2();
    }
}

} // namespace Arches
} // namespace History
} // namespace Mivo
