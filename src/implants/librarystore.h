#pragma once
// What the implants and scan-bodies libraries share: one container file in the application
// data folder holding an XML entry that lists the entries and one entry per stored mesh,
// the file names around it (older plain XML library, dated backups), loading at first use,
// writing the list back, and importing library files in the three import modes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "implants/importmode.h"
#include "utils/archivefile.h"

class QByteArray;
class QDomDocument;

namespace Mivo {
namespace Implants {

class LibraryStore
{
public:
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    // Imports a library file (a container or plain XML, told apart by content) under an
    // ImportMode; the counters then hold this import's counts. False when the file cannot
    // be read, is refused or names no library of this kind, or when the result cannot be
    // saved.
    bool ImportLibrary(const std::wstring& path, int32_t mode, bool makeBackup);
    // Writes the library into its archive. False, with the old archive kept, when the
    // archive cannot be written.
    bool Save();
    // Appends the XML text of the selected entries.
    virtual void WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const = 0;
    // Reads a parsed document into the library; appends the mesh file name of every entry
    // it added.
    virtual bool LoadFromXml(const QDomDocument& document, int32_t mode,
                             std::vector<std::wstring>& fileNames) = 0;

    std::wstring GetArchivePath() const;
    std::wstring GetOldXmlPath() const;
    std::wstring GetXmlEntryName() const;
    std::wstring GetBackupPath() const;
    std::wstring GetXmlBackupPath() const;

    // Counts of the last LoadFromXml.
    uint32_t SkippedCount = 0;
    uint32_t OverwrittenCount = 0;
    uint32_t ImportedCount = 0;

protected:
    // The program's library of a kind: in the application data folder under the program's
    // key, made and loaded at the first call (also when two threads ask at once).
    template <class Library> static Library& ProgramLibrary()
    {
        static Library library(ProgramDataFolder(), ProgramKey());
        return library;
    }
    static std::wstring ProgramDataFolder();
    static std::wstring ProgramKey();

    // A library kept in the given folder under the given product key, its files named
    // key + name (the container with extension); ownerName names it in the log.
    LibraryStore(const std::wstring& dataFolder, const std::wstring& productKey, const wchar_t* name,
                 const wchar_t* extension, const char* ownerName);
    // Closes the archive; a library that saves at exit does so in its own destructor, while
    // its entries are still there.
    virtual ~LibraryStore();

    // Opens the container at first use and reads its list. An older plain XML library is
    // packed in once (and moved to its dated name only once its text is safely stored); a
    // damaged or foreign file under the container's name is set aside, never overwritten,
    // and an empty container starts in its place. Called by the constructor of the library
    // (the entries are its own).
    void Load();
    // Stores mesh bytes under a file name. When another entry's mesh (usedByOthers tells)
    // already lies under that name with other bytes, the bytes go under a free name, which
    // is returned (the caller renames its entries); otherwise the name itself.
    std::wstring StoreMesh(const std::wstring& fileName, const uint8_t* data, uint32_t size,
                           const std::function<bool(const std::wstring&)>& usedByOthers);

    // The number of entries.
    virtual size_t EntryCount() const = 0;
    // Whether any entry's mesh is stored under the name.
    virtual bool MeshNameUsed(const std::wstring& fileName) const = 0;
    // Whether an entry the last LoadFromXml did not add keeps its mesh under the name.
    virtual bool UsedBeforeImport(const std::wstring& fileName) const = 0;
    // Renames the mesh of the entries the last LoadFromXml added.
    virtual void RenameImportedMesh(const std::wstring& from, const std::wstring& to) = 0;

    std::wstring folder;
    std::wstring key;
    Utils::ArchiveFile archive;
    bool archiveOpen = false;
    // False while the last save failed.
    bool saved = true;

private:
    // Reads the list entry of an open container; false when there is none.
    bool ReadListEntry(Utils::ArchiveFile& container, QDomDocument& document) const;
    bool OpenArchive(QDomDocument& document);

    std::wstring baseName;
    std::wstring archiveExtension;
    const char* owner;
};

} // namespace Implants
} // namespace Mivo
