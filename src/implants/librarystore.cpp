/*
 * Loads, saves and imports one library container on behalf of a derived class, which supplies the
 * list through LoadFromXml and WriteXml and answers questions about mesh names. Between operations
 * the archive stays open for reading so that meshes can be fetched; Save closes it, which writes
 * the pending changes, and opens it again. archiveOpen tells Save whether there is a container to
 * update, and saved records how the last save ended. An import must run LoadFromXml before it
 * copies meshes, since the name checks depend on which entries are new.
 */
#include "implants/librarystore.h"

#include "applicationsettings/applicationsettings.h"
#include "implants/libraryfiles.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <set>

namespace Mivo {
namespace Implants {

// Only sets up the parts of the paths. The derived constructor calls Load, because the virtual
// methods it needs are not available yet.
LibraryStore::LibraryStore(const std::wstring& dataFolder, const std::wstring& productKey,
                           const wchar_t* name, const wchar_t* extension, const char* ownerName)
    : folder(Utils::AppendPathSeparator(dataFolder)), key(productKey), baseName(name),
      archiveExtension(extension), owner(ownerName)
{
}

std::wstring LibraryStore::ProgramDataFolder()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder();
}

std::wstring LibraryStore::ProgramKey()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetApplicationKey();
}

LibraryStore::~LibraryStore()
{
    archive.Close();
}

// With folder D:/data/, key K1 and the base name Implants this gives D:/data/K1Implants.il; the
// list entry inside is K1Implants.xml.
std::wstring LibraryStore::GetArchivePath() const
{
    return folder + key + baseName + archiveExtension;
}

std::wstring LibraryStore::GetOldXmlPath() const
{
    return folder + key + baseName + L".xml";
}

std::wstring LibraryStore::GetXmlEntryName() const
{
    return key + baseName + L".xml";
}

std::wstring LibraryStore::GetBackupPath() const
{
    return folder + key + baseName + LibraryDateStamp() + archiveExtension;
}

std::wstring LibraryStore::GetXmlBackupPath() const
{
    return folder + key + baseName + LibraryDateStamp() + L".xml";
}

// True means that the entry was found, not that its text was good. After a failed parse the
// document is empty and LoadFromXml refuses it, which is how Load comes to keep a copy of an
// unreadable list.
bool LibraryStore::ReadListEntry(Utils::ArchiveFile& container, QDomDocument& document) const
{
    uint32_t size = 0;
    uint8_t* buffer = container.GetFileBuffer(GetXmlEntryName(), size);
    if (!buffer)
        return false;
    // The byte array copies the text, so the buffer can be released before parsing.
    const QByteArray text(reinterpret_cast<const char*>(buffer), int(size));
    Utils::ArchiveFile::ReleaseFileBuffer(buffer);
    ParseLibraryXml(text, document);
    return true;
}

// Leaves the archive open for reading whenever it can, and returns true only when there is a list
// entry to load. A missing or unreadable container is replaced by an empty one and gives false, so
// the library starts empty.
bool LibraryStore::OpenArchive(QDomDocument& document)
{
    const std::wstring archivePath = GetArchivePath();
    const std::wstring oldXml = GetOldXmlPath();
    // A library kept as a plain XML file is packed into a container once. The XML file is renamed
    // only after the entry was added and the container closed without error; until then it stays
    // in place.
    if (!Utils::FileExists(archivePath) && Utils::FileExists(oldXml)) {
        Utils::ArchiveFile packed;
        if (packed.OpenForWrite(archivePath, false)) {
            const bool added = packed.AddFile(oldXml, GetXmlEntryName(), false);
            if (packed.Close() && added)
                Utils::RenameFile(oldXml, GetXmlBackupPath());
        }
    }
    archiveOpen = archive.OpenForRead(archivePath);
    if (archiveOpen && !ArchiveIsComplete(archive)) {
        // Closed before the file is renamed below, so that it is not still held open then.
        archive.Close();
        archiveOpen = false;
    }
    if (!archiveOpen) {
        if (Utils::FileExists(archivePath) && !SetLibraryFileAside(archivePath, GetBackupPath()))
            Utils::Log("%s::Load cannot set the unreadable library aside", owner);
        // If moving aside failed, the file is still there and archiveOpen stays false, which makes
        // Save refuse to write.
        if (!Utils::FileExists(archivePath)) {
            Utils::ArchiveFile empty;
            if (empty.OpenForWrite(archivePath, false))
                empty.Close();
            archiveOpen = archive.OpenForRead(archivePath);
        }
        return false;
    }
    return ReadListEntry(archive, document);
}

void LibraryStore::Load()
{
    // A fresh account may not have the data folder yet.
    QDir().mkpath(QString::fromStdWString(folder));
    QDomDocument document;
    if (!OpenArchive(document))
        return;
    std::vector<std::wstring> fileNames;
    // The next save would write the empty library over an unreadable list: keep a copy.
    if (!LoadFromXml(document, OverwriteLibrary, fileNames))
        archive.SaveCopyAs(GetBackupPath());
}

// Stores a mesh and returns the name it ended up under, which the caller must put into its entry.
// The wanted name is used if nothing is stored there, if the stored bytes are equal, or if no
// other entry uses it. Otherwise a number is added: with body.stl in use for a different mesh and
// body_2.stl taken, the result is body_3.stl.
std::wstring LibraryStore::StoreMesh(const std::wstring& fileName, const uint8_t* data, uint32_t size,
                                     const std::function<bool(const std::wstring&)>& usedByOthers)
{
    uint32_t storedSize = 0;
    uint8_t* stored = archive.GetFileBuffer(fileName, storedSize);
    // The sizes are compared first, so memcmp runs only over buffers of equal length.
    const bool differs = stored && (storedSize != size || std::memcmp(stored, data, size) != 0);
    Utils::ArchiveFile::ReleaseFileBuffer(stored);
    // Meshes from different makers often share a plain name such as "body.stl"; replacing
    // the stored bytes would silently give another entry this one's mesh.
    if (!differs || !usedByOthers(fileName)) {
        archive.AddFile(fileName, data, size, true);
        return fileName;
    }
    const std::wstring extension = Utils::ExtractFileExtension(fileName);
    const std::wstring stem = fileName.substr(0, fileName.size() - extension.size());
    for (uint32_t i = 2;; ++i) {
        const std::wstring candidate = stem + L"_" + std::to_wstring(i) + extension;
        // Both checks are needed: an entry may name a mesh that is not stored in the archive.
        // During an import this also covers names of new entries whose meshes have not been copied
        // yet.
        const bool taken =
            std::any_of(archive.GetEntries().begin(), archive.GetEntries().end(),
                        [&](const Utils::ArchiveFileEntry& e) { return e.name == candidate; }) ||
            MeshNameUsed(candidate);
        if (!taken) {
            archive.AddFile(candidate, data, size, true);
            return candidate;
        }
    }
}

bool LibraryStore::ImportLibrary(const std::wstring& path, int32_t mode, bool makeBackup)
{
    // Taken before anything is changed, so the copy shows the library as it was before the import.
    if (makeBackup)
        archive.SaveCopyAs(GetBackupPath());
    std::vector<std::wstring> fileNames;
    QDomDocument document;
    if (Utils::ArchiveFile::IsArchiveFile(path)) {
        Utils::ArchiveFile imported;
        if (!imported.OpenForRead(path))
            return false;
        if (!ArchiveIsComplete(imported) || !ReadListEntry(imported, document)) {
            imported.Close();
            return false;
        }
        // Must come before the mesh loop: it fills fileNames and sets which entries count as new
        // for UsedBeforeImport. If it fails, fileNames is empty, nothing is copied and Save is not
        // called.
        const bool loaded = LoadFromXml(document, mode, fileNames);
        // Every mesh of the new entries, once each; a name that has to change because an
        // older entry's different mesh holds it changes in all the new entries.
        std::set<std::wstring> copied;
        for (const std::wstring& fileName : fileNames) {
            if (fileName.empty() || !copied.insert(fileName).second)
                continue;
            uint32_t meshSize = 0;
            uint8_t* mesh = imported.GetFileBuffer(fileName, meshSize);
            // A mesh missing from the imported file does not stop the import; its entry keeps the
            // name without bytes behind it.
            if (!mesh)
                continue;
            const std::wstring stored = StoreMesh(fileName, mesh, meshSize, [this](const std::wstring& name) {
                return UsedBeforeImport(name);
            });
            Utils::ArchiveFile::ReleaseFileBuffer(mesh);
            if (stored != fileName)
                RenameImportedMesh(fileName, stored);
        }
        imported.Close();
        // A library that was imported but could not be written is no success.
        return loaded && Save();
    }
    // A file that is not a container is read as a bare XML list, which brings entries but no
    // meshes.
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The result is not needed here: a failed parse leaves the document empty, and LoadFromXml
    // turns that down before it touches the library.
    ParseLibraryXml(file.readAll(), document);
    file.close();
    if (!LoadFromXml(document, mode, fileNames))
        return false;
    return Save();
}

// Writes the current list, and with it the meshes added or removed since the last save, as these
// reach the disk when the archive closes. An open archive is updated, a missing one is created,
// and an existing file that could not be opened is left as it is and counts as a failure.
bool LibraryStore::Save()
{
    QByteArray xml;
    WriteXml(xml, std::vector<bool>(EntryCount(), true));
    const uint8_t* data = reinterpret_cast<const uint8_t*>(xml.constData());
    bool ok = true;
    if (archiveOpen) {
        ok = archive.OverwriteFile(GetXmlEntryName(), data, uint32_t(xml.size()), false);
        // Close rewrites the archive through a temporary file; on failure the old one stays.
        ok = archive.Close() && ok;
    } else if (!Utils::FileExists(GetArchivePath())) {
        // The archive could not be opened at load (no folder then, say): start it now.
        Utils::ArchiveFile fresh;
        ok = fresh.OpenForWrite(GetArchivePath(), false) &&
             fresh.AddFile(GetXmlEntryName(), data, uint32_t(xml.size()), false);
        ok = fresh.Close() && ok;
    } else {
        ok = false; // an unreadable file that could not be set aside is never overwritten
    }
    // Reopened after failure as well, so that meshes can still be read and the next Save has an
    // archive to update. A save counts as done only if this succeeds too.
    archiveOpen = archive.OpenForRead(GetArchivePath());
    saved = ok && archiveOpen;
    if (!saved)
        Utils::Log("%s::Save write error", owner);
    return saved;
}

} // namespace Implants
} // namespace Mivo
