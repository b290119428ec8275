#pragma once

#include <QLibrary>
#include <QString>

namespace Mivo {
namespace Utils {

// Loads a catalogue module from exactly this folder. An empty folder is refused: it would
// mean the working folder. The module stays loaded for the life of the program (QLibrary
// does not unload it when the object goes), so its entries serve every scene and thread.
bool LoadCatalogModule(QLibrary& library, const QString& folder, const QString& fileName);

// Resolves one export into its entry; false when the module lacks it.
template <typename Function> bool ResolveExport(QLibrary& library, const char* name, Function& entry)
{
    entry = reinterpret_cast<Function>(library.resolve(name));
    return entry != nullptr;
}

} // namespace Utils
} // namespace Mivo
