#pragma once
// The catalogue of implant models from which implants are placed. It lives in one
// container file in the application data folder: an XML entry listing the implants and
// one entry per stored layer mesh. Loaded at first use, written after every change and at
// exit; library files are imported in the three import modes and exported whole or in part.
#include <cstdint>
#include <string>
#include <vector>

#include "implants/librarystore.h"

class QByteArray;
class QDomDocument;

namespace Mivo {
namespace Implants {

class ImplantSettings;

class ImplantsLibrary : public LibraryStore
{
public:
    // The program's library, in the application data folder; created and loaded at the
    // first call (also when two threads ask at once).
    static ImplantsLibrary& Instance();

    // A library kept in the given folder (ending with a separator) under the given product
    // key; loads it at once. The program has exactly one, reached through Instance.
    ImplantsLibrary(const std::wstring& dataFolder, const std::wstring& productKey);
    // Saves once more, then frees the implants and closes the archive.
    ~ImplantsLibrary() override;

    // The number of implants; library indexes run below it.
    uint32_t GetImplantsCount() const { return uint32_t(implants.size()); }
    // The implant at an index as it is in memory (meshes not loaded); null out of range.
    ImplantSettings* GetImplantAt(uint32_t index) const;
    // The implant at an index, after reading the stored meshes of its layers from the
    // archive; still owned by the library. Null out of range.
    ImplantSettings* GetImplant(uint32_t index);

    bool Contains(const std::wstring& producer, const std::wstring& line, const std::wstring& name) const;
    // The index of the first implant of that identity, or the number of implants.
    uint32_t FindImplant(const std::wstring& producer, const std::wstring& line,
                         const std::wstring& name) const;

    // Adds a copy (its meshes stored in the archive), sorts by name and saves; false only
    // when the copy cannot be made.
    bool AddImplant(const ImplantSettings& settings);
    // Overwrites the implant at an index with a copy and saves; false out of range.
    bool ReplaceImplant(uint32_t index, const ImplantSettings& settings);
    // Removes the implant at an index (and the meshes no other implant uses) and saves.
    void RemoveImplant(uint32_t index);

    // The implant of the reference's producer and line one size further in a direction,
    // or null (see ImplantSettings::IsLonger and its siblings).
    ImplantSettings* FindNextLonger(const ImplantSettings& reference) const;
    ImplantSettings* FindNextShorter(const ImplantSettings& reference) const;
    ImplantSettings* FindNextNarrower(const ImplantSettings& reference) const;
    ImplantSettings* FindNextWider(const ImplantSettings& reference) const;

    // Writes a copy of the whole library archive.
    bool ExportLibrary(const std::wstring& path);
    // Writes a new library file holding the selected implants and their meshes.
    bool ExportSelected(const std::wstring& path, const std::vector<bool>& selection);
    // Appends the XML text of the selected implants: implant i is taken when i is beyond
    // the selection or its bit is set (an empty selection takes all).
    void WriteXml(QByteArray& bytes, const std::vector<bool>& selection) const override;
    // False while the last save failed (the edit operations save without a result), so
    // that a dialog can tell the user the catalogue on disk is behind.
    bool IsSaved() const { return saved; }
    // Reads a parsed document into the library; appends the FileName of every layer file
    // of the implants it added.
    bool LoadFromXml(const QDomDocument& document, int32_t mode,
                     std::vector<std::wstring>& fileNames) override;

protected:
    size_t EntryCount() const override { return implants.size(); }
    bool MeshNameUsed(const std::wstring& fileName) const override;
    bool UsedBeforeImport(const std::wstring& fileName) const override;
    void RenameImportedMesh(const std::wstring& from, const std::wstring& to) override;

private:
    void Clear();
    bool UsedByOthers(const std::wstring& fileName, const std::vector<ImplantSettings*>& owners) const;
    void StoreLayerMeshes(ImplantSettings& settings);
    ImplantSettings* FindNext(const ImplantSettings& reference,
                              bool (*accept)(const ImplantSettings&, const ImplantSettings&), bool byHeight,
                              bool smallest) const;

    std::vector<ImplantSettings*> implants; // owned
    // The implants the last LoadFromXml added and that are still in the list.
    std::vector<ImplantSettings*> lastAdded;
};

} // namespace Implants
} // namespace Mivo
