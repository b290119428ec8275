/*
 * Resolves the catalogue's exports into a local table and hands it over in one step, so a partly
 * resolved set never replaces the installed one.
 */
#include "brackets/attachmentcatalog.h"

#include <QString>

#include "utils/catalogmodule.h"

namespace Mivo {
namespace Brackets {

using Utils::ResolveExport;

bool LoadAttachmentCatalog(const QString& folder)
{
    QLibrary library;
    if (!Utils::LoadCatalogModule(library, folder, QStringLiteral(VELUNDA_ATTACHMENT_CATALOG_NAME)))
        return false;
    AttachmentCatalogFunctions table;
    // The chain stops at the first export that fails; later entries stay null in the local table.
    const bool complete =
        ResolveExport(library, "A_GetNumberOfLibrary", table.A_GetNumberOfLibrary) &&
        ResolveExport(library, "A_GetLibraryID", table.A_GetLibraryID) &&
        ResolveExport(library, "A_GetType", table.A_GetType) &&
        ResolveExport(library, "A_GetImage", table.A_GetImage) &&
        ResolveExport(library, "A_GetNumberOfAttachments", table.A_GetNumberOfAttachments) &&
        ResolveExport(library, "A_GetSizes", table.A_GetSizes) &&
        ResolveExport(library, "A_GetNames", table.A_GetNames) &&
        ResolveExport(library, "A_GetNOBP", table.A_GetNOBP) &&
        ResolveExport(library, "A_GetNOBF", table.A_GetNOBF) &&
        ResolveExport(library, "A_GetBP", table.A_GetBP) &&
        ResolveExport(library, "A_GetBF", table.A_GetBF) &&
        ResolveExport(library, "A_GetNOCP", table.A_GetNOCP) &&
        ResolveExport(library, "A_GetCP", table.A_GetCP);
    if (!complete) {
        library.unload();
        return false;
    }
    // The module stays loaded when the local QLibrary goes out of scope, since its destructor does
    // not unload, so the installed pointers remain callable.
    SetAttachmentCatalog(table);
    return true;
}

} // namespace Brackets
} // namespace Mivo
