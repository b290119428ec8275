/*
 * Holds a small array of 32-bit items that comes either from a memory pool or from the heap. The
 * pool pointer picks the source in NewArray and decides whether an old array is deleted, so it
 * must not change while an array is held. Appends of one to three items grow through Grow with
 * slack, AddConnections sizes the array once for the whole batch, and MemoryAlloc serves a caller
 * that has set count beforehand and fills the items afterwards.
 */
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
    // The source keeps its pool pointer, so it is an empty list that can be filled again from the
    // same pool.
    other.items = nullptr;
    other.count = 0;
    other.capacity = 0;
}

VertexConnections& VertexConnections::operator=(VertexConnections&& other) noexcept
{
    if (this != &other) {
        // The old array goes while the old pool pointer still tells where it came from; the next
        // line overwrites that pointer.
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

int32_t* VertexConnections::NewArray(uint32_t n) const
{
    if (pool)
        return static_cast<int32_t*>(pool->Allocate(int32_t(n * sizeof(int32_t))));
    // The nothrow form returns null on failure, which is what the callers test for.
    return new (std::nothrow) int32_t[n];
}

// Moves the items to a new array of count + extra items, ready for k more.
bool VertexConnections::Grow(uint32_t k, uint32_t extra, const char* heapText, const char* poolText)
{
    // The count is 16 bits wide: a list that would pass it is refused, never wrapped.
    if (uint32_t(count) + k > kMaximumCount)
        return false;
    // Near the limit the slack shrinks: at count 65530, 65530 + 11 is cut to 65535. The check
    // above ensures that k items still fit.
    const uint32_t wanted = std::min<uint32_t>(uint32_t(count) + extra, kMaximumCount);
    int32_t* fresh = NewArray(wanted);
    if (!fresh) {
        Utils::Log(pool ? poolText : heapText);
        return false;
    }
    if (items && count > 0)
        std::memcpy(fresh, items, size_t(count) * sizeof(int32_t));
    // The old array is released only after the copy, so a failed allocation leaves the list as it
    // was.
    if (!pool)
        delete[] items;
    items = fresh;
    capacity = uint16_t(wanted);
    return true;
}

bool VertexConnections::AddConnection(int32_t a)
{
    // Grown before it becomes full, so one slot always stays free.
    if (!(uint32_t(count) + 1 < capacity) && !Grow(1, 11, "VertexConnections::AddConnection memory error 11",
                                                   "VertexConnections::AddConnection memory error 12"))
        return false;
    items[count] = a;
    count = uint16_t(count + 1);
    return true;
}

bool VertexConnections::AddConnection(int32_t a, int32_t b)
{
    if (!(uint32_t(count) + 2 < capacity) && !Grow(2, 12, "VertexConnections::AddConnection memory error 21",
                                                   "VertexConnections::AddConnection memory error 22"))
        return false;
    items[count] = a;
    items[count + 1] = b;
    count = uint16_t(count + 2);
    return true;
}

bool VertexConnections::AddConnection(int32_t a, int32_t b, int32_t c)
{
    // Starting empty, triples get 18 slots; at count 15 the test 15 + 3 < 18 fails and the array
    // grows to 33.
    if (!(uint32_t(count) + 3 < capacity) && !Grow(3, 18, "VertexConnections::AddConnection memory error 31",
                                                   "VertexConnections::AddConnection memory error 32"))
        return false;
    items[count] = a;
    items[count + 1] = b;
    items[count + 2] = c;
    count = uint16_t(count + 3);
    return true;
}

bool VertexConnections::AddConnections(const VertexConnections& other, const std::vector<bool>& bits)
{
    auto selected = [&](int32_t item) {
        return item >= 0 && size_t(item) < bits.size() && bits[size_t(item)];
    };
    // Counting first allows one allocation: 4 items held and 3 selected give n = 7. It also
    // refuses an oversized batch before anything is changed.
    uint32_t n = count;
    for (uint32_t i = 0; i < other.count; ++i)
        if (selected(other.items[i]))
            ++n;
    if (n > kMaximumCount)
        return false;
    if (capacity < n || (!items && n > 0)) {
        int32_t* fresh = NewArray(n);
        if (!fresh) {
            Utils::Log(pool ? "VertexConnections::AddConnections memory error vc2"
                            : "VertexConnections::AddConnections memory error vc1");
            return false;
        }
        if (items && count > 0)
            std::memcpy(fresh, items, size_t(count) * sizeof(int32_t));
        if (!pool)
            delete[] items;
        items = fresh;
        capacity = uint16_t(n);
    }
    for (uint32_t i = 0; i < other.count; ++i)
        if (selected(other.items[i]))
            items[count++] = other.items[i];
    return true;
}

bool VertexConnections::MemoryAlloc()
{
    // An array that is already large enough is kept, contents included.
    if (capacity >= count && (items || count == 0))
        return true;
    if (!pool)
        delete[] items;
    items = NewArray(count);
    if (!items) {
        Utils::Log("VertexConnections::MemoryAlloc memory error 1");
        // With no array left, a count above zero would send readers through a null pointer.
        count = 0;
        capacity = 0;
        return false;
    }
    capacity = count;
    return true;
}

void VertexConnections::RemoveConnection(uint32_t first, uint32_t n)
{
    if (count == 0)
        return;
    if (n == 0)
        n = 1;
    // Callers remove whole records; a range past the end only loses what is there.
    if (first >= count)
        return;
    // Comparing with count - first avoids the overflow that first + n could have; the check above
    // keeps the subtraction from wrapping.
    if (n > count - first)
        n = count - first;
    // With count 10, first 3 and n 4, the 3 items from index 7 move to index 3. The ranges may
    // overlap, hence memmove.
    const uint32_t after = count - first - n;
    if (after > 0)
        std::memmove(items + first, items + first + n, size_t(after) * sizeof(int32_t));
    count = uint16_t(count - n);
}

void VertexConnections::FreeMemory()
{
    if (!pool)
        delete[] items;
    items = nullptr;
    count = 0;
    capacity = 0;
}

} // namespace Geometry
} // namespace Mivo
