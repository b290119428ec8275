/*
 * Supplies library code with date stamps, a way to move unreadable files aside, a completeness
 * test for containers, and the reading and writing of list XML. The functions share no state.
 * ParseLibraryXml goes through the text twice, first for entity declarations and then to build the
 * document, and leaves the document empty whenever it fails.
 */
#include "implants/libraryfiles.h"

#include "utils/archivefile.h"
#include "utils/pathfunctions.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace Mivo {
namespace Implants {

std::wstring LibraryDateStamp()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .toStdWString();
}

bool SetLibraryFileAside(const std::wstring& path, const std::wstring& datedPath)
{
    std::wstring target = datedPath;
    const std::wstring extension = Utils::ExtractFileExtension(datedPath);
    const std::wstring stem = datedPath.substr(0, datedPath.size() - extension.size());
    // If the name ending in 41.il is taken, 41_2.il is tried next, then 41_3.il, up to _999. The
    // stamp only counts whole seconds, so equal names can occur.
    for (int i = 2; Utils::FileExists(target) && i < 1000; ++i)
        target = stem + L"_" + std::to_wstring(i) + extension;
    return Utils::RenameFile(path, target);
}

bool ArchiveIsComplete(const Utils::ArchiveFile& archive)
{
    const int64_t fileSize = QFileInfo(QString::fromStdWString(archive.GetPath())).size();
    // An entry of 500 bytes at position 4000 needs a file of at least 4500 bytes. A container
    // without entries counts as complete.
    for (const Utils::ArchiveFileEntry& entry : archive.GetEntries())
        if (!entry.changed && entry.dataPosition + int64_t(entry.size) > fileSize)
            return false;
    return true;
}

namespace {

// Entity declarations can only stand in the document type, before the root element, so
// the look stops at the first element.
bool DeclaresEntities(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return !reader.entityDeclarations().isEmpty();
        // Malformed text also ends the look with false; the full parse in ParseLibraryXml then
        // rejects it.
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            return false;
    }
    return false;
}

} // namespace

bool ParseLibraryXml(const QByteArray& text, QDomDocument& document)
{
    document.clear();
    if (DeclaresEntities(text))
        return false;
    // A new reader is needed because the one in DeclaresEntities has already moved through the
    // text.
    QXmlStreamReader reader(text);
    // Library text has no use for entities; a small limit stops any expansion chain early.
    reader.setEntityExpansionLimit(64);
    if (!document.setContent(&reader, false)) {
        document.clear();
        return false;
    }
    return true;
}

QByteArray LibraryXmlText(const QDomDocument& document)
{
    // The document built by WriteXml holds no XML declaration of its own, so it is put in front
    // here.
    QByteArray text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += document.toByteArray(1);
    return text;
}

} // namespace Implants
} // namespace Mivo
