#pragma once
// Helpers of the library files: the date stamp of backups and moved-aside files, the
// completeness check of a container, and the guarded parse and text of library XML.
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

// The XML text a library writes: the declaration line, then the document indented by one
// space per level, in UTF-8.
QByteArray LibraryXmlText(const QDomDocument& document);

} // namespace Implants
} // namespace Mivo
