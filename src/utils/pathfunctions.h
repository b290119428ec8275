#pragma once
// Path and file functions. Paths are wide strings; '/' is the separator this program
// adds, and a backslash (from paths written on Windows) is still accepted wherever a
// separator is looked for. None of these functions throws, shows a message or logs.
#include <QFileDevice>

#include <cstdint>
#include <list>
#include <string>

namespace Mivo {
namespace Utils {

// Textual functions (no file-system access).

// The path with '/' appended, unless it is empty or already ends with '/' or '\'.
std::wstring AppendPathSeparator(const std::wstring& path);
// Everything up to and including the last '/' (or, when there is none, the last '\');
// empty when the path holds neither.
std::wstring ExtractFileDirectory(const std::wstring& path);
// Everything after the last '/' (or, when there is none, the last '\'); the whole path
// when it holds neither.
std::wstring ExtractFileName(const std::wstring& path);
// The text from the last '.' of the file part to the end, dot included; empty when the
// file part holds no '.'. A '.' in a folder name is never taken for an extension.
std::wstring ExtractFileExtension(const std::wstring& path);
// The path with the extension of its file part (from its last '.') replaced by the given
// one (dot included, as ".stl"); appended when the file part has no '.'.
std::wstring ChangeFileExtension(const std::wstring& path, const std::wstring& extension);
// A copy in which every character other than 0-9, A-Z and a-z becomes '_'.
std::wstring ToSafeFileName(const std::wstring& text);

// File-system functions.

// True when a file or folder of that path exists.
bool FileExists(const std::wstring& path);
// Size in bytes; 0 when the file cannot be opened for its size or is too large for the
// signed 32-bit result.
int32_t GetFileSize(const std::wstring& path);
// Copies a file; false when the target exists (never overwritten) or the copy fails.
bool CopyFileTo(const std::wstring& source, const std::wstring& target);
// Renames or moves a file; false when the target exists or the rename fails.
bool RenameFile(const std::wstring& source, const std::wstring& target);
// Moves a finished temporary file over the target in one step (the old target stays
// intact until then); true on success.
bool ReplaceFile(const std::wstring& source, const std::wstring& target);
// Deletes a file; true on success.
bool RemoveFile(const std::wstring& path);
// Creates exactly one folder level; false when the parent is missing or the folder exists.
bool CreateFolder(const std::wstring& path);
// Replaces the list with the names (no folder part) of the folder's entries matching any
// of the ','-separated wildcard patterns, files and/or folders as the flags say, in the
// order the file system delivers them.
void ListDirectory(std::list<std::wstring>& names, const std::wstring& folder, const std::wstring& filters,
                   bool files, bool folders);
// Deletes a folder tree; true when the folder is gone (or was missing). A symbolic link is
// removed as a link and never followed. The first failure stops the operation.
bool RemoveFolderRecursively(const std::wstring& folder);
// Full path of the program's executable file.
std::wstring GetModuleFilePath();
// The current user's Documents folder without a separator at the end; empty when unknown.
std::wstring GetDocumentsFolder();
// The mode a new file of the user gets: read and write less the process's umask (a file
// written to a private temporary name takes it before it replaces its target).
QFileDevice::Permissions NewFileMode();

} // namespace Utils
} // namespace Mivo
