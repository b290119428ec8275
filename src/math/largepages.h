#pragma once
// Large arrays that are written once right after they are made (mesh arrays, a grid's
// blocks, the mesh boolean's working arrays) ask for 2 MB pages where the system offers
// them: every 4 kB page costs a fault when it is first written. A hint only: without such
// pages nothing changes.
#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Mivo {
namespace Math {

// Advises 2 MB pages for the whole pages of a block of at least 4 MB.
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

} // namespace Math
} // namespace Mivo
