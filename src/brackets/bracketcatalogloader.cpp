#include "brackets/bracketcatalog.h"

#include <QDir>
#include <QLibrary>
#include <QString>

namespace Mivo {
namespace Brackets {

namespace {

// Resolves one export into its entry; false when the library lacks it.
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& entry)
{
    entry = reinterpret_cast<Function>(library.resolve(name));
    return entry != nullptr;
}

} // namespace

bool LoadBracketCatalog(const QString& folder)
{
    // Only the given folder is searched: an empty one would mean the working folder.
    if (folder.isEmpty())
        return false;
    // The library stays loaded for the life of the program (the QLibrary object does
    // not unload it); its entries are used
    // until the end, also from worker threads.
    QLibrary library(QDir(folder).absoluteFilePath(QStringLiteral(VELUNDA_BRACKET_CATALOG_NAME)));
    if (!library.load())
        return false;
    BracketCatalogFunctions table;
    const bool complete =
        Resolve(library, "GetNumberOfLibrary", table.GetNumberOfLibrary) &&
        Resolve(library, "GetLibraryID", table.GetLibraryID) &&
        Resolve(library, "GetLibraryName", table.GetLibraryName) &&
        Resolve(library, "GetLibraryVersion", table.GetLibraryVersion) &&
        Resolve(library, "GetNOBP", table.GetNOBP) && Resolve(library, "GetNOBF", table.GetNOBF) &&
        Resolve(library, "GetBP", table.GetBP) && Resolve(library, "GetBF", table.GetBF) &&
        Resolve(library, "GetNOCP", table.GetNOCP) && Resolve(library, "GetCP", table.GetCP) &&
        Resolve(library, "GetTorkValue", table.GetTorkValue) &&
        Resolve(library, "GetNumberOfAvalibleTorks", table.GetNumberOfAvalibleTorks) &&
        Resolve(library, "GetNameOfTork", table.GetNameOfTork) &&
        Resolve(library, "IsLingual", table.IsLingual) &&
        Resolve(library, "GetCatalogNr", table.GetCatalogNr) &&
        Resolve(library, "GetCatalogNrAdditonalInfo", table.GetCatalogNrAdditonalInfo) &&
        Resolve(library, "GetDistansToEdge", table.GetDistansToEdge) &&
        Resolve(library, "IsBracketAvalible", table.IsBracketAvalible) &&
        Resolve(library, "OGLR", table.OGLR);
    if (!complete) {
        library.unload();
        return false;
    }
    SetBracketCatalog(table);
    return true;
}

} // namespace Brackets
} // namespace Mivo
