#pragma once
// One scan body of the scan-bodies library: who makes it, what it is and the archive
// entry that holds its mesh.
#include <string>

namespace Mivo {
namespace Implants {

struct ScanBody
{
    std::wstring Supplier;
    std::wstring Type;
    std::wstring Name;
    std::wstring Description;
    // Name of the archive entry with the mesh (an entry name, not a path on disk).
    std::wstring FileName;

    // The identity: supplier, type, name and description, exactly; the file takes no part.
    bool IsSame(const ScanBody& other) const
    {
        return Supplier == other.Supplier && Type == other.Type && Name == other.Name &&
               Description == other.Description;
    }
};

} // namespace Implants
} // namespace Mivo
