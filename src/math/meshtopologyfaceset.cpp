/*
 * Keeps a sorted vector free of duplicates, which lets removal and lookup use binary search; each
 * change must preserve that order.
 */
#include "math/meshtopologyfaceset.h"

#include <algorithm>

namespace Mivo {
namespace Math {

bool MeshTopologyFaceSet::Insert(int32_t face)
{
    // A face above the current largest needs no search. In {2, 5, 9}, 12 is appended, 7 goes
    // before 9, and 5 is refused.
    if (faces.empty() || faces.back() < face) {
        faces.push_back(face);
        return true;
    }
    const auto it = std::lower_bound(faces.begin(), faces.end(), face);
    if (it != faces.end() && *it == face)
        return false;
    faces.insert(it, face);
    return true;
}

bool MeshTopologyFaceSet::Remove(int32_t face)
{
    const auto it = std::lower_bound(faces.begin(), faces.end(), face);
    if (it == faces.end() || *it != face)
        return false;
    faces.erase(it);
    return true;
}

bool MeshTopologyFaceSet::Contains(int32_t face) const
{
    return std::binary_search(faces.begin(), faces.end(), face);
}

void MeshTopologyFaceSet::Clear()
{
    std::vector<int32_t>().swap(faces);
}

} // namespace Math
} // namespace Mivo
