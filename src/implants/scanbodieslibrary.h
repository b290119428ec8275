#pragma once
// The catalogue of scan bodies that the implants panel adds to placed implants. Kept like
// the implants library: one container file in the application data folder with an XML
// entry and the mesh entries, loaded at first use and filled only by importing exchange
// files (".sbl") in the three import modes.
#include <cstdint>
#include <string>
#include <vector>

#include "implants/librarystore.h"
#include "implants/scanbody.h"

class QByteArray;
class QDomDocument;
class QDomElement;

namespace Mivo {
namespace Implants {

class ScanBodiesLibrary : public LibraryStore
{
public:
    // The program's library, in the application data folder; created and loaded at the
    // first call.
    static ScanBodiesLibrary& Instance();

    // A library kept in the given folder under the given product key; loads it at once.
    ScanBodiesLibrary(const std::wstring& dataFolder, const std::wstring& productKey);
    // Closes the archive; nothing is saved at exit (only imports change the library).
    ~ScanBodiesLibrary() override;

    uint32_t GetScanBodiesCount() const { return uint32_t(scanBodies.size()); }
    // The scan body at a library index; the index must be below the count.
    const ScanBody& GetScanBody(uint32_t index) const { return scanBodies[index]; }
    const std::vector<ScanBody>& GetScanBodies() const { return scanBodies; }

    // A new buffer with the bytes of the named mesh entry and their number in size, or null;
    // free it with ArchiveFile::ReleaseFileBuffer.
    uint8_t* GetScanBodyFile(const std::wstring& fileName, uint32_t& size);
    // Appends the XML text of the scan bodies whose bit is set (indexes below the
    // selection's size only).
    void WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const override;
    bool LoadFromXml(const QDomDocument& document, int32_t mode,
                     std::vector<std::wstring>& fileNames) override;
    static ScanBody ReadScanBody(const QDomElement& element);
    // Whether a scan body read from a document is added (and, in mode 2, drops the equal one).
    bool AcceptImported(const ScanBody& scanBody, int32_t mode);

protected:
    size_t EntryCount() const override { return scanBodies.size(); }
    bool MeshNameUsed(const std::wstring& fileName) const override;
    bool UsedBeforeImport(const std::wstring& fileName) const override;
    void RenameImportedMesh(const std::wstring& from, const std::wstring& to) override;

private:
    std::vector<ScanBody> scanBodies;
    // The scan bodies the last LoadFromXml added: always the last ones of the list.
    uint32_t lastAddedCount = 0;
};

} // namespace Implants
} // namespace Mivo
