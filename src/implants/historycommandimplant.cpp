/*
 * Carries out undo and redo of implant changes by exchanging what the command holds with what the
 * scene or the implant holds, so one Swap serves both directions. BeforeSwap, Swap and AfterSwap
 * belong together in that order. Release frees what the command still owns, which depends on the
 * kind at that moment.
 */
#include "implants/historycommandimplant.h"

#include <utility>

#include "geometry/geometry.h"
#include "history/historysceneitemcollections.h"
#include "implants/implant.h"
#include "implants/implantparameters.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace History {
namespace Implants {

using ::Mivo::Implants::Implant;

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, int kind_,
                                             ::Mivo::Geometry::Geometry* geometry_, Implant* implant_,
                                             int index_)
    : HistoryCommand(set), geometry(geometry_), implant(implant_), kind(kind_), index(index_),
      settings(nullptr)
{
}

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, int kind_,
                                             ::Mivo::Geometry::Geometry* geometry_, Implant* implant_,
                                             const ::Mivo::Implants::ImplantParameters* source)
    : HistoryCommand(set), geometry(geometry_), implant(implant_), kind(kind_), index(-1), settings(nullptr)
{
    // The copy is taken here, so the command has to be made before the implant's parameters
    // change.
    if (source)
        parameters.reset(new ::Mivo::Implants::ImplantParameters(*source));
    else if (implant)
        parameters.reset(new ::Mivo::Implants::ImplantParameters(implant->GetParameters()));
}

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, int kind_,
                                             ::Mivo::Geometry::Geometry* geometry_, Implant* implant_,
                                             ::Mivo::Implants::ImplantSettings* settings_)
    : HistoryCommand(set), geometry(geometry_), implant(implant_), kind(kind_), index(-1), settings(settings_)
{
}

HistoryCommandImplant::~HistoryCommandImplant() = default;

void HistoryCommandImplant::BeforeSwap()
{
    // Swap may turn kind 1 into 2 or back, but both lie within 0 to 3, so the same test in
    // AfterSwap still passes and the Increment gets its Decrement.
    if (geometry && kind >= 0 && kind <= 3)
        geometry->Increment();
}

void HistoryCommandImplant::Swap()
{
    if (!implant)
        return;
    switch (kind) {
    case 0:
        if (parameters)
            std::swap(implant->parameters, *parameters);
        break;
    case 1:
        if (geometry) {
            InsertIntoSceneList<Implant>(geometry->implants, implant, index);
            // The flipped kind makes the next Swap take the implant out again and tells Release
            // that the scene holds it now.
            kind = 2;
        }
        break;
    case 2:
        if (geometry) {
            RemoveFromSceneList<Implant>(geometry->implants, implant);
            kind = 1;
        }
        break;
    case 3:
        // Only the pointers trade places: the record taken off the implant belongs to the command
        // from here on.
        std::swap(implant->settings, settings);
        // The layers of the record come with their meshes; the boxes and the reference
        // point follow the record now in place.
        implant->UpdateBoundBoxes();
        implant->UpdateReferencePoint();
        break;
    default:
        break;
    }
}

void HistoryCommandImplant::AfterSwap()
{
    if (geometry && kind >= 0 && kind <= 3) {
        geometry->Decrement();
        geometry->Changed1();
        geometry->Changed2();
    }
}

void HistoryCommandImplant::Release()
{
    // At kind 2 the implant is in the scene and must survive the command; an undone insertion has
    // become kind 1 and leaves the implant to be deleted here.
    if (kind == 1 && implant) {
        delete implant;
        implant = nullptr;
    }
    // The settings record held here is no longer any implant's.
    if (kind == 3) {
        delete settings;
        settings = nullptr;
    }
}

} // namespace Implants
} // namespace History
} // namespace Mivo
