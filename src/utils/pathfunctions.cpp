/*
 * Works on wide-string paths: the name functions only cut strings, while the others convert to
 * Qt's types and ask the file system. ExtractFileDirectory and ExtractFileName both cut at
 * SplitPosition, so their results joined give the path again. RemoveFolderRecursively and
 * RemoveEntry call each other to walk down a tree. Failures come back as false, 0 or an empty
 * result.
 */
#include "utils/pathfunctions.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <limits>

namespace Mivo {
namespace Utils {

namespace {

inline QString ToQPath(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Position of the separator that splits folder and file part: the last '/' wins over any
// backslash, because '/' is the separator of this platform and a backslash may be part of
// a file name here; paths written on Windows hold only backslashes.
std::wstring::size_type SplitPosition(const std::wstring& path)
{
    const auto slash = path.rfind(L'/');
    // "/data/a\b.stl" splits into "/data/" and "a\b.stl", while "C:\x\b.stl" splits at its last
    // backslash.
    if (slash != std::wstring::npos)
        return slash;
    return path.rfind(L'\\');
}

// Position of the '.' that starts the extension of the file part, or npos.
std::wstring::size_type ExtensionPosition(const std::wstring& path)
{
    const auto dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        return dot;
    const auto separator = path.find_last_of(L"/\\");
    // In "/a.b/c" the dot at 2 lies before the separator at 4, so it belongs to a folder and there
    // is no extension.
    if (separator != std::wstring::npos && separator > dot)
        return std::wstring::npos;
    return dot;
}

bool RemoveEntry(const QFileInfo& info)
{
    // A link (to a file or a folder) is removed itself; its target is left alone.
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (info.isDir())
        return RemoveFolderRecursively(info.absoluteFilePath().toStdWString());
    return QFile::remove(info.absoluteFilePath());
}

} // namespace

std::wstring AppendPathSeparator(const std::wstring& path)
{
    // An empty path stays empty, since a lone separator would name the root folder.
    if (path.empty() || path.back() == L'/' || path.back() == L'\\')
        return path;
    return path + L'/';
}

std::wstring ExtractFileDirectory(const std::wstring& path)
{
    const auto pos = SplitPosition(path);
    if (pos == std::wstring::npos)
        return std::wstring();
    // The separator is kept, so a file name can be appended directly.
    return path.substr(0, pos + 1);
}

std::wstring ExtractFileName(const std::wstring& path)
{
    const auto pos = SplitPosition(path);
    if (pos == std::wstring::npos)
        return path;
    return path.substr(pos + 1);
}

std::wstring ExtractFileExtension(const std::wstring& path)
{
    const auto dot = ExtensionPosition(path);
    if (dot == std::wstring::npos)
        return std::wstring();
    // The dot is included, and only the last one counts: "a.tar.gz" gives ".gz".
    return path.substr(dot);
}

// The new extension brings its own dot: "a.stl" with ".ply" gives "a.ply", and an empty one strips
// the old extension.
std::wstring ChangeFileExtension(const std::wstring& path, const std::wstring& extension)
{
    const auto dot = ExtensionPosition(path);
    if (dot == std::wstring::npos)
        return path + extension;
    return path.substr(0, dot) + extension;
}

std::wstring ToSafeFileName(const std::wstring& text)
{
    std::wstring result(text);
    for (auto& c : result) {
        // Dots are replaced too, so "scan 1.stl" becomes "scan_1_stl"; an extension has to be
        // added afterwards.
        const bool safe = (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        if (!safe)
            c = L'_';
    }
    return result;
}

bool FileExists(const std::wstring& path)
{
    if (path.empty())
        return false;
    // True for folders as well; a link counts only if its target exists.
    return QFileInfo::exists(ToQPath(path));
}

int32_t GetFileSize(const std::wstring& path)
{
    QFile file(ToQPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    // 0 stands for an empty file, one that cannot be opened and one above 2147483647 bytes alike.
    if (size < 0 || size > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(size);
}

bool CopyFileTo(const std::wstring& source, const std::wstring& target)
{
    const QString to = ToQPath(target);
    // exists() follows links, so a link with a missing target would look like a free name without
    // the second test.
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return false;
    return QFile::copy(ToQPath(source), to);
}

bool RenameFile(const std::wstring& source, const std::wstring& target)
{
    const QString to = ToQPath(target);
    if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return false;
    return QFile::rename(ToQPath(source), to);
}

bool ReplaceFile(const std::wstring& source, const std::wstring& target)
{
    // rename() replaces an existing target atomically; QFile::rename refuses to.
    const QByteArray from = QFile::encodeName(ToQPath(source));
    const QByteArray to = QFile::encodeName(ToQPath(target));
    // Both paths must lie on one file system, otherwise rename() fails.
    return std::rename(from.constData(), to.constData()) == 0;
}

bool RemoveFile(const std::wstring& path)
{
    return QFile::remove(ToQPath(path));
}

bool CreateFolder(const std::wstring& path)
{
    if (path.empty())
        return false;
    // Makes one level only: false when the parent is missing or the folder already exists.
    return QDir().mkdir(ToQPath(path));
}

void ListDirectory(std::list<std::wstring>& names, const std::wstring& folder, const std::wstring& filters,
                   bool files, bool folders)
{
    names.clear();
    // Empty patterns stay in the list and simply match nothing; blanks are not trimmed.
    const QStringList patterns = ToQPath(filters).split(QLatin1Char(','), Qt::KeepEmptyParts);
    // "." and ".." are not excluded, so a listing of folders with "*" can hold both, and a caller
    // walking down must skip them.
    QDir::Filters kinds = QDir::Hidden | QDir::System;
    if (files)
        kinds |= QDir::Files;
    if (folders)
        kinds |= QDir::Dirs;
    if (!files && !folders)
        return;
    const QDir dir(ToQPath(folder));
    const QStringList entries = dir.entryList(patterns, kinds, QDir::Unsorted);
    for (const QString& entry : entries)
        names.push_back(entry.toStdWString());
}

bool RemoveFolderRecursively(const std::wstring& folder)
{
    const QString path = ToQPath(folder);
    const QFileInfo self(path);
    // This test comes first because the later ones follow links: a link to a folder would have its
    // target emptied, and a dangling one would pass as already gone.
    if (self.isSymLink())
        return QFile::remove(path);
    // A missing folder counts as removed, so the call can be repeated.
    if (!self.exists())
        return true;
    if (!self.isDir())
        return false;
    QDir dir(path);
    // Hidden and system entries must be listed too, because one left behind makes the final rmdir
    // fail. Without NoDotAndDotDot the walk would climb into the parent folder.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Stops at the first failure; entries removed before it stay removed.
        if (!RemoveEntry(entry))
            return false;
    }
    return QDir().rmdir(self.absoluteFilePath());
}

std::wstring GetModuleFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdWString();
    // Before the application object exists (settings are created during static
    // initialisation) ask the process itself.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toStdWString();
}

std::wstring GetDocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The length test keeps the root "/" whole.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.toStdWString();
}

// Works out the read and write permissions a new file gets under the process's umask. The mask is
// read from /proc because umask() reports it only by setting another, which would affect files
// other threads create meanwhile. 022 holds when the line cannot be read.
QFileDevice::Permissions NewFileMode()
{
    uint mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // mid(6) drops the label "Umask:"; the rest, such as "0022", is octal and gives
                // 18.
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = value;
            }
        }
    }
    // A set mask bit withholds its permission: 022 leaves 0644 and 077 leaves 0600. Execute bits
    // are not granted.
    QFileDevice::Permissions mode;
    if (!(mask & 0400))
        mode |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (!(mask & 0200))
        mode |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (!(mask & 0040))
        mode |= QFileDevice::ReadGroup;
    if (!(mask & 0020))
        mode |= QFileDevice::WriteGroup;
    if (!(mask & 0004))
        mode |= QFileDevice::ReadOther;
    if (!(mask & 0002))
        mode |= QFileDevice::WriteOther;
    return mode;
}

} // namespace Utils
} // namespace Mivo
