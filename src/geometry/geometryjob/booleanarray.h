#pragma once
// Storage for the mesh boolean's large working arrays. Two jaws make arrays of tens of
// megabytes, written once and then read; every 4 kB page costs a fault when it is first
// written, and on some machines that fault is most of the time the array takes to fill.
// Large arrays therefore ask for 2 MB pages where the system offers them (a hint only:
// without them nothing changes), as the mesh arrays of the scene objects do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Mivo {
namespace Geometry {

// Advises 2 MB pages for the whole pages of a large block.
inline void AdviseLargePages(void* storage, size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr size_t kLarge = size_t(4) << 20;
    if (!storage || bytes < kLarge)
        return;
    const uintptr_t page = 4096;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(storage) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(storage) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)storage;
    (void)bytes;
#endif
}

// A standard allocator whose large blocks get the 2 MB page advice.
template <class T> struct BooleanArrayAllocator
{
    using value_type = T;

    BooleanArrayAllocator() noexcept = default;
    template <class U> BooleanArrayAllocator(const BooleanArrayAllocator<U>&) noexcept {}

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        void* storage = ::operator new(n * sizeof(T));
        AdviseLargePages(storage, n * sizeof(T));
        return static_cast<T*>(storage);
    }
    void deallocate(T* storage, size_t) noexcept { ::operator delete(storage); }

    template <class U> bool operator==(const BooleanArrayAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const BooleanArrayAllocator<U>&) const noexcept { return false; }
};

template <class T> using BooleanArray = std::vector<T, BooleanArrayAllocator<T>>;

} // namespace Geometry
} // namespace Mivo
