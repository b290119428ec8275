/*
 * Loads the wire catalogue library, resolves its exports into a local table and installs that
 * table only when each export was found. A failed load therefore leaves the table installed before
 * in force.
 */
#include "arches/wirecatalog.h"

#include <QString>

#include "utils/catalogmodule.h"

namespace Mivo {
namespace Arches {

using Utils::ResolveExport;

bool LoadWireCatalog(const QString& folder)
{
    // Destroying a QLibrary does not unload its module, so the installed function pointers stay
    // valid after this local object is gone.
    QLibrary library;
    if (!Utils::LoadCatalogModule(library, folder, QStringLiteral(VELUNDA_WIRE_CATALOG_NAME)))
        return false;
    WireCatalogFunctions table;
    // The chain stops at the first export that cannot be resolved, leaving the later entries null;
    // such a partial table is never installed.
    const bool complete =
        ResolveExport(library, "GetNumberOfWiresLibrary", table.GetNumberOfWiresLibrary) &&
        ResolveExport(library, "GetWireLibraryID", table.GetWireLibraryID) &&
        ResolveExport(library, "GetMaxillaWiresSize", table.GetMaxillaWiresSize) &&
        ResolveExport(library, "GetMaxillaWireID", table.GetMaxillaWireID) &&
        ResolveExport(library, "GetMaxillaWireName", table.GetMaxillaWireName) &&
        ResolveExport(library, "GetMaxillaWirePointsSize", table.GetMaxillaWirePointsSize) &&
        ResolveExport(library, "GetMaxillaWirePoints", table.GetMaxillaWirePoints) &&
        ResolveExport(library, "GetMandibleWiresSize", table.GetMandibleWiresSize) &&
        ResolveExport(library, "GetMandibleWireID", table.GetMandibleWireID) &&
        ResolveExport(library, "GetMandibleWireName", table.GetMandibleWireName) &&
        ResolveExport(library, "GetMandibleWirePointsSize", table.GetMandibleWirePointsSize) &&
        ResolveExport(library, "GetMandibleWirePoints", table.GetMandibleWirePoints) &&
        ResolveExport(library, "GetAcceptWireByWireLibrary", table.GetAcceptWireByWireLibrary);
    if (!complete) {
        // Nothing outside this function holds a pointer into the module yet, so it can be unloaded
        // here.
        library.unload();
        return false;
    }
    SetWireCatalog(table);
    return true;
}

} // namespace Arches
} // namespace Mivo
