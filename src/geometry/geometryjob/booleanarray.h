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

#include "math/largepages.h"

namespace Mivo {
namespace Geometry {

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
        Math::AdviseLargePages(storage, n * sizeof(T));
        return static_cast<T*>(storage);
    }
    void deallocate(T* storage, size_t) noexcept { ::operator delete(storage); }

    template <class U> bool operator==(const BooleanArrayAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const BooleanArrayAllocator<U>&) const noexcept { return false; }
};

template <class T> using BooleanArray = std::vector<T, BooleanArrayAllocator<T>>;

} // namespace Geometry
} // namespace Mivo
