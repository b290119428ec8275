#pragma once
// What the implants and scan-bodies libraries share about their files: the date stamp of
// backups and moved-aside files, and the guarded parse of library XML.
#include <string>

class QByteArray;
class QDomDocument;

namespace Mivo {
namespace Utils {
class ArchiveFile;
}
namespace Implants {

// Local year, month, day, hour, minute and second without leading zeros, joined by '_'
// (2026_7_3_9_5_41).
std::wstring LibraryDateStamp();

// Moves a library file that cannot be read out of the way, to the given dated name (or,
// when a file of that name is there already, that name with "_2", "_3" ... before its
// extension), so that a damaged catalogue is never overwritten. True when moved.
bool SetLibraryFileAside(const std::wstring& path, const std::wstring& datedPath);

// True when every stored file of an archive open for reading lies wholly inside its file.
// The container indexes a cut-off file without complaint and finds the damage only when
// the entry is read; a library must not take a half catalogue for a whole one.
bool ArchiveIsComplete(const Utils::ArchiveFile& archive);

// Parses library XML into a document. Library files come from outside (exchange files,
// mail attachments): a document type that declares entities is refused before anything is
// expanded, and the stream reader neither loads external entities nor expands without a
// limit. False (document emptied) on any of that or on malformed text.
bool ParseLibraryXml(const QByteArray& text, QDomDocument& document);

// The file names of one library in its data folder.
struct LibraryFileNames
{
    std::wstring archive;   // the container
    std::wstring oldXml;    // an older plain XML library, packed in once
    std::wstring xmlEntry;  // the container's entry holding the list
    std::wstring backup;    // dated name for a container set aside
    std::wstring xmlBackup; // dated name for the packed plain library
};

// Opens a library's container for reading at first use: an older plain XML library is
// packed in once (and moved to its dated name only once its text is safely stored); a
// damaged or foreign file under the container's name is set aside, never overwritten, and
// an empty container starts in its place. archiveOpen tells whether archive is open. True,
// with the parsed list in document (empty when it does not parse), when the container
// holds a list entry.
bool OpenLibraryArchive(Utils::ArchiveFile& archive, bool& archiveOpen, const LibraryFileNames& names,
                        const char* owner, QDomDocument& document);

// The XML text a library writes: the declaration line, then the document indented by one
// space per level, in UTF-8.
QByteArray LibraryXmlText(const QDomDocument& document);

} // namespace Implants
} // namespace Mivo
