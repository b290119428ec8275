#include "mesh/vertexconnections.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "utils/log.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Geometry {

VertexConnections::~VertexConnections()
{
    if (!pool)
        delete[] items;
}

VertexConnections::VertexConnections(VertexConnections&& other) noexcept
    : pool(other.pool), items(other.items), count(other.count), capacity(other.capacity)
{
    other.items = nullptr;
    other.count = 0;
    other.capacity = 0;
}

VertexConnections& VertexConnections::operator=(VertexConnections&& other) noexcept
{
    if (this != &other) {
        if (!pool)
            delete[] items;
        pool = other.pool;
        items = other.items;
        count = other.count;
        capacity = other.capacity;
        other.items = nullptr;
        other.count = 0;
        other.capacity = 0;
    }
    return *this;
}

bool VertexConnections::Reserve(uint32_t wanted)
{
    if (wanted <= capacity && items)
        return true;
    if (wanted > kMaximumCount) {
        Utils::Log("VertexConnections::MemoryAlloc Too many items [%u]", wanted);
        return false;
    }
    if (wanted == 0)
        return true;
    int32_t* fresh = nullptr;
    if (pool)
        fresh = static_cast<int32_t*>(pool->Allocate(int32_t(wanted * sizeof(int32_t))));
    else
        fresh = new (std::nothrow) int32_t[wanted];
    if (!fresh) {
        Utils::Log("VertexConnections::MemoryAlloc Memory error [%u]", wanted);
        return false;
    }
    const uint32_t kept = std::min<uint32_t>(count, capacity);
    if (items && kept > 0)
        std::memcpy(fresh, items, kept * sizeof(int32_t));
    if (!pool)
        delete[] items;
    items = fresh;
    capacity = uint16_t(wanted);
    return true;
}

bool VertexConnections::MemoryAlloc()
{
    return Reserve(count);
}

void VertexConnections::FreeMemory()
{
    if (!pool)
        delete[] items;
    items = nullptr;
    count = 0;
    capacity = 0;
}

bool VertexConnections::Append(int32_t item)
{
    if (count >= capacity || !items) {
        const uint32_t grown =
            std::min<uint32_t>(kMaximumCount, std::max<uint32_t>(8, uint32_t(capacity) * 2));
        if (count >= kMaximumCount || !Reserve(std::max<uint32_t>(grown, uint32_t(count) + 1)))
            return false;
    }
    items[count++] = item;
    return true;
}

bool MergeVertexConnections(VertexConnections& first, const VertexConnections& second,
                            const std::vector<bool>& bits)
{
    for (uint32_t i = 0; i < second.count; ++i) {
        const int32_t item = second.items[i];
        if (item < 0 || size_t(item) >= bits.size() || !bits[size_t(item)])
            continue;
        if (!first.Append(item))
            return false;
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
