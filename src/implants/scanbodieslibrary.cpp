#include "implants/scanbodieslibrary.h"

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

namespace {

inline QString ScanBodyText(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

} // namespace

ScanBodiesLibrary& ScanBodiesLibrary::Instance()
{
    static ScanBodiesLibrary library(
        ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder(),
        ApplicationSettings::ApplicationSettings::Instance().GetApplicationKey());
    return library;
}

ScanBodiesLibrary::ScanBodiesLibrary(const std::wstring& dataFolder, const std::wstring& productKey)
    : folder(Utils::AppendPathSeparator(dataFolder)), key(productKey)
{
    Load();
}

ScanBodiesLibrary::~ScanBodiesLibrary()
{
    archive.Close();
}

std::wstring ScanBodiesLibrary::GetArchivePath() const
{
    return folder + key + L"ScanBodies.sb";
}

std::wstring ScanBodiesLibrary::GetOldXmlPath() const
{
    return folder + key + L"ScanBodies.xml";
}

std::wstring ScanBodiesLibrary::GetXmlEntryName() const
{
    return key + L"ScanBodies.xml";
}

std::wstring ScanBodiesLibrary::GetBackupPath() const
{
    return folder + key + L"ScanBodies" + LibraryDateStamp() + L".sb";
}

std::wstring ScanBodiesLibrary::GetXmlBackupPath() const
{
    return folder + key + L"ScanBodies" + LibraryDateStamp() + L".xml";
}

void ScanBodiesLibrary::Load()
{
    // A fresh account may not have the data folder yet.
    QDir().mkpath(ScanBodyText(folder));
    QDomDocument document;
    if (!OpenLibraryArchive(
            archive, archiveOpen,
            {GetArchivePath(), GetOldXmlPath(), GetXmlEntryName(), GetBackupPath(), GetXmlBackupPath()},
            "ScanBodiesLibrary::Load", document))
        return;
    std::vector<std::wstring> fileNames;
    // The next save would write the empty library over an unreadable list: keep a copy.
    if (!LoadFromXml(document, OverwriteLibrary, fileNames))
        archive.SaveCopyAs(GetBackupPath());
}

uint8_t* ScanBodiesLibrary::GetScanBodyFile(const std::wstring& fileName, uint32_t& size)
{
    return archive.GetFileBuffer(fileName, size);
}

ScanBody ScanBodiesLibrary::ReadScanBody(const QDomElement& element)
{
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
    if (mode != AppendSkipExisting && mode != AppendOverwriteExisting)
        return true;
    const auto same = std::find_if(scanBodies.begin(), scanBodies.end(),
                                   [&](const ScanBody& s) { return s.IsSame(scanBody); });
    if (mode == AppendSkipExisting) {
        if (same == scanBodies.end())
            return true;
        ++SkippedCount;
        return false;
    }
    if (same != scanBodies.end()) {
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
    ImportedCount = 0;
    SkippedCount = 0;
    OverwrittenCount = 0;
    lastAddedCount = 0;
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("ScanBodies"))
        return false;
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
        fileNames.push_back(scanBody.FileName);
        scanBodies.push_back(scanBody);
        ++lastAddedCount;
        ++ImportedCount;
    }
    return true;
}

bool ScanBodiesLibrary::UsedByOlder(const std::wstring& fileName) const
{
    const size_t older = scanBodies.size() - lastAddedCount;
    for (size_t i = 0; i < older; ++i)
        if (scanBodies[i].FileName == fileName)
            return true;
    return false;
}

std::wstring ScanBodiesLibrary::StoreMesh(const std::wstring& fileName, const uint8_t* data, uint32_t size)
{
    uint32_t storedSize = 0;
    uint8_t* stored = archive.GetFileBuffer(fileName, storedSize);
    const bool differs = stored && (storedSize != size || std::memcmp(stored, data, size) != 0);
    Utils::ArchiveFile::ReleaseFileBuffer(stored);
    if (!differs || !UsedByOlder(fileName)) {
        archive.AddFile(fileName, data, size, true);
        return fileName;
    }
    // Another scan body's different mesh lies under that name: keep both.
    const std::wstring extension = Utils::ExtractFileExtension(fileName);
    const std::wstring stem = fileName.substr(0, fileName.size() - extension.size());
    for (uint32_t i = 2;; ++i) {
        const std::wstring candidate = stem + L"_" + std::to_wstring(i) + extension;
        const bool taken =
            std::any_of(archive.GetEntries().begin(), archive.GetEntries().end(),
                        [&](const Utils::ArchiveFileEntry& e) { return e.name == candidate; }) ||
            std::any_of(scanBodies.begin(), scanBodies.end(),
                        [&](const ScanBody& s) { return s.FileName == candidate; });
        if (!taken) {
            archive.AddFile(candidate, data, size, true);
            return candidate;
        }
    }
}

bool ScanBodiesLibrary::ImportLibrary(const std::wstring& path, int32_t mode, bool makeBackup)
{
    if (makeBackup)
        archive.SaveCopyAs(GetBackupPath());
    std::vector<std::wstring> fileNames;
    QDomDocument document;
    if (Utils::ArchiveFile::IsArchiveFile(path)) {
        Utils::ArchiveFile imported;
        if (!imported.OpenForRead(path))
            return false;
        if (!ArchiveIsComplete(imported)) {
            imported.Close();
            return false;
        }
        uint32_t size = 0;
        uint8_t* buffer = imported.GetFileBuffer(GetXmlEntryName(), size);
        if (!buffer) {
            imported.Close();
            return false;
        }
        const QByteArray text(reinterpret_cast<const char*>(buffer), int(size));
        Utils::ArchiveFile::ReleaseFileBuffer(buffer);
        ParseLibraryXml(text, document);
        const bool loaded = LoadFromXml(document, mode, fileNames);
        std::set<std::wstring> copied;
        for (const std::wstring& fileName : fileNames) {
            if (fileName.empty() || !copied.insert(fileName).second)
                continue;
            uint32_t meshSize = 0;
            uint8_t* mesh = imported.GetFileBuffer(fileName, meshSize);
            if (!mesh)
                continue;
            const std::wstring stored = StoreMesh(fileName, mesh, meshSize);
            Utils::ArchiveFile::ReleaseFileBuffer(mesh);
            if (stored == fileName)
                continue;
            for (size_t i = scanBodies.size() - lastAddedCount; i < scanBodies.size(); ++i)
                if (scanBodies[i].FileName == fileName)
                    scanBodies[i].FileName = stored;
        }
        imported.Close();
        return loaded && Save();
    }
    QFile file(ScanBodyText(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ParseLibraryXml(file.readAll(), document);
    file.close();
    if (!LoadFromXml(document, mode, fileNames))
        return false;
    return Save();
}

void ScanBodiesLibrary::WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const
{
    QDomDocument document(QStringLiteral("ScanBodies"));
    QDomElement root = document.createElement(QStringLiteral("ScanBodies"));
    document.appendChild(root);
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

bool ScanBodiesLibrary::Save()
{
    QByteArray xml;
    WriteXml(xml, std::vector<bool>(scanBodies.size(), true));
    const uint8_t* data = reinterpret_cast<const uint8_t*>(xml.constData());
    bool ok = true;
    if (archiveOpen) {
        ok = archive.OverwriteFile(GetXmlEntryName(), data, uint32_t(xml.size()), false);
        ok = archive.Close() && ok;
    } else if (!Utils::FileExists(GetArchivePath())) {
        Utils::ArchiveFile fresh;
        ok = fresh.OpenForWrite(GetArchivePath(), false) &&
             fresh.AddFile(GetXmlEntryName(), data, uint32_t(xml.size()), false);
        ok = fresh.Close() && ok;
    } else {
        ok = false; // an unreadable file that could not be set aside is never overwritten
    }
    archiveOpen = archive.OpenForRead(GetArchivePath());
    if (!ok || !archiveOpen) {
        Utils::Log("ScanBodiesLibrary::Save write error");
        return false;
    }
    return true;
}

} // namespace Implants
} // namespace Mivo
