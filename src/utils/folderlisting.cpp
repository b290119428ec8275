/*
 * Finds a file's neighbours by cutting its path down to the folder part and scanning that folder.
 */
#include "utils/folderlisting.h"

#include "utils/pathfunctions.h"

namespace Mivo {
namespace Utils {

void ListFilesInDirectoryOf(std::list<std::wstring>& files, const std::wstring& path)
{
    // ListDirectory clears the list it is given, so the scan fills a local one.
    std::list<std::wstring> names;
    ListDirectory(names, ExtractFileDirectory(path), L"*", true, false);
    files.splice(files.end(), names);
}

} // namespace Utils
} // namespace Mivo
