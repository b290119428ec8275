/*
 * Joins folder and file name into one absolute path, so the system's library search does not
 * choose the module.
 */
#include "utils/catalogmodule.h"

#include <QDir>

namespace Mivo {
namespace Utils {

bool LoadCatalogModule(QLibrary& library, const QString& folder, const QString& fileName)
{
    if (folder.isEmpty())
        return false;
    library.setFileName(QDir(folder).absoluteFilePath(fileName));
    return library.load();
}

} // namespace Utils
} // namespace Mivo
