/*
 * Keeps the implant catalogue as a list of owned ImplantSettings in memory and mirrors it in the
 * container file that LibraryStore handles. The constructor has the base load the list through
 * LoadFromXml; an edit changes the list, settles the mesh names and calls Save, which comes back
 * here through WriteXml. Loading the list does not load the meshes: GetImplant fetches their bytes
 * from the archive on demand. lastAdded marks what the latest LoadFromXml brought in, so that an
 * import can tell names held by older implants from names of new ones. Adding or removing can
 * shift indexes, while a pointer holds until its implant is deleted.
 */
#include "implants/implantslibrary.h"

#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/libraryfiles.h"
#include "utils/log.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <algorithm>
#include <new>

namespace Mivo {
namespace Implants {

namespace {

inline QString Q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Producer, line and name together are the identity of an implant, compared exactly and with case.
// FindImplant tests the same three fields, so both must change together.
bool SameIdentity(const ImplantSettings& a, const ImplantSettings& b)
{
    return a.producer == b.producer && a.line == b.line && a.name == b.name;
}

// Ordinal comparison of the UTF-16 code units, as the names are stored.
bool CompareImplantNames(const ImplantSettings* a, const ImplantSettings* b)
{
    return Q(a->name) < Q(b->name);
}

// A selection shorter than the list leaves the rest selected: {true, false} with four implants
// takes 0, 2 and 3.
bool Selected(const std::vector<bool>& selection, size_t i)
{
    return i >= selection.size() || selection[i];
}

// A profile vector as library files hold it: <Name><NameItem Value="..."/>...</Name>.
QDomElement ImplantVectorElement(QDomDocument& document, const QString& name,
                                 const std::vector<double>& values)
{
    QDomElement vector = document.createElement(name);
    // Values 1.5 and 2 under the name RadiusVector give two RadiusVectorItem children in that
    // order. LoadFromXml takes the position in the profile from the order of the items, so it must
    // be kept.
    for (double value : values) {
        QDomElement item = document.createElement(name + QStringLiteral("Item"));
        item.setAttribute(QStringLiteral("Value"), value);
        vector.appendChild(item);
    }
    return vector;
}

// Layer kinds written to and read from library files: body, abutment, insert profile.
const uint32_t kLibraryLayerKinds = 3;

} // namespace

ImplantsLibrary& ImplantsLibrary::Instance()
{
    return ProgramLibrary<ImplantsLibrary>();
}

// Load must be called here and not in the base constructor, because it calls the virtual
// LoadFromXml, which reaches this class only once the base is built.
ImplantsLibrary::ImplantsLibrary(const std::wstring& dataFolder, const std::wstring& productKey)
    : LibraryStore(dataFolder, productKey, L"Implants", L".il", "ImplantsLibrary")
{
    Load();
}

// Save comes before Clear, or an empty list would be written. It also has to run here, while the
// virtual WriteXml still leads to this class; the base destructor then only closes the archive.
ImplantsLibrary::~ImplantsLibrary()
{
    Save();
    Clear();
}

// Frees every implant, so pointers handed out earlier end here. lastAdded points to the same
// objects without owning them and is emptied with the list.
void ImplantsLibrary::Clear()
{
    for (ImplantSettings* implant : implants)
        delete implant;
    implants.clear();
    lastAdded.clear();
}

ImplantSettings* ImplantsLibrary::GetImplantAt(uint32_t index) const
{
    return index < implants.size() ? implants[index] : nullptr;
}

ImplantSettings* ImplantsLibrary::GetImplant(uint32_t index)
{
    ImplantSettings* implant = GetImplantAt(index);
    if (!implant)
        return nullptr;
    for (const auto& entry : implant->GetLayers()) {
        ImplantLayer* layer = entry.second;
        // A layer that already has mesh bytes is left alone, so a repeated call reads nothing
        // again and does not replace bytes set in memory. A layer without a file name has nothing
        // to look up.
        if (!layer || !layer->GetFileData().empty() || layer->fileName.empty())
            continue;
        uint32_t size = 0;
        uint8_t* buffer = archive.GetFileBuffer(layer->fileName, size);
        // A mesh the archive cannot deliver leaves its layer without data; the implant is still
        // returned.
        if (!buffer)
            continue;
        // The vector takes its own copy of the bytes, so the archive's buffer can be released
        // right after.
        layer->SetFileData(std::vector<uint8_t>(buffer, buffer + size));
        Utils::ArchiveFile::ReleaseFileBuffer(buffer);
    }
    return implant;
}

// Relies on FindImplant returning the list size when there is no match.
bool ImplantsLibrary::Contains(const std::wstring& producer, const std::wstring& line,
                               const std::wstring& name) const
{
    return FindImplant(producer, line, name) < implants.size();
}

uint32_t ImplantsLibrary::FindImplant(const std::wstring& producer, const std::wstring& line,
                                      const std::wstring& name) const
{
    for (size_t i = 0; i < implants.size(); ++i)
        if (implants[i]->producer == producer && implants[i]->line == line && implants[i]->name == name)
            return uint32_t(i);
    return uint32_t(implants.size());
}

// With no owners to leave out, every implant counts, including those just imported. StoreMesh
// needs this when it looks for a free name.
bool ImplantsLibrary::MeshNameUsed(const std::wstring& fileName) const
{
    return UsedByOthers(fileName, {});
}

// Leaves out the implants of the current import, so a true result means that an older implant
// refers to the name and its stored mesh must not be replaced.
bool ImplantsLibrary::UsedBeforeImport(const std::wstring& fileName) const
{
    return UsedByOthers(fileName, lastAdded);
}

// Changes every matching layer of the new implants, so two of them that shared a mesh in the
// imported file still share it afterwards. Older implants keep the old name and the mesh stored
// under it.
void ImplantsLibrary::RenameImportedMesh(const std::wstring& from, const std::wstring& to)
{
    for (ImplantSettings* implant : lastAdded)
        for (const auto& entry : implant->GetLayers())
            if (entry.second && entry.second->fileName == from)
                entry.second->fileName = to;
}

// Owners are matched by address, not by identity fields. An implant in owners is skipped with all
// its layers, so its own use of the name never counts.
bool ImplantsLibrary::UsedByOthers(const std::wstring& fileName,
                                   const std::vector<ImplantSettings*>& owners) const
{
    for (const ImplantSettings* implant : implants) {
        if (std::find(owners.begin(), owners.end(), implant) != owners.end())
            continue;
        for (const auto& entry : implant->GetLayers())
            if (entry.second && entry.second->fileName == fileName)
                return true;
    }
    return false;
}

// Puts the mesh bytes held in memory into the archive and takes over the name StoreMesh chose,
// which may differ from the one asked for. A layer with a name but no bytes keeps its name, since
// its mesh was simply not loaded. Must run before Save, which writes these names into the list.
void ImplantsLibrary::StoreLayerMeshes(ImplantSettings& settings)
{
    for (const auto& entry : settings.GetLayers()) {
        ImplantLayer* layer = entry.second;
        if (!layer || layer->GetFileData().empty() || layer->fileName.empty())
            continue;
        const std::vector<uint8_t>& data = layer->GetFileData();
        // The implant being stored is left out of the check, so it may replace its own mesh under
        // the same name; only use by another implant forces a new name.
        layer->fileName =
            StoreMesh(layer->fileName, data.data(), uint32_t(data.size()),
                      [&](const std::wstring& name) { return UsedByOthers(name, {&settings}); });
    }
}

bool ImplantsLibrary::AddImplant(const ImplantSettings& settings)
{
    ImplantSettings* copy = new (std::nothrow) ImplantSettings;
    if (!copy)
        return false;
    *copy = settings;
    // Works on the copy, so a changed mesh name does not show in the caller's settings.
    StoreLayerMeshes(*copy);
    implants.push_back(copy);
    // Only the pointers move, so implants keep their addresses, but indexes from before the call
    // may now mean another implant. The stable sort keeps implants of equal name in their present
    // order.
    std::stable_sort(implants.begin(), implants.end(), CompareImplantNames);
    Save();
    return true;
}

// The object at the index is assigned to, not exchanged, so pointers to it stay valid. The list is
// not sorted again: the index still means this implant even if its name changed.
bool ImplantsLibrary::ReplaceImplant(uint32_t index, const ImplantSettings& settings)
{
    if (index >= implants.size())
        return false;
    *implants[index] = settings;
    StoreLayerMeshes(*implants[index]);
    Save();
    return true;
}

void ImplantsLibrary::RemoveImplant(uint32_t index)
{
    if (index >= implants.size())
        return;
    ImplantSettings* implant = implants[index];
    for (const auto& entry : implant->GetLayers()) {
        const ImplantLayer* layer = entry.second;
        // The implant itself is left out of the check, because it is still in the list and would
        // always count as a user of its own mesh. A mesh that another implant names as well stays
        // in the archive.
        if (layer && !layer->fileName.empty() && !UsedByOthers(layer->fileName, {implant}))
            archive.RemoveFile(layer->fileName);
    }
    delete implant;
    implants.erase(implants.begin() + index);
    // lastAdded may hold only implants that are still alive, since RenameImportedMesh follows its
    // pointers.
    lastAdded.erase(std::remove(lastAdded.begin(), lastAdded.end(), implant), lastAdded.end());
    Save();
}

// Walks the whole list and keeps the accepted implant with the smallest or largest body measure:
// height when byHeight is set, otherwise the greatest radius. With smallest set and accepted
// heights 13, 11.5 and 11.5, the first 11.5 replaces 13 and the second does not replace it. Null
// when nothing is accepted.
ImplantSettings* ImplantsLibrary::FindNext(const ImplantSettings& reference,
                                           bool (*accept)(const ImplantSettings&, const ImplantSettings&),
                                           bool byHeight, bool smallest) const
{
    ImplantSettings* best = nullptr;
    // Has no meaning until best is set; the test on best below makes the first accepted candidate
    // win whatever its measure.
    double bestValue = 0.0;
    for (ImplantSettings* candidate : implants) {
        if (!accept(reference, *candidate))
            continue;
        const ImplantLayer* body = candidate->GetLayer(0);
        const double value = byHeight ? body->GetHeight() : body->GetMaxRadius();
        // Strict comparison: of equal sizes the first in library order wins.
        if (!best || (smallest ? value < bestValue : value > bestValue)) {
            best = candidate;
            bestValue = value;
        }
    }
    return best;
}

ImplantSettings* ImplantsLibrary::FindNextLonger(const ImplantSettings& reference) const
{
    // The nearest longer size is the smallest height among the accepted implants.
    return FindNext(reference, &ImplantSettings::IsLonger, true, true);
}

ImplantSettings* ImplantsLibrary::FindNextShorter(const ImplantSettings& reference) const
{
    // The nearest shorter size is the greatest height among the accepted implants: of 8 and 9.5 it
    // is 9.5.
    return FindNext(reference, &ImplantSettings::IsShorter, true, false);
}

ImplantSettings* ImplantsLibrary::FindNextNarrower(const ImplantSettings& reference) const
{
    // Going narrower, the nearest size is the largest radius that is accepted.
    return FindNext(reference, &ImplantSettings::IsNarrower, false, false);
}

ImplantSettings* ImplantsLibrary::FindNextWider(const ImplantSettings& reference) const
{
    // Going wider, the nearest size is the smallest radius that is accepted.
    return FindNext(reference, &ImplantSettings::IsWider, false, true);
}

bool ImplantsLibrary::ExportLibrary(const std::wstring& path)
{
    return archive.SaveCopyAs(path);
}

bool ImplantsLibrary::ExportSelected(const std::wstring& path, const std::vector<bool>& selection)
{
    QByteArray xml;
    WriteXml(xml, selection);
    Utils::ArchiveFile exported;
    if (!exported.OpenForWrite(path, false))
        return false;
    // The list has to go under GetXmlEntryName, because ReadListEntry asks for that name when such
    // a file is imported.
    bool ok = exported.AddFile(GetXmlEntryName(), reinterpret_cast<const uint8_t*>(xml.constData()),
                               uint32_t(xml.size()), false);
    for (size_t i = 0; i < implants.size(); ++i) {
        if (!Selected(selection, i))
            continue;
        for (uint32_t kind = 0; kind < kLibraryLayerKinds; ++kind) {
            const ImplantLayer* layer = implants[i]->GetLayer(kind);
            if (!layer || layer->fileName.empty())
                continue;
            uint32_t size = 0;
            uint8_t* mesh = archive.GetFileBuffer(layer->fileName, size);
            // A mesh that cannot be read is left out without making the export fail; the list
            // still names it.
            if (!mesh)
                continue;
            // AddFile stands before ok so that the remaining meshes are still written after one
            // has failed; the failure is kept for the result.
            ok = exported.AddFile(layer->fileName, mesh, size, true) && ok;
            Utils::ArchiveFile::ReleaseFileBuffer(mesh);
        }
    }
    // Close comes first in the expression, so the file is closed even when an entry failed.
    return exported.Close() && ok;
}

// Builds the document that LoadFromXml reads back: one Implant element per selected implant, with
// a Layer element for each layer kind it has. Tag and attribute names must match those in
// LoadFromXml.
void ImplantsLibrary::WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const
{
    QDomDocument document(QStringLiteral("Implants"));
    QDomElement root = document.createElement(QStringLiteral("Implants"));
    document.appendChild(root);
    for (size_t i = 0; i < implants.size(); ++i) {
        if (!Selected(selection, i))
            continue;
        const ImplantSettings& implant = *implants[i];
        QDomElement element = document.createElement(QStringLiteral("Implant"));
        element.setAttribute(QStringLiteral("Name"), Q(implant.name));
        element.setAttribute(QStringLiteral("Producer"), Q(implant.producer));
        element.setAttribute(QStringLiteral("Line"), Q(implant.line));
        element.setAttribute(QStringLiteral("Color"), implant.colour.PackColorRGB());
        for (uint32_t kind = 0; kind < kLibraryLayerKinds; ++kind) {
            const ImplantLayer* layer = implant.GetLayer(kind);
            if (!layer)
                continue;
            QDomElement layerElement = document.createElement(QStringLiteral("Layer"));
            // The kind is written out because absent layers are skipped: with only kinds 0 and 2
            // present, the second Layer element still carries Type 2.
            layerElement.setAttribute(QStringLiteral("Type"), kind);
            layerElement.setAttribute(QStringLiteral("NumberOfSegments"), layer->numberOfSegments);
            layerElement.setAttribute(QStringLiteral("Offset"), layer->offset);
            layerElement.setAttribute(QStringLiteral("FileName"), Q(layer->fileName));
            layerElement.setAttribute(QStringLiteral("TopSegmentAngle"), layer->topSegmentAngle);
            layerElement.appendChild(
                ImplantVectorElement(document, QStringLiteral("RadiusVector"), layer->radiusVector));
            layerElement.appendChild(
                ImplantVectorElement(document, QStringLiteral("HeightVector"), layer->heightVector));
            element.appendChild(layerElement);
        }
        root.appendChild(element);
    }
    bytes += LibraryXmlText(document);
}

// Merges the implants of a document into the list and reports through the counters, lastAdded and
// fileNames. Takes in the list only; ImportLibrary copies the meshes afterwards. Take a file of
// three implants, one of them known: skipping gives 2 imported and 1 skipped, replacing gives 3
// imported and 1 overwritten, since a replacement counts in both.
bool ImplantsLibrary::LoadFromXml(const QDomDocument& document, int32_t mode,
                                  std::vector<std::wstring>& fileNames)
{
    SkippedCount = 0;
    OverwrittenCount = 0;
    ImportedCount = 0;
    lastAdded.clear();
    const QDomElement root = document.documentElement();
    // This test comes before Clear, so a foreign document, or the empty one a failed parse leaves,
    // does not cost the user the present library.
    if (root.isNull() || root.tagName() != QLatin1String("Implants"))
        return false;
    if (mode == OverwriteLibrary)
        Clear();
    const QDomElement first = root.firstChildElement(QStringLiteral("Implant"));
    for (QDomNode node = first; !node.isNull(); node = node.nextSibling()) {
        // Comments and processing instructions between the implants are no implants.
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        ImplantSettings* implant = new (std::nothrow) ImplantSettings;
        if (!implant) {
            Utils::Log("LoadFromXml() memory error (0)");
            return false;
        }
        // Here and below, a missing attribute leaves the value a new ImplantSettings starts with.
        if (element.hasAttribute(QStringLiteral("Name")))
            implant->name = element.attribute(QStringLiteral("Name")).toStdWString();
        if (element.hasAttribute(QStringLiteral("Producer")))
            implant->producer = element.attribute(QStringLiteral("Producer")).toStdWString();
        if (element.hasAttribute(QStringLiteral("Line")))
            implant->line = element.attribute(QStringLiteral("Line")).toStdWString();
        if (element.hasAttribute(QStringLiteral("Color"))) {
            // Only the low 24 bits are kept, so a number with higher bits set, such as -1, becomes
            // 0xFFFFFF. Alpha is not part of the stored number and is set separately.
            implant->colour.SetColorFromRGB(uint32_t(element.attribute(QStringLiteral("Color")).toInt()) &
                                            0xFFFFFFu);
            implant->colour.alpha = 1.0f;
        }
        if (element.hasAttribute(QStringLiteral("BoneLevelOffset")))
            implant->boneLevelOffset = element.attribute(QStringLiteral("BoneLevelOffset")).toDouble();
        for (QDomNode layerNode = element.firstChildElement(QStringLiteral("Layer")); !layerNode.isNull();
             layerNode = layerNode.nextSibling()) {
            const QDomElement layerElement = layerNode.toElement();
            if (layerElement.isNull() || !layerElement.hasAttribute(QStringLiteral("Type")))
                continue;
            const int type = layerElement.attribute(QStringLiteral("Type")).toInt();
            // The sign is tested before the cast, because -1 would turn into the index 4294967295.
            // A Layer element whose kind this implant does not have is passed over.
            ImplantLayer* layer = type >= 0 ? implant->GetLayer(uint32_t(type)) : nullptr;
            if (!layer)
                continue;
            if (layerElement.hasAttribute(QStringLiteral("Offset")))
                layer->offset = layerElement.attribute(QStringLiteral("Offset")).toDouble();
            // Applied before the vectors are read, so that SetRadius and SetHeight below meet a
            // layer that already has its count. A count above the limit is ignored and the layer
            // keeps the one it had.
            if (layerElement.hasAttribute(QStringLiteral("NumberOfSegments"))) {
                const int n = layerElement.attribute(QStringLiteral("NumberOfSegments")).toInt();
                // A count no profile could be built from would only take memory.
                if (n <= ImplantLayer::kMaxRingCount)
                    layer->SetNumberOfSegments(n);
            }
            if (layerElement.hasAttribute(QStringLiteral("FileName")))
                layer->fileName = layerElement.attribute(QStringLiteral("FileName")).toStdWString();
            if (layerElement.hasAttribute(QStringLiteral("TopSegmentAngle")))
                layer->topSegmentAngle = layerElement.attribute(QStringLiteral("TopSegmentAngle")).toDouble();
            for (QDomElement vector = layerElement.firstChildElement(); !vector.isNull();
                 vector = vector.nextSiblingElement()) {
                const bool radii = vector.tagName() == QLatin1String("RadiusVector");
                if (!radii && vector.tagName() != QLatin1String("HeightVector"))
                    continue;
                const QString itemName =
                    radii ? QStringLiteral("RadiusVectorItem") : QStringLiteral("HeightVectorItem");
                // Advances only for items that have a Value: items 1.0, one without Value, and 2.0
                // fill positions 0 and 1. Each vector element starts again at 0.
                int32_t index = 0;
                for (QDomElement item = vector.firstChildElement(itemName); !item.isNull();
                     item = item.nextSiblingElement(itemName)) {
                    if (!item.hasAttribute(QStringLiteral("Value")))
                        continue;
                    const double value = item.attribute(QStringLiteral("Value")).toDouble();
                    if (radii)
                        layer->SetRadius(index++, value);
                    else
                        layer->SetHeight(index++, value);
                }
            }
        }
        // The search also covers implants added earlier from this same document. If the file lists
        // an identity twice, the first stays when skipping; in the other two modes the later one
        // replaces it.
        const auto same = std::find_if(implants.begin(), implants.end(), [implant](const ImplantSettings* s) {
            return SameIdentity(*s, *implant);
        });
        if (same != implants.end()) {
            if (mode == AppendSkipExisting) {
                ++SkippedCount;
                delete implant;
                continue;
            }
            ImplantSettings* replaced = *same;
            // The replaced implant may have come from this same document, so it leaves lastAdded
            // before it is deleted; otherwise RenameImportedMesh would follow a dead pointer.
            lastAdded.erase(std::remove(lastAdded.begin(), lastAdded.end(), replaced), lastAdded.end());
            delete replaced;
            implants.erase(same);
            ++OverwrittenCount;
        }
        // ImportLibrary copies the meshes by these names; Load ignores them, as its meshes are
        // already in the archive. A name may occur several times, and the caller sorts out the
        // repeats.
        for (const auto& entry : implant->GetLayers())
            if (entry.second && !entry.second->fileName.empty())
                fileNames.push_back(entry.second->fileName);
        // New implants go to the end in file order, a replacement too; sorting by name happens
        // only in AddImplant.
        implants.push_back(implant);
        lastAdded.push_back(implant);
        ++ImportedCount;
    }
    return true;
}

} // namespace Implants
} // namespace Mivo
