// Replacing the selected implant by another model of the library.
#include "implants/implantscenepart.h"

#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace Implants {

void ImplantScenePart::ReplaceSelectedImplant(const ImplantSettings* type)
{
    Implant* implant = scene.GetSelectedImplant();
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
    scene.Changed2();
    scene.Changed1();
}

} // namespace Implants
} // namespace Mivo
