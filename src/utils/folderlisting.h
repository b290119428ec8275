#pragma once
// Lists the disk files beside a chosen file (the DICOM import offers and loads them all).
#include <list>
#include <string>

namespace Mivo {
namespace Utils {

// Appends the names (no folder part) of the files, not folders, of the folder part of
// path to files, after what it already holds, in the order the file system gives them.
void ListFilesInDirectoryOf(std::list<std::wstring>& files, const std::wstring& path);

} // namespace Utils
} // namespace Mivo
