// Replacing the selected implant by another model of the library.
#include "geometry/geometry.h"

#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace Geometry {

void Geometry::ReplaceSelectedImplant(const Implants::ImplantSettings* type)
{
    Implants::Implant* implant = GetSelectedImplant();
    if (!implant || !type)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // The placement stays; the model, its name and its colour change as one step.
    implant->SetImplantData(*type, set);
    implant->SetName(type->name, set);
    implant->SetColor(type->colour, set);
    History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
