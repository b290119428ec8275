#include "arches/wirecatalog.h"

#include <QDir>
#include <QLibrary>
#include <QString>

namespace Mivo {
namespace Arches {

namespace {

// Resolves one export into its entry; false when the library lacks it.
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& entry)
{
    entry = reinterpret_cast<Function>(library.resolve(name));
    return entry != nullptr;
}

} // namespace

bool LoadWireCatalog(const QString& folder)
{
    // Only the given folder is searched: an empty one would mean the working folder.
    if (folder.isEmpty())
        return false;
    // The library stays loaded for the life of the program (the QLibrary object does
    // not unload it); the arches of every scene
    // read their forms from it.
    QLibrary library(QDir(folder).absoluteFilePath(QStringLiteral(VELUNDA_WIRE_CATALOG_NAME)));
    if (!library.load())
        return false;
    WireCatalogFunctions table;
    const bool complete = Resolve(library, "GetNumberOfWiresLibrary", table.GetNumberOfWiresLibrary) &&
                          Resolve(library, "GetWireLibraryID", table.GetWireLibraryID) &&
                          Resolve(library, "GetMaxillaWiresSize", table.GetMaxillaWiresSize) &&
                          Resolve(library, "GetMaxillaWireID", table.GetMaxillaWireID) &&
                          Resolve(library, "GetMaxillaWireName", table.GetMaxillaWireName) &&
                          Resolve(library, "GetMaxillaWirePointsSize", table.GetMaxillaWirePointsSize) &&
                          Resolve(library, "GetMaxillaWirePoints", table.GetMaxillaWirePoints) &&
                          Resolve(library, "GetMandibleWiresSize", table.GetMandibleWiresSize) &&
                          Resolve(library, "GetMandibleWireID", table.GetMandibleWireID) &&
                          Resolve(library, "GetMandibleWireName", table.GetMandibleWireName) &&
                          Resolve(library, "GetMandibleWirePointsSize", table.GetMandibleWirePointsSize) &&
                          Resolve(library, "GetMandibleWirePoints", table.GetMandibleWirePoints) &&
                          Resolve(library, "GetAcceptWireByWireLibrary", table.GetAcceptWireByWireLibrary);
    if (!complete) {
        library.unload();
        return false;
    }
    SetWireCatalog(table);
    return true;
}

} // namespace Arches
} // namespace Mivo
