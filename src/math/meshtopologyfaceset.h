#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

// The faces that use one vertex of a MeshTopology. Only membership matters; the indices
// are kept ascending in a small vector because faces are almost always added in index
// order (an append) and a vertex has a handful of faces, which a hash set per vertex of
// a million-vertex mesh would make many times heavier.
class MeshTopologyFaceSet
{
public:
    // True when the face was not a member yet.
    bool Insert(int32_t face);
    // True when the face was a member.
    bool Remove(int32_t face);
    bool Contains(int32_t face) const;
    int Size() const { return static_cast<int>(faces.size()); }
    bool IsEmpty() const { return faces.empty(); }
    // Empties the set and releases its storage.
    void Clear();
    // Room for n members, so that a set filled in one go is allocated once.
    void Reserve(int n) { faces.reserve(static_cast<size_t>(n)); }

    std::vector<int32_t>::const_iterator begin() const { return faces.begin(); }
    std::vector<int32_t>::const_iterator end() const { return faces.end(); }

private:
    std::vector<int32_t> faces;
};

} // namespace Math
} // namespace Mivo
