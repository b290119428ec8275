#pragma once
// The per-vertex connection lists that the mesh algorithms walk (faces of a vertex, its
// neighbours, its edges). Lists are small; long operations take their storage from one
// block pool and release it in one step.
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Utils {
class MemoryPool;
}
namespace Geometry {

class VertexConnections
{
public:
    // Most items a list holds (its count is 16 bits wide).
    static constexpr uint32_t kMaximumCount = 0xFFFF;

    VertexConnections() = default;
    ~VertexConnections();
    VertexConnections(VertexConnections&& other) noexcept;
    VertexConnections& operator=(VertexConnections&& other) noexcept;
    VertexConnections(const VertexConnections&) = delete;
    VertexConnections& operator=(const VertexConnections&) = delete;

    // Makes the capacity at least the count (existing items kept), from the pool when one
    // is set; false when no storage can be had.
    bool MemoryAlloc();
    // Frees the items (pooled storage is released with its pool) and clears pointer,
    // count and capacity.
    void FreeMemory();
    // Appends one item, growing as needed; false when the list is full or cannot grow.
    bool Append(int32_t item);

    Utils::MemoryPool* pool = nullptr;
    int32_t* items = nullptr;
    uint16_t count = 0;
    uint16_t capacity = 0;

private:
    bool Reserve(uint32_t wanted);
};

// Appends to first the items of second whose bit (indexed by the item's value) is set;
// false when first cannot grow. Items outside the bit vector are passed over.
bool MergeVertexConnections(VertexConnections& first, const VertexConnections& second,
                            const std::vector<bool>& bits);

} // namespace Geometry
} // namespace Mivo
