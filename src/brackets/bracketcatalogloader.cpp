/*
 * Connects the program to the bracket catalogue module found in a folder. The module is loaded,
 * its exports are looked up by name into a local function table, and the table is handed to
 * SetBracketCatalog only once the whole set has been found. On failure the function returns false
 * before that call, so it installs no partly filled table.
 */
#include "brackets/bracketcatalog.h"

#include <QString>

#include "utils/catalogmodule.h"

namespace Mivo {
namespace Brackets {

using Utils::ResolveExport;

bool LoadBracketCatalog(const QString& folder)
{
    QLibrary library;
    if (!Utils::LoadCatalogModule(library, folder, QStringLiteral(VELUNDA_BRACKET_CATALOG_NAME)))
        return false;
    BracketCatalogFunctions table;
    // The chain of && stops at the first export that cannot be resolved, so a single missing name
    // rejects the module.
    const bool complete =
        ResolveExport(library, "GetNumberOfLibrary", table.GetNumberOfLibrary) &&
        ResolveExport(library, "GetLibraryID", table.GetLibraryID) &&
        ResolveExport(library, "GetLibraryName", table.GetLibraryName) &&
        ResolveExport(library, "GetLibraryVersion", table.GetLibraryVersion) &&
        ResolveExport(library, "GetNOBP", table.GetNOBP) &&
        ResolveExport(library, "GetNOBF", table.GetNOBF) && ResolveExport(library, "GetBP", table.GetBP) &&
        ResolveExport(library, "GetBF", table.GetBF) && ResolveExport(library, "GetNOCP", table.GetNOCP) &&
        ResolveExport(library, "GetCP", table.GetCP) &&
        ResolveExport(library, "GetTorkValue", table.GetTorkValue) &&
        ResolveExport(library, "GetNumberOfAvalibleTorks", table.GetNumberOfAvalibleTorks) &&
        ResolveExport(library, "GetNameOfTork", table.GetNameOfTork) &&
        ResolveExport(library, "IsLingual", table.IsLingual) &&
        ResolveExport(library, "GetCatalogNr", table.GetCatalogNr) &&
        ResolveExport(library, "GetCatalogNrAdditonalInfo", table.GetCatalogNrAdditonalInfo) &&
        ResolveExport(library, "GetDistansToEdge", table.GetDistansToEdge) &&
        ResolveExport(library, "IsBracketAvalible", table.IsBracketAvalible) &&
        ResolveExport(library, "OGLR", table.OGLR);
    if (!complete) {
        library.unload();
        return false;
    }
    // The pointers in the table outlive the local QLibrary, because its destructor does not unload
    // the module.
    SetBracketCatalog(table);
    return true;
}

} // namespace Brackets
} // namespace Mivo
