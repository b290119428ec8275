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

    // Append one, two or three items in order. The array grows when it would become full,
    // to count + 11, + 12 or + 18 items; false (the record unchanged) when it cannot grow
    // or would pass the 16-bit count.
    bool AddConnection(int32_t a);
    bool AddConnection(int32_t a, int32_t b);
    bool AddConnection(int32_t a, int32_t b, int32_t c);
    // Appends, in their order, the items of other whose bit (indexed by the item's value)
    // is set; grows to exactly the needed size. Items outside the bit vector are passed over.
    bool AddConnections(const VertexConnections& other, const std::vector<bool>& bits);
    // Second step of a two-pass fill: makes the capacity at least the count with a new
    // array whose old items are not kept; on failure the record is left empty.
    bool MemoryAlloc();
    // Removes n items (1 when n is 0) from first on; later items keep their order.
    void RemoveConnection(uint32_t first, uint32_t n);
    // Frees the items (pooled storage is released with its pool) and clears pointer,
    // count and capacity.
    void FreeMemory();

    Utils::MemoryPool* pool = nullptr;
    int32_t* items = nullptr;
    uint16_t count = 0;
    uint16_t capacity = 0;

private:
    int32_t* NewArray(uint32_t n) const;
    bool Grow(uint32_t k, uint32_t extra, const char* heapText, const char* poolText);
};

} // namespace Geometry
} // namespace Mivo
