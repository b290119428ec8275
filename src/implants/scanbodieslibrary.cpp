/*
 * Keeps the list of scan bodies in memory and converts it to and from XML, while the base class
 * handles the container file, the meshes and the saving. An import runs through LoadFromXml, which
 * reads each element, lets AcceptImported decide about duplicates and appends the accepted ones.
 * Entries added by the latest load always form the tail of the list, and lastAddedCount is the
 * length of that tail. UsedBeforeImport and RenameImportedMesh split the list at that point, so
 * they give meaningful answers only until the next load.
 */
#include "implants/scanbodieslibrary.h"

#include "implants/libraryfiles.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <algorithm>

namespace Mivo {
namespace Implants {

namespace {

inline QString ScanBodyText(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

} // namespace

ScanBodiesLibrary& ScanBodiesLibrary::Instance()
{
    return ProgramLibrary<ScanBodiesLibrary>();
}

ScanBodiesLibrary::ScanBodiesLibrary(const std::wstring& dataFolder, const std::wstring& productKey)
    : LibraryStore(dataFolder, productKey, L"ScanBodies", L".sb", "ScanBodiesLibrary")
{
    // Called here and not in the base constructor, because during that one the virtual calls would
    // not reach this class and scanBodies would not exist yet.
    Load();
}

ScanBodiesLibrary::~ScanBodiesLibrary() = default;

uint8_t* ScanBodiesLibrary::GetScanBodyFile(const std::wstring& fileName, uint32_t& size)
{
    return archive.GetFileBuffer(fileName, size);
}

ScanBody ScanBodiesLibrary::ReadScanBody(const QDomElement& element)
{
    // A missing attribute gives an empty string, so an incomplete element still yields an entry.
    ScanBody scanBody;
    scanBody.Supplier = element.attribute(QStringLiteral("Supplier")).toStdWString();
    scanBody.Type = element.attribute(QStringLiteral("Type")).toStdWString();
    scanBody.Name = element.attribute(QStringLiteral("Name")).toStdWString();
    scanBody.Description = element.attribute(QStringLiteral("Description")).toStdWString();
    scanBody.FileName = element.attribute(QStringLiteral("FileName")).toStdWString();
    return scanBody;
}

bool ScanBodiesLibrary::AcceptImported(const ScanBody& scanBody, int32_t mode)
{
    // The other modes keep duplicates without looking for them.
    if (mode != AppendSkipExisting && mode != AppendOverwriteExisting)
        return true;
    // The search also covers entries added earlier in the same load, so a file that repeats a scan
    // body meets its own first copy here.
    const auto same = std::find_if(scanBodies.begin(), scanBodies.end(),
                                   [&](const ScanBody& s) { return s.IsSame(scanBody); });
    if (mode == AppendSkipExisting) {
        if (same == scanBodies.end())
            return true;
        ++SkippedCount;
        return false;
    }
    if (same != scanBodies.end()) {
        // An equal entry inside the tail was added by this load, so the tail gets shorter with it.
        // With 5 entries and 2 of them added, the tail starts at index 3: dropping index 4 lowers
        // the count to 1, dropping index 1 leaves it at 2. This must come before the erase, which
        // changes the size and invalidates the iterator.
        if (size_t(same - scanBodies.begin()) >= scanBodies.size() - lastAddedCount)
            --lastAddedCount;
        scanBodies.erase(same);
        ++OverwrittenCount;
    }
    return true;
}

bool ScanBodiesLibrary::LoadFromXml(const QDomDocument& document, int32_t mode,
                                    std::vector<std::wstring>& fileNames)
{
    // Reset before the root check, so after a refused document the counts are zero and every entry
    // counts as older.
    ImportedCount = 0;
    SkippedCount = 0;
    OverwrittenCount = 0;
    lastAddedCount = 0;
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("ScanBodies"))
        return false;
    // Cleared only once the root has been recognised; a foreign document leaves the list
    // untouched.
    if (mode == OverwriteLibrary)
        scanBodies.clear();
    for (QDomNode node = root.firstChildElement(QStringLiteral("ScanBody")); !node.isNull();
         node = node.nextSibling()) {
        // Comments between the scan bodies are no scan bodies.
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const ScanBody scanBody = ReadScanBody(element);
        if (!AcceptImported(scanBody, mode))
            continue;
        // A name stays in this list even if a later duplicate in the same document replaces its
        // entry.
        fileNames.push_back(scanBody.FileName);
        scanBodies.push_back(scanBody);
        ++lastAddedCount;
        ++ImportedCount;
    }
    return true;
}

bool ScanBodiesLibrary::MeshNameUsed(const std::wstring& fileName) const
{
    return std::any_of(scanBodies.begin(), scanBodies.end(),
                       [&](const ScanBody& s) { return s.FileName == fileName; });
}

bool ScanBodiesLibrary::UsedBeforeImport(const std::wstring& fileName) const
{
    // With 5 entries and 2 just added, indexes 0 to 2 are the older ones.
    const size_t older = scanBodies.size() - lastAddedCount;
    for (size_t i = 0; i < older; ++i)
        if (scanBodies[i].FileName == fileName)
            return true;
    return false;
}

void ScanBodiesLibrary::RenameImportedMesh(const std::wstring& from, const std::wstring& to)
{
    // Walks the tail only, so older entries that use the same name keep their mesh. Imported
    // entries sharing one mesh are all renamed together.
    for (size_t i = scanBodies.size() - lastAddedCount; i < scanBodies.size(); ++i)
        if (scanBodies[i].FileName == from)
            scanBodies[i].FileName = to;
}

void ScanBodiesLibrary::WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const
{
    QDomDocument document(QStringLiteral("ScanBodies"));
    QDomElement root = document.createElement(QStringLiteral("ScanBodies"));
    document.appendChild(root);
    // The selection may be shorter or longer than the list; entries beyond its end are left out.
    const size_t count = std::min(selection.size(), scanBodies.size());
    for (size_t i = 0; i < count; ++i) {
        if (!selection[i])
            continue;
        const ScanBody& scanBody = scanBodies[i];
        QDomElement element = document.createElement(QStringLiteral("ScanBody"));
        element.setAttribute(QStringLiteral("Supplier"), ScanBodyText(scanBody.Supplier));
        element.setAttribute(QStringLiteral("Type"), ScanBodyText(scanBody.Type));
        element.setAttribute(QStringLiteral("Name"), ScanBodyText(scanBody.Name));
        element.setAttribute(QStringLiteral("Description"), ScanBodyText(scanBody.Description));
        element.setAttribute(QStringLiteral("FileName"), ScanBodyText(scanBody.FileName));
        root.appendChild(element);
    }
    bytes += LibraryXmlText(document);
}

} // namespace Implants
} // namespace Mivo
